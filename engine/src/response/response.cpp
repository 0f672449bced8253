/*
 * Turns each construction in use into a chain of resistances and capacities and solves it for
 * complex responses at 60 frequencies. In the writing pass rndriv calls tprop, which gets the
 * chain from buildChain, stores the U-value, appends the response identifiers to entryid and puts
 * one record on tape52. In the reading pass calgrc takes the records from the tape and fills the
 * columns of gor, so both passes must keep the same identifiers in the same order. gorcum does the
 * arithmetic, and vangrc applies it to part of a chain or to a reversed one.
 */
#include "response/response.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/constants.h"
#include "base/fortran.h"
#include "response/ground.h"
#include "response/tape52.h"

namespace kelvra {

namespace {

constexpr int kMaxChain = limits::kLayers + 2;
constexpr int kSurfaceMaterial = 999;
constexpr int kGroundContact = 902;

double modulus(cdouble z) {
  const double a = std::fabs(z.real()), b = std::fabs(z.imag());
  const double big = std::max(a, b), small = std::min(a, b);
  if (big == 0.0) return 0.0;
  const double r = small / big;
  return big * std::sqrt(1.0 + r * r);
}

// Entries per record and what they are, by the record identifier.
enum class Section { Glazing, External, Internal, Within, Lumped, Unknown };

Section sectionOf(int id) {
  if (id >= 100 && id <= 299) return Section::Glazing;
  if (id >= 500 && id <= 699) return Section::External;
  if (id >= 1300 && id <= 1499) return Section::Internal;
  if (id >= 1900 && id <= 2100) return Section::Within;  // 2100: construction 200
  if (id == kLumpedCapacity1 || id == kLumpedCapacity2) return Section::Lumped;
  return Section::Unknown;
}

// These counts must equal those in tprop, because calgrc moves its column position on by this
// number after each record.
int entriesOf(Section s) {
  switch (s) {
    case Section::Glazing: return 2;
    case Section::External: return 4;
    case Section::Internal: return 3;
    case Section::Within: return 3;
    case Section::Lumped: return 1;
    default: return 0;
  }
}

// Exponent form for the diagnostic echo, independent of any locale.
std::string fmtE(double v, int width, int decimals) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, decimals);
  std::string text(buf, res.ptr);
  if (static_cast<int>(text.size()) >= width) return text;
  return blanks(width - static_cast<int>(text.size())) + text;
}

}  // namespace

bool isSurfaceEntry(int id) {
  return (id >= 900 && id <= 1299) || (id >= 1500 && id <= 1899) || (id >= 2100 && id <= 2500);
}

bool isTransferEntry(int id) { return (id >= 300 && id <= 499) || (id >= 700 && id <= 899); }

// Records the failure and returns, so the caller has to leave the phase itself.
void failPhase(EngineState& s, const std::string& reportLine) {
  s.files.report.line(reportLine);
  s.files.messages.line(reportLine);
  std::string plain = reportLine;
  plain.erase(0, plain.find_first_not_of(' '));
  s.errors.push_back({plain, s.deckPath, "could not be processed; the simulation was stopped."});
  s.runstatus = 1;
}

bool startsOnTheGround(const EngineState& s, int c) {
  // Surface markers (999 and above) in front of the layers build no chain element, so the first
  // element of a slab written as "surface, ground, slab" is still the ground-contact marker.
  if (c < 1 || c > limits::kConstructions) return false;
  const int nlay = std::clamp(s.bss.nlay(c), 0, limits::kLayers);
  for (int k = 1; k <= nlay; ++k) {
    const int m = s.bss.lmat(c, k);
    // The first layer that builds an element decides alone: layers 999, 902, 5 give true, and 5,
    // 902 give false.
    if (m < kSurfaceMaterial) return m == kGroundContact;
  }
  return false;
}

LayerChain buildChain(const EngineState& s, int c) {
  LayerChain ch;
  ch.r.assign(kMaxChain, 0.0f);
  ch.c.assign(kMaxChain, 0.0f);
  const int nlay = std::clamp(s.bss.nlay(c), 0, limits::kLayers);
  const int first = nlay > 0 ? s.bss.lmat(c, 1) : 0;
  int count = 1;
  if (first < kSurfaceMaterial && first != kGroundContact) {
    ch.r[0] = c <= 40 ? s.bss.rfilm[1] : (c <= 50 ? s.bss.rfilm[2] : s.bss.rfilm[0]);
    count = 2;
  }
  for (int k = 1; k <= nlay; ++k) {
    const int m = s.bss.lmat(c, k);
    if (m >= kSurfaceMaterial) continue;
    float r = 0.0f, cap = 0.0f;
    if (m != kGroundContact && m >= 1 && m <= limits::kMaterials) {
      const float res = s.cr.mres(m), res2 = s.cr.mres2(m);
      const float harmonic = res + res2 != 0.0f ? 2.0f * res * res2 / (res + res2) : 0.0f;
      // For a material whose mthick is not 1, the 1000 cancels the factor 0.001 and its values
      // hold for the layer as a whole. With mthick 1, a thickness of 200 scales them by 0.2.
      const float t = s.cr.mthick(m) == 1 ? s.bss.lthick(c, k) : 1000.0f;
      r = static_cast<float>(static_cast<double>(harmonic) * t * 0.001);
      cap = static_cast<float>(static_cast<double>(t) * s.cr.mcap(m) * 0.001);
    }
    // The ground marker still takes an element, with zero resistance and capacity. calgrc depends
    // on that empty first element to recognise a slab on the ground.
    ch.r[static_cast<std::size_t>(count - 1)] = r;
    ch.c[static_cast<std::size_t>(count - 1)] = cap;
    ++count;
  }
  const int last = nlay > 0 ? s.bss.lmat(c, nlay) : 0;
  // count stands on the next free element here. It becomes the chain length if the inside film
  // fills that place and has to step back by one otherwise.
  if (c >= 21 && last < kSurfaceMaterial) {
    ch.r[static_cast<std::size_t>(count - 1)] = s.bss.rfilm[0];
    ch.c[static_cast<std::size_t>(count - 1)] = 0.0f;
  } else {
    --count;
  }
  ch.n = std::max(count, 0);
  if (c >= 21) {
    // With both films and three layers n is 5: q = 1 ends the outside film, elements 2 to 4 are
    // the core, and p = 4 leaves element 5 as the inside film.
    ch.p = ch.n - 1;
    ch.q = 1;
  }
  ch.r.resize(static_cast<std::size_t>(ch.n));
  ch.c.resize(static_cast<std::size_t>(ch.n));
  return ch;
}

// Multiplies the element matrices from first to last, with z = (1 + i) * cc for each element. The
// common factor cosh(z) is taken out of p and t and kept as its reciprocal in q, so heavy elements
// do not overflow; it cancels in p / t and stays in q / t. At omega 0 both results are -1 divided
// by the total resistance.
void gorcum(const float* r, const float* c, int n, float omega, cdouble& sOut, cdouble& tOut) {
  const cdouble i1(0.0, 1.0);
  cdouble p = 1.0, t = 0.0, q = 1.0;
  double capacity = 0.0;
  for (int k = 0; k < n; ++k) {
    const double a = static_cast<double>(omega) * c[k];
    capacity += c[k];
    const double cc = static_cast<double>(std::sqrt(static_cast<float>(0.5 * a * r[k])));
    cdouble x, e = 0.0;
    // x is -tanh(z) / z. Above cc = 40 the term e is below exp(-80) and is dropped; below 0.01 a
    // series replaces the formula, which would divide by a number near or equal to zero.
    if (2.0 * cc > 80.0) {
      x = cdouble(-1.0 / (2.0 * cc), 1.0 / (2.0 * cc));
    } else if (cc < 0.01) {
      x = cdouble(-1.0, 2.0 * cc * cc / 3.0);
    } else {
      e = std::exp(-2.0 * cc) * cdouble(std::cos(2.0 * cc), -std::sin(2.0 * cc));
      x = -cdouble(1.0, -1.0) / (2.0 * cc) * (1.0 - e) / (1.0 + e);
    }
    const cdouble g = static_cast<double>(r[k]) * x;
    const cdouble w = i1 * a * x;
    // Both new values need the old p and t, so neither may be stored before the other is computed.
    const cdouble tNew = t + p * g;
    const cdouble pNew = p + w * t;
    p = pNew;
    t = tNew;
    if (cc < 0.01) {
      q *= cdouble(1.0, -cc * cc);
    } else if (cc > 80.0) {
      q = 0.0;
    } else {
      const cdouble eg = std::exp(-cc) * cdouble(std::cos(cc), -std::sin(cc));
      q *= 2.0 * eg / (1.0 + e);
    }
  }
  if (t == 0.0) {
    // No resistance in the chain: a pure capacity, half of it on each face.
    sOut = -i1 * 0.5 * static_cast<double>(omega) * capacity;
    // calgrc adds the self terms of both faces for a lumped capacity, so the two halves make up
    // the whole: 1.25 gives -1.25 * i * omega.
    tOut = 0.0;
    return;
  }
  sOut = p / t;
  tOut = q / t;
}

// Walking from a to b, up or down, makes b the exit face, so s belongs to the face of element b.
// Both ends must lie within 1 to chain.n, because neither is checked.
void vangrc(int a, int b, float omega, const LayerChain& chain, cdouble& s, cdouble& t) {
  float r[kMaxChain], c[kMaxChain];
  int n = 0;
  const int step = a <= b ? 1 : -1;
  for (int k = a;; k += step) {
    r[n] = chain.r[static_cast<std::size_t>(k - 1)];
    c[n] = chain.c[static_cast<std::size_t>(k - 1)];
    ++n;
    if (k == b) break;
  }
  gorcum(r, c, n, omega, s, t);
}

void tprop(EngineState& s, int c) {
  const LayerChain ch = buildChain(s, c);
  double sum = 0.0;
  for (float r : ch.r) sum += r;
  s.bss.uval(c) = sum == 0.0 ? 9999.0f : static_cast<float>(1.0 / sum);
  // Offsets within a group are 200 apart, which calgrc checks in entryid: construction 25 yields
  // 525, 725, 925 and 1125, and only 525 goes on the tape.
  int offsets[4] = {0, 0, 0, 0};
  int count = 0;
  if (c <= 20) {
    offsets[0] = 100, offsets[1] = 300, count = 2;
  } else if (c <= 140) {
    offsets[0] = 500, offsets[1] = 700, offsets[2] = 900, offsets[3] = 1100, count = 4;
  } else if (c <= 155) {
    offsets[0] = 1300, offsets[1] = 1500, offsets[2] = 1700, count = 3;
  } else {
    offsets[0] = 1900, offsets[1] = 2100, offsets[2] = 2300, count = 3;
  }
  for (int k = 0; k < count; ++k) s.gor.entryid.push_back(c + offsets[k]);
  s.gor.nentry = static_cast<int>(s.gor.entryid.size());
  const int flags[4] = {0, 0, ch.p, ch.q};
  writeConstructionRecord(s.files.tape52, c + offsets[0], ch.r, ch.c, flags);
}

void rndriv(EngineState& s) {
  s.gor.nentry = 0;
  s.gor.entryid.clear();
  for (int c = 1; c <= limits::kConstructions; ++c) {
    if (s.bss.iuse(c) != 1) continue;
    tprop(s, c);
    if (s.bss.inputerror > 0) return;
  }
  s.gor.entryid.push_back(kLumpedCapacity1);
  s.gor.entryid.push_back(kLumpedCapacity2);
  s.gor.nentry = static_cast<int>(s.gor.entryid.size());
  const int none[4] = {0, 0, 0, 0};
  writeConstructionRecord(s.files.tape52, kLumpedCapacity1, {0.0f}, {1.25f}, none);
  writeConstructionRecord(s.files.tape52, kLumpedCapacity2, {0.0f}, {21.0f}, none);
  writeConstructionRecord(s.files.tape52, kEndOfConstructions, {0.0f}, {0.0f}, none);
}

void buildFrequencies(Vec1<float>& omega) {
  omega.resize(1, kFrequencies);
  const double pi = kPi;
  omega(1) = 0.0f;
  omega(2) = static_cast<float>(2.0 * pi * (1.0 / 45298480.0));
  // The factor sqrt(2) doubles the frequency every second entry: apart from rounding, omega(4) is
  // twice omega(2), and omega(60) is 2 to the power 29 times omega(2).
  for (int k = 2; k < kFrequencies; ++k) omega(k + 1) = static_cast<float>(omega(k) * std::sqrt(2.0));
}

namespace {

// One surface entry: a quotient formed only when both parts are large enough, and cut to 0 for
// good once it grows from one frequency to the next in the upper half of the frequencies.
struct SurfaceGuard {
  // Holds the modulus of the previous quotient, so one guard serves one entry of one record and
  // must see the frequencies in rising order.
  double reference = 1.0;
  cdouble form(bool chainHasCore, cdouble num, cdouble den, int frequency) {
    if (!chainHasCore) return 0.0;
    if (!(modulus(num) > 1e-8 && modulus(den) > 1e-8)) return 0.0;
    cdouble v = num / den;
    // After a cut reference is 0, so a later non-zero quotient counts as growth and is cut too. A
    // rise from 0.2 to 0.3 at frequency 35 gives 0 from there on.
    if (frequency >= 31 && modulus(v) > reference) v = 0.0;
    reference = modulus(v);
    return v;
  }
};

struct Record {
  int id = 0, n = 0;
  LayerChain chain;
  int flags[4] = {0, 0, 0, 0};
};

bool readRecord(RecordFile& tape, Record& rec) {
  std::vector<unsigned char> bytes;
  if (!tape.read(bytes)) return false;
  RecordReader r(bytes);
  rec.id = r.getInt();
  rec.n = r.getInt();
  // vangrc copies chains into arrays of kMaxChain elements, so a longer one has to be refused
  // here.
  if (rec.n < 0 || rec.n > kMaxChain) throw RecordError("chain length out of range");
  rec.chain.n = rec.n;
  rec.chain.r.resize(static_cast<std::size_t>(rec.n));
  rec.chain.c.resize(static_cast<std::size_t>(rec.n));
  for (auto& v : rec.chain.r) v = r.getFloat();
  for (auto& v : rec.chain.c) v = r.getFloat();
  for (int& v : rec.flags) v = r.getInt();
  rec.chain.p = rec.flags[2];
  rec.chain.q = rec.flags[3];
  if (rec.n > 0 && (rec.chain.p < 0 || rec.chain.p >= rec.n || rec.chain.q < 0 || rec.chain.q > rec.n))
    throw RecordError("chain limits out of range");
  return true;
}

std::string storageError(const EngineState& s, int id, int position, int count) {
  std::string line = " STORAGE ERROR,GORCUM NOS =" + fmtI(id, 7);
  for (int k = 0; k < count; ++k) {
    const int j = position + k;
    line += fmtI(j <= s.gor.nentry ? s.gor.entryid[static_cast<std::size_t>(j - 1)] : 0, 7);
  }
  return line;
}

void echoRecord(EngineState& s, const Record& rec) {
  TextFile& out = s.files.report;
  out.line(" RESIST & CAPAC DATA FOR BUILDING SECTION " + fmtI(rec.id, 6) + ": " + fmtI(rec.n, 3) + " ELEMENTS" +
           fmtI(rec.flags[0], 4) + fmtI(rec.flags[1], 4) + fmtI(rec.flags[2], 4) + fmtI(rec.flags[3], 4));
  for (int k = 0; k < rec.n; ++k)
    out.line(" RESIST " + fmtF(rec.chain.r[static_cast<std::size_t>(k)], 12, 6) + " CAPAC " +
             fmtF(rec.chain.c[static_cast<std::size_t>(k)], 12, 6));
}

}  // namespace

// rndriv must have filled entryid and the tape first, and the tape must stand at its first record,
// because nothing here rewinds it. Reaching the end record is the one successful way out.
void calgrc(EngineState& s) {
  buildFrequencies(s.gor.omega);
  const int nentry = std::max(s.gor.nentry, 1);
  s.gor.gor.resize(1, kFrequencies, 1, nentry);
  const bool echo = s.common.reportSwitch(3) > 0;
  RecordFile& tape = s.files.tape52;
  int position = 1;
  Record rec;
  try {
    while (true) {
      if (!readRecord(tape, rec)) {
        failPhase(s, " GORCUM STORAGE FOULED UP:" + fmtI(0, 7));
        return;
      }
      if (rec.id == kEndOfConstructions) return;
      const Section section = sectionOf(rec.id);
      if (section == Section::Unknown) {
        failPhase(s, " GORCUM STORAGE FOULED UP:" + fmtI(rec.id, 7));
        return;
      }
      const int count = entriesOf(section);
      // The length test comes first because the later conditions read entryid at position and, for
      // glazing, at the entry after it.
      if (position + count - 1 > s.gor.nentry || s.gor.entryid[static_cast<std::size_t>(position - 1)] != rec.id ||
          (section == Section::Glazing && s.gor.entryid[static_cast<std::size_t>(position)] != rec.id + 200)) {
        failPhase(s, storageError(s, rec.id, position, count));
        return;
      }
      // A mismatch among these identifiers does not end the phase: it goes to the report and the
      // columns are filled all the same.
      bool followersMatch = true;
      for (int k = 1; k < count; ++k)
        if (s.gor.entryid[static_cast<std::size_t>(position + k - 1)] != rec.id + 200 * k) followersMatch = false;
      if (echo) echoRecord(s, rec);

      const LayerChain& ch = rec.chain;
      const int n = ch.n, p = ch.p, q = ch.q;
      // A film of zero resistance (a deck without a material file) looks like the ground-contact
      // marker in the record: the construction's own layers tell them apart.
      const bool ground = section == Section::External && n > 0 && ch.r[0] == 0.0f && ch.c[0] == 0.0f &&
                          startsOnTheGround(s, rec.id - 500);
      if (ground && (s.gground.slabArea <= 0.0f || s.gground.perimeter <= 0.0f)) {
        failPhase(s, " GROUND CONTACT CONSTRUCTION" + fmtI(rec.id - 500, 4) +
                         " NEEDS THE SLAB AREA AND PERIMETER OF CARD 1 15");
        return;
      }
      const bool core = n > 1;
      SurfaceGuard guards[3];
      for (int i = 1; i <= kFrequencies; ++i) {
        const float w = s.gor.omega(i);
        cdouble out[4] = {0.0, 0.0, 0.0, 0.0};
        cdouble y = 0.0, t0 = 0.0, yr = 0.0, dummy;
        if (n > 0) {
          gorcum(ch.r.data(), ch.c.data(), n, w, y, t0);
          vangrc(n, 1, w, ch, yr, dummy);
        }
        cdouble a1 = 0.0, b1 = 0.0, a2 = 0.0, b2 = 0.0, a3 = 0.0, a4 = 0.0, b4 = 0.0, d = 0.0;
        if (core && section != Section::Glazing && section != Section::Lumped) {
          // The chain is cut at the two surfaces of the core. a1 and a2 are the self terms of
          // inside film and core at the inner surface, a3 and a4 those of core and outside film at
          // the outer one, and d is the determinant of the two surface heat balances.
          vangrc(n, p + 1, w, ch, a1, b1);
          vangrc(q + 1, p, w, ch, a2, b2);
          vangrc(p, q + 1, w, ch, a3, dummy);
          vangrc(1, q, w, ch, a4, b4);
          d = (a1 + a2) * (a3 + a4) - b2 * b2;
        }
        switch (section) {
          case Section::Glazing:
            out[0] = y;
            out[1] = t0;
            break;
          case Section::External:
            if (!ground) {
              out[0] = y;
              out[1] = t0;
              // Shares of heat put on the inner and the outer surface that reach the inside. With
              // two films and a core of resistance 1 each at omega 0, d = 2 * 2 - 1 = 3, giving
              // 2/3 and 1/3.
              out[2] = guards[0].form(core, b1 * (a3 + a4), d, i);
              out[3] = guards[1].form(core, b1 * b2, d, i);
            } else {
              cdouble g1, g2;
              groundmodel(s.gground, w, g1, g2);
              if (n == 1) {
                out[0] = g1;
                out[1] = g2;
              } else {
                cdouble h, ht, hr, ap, bp;
                vangrc(2, n, w, ch, h, ht);
                vangrc(n, 2, w, ch, hr, dummy);
                vangrc(p + 1, n, w, ch, ap, bp);
                // Joins slab and ground at the underside, where the self terms hr and g1 add up.
                // With both conductances 2 at omega 0 this is -2 + 4 / 4 = -1, the two in series.
                const cdouble yg = h - ht * ht / (hr + g1);
                out[0] = yg;
                out[1] = ht * g2 / (hr + g1);
                // yg equals ap - bp * bp / D, with D the sum of the self terms at the inner
                // surface, so this quotient is bp / D, the share of heat there that reaches the
                // inside. out[3] stays 0.
                out[2] = guards[0].form(core, ap - yg, bp, i);
              }
            }
            break;
          case Section::Internal:
            // Both faces see the same zone, so both self terms count and the transfer comes off
            // twice. At omega 0 the result is 0, as equal temperatures drive no steady flow.
            out[0] = y + yr - 2.0 * t0;
            // Heat on one surface can reach the zone through either film, so b1 and b4 both
            // appear. With three resistances of 1 at omega 0 this is (1 + 2) / 3 = 1.
            out[1] = guards[0].form(core, b2 * b4 + (a3 + a4) * b1, d, i);
            out[2] = guards[1].form(core, b2 * b1 + (a1 + a2) * b4, d, i);
            break;
          case Section::Within:
            // The flow at the exit face alone, with the same temperature on both faces.
            out[0] = y - t0;
            out[1] = guards[0].form(core, b1 * (a3 + a4), d, i);
            out[2] = guards[1].form(core, b1 * b2, d, i);
            break;
          case Section::Lumped:
            out[0] = y + yr - 2.0 * t0;
            break;
          default: break;
        }
        if (!followersMatch) s.files.report.line(storageError(s, rec.id, position, count));
        for (int k = 0; k < count; ++k) s.gor.gor(i, position + k) = out[k];
        if (echo) {
          std::string line = fmtI(i, 2);
          for (int k = 0; k < count; ++k) {
            if (k == 2) {
              s.files.report.line(line);
              line = blanks(2);
            }
            line += fmtE(out[k].real(), 16, 7) + fmtE(out[k].imag(), 16, 7);
          }
          s.files.report.line(line);
        }
      }
      if (echo)
        s.files.report.line(" U VALUE FOR ELEMENT NO. " + fmtI(rec.id, 6) + " = " +
                            fmtF(std::fabs(s.gor.gor(1, position).real()), 6, 3) + " W/SQ M.K");
      position += count;
    }
  } catch (const RecordError& e) {
    failPhase(s, std::string(" GORCUM STORAGE FOULED UP: DAMAGED SCRATCH FILE (") + e.what() + ")");
  }
}

}  // namespace kelvra
