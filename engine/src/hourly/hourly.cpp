// The run over the weather file: start values, the day loop with its warm-up, the calendar, the
// end of the run, and the advance of the temperature series.
#include "hourly/hourly.h"

#include <algorithm>
#include <cmath>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "base/constants.h"
#include "base/stop.h"
#include "base/fortran.h"
#include "base/pathnumbers.h"
#include "hourly/plant.h"
#include "results/results.h"
#include "solar/solar.h"
#include "hourly/superposition.h"
#include "hourly/timestep.h"
#include "hourly/ventcontrol.h"

namespace kelvra {

// Sizes the hourly arrays, builds the response tables and steps through the weather file one whole
// day at a time. The tables are made in a fixed order: beginResponses clears them, addResponse
// records paths in any order, and finishResponses sorts these into per-zone lists and empties the
// record. perfrm loads the responses before setUpWork, which inverts their immediate part, then
// fills the day arrays record by record and runs timeStep over them. State passes between the
// functions through EngineState and, for the loop's own control values, HourlyWork. moveon shifts
// one zone's series by a step and re-interpolates its far part.
void sizeHourlyDeckGroups(EngineState& s) { s.ceilingfans.fanOn.resize(1, limits::kZones); }

// Needs the zone count and the steps per hour, so the deck must have been read. The run's plant
// and network counters are zeroed here too, not in perfrm.
void sizeHourlyGroups(EngineState& s) {
  const int nz = s.zones.nzones;
  const int n = 24 * std::max(1, s.time.nstep);
  Sysb& p = s.sysb;
  for (auto* v : {&p.wzone, &p.coilFlow, &p.sensLoad, &p.latLoad, &p.hourHeat, &p.hourSens, &p.hourLat, &p.dayHeat,
                  &p.daySens, &p.dayLat, &p.monthHeat, &p.monthSens, &p.monthLat, &p.yearHeat, &p.yearSens,
                  &p.yearLat, &p.plantTarget, &p.plantInput})
    v->resize(1, nz);
  for (auto* v : {&p.peakHeat, &p.peakSens, &p.peakLat}) v->resize(1, 3, 1, nz);
  for (auto* v : {&p.conditionedHour, &p.plantZone, &p.plantOn}) v->resize(1, nz);
  p.nplant = 0;
  p.singularPlant = p.singularExchange = 0;
  p.ventPasses = p.networkSolutions = p.comfortClosings = 0;
  p.maxVentPasses = 0;
  p.networkSeconds = 0.0;

  s.psa.tout.resize(1, n);
  s.psa.tzone.resize(1, nz);
  Psb& w = s.psb;
  for (auto* v : {&w.monthSum, &w.periodSum, &w.monthRange, &w.periodRange}) v->resize(0, nz);
  w.dayHigh.resize(0, nz);
  w.dayLow.resize(0, nz);
  w.daySet.resize(0, nz);
  w.dayTemps.resize(1, n, 0, nz);
  for (auto* v : {&w.stepHeat, &w.stepSens, &w.stepLat}) v->resize(1, n, 1, nz);
  // At least one column is kept, so the tables exist even when no distribution is asked for.
  const int nr = std::max(1, s.prin2.ndist);
  w.monthCount.resize(1, 8, 1, nr);
  w.periodCount.resize(1, 8, 1, nr);
  w.monthTempSum.resize(1, nr);
  w.periodTempSum.resize(1, nr);

  s.common.texcLast.resize(0, limits::kPaths);
  // Tables begun earlier by a caller are left alone; otherwise they are laid out for the day's
  // steps plus the tail values.
  if (s.rf.nz == 0) beginResponses(s, nz, n + kTailValues);
}

// ---- response tables -------------------------------------------------------------------------

void beginResponses(EngineState& s, int nz, int nk) {
  Rf& rf = s.rf;
  rf.nz = nz;
  rf.nk = nk;
  // Each zone's series is longer than its nk response values because moveon also writes at nk + 1.
  rf.ns = nk + 2;
  rf.series.assign(static_cast<std::size_t>(nz) * static_cast<std::size_t>(rf.ns), 0.0f);
  rf.factors.clear();
  rf.activeBegin.assign(static_cast<std::size_t>(nz) + 1, 0);
  rf.activePath.clear();
  rf.activeKind.clear();
  rf.activeOffset.clear();
  // An offset of -1 marks a zone pair without a heat path; 0 could not, being the offset of the
  // first path recorded.
  rf.heatOffset.assign(static_cast<std::size_t>(nz) * static_cast<std::size_t>(nz), -1);
  rf.r1.assign(static_cast<std::size_t>(nz) * static_cast<std::size_t>(nz), 0.0f);
  rf.stepCount.assign(static_cast<std::size_t>(nz), 0);
  rf.entries.clear();
}

// The caller must supply nk values, which are copied. Rows are known by their offset, not by a
// pointer, because a later insert may move the whole factor array.
void addResponse(EngineState& s, int z, int p, int kind, const float* values) {
  Rf& rf = s.rf;
  if (z < 1 || z > rf.nz || p < 0 || p > limits::kPaths) throw std::out_of_range("response of an unknown zone or path");
  for (auto& e : rf.entries) {
    if (e.z == z && e.p == p) {
      // The new values overwrite the old row in place, so its offset stays valid and factors does
      // not grow.
      std::copy(values, values + rf.nk, rf.factors.begin() + e.offset);
      e.kind = kind;
      return;
    }
  }
  const int offset = static_cast<int>(rf.factors.size());
  rf.factors.insert(rf.factors.end(), values, values + rf.nk);
  rf.entries.push_back({z, p, kind, offset});
}

// Call this after the last addResponse. The lists are rebuilt from the recorded entries alone, and
// these are released at the end, so recording has to be complete by then.
void finishResponses(EngineState& s) {
  Rf& rf = s.rf;
  auto list = rf.entries;
  // The single pass below moves through the list with one index, which works only when all entries
  // of a zone lie together in rising zone order.
  std::stable_sort(list.begin(), list.end(), [](const Rf::Entry& a, const Rf::Entry& b) {
    return a.z != b.z ? a.z < b.z : a.p < b.p;
  });
  rf.activePath.clear();
  rf.activeKind.clear();
  rf.activeOffset.clear();
  std::fill(rf.heatOffset.begin(), rf.heatOffset.end(), -1);
  std::fill(rf.r1.begin(), rf.r1.end(), 0.0f);
  std::size_t i = 0;
  for (int z = 1; z <= rf.nz; ++z) {
    // Zone z owns the active paths from activeBegin[z - 1] up to, but not including,
    // activeBegin[z]. With two active paths in zone 1, none in zone 2 and three in zone 3 the
    // array is 0, 2, 2, 5; the closing value is stored after the loop.
    rf.activeBegin[static_cast<std::size_t>(z - 1)] = static_cast<int>(rf.activePath.size());
    for (; i < list.size() && list[i].z == z; ++i) {
      const auto& e = list[i];
      if (e.kind != 0) {
        rf.activePath.push_back(e.p);
        rf.activeKind.push_back(e.kind);
        rf.activeOffset.push_back(e.offset);
      }
      // This does not depend on the kind: a heat path of kind 0 is missing from the active list
      // but can still be found through heatOffset and r1. The index has the receiving zone as row:
      // with three zones, z = 2 and b = 3 give (2 - 1) * 3 + 3 - 1 = 5.
      const int b = zoneOfHeatPath(e.p);
      if (b >= 1 && b <= rf.nz) {
        rf.heatOffset[static_cast<std::size_t>((z - 1) * rf.nz + b - 1)] = e.offset;
        rf.r1[static_cast<std::size_t>((z - 1) * rf.nz + b - 1)] = rf.factors[static_cast<std::size_t>(e.offset)];
      }
    }
  }
  rf.activeBegin[static_cast<std::size_t>(rf.nz)] = static_cast<int>(rf.activePath.size());
  // The peaks are taken once here because the factors no longer change; they run parallel to
  // activeOffset and heatOffset.
  auto peakAt = [&](int offset) { return responsePeak(rf.factors.data() + offset, rf.nk); };
  rf.activePeak.resize(rf.activeOffset.size());
  for (std::size_t j = 0; j < rf.activeOffset.size(); ++j) rf.activePeak[j] = peakAt(rf.activeOffset[j]);
  rf.heatPeak.assign(rf.heatOffset.size(), 0.0f);
  // Pairs without a path keep a peak of 0; their offset of -1 would point before the factors.
  for (std::size_t j = 0; j < rf.heatOffset.size(); ++j)
    if (rf.heatOffset[j] >= 0) rf.heatPeak[j] = peakAt(rf.heatOffset[j]);
  rf.entries.clear();
  rf.entries.shrink_to_fit();
}

// The zone model's response factors reach the loop's tables here. A caller that recorded its own
// tables (a test, a benchmark) keeps them.
void loadZoneResponses(EngineState& s) {
  Rf& rf = s.rf;
  if (rf.nvalues > 0 && rf.entries.empty()) {
    const int nz = s.zones.nzones;
    beginResponses(s, nz, rf.nvalues);
    for (int z = 1; z <= nz; ++z)
      for (int p = 0; p <= limits::kPaths; ++p)
        if (rf.kind(p) != 0 && rf.use(p, z) != 0) addResponse(s, z, p, rf.kind(p), &rf.r(1, p, z));
  }
  finishResponses(s);
}

// ---- weather ---------------------------------------------------------------------------------

// The dry-bulb temperatures any weather on earth stays within (degrees C).
constexpr float kLowestDryBulb = -90.0f, kHighestDryBulb = 70.0f;

WeatherRecord readWeatherRecord(const Card& c) {
  WeatherRecord r;
  r.month = c.integer(5, 6);
  r.day = c.integer(7, 8);
  r.drybulb = c.real(11, 14, 1);
  r.moisture = c.real(15, 17, 1);
  r.windSpeed = c.real(22, 24, 1);
  const int code = c.integer(25, 26);
  // The code counts sixteenths of a circle: 4 gives 90 degrees and 15 gives 337.5. Code 16 gives
  // 360, which becomes 0 so that north has one value; larger codes also end as 0.
  const float dir = static_cast<float>(code) * 22.5f;
  r.windDir = dir > 359.0f ? 0.0f : dir;
  r.cloud = c.integer(27, 27);
  r.diffuse = static_cast<float>(c.integer(38, 40));
  r.direct = static_cast<float>(c.integer(41, 44));
  // Values no weather can have would index the monthly tables out of range or feed the sky and
  // moisture models numbers they cannot take.
  if (r.month < 1 || r.month > 12) throw IllegalData("month " + std::to_string(r.month) + " outside 1..12");
  // The day is checked against 31 for every month, so the length of the particular month is not
  // tested.
  if (r.day < 1 || r.day > 31) throw IllegalData("day " + std::to_string(r.day) + " outside 1..31");
  if (r.drybulb < kLowestDryBulb || r.drybulb > kHighestDryBulb) throw IllegalData("dry-bulb temperature outside -90..70");
  if (r.moisture < 0.0f || r.windSpeed < 0.0f || code < 0 || r.cloud < 0 || r.diffuse < 0.0f || r.direct < 0.0f)
    throw IllegalData("a negative moisture, wind, cloud or irradiance value");
  return r;
}

// ---- moveon ----------------------------------------------------------------------------------

namespace {

// The far part of a series re-interpolated: t[n + 1 + j] for j = 1..kWeights from the old values
// o[i] = T(n + i), i = 0..kWeights + 3. Each value takes the scalar formula's operations in its
// order (float widened exactly, products and sums in double, never fused, one rounding to float),
// so the wide path keeps every bit.
float reinterpolated(int j, const float* o, const float* w1, const float* w2, const float* w3) {
  // The new value comes from four neighbouring old ones, the inner pair weighted separately and
  // the outer pair sharing w3. For j = 1 these are T(n + 1) to T(n + 4), and the result goes to
  // T(n + 2).
  const double value = static_cast<double>(w1[j - 1]) * o[j + 2] + static_cast<double>(w2[j - 1]) * o[j + 1] -
                       static_cast<double>(w3[j - 1]) * (static_cast<double>(o[j + 3]) + static_cast<double>(o[j]));
  return static_cast<float>(value);
}

void reinterpolate(float* out, const float* o, const float* w1, const float* w2, const float* w3) {
  for (int j = 1; j <= limits::kWeights; ++j) out[j] = reinterpolated(j, o, w1, w2, w3);
}

#if defined(__x86_64__) || defined(__i386__)
// Only this function is compiled for AVX2, so it may be called only after wideAvailable has
// returned true.
__attribute__((target("avx2"))) void reinterpolateWide(float* out, const float* o, const float* w1, const float* w2,
                                                       const float* w3) {
  int j = 1;
  // Four values are made per turn. The highest read is o[j + 6], which the loop condition keeps at
  // or below o[kWeights + 3], the last value set aside; the remainder goes through the scalar
  // formula.
  for (; j + 3 <= limits::kWeights; j += 4) {
    const __m256d a = _mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(w1 + j - 1)), _mm256_cvtps_pd(_mm_loadu_ps(o + j + 2)));
    const __m256d b = _mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(w2 + j - 1)), _mm256_cvtps_pd(_mm_loadu_ps(o + j + 1)));
    const __m256d d = _mm256_add_pd(_mm256_cvtps_pd(_mm_loadu_ps(o + j + 3)), _mm256_cvtps_pd(_mm_loadu_ps(o + j)));
    const __m256d e = _mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(w3 + j - 1)), d);
    // The order of the sum, a + b first and then minus e, is that of the scalar formula; another
    // order could round differently.
    _mm_storeu_ps(out + j, _mm256_cvtpd_ps(_mm256_sub_pd(_mm256_add_pd(a, b), e)));
  }
  for (; j <= limits::kWeights; ++j) out[j] = reinterpolated(j, o, w1, w2, w3);
}

bool wideAvailable() {
  static const bool available = __builtin_cpu_supports("avx2");
  return available;
}
#else
void reinterpolateWide(float*, const float*, const float*, const float*, const float*) {}
bool wideAvailable() { return false; }
#endif

}  // namespace

// The series has two parts: up to n a plain shift by one step, beyond it values at another spacing
// that must be interpolated. The order of the statements matters, since several read what an
// earlier one has written.
void moveon(EngineState& s, int z) {
  Rf& rf = s.rf;
  const Valu& v = s.valu;
  const int n = rf.nk - kTailValues;
  const auto t = rf.T(z);
  // The shift stops at n - 1, leaving the old T(n) in place for the copy below; T(n) gets its new
  // value near the end.
  for (int k = 1; k <= n - 1; ++k) t[k] = t[k + 1];
  // The far part is re-interpolated from the old values, so they are kept aside first.
  float old[limits::kWeights + 4];
  for (int i = 0; i <= limits::kWeights + 3; ++i) old[i] = t[n + i];
  float* out = &t[n + 1];  // out[j] is T(n + 1 + j)
  if (wideAvailable()) reinterpolateWide(out, old, v.w1.data(), v.w2.data(), v.w3.data());
  else reinterpolate(out, old, v.w1.data(), v.w2.data(), v.w3.data());
  const float x = t[n + kTailValues];
  const float oldTail = t[n + kSeriesTail];
  t[n + kTailValues + 1] = x;
  // The tail value moves halfway towards x at each step: a tail of 24 with x = 20 becomes 22. Both
  // operands were read before either place was written.
  t[n + kSeriesTail] = static_cast<float>((static_cast<double>(x) + static_cast<double>(oldTail)) * 0.5);
  // This takes the re-interpolated T(n + 2), not the old one, so it must follow the interpolation.
  t[n] = t[n + 2];
  const int l = v.offset;
  // The same four-point formula is applied within the series at the offset l, after the moves
  // above, so this line has to stay last.
  t[n + 1] = static_cast<float>(static_cast<double>(v.s1) * t[l + 2] + static_cast<double>(v.s2) * t[l + 1] -
                                static_cast<double>(v.s3) * (static_cast<double>(t[l + 3]) + static_cast<double>(t[l])));
}

// ---- the run ---------------------------------------------------------------------------------

namespace {

// Called once when the warm-up ends, so the energies and peaks of the repeated first day do not
// enter the totals. Only zones in the condz list are cleared.
void resetPlantTotals(EngineState& s) {
  Sysb& p = s.sysb;
  for (int i = 1; i <= s.sysa.ncondz; ++i) {
    const int z = s.sysa.condz(i);
    p.hourHeat(z) = p.hourSens(z) = p.hourLat(z) = 0.0f;
    p.dayHeat(z) = p.daySens(z) = p.dayLat(z) = 0.0f;
    p.monthHeat(z) = p.monthSens(z) = p.monthLat(z) = 0.0f;
    p.yearHeat(z) = p.yearSens(z) = p.yearLat(z) = 0.0f;
    for (int k = 1; k <= 3; ++k) p.peakHeat(k, z) = p.peakSens(k, z) = p.peakLat(k, z) = 0.0f;
  }
}

void listFutureTemperatures(EngineState& s) {
  TextFile& rep = s.files.report;
  const int nk = s.rf.nk;
  for (int z = 1; z <= s.zones.nzones; ++z) {
    const auto t = s.rf.T(z);
    // Each printed line holds up to 36 values under its own heading; 40 values give one line of 36
    // and one of 4.
    for (int first = 1; first <= nk; first += 36) {
      rep.line(blanks(10) + "FUTURE TEMPERATURES");
      std::string line = " ";
      for (int k = first; k <= nk && k < first + 36; ++k) line += fmtF(t[k], 5, 1);
      rep.line(line);
    }
  }
}

// The mode is set for this one call and put back to 2 afterwards, the value that holds while the
// time steps run. perfrm uses 1 at the start, 3 after each day, 4 after each month and 5 at the
// end.
void callScribe(EngineState& s, int mode, int zone = 0) {
  s.psa.mode = mode;
  scribe(s, zone);
  s.psa.mode = 2;
}

// The covering and ventilation schedules of the zone cards, turned into per-step flags.
void pairHours(int& a, int& b) {
  if (a == b) return;
  // Midnight is written as 0 or 24, and here it becomes 0 unless the pair spans the whole day: 24
  // to 6 becomes 0 to 6 and 8 to 24 becomes 8 to 0, while 0 to 24 and 24 to 0 are kept as they
  // are.
  if (a == 24 && b != 0) a = 0;
  if (b == 24 && a != 0) b = 0;
}

void setUpSchedules(EngineState& s, HourlyWork& w) {
  for (int z = 1; z <= w.nz; ++z) {
    for (int set = 0; set < 2; ++set) {
      int c = static_cast<int>(s.var.v(set == 0 ? 1 : 5, z)), o = static_cast<int>(s.var.v(set == 0 ? 2 : 6, z));
      // Equal hours mean that there is no schedule, and nothing is set.
      if (c == o) continue;
      pairHours(c, o);
      // Only coverings drawn all day are settled here; a schedule for part of the day leaves the
      // flags as they were.
      if ((c == 0 && o == 24) || (c == 24 && o == 0)) {
        w.coverAllDay[set](z) = 1;
        for (int st = 1; st <= 24; ++st) (set == 0 ? s.stuff.winCover : s.stuff.roofCover)(st, z) = 1;
      }
    }
    int a = static_cast<int>(s.var.v(13, z)), b = static_cast<int>(s.var.v(14, z));
    if (a == b) continue;
    pairHours(a, b);
    for (int h = 0; h <= 23; ++h) {
      // The first hour is excluded and the last included: 8 to 17 is on for h = 9 to 17. A span
      // over midnight joins both ends of the day, so 22 to 6 is on for h = 23 and for 0 to 6.
      bool on;
      if ((a == 0 && b == 24) || (a == 24 && b == 0)) on = true;
      else if (a < b) on = a < h && h <= b;
      else on = h <= b || h > a;
      w.ventAvailable(h + 1, z) = on ? 1 : 0;
    }
  }
}

}  // namespace

// Must run after loadZoneResponses, because it reads the immediate responses. Sizing and reserving
// here spares the loop repeated allocation.
void setUpWork(EngineState& s, HourlyWork& w) {
  const int nz = s.zones.nzones, n = 24 * s.time.nstep;
  w.nz = nz;
  w.n = n;
  for (int k = 0; k < 2; ++k) {
    w.coverAllDay[k].resize(1, nz);
  }
  w.ventAvailable.resize(1, n, 1, nz);
  for (auto* v : {&w.window, &w.stick, &w.conditioned, &w.hasUncontrolled, &w.fractionControl}) v->resize(1, nz);
  for (auto* v : {&w.airSpeed, &w.airSpeedUncapped, &w.inflow, &w.louvre, &w.louvre2, &w.louvreEffect,
                  &w.infiltration, &w.vz, &w.tstar, &w.tpass, &s.stuff.tlast, &w.q})
    v->resize(1, nz);
  w.g.resize(1, nz, 0, nz);
  w.totalConductance.resize(1, nz);
  w.inflowFrom.resize(1, nz, 1, nz);
  w.inflowCount.resize(1, nz);
  w.heatInputs.reserve(static_cast<std::size_t>(nz));
  w.exchangeSystems.reserve(nz);
  reserveNetwork(s);
  // The plant's inverse and its zones, made again in the loop whenever the zones under control
  // change.
  if (s.sysb.plantInverse.rows() < limits::kMatrixDim)
    s.sysb.plantInverse = FMatrix(limits::kMatrixDim, limits::kMatrixDim);
  s.sysb.plantInverseZones.reserve(static_cast<std::size_t>(nz));
  w.tprev.resize(0, nz);
  w.tcur.resize(0, nz);
  w.stick.fill(1);
  for (int z = 1; z <= nz; ++z) {
    w.hasUncontrolled(z) = hasUncontrolledOpening(s, z) ? 1 : 0;
    w.fractionControl(z) = hasFractionControl(s, z) ? 1 : 0;
  }
  setUpSchedules(s, w);
  // Row z, column b holds the response of zone z to a unit heat input into zone b, so the matrix
  // times the heat inputs gives temperature changes. Its inverse gives the heat inputs that belong
  // to given changes.
  for (int z = 1; z <= nz; ++z)
    for (int b = 1; b <= nz; ++b) w.r1inv(z, b) = s.rf.immediate(b, z);
  float det = 0.0f;
  int flag = 0;
  if (nz <= limits::kMatrixDim) matinv(w.r1inv, nz, det, flag);
  // A failed inversion does not stop the run; it is only recorded in the flag.
  w.exchangeSingular = flag != 0 || nz > limits::kMatrixDim;
}

namespace {

// Record r of the day into the day arrays, with the sun's position at its hour: no sun below the
// horizon, no beam below the cut-off altitude.
void storeWeatherRecord(EngineState& s, const WeatherRecord& rec, int r, float cutoff) {
  // Integer division gives all records of an hour the same sun position: with two per hour,
  // records 1 and 2 belong to hour 0 and record 3 to hour 1.
  const int hour = (r - 1) / s.time.recordsPerHour;
  // The maximum builds up over the records, so the caller must reset dayHigh before each day.
  s.clim.dayHigh = std::max(s.clim.dayHigh, rec.drybulb);
  float azimuth = 0.0f, altitude = 0.0f, direct = rec.direct, diffuse = rec.diffuse;
  // Without any irradiance the sun's position is not computed, and altitude and azimuth are stored
  // as 0.
  if (direct > 0.0f || diffuse > 0.0f) {
    solpos(s, rec.month, rec.day, static_cast<float>(hour), azimuth, altitude);
    if (altitude < 0.0f) {
      altitude = 0.0f;
      direct = diffuse = 0.0f;
    }
    // A low sun loses only its beam; the diffuse part is kept.
    if (altitude < cutoff) direct = 0.0f;
    if (azimuth < 0.0f) azimuth = 0.0f;
  }
  s.clim.salt(r) = altitude;
  s.clim.sazi(r) = azimuth;
  s.clim.dhor(r) = diffuse;
  s.clim.dnor(r) = direct;
  s.clim.cloud(r) = rec.cloud;
  s.clim.tdb(r) = rec.drybulb;
  s.clim.wspd(r) = rec.windSpeed;
  s.clim.moist(r) = rec.moisture;
  s.clim.wdir(r) = rec.windDir;
}

}  // namespace

void perfrm(EngineState& s) {
  TextFile& rep = s.files.report;
  rep.emptyLine();
  rep.line("Ground floor area = " + fmtF(s.gground.slabArea, 8, 2) + " m2");
  // The extremes start beyond the expected range, the highest at 0 and the lowest at 100, so that
  // real U-values replace them.
  s.stuff.umax = 0.0f;
  s.stuff.umin = 100.0f;
  s.ceilingfans.fanenergy = 0.0f;

  loadZoneResponses(s);
  // An inverse kept from an earlier run belongs to other responses; with the list empty it is not
  // taken as valid.
  s.sysb.plantInverseZones.clear();
  HourlyWork w;
  setUpWork(s, w);
  const int n = w.n, nz = w.nz;
  const float start = s.common.startTemperature;

  for (int z = 1; z <= nz; ++z) {
    s.sysb.wzone(z) = 8.0f;
    // With the volume in m3 this is four air changes per hour, and dividing m3/h by 3.6 gives L/s:
    // 90 m3 gives 100 L/s.
    s.sysb.coilFlow(z) = static_cast<float>(4.0 * static_cast<double>(s.zones.zvol(z)) / 3.6);
  }
  s.sysb.supplyTemp = 14.0f;
  s.sysb.outdoorFraction = 0.0f;
  s.psa.step = 0;
  callScribe(s, 1);
  // Path temperatures, zone temperatures and the whole future series all begin at the same start
  // temperature, so no part of the state carries a difference into the first step.
  s.common.texcLast.fill(start);
  for (int z = 1; z <= nz; ++z) s.stuff.tlast(z) = start;
  s.stuff.hexc.fill(0.0f);
  s.psa.daysInMonth = 0;
  w.month = 0;
  int warmPasses = 0;
  // With the repeat flag set the first day runs once like any other, and the totals are not reset.
  w.warmDone = s.common.repeatFlag != 0;
  std::fill(s.rf.stepCount.begin(), s.rf.stepCount.end(), 0);
  std::fill(s.rf.series.begin(), s.rf.series.end(), start);

  CardReader weather;
  if (!weather.open(s.common.weatherPath)) stopForMissingFile("Weather file", s.common.weatherName);
  // The cut-off is converted to radians because it is compared with the altitude from solpos.
  const float cutoff = s.solarcut.solarcut * kDegRadSingle;
  bool firstDay = true;
  Card card;
  while (true) {
    s.clim.dayHigh = -999.0f;
    int m = 0, d = 0, r = 0;
    try {
      for (r = 1; r <= n; ++r) {
        if (!weather.next(card)) break;
        const WeatherRecord rec = readWeatherRecord(card);
        storeWeatherRecord(s, rec, r, cutoff);
        m = rec.month;
        d = rec.day;
      }
    } catch (const IllegalData& e) {
      rep.emptyLine();
      rep.line(blanks(20) + "ILLEGAL DATA IN FIELD WHEN READING WEATHER DATA FILE");
      ListLine l;
      l << "ILLEGAL DATA IN WEATHER FILE " << s.common.weatherName << ": RECORD" << static_cast<int>(weather.cardsRead());
      throw EngineStop(l.str(),
                       "Illegal data in weather file " + s.common.weatherName + ": record " +
                           std::to_string(weather.cardsRead()) + " (" + e.what() + ")",
                       s.common.weatherPath, "could not be read; the simulation was stopped.");
    }
    // After a full day r is n + 1; a smaller value means the file ended early. With n = 24 and 10
    // records left r is 11, and the incomplete day is dropped without being simulated.
    if (r <= n) {
      // The end of the weather file; a file without one whole day has nothing to report.
      if (firstDay) {
        ListLine l;
        l << "WEATHER FILE " << s.common.weatherName << " HOLDS NO COMPLETE DAY";
        throw EngineStop(l.str(), "Weather file " + s.common.weatherName + " holds no complete day",
                         s.common.weatherPath, "could not be read; the simulation was stopped.");
      }
      break;
    }

    s.dates.day = d;
    s.dates.month = m;
    if (firstDay) {
      s.tim.tmonth = m;
      calcdiffuseshading(s);
      s.dates.firstDay = d;
      s.dates.firstMonth = m;
    } else if (m != w.month) {
      s.tim.tmonth = m;
      calcdiffuseshading(s);
      // The diffuse shading is made for the new month, but the month report belongs to the one
      // just finished, so the month is set back for the call. The day count is cleared only after
      // the report.
      s.tim.tmonth = w.month;
      callScribe(s, 4);
      s.psa.daysInMonth = 0;
    }
    w.month = m;
    ++s.psa.daysInMonth;
    s.tim.tday = d;
    s.tim.tmonth = m;

    while (true) {
      if (s.hourlyLoopProbe) s.hourlyLoopProbe(true);
      for (int st = 1; st <= n; ++st) timeStep(s, w, st);
      if (s.hourlyLoopProbe) s.hourlyLoopProbe(false);
      if (w.warmDone) break;
      ++warmPasses;
      // The check comes after a pass and one more pass follows it, so with repeatsDay1 = 5 the
      // first day runs six times and only the sixth counts. A value of 0 still gives one warm-up
      // pass. Later days find warmDone set and run once.
      if (warmPasses >= s.common.repeatsDay1) {
        resetPlantTotals(s);
        w.warmDone = true;
        if (s.common.reportSwitch(6) >= 1) listFutureTemperatures(s);
      }
    }
    callScribe(s, 3);
    firstDay = false;
  }

  // The month change inside the loop closes only earlier months, so the last one is reported here,
  // before the closing call with mode 5.
  s.tim.tmonth = w.month;
  callScribe(s, 4);
  rep.line(" U-max = " + fmtF(s.stuff.umax, 8, 4) + " U-min = " + fmtF(s.stuff.umin, 8, 4));
  if (s.sysb.singularPlant > 0)
    rep.line(" PLANT STEPS WITH A SINGULAR SYSTEM (FREE-RUNNING KEPT) = " + fmtI(s.sysb.singularPlant, 8));
  if (s.sysb.singularExchange > 0)
    rep.line(" AIR-EXCHANGE STEPS WITH A SINGULAR SYSTEM (FREE-RUNNING KEPT) = " + fmtI(s.sysb.singularExchange, 8));
  if (s.airflow.ventzones.nvzone > 0) {
    rep.line(" VENTILATION PASSES = " + fmtI(s.sysb.ventPasses, 10) + " (AT MOST " + fmtI(s.sysb.maxVentPasses, 3) +
             " IN ONE STEP)  NETWORK SOLUTIONS = " + fmtI(s.sysb.networkSolutions, 10));
    rep.line(" WINDOWS CLOSED FOR COMFORT = " + fmtI(s.sysb.comfortClosings, 10));
  }
  callScribe(s, 5);
}

}  // namespace kelvra
