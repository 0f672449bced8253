/*
 * Brings the airflow network's data groups to a known starting state, with arrays sized to the
 * engine's limits before deck values go in, and closes the contaminant files with a check on each.
 */
#include "airflow/airflow_state.h"

namespace kelvra {

// Each group is first replaced by a default one, which puts counts and scalars such as lowestMid
// back to their start values; a second call therefore discards whatever the deck had filled in.
void AirflowState::sizeForDeck() {
  constexpr int Z = limits::kZones, N = limits::kOpeningsPerZone;
  auto zn = [](auto& a) { a.resize(1, Z, 1, N); };
  auto z = [](auto& a) { a.resize(1, Z); };

  ventzones = Ventzones{};
  z(ventzones.vzone); z(ventzones.venton); z(ventzones.extvent); z(ventzones.vpos);
  // Unlike the zeroed arrays, this starts at 1, so a zone without a value of its own keeps a
  // neutral factor.
  ventzones.ventfac.resize(1, Z, 1.0f);

  open1 = Open1{};
  zn(open1.ofrac); z(open1.nopen); zn(open1.ocd); zn(open1.ocoef); zn(open1.oexp); zn(open1.ospare);

  type = Type{};
  zn(type.oadj); zn(type.oconn); zn(type.otype); zn(type.oactive); zn(type.ooper); z(type.zfixed);
  zn(type.olouvrePath); zn(type.olouvreConstruction); z(type.controlled);
  z(type.zlouvre); zn(type.odirsol); zn(type.odifsol);

  geo = Geo{};
  zn(geo.owidth); zn(geo.olow); zn(geo.ohigh);
  z(geo.zhalf); z(geo.zmid); z(geo.zheight); z(geo.zceil); z(geo.zfloor);
  zn(geo.omid); zn(geo.oref);

  horizontalopenings = Horizontalopenings{};

  outdoor = Outdoor{};
  zn(outdoor.owind); zn(outdoor.otadj); zn(outdoor.odrho); zn(outdoor.ocpset);
  outdoor.rhoz.resize(0, Z);
  outdoor.cpsetno.resize(1, limits::kCpSets);

  pressure = Pressure{};
  z(pressure.pzone); z(pressure.pprev);
  zn(pressure.ptopr); zn(pressure.pbotr); zn(pressure.ptop); zn(pressure.pbot); zn(pressure.zneutral);

  flow = Flow{};
  zn(flow.cfbot); zn(flow.cftop);
  z(flow.msupply); z(flow.mexhaust); z(flow.zresid); z(flow.zinflow); z(flow.zqout); z(flow.zextin); z(flow.zextout);
  zn(flow.qin); zn(flow.qout);

  others = Others{};

  contaminant = Contaminant{};
  contaminant.g.resize(1, Z, 1, Z);
  contaminant.sv.resize(1, Z);
}

void Contaminant::closeFiles() {
  std::string failed;
  // A failure does not end the loop, so the later files are still closed; the first failing path
  // is reported.
  for (const auto& f : files)
    if (!f->close() && failed.empty()) failed = f->path();
  if (!failed.empty()) throw writeFailure(failed);
}

}  // namespace kelvra
