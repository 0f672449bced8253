// Outside shading of vertical surfaces: the sunlit fraction of the beam on a grid of cells, and
// the monthly diffuse factors of eaves and pergolas, fins and screens.
#include "solar/solar_shading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "base/stop.h"
#include "base/fortran.h"
#include "solar/solar.h"

namespace kelvra {

bool screenInView(const Shad& shad, int screen, float height, float width, float gammap, float omega) {
  const double hs = shad.screen(screen, 1), ws = shad.screen(screen, 2), d = shad.screen(screen, 3);
  const double x = shad.screen(screen, 4), y = shad.screen(screen, 5);
  if (hs == 0.0) return false;
  if (d == 0.0) return false;
  const bool outside = omega < std::atan((y - height) / d) || omega > std::atan((y + hs) / d) ||
                       gammap < -std::atan((ws - x) / d) || gammap > std::atan((x + width) / d);
  return !outside;
}

namespace {

// The sunlit fraction's grid, described by its rows and columns: every cell of row i starts from
// the row's value (the eaves and pergolas act on whole rows), a column the fins shade is zero, and
// each screen in turn multiplies the cells of its rows and columns by its transmittance.
struct ShadingGrid {
  int n = 0;
  std::array<float, limits::kShadingGridMax> row;              // (i) the row's value after the eaves and pergolas
  std::array<char, limits::kShadingGridMax> columnZero;        // (j) shaded by a fin
  std::array<unsigned char, limits::kShadingGridMax> rowIn, columnIn;  // (i), (j): bit k set inside screen k's range
  float tau[3] = {1.0f, 1.0f, 1.0f};

  float cell(int i, int j) const {
    float v = columnZero[static_cast<std::size_t>(j)] ? 0.0f : row[static_cast<std::size_t>(i)];
    const unsigned screens = rowIn[static_cast<std::size_t>(i)] & columnIn[static_cast<std::size_t>(j)];
    for (int k = 0; k < 3; ++k)
      if (screens & (1u << k)) v *= tau[k];
    return v;
  }

  // The sum of the cells in row order, in double, as a running sum of the cells would give it.
  double sum() const {
    // The columns fall into at most 16 kinds (fin or not, inside which screens); each row then
    // adds its value for each kind times the kind's count. This is the running sum exactly when
    // every partial sum is exact: when all the cells are multiples of the finest unit among them
    // and n * n times the largest stays below 2^53 such units. Otherwise the cells are summed in
    // turn.
    int count[16] = {};
    for (int j = 0; j < n; ++j)
      ++count[(columnZero[static_cast<std::size_t>(j)] ? 8 : 0) | columnIn[static_cast<std::size_t>(j)]];
    int kinds[16], nkinds = 0;
    for (int kind = 0; kind < 16; ++kind)
      if (count[kind] > 0) kinds[nkinds++] = kind;
    double total = 0.0, rowTotal = 0.0;
    int finest = std::numeric_limits<int>::max();
    float largest = 0.0f;
    bool exact = std::isfinite(tau[0]) && std::isfinite(tau[1]) && std::isfinite(tau[2]);
    for (int i = 0; exact && i < n; ++i) {
      // A row like the one before adds what it added.
      if (i > 0 && rowIn[static_cast<std::size_t>(i)] == rowIn[static_cast<std::size_t>(i - 1)] &&
          std::memcmp(&row[static_cast<std::size_t>(i)], &row[static_cast<std::size_t>(i - 1)], sizeof(float)) == 0) {
        total += rowTotal;
        continue;
      }
      rowTotal = 0.0;
      for (int c = 0; c < nkinds; ++c) {
        const int kind = kinds[c];
        float v = (kind & 8) ? 0.0f : row[static_cast<std::size_t>(i)];
        const unsigned screens = rowIn[static_cast<std::size_t>(i)] & static_cast<unsigned>(kind & 7);
        for (int k = 0; k < 3; ++k)
          if (screens & (1u << k)) v *= tau[k];
        if (v != 0.0f) {
          std::uint32_t bits = 0;
          std::memcpy(&bits, &v, sizeof bits);
          const int biased = static_cast<int>((bits >> 23) & 0xFFu);
          if (biased == 0 || biased == 0xFF) {  // subnormal, infinite or not a number
            exact = false;
            break;
          }
          // v is a multiple of 2^(e - 23), e its binary exponent.
          finest = std::min(finest, biased - 127 - 23);
          largest = std::max(largest, std::fabs(v));
        }
        rowTotal += static_cast<double>(count[kind]) * static_cast<double>(v);
      }
      total += rowTotal;
    }
    if (exact && (largest == 0.0f || std::ldexp(static_cast<double>(largest) * n * n, -finest) < 0x1p53)) return total;
    double running = 0.0;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) running += cell(i, j);
    return running;
  }
};

}  // namespace

float calcdirectshad(EngineState& s, float height, float width, int hsch1, int hsch2, int vsch, int sc1, int sc2,
                     int sc3, const bool (&inview)[3], float gammap, float omega) {
  const Shad& shad = s.shad;
  const int n = std::min(s.grid.grid, limits::kShadingGridMax);
  const int month = s.tim.tmonth;
  std::array<float, limits::kShadingGridMax> yc, xc;
  ShadingGrid grid;
  // Cell centres as running sums of the cell size, less half a cell.
  {
    const float dy = height / static_cast<float>(n), dx = width / static_cast<float>(n);
    float sy = 0.0f, sx = 0.0f;
    for (int i = 0; i < n; ++i) {
      sy += dy;
      sx += dx;
      yc[static_cast<std::size_t>(i)] = sy - 0.5f * dy;
      xc[static_cast<std::size_t>(i)] = sx - 0.5f * dx;
    }
  }
  grid.n = n;
  std::fill_n(grid.row.begin(), n, 1.0f);
  std::fill_n(grid.columnZero.begin(), n, 0);
  std::fill_n(grid.rowIn.begin(), n, 0);
  std::fill_n(grid.columnIn.begin(), n, 0);
  auto rows = [&](auto test, float factor) {
    for (int i = 0; i < n; ++i)
      if (test(yc[static_cast<std::size_t>(i)])) grid.row[static_cast<std::size_t>(i)] *= factor;
  };
  auto rowsZero = [&](auto test) {
    for (int i = 0; i < n; ++i)
      if (test(yc[static_cast<std::size_t>(i)])) grid.row[static_cast<std::size_t>(i)] = 0.0f;
  };

  const double h = height, w = width;
  const double t = std::tan(static_cast<double>(omega));
  for (int sch : {hsch1, hsch2}) {
    if (sch <= 0) continue;
    const double pe = shad.horizontal(sch, 1), oe = shad.horizontal(sch, 2);
    const double pp = shad.horizontal(sch, 3), op = shad.horizontal(sch, 4);
    if (pe == 0.0 && pp == 0.0) continue;
    const float tau = shad.horizontalTrans(sch, month);
    const double de = pe * t >= oe ? pe * t - oe : 0.0;
    double dp = pp * t - op;
    if (dp < 0.0 || op < -h) dp = 0.0;
    if (de == 0.0 && dp > 0.0) {
      rows([&](double y) { return h - dp < y && y <= h + op; }, tau);
    } else if (de > 0.0 && de < dp) {
      rowsZero([&](double y) { return y > h - de; });
      rows([&](double y) { return h - dp < y && y <= h - de; }, tau);
    } else if (de > 0.0 && de >= dp) {
      rowsZero([&](double y) { return y > h - de; });
    }
  }

  if (vsch > 0) {
    const double p1 = shad.vertical(vsch, 1), o1 = shad.vertical(vsch, 2);
    const double p2 = shad.vertical(vsch, 3), o2 = shad.vertical(vsch, 4);
    const double tg = std::fabs(std::tan(static_cast<double>(gammap)));
    double shadow = 0.0;
    if (p1 > 0.0 && gammap < 0.0f) shadow = std::max(0.0, p1 * tg - o1);
    else if (p2 > 0.0 && gammap > 0.0f) shadow = std::max(0.0, p2 * tg - o2);
    if (shadow > 0.0) {
      for (int j = 0; j < n; ++j) {
        const double x = xc[static_cast<std::size_t>(j)];
        if ((gammap < 0.0f && x < shadow) || (gammap > 0.0f && x > w - shadow)) grid.columnZero[static_cast<std::size_t>(j)] = 1;
      }
    }
  }

  const int screens[3] = {sc1, sc2, sc3};
  for (int k = 0; k < 3; ++k) {
    const int sc = screens[k];
    if (!inview[k] || sc <= 0) continue;
    const double hs = shad.screen(sc, 1), ws = shad.screen(sc, 2), d = shad.screen(sc, 3);
    const double x = shad.screen(sc, 4), y = shad.screen(sc, 5);
    grid.tau[k] = shad.screenTrans(sc, month);
    const double dv = d * t;
    double lower = y - dv, upper = lower + hs;
    lower = dv <= y ? std::min(lower, h) : 0.0;
    upper = upper >= 0.0 ? std::min(upper, h) : 0.0;
    const double e = d * std::tan(static_cast<double>(gammap));
    double left = e - x, right = left + ws;
    left = e >= x ? std::min(left, w) : 0.0;
    right = right >= 0.0 ? std::min(right, w) : 0.0;
    const auto bit = static_cast<unsigned char>(1u << k);
    for (int i = 0; i < n; ++i) {
      const double yy = yc[static_cast<std::size_t>(i)];
      if (lower < yy && yy < upper) grid.rowIn[static_cast<std::size_t>(i)] |= bit;
    }
    for (int j = 0; j < n; ++j) {
      const double xx = xc[static_cast<std::size_t>(j)];
      if (left < xx && xx < right) grid.columnIn[static_cast<std::size_t>(j)] |= bit;
    }
  }

  const double sum = grid.sum();
  const double fraction = sum / (static_cast<double>(n) * n);
  if (fraction > 1.0) {
    ListLine l;
    l << "*** ERROR IN SCREEN CALCULATION ***";
    throw EngineStop(l.str(), "Error in the screen calculation", s.deckPath, kDeckFaultText);
  }
  return static_cast<float>(fraction);
}

// --- Diffuse factors ------------------------------------------------------------------------------

namespace {

double viewPast(double o, double q) { return std::sqrt((o + 1) * (o + 1) + q * q) - std::sqrt(o * o + q * q); }

}  // namespace

float horizontalDiffuseFactor(const Shad& shad, int n, float height, int month) {
  double qe = 0.0, oe = 0.0, qp = 0.0, op = 0.0;
  if (height > 0.0f) {
    const double h = height;
    qe = shad.horizontal(n, 1) / h;
    oe = shad.horizontal(n, 2) / h;
    qp = shad.horizontal(n, 3) / h;
    op = shad.horizontal(n, 4) / h;
  }
  qe = std::max(qe, 0.0);
  qp = std::max(qp, 0.0);
  if (qe > 0.0 || qp > 0.0) {
    oe = std::max(oe, 0.0);
    op = std::max(op, 0.0);
  }
  const double tau = shad.horizontalTrans(n, month);
  double f;
  if (qe == 0.0 && qp == 0.0) {
    f = 1.0;
  } else if ((qe < qp && oe < op) || (qp < qe && op < oe)) {
    const double d = qp - qe;
    const double x = (qp * oe - op * qe) / d + 1.0;
    const double sl = d * std::sqrt((op - oe) * (op - oe) / (d * d) + 1.0);
    const double ae1 = std::sqrt((oe + 1) * (oe + 1) + qe * qe), ae0 = std::sqrt(oe * oe + qe * qe);
    const double ap1 = std::sqrt((op + 1) * (op + 1) + qp * qp), ap0 = std::sqrt(op * op + qp * qp);
    if (qe < qp) {
      if (x <= 0.0) f = viewPast(oe, qe);
      else if (x < 1.0) f = (ap1 - ae1 - sl) * (1.0 - tau) + ae1 - ae0;
      else f = viewPast(op, qp) * (1.0 - tau) + tau * viewPast(oe, qe);
    } else {
      if (x <= 0.0) f = viewPast(op, qp) * (1.0 - tau) + tau * viewPast(oe, qe);
      else if (x < 1.0) f = tau * (ap0 - ae0) + sl * (1.0 - tau) + ae1 - ap0;
      else f = viewPast(oe, qe);
    }
  } else if ((qe < qp && op <= oe) || (qe == qp && op < oe)) {
    f = viewPast(op, qp) * (1.0 - tau) + tau * viewPast(oe, qe);
  } else {
    // qp < qe with oe <= op, or equal projections with oe <= op
    f = viewPast(oe, qe);
  }
  return static_cast<float>(std::clamp(f, 0.0, 1.0));
}

float verticalDiffuseFactor(const Shad& shad, int n, float width) {
  double p1 = 0.0, o1 = 0.0, p2 = 0.0, o2 = 0.0;
  if (width > 0.0f) {
    const double w = width;
    p1 = std::max(0.0, shad.vertical(n, 1) / w);
    o1 = std::max(0.0, shad.vertical(n, 2) / w);
    p2 = std::max(0.0, shad.vertical(n, 3) / w);
    o2 = std::max(0.0, shad.vertical(n, 4) / w);
  }
  double k;
  if (p1 == 0.0 && p2 == 0.0) k = 1.0;
  else if (p1 == 0.0) k = 0.5 * (viewPast(o2, p2) + 1.0);
  else if (p2 == 0.0) k = 0.5 * (viewPast(o1, p1) + 1.0);
  else k = 0.5 * (viewPast(o1, p1) + viewPast(o2, p2));
  return static_cast<float>(std::clamp(k, 0.0, 1.0));
}

namespace {

// The screens' reduction of the sky view of a surface H x W.
float screenDiffuseFactor(EngineState& s, const int (&screens)[3], float height, float width, int month) {
  double reduction = 0.0;
  for (int sc : screens) {
    if (sc <= 0 || s.shad.screen(sc, 3) == 0.0f) continue;
    // A surface without extent has no sky view to share.
    if (height <= 0.0f || width <= 0.0f) continue;
    const float tau = s.shad.screenTrans(sc, month);
    if (tau == 1.0f) continue;
    s.sky.w = width;
    s.sky.h = height;
    s.sky.hs = s.shad.screen(sc, 1);
    s.sky.ws = s.shad.screen(sc, 2);
    s.sky.d = s.shad.screen(sc, 3);
    s.sky.x = s.shad.screen(sc, 4);
    s.sky.y = s.shad.screen(sc, 5);
    float blocked = 0.0f;
    skyshad(s, blocked);
    reduction += static_cast<double>(blocked) * (1.0 - static_cast<double>(tau));
  }
  return static_cast<float>(std::max(0.0, 1.0 - reduction));
}

}  // namespace

void calcdiffuseshading(EngineState& s) {
  const int month = s.tim.tmonth;
  auto& ds = s.diffuseshad;
  const auto& shad = s.shad;
  ds.winKs.fill(1.0f);
  ds.winKh.fill(1.0f);
  ds.winKv.fill(1.0f);
  ds.wallKs.fill(1.0f);
  ds.wallKh.fill(1.0f);
  ds.wallKv.fill(1.0f);

  for (int z = 1; z <= s.zones.nzones; ++z) {
    for (int i = 1; i <= shad.nwin(z); ++i) {
      if (shad.winArea(z, i) == 0.0f) continue;
      const float h = shad.winHeight(z, i), w = shad.winWidth(z, i);
      const int screens[3] = {shad.winScSch1(z, i), shad.winScSch2(z, i), shad.winScSch3(z, i)};
      ds.winKs(z, i) = screenDiffuseFactor(s, screens, h, w, month);
      const float k1 = shad.winHSSch1(z, i) > 0 ? horizontalDiffuseFactor(shad, shad.winHSSch1(z, i), h, month) : 1.0f;
      const float k2 = shad.winHSSch2(z, i) > 0 ? horizontalDiffuseFactor(shad, shad.winHSSch2(z, i), h, month) : 1.0f;
      ds.winKh(z, i) = std::min(k1, k2);
      if (shad.winVShSch(z, i) > 0) ds.winKv(z, i) = verticalDiffuseFactor(shad, shad.winVShSch(z, i), w);
    }
  }
  for (int p = 1; p <= shad.nwall; ++p) {
    const float h = shad.wallHeight(p), w = shad.wallWidth(p);
    const int screens[3] = {shad.wallScSch1(p), shad.wallScSch2(p), shad.wallScSch3(p)};
    ds.wallKs(p) = screenDiffuseFactor(s, screens, h, w, month);
    if (shad.wallHShSch(p) > 0) ds.wallKh(p) = horizontalDiffuseFactor(shad, shad.wallHShSch(p), h, month);
    if (shad.wallVShSch(p) > 0) ds.wallKv(p) = verticalDiffuseFactor(shad, shad.wallVShSch(p), w);
  }
}

// --- Sky view blocked by a screen -----------------------------------------------------------------

double i3a(double a, double b, double c) {
  return a * (b * std::atan(b / a) - (b - c) * std::atan((b - c) / a)) -
         0.5 * a * a * std::log((a * a + b * b) / (a * a + (b - c) * (b - c)));
}

double ij(const Sky& sky, double a, double b, double c) {
  const double d = sky.d;
  const double k1 = std::cos(std::atan(a / d)), k2 = std::cos(std::atan((a + sky.w) / d));
  auto term = [&](double k) {
    const double kb = k * k * b * b, kc = k * k * (b - c) * (b - c);
    return ((std::log(1.0 + kb / (d * d)) - 1.0) * (d * d + kb) - (std::log(1.0 + kc / (d * d)) - 1.0) * (d * d + kc)) /
           (4.0 * k * k);
  };
  return 0.5 * (b * b - (b - c) * (b - c)) * std::log(k1 / k2) - term(k1) + term(k2);
}

double i3b(const Sky& sky, double a, double b, double c) {
  const double d = sky.d;
  return i3a(std::sqrt(d * d + (sky.w + a) * (sky.w + a)), b, c) - i3a(std::sqrt(d * d + a * a), b, c) + ij(sky, a, b, c);
}

double ik(const Sky& sky, double a, double b) {
  const double big = sky.w + a;
  const double p = big * big + b * b, q = a * a + b * b;
  return 0.25 * ((std::log(p) - 1.0) * p - (std::log(q) - 1.0) * q) + big * b * std::atan(big / b) -
         a * b * std::atan(a / b) - 0.5 * b * b * std::log(p / q);
}

double i3(const Sky& sky, double b, double c) {
  const double d = sky.d, x = sky.x, ws = sky.ws;
  const double r1 = std::sqrt(d * d + (b - c) * (b - c)), r2 = std::sqrt(d * d + b * b);
  return 0.5 * (i3b(sky, x, b, c) - i3b(sky, x - ws, b, c) - ik(sky, x, r1) + ik(sky, x, r2) + ik(sky, x - ws, r1) -
                ik(sky, x - ws, r2));
}

double i4(const Sky& sky, double x) { return 0.5 * kPi * x * sky.w - i3(sky, sky.hs + sky.y, x); }

void skyshad(EngineState& s, float& blocked) {
  const Sky& k = s.sky;
  const double full = 0.5 * kPi * k.w * k.h;
  const double top = k.hs + k.y;
  double unblocked;
  if (top <= 0.0) {
    unblocked = full;
  } else if (top <= k.h && k.y <= 0.0) {
    unblocked = 0.5 * kPi * k.w * (k.h - top) + i4(k, top);
  } else if (top <= k.h && k.y > 0.0) {
    unblocked = 0.5 * kPi * k.w * (k.h - top) + i4(k, top) + i3(k, k.y, k.y);
  } else if (top >= k.h && k.y > 0.0 && k.y <= k.h) {
    unblocked = i4(k, k.h) + i3(k, k.y, k.y);
  } else if (top >= k.h && k.y <= 0.0) {
    unblocked = i4(k, k.h);
  } else if (k.y > k.h) {
    unblocked = i3(k, k.y, k.h) + i4(k, k.h);
  } else {
    ListLine l;
    l << "SHOULDN'T HAVE GOT HERE";
    throw EngineStop(l.str(), "Sky view of a screen could not be computed", s.deckPath, kDeckFaultText);
  }
  blocked = static_cast<float>(1.0 - unblocked / full);
}

}  // namespace kelvra
