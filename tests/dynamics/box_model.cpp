/*
 * Builds a one-zone box and gives two independent views of its thermal behaviour. run writes the
 * deck, weather and material files of a box into a folder, runs the engine there and collects the
 * temperatures and heating. uValue, totalConductance and zoneResponse work out steady and periodic
 * behaviour directly from the same constructions and material list, so results can be compared.
 * dailyHarmonic reduces 24 hourly values to one complex number that fits the convention of
 * zoneResponse.
 */
#include "box_model.h"

#include <cmath>
#include <cstdio>

#include "driver.h"
#include "fixtures.h"

using namespace kelvra;

namespace dyn {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The zone model lumps the air and the light contents of a zone into one capacity at the air node.
constexpr double kAirNodeCapacity = 1250.0;  // J/(m3 K)
// Used for the heat carried by infiltrating air; storage at the zone node uses kAirNodeCapacity
// instead.
constexpr double kAirHeatCapacity = 1207.0;  // J/(m3 K)

// Finds a material by number and throws on an unknown one. The reference stays valid because it
// points into the static list of materials().
const Material& material(int number) {
  for (const auto& m : materials())
    if (m.number == number) return m;
  throw std::invalid_argument("unknown material " + std::to_string(number));
}

Layers layersOf(const Construction& c) {
  Layers l;
  for (const auto& layer : c) l.push_back({layer.material, layer.mm});
  return l;
}

// Assembles the deck line by line in the order the engine reads it: project data, constructions,
// then the zone with its elements and schedules, closed by card 9. Values sit in fixed columns, so
// widths in the formats and literals must not change.
std::vector<std::string> boxCards(const Box& box, int warmup) {
  char card23[64];
  std::snprintf(card23, sizeof card23, " 1 23   %6d%6d%6.1f", warmup, 0, 15.0);
  std::vector<std::string> d = {
      "C  Data type 1: Project data",
      " 1  1   Dynamics box                        1/7/24    Sydney      2003000000000",
      " 1  2   LIB\\WEATHER\\CLIMAT01.TXT",
      " 1  3     -339  1512  1500",
      " 1  7   output.txt",
      " 1  9   Temperatures/box.tem",
      " 1 10   energy.txt",
      // The slab's area and perimeter feed the ground model of a floor on the ground.
      " 1 15     0.20" + fields({box.onGround ? Box::kFloorArea : 0.0, box.onGround ? 18.0 : 0.0, 0.0, 0.0, 0.0,
                                 0.0, Box::kFloorArea}),
      card23,
  };
  // Without the material file, cards define the per-metre materials alone. The film numbers 903,
  // 906 and 916 then have no record, and totalConductance leaves the films out to match.
  if (box.materialFile) {
    d.push_back(" 1 27   LIB\\MATDATA.BIN");
  } else {
    for (const auto& m : materials())
      if (m.perMetre) d.push_back(materialCard(m.number, m.capacity, m.resistivity, 0.0, 1, "Material"));
  }
  const std::vector<std::string> rest = {
      "C  Data type 2: Constructions",
      nameCard(21, "Wall"),
      opaqueCard(21, layersOf(box.wall)),
      nameCard(31, "Roof"),
      opaqueCard(31, layersOf(box.roof)),
      nameCard(41, "Floor"),
      opaqueCard(41, layersOf(box.floor)),
      "C  Data type 3: Zones",
      zoneCard(1, "BOX", Box::kVolume, "Normal", {}, 0, box.ach, 0.0, 1.0),
  };
  d.insert(d.end(), rest.begin(), rest.end());
  // No sun reaches the box and the walls absorb none: only the air temperature drives it.
  d.push_back(itemCard(1, 21, {2.4, 5.0, 12.0, 0.0, 0.0, 0.5, 0.9, 0, 0, 0, 0, 0, 0.1, 0}));
  // The four walls add up to 12 + 12 + 9.6 + 9.6 = 43.2 m2. The conductance functions take them
  // together as Box::kWallArea, so a change here has to be made there as well.
  d.push_back(itemCard(1, 21, {2.4, 5.0, 12.0, 180.0, 0.0, 0.5, 0.9, 0, 0, 0, 0, 0, 0.1, 0}));
  d.push_back(itemCard(1, 21, {2.4, 4.0, 9.6, 90.0, 0.0, 0.5, 0.9, 0, 0, 0, 0, 0, 0.1, 0}));
  d.push_back(itemCard(1, 21, {2.4, 4.0, 9.6, 270.0, 0.0, 0.5, 0.9, 0, 0, 0, 0, 0, 0.1, 0}));
  d.push_back(itemCard(1, 31, {Box::kRoofArea, 0.0, 0.0, 0.0, 0.3, 0.9, 0.3}));
  d.push_back(itemCard(1, 41, {Box::kFloorArea, 0.5, 0.6}));
  if (box.gains != 0.0) {
    d.push_back(itemCard(1, 401, std::vector<double>(12, box.gains), 1));
    d.push_back(itemCard(1, 402, std::vector<double>(12, box.gains), 1));
  }
  // A value of -99 or less means no heating: no thermostat cards are written, and the zone floats.
  // Two cards are needed to cover 24 hours.
  if (box.heating > -99.0) {
    d.push_back(itemCard(1, 501, std::vector<double>(12, box.heating), 1));
    d.push_back(itemCard(1, 502, std::vector<double>(12, box.heating), 1));
  }
  d.push_back(" 9");
  return d;
}

// Records from 1 January: month, day, hour, dry bulb, moisture 8 g/kg, calm, cloud digit 9, no sun.
std::string weatherOf(const Day& day, int days) {
  static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::string text;
  for (int d = 0; d < days; ++d) {
    // Days past 365 start again at 1 January. For d = 31, doy is not below January's 31 days, so
    // it drops to 0 and month becomes 1: 1 February.
    int doy = d % 365, month = 0;
    while (doy >= lengths[month]) doy -= lengths[month++];
    for (int h = 0; h < 24; ++h) {
      char line[64];
      // Temperature goes out in tenths of a degree, so 22.5 is written as 225. The other columns
      // are fixed-width too and must keep their places.
      std::snprintf(line, sizeof line, "    %2d%2d%2d%4ld 80    %3d%2d%1d          %3d%4d\n", month + 1, doy + 1, h,
                    std::lround(day[static_cast<std::size_t>(h)] * 10.0), 0, 0, 9, 0, 0);
      text += line;
    }
  }
  return text;
}

using cd = std::complex<double>;

// Transmission matrix [[a, b], [c, d]] of a chain from the outside face to the zone face:
// (T, q) outside = M (T, q) inside, q flowing towards the zone.
struct Matrix {
  cd a = 1.0, b = 0.0, c = 0.0, d = 1.0;
  // The outer layer stands on the left. Matrix products do not commute, so swapping the factors
  // would reverse the layers.
  Matrix operator*(const Matrix& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d};
  }
};

// The heat flow passes unchanged, and the temperature drops by r times the flow.
Matrix resistance(double r) { return {1.0, r, 0.0, 1.0}; }

Matrix slab(double r, double cap, double w) {
  // Without storage, or in the steady state, g would be 0 and sinh(g) / g would become 0 / 0, so
  // the layer is treated as a plain resistance.
  if (cap == 0.0 || w == 0.0) return resistance(r);
  // A layer with capacity but no resistance keeps one temperature and takes up i w cap times it;
  // the general form would divide by r.
  if (r == 0.0) return {1.0, 0.0, cd(0.0, w * cap), 1.0};
  // The exact solution for a uniform layer under a temperature swinging at angular frequency w, in
  // radians per second.
  const cd g = std::sqrt(cd(0.0, w * r * cap));
  return {std::cosh(g), r * std::sinh(g) / g, g * std::sinh(g) / r, std::cosh(g)};
}

Matrix chain(const Construction& c, double outsideFilm, double w) {
  Matrix m = resistance(outsideFilm);
  for (const auto& layer : c) {
    const Material& mat = material(layer.material);
    // Per-metre materials scale with the thickness in metres; the others count once. 150 mm of
    // concrete gives 0.15 / 1.4 = 0.107 resistance and 2000 x 1000 x 0.15 = 300000 J/(m2 K), the
    // 1000 turning kJ into J.
    const double t = mat.perMetre ? layer.mm * 0.001 : 1.0;
    m = m * slab(mat.resistivity * t, mat.capacity * 1000.0 * t, w);
  }
  return m * resistance(kInsideFilm);
}

}  // namespace

// Resistivities of the per-metre materials are written as 1 over the conductivity. The films and
// the ground entry carry a resistance as it stands, whatever the layer thickness.
const std::vector<Material>& materials() {
  static const std::vector<Material> list = {
      {kPlywood, 650.0, 1.0 / 0.13, true},        {kMineralWool, 20.0, 1.0 / 0.04, true},
      {kConcrete, 2000.0, 1.0 / 1.4, true},       {kPlasterboard, 700.0, 1.0 / 0.25, true},
      {kBrick, 1500.0, 1.0 / 0.8, true},          {903, 0.0, kInsideFilm, false},
      {906, 0.0, kOutsideFilm, false},            {916, 0.0, kFloorOutsideFilm, false},
      {kGround, 0.0, 0.0, false},
  };
  return list;
}

// Layers are listed from the outside inwards, the order that chain multiplies them in.
Box lightBox() {
  Box b;
  b.wall = {{kPlywood, 12.0}, {kMineralWool, 90.0}, {kPlasterboard, 13.0}};
  b.roof = {{kPlywood, 12.0}, {kMineralWool, 150.0}, {kPlasterboard, 13.0}};
  b.floor = {{kMineralWool, 100.0}, {kPlywood, 19.0}};
  return b;
}

Box heavyBox() {
  // The same insulation, with the mass inside it.
  Box b;
  b.wall = {{kPlywood, 12.0}, {kMineralWool, 90.0}, {kConcrete, 150.0}};
  b.roof = {{kPlywood, 12.0}, {kMineralWool, 150.0}, {kConcrete, 150.0}};
  b.floor = {{kMineralWool, 100.0}, {kConcrete, 150.0}};
  return b;
}

Box brickVeneerBox() {
  Box b;
  b.wall = {{kBrick, 110.0}, {kMineralWool, 90.0}, {kPlasterboard, 10.0}};
  b.roof = {{kPlywood, 12.0}, {kMineralWool, 150.0}, {kPlasterboard, 10.0}};
  b.floor = {{kMineralWool, 50.0}, {kConcrete, 100.0}};
  return b;
}

// Brick veneer walls and roof on a concrete slab. onGround goes with the ground layer: it makes
// boxCards pass the slab's area and perimeter to the ground model.
Box slabBox() {
  Box b = brickVeneerBox();
  b.floor = {{kGround, 0.0}, {kConcrete, 100.0}};
  b.onGround = true;
  return b;
}

Day constantDay(double t) { return Day(24, t); }

Day sineDay(double mean, double amplitude, double peakHour) {
  Day d(24);
  for (int h = 0; h < 24; ++h) {
    const double t = mean + amplitude * std::cos(2.0 * kPi * (h - peakHour) / 24.0);
    // Rounding here keeps this day equal to what the engine reads. For mean 20, amplitude 5 and
    // peak hour 15, hour 14 is 24.83 and becomes 24.8.
    d[static_cast<std::size_t>(h)] = std::round(t * 10.0) / 10.0;  // as the weather record holds it
  }
  return d;
}

Result run(const Box& box, const Day& weather, int days, int warmup) {
  TestFolder f;
  f.write("scratch", ::deckOf(boxCards(box, warmup)));
  f.write("LIB/WEATHER/CLIMAT01.TXT", weatherOf(weather, days));
  // Writing a placeholder file makes the output folder exist before the engine needs it.
  f.write("Temperatures/.keep", "");
  std::vector<MaterialRow> rows;
  for (const auto& m : materials())
    rows.push_back({m.number, "Material " + std::to_string(m.number), static_cast<float>(m.capacity),
                    static_cast<float>(m.resistivity), 0.0f, m.perMetre ? 'Y' : 'N'});
  writeMaterialFile(f, "LIB/MATDATA.BIN", rows);

  EngineState s(f.path());
  runEngine(s);
  Result r;
  r.runstatus = s.runstatus;
  // After a failed run the temperature lists stay empty, so a caller has to look at runstatus
  // before indexing them.
  if (s.runstatus != 0 || s.zones.nzones != 1) return r;
  // The heating total is read only when a conditioned zone exists; otherwise the result keeps its
  // initial value.
  if (s.sysa.ncondz > 0) r.heating = s.sysb.yearHeat(1);
  // Steps count from 1, so step k ends up at index k - 1. Column 0 holds the outdoor air and
  // column 1 the zone.
  for (int step = 1; step <= 24; ++step) {
    r.zone.push_back(s.psb.dayTemps(step, 1));
    r.outdoor.push_back(s.psb.dayTemps(step, 0));
  }
  r.lastZone = s.stuff.tlast(1);
  return r;
}

// Adds the resistances in series. The light box's wall without films gives 0.092 + 2.25 + 0.052 =
// 2.394, so U is 0.418.
double uValue(const Construction& c, double outsideFilm, double insideFilm) {
  double r = outsideFilm + insideFilm;
  for (const auto& layer : c) {
    const Material& m = material(layer.material);
    r += m.resistivity * (m.perMetre ? layer.mm * 0.001 : 1.0);
  }
  return 1.0 / r;
}

double infiltrationConductance(const Box& box) {
  // The zone card's air changes, reduced as the zone model reduces them for ordinary zones.
  return Box::kVolume * box.ach / (0.025 * box.ach + 1.0) * kAirHeatCapacity / 3600.0;
}

double totalConductance(const Box& box) {
  // Films count only when the material file supplies them, in step with boxCards.
  const double films = box.materialFile ? 1.0 : 0.0;
  const double in = films * kInsideFilm, out = films * kOutsideFilm, floorOut = films * kFloorOutsideFilm;
  return Box::kWallArea * uValue(box.wall, out, in) + Box::kRoofArea * uValue(box.roof, out, in) +
         Box::kFloorArea * uValue(box.floor, floorOut, in) + infiltrationConductance(box);
}

// Ratio of zone to outdoor temperature as a complex number at angular frequency w: its size is the
// damping and its angle the delay. It comes from the heat balance of the air node, drive x T_out =
// self x T_zone. At w = 0 each a is 1, drive equals self and the ratio is 1.
std::complex<double> zoneResponse(const Box& box, double w, bool withFloor) {
  // Heat into the zone through a construction of area A: A (T_out - a T_zone) / b.
  struct Part {
    double area;
    Matrix m;
  } parts[] = {{Box::kWallArea, chain(box.wall, kOutsideFilm, w)},
               {Box::kRoofArea, chain(box.roof, kOutsideFilm, w)},
               {withFloor ? Box::kFloorArea : 0.0, chain(box.floor, kFloorOutsideFilm, w)}};
  // Infiltration has no storage on its way, so it enters both sums as a real number; the air
  // node's capacity adds to self alone.
  const double g = infiltrationConductance(box);
  cd drive = g, self = g + cd(0.0, w * kAirNodeCapacity * Box::kVolume);
  for (const auto& p : parts) {
    drive += p.area / p.m.b;
    self += p.area * p.m.a / p.m.b;
  }
  return drive / self;
}

// First harmonic of 24 hourly values. The factor 2/24 makes its size the amplitude, and the mean
// cancels out: a cosine of amplitude 5 peaking at hour 15 gives size 5 and angle -2 pi x 15 / 24.
// Dividing the zone's harmonic by the outdoor one gives a ratio comparable with zoneResponse.
std::complex<double> dailyHarmonic(const Day& values) {
  cd sum = 0.0;
  for (int h = 0; h < 24; ++h)
    sum += values[static_cast<std::size_t>(h)] * std::exp(cd(0.0, -2.0 * kPi * h / 24.0));
  return sum * (2.0 / 24.0);
}

}  // namespace dyn
