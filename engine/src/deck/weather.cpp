/*
 * Finds the weather file, averages the outdoor temperature over at most kWeatherMeanRecords
 * records and derives the start temperature from it, stopping if the file is missing or has no
 * records.
 */
#include "deck/weather.h"

#include <cmath>

#include "deck/deck.h"
#include "base/enginepaths.h"

namespace kelvra {

void readWeatherMean(EngineState& s, const std::string& name) {
  const auto path = findInputFile(s.folder, name);
  if (!path) stopForMissingFile("Weather file", name);
  s.common.weatherPath = *path;
  CardReader weather;
  if (!weather.open(*path)) stopForMissingFile("Weather file", name);
  double sum = 0.0;
  float last = 0.0f;
  int n = 0;
  Card record;
  while (n < limits::kWeatherMeanRecords && weather.next(record)) {
    try {
      last = record.real(11, 14, 1);
    } catch (const IllegalData& e) {
      // Thrown again with the path, so that the error carries the weather file it came from.
      throw IllegalData(e.what(), *path);
    }
    sum += static_cast<double>(last);
    ++n;
  }
  if (n == 0) {
    ListLine l;
    l << "Calculation of outdoor mean temperature failed" << last;
    throw EngineStop(l.str(), "Calculation of outdoor mean temperature failed", *path, kDeckFaultText);
  }
  s.common.meanOutdoor = static_cast<float>(sum / n);
  // A mean of 16.0 gives 0.7 * 16.0 + 7.2 = 18.4.
  s.common.startTemperature = static_cast<float>(0.7 * static_cast<double>(s.common.meanOutdoor) + 7.2);
  // The hourly loop opens the file again and starts at its first record.
}

}  // namespace kelvra
