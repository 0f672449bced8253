#pragma once
// The data groups of the response phases: the zone model's special zones, the exchange factors,
// the frequency responses of constructions and zones, and the zones' response factors.
#include <complex>
#include <limits>
#include <vector>

#include "base/array.h"
#include "base/enginelimits.h"
#include "base/matrix.h"

namespace kelvra {

struct Specialzones {
  Vec1<int> botz, ceilz, roofz, grndz, florz;  // (z) zones named on the zone card
};

struct Airgaps {
  // (z) of an air gap: the two resistances of the second layer's material of the partition to
  // its bottom zone, and that partition's area.
  Vec1<float> res1, res2, area;
};

struct Roofspaces {
  // (z) ceiling area and length, ceiling reference coefficient, roof area and reference
  // coefficient, radiative reference coefficient, pitch (degrees), slope length, section, REmis
  Vec1<float> ac, lc, hc0, ar, hr0, hx0, pitch, lr, sect, remis;
};

struct Subflspaces {
  // (z) ground area, length and reference coefficient, floor area, length and reference
  // coefficient, radiative reference coefficient, section, REmis
  Vec1<float> ag, lg, hg0, af, lf, hf0, hx0, sect, remis;
};

// Gebhart absorption factors of the last box (surfaces 1..7).
struct Exchange {
  FMatrix b{limits::kMatrixDim, 7};
};

// The box of the last exchange-factor call: edges, window rectangle, areas and emissivities.
struct Win {
  float l1 = 0.0f, l2 = 0.0f, l3 = 0.0f;
  float x0 = 0.0f, x1 = 0.0f, z0 = 0.0f, z1 = 0.0f;  // window along L2 and along L3
  float area[9] = {};                                 // 1..8
  float emis[8] = {};                                 // 1..7
  float f[8][8] = {};                                 // view factors (1..7, 1..7)
};

// Frequency responses of the constructions: one column per response entry.
struct Gor {
  int nentry = 0;
  std::vector<int> entryid;                  // [j - 1] identifier of entry j
  Vec2<std::complex<double>> gor;            // (frequency 1..60, entry 1..nentry)
  Vec1<float> omega;                         // (1..60) angular frequencies of the response stage
};

// The frequency-domain zone table: for each harmonic zone its response to each slot 0..751
// (slot 0 holds the heat-balance denominator) at the 60 frequencies.
struct Hz {
  int nh = 0;                                          // harmonic zones
  std::vector<int> zoneNumber;                         // [k - 1] zone number of harmonic zone k
  std::vector<std::string> zoneName;                   // [k - 1]
  std::vector<Vec2<std::complex<float>>> r;            // [k - 1](frequency 1..60, slot 0..751)
  std::vector<Vec1<int>> use;                          // [k - 1](slot 0..751) use marker 0, 1 or 31
  Vec1<int> kind;                                      // (slot 0..751) 1 temperature, 2 or 3 heat input
  Vec1<int> marked;                                    // (slot 0..751) used by some zone
};

// Response factors of every zone to every hourly path 0..600.
struct Rf {
  int nvalues = 0;                  // 24 * nstep + 194
  Vec1<int> kind;                   // (path 0..600) 0 none, 1 temperature, 2 or 3 heat input
  Vec2<int> use;                    // (path 0..600, z) 1 when zone z responds to the path
  Vec2<float> steady;               // (path, z) steady value S0
  Vec3<float> coef;                 // (1..59, path, z) exponential coefficients
  Vec3<float> r;                    // (k = 1..nvalues, path, z) response factors
  // The hourly loop's copy, contiguous in single precision with an active-path list per zone,
  // built once before the loop, and the zones' temperature series.
  int nz = 0;                 // zones
  int nk = 0;                 // response values per zone and path: N + 194
  int ns = 0;                 // series values per zone: N + 196
  std::vector<float> series;  // T(k, z) at (z - 1) * ns + k - 1
  std::vector<float> factors; // R(k, p, z): nk values from the entry's offset (0-based)
  std::vector<int> activeBegin;                      // (z - 1 .. nz) zone z's entries: [begin(z-1), begin(z))
  std::vector<int> activePath, activeKind, activeOffset;
  std::vector<int> heatOffset;  // offset of R(., 450 + b, z) at (z - 1) * nz + b - 1; -1 when none
  std::vector<float> r1;        // R(1, 450 + b, z) at (z - 1) * nz + b - 1
  std::vector<int> stepCount;   // (z - 1) steps the zone has run
  // The largest magnitude among an entry's factors, beside its offset in activeOffset and
  // heatOffset (infinity where not known, so that such an entry is always added).
  std::vector<float> activePeak, heatPeak;
  struct Entry {
    int z, p, kind, offset;
  };
  std::vector<Entry> entries;   // the paths recorded while the tables are built
  // T(z)[k], k = 1..ns: zone z's temperature series.
  OneBasedView<float> T(int z) { return {series.data() + static_cast<std::size_t>(z - 1) * static_cast<std::size_t>(ns), ns}; }
  OneBasedView<const float> T(int z) const {
    return {series.data() + static_cast<std::size_t>(z - 1) * static_cast<std::size_t>(ns), ns};
  }
  // R(offset)[k], k = 1..nk: the response factors of one entry.
  OneBasedView<const float> R(int offset) const { return {factors.data() + offset, nk}; }
  float immediate(int b, int z) const { return r1[static_cast<std::size_t>((z - 1) * nz + b - 1)]; }
  int heat(int b, int z) const { return heatOffset[static_cast<std::size_t>((z - 1) * nz + b - 1)]; }
  float peakOfHeat(int b, int z) const {
    const std::size_t i = static_cast<std::size_t>((z - 1) * nz + b - 1);
    return i < heatPeak.size() ? heatPeak[i] : std::numeric_limits<float>::infinity();
  }
  float peakOfActive(int i) const {
    return static_cast<std::size_t>(i) < activePeak.size() ? activePeak[static_cast<std::size_t>(i)]
                                                           : std::numeric_limits<float>::infinity();
  }
};

// The inverse of the exponential-fit matrix (59 x 59), built once.
struct Val {
  Vec2<float> val;  // (k, i)
};

}  // namespace kelvra
