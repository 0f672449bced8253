#pragma once
// The data groups of the hourly loop: the day's excitations and weather, the calendar, the plant
// and its accumulators, the ceiling fans.
#include <vector>

#include "base/array.h"
#include "base/matrix.h"

namespace kelvra {

// The heat excitations of every step of the day and what the solar gains need of the hourly loop.
struct Stuff {
  Vec2<float> hexc;         // (path 0..600, step 1..1440)
  float umax = 0.0f;        // the highest and lowest glazing U-value of the run
  float umin = 100.0f;
  Vec2<int> winCover;       // (step, z) indoor covering of windows: 0 open, 1 drawn, 2 by the sun
  Vec2<int> roofCover;      // (step, z) the same for roof windows
  Vec1<int> thermoOn;       // (z) thermostat switch-on flag of the step
  Vec1<float> tlast;        // (z) zone air temperature at the end of the previous step
};

// The plant: zone humidity, the hour's loads and the energy and peak accumulators.
struct Sysb {
  Vec1<float> wzone;      // (z) humidity ratio of the zone air, g/kg
  Vec1<float> coilFlow;   // (z) coil air flow, L/s
  float supplyTemp = 14.0f;
  float outdoorFraction = 0.0f;
  Vec1<float> sensLoad, latLoad;              // (z) the hour's loads, W
  Vec1<float> hourHeat, hourSens, hourLat;    // (z) the hour's energies, MJ
  Vec1<float> dayHeat, daySens, dayLat;       // (z) running sums of the day, MJ
  Vec1<float> monthHeat, monthSens, monthLat; // (z)
  Vec1<float> yearHeat, yearSens, yearLat;    // (z)
  Vec2<float> peakHeat, peakSens, peakLat;    // (1 day, 2 month, 3 year; z) kW
  Vec1<int> conditionedHour;                  // (z) 1 when the plant served the zone this hour
  int nplant = 0;                             // zones the plant serves this hour
  Vec1<int> plantZone, plantOn;
  Vec1<float> plantTarget, plantInput;
  // The inverse of the immediate responses among the zones under control, kept while the same
  // zones stay under control (the responses are constant over the run).
  FMatrix plantInverse{1, 1};
  std::vector<int> plantInverseZones;         // the zones it was made for, in order; empty: none yet
  int plantInverseFlag = 0;                   // the inversion's flag
  long singularPlant = 0;                     // plant solves found singular
  long singularExchange = 0;                  // air-exchange solves found singular
  long ventPasses = 0;                        // passes of the ventilation iteration in the run
  int maxVentPasses = 0;                      // the most passes of one step
  long networkSolutions = 0;                  // airflow-network solutions in the run
  long comfortClosings = 0;                   // windows closed by the comfort rule
  double networkSeconds = 0.0;                // time spent solving the network (not reported)
};

struct Ceilingfans {
  float fanenergy = 0.0f;
  Vec1<float> speed, power;  // (z) air speed m/s, total fan power W
  Vec1<int> coolFlag;        // (z) 1: the cooling benefit counts
  Vec1<int> effective;       // (z) 1 when the air speed is above 0.2 m/s
  Vec1<float> benefit;       // (z) cooling temperature benefit, K
  Vec1<int> fanOn;           // (z) 1 while the fans run this step
};

// Day arrays over the steps 1..1440 of the day.
struct Clim {
  Vec1<float> salt, sazi;   // solar altitude and azimuth, radians (azimuth clockwise from north)
  Vec1<float> dhor, dnor;   // diffuse horizontal and direct normal irradiance, W/m2
  Vec1<int> cloud;          // cloud digit 0..9
  Vec1<float> tdb, wspd, moist, wdir;  // dry bulb C, wind m/s, moisture g/kg, wind direction degrees
  Vec1<float> gbeam, rso;   // effective beam irradiance W/m2, outside surface resistance m2K/W
  float dayHigh = -999.0f;  // the day's highest dry bulb
};

struct Dates {
  int day = 0, month = 0;          // the current day
  int firstDay = 0, firstMonth = 0;
};

}  // namespace kelvra
