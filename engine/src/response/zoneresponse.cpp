/*
 * Turns the zone path records of tape52 into the response of each zone over time. harmnc reads the
 * records, weights the element responses in s.gor and divides each path's sum by the zone's own
 * sum, giving a complex ratio per frequency in s.hz. It then calls zone, which solves the zones
 * together so that each ratio includes what arrives through neighbouring zones. clbehv must run
 * after that: it fits decaying exponentials to the ratios with the inverse matrix from buildVal
 * and leaves values per time step in s.rf. Failures while reading or coupling are reported through
 * failPhase, and the method returns at once.
 */
#include "response/zoneresponse.h"

#include <cmath>
#include <complex>
#include <unordered_map>

#include "base/constants.h"
#include "base/fortran.h"
#include "response/response.h"
#include "response/tape52.h"
#include "response/zonemodel.h"

namespace kelvra {

namespace {

using cfloat = std::complex<float>;
using cdouble = std::complex<double>;

// The end record is recognized by comparing its whole name field with this, so the width must stay
// equal to the 15 characters readPathRecord takes.
const std::string kBlankName(15, ' ');

// Gauss-Jordan inversion with partial pivoting in double precision, for the fit matrix only.
void invert(std::vector<double>& a, int n) {
  // Starts as the unit matrix and goes through the same row operations as a; when a has been
  // reduced to the unit matrix, this holds the inverse.
  std::vector<double> inv(static_cast<std::size_t>(n * n), 0.0);
  auto at = [n](std::vector<double>& m, int i, int j) -> double& { return m[static_cast<std::size_t>(i * n + j)]; };
  for (int i = 0; i < n; ++i) at(inv, i, i) = 1.0;
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int r = col + 1; r < n; ++r)
      if (std::fabs(at(a, r, col)) > std::fabs(at(a, pivot, col))) pivot = r;
    if (pivot != col)
      for (int j = 0; j < n; ++j) {
        std::swap(at(a, col, j), at(a, pivot, j));
        std::swap(at(inv, col, j), at(inv, pivot, j));
      }
    // Copied by value, because the loop below overwrites the pivot element itself when j reaches
    // col. The factor f further down is copied for the same reason.
    const double p = at(a, col, col);
    for (int j = 0; j < n; ++j) {
      at(a, col, j) /= p;
      at(inv, col, j) /= p;
    }
    for (int r = 0; r < n; ++r) {
      if (r == col) continue;
      const double f = at(a, r, col);
      if (f == 0.0) continue;
      for (int j = 0; j < n; ++j) {
        at(a, r, j) -= f * at(a, col, j);
        at(inv, r, j) -= f * at(inv, col, j);
      }
    }
  }
  a.swap(inv);
}

}  // namespace

// Builds the matrix that turns imaginary parts at kRates frequencies into exponential
// coefficients. A term c*exp(-b*t) of a step response contributes c/(w/b + b/w) to the imaginary
// part at frequency w. With w/b = sqrt(2)^(k-i) the entry is 0.5 on the diagonal and 1/(2 + 0.5) =
// 0.4 two places away from it. The inverse solves for all c at once.
void buildVal(Val& val) {
  std::vector<double> m(static_cast<std::size_t>(kRates * kRates));
  for (int k = 0; k < kRates; ++k)
    for (int i = 0; i < kRates; ++i) {
      const double r = std::pow(std::sqrt(2.0), k - i);
      m[static_cast<std::size_t>(k * kRates + i)] = 1.0 / (r + 1.0 / r);
    }
  invert(m, kRates);
  val.val.resize(1, kRates, 1, kRates);
  for (int k = 1; k <= kRates; ++k)
    for (int i = 1; i <= kRates; ++i)
      val.val(k, i) = static_cast<float>(m[static_cast<std::size_t>((k - 1) * kRates + (i - 1))]);
}

// Decay rate j, counted from 1, per hour. Neighbouring rates differ by a factor of sqrt(2), so
// beta(3) is twice beta(1). buildVal and the decay recursion in clbehv both rely on this same
// ratio.
double beta(int j) {
  const double b1 = 2.0 * kPi / 12582912.0;
  return b1 * std::pow(std::sqrt(2.0), j - 1);
}

// The fit matrix does not depend on the deck, so it is built once and kept; clbehv makes the same
// test in case this has not run.
void sizeZoneModelAfterDeck(EngineState& s) {
  if (s.val.val.size() == 0) buildVal(s.val);
}

namespace {

// One record of tape52. codes and weights run in parallel: weights[k] belongs to codes[k].
struct PathRecord {
  int zone = 0;
  std::string name;
  int slot = 0;
  std::vector<int> codes;
  std::vector<float> weights;
};

// Returns false when the tape has no further record and throws RecordError for bad contents, which
// harmnc turns into a failed phase. The fields must be taken in the order written: zone, name,
// slot, count, all codes, then all weights.
bool readPathRecord(RecordFile& tape, PathRecord& rec) {
  std::vector<unsigned char> bytes;
  if (!tape.read(bytes)) return false;
  RecordReader r(bytes);
  rec.zone = r.getInt();
  rec.name = r.getText(15);
  rec.slot = r.getInt();
  const int n = r.getInt();
  // Each item takes 8 bytes, a code and a weight, so a count of 3 needs 24 bytes still unread.
  // Testing before the resize keeps a damaged count from asking for a huge allocation.
  if (n < 0 || static_cast<std::size_t>(n) * 8 > r.remaining()) throw RecordError("item count out of range");
  // The slot is used directly as a column index in the tables of harmnc, which run from 0 to
  // kSlots.
  if (rec.slot < 0 || rec.slot > kSlots) throw RecordError("path slot out of range");
  rec.codes.resize(static_cast<std::size_t>(n));
  rec.weights.resize(static_cast<std::size_t>(n));
  for (auto& v : rec.codes) v = r.getInt();
  for (auto& v : rec.weights) v = r.getFloat();
  return true;
}

void echoPathRecord(TextFile& out, const PathRecord& rec) {
  out.line(" ZONE " + fmtA(rec.name, 8) + " PATH NO " + fmtI(rec.slot, 5));
  std::string line;
  for (std::size_t k = 0; k < rec.codes.size(); ++k) {
    line += fmtI(rec.codes[k], 4) + fmtF(rec.weights[k], 11, 3);
    // Six code and weight pairs fill a line; a shorter remainder is printed after the loop.
    if (k % 6 == 5) {
      out.line(line);
      line.clear();
    }
  }
  if (!line.empty()) out.line(line);
}

}  // namespace

// Forms each path's ratio to the zone's own sum, then couples the zones. The records of a zone
// must stand together with slot 0 first, because its sum is the divisor for the slots that follow.
// With only infiltration weights, 5 in slot 0 and 2 in the outdoor slot, the sums are -5 and -2
// and the ratio is 0.4.
void harmnc(EngineState& s) {
  constexpr int NF = kFrequencies;
  Hz& hz = s.hz;
  hz = Hz{};
  hz.kind.resize(0, kSlots);
  hz.marked.resize(0, kSlots);
  std::unordered_map<int, std::vector<int>> positions;
  // An element code may occur in several columns of s.gor; all of them are kept and later added
  // together.
  for (int j = 1; j <= s.gor.nentry; ++j) positions[s.gor.entryid[static_cast<std::size_t>(j - 1)]].push_back(j);

  std::vector<cdouble> selfSum(NF + 1), acc(NF + 1);
  int prevZone = 0;
  std::string prevName;
  PathRecord rec;
  try {
    while (true) {
      // Running out of records before the blank-named end record means the tape is incomplete, so
      // it counts as a failure and not as a normal end.
      if (!readPathRecord(s.files.tape52, rec)) {
        failPhase(s, " ZONE PATH RECORDS END WITHOUT THEIR END RECORD");
        return;
      }
      if (rec.name == kBlankName) break;
      // A change of name or number opens a new zone entry and clears the divisor. A zone that came
      // back later would get a second entry, not continue its first.
      if (hz.nh == 0 || rec.name != prevName || rec.zone != prevZone) {
        if (hz.nh + 1 > limits::kZones) {
          failPhase(s, " ERROR: TOO MANY ZONES");
          return;
        }
        ++hz.nh;
        hz.zoneNumber.push_back(rec.zone);
        hz.zoneName.push_back(rec.name);
        hz.r.emplace_back(1, NF, 0, kSlots);
        hz.use.emplace_back(0, kSlots);
        std::fill(selfSum.begin(), selfSum.end(), cdouble(0.0));
        prevZone = rec.zone;
        prevName = rec.name;
      }
      if (s.common.reportSwitch(3) > 1) echoPathRecord(s.files.report, rec);
      const int P = rec.slot;
      auto& table = hz.r.back();
      auto& use = hz.use.back();
      // Keeps a 31 already set for this slot by an earlier record of the same zone.
      if (use(P) == 0) use(P) = 1;
      std::fill(acc.begin(), acc.end(), cdouble(0.0));
      for (std::size_t item = 0; item < rec.codes.size(); ++item) {
        const int e = rec.codes[item];
        const double f = rec.weights[item];
        // The table is filled only here, so a record without the end code leaves its column
        // untouched, and items after the end code are ignored.
        if (e == kItemEnd) {
          if (P == 0) {
            for (int i = 1; i <= NF; ++i) table(i, 0) = cfloat(selfSum[static_cast<std::size_t>(i)]);
            if (s.common.reportSwitch(6) > 0)
              s.files.report.line(" " + rec.name + " STEADY STATE DENOMINATOR" + fmtF(selfSum[1].real(), 12, 6) +
                                  fmtF(selfSum[1].imag(), 12, 6));
          } else {
            for (int i = 1; i <= NF; ++i)
              table(i, P) = cfloat(acc[static_cast<std::size_t>(i)] / selfSum[static_cast<std::size_t>(i)]);
          }
          break;
        }
        // The kind belongs to the slot and is shared by all zones. Each item first sets 1 and may
        // then replace it with 2 or 3, so the last item read decides.
        if (P >= 1) hz.kind(P) = 1;
        if (P == 0 && e == kItemInfiltration) {
          for (int i = 1; i <= NF; ++i) selfSum[static_cast<std::size_t>(i)] -= f;
          continue;
        }
        if (P >= 1 && e == kItemInfiltrationOutdoor) {
          for (int i = 1; i <= NF; ++i) acc[static_cast<std::size_t>(i)] -= f;
          continue;
        }
        if (P >= 1 && (e == kItemHeatInput || e == kItemHeatInput + 1)) {
          // Assigns and does not accumulate: a heat input replaces whatever the record has summed
          // so far. The minus sign matches the other paths, so a weight of 1 over a zone sum of -5
          // gives 0.2.
          for (int i = 1; i <= NF; ++i) acc[static_cast<std::size_t>(i)] = cdouble(-f, 0.0);
          // Code 31 gives kind 2 and code 32 gives kind 3, which select the kernels in clbehv.
          hz.kind(P) = e - 29;
          use(P) = 31;
          continue;
        }
        const auto found = positions.find(e);
        if (found == positions.end()) {
          failPhase(s, " GORCUMS NOT STORED OR NOT ALLOWED: ZONE " + rec.name + " PATH " + fmtI(P, 6) + " INDEX " +
                           fmtI(e, 6));
          return;
        }
        // Surface entries are subtracted and transfer entries added; on a path slot, an entry that
        // is neither leaves the sum unchanged.
        for (int j : found->second) {
          if (P == 0) {
            for (int i = 1; i <= NF; ++i) selfSum[static_cast<std::size_t>(i)] += f * s.gor.gor(i, j);
          } else if (isSurfaceEntry(e)) {
            for (int i = 1; i <= NF; ++i) acc[static_cast<std::size_t>(i)] -= f * s.gor.gor(i, j);
            hz.kind(P) = 3;
            use(P) = 31;
          } else if (isTransferEntry(e)) {
            for (int i = 1; i <= NF; ++i) acc[static_cast<std::size_t>(i)] += f * s.gor.gor(i, j);
          }
        }
      }
    }
  } catch (const RecordError& e) {
    failPhase(s, std::string(" ZONE PATH RECORDS DAMAGED (") + e.what() + ")");
    return;
  }
  // Collects the slots used by any zone. Coupling can give a zone a response on a path that only
  // its neighbour's records named, so the later loops must test this mark and not the zone's own.
  for (int P = 1; P <= kSlots; ++P)
    for (int k = 0; k < hz.nh; ++k)
      if (hz.use[static_cast<std::size_t>(k)](P) != 0) hz.marked(P) = hz.use[static_cast<std::size_t>(k)](P);

  zone(s);
  if (s.runstatus != 0) return;

  if (s.common.reportSwitch(10) != 0) {
    TextFile& out = s.files.report;
    for (int k = 0; k < hz.nh; ++k)
      for (int P = 1; P <= kSlots; ++P) {
        const auto& table = hz.r[static_cast<std::size_t>(k)];
        // Frequency 1 is the steady state; a path with no steady value is left out here and in
        // clbehv alike.
        if (hz.marked(P) == 0 || table(1, P) == cfloat(0.0f)) continue;
        out.line(" Harmonic response after zone calcs");
        out.line(" ZONE = " + fmtI(hz.zoneNumber[static_cast<std::size_t>(k)], 3) + "  NPATH = " + fmtI(P, 3));
        for (int i = 1; i <= NF; ++i)
          out.line(fmtI(i, 2) + fmtF(table(i, P).real(), 15, 6) + fmtF(table(i, P).imag(), 15, 6));
      }
  }
}

// Solves the zones' mutual dependence at each frequency: the matrix has ones on the diagonal and
// minus the coupling ratios elsewhere, and its inverse multiplies every path column. For two zones
// coupled by 0.5 both ways the inverse holds 4/3 and 2/3, so a path giving 0.3 in the first zone
// alone becomes 0.4 there and 0.2 in the second.
void zone(EngineState& s) {
  Hz& hz = s.hz;
  const int n = hz.nh;
  if (n == 0) return;
  // The column of each zone number in the coupling matrix.
  std::vector<int> slotOf(static_cast<std::size_t>(n));
  // Zone number 7 couples through slot 608. The zone number counts here, not the position in the
  // list.
  for (int m = 0; m < n; ++m) slotOf[static_cast<std::size_t>(m)] = kSlotCoupling + hz.zoneNumber[static_cast<std::size_t>(m)];

  // Every inverse is formed first, so a singular matrix at any frequency leaves the table alone.
  std::vector<std::vector<cdouble>> inverses(kFrequencies + 1);
  for (int i = 1; i <= kFrequencies; ++i) {
    FMatrix re(n, n), im(n, n);
    std::vector<cdouble> m(static_cast<std::size_t>(n * n));
    for (int k = 1; k <= n; ++k)
      for (int j = 1; j <= n; ++j) {
        const int slot = slotOf[static_cast<std::size_t>(j - 1)];
        // A zone's coupling to itself is ignored in favour of the 1, and a zone number whose slot
        // would lie beyond the table counts as uncoupled.
        cfloat v = k == j ? cfloat(1.0f) : (slot <= kSlots ? -hz.r[static_cast<std::size_t>(k - 1)](i, slot) : 0.0f);
        re(k, j) = v.real();
        im(k, j) = v.imag();
        // A second copy is needed for the check below, since cmtinv replaces re and im with the
        // inverse.
        m[static_cast<std::size_t>((k - 1) * n + (j - 1))] = cdouble(v);
      }
    int flag = 0;
    cmtinv(n, flag, re, im);
    // A nearly singular matrix passes the pivot test with an inverse of rounding noise: the
    // product with the matrix shows it.
    double worst = flag == 0 ? 0.0 : INFINITY;
    auto& inv = inverses[static_cast<std::size_t>(i)];
    inv.assign(static_cast<std::size_t>(n * n), 0.0);
    for (int k = 1; k <= n && flag == 0; ++k)
      for (int j = 1; j <= n; ++j) inv[static_cast<std::size_t>((k - 1) * n + (j - 1))] = cdouble(re(k, j), im(k, j));
    // The coupling matrix is sparse; its zeros add exact zeros to the sums while the inverse is
    // finite, and an inverse that is not shows itself through the diagonal of ones.
    std::vector<int> coupled;
    coupled.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n && flag == 0; ++k) {
      coupled.clear();
      for (int l = 0; l < n; ++l)
        if (m[static_cast<std::size_t>(k * n + l)] != cdouble(0.0)) coupled.push_back(l);
      for (int j = 0; j < n; ++j) {
        cdouble sum = 0.0;
        for (int l : coupled)
          sum += m[static_cast<std::size_t>(k * n + l)] * inv[static_cast<std::size_t>(l * n + j)];
        const double err = std::abs(sum - cdouble(k == j ? 1.0 : 0.0));
        worst = std::isfinite(err) ? std::max(worst, err) : INFINITY;
        if (std::isinf(worst)) flag = 3;
      }
    }
    // Written as a negated comparison so that a value that is not a number would fail too. No path
    // column has been changed at this point.
    if (flag != 0 || !(worst < 1e-3)) {
      s.files.report.emptyLine();
      s.files.report.emptyLine();
      s.files.report.emptyLine();
      failPhase(s, " **ERROR** ZONAL MATRIX IS SINGULAR");
      return;
    }
  }
  // The coupling slots themselves are used up here; the hourly paths are slots 1..601.
  // A slot reaches only the few zones it belongs to before the coupling: the zones that do not
  // respond to it contribute exact zeros to every sum (the inverse is finite here, and a sum that
  // starts at +0 stays the same bits when a zero is added), so they are left out.
  std::vector<std::complex<long double>> column(static_cast<std::size_t>(n));
  std::vector<int> responding;
  responding.reserve(static_cast<std::size_t>(n));
  for (int P = 1; P <= kSlotCoupling; ++P) {
    if (hz.marked(P) == 0) continue;
    for (int i = 1; i <= kFrequencies; ++i) {
      const auto& inv = inverses[static_cast<std::size_t>(i)];
      responding.clear();
      for (int j = 0; j < n; ++j)
        if (hz.r[static_cast<std::size_t>(j)](i, P) != cfloat(0.0f)) responding.push_back(j);
      for (int k = 0; k < n; ++k) {
        // Summed in extended precision and rounded to float only when stored.
        std::complex<long double> sum = 0.0L;
        for (int j : responding)
          sum += std::complex<long double>(inv[static_cast<std::size_t>(k * n + j)]) *
                 std::complex<long double>(hz.r[static_cast<std::size_t>(j)](i, P));
        column[static_cast<std::size_t>(k)] = sum;
      }
      // Stored only after all sums are complete, because each sum reads the same column from every
      // responding zone.
      for (int k = 0; k < n; ++k)
        hz.r[static_cast<std::size_t>(k)](i, P) = cfloat(static_cast<float>(column[static_cast<std::size_t>(k)].real()),
                                                        static_cast<float>(column[static_cast<std::size_t>(k)].imag()));
    }
  }
}

// Converts each path's frequency ratios to a step response, steady value plus sum of
// c*exp(-beta*t), and evaluates it at the regular steps of one day and then at the tail times.
// Needs s.hz as harmnc and zone leave it.
void clbehv(EngineState& s) {
  if (s.val.val.size() == 0) buildVal(s.val);
  const Hz& hz = s.hz;
  Rf& rf = s.rf;
  const int nstep = s.time.nstep > 0 ? s.time.nstep : 1;
  const int N = 24 * nstep;
  const int nvalues = N + kTailValues;
  const double dt = 1.0 / nstep;
  int zmax = std::max(s.zones.nzones, 1);
  // The tables of s.rf are indexed by zone number, not by position in s.hz, so they must reach the
  // highest number present.
  for (int z : hz.zoneNumber) zmax = std::max(zmax, z);
  constexpr int P0 = 0, P1 = kSlotCoupling - 1;  // hourly paths 0..600
  rf.nvalues = nvalues;
  rf.kind.resize(P0, P1);
  rf.use.resize(P0, P1, 1, zmax);
  rf.steady.resize(P0, P1, 1, zmax);
  rf.coef.resize(1, kRates, P0, P1, 1, zmax);
  rf.r.resize(1, nvalues, P0, P1, 1, zmax);
  // Slot P becomes path P - 1 from here on, so path 0 is slot 1; the listings below print the path
  // number, while the record echo prints the slot.
  for (int P = 1; P <= kSlotCoupling; ++P) rf.kind(P - 1) = hz.marked(P) != 0 ? hz.kind(P) : 0;

  // Kernels of one step and the decays at every time of the factors, shared by all paths.
  std::vector<double> kA(kRates + 1), kB(kRates + 1), kC(kRates + 1);
  for (int j = 1; j <= kRates; ++j) {
    const double e = std::exp(beta(j) * dt);
    // Multiplied by the decay at the end of a step, this gives the mean of the exponential over
    // that step.
    kA[static_cast<std::size_t>(j)] = (e - 1.0) / (beta(j) * dt);
    // Multiplied by the decay at the end of a step, this gives the change of the exponential
    // across the step: exp(-b*t) - exp(-b*(t - dt)).
    kB[static_cast<std::size_t>(j)] = 1.0 - e;
    // The product gives the change of the step mean from one step to the next.
    kC[static_cast<std::size_t>(j)] = kB[static_cast<std::size_t>(j)] * kA[static_cast<std::size_t>(j)];
  }
  std::vector<double> times(static_cast<std::size_t>(nvalues) + 1);
  for (int k = 1; k <= N; ++k) times[static_cast<std::size_t>(k)] = k * dt;
  // The tail times grow geometrically: m = 2 falls on kGridFirstHours, m = 1 one grid step before
  // it, and kGridStepsPerDoubling further entries double the time.
  for (int m = 1; m <= kTailValues; ++m) times[static_cast<std::size_t>(N + m)] = kGridFirstHours * std::exp2((m - 2) / kGridStepsPerDoubling);
  const double root2 = std::sqrt(2.0);
  std::vector<double> decay(static_cast<std::size_t>((kRates + 1) * (nvalues + 1)));
  auto x = [&](int i, int k) -> double& { return decay[static_cast<std::size_t>(k * (kRates + 1) + i)]; };
  for (int k = 1; k <= nvalues; ++k) {
    x(1, k) = std::exp(-beta(1) * times[static_cast<std::size_t>(k)]);
    // Rate i is sqrt(2) times rate i - 1, so its decay is the previous one raised to that power.
    for (int i = 2; i <= kRates; ++i) x(i, k) = std::pow(x(i - 1, k), root2);
  }

  TextFile& out = s.files.report;
  std::vector<double> c(kRates + 1);
  for (int h = 0; h < hz.nh; ++h) {
    const int z = hz.zoneNumber[static_cast<std::size_t>(h)];
    const auto& table = hz.r[static_cast<std::size_t>(h)];
    for (int P = 1; P <= kSlotCoupling; ++P) {
      if (hz.marked(P) == 0 || table(1, P) == cfloat(0.0f)) continue;
      const int path = P - 1, kind = hz.kind(P);
      const double s0 = table(1, P).real();
      double sumc = 0.0;
      for (int i = 1; i <= kRates; ++i) {
        double sum = 0.0;
        // The fit uses imaginary parts only. Frequency k + 1 pairs with rate k because frequency 1
        // holds the steady state.
        for (int k = 1; k <= kRates; ++k) sum += static_cast<double>(s.val.val(k, i)) * table(k + 1, P).imag();
        c[static_cast<std::size_t>(i)] = sum;
        sumc += sum;
        rf.coef(i, path, z) = static_cast<float>(sum);
      }
      rf.steady(path, z) = static_cast<float>(s0);
      rf.use(path, z) = 1;
      const std::vector<double>& K = kind == 2 ? kB : (kind == 3 ? kC : kA);
      // Kinds 2 and 3 are differences between steps, in which the steady value cancels; the other
      // kinds keep it.
      const double base = kind == 2 || kind == 3 ? 0.0 : s0;
      // The first step has no predecessor to subtract, so it takes the full value: the end value
      // of the step for kind 2, the step mean otherwise. Over the regular steps of kinds 2 and 3,
      // the running sum therefore restores the response itself.
      double first = s0;
      for (int i = 1; i <= kRates; ++i)
        first += c[static_cast<std::size_t>(i)] * x(i, 1) * (kind == 2 ? 1.0 : kA[static_cast<std::size_t>(i)]);
      rf.r(1, path, z) = static_cast<float>(first);
      for (int k = 2; k <= nvalues; ++k) {
        double v = base;
        for (int i = 1; i <= kRates; ++i)
          v += c[static_cast<std::size_t>(i)] * x(i, k) * K[static_cast<std::size_t>(i)];
        rf.r(k, path, z) = static_cast<float>(v);
      }
      if (s.common.reportSwitch(4) > 0) {
        out.line(" ZONE" + fmtI(z, 3) + " (" + hz.zoneName[static_cast<std::size_t>(h)] + ")" + " PATH" + fmtI(path, 3));
        out.line(" STEP RESPONSE");
        out.line(" STEADY VALUE" + fmtF(s0, 12, 8));
        out.line(" EXPONENTIAL COEFFICIENTS");
        std::string line;
        for (int i = 1; i <= kRates; ++i) {
          line += fmtF(c[static_cast<std::size_t>(i)], 15, 8);
          if (i % 6 == 0 || i == kRates) {
            out.line(line);
            line.clear();
          }
        }
        // The response at time zero is the steady value plus the coefficient sum, so a printed -1
        // means that the fitted curve starts from zero.
        out.line(" NORMALIZED SUM OF EXPONENTIAL COEFFICIENTS =" + fmtF(s0 != 0.0 ? sumc / s0 : 0.0, 15, 8));
      }
      if (s.common.reportSwitch(5) > 0) {
        out.line(" Response factors");
        std::string line;
        for (int k = 1; k <= nvalues; ++k) {
          line += fmtF(rf.r(k, path, z), 11, 7);
          if (k % 6 == 0 || k == nvalues) {
            out.line(line);
            line.clear();
          }
        }
      }
    }
  }
}

}  // namespace kelvra
