#include "state.h"

#include "enginepaths.h"
#include "decktables.h"
#include "hourly.h"
#include "solar.h"

namespace kelvra {

void EngineFiles::closeAll() {
  report.close();
  temperatures.close();
  loads.close();
  zorrep.close();
  totals.close();
  flow.close();
  tape52.close();
  messages.close();
}

EngineState::EngineState(std::string programFolder) : folder(folderWithSlash(programFolder)) {
  deckPath = folder + "scratch";
  files.messages.setFolder(folder);
}

void EngineState::sizeForDeck() {
  constexpr int Z = limits::kZones, C = limits::kConstructions, M = limits::kMaterials, S = limits::kSchemes;

  zones = Zones{};
  zones.zvol.resize(1, Z);

  names = Names{};
  names.zoneName.resize(1, Z);
  names.constructionName.resize(1, C);
  names.zoneType.resize(1, Z);
  names.firstElementCard.resize(1, Z);
  names.glazingName.resize(1, limits::kWindowConstructions + limits::kSkylightConstructions);

  prin2 = Prin2{};
  prin2.tempz.resize(1, Z);

  wind = Wind{};
  wind.wsred.resize(1, Z);
  wind.cpval.resize(1, limits::kCpSets, 1, limits::kCpSectors);
  wind.ocp.resize(1, Z, 1, limits::kOpeningsPerZone);

  const int glazed = limits::kWindowConstructions + limits::kSkylightConstructions;
  wind41 = Wind41{};
  wind41.uval.resize(1, glazed);
  wind41.frameU.resize(1, glazed);
  wind41.glassFraction.resize(1, glazed);
  wind41.frameA.resize(1, glazed);
  wind41.replacement.resize(1, glazed, 1, 4);
  wind41.curtain.resize(1, limits::kCurtains, 1, 3);
  wind41.windowBlind.resize(1, limits::kBlinds);
  wind41.skylightBlind.resize(1, limits::kBlinds);

  skylight = Skylight{};
  skylight.kind.resize(1, limits::kSkylightConstructions);
  skylight.uval.resize(1, limits::kSkylightConstructions);
  skylight.frameF.resize(1, limits::kSkylightConstructions);
  skylight.replacement.resize(1, limits::kSkylightConstructions, 1, 4);
  skylight.roofCurtain.resize(1, limits::kCurtains, 1, 3);

  shad = Shad{};
  shad.horizontal.resize(1, S, 1, 4);
  shad.horizontalTrans.resize(1, S, 1, 12);
  shad.vertical.resize(1, S, 1, 4);
  shad.screen.resize(1, S, 1, 5);
  shad.screenTrans.resize(1, S, 1, 12);
  sizeSolarDeckTables(*this);

  cr = Cr{};
  cr.mcap.resize(1, M);
  cr.mres.resize(1, M);
  cr.mres2.resize(1, M);
  cr.mthick.resize(1, M);
  mat = Mat{};
  mat.name.resize(1, M);

  bss = Bss{};
  bss.iuse.resize(1, C);
  bss.nlay.resize(1, C);
  bss.lmat.resize(1, C, 1, limits::kLayers);
  bss.lthick.resize(1, C, 1, limits::kLayers);
  bss.uval.resize(1, C);

  sysa = Sysa{};
  sysa.cool.resize(0, limits::kStepsPerDayMax - 1, 1, Z);
  sysa.heat.resize(0, limits::kStepsPerDayMax - 1, 1, Z);
  sysa.heated.resize(1, Z);
  sysa.cooled.resize(1, Z);
  sysa.condz.resize(1, Z);

  var = Var{};
  var.v.resize(1, 18, 1, Z);

  additionalcontrol = Additionalcontrol{};
  additionalcontrol.heatMonths.resize(1, 12);
  additionalcontrol.coolMonths.resize(1, 12);

  temp = Temp{};
  temp.tzone.resize(1, Z);

  common.reportSwitch.resize(1, 10);
  common.windowGlassFile.resize(1, limits::kGlassFiles);
  common.roofWindowGlassFile.resize(1, limits::kGlassFiles);
  common.skylightGlassFile.resize(1, limits::kGlassFiles);
  common.nb.resize(1, 752);
  sizeZoneModelForDeck(*this);

  airflow.sizeForDeck();
  sizeDeckTables(*this);
  sizeHourlyDeckGroups(*this);
}

void EngineState::sizeAfterDeck() {
  // The zone model, response and hourly tables are sized here by the phases that own them.
  sizeSolarTables(*this);
  sizeZoneModelAfterDeck(*this);
  sizeHourlyGroups(*this);
}

}  // namespace kelvra
