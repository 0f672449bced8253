#pragma once
// A windowless box (5 m x 4 m x 2.4 m) run through the whole engine, and the physics it must obey,
// worked out here from the same layers without any of the engine's code: conductances in the
// steady state and the zone's frequency response from the walls' transmission matrices.
#include <complex>
#include <functional>
#include <string>
#include <vector>

#include "state.h"
#include "testfolder.h"

namespace dyn {

struct Material {
  int number;
  double capacity;     // kJ/(m3 K) per metre of thickness, or kJ/(m2 K) for a fixed resistance
  double resistivity;  // m K/W, or m2 K/W for a fixed resistance (the films)
  bool perMetre;
};

// Film resistances of the material file the box is run with (m2 K/W): inside, outside of walls and
// roofs, outside of floors.
inline constexpr double kInsideFilm = 0.12, kOutsideFilm = 0.04, kFloorOutsideFilm = 0.06;

// The materials of the boxes, with their engine numbers.
enum : int { kPlywood = 61, kMineralWool = 62, kConcrete = 63, kPlasterboard = 64, kBrick = 65, kGround = 902 };
const std::vector<Material>& materials();

struct Layer {
  int material;
  double mm;
};
using Construction = std::vector<Layer>;  // from the outside face to the zone

struct Box {
  Construction wall, roof, floor;
  double ach = 0.5;        // infiltration constant A of the zone card
  double gains = 0.0;      // sensible internal gains, W, every hour
  double heating = -99.0;  // heating limit, C, every hour; -99 none
  bool onGround = false;   // the floor lies on the ground (its chain starts with the ground contact)
  // false: no material file; the deck carries the materials on material cards and the films are 0.
  bool materialFile = true;
  // Geometry: four walls of 12, 12, 9.6 and 9.6 m2, roof and floor 20 m2, volume 48 m3.
  static constexpr double kWallArea = 43.2, kRoofArea = 20.0, kFloorArea = 20.0, kVolume = 48.0;
};

// A light box (timber, wool, plasterboard) and a heavy one (the same insulation between concrete).
Box lightBox();
Box heavyBox();
Box brickVeneerBox();
// The brick-veneer box on a concrete slab on the ground.
Box slabBox();

// Hourly outdoor temperatures of one day (24 values, hours 0..23), written with the one decimal of
// the weather record.
using Day = std::vector<double>;
Day constantDay(double t);
Day sineDay(double mean, double amplitude, double peakHour);

struct Result {
  double heating = 0.0;      // MJ over the days after the warm-up
  Day zone, outdoor;         // the last day's hourly temperatures as the engine holds them
  float lastZone = 0.0f;     // the zone temperature of the last step
  int runstatus = -1;
};

// Writes the deck, the material file and `days` days of the given weather (no sun, no wind, cloud
// digit 9) into a fresh program folder, runs the engine with `warmup` repeats of the first day and
// returns what it found.
Result run(const Box& box, const Day& weather, int days, int warmup);

// Independent physics.
double uValue(const Construction& c, double outsideFilm, double insideFilm);  // W/(m2 K)
double infiltrationConductance(const Box& box);                                // W/K
double totalConductance(const Box& box);                     // W/K
// The zone air temperature's complex response to the outdoor temperature at angular frequency w
// (rad/s), from the transmission matrices of the layers, the infiltration and the air node. Without
// the floor, the floor is taken as a perfect insulator.
std::complex<double> zoneResponse(const Box& box, double w, bool withFloor = true);

// The complex amplitude of the daily harmonic of 24 hourly values.
std::complex<double> dailyHarmonic(const Day& values);

}  // namespace dyn
