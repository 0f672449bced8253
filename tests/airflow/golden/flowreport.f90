! Writes the two blocks of the hourly flow report for a fixed network state with the report's own
! edit descriptors. Its output, flowreport.txt, is the golden text of the flow-report test
! (tests/airflow/flows_test.cpp fills the engine's state with the same values).
!
! Build and run once:  gfortran -o flowreport flowreport.f90 && ./flowreport > flowreport.txt
!
! Values are single precision as the engine stores them; derived values (air changes, totals,
! pressure columns) are computed in double precision from them, as the engine computes them.
! The hydrostatic column is written as 0 - 11.76 dz so that a zero prints without a sign, as the
! engine writes every zero.
program flowreport
  implicit none
  integer, parameter :: nz = 2
  integer :: zone(nz) = (/ 7, 105 /)
  integer :: tmonth = 11, tday = 3, hour = 17, status = 2
  real :: zinflow(nz) = (/ 0.123456, 0.05 /)
  real :: zqout(nz) = (/ 0.0500005, 1.502 /)
  real :: msupply(nz) = (/ 0.02, 0.0 /)
  real :: mexhaust(nz) = (/ -0.01, 0.0 /)
  real :: zvol(nz) = (/ 45.5, 0.0 /)
  real :: zextin(nz) = (/ 0.123456, 123456.789 /)
  real :: zextout(nz) = (/ 0.0, 1.5 /)
  real :: pzone(nz) = (/ -2.3456, 12.3455 /)
  real :: zmid(nz) = (/ 1.35, 4.2 /)
  real :: netvol = 45.5
  ! open openings of each zone: number, far zone, inflow, outflow
  integer :: nopen(nz) = (/ 2, 2 /)
  integer :: onum(2, nz) = reshape((/ 1, 3, 1, 2 /), (/ 2, nz /))
  integer :: oadj(2, nz) = reshape((/ 0, 105, 7, 0 /), (/ 2, nz /))
  real :: qin(2, nz) = reshape((/ 0.123456, 0.0, 0.05, 123456.789 /), (/ 2, nz /))
  real :: qout(2, nz) = reshape((/ 0.0, 0.0500005, 0.002, 1.5 /), (/ 2, nz /))
  double precision :: s1, s2, s3, s4, dz
  integer :: i, n

  do i = 1, nz
    write (*, 100)
    write (*, 101) zone(i), tmonth, tday, hour, status
    write (*, 100)
    write (*, 102)
    write (*, 100)
    write (*, 103) ach(zinflow(i), zvol(i)), dble(zinflow(i))
    write (*, 104) ach(zqout(i), zvol(i)), dble(zqout(i))
    write (*, 105) ach(msupply(i), zvol(i)), dble(msupply(i))
    write (*, 105) ach(mexhaust(i), zvol(i)), dble(mexhaust(i))
    write (*, 100)
    write (*, 106)
    write (*, 100)
    write (*, 107)
    do n = 1, nopen(i)
      write (*, 108) onum(n, i), oadj(n, i), dble(qin(n, i)), dble(qout(n, i))
    end do
  end do

  s1 = 0.0d0
  s2 = 0.0d0
  s3 = 0.0d0
  s4 = 0.0d0
  do i = 1, nz
    s1 = s1 + dble(zextin(i))
    s2 = s2 + dble(zextout(i))
    if (msupply(i) > 0.0) s3 = s3 + dble(msupply(i))
    if (mexhaust(i) < 0.0) s4 = s4 - dble(mexhaust(i))
  end do
  write (*, 100)
  write (*, 109)
  do i = 1, nz
    write (*, 110) zone(i), dble(zextin(i)), dble(zextout(i)), dble(msupply(i)), dble(mexhaust(i))
  end do
  write (*, 100)
  write (*, 111) dble(netvol)
  write (*, 112) 3600.0d0 * s1 / dble(netvol)
  write (*, 113) 3600.0d0 * s2 / dble(netvol)
  write (*, 114) 3600.0d0 * s3 / dble(netvol)
  write (*, 115) 3600.0d0 * s4 / dble(netvol)
  write (*, 100)
  write (*, 100)
  write (*, 116)
  write (*, 100)
  write (*, 117)
  do i = 1, nz
    dz = dble(zmid(i)) - dble(zmid(1))
    write (*, 118) zone(i), dble(pzone(i)), dble(pzone(i)) + 11.76d0 * dz, dz, 0.0d0 - 11.76d0 * dz
  end do

100 format(1X,'  ')
101 format(1X,'====== Zone ',I2,'======',' Month ',I2,' Day ',I2,' Time step ',I4,' Converged = ',I3)
102 format(1X,'Overall flow rate')
103 format(1X,' Total inflow:  ',F10.5,' ACH(local zone)  ',F10.5,' m3/s')
104 format(1X,' Total outflow: ',F10.5,' ACH(local zone)  ',F10.5,' m3/s')
105 format(1X,' Mech. ventflow:',F10.5,' ACH(local zone)  ',F10.5,' m3/s')
106 format(1X,'Detailed flow rates through each opening')
107 format(1X,' Opening  N''bor-Zone  Inflow(m3/s) Outflow(m3/s) ')
108 format(4X,I3,4X,I3,2(5X,F10.5))
109 format(1X,'------------------Summary ------------------')
110 format(1X,'zone, inf, exf,  qs,  qe (m3/s)',1X,I4,4(1X,F8.2))
111 format(1X,'Total volume of the entire building (m3)  ',2X,F11.2)
112 format(1X,'Total infiltration rate (ach) for the building',2X,F8.2)
113 format(1X,'Total exfiltration rate (ach) for the building',2X,F8.2)
114 format(1X,'Total mech. supply rate (ach) for the building',2X,F8.2)
115 format(1X,'Total mech exhaust rate (ach) for the building',2X,F8.2)
116 format(1X,'Calculated pressures in each zone -------------')
117 format(1X,'Zone  Pressure  Neutral-P RL-Height H''Stat-P')
118 format(2X,I3,4(1X,F9.3))

contains

  ! Air changes per hour; a zone volume of 0 shows 0.
  double precision function ach(flow, volume)
    real, intent(in) :: flow, volume
    if (volume > 0.0) then
      ach = 3600.0d0 * dble(flow) / dble(volume)
    else
      ach = 0.0d0
    end if
  end function ach

end program flowreport
