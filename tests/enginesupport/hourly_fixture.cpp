/*
 * Prepares an EngineState for the hourly loop without reading a deck, and writes and reads the
 * files around it. Call setUpState first, then set the zones' own data, then finishState, and only
 * then addFirstOrderZone, because addResponse needs the tables that beginResponses starts.
 */
#include "hourly_fixture.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "deck/deck.h"
#include "driver.h"
#include "hourly/hourly.h"

using namespace kelvra;

void setUpState(EngineState& s, const TestFolder& f, int nzones, bool hvac) {
  setTimeSettings(s);
  buildWeights(s.valu);
  setDeckDefaults(s);
  s.tim.year = 2024;
  s.ch.jobName = "TEST JOB";
  s.zones.nzones = nzones;
  s.prin2.ntempz = nzones;
  for (int z = 1; z <= nzones; ++z) {
    s.names.zoneName(z) = "ZONE" + std::to_string(z);
    s.names.zoneType(z) = "Normal";
    s.zones.zvol(z) = 100.0f;
    s.prin2.tempz(z) = z;
  }
  s.sysa.hvac = hvac ? 1 : 0;
  s.files.report.create(f.path() + "output.txt");
  s.files.temperatures.create(f.path() + "temps.tem");
  s.files.temperatures.line("-33.9 CLIMAT01.TXT ");
  s.files.zorrep.create(f.path() + "zorrep.dt2");
  if (hvac) s.files.loads.create(f.path() + "energy.txt");
}

void finishState(EngineState& s) {
  s.sizeAfterDeck();
  // The 218 steps must match the length of the arrays in addFirstOrderZone.
  beginResponses(s, s.zones.nzones, 24 + 194);
}

namespace {
// Steps 1 to 24 are whole hours. Later ones are spaced geometrically and double every 16 steps:
// step 26 is 24 h, step 42 is 48 h and step 218 is 98304 h.
double responseTime(int k) { return k <= 24 ? k : 24.0 * std::exp2((k - 24 - 2) / 16.0); }
}  // namespace

void addFirstOrderZone(EngineState& s, int z, float ua, float tau) {
  std::vector<float> outdoor(218), heat(218);
  const double decay = 1.0 - std::exp(-1.0 / tau);
  for (int k = 1; k <= 218; ++k) {
    const double t = responseTime(k);
    outdoor[static_cast<std::size_t>(k - 1)] = static_cast<float>(1.0 - std::exp(-t / tau));
    // The response to heat held for one hour. Over whole hours these values sum to 1 / ua, the
    // steady rise per watt, so ua and tau must not be zero.
    heat[static_cast<std::size_t>(k - 1)] = static_cast<float>(decay / ua * std::exp(-(t - 1.0) / tau));
  }
  addResponse(s, z, 0, 1, outdoor.data());
  addResponse(s, z, 450 + z, 2, heat.data());
}

void writeConstantWeather(const TestFolder& f, EngineState& s, int days, float t, float wind, float moisture,
                          int firstDayOfYear) {
  static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::string text;
  for (int d = 0; d < days; ++d) {
    // Days wrap after 365 and February has 28. A firstDayOfYear of 32 leaves 0 after January is
    // taken off, which is 1 February.
    int doy = (firstDayOfYear - 1 + d) % 365, month = 0;
    while (doy >= lengths[month]) doy -= lengths[month++];
    for (int h = 0; h < 24; ++h) {
      char line[64];
      // Temperature, moisture and wind are written in tenths, so 20.0 becomes 200.
      std::snprintf(line, sizeof line, "    %2d%2d%2d%4d%3d    %3d%2d%1d          %3d%4d", month + 1, doy + 1, h,
                    static_cast<int>(std::lround(t * 10)), static_cast<int>(std::lround(moisture * 10)),
                    static_cast<int>(std::lround(wind * 10)), 4, 5, 0, 0);
      text += line;
      text += "\n";
    }
  }
  f.write("CLIMAT01.TXT", text);
  s.common.weatherName = "CLIMAT01.TXT";
  s.common.weatherPath = f.path() + "CLIMAT01.TXT";
}

std::vector<double> zorrepValues(const TestFolder& f) {
  std::vector<double> v;
  // A blank or non-numeric line makes stod throw, which fails the test.
  for (const auto& line : f.lines("zorrep.dt2")) v.push_back(std::stod(line));
  return v;
}
