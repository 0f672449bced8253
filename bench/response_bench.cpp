// Times the preparation phases of the zone model for a 16-zone house: the construction records,
// the solar distribution and zone path records, the frequency responses, the zone coupling and
// the response factors.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "deck/deck.h"
#include "driver.h"
#include "response/response.h"
#include "state.h"
#include "response/zonemodel.h"
#include "response/zoneresponse.h"

using namespace kelvra;

namespace {

// Both resistance tables get the same value. The air gap is the one material below passed 0 for
// perMetre, and the constructions give its layers a thickness of 0.
void material(EngineState& s, int m, float cap, float res, int perMetre) {
  s.cr.mcap(m) = cap;
  s.cr.mres(m) = res;
  s.cr.mres2(m) = res;
  s.cr.mthick(m) = perMetre;
}

// Stores the layers from slot 1 in the order listed, so construction 21 ends with nlay 4 and
// material 1 in its first slot. The material numbers are not checked against the materials set up.
void construction(EngineState& s, int c, std::initializer_list<std::pair<int, float>> layers) {
  s.bss.iuse(c) = 1;
  int k = 0;
  for (const auto& [m, t] : layers) {
    ++k;
    s.bss.lmat(c, k) = m;
    s.bss.lthick(c, k) = t;
  }
  s.bss.nlay(c) = k;
}

// Appends an element to zone z and returns its number. The count is raised before use, so the
// first element of an empty zone is 1. Callers need the number to set heights and paths
// afterwards; adj stays 0 for an element without a neighbouring zone.
int element(EngineState& s, int z, int c, float area, float absi, int adj = 0) {
  const int e = ++s.bss.nel(z);
  s.bss.elcon(e, z) = c;
  s.bss.elarea(e, z) = area;
  s.bss.elabsi(e, z) = absi;
  s.bss.eladjz(e, z) = adj;
  return e;
}

// Zones form a row, with eight elements in each plus a partition to every direct neighbour. The
// two end zones therefore hold 9 elements and the inner ones 10, which makes 158 for 16 zones.
void house(EngineState& s, int zones) {
  s.bss.rfilm[0] = 0.12f;
  s.bss.rfilm[1] = 0.04f;
  s.bss.rfilm[2] = 0.0f;
  s.gground.slabArea = 200.0f;
  s.gground.perimeter = 60.0f;
  material(s, 1, 1360.0f, 1.3f, 1);   // brick
  material(s, 2, 30.0f, 25.0f, 1);    // insulation
  material(s, 3, 700.0f, 4.0f, 1);    // plasterboard
  material(s, 4, 2300.0f, 0.6f, 1);   // concrete
  material(s, 5, 0.0f, 0.17f, 0);     // air gap
  material(s, 901, 0.0f, 1.0f, 1);    // glazing equivalent layer
  construction(s, 1, {{901, 160.0f}});
  construction(s, 2, {{901, 300.0f}});
  construction(s, 21, {{1, 110.0f}, {5, 0.0f}, {2, 75.0f}, {3, 10.0f}});
  construction(s, 22, {{1, 110.0f}, {5, 0.0f}, {1, 110.0f}});
  construction(s, 31, {{3, 10.0f}, {2, 150.0f}, {5, 0.0f}, {3, 10.0f}});
  construction(s, 41, {{902, 0.0f}, {4, 100.0f}});
  construction(s, 111, {{3, 10.0f}, {5, 0.0f}, {3, 10.0f}});
  construction(s, 141, {{3, 10.0f}, {5, 0.0f}, {3, 10.0f}});
  construction(s, 171, {{3, 10.0f}, {2, 100.0f}, {3, 10.0f}});
  s.shad.nroof = 1;
  s.shad.roofSlope(1) = 22.5f;
  s.zones.nzones = zones;
  for (int z = 1; z <= zones; ++z) {
    s.names.zoneName(z) = "ZONE " + std::to_string(z);
    s.names.zoneType(z) = "Normal";
    s.zones.zvol(z) = 45.0f;
    s.wininf.infa(z) = 0.5f;
    s.wininf.infb(z) = 0.1f;
    s.bss.estsg(z) = 1;
    s.bss.ownslot(z) = 1;
    const int w1 = element(s, z, 1, 2.4f, 0.0f), w2 = element(s, z, 2, 1.2f, 0.0f);
    s.bss.elheight(w1, z) = 1.2f;
    s.bss.elheight(w2, z) = 1.0f;
    for (int k = 0; k < 2; ++k) {
      const int e = element(s, z, 21 + k, 9.0f, 0.5f);
      // Each external wall takes a new path number, two per zone, whereas the roofs below all
      // share path 1 because a single roof slope is set up.
      s.bss.elpath(e, z) = ++s.shad.nwall;
    }
    s.bss.elpath(element(s, z, 31, 18.0f, 0.4f), z) = 1;
    element(s, z, 41, 18.0f, 0.7f);
    element(s, z, 171, 18.0f, 0.3f);
    element(s, z, 141, 6.0f, 0.5f);
    // A partition is entered once from each side: between zones 3 and 4, zone 3 gets an element
    // with neighbour 4 and zone 4 one with neighbour 3. Adding one side alone would leave the pair
    // uneven.
    if (z > 1) element(s, z, 111, 7.5f, 0.5f, z - 1);
    if (z < zones) element(s, z, 111, 7.5f, 0.5f, z + 1);
  }
}

}  // namespace

int main() {
  const auto dir = std::filesystem::temp_directory_path() / "kelvra_response_bench";
  std::filesystem::create_directories(dir);
  EngineState s(dir.string());
  // The sizing calls come before house(), which writes straight into the tables by index.
  s.sizeForDeck();
  s.sizeAfterDeck();
  setTimeSettings(s);
  house(s, 16);
  s.files.tape52.create(s.folder + "tape52");

  const auto start = std::chrono::steady_clock::now();
  buildDerivedTables(s);
  const auto records = std::chrono::steady_clock::now();
  // Puts tape52 back at its start before calgrc runs. The call stands after the records time
  // stamp, so it counts towards the construction phase.
  s.files.tape52.rewind();
  calgrc(s);
  const auto constructions = std::chrono::steady_clock::now();
  // A nonzero runstatus skips the phases that follow. The time stamps are still taken, but the run
  // then ends with the failure message instead of printing them.
  if (s.runstatus == 0) harmnc(s);
  const auto zones = std::chrono::steady_clock::now();
  if (s.runstatus == 0) clbehv(s);
  const auto end = std::chrono::steady_clock::now();
  // The files are closed before the folder is removed, since Windows refuses to delete a file that
  // is open.
  s.files.closeAll();
  std::filesystem::remove_all(dir);

  auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
  if (s.runstatus != 0) {
    std::printf("phases failed (runstatus %d)\n", s.runstatus);
    return 1;
  }
  int paths = 0;
  // Sums the use marks over path indices 0 to 600. The 16 here and in the printed text repeats the
  // argument of house(), so all three have to change together.
  for (int p = 0; p <= 600; ++p)
    for (int z = 1; z <= 16; ++z) paths += s.rf.use(p, z);
  std::printf("16 zones, %d response entries, %d zone/path response factor sets\n", s.gor.nentry, paths);
  std::printf("set-up and path records %8.2f ms\n", ms(start, records));
  std::printf("construction responses  %8.2f ms\n", ms(records, constructions));
  std::printf("zone responses, coupling %8.2f ms\n", ms(constructions, zones));
  std::printf("response factors        %8.2f ms\n", ms(zones, end));
  std::printf("total                   %8.2f ms\n", ms(start, end));
  return 0;
}
