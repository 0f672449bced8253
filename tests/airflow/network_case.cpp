/*
 * Turns the text of a small case into a ready engine state, runs the airflow solver on it and
 * measures how well a zone balances. Loading sizes the arrays, fills them record by record, and
 * finishes with the outdoor temperature and the engine's own input check. Weather and zone
 * temperatures travel separately in CaseWeather, so a test can alter them before solving. The
 * usual order is load, openEverything, then solve, after which imbalance reads the flows left in
 * the state.
 */
#include "network_case.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace airflowtest {

using kelvra::EngineState;

namespace {

// Reads to the end of the line. Stray text stops the extraction before the end, so the eof test
// rejects it even when the count of numbers is right.
std::vector<double> fields(std::istringstream& in, std::size_t count, int lineNumber) {
  std::vector<double> v;
  double x;
  while (in >> x) v.push_back(x);
  if (v.size() != count || !in.eof())
    throw std::runtime_error("case line " + std::to_string(lineNumber) + ": expected " + std::to_string(count) +
                             " numbers");
  return v;
}

// Heights derive from floor and height: 0 and 2.5 give a middle of 1.25. Exhaust is entered
// positive and stored negative. nzones ends as the highest zone number, not the number of records.
void zoneRecord(EngineState& s, CaseWeather& w, const std::vector<double>& v) {
  const int z = static_cast<int>(v[0]);
  auto& g = s.airflow.geo;
  g.zfloor(z) = static_cast<float>(v[1]);
  g.zheight(z) = static_cast<float>(v[2]);
  g.zceil(z) = g.zfloor(z) + g.zheight(z);
  g.zhalf(z) = 0.5f * g.zheight(z);
  g.zmid(z) = g.zfloor(z) + g.zhalf(z);
  s.zones.zvol(z) = static_cast<float>(v[3]);
  w.t(z) = static_cast<float>(v[4]);
  s.airflow.flow.msupply(z) = static_cast<float>(v[5]);
  s.airflow.flow.mexhaust(z) = -static_cast<float>(v[6]);
  s.wind.wsred(z) = static_cast<float>(v[7]);
  if (z > s.zones.nzones) s.zones.nzones = z;
  auto& p = s.airflow.pressure;
  // The zone with the lowest middle becomes the reference zone; on a tie the earlier record keeps
  // the place.
  if (g.zmid(z) < p.lowestMid) {
    p.lowestMid = g.zmid(z);
    p.irefz = z;
  }
}

// Openings are numbered per zone in the order of their records, and a zone joins the ventilated
// list with its first one. The zone's own record must come earlier, because a middle height of 0
// is replaced by the zone's.
void openingRecord(EngineState& s, const std::vector<double>& v) {
  auto& a = s.airflow;
  const int z = static_cast<int>(v[0]);
  if (a.open1.nopen(z) == 0) {
    a.ventzones.vzone(++a.ventzones.nvzone) = z;
    a.ventzones.venton(z) = 1;
  }
  const int n = ++a.open1.nopen(z);
  a.geo.owidth(z, n) = static_cast<float>(v[1]);
  a.open1.ocd(z, n) = static_cast<float>(v[2]);
  a.open1.ofrac(z, n) = static_cast<float>(v[3] / 100.0);
  a.geo.olow(z, n) = static_cast<float>(v[4]);
  a.geo.ohigh(z, n) = static_cast<float>(v[5]);
  a.outdoor.ocpset(z, n) = static_cast<int>(v[6]);
  a.type.otype(z, n) = static_cast<int>(v[7]);
  a.open1.oexp(z, n) = static_cast<float>(v[8]);
  a.type.oadj(z, n) = static_cast<int>(v[9]);
  a.type.oconn(z, n) = static_cast<int>(v[10]);
  const float mid = static_cast<float>(v[11]);
  a.geo.omid(z, n) = mid > 1e-20f ? mid : a.geo.zmid(z);
  if (static_cast<int>(v[12]) == 0) {
    a.type.ooper(z, n) = 1;
  } else {
    a.type.ooper(z, n) = 0;
    // One opening with a nonzero last field marks its whole zone.
    a.type.zfixed(z) = 1;
  }
  if (a.type.oadj(z, n) == 0) a.ventzones.extvent(z) = 1;
  if (a.type.otype(z, n) > 1) a.horizontalopenings.present = 1;
}

}  // namespace

// Text after # is dropped and blank lines are skipped, but both still count, so error messages
// give the true line in the case.
CaseWeather loadCaseText(EngineState& s, const std::string& text) {
  s.sizeForDeck();
  CaseWeather w;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    line = line.substr(0, line.find('#'));
    std::istringstream in(line);
    std::string kind;
    if (!(in >> kind)) continue;
    if (kind == "numerics") {
      const auto v = fields(in, 5, number);
      s.numerics.maxItV = static_cast<int>(v[0]);
      s.numerics.maxIVI = static_cast<int>(v[1]);
      s.numerics.convV = static_cast<float>(v[2]);
      s.numerics.convVI = static_cast<float>(v[3]);
      s.numerics.urfV = static_cast<float>(v[4]);
    } else if (kind == "outdoor") {
      const auto v = fields(in, 3, number);
      w.outdoor = static_cast<float>(v[0]);
      w.windSpeed = static_cast<float>(v[1]);
      w.windDirection = static_cast<float>(v[2]);
    } else if (kind == "cpset") {
      const auto v = fields(in, 9, number);
      // Coefficients are stored by order of appearance; the set's own number is kept beside them
      // in cpsetno.
      const int position = ++s.wind.ncpset;
      s.airflow.outdoor.cpsetno(position) = static_cast<int>(v[0]);
      for (int k = 1; k <= 8; ++k) s.wind.cpval(position, k) = static_cast<float>(v[static_cast<std::size_t>(k)]);
    } else if (kind == "zone") {
      zoneRecord(s, w, fields(in, 8, number));
    } else if (kind == "opening") {
      openingRecord(s, fields(in, 13, number));
    } else {
      throw std::runtime_error("case line " + std::to_string(number) + ": unknown record " + kind);
    }
  }
  kelvra::setOutdoorTemperature(w.t, w.outdoor);
  kelvra::checkventinput(s);
  return w;
}

CaseWeather loadCase(EngineState& s, const std::string& path) {
  std::ifstream in(path);
  // Without this a missing file would load as an empty network.
  if (!in) throw std::runtime_error("cannot open case " + path);
  std::stringstream text;
  text << in.rdbuf();
  return loadCaseText(s, text.str());
}

std::string casePath(const std::string& name) { return std::string(ZOR_TEST_SOURCE_DIR) + "/cases/" + name; }

// Call it after loading, since it relies on the zone list and opening counts built there.
void openEverything(EngineState& s) {
  auto& a = s.airflow;
  a.ventzones.nvent = a.ventzones.nvzone;
  for (int v = 1; v <= a.ventzones.nvzone; ++v) {
    const int z = a.ventzones.vzone(v);
    a.ventzones.venton(z) = 1;
    a.ventzones.ventfac(z) = 1.0f;
    for (int n = 1; n <= a.open1.nopen(z); ++n) a.type.oactive(z, n) = 1;
  }
}

int solve(EngineState& s, const CaseWeather& w, int hour) {
  // Starts at a value other than 0, which the tests take as success.
  int status = -1;
  kelvra::mix2(s, w.t, w.windSpeed, w.windDirection, hour, status);
  return status;
}

// Net air gained by the zone, near 0 when solved. Exhaust is added because it is already negative:
// a supply of 0.1 with 0.1 leaving through openings gives 0. Inactive openings are skipped, so
// flows left in them do not count.
double imbalance(const EngineState& s, int zone) {
  const auto& a = s.airflow;
  double sum = static_cast<double>(a.flow.msupply(zone)) + a.flow.mexhaust(zone);
  for (int n = 1; n <= a.open1.nopen(zone); ++n) {
    if (a.type.oactive(zone, n) != 1) continue;
    sum += static_cast<double>(a.flow.qin(zone, n)) - a.flow.qout(zone, n);
  }
  return sum;
}

}  // namespace airflowtest
