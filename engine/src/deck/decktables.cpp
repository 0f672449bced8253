/*
 * Sets the bounds of the deck's tables before the first card and lists the constructions and zones
 * once the cards are read. Sizing goes in two steps: sizeDeckGroups replaces most groups with
 * fresh ones, and sizeDeckTables then adds further tables to some of those same groups. It has to
 * run second, since a fresh wind41, skylight, shad or prin2 would throw its tables away. The
 * listing only reads the state, and also uses counters that are sized elsewhere.
 */
#include "deck/decktables.h"

#include "base/fortran.h"

namespace kelvra {

// Assigning a new group before sizing it also returns its scalars to their defaults, for example
// nzones to 1 and wsredMax to 0, so counters and running maxima start afresh for each deck.
void sizeDeckGroups(EngineState& s) {
  constexpr int Z = limits::kZones, C = limits::kConstructions, M = limits::kMaterials, S = limits::kSchemes;

  s.zones = Zones{};
  s.zones.zvol.resize(1, Z);

  s.names = Names{};
  s.names.zoneName.resize(1, Z);
  s.names.constructionName.resize(1, C);
  s.names.zoneType.resize(1, Z);
  s.names.firstElementCard.resize(1, Z);
  s.names.glazingName.resize(1, limits::kWindowConstructions + limits::kSkylightConstructions);

  s.prin2 = Prin2{};
  s.prin2.tempz.resize(1, Z);

  s.wind = Wind{};
  s.wind.wsred.resize(1, Z);
  s.wind.cpval.resize(1, limits::kCpSets, 1, limits::kCpSectors);
  s.wind.ocp.resize(1, Z, 1, limits::kOpeningsPerZone);

  // Windows and roof glazing share one numbering here, windows first. The skylight group counts
  // its own entries from 1: with ten window constructions, number 13 is entry 13 in wind41 and
  // entry 3 in skylight.
  const int glazed = limits::kWindowConstructions + limits::kSkylightConstructions;
  s.wind41 = Wind41{};
  s.wind41.uval.resize(1, glazed);
  s.wind41.frameU.resize(1, glazed);
  s.wind41.glassFraction.resize(1, glazed);
  s.wind41.frameA.resize(1, glazed);
  s.wind41.replacement.resize(1, glazed, 1, 4);
  s.wind41.curtain.resize(1, limits::kCurtains, 1, 3);
  s.wind41.windowBlind.resize(1, limits::kBlinds);
  s.wind41.skylightBlind.resize(1, limits::kBlinds);

  s.skylight = Skylight{};
  s.skylight.kind.resize(1, limits::kSkylightConstructions);
  s.skylight.uval.resize(1, limits::kSkylightConstructions);
  s.skylight.frameF.resize(1, limits::kSkylightConstructions);
  s.skylight.replacement.resize(1, limits::kSkylightConstructions, 1, 4);
  s.skylight.roofCurtain.resize(1, limits::kCurtains, 1, 3);

  s.shad = Shad{};
  s.shad.horizontal.resize(1, S, 1, 4);
  s.shad.horizontalTrans.resize(1, S, 1, 12);
  s.shad.vertical.resize(1, S, 1, 4);
  s.shad.screen.resize(1, S, 1, 5);
  s.shad.screenTrans.resize(1, S, 1, 12);

  s.cr = Cr{};
  s.cr.mcap.resize(1, M);
  s.cr.mres.resize(1, M);
  s.cr.mres2.resize(1, M);
  s.cr.mthick.resize(1, M);
  s.mat = Mat{};
  s.mat.name.resize(1, M);

  s.bss = Bss{};
  s.bss.iuse.resize(1, C);
  s.bss.nlay.resize(1, C);
  s.bss.lmat.resize(1, C, 1, limits::kLayers);
  s.bss.lthick.resize(1, C, 1, limits::kLayers);
  s.bss.uval.resize(1, C);

  s.sysa = Sysa{};
  // The first index starts at 0 and has room for each step of a day, but the thermostat cards
  // write rows 0 to 23 only, by hour.
  s.sysa.cool.resize(0, limits::kStepsPerDayMax - 1, 1, Z);
  s.sysa.heat.resize(0, limits::kStepsPerDayMax - 1, 1, Z);
  s.sysa.heated.resize(1, Z);
  s.sysa.cooled.resize(1, Z);
  s.sysa.condz.resize(1, Z);

  s.var = Var{};
  // Cards 601 to 605 share the 18 rows: they start at 1, 5, 9, 11 and 13.
  s.var.v.resize(1, 18, 1, Z);

  s.additionalcontrol = Additionalcontrol{};
  s.additionalcontrol.heatMonths.resize(1, 12);
  s.additionalcontrol.coolMonths.resize(1, 12);

  s.temp = Temp{};
  s.temp.tzone.resize(1, Z);

  // The common group is not replaced, only these tables are sized, so its other members keep what
  // they held before.
  s.common.reportSwitch.resize(1, 10);
  s.common.windowGlassFile.resize(1, limits::kGlassFiles);
  s.common.roofWindowGlassFile.resize(1, limits::kGlassFiles);
  s.common.skylightGlassFile.resize(1, limits::kGlassFiles);
  s.common.nb.resize(1, 752);
}

void sizeDeckTables(EngineState& s) {
  constexpr int Z = limits::kZones, E = limits::kElementsPerZone;
  constexpr int G = limits::kWindowConstructions + limits::kSkylightConstructions, K = limits::kSkylightConstructions;
  // The glazing, window, skylight and sol-air path tables are sized with the solar tables, the element
  // tables and special zones with the zone model; these are what only the deck reader keeps.
  s.wind41.glazingCode.resize(1, G);
  // Indexed by skylight number from 1, not by construction number.
  for (auto* v : {&s.skylight.frameU, &s.skylight.glassU}) v->resize(1, K);
  auto& h = s.shad;
  h.skyVType.resize(1, Z, 1, limits::kSkylightsPerZone);
  h.skyVArea.resize(1, Z, 1, limits::kSkylightsPerZone);
  h.nlouvre.resize(1, Z);
  h.louvreBound.resize(1, Z);
  // A louvre comes from one wall element card, so the element limit of a zone also bounds its
  // louvres and the card reader needs no separate check.
  h.louvrePath.resize(1, Z, 1, E);
  h.louvreCons.resize(1, Z, 1, E);

  s.ceilingfans = Ceilingfans{};
  auto& f = s.ceilingfans;
  for (auto* v : {&f.speed, &f.power, &f.benefit}) v->resize(1, Z);
  f.coolFlag.resize(1, Z);
  f.effective.resize(1, Z);

  s.airgaps = Airgaps{};
  for (auto* v : {&s.airgaps.res1, &s.airgaps.res2, &s.airgaps.area}) v->resize(1, Z);

  s.zn = Zn{};
  auto& z = s.zn;
  for (auto* v : {&z.infiltration, &z.glazed}) v->resize(1, Z);
  // Hours run from 0 to 23; a card's value for hour 24 goes to row 0.
  z.gainS.resize(0, 23, 1, Z);
  z.gainL.resize(0, 23, 1, Z);

  auto& p = s.prin2;
  p.ndist = 0;
  for (auto* v : {&p.distZone, &p.distFirst, &p.distLast}) v->resize(1, limits::kTempDistRequests);
}

namespace {

// Drops trailing blanks only, so leading ones still show in the report. A text of nothing but
// blanks becomes empty.
std::string trimmed(const std::string& text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

bool isGlazed(int c) { return c >= 1 && c <= limits::kWindowConstructions + limits::kSkylightConstructions; }

// Call only with a number that isGlazed accepts. Windows and roof windows (kind 3) have their
// U-value in wind41 under the construction number; other skylights have it in the skylight group,
// where number 12 is entry 2 if there are ten window constructions.
float glazedU(const EngineState& s, int c) {
  if (c <= limits::kWindowConstructions) return s.wind41.uval(c);
  const int n = c - limits::kWindowConstructions;
  return s.skylight.kind(n) == 3 ? s.wind41.uval(c) : s.skylight.uval(n);
}

}  // namespace

void echoDeck(EngineState& s) {
  TextFile& r = s.files.report;
  r.emptyLine();
  r.line(" CONSTRUCTIONS");
  r.line(" -------------");
  r.line("   NO.  NAME                                      LAYERS  U-VALUE");
  for (int c = 1; c <= limits::kConstructions; ++c) {
    // Numbers without a construction in use are skipped, so the list can have gaps.
    if (s.bss.iuse(c) != 1) continue;
    std::string line = fmtI(c, 6) + "  " + fmtA(trimmed(s.names.constructionName(c)), 40) + fmtI(s.bss.nlay(c), 8);
    if (isGlazed(c)) line += fmtF(glazedU(s, c), 9, 3);
    r.line(line);
    for (int k = 1; k <= s.bss.nlay(c); ++k) {
      const int m = s.bss.lmat(c, k);
      // A layer whose material number lies outside the table is still listed, with a blank name,
      // instead of reading past the table.
      const std::string name = m >= 1 && m <= limits::kMaterials ? trimmed(s.mat.name(m)) : std::string();
      r.line(blanks(10) + "LAYER" + fmtI(k, 3) + "  MATERIAL" + fmtI(m, 4) + "  " + fmtA(name, 30) +
             fmtF(s.bss.lthick(c, k), 9, 1) + " MM");
    }
  }
  r.emptyLine();
  r.line(" ZONES");
  r.line(" -----");
  r.line("   NO.  NAME             TYPE      VOLUME  ELEMENTS  WINDOWS  SKYLIGHTS  OPENINGS");
  // Runs to the highest zone number without gaps, and nzones starts at 1, so zone 1 gets a row in
  // any case.
  for (int z = 1; z <= s.zones.nzones; ++z) {
    r.line(fmtI(z, 6) + "  " + fmtA(s.names.zoneName(z), 15) + "  " + fmtA(s.names.zoneType(z), 6) +
           fmtF(s.zones.zvol(z), 10, 1) + fmtI(s.bss.nel(z), 10) + fmtI(s.shad.nwin(z), 9) + fmtI(s.shad.nsky(z), 11) +
           fmtI(s.airflow.open1.nopen(z), 10));
  }
  r.emptyLine();
}

}  // namespace kelvra
