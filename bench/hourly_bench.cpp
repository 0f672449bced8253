// Timing of the hourly simulation over a year: a one-zone box and a 16-zone house whose zones are
// coupled to their neighbours, with first-order responses written into the loop's tables, a
// constant-weather year with wind, heating and cooling thermostats and internal gains.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "deck/deck.h"
#include "driver.h"
#include "hourly/hourly.h"

using namespace kelvra;

namespace {

// Makes up a climate year, fills an engine state by hand and times the call of perfrm alone. The
// weather file is written once and shared, while each run builds a fresh state, so no run inherits
// another's results. The response tables are sampled at the times responseTime gives: 1 to 24 one
// by one, then from k = 26 on a value that doubles every 16 steps, 48 at k = 42 and 98,304 at k =
// 218.
double responseTime(int k) { return k <= 24 ? k : 24.0 * std::exp2((k - 26) / 16.0); }

void writeYear(const std::string& path) {
  static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::FILE* f = std::fopen(path.c_str(), "wb");
  for (int m = 0; m < 12; ++m)
    for (int d = 1; d <= lengths[m]; ++d)
      for (int h = 0; h < 24; ++h) {
        // One slow wave over the year and one over the day, as 24 / 3.82 is about two pi. Hour 0
        // of 1 January gives 15.14, written in tenths as 151.
        const double t = 15.0 + 8.0 * std::sin((m * 30 + d) / 58.0) + 5.0 * std::sin(h / 3.82);
        std::fprintf(f, "    %2d%2d%2d%4d%3d    %3d%2d%1d          %3d%4d\n", m + 1, d, h,
                     static_cast<int>(std::lround(t * 10)), 80, 35, 4, 5, 0, 0);
      }
  std::fclose(f);
}

// Returns the seconds spent in perfrm. The set-up before it and the closing of the files after it
// stay outside the two clock readings.
double run(const std::string& folder, int nz) {
  EngineState s(folder);
  setTimeSettings(s);
  buildWeights(s.valu);
  setDeckDefaults(s);
  s.tim.year = 2024;
  s.zones.nzones = nz;
  s.prin2.ntempz = nz;
  s.sysa.hvac = 1;
  for (int z = 1; z <= nz; ++z) {
    s.names.zoneName(z) = "ZONE" + std::to_string(z);
    s.names.zoneType(z) = "Normal";
    s.zones.zvol(z) = 60.0f;
    s.prin2.tempz(z) = z;
    s.wininf.infb(z) = 0.1f;
    s.wind.wsred(z) = 0.8f;
    s.sysa.heated(z) = s.sysa.cooled(z) = 1;
    // The count is raised first, so the list of conditioned zones starts at index 1.
    s.sysa.condz(++s.sysa.ncondz) = z;
    for (int h = 0; h < 24; ++h) {
      s.zn.gainS(h, z) = 300.0f;
      s.zn.gainL(h, z) = 100.0f;
      // 20 from hour 7 to hour 23, 15 in the hours 0 to 6.
      s.sysa.heat(h, z) = h >= 7 && h <= 23 ? 20.0f : 15.0f;
      s.sysa.cool(h, z) = 25.0f;
    }
  }
  s.common.weatherPath = folder + "CLIMAT01.TXT";
  s.common.startTemperature = 18.0f;
  s.files.report.create(folder + "output.txt");
  s.files.temperatures.create(folder + "temps.tem");
  s.files.loads.create(folder + "energy.txt");
  s.files.zorrep.create(folder + "zorrep.dt2");
  s.sizeAfterDeck();
  beginResponses(s, nz, 218);
  std::vector<float> r(218);
  for (int z = 1; z <= nz; ++z) {
    const double tau = 10.0 + z % 5;
    // A step response rising towards 1; k counts from 1 but the vector from 0, hence k - 1.
    for (int k = 1; k <= 218; ++k) r[static_cast<std::size_t>(k - 1)] = static_cast<float>(1.0 - std::exp(-responseTime(k) / tau));
    addResponse(s, z, 0, 1, r.data());
    // Heat into each zone and into its neighbours; sol-air paths stand for the walls.
    for (int b = 1; b <= nz; ++b) {
      const int dist = std::abs(b - z);
      // Only a zone itself and its direct neighbours are coupled, so 16 zones give 46 pairs rather
      // than 256.
      if (dist > 1 && nz > 1) continue;
      const double share = dist == 0 ? 1.0 / 80.0 : 1.0 / 800.0;
      // Over whole hours the factors after share add up to 1, so share is the total response: 1/80
      // in the zone itself, a tenth of that in a neighbour.
      for (int k = 1; k <= 218; ++k)
        r[static_cast<std::size_t>(k - 1)] =
            static_cast<float>(share * (1.0 - std::exp(-1.0 / tau)) * std::exp(-(responseTime(k) - 1.0) / tau));
      addResponse(s, z, 450 + b, 2, r.data());
      addResponse(s, z, 300 + b, 3, r.data());
    }
    for (int p = 1; p <= 40; ++p) {
      for (int k = 1; k <= 218; ++k)
        r[static_cast<std::size_t>(k - 1)] = static_cast<float>(0.01 * (1.0 - std::exp(-responseTime(k) / tau)));
      addResponse(s, z, 100 + p, 1, r.data());
    }
  }
  const auto t0 = std::chrono::steady_clock::now();
  perfrm(s);
  const auto t1 = std::chrono::steady_clock::now();
  s.files.closeAll();
  return std::chrono::duration<double>(t1 - t0).count();
}

}  // namespace

int main() {
  const auto base = std::filesystem::temp_directory_path() / ("kelvra_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(base);
  // The trailing slash matters, because file names are appended to this string directly.
  const std::string folder = base.string() + "/";
  writeYear(folder + "CLIMAT01.TXT");
  for (int nz : {1, 16}) {
    double best = 1e9;
    for (int i = 0; i < 3; ++i) best = std::min(best, run(folder, nz));
    std::printf("hourly year, %2d zone%s: %.3f s\n", nz, nz == 1 ? " " : "s", best);
  }
  std::filesystem::remove_all(base);
  return 0;
}
