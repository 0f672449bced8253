// Timing of whole engine runs over the shipped climate year: a row of rooms, each with an outside
// wall (every wall is a sol-air path of its own, and the engine has 200), partitions to its
// neighbours, a roof, a slab, gains, heating and cooling thermostats and natural ventilation
// through a window and a door to the next room. The deck is written as the rating program writes
// decks, into a program folder of its own holding the shipped data files.
// Arguments: the zone counts to time (default 16 and 150); --closed leaves out the openings;
// --outputs DIR keeps each run's deck and outputs in DIR/<zones>, so that the outputs of two
// builds can be compared byte for byte; --write-only (with --outputs) writes the decks without
// running them, for bench/engine_decks.sh.
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver.h"
#include "fixtures.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string rowOfRooms(int nz, bool ventilated) {
  std::vector<std::string> d = {
      " 1  1   Row of rooms                        1/7/24    Sydney      2003000000000",
      " 1  2   LIB\\WEATHER\\CLIMAT01.TXT",
      " 1  3     -339  1512  1500",
      " 1  7   output.txt",
      " 1  9   Temperatures/year.tem",
      " 1 10   energy.txt",
      " 1 12   " + fields({100, 10, 0.0001, 0.001, 0.8, 5, 50, 0.001, 50, 0.001, 0.5}, 8, 5),
      " 1 13  1" + fields({0.7, 0.4, -0.3, -0.5, -0.5, -0.3, 0.4, 0.7}),
      " 1 13  2" + fields({-0.5, -0.3, 0.4, 0.7, 0.7, 0.4, -0.3, -0.5}),
      " 1 14   " + fields({0.5}),
      " 1 15     0.20" + fields({20.0 * nz, 10.0 + 8.0 * nz, 0.0, 0.0, 0.0, 0.0, 20.0 * nz}),
      " 1 27   LIB\\MATDATA.bin",
      materialCard(10, 1500.0, 1.2, 1.0, 1, "Brick"),
      materialCard(20, 850.0, 5.8, 0.0, 1, "Plasterboard"),
      materialCard(44, 1800.0, 0.8, 0.0, 1, "Ground fill"),
      materialCard(45, 2300.0, 0.7, 0.0, 1, "Concrete"),
      materialCard(60, 30.0, 25.0, 0.0, 1, "Glass fibre batts"),
      nameCard(21, "Brick veneer"), opaqueCard(21, {{10, 110.0}, {60, 90.0}, {20, 10.0}}),
      nameCard(31, "Tiled roof with batts"), opaqueCard(31, {{10, 20.0}, {60, 150.0}, {20, 10.0}}),
      nameCard(41, "Slab on ground"), opaqueCard(41, {{44, 100.0}, {45, 100.0}}),
      nameCard(111, "Partition"), opaqueCard(111, {{20, 10.0}, {60, 50.0}, {20, 10.0}}),
  };
  auto add = [&](const std::string& c) { d.push_back(c); };
  for (int z = 1; z <= nz; ++z) {
    add(zoneCard(z, "ROOM " + std::to_string(z), 48.0, "Normal", {}, 0, 0.5, 0.1, 0.8));
    add(itemCard(z, 21, {2.4, 8.0, 19.2, z % 2 == 0 ? 0.0 : 180.0, 0.6, 0.5, 0.9, 0, 0, 0, 0, 0, 0.1, 0}));
    if (z > 1) add(itemCard(z, 111, {12.0, 0.5, static_cast<double>(z - 1), 0.0}));
    if (z < nz) add(itemCard(z, 111, {12.0, 0.5, static_cast<double>(z + 1), 0.0}));
    add(itemCard(z, 31, {20.0, 0.0, 0.0, 0.7, 0.3, 0.9, 0.3}));
    add(itemCard(z, 41, {20.0, 0.5, 0.6}));
    add(itemCard(z, 401, std::vector<double>(12, 150.0 + z % 7 * 20.0), 1));
    add(itemCard(z, 402, std::vector<double>(12, 250.0), 1));
    add(itemCard(z, 403, std::vector<double>(12, 60.0), 1));
    add(itemCard(z, 404, std::vector<double>(12, 60.0), 1));
    add(itemCard(z, 501, {0, 0, 0, 0, 0, 0, 20, 20, 20, 20, 20, 20}, 1));
    add(itemCard(z, 502, std::vector<double>(12, 20.0), 1));
    add(itemCard(z, 503, std::vector<double>(12, 25.0), 1));
    add(itemCard(z, 504, std::vector<double>(12, 25.0), 1));
    add(itemCard(z, 300, {0.0, 2.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    add(itemCard(z, 605, {0, 24, 23, 21, 0, 0}, 0));
    // Width, Cd, Perc, Low, High, CpIndx, Type, Expon, AdjZon, ConTyp, MidHt, Contrl, Louvre
    if (!ventilated) continue;
    add(itemCard(z, 301, {1.0, 0.6, 100, 0.9, 2.1, static_cast<double>(1 + z % 2), 1, 0.5, 0, 0, 0, 0, 0}));
    if (z < nz) add(itemCard(z, 302, {0.8, 0.6, 100, 0.0, 2.0, -1, 1, 0.5, static_cast<double>(z + 1), 1, 0, 0, 0}));
  }
  d.push_back(" 9");
  return deckOf(d);
}

struct Timing {
  double wall, cpu;  // seconds; on a shared machine the processor time is the fairer figure
};

Timing runOnce(const std::string& folder) {
  const auto t0 = std::chrono::steady_clock::now();
  const std::clock_t c0 = std::clock();
  kelvra::runEngine(folder);
  const std::clock_t c1 = std::clock();
  const auto t1 = std::chrono::steady_clock::now();
  return {std::chrono::duration<double>(t1 - t0).count(), static_cast<double>(c1 - c0) / CLOCKS_PER_SEC};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  bool ventilated = true, writeOnly = false;
  std::string outputs;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--closed") ventilated = false;
    else if (std::string(argv[i]) == "--write-only") writeOnly = true;
    else if (std::string(argv[i]) == "--outputs" && i + 1 < argc) outputs = argv[++i];
    else counts.push_back(std::atoi(argv[i]));
  }
  if (counts.empty()) counts = {16, 150};
  const std::string program = ZOR_PROGRAM_DIR;
  for (int nz : counts) {
    TestFolder f;
    f.write("LIB/MATDATA.bin", readFile(program + "/LIB/MATDATA.bin"));
    f.write("LIB/WEATHER/CLIMAT01.TXT", readFile(program + "/LIB/WEATHER/CLIMAT01.TXT"));
    f.write("Temperatures/.keep", "");
    f.write("scratch", rowOfRooms(nz, ventilated));
    if (writeOnly) {
      const fs::path kept = fs::path(outputs.empty() ? "." : outputs) / std::to_string(nz);
      fs::create_directories(kept);
      fs::copy_file(fs::path(f.path()) / "scratch", kept / "scratch", fs::copy_options::overwrite_existing);
      continue;
    }
    const Timing seconds = runOnce(f.path());
    if (!outputs.empty()) {
      const fs::path kept = fs::path(outputs) / std::to_string(nz);
      fs::remove_all(kept);
      fs::create_directories(kept);
      for (const char* name : {"scratch", "zorrep.dt2", "errorrpt.txt", "output.txt", "energy.txt", "Temperatures/year.tem"})
        if (f.exists(name)) fs::copy_file(fs::path(f.path()) / name, kept / fs::path(name).filename());
    }
    if (f.exists("errorrpt.txt")) {
      std::printf("%3d zones: stopped: %s\n", nz, f.read("errorrpt.txt").c_str());
      continue;
    }
    const auto results = f.lines("zorrep.dt2");
    std::printf("engine year, %3d %s zones: %7.2f s (processor %7.2f s)   heating %s MJ, cooling %s MJ\n", nz,
                ventilated ? "ventilated" : "closed", seconds.wall, seconds.cpu,
                results.empty() ? "-" : results[0].c_str(), results.size() < 2 ? "-" : results[1].c_str());
    for (const auto& line : f.lines("output.txt"))
      if (line.find("PASSES") != std::string::npos || line.find("SINGULAR") != std::string::npos)
        std::printf("   %s\n", line.c_str());
    std::fflush(stdout);
  }
}
