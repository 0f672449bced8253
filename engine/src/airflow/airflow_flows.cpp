/*
 * Turns the solved zone pressures into air flows through the openings, sums them by zone and for
 * the building, and prints them. Data passes through the shared airflow groups: each opening's
 * flows are found from its pressures and coefficients, then replaced where a zone open on one side
 * only has a larger empirical estimate. The sums of outdoor exchange are taken after that
 * replacement, and the building totals and the report read those sums. Only zones whose in-network
 * flag is 1 are computed and reported.
 */
#include "airflow/airflow_flows.h"

#include <cmath>
#include <string>

#include "airflow/airflow.h"
#include "base/fortran.h"
#include "state.h"

namespace kelvra {

namespace {

// The callback receives the zone number, not its position in the list of ventilated zones.
template <class F>
void forEachParticipant(const AirflowState& a, F&& f) {
  for (int v = 1; v <= a.ventzones.nvzone; ++v) {
    const int z = a.ventzones.vzone(v);
    if (a.ventzones.venton(z) == 1) f(z);
  }
}

// The absolute value keeps a negative difference from giving a not-a-number under a fractional
// exponent. The sign is lost, so the caller must decide the direction of the flow.
double power(double base, double exponent) { return std::pow(std::fabs(base), exponent); }

// Network flows of every open opening of the participating zones.
void openingFlows(EngineState& s) {
  auto& a = s.airflow;
  auto& f = a.flow;
  for (int v = 1; v <= a.ventzones.nvzone; ++v) {
    const int z = a.ventzones.vzone(v);
    // Clears every ventilated zone, also those outside the network at this step, and closed
    // openings too. Otherwise coeff_con, which does not test whether an opening is active, would
    // carry scalars with flows of an earlier step.
    for (int n = 1; n <= a.open1.nopen(z); ++n) f.qin(z, n) = f.qout(z, n) = 0.0f;
  }
  forEachParticipant(a, [&](int z) {
    double in = 0.0, out = 0.0;
    const double pz = a.pressure.pzone(z);
    for (int n = 1; n <= a.open1.nopen(z); ++n) {
      if (a.type.oactive(z, n) != 1) continue;
      const double x = a.open1.oexp(z, n);
      double qin, qout;
      if (a.type.otype(z, n) == 1) {
        const double low = a.pressure.pbot(z, n) - pz, high = a.pressure.ptop(z, n) - pz;
        const double qBot = f.cfbot(z, n) * power(low, x), qTop = f.cftop(z, n) * power(high, x);
        // A type 1 opening has separate pressure differences at its bottom and top edges, so air
        // can enter at one and leave at the other. With warmer air on the far side the inflow is
        // at the top; with equal temperatures it is at the bottom.
        if (a.outdoor.otadj(z, n) > s.temp.tzone(z)) {
          qin = qTop;
          qout = qBot;
        } else {
          qin = qBot;
          qout = qTop;
        }
      } else {
        // Other types use one pressure difference for both directions, and the coefficients set
        // the share of each. With an exponent of 0.5, a difference of 4 gives 2, and a cfbot of
        // 0.1 then gives an inflow of 0.2.
        const double diff = power(a.pressure.ptop(z, n) - pz, x);
        qin = f.cfbot(z, n) * diff;
        qout = f.cftop(z, n) * diff;
      }
      f.qin(z, n) = static_cast<float>(qin);
      f.qout(z, n) = static_cast<float>(qout);
      in += f.qin(z, n);
      // The sums use the stored single-precision flows, so the zone totals agree with the openings
      // as reported.
      out += f.qout(z, n);
    }
    f.zinflow(z) = static_cast<float>(in);
    f.zqout(z) = static_cast<float>(out);
  });
}

// A zone ventilated from one side only gets the empirical single-sided estimate when it is larger
// than the network's flow.
void singleSided(EngineState& s) {
  auto& a = s.airflow;
  auto& f = a.flow;
  const double wind = a.others.wspeed;
  forEachParticipant(a, [&](int z) {
    int first = 0, count = 0;
    bool qualifies = true;
    for (int n = 1; n <= a.open1.nopen(z) && qualifies; ++n) {
      if (a.type.oactive(z, n) != 1) continue;
      // The zone qualifies only if every active opening is of type 1, leads outdoors and has the
      // same ocp value as the first. One opening that differs means air may cross the zone, and
      // the network's flows stand.
      if (a.type.otype(z, n) != 1 || a.type.oadj(z, n) != 0) qualifies = false;
      else if (first == 0) first = n;
      else if (s.wind.ocp(z, n) != s.wind.ocp(z, first)) qualifies = false;
      ++count;
    }
    // Without an active opening, first is still 0 and must not be used as an index below.
    if (!qualifies || count == 0) return;

    const double outdoor = a.outdoor.otadj(z, first);
    const double area = static_cast<double>(a.open1.ofrac(z, first)) * a.geo.owidth(z, first);
    const double height = static_cast<double>(a.geo.ohigh(z, first)) - a.geo.olow(z, first);
    const double cd = a.open1.ocd(z, first);
    const double inside = s.temp.tzone(z);
    const double dT = std::fabs(inside - outdoor);
    // Mean of the two temperatures in kelvin: 20 inside and 10 outdoors give a dT of 10 and a tm
    // of 288.15.
    const double tm = (inside + outdoor) * 0.5 + 273.15;
    const double q0 = f.zinflow(z);
    // The estimates hold for openings of some height; a flat opening keeps the network flows.
    if (height > 0.0) {
      if (count == 1) {
        // Without wind or without a temperature difference one factor is 0 and so is q1, which
        // then cannot replace a positive network flow.
        const double q1 = 0.0264 * area * std::pow(9.8 * dT / tm, 0.12) * std::pow(height, 0.36) *
                          std::pow(3.0 * wind, 0.76);
        if (q1 > f.zinflow(z)) {
          f.qin(z, first) = f.qout(z, first) = static_cast<float>(q1);
          f.zinflow(z) = static_cast<float>(q1);
        }
      } else if (dT > 0.0) {
        // dT stands in the divisor, hence the test above. The height and cd of the first opening
        // stand for all openings of the zone.
        const double factor =
            0.08 * std::pow(9.0 * tm * wind * wind / (9.8 * height * height * height * dT), 0.38);
        if (factor > cd) {
          // The network's inflow is scaled by factor / cd and shared equally: with q0 0.3, cd 0.6,
          // factor 0.8 and two openings, the zone gets 0.4 and each opening 0.2.
          f.zinflow(z) = static_cast<float>(factor * q0 / cd);
          const float each = static_cast<float>(factor * q0 / (cd * count));
          for (int n = 1; n <= a.open1.nopen(z); ++n)
            if (a.type.oactive(z, n) == 1) f.qin(z, n) = f.qout(z, n) = each;
        }
      }
    }
    // Applies to each qualifying zone, also where the network's inflow was kept, so its reported
    // outflow equals its inflow.
    f.zqout(z) = f.zinflow(z);
  });
}

// Flows between zones are left out, since they bring no outdoor air into the building. Must follow
// singleSided, which may replace the opening flows summed here.
void externalFlows(EngineState& s) {
  auto& a = s.airflow;
  forEachParticipant(a, [&](int z) {
    double in = 0.0, out = 0.0;
    for (int n = 1; n <= a.open1.nopen(z); ++n) {
      if (a.type.oactive(z, n) != 1 || a.type.oadj(z, n) != 0) continue;
      in += a.flow.qin(z, n);
      out += a.flow.qout(z, n);
    }
    a.flow.zextin(z) = static_cast<float>(in);
    a.flow.zextout(z) = static_cast<float>(out);
  });
}

// Air changes per hour of a flow through a volume; a volume of 0 (or less) shows 0.
double airChanges(double flow, double volume) { return volume > 0.0 ? 3600.0 * flow / volume : 0.0; }

// A flow of 0.05 m3/s in a zone of 90 m3 shows as 2 air changes per hour. The sign of the flow is
// kept.
std::string flowLine(const char* label, double flow, double volume) {
  return std::string(" ") + label + fmtF(airChanges(flow, volume), 10, 5) + " ACH(local zone)  " +
         fmtF(flow, 10, 5) + " m3/s";
}

std::string rateLine(const char* label, double rate) { return std::string(" ") + label + "  " + fmtF(rate, 8, 2); }

}  // namespace

FlowTotals flowTotals(const EngineState& s) {
  const auto& a = s.airflow;
  FlowTotals t;
  forEachParticipant(a, [&](int z) {
    t.infiltration += a.flow.zextin(z);
    t.exfiltration += a.flow.zextout(z);
    if (a.flow.msupply(z) > 0.0f) t.supply += a.flow.msupply(z);
    // Exhaust is stored negative and totalled as a positive amount: -0.2 adds 0.2. A value of the
    // opposite sign is not counted.
    if (a.flow.mexhaust(z) < 0.0f) t.exhaust -= a.flow.mexhaust(z);
  });
  return t;
}

void writeFlowReport(EngineState& s, int hour, int status) {
  auto& out = s.files.flow;
  const auto& a = s.airflow;
  const std::string empty = "   ";
  forEachParticipant(a, [&](int z) {
    const double vol = s.zones.zvol(z);
    out.line(empty);
    // The number after "Converged" is the NetworkStatus, so 0 means converged and 2 means the
    // iteration limit was reached.
    out.line(" ====== Zone " + fmtI(z, 2) + "======" + " Month " + fmtI(s.tim.tmonth, 2) + " Day " +
             fmtI(s.tim.tday, 2) + " Time step " + fmtI(hour, 4) + " Converged = " + fmtI(status, 3));
    out.line(empty);
    out.line(" Overall flow rate");
    out.line(empty);
    out.line(flowLine(" Total inflow:  ", a.flow.zinflow(z), vol));
    out.line(flowLine(" Total outflow: ", a.flow.zqout(z), vol));
    out.line(flowLine(" Mech. ventflow:", a.flow.msupply(z), vol));
    // Carries the same label as the supply line above it; the second of the two is the exhaust.
    out.line(flowLine(" Mech. ventflow:", a.flow.mexhaust(z), vol));
    out.line(empty);
    out.line(" Detailed flow rates through each opening");
    out.line(empty);
    out.line("  Opening  N'bor-Zone  Inflow(m3/s) Outflow(m3/s) ");
    for (int n = 1; n <= a.open1.nopen(z); ++n) {
      if (a.type.oactive(z, n) != 1) continue;
      out.line(blanks(4) + fmtI(n, 3) + blanks(4) + fmtI(a.type.oadj(z, n), 3) + blanks(5) +
               fmtF(a.flow.qin(z, n), 10, 5) + blanks(5) + fmtF(a.flow.qout(z, n), 10, 5));
    }
  });

  const FlowTotals t = flowTotals(s);
  const double netvol = a.others.netvol;
  out.line(empty);
  out.line(" ------------------Summary ------------------");
  forEachParticipant(a, [&](int z) {
    out.line(std::string(" zone, inf, exf,  qs,  qe (m3/s)") + " " + fmtI(z, 4) + " " + fmtF(a.flow.zextin(z), 8, 2) +
             " " + fmtF(a.flow.zextout(z), 8, 2) + " " + fmtF(a.flow.msupply(z), 8, 2) + " " +
             fmtF(a.flow.mexhaust(z), 8, 2));
  });
  out.line(empty);
  out.line(" Total volume of the entire building (m3)  " + blanks(2) + fmtF(netvol, 11, 2));
  out.line(rateLine("Total infiltration rate (ach) for the building", airChanges(t.infiltration, netvol)));
  out.line(rateLine("Total exfiltration rate (ach) for the building", airChanges(t.exfiltration, netvol)));
  out.line(rateLine("Total mech. supply rate (ach) for the building", airChanges(t.supply, netvol)));
  out.line(rateLine("Total mech exhaust rate (ach) for the building", airChanges(t.exhaust, netvol)));
  out.line(empty);
  out.line(empty);
  out.line(" Calculated pressures in each zone -------------");
  out.line(empty);
  out.line(" Zone  Pressure  Neutral-P RL-Height H'Stat-P");
  const int ref = a.pressure.irefz;
  // A reference zone outside the valid range would index past the array, so heights are then
  // measured from 0.
  const double refMid = ref >= 1 && ref <= limits::kZones ? static_cast<double>(a.geo.zmid(ref)) : 0.0;
  forEachParticipant(a, [&](int z) {
    const double dz = a.geo.zmid(z) - refMid;
    const double p = a.pressure.pzone(z);
    // The neutral pressure is the zone pressure less its hydrostatic part: with p -10 and dz 1,
    // the hydrostatic part is -11.76 and the neutral pressure 1.76.
    out.line(blanks(2) + fmtI(z, 3) + " " + fmtF(p, 9, 3) + " " + fmtF(p + 11.76 * dz, 9, 3) + " " + fmtF(dz, 9, 3) +
             " " + fmtF(-11.76 * dz, 9, 3));
  });
}

void flowrate(EngineState& s, int hour, int status) {
  extp(s);
  coeff(s);
  openingFlows(s);
  singleSided(s);
  externalFlows(s);
  // The flows are stored whether or not the report is asked for, so other users of them do not
  // depend on this switch.
  if (s.flowfile.flowrep == 1) writeFlowReport(s, hour, status);
}

}  // namespace kelvra
