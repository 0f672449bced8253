#pragma once
// The sun and what it does to the building: the sun's position and the calendar, the sky model,
// the sol-air temperatures of the outside surfaces, the outside shading of walls and windows, the
// heat balance of glazing and the solar gains of windows, skylights and roof windows.
#include <string>

#include "state.h"

namespace kelvra {

// Constants as the solar routines use them: pi and the degree factor in single precision.
inline constexpr double kSolarPi = static_cast<double>(3.14159265358979f);
inline constexpr double kDegRad = 0.017453292;     // degrees to radians
inline constexpr double kRadDeg = 57.29578;        // radians to degrees

// The table sizes of the solar groups that the deck fills, and of the day tables.
void sizeSolarDeckTables(EngineState& s);
void sizeSolarTables(EngineState& s);

// --- Sun and calendar -------------------------------------------------------------------------

// Integer part of a non-negative real.
int intb(double x);
// Day of the year (1 January = 1); every fourth year is a leap year.
void daynumber(int day, int month, int year, int& dayofyear);
// Sun's azimuth (radians clockwise from north, in [0, 2 pi)) and altitude (radians, refraction
// included) at universal time `hour` of the day; latitude and longitude in radians (north and
// east positive). Low-precision almanac algorithm, valid 1950-2050.
void sunazel(int year, int dayofyear, double hour, float latitude, float longitude, float& azimuth,
             float& altitude);
// The sun of a weather record: month, day and the clock hour (0..23) of the step, taken as local
// mean solar time rounded to half hours of the longitude difference (group where).
void solpos(const EngineState& s, int month, int day, float hour, float& azimuth, float& altitude);

// --- Sky and sol-air temperatures -------------------------------------------------------------

// Brightness coefficients of the anisotropic sky; both 0 when the model does not apply.
void perez(float altitude, float ibn, float dh, float& f1, float& f2);
// Everything the sun and sky give in step `step` of the day: sol-air temperatures of every roof
// and wall path, the irradiance of opaque louvres, and the solar and glazing gains of the zones.
// tolerance is handed to the glazing heat balance; windfactor is the largest wind reduction.
void solahf(EngineState& s, int step, float tolerance, float windfactor);
// The second half of solahf: the gains through the windows, skylights and roof windows of every
// zone (called by solahf after the sol-air temperatures).
void solarGains(EngineState& s, int step, float tolerance, float windfactor, float f1, float f2);

// --- Outside shading --------------------------------------------------------------------------

// Whether screen `screen` (> 0) of a surface H x W can shade it for the sun at horizontal shadow
// angle gammap and profile angle omega (radians).
bool screenInView(const Shad& shad, int screen, float height, float width, float gammap, float omega);
// Sunlit fraction (0..1) of a vertical surface H x W with its schemes (0 = none) for the sun at
// (gammap, omega), month from group tim. Stops the run when the fraction exceeds 1.
float calcdirectshad(EngineState& s, float height, float width, int hsch1, int hsch2, int vsch, int sc1, int sc2,
                     int sc3, const bool (&inview)[3], float gammap, float omega);
// The diffuse shading factors of every zone window and wall path for the month of group tim.
void calcdiffuseshading(EngineState& s);
// Fraction of a surface's sky view that the screen of group sky blocks (0..1).
void skyshad(EngineState& s, float& blocked);
// The sky-view integrals of skyshad.
double i3a(double a, double b, double c);
double ij(const Sky& sky, double a, double b, double c);
double i3b(const Sky& sky, double a, double b, double c);
double ik(const Sky& sky, double a, double b);
double i3(const Sky& sky, double b, double c);
double i4(const Sky& sky, double x);
// Diffuse factor of the horizontal scheme n for a surface of height H in month m, and of the
// vertical scheme n for a surface of width W.
float horizontalDiffuseFactor(const Shad& shad, int n, float height, int month);
float verticalDiffuseFactor(const Shad& shad, int n, float width);

// --- Glazing ----------------------------------------------------------------------------------

// One glazed construction as the heat balance reads it. ucg, uf and g refer to the construction's
// own values, because a replacement value given on its card overwrites them for good.
struct Glazing {
  float& ucg;       // centre-of-glass U-value at the standard films
  float& uf;        // frame U-value
  float& g;         // glazed fraction of the opening
  float emisOut = 0.0f, emisIn = 0.0f, alphaFrame = 0.0f, hoStd = 0.0f, hiStd = 0.0f, sref = 0.0f;
  int npanes = 1;
  float tau[10] = {};        // system transmittance at 0, 10, ..., 90 degrees
  float absorb[3][10] = {};  // pane absorptances
  float rnode[4] = {};       // resistances between the nodes
  float rpane[3] = {};       // pane resistances
};
// Glazing of construction c (1..20) from group wind41.
Glazing glazingOf(EngineState& s, int c);

struct GlazingStep {
  float to = 0.0f;          // outdoor temperature
  float v = 0.0f;           // wind speed at the opening
  float tz = 0.0f;          // zone air temperature of the previous step
  float cosTheta = 0.0f;    // cosine of the beam's incidence
  float cosDiffuse = 0.0f;  // cosine standing for the diffuse incidence
  float idir = 0.0f, idif = 0.0f;               // on the opening, after outside shading
  float rc = 0.0f, tauc = 1.0f, alphac = 0.0f;  // curtain; 0, 1, 0 for none
  int thermostat = 0;       // the zone's thermostat switch-on flag
  float tolerance = 0.01f;
  float replacement[4] = {};  // Ucg, Uf, g and the solar value; 0 replaces nothing
};

struct GlazingResult {
  float ho = 0.0f, hi = 0.0f, hci = 0.0f, hri = 0.0f;
  float u = 0.0f;                    // U-value of the opening for the step
  float qt = 0.0f, qf = 0.0f, qp = 0.0f, qc = 0.0f;  // W/m2 of opening
  float tnode[4] = {};               // node temperatures of the last balance (panes, curtain)
};

// The step's heat balance of one window or roof window. cover: 0 curtain open, otherwise drawn;
// set to 0 when there is no curtain. Eleven passes of the balance write a line to the report and,
// without a curtain, stop the run.
void uvalsg(Glazing& gl, short& cover, const GlazingStep& in, GlazingResult& out, TextFile& report);

// Value of a table at 0, 10, ..., 90 degrees at `angle` degrees (linear between the entries).
float interpolateAngle(const float* table, double angle);

}  // namespace kelvra
