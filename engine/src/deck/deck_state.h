#pragma once
// The data groups the deck reader fills from the cards: project, zones, constructions, glazing,
// shading, materials, thermostats, controls and gains.
#include <string>

#include "base/array.h"
#include "base/constants.h"
#include "base/enginelimits.h"

namespace kelvra {

struct Zones {
  int nzones = 1;    // the highest zone number on an element card
  Vec1<float> zvol;  // (z) zone volume, m3
};

struct Names {
  Vec1<std::string> zoneName;          // (z) 15 characters
  Vec1<std::string> constructionName;  // (c) 80 characters
  Vec1<std::string> zoneType;          // (z) 6 characters
  Vec1<std::string> glazingName;       // (c = 1..20) glazing system names
  Vec1<std::string> firstElementCard;  // (z) the zone's first element card, to name it in a stop
};

struct Ch {
  std::string jobName;   // 36 characters
  std::string date;      // 10
  std::string location;  // 12
};

struct Tim {
  int year = 0;
  int tday = 0;
  int tmonth = 0;
};

struct Where {
  float latitude = 0.0f;         // radians
  float longitude = 0.0f;        // radians
  float refLongitude = 0.0f;     // degrees
  float clockCorrection = 0.0f;  // hours
};

struct Wshum {
  int wshum = 0;  // 1: wind speed and moisture in the hourly temperature file
};

struct Numerics {
  int maxItV = 0, maxIVI = 0, maxItT = 0, maxItG = 0;
  float urfV = 0.0f, urfT = 0.0f, convV = 0.0f, convVI = 0.0f, convT = 0.0f, convG = 0.0f;
};

struct Ventfactors {
  float shielding = 0.0f;
};

struct Groundr {
  float reflectance = 0.0f;
};

struct Gground {
  float slabArea = 0.0f, perimeter = 0.0f, wallThickness = 0.0f, conductivity = 0.0f, diffusivity = 0.0f,
        edgeInsulation = 0.0f;
};

struct Condfa {
  float condarea = 0.0f;
};

struct Grid {
  int grid = limits::kShadingGridDefault;  // cells along each side of a shaded surface
};

struct Solarcut {
  float solarcut = 0.0f;  // cut-off solar altitude, degrees
};

struct Flowfile {
  int flowrep = 0;  // 1: write the flow report
};

struct Additionalcontrol {
  float openLowTemp = 19.0f;   // opening-fraction rule thresholds
  float openHighTemp = 20.0f;
  float openFactor = 0.8f;
  int openIterations = 50;
  float coolCutOff = -99.0f;   // plant
  float heatCutOff = 99.0f;
  Vec1<int> heatMonths;        // (1..12) switch table 1
  Vec1<int> coolMonths;        // (1..12) switch table 2
  int stickiness = 1;          // steps a controlled opening keeps its state
  float coolLeeway = 2.5f;
  int airSpeedMethod = 0;
};

struct Prin2 {
  std::string extraResultsName;  // card 1 8, "None" for no file
  int ntempz = 0;
  Vec1<int> tempz;  // zones listed in the hourly temperature file
  int ndist = 0;    // temperature-distribution requests
  Vec1<int> distZone, distFirst, distLast;  // (1..150) zone, first hour, last hour (24 as 0)
};

struct Wind {
  Vec1<float> wsred;     // (z) wind speed reduction factor
  float wsredMax = 0.0f;
  Vec2<float> ocp;       // (z,n) pressure coefficient of an opening for the current wind direction
  Vec2<float> cpval;     // (set position 1..999, sector 1..8)
  int ncpset = 0;
};

// Glazing of window and roof-window constructions (numbers 1..20) and the covering tables.
struct Wind41 {
  Vec1<float> uval;                 // (c) overall U-value
  Vec1<float> frameU, glassFraction, frameA;  // (c)
  Vec2<float> replacement;          // (c, 1..4)
  // The glazing system of the glass data file, per construction (1..20; roof windows under their
  // own number): panes, centre-of-glass U-value, outer and inner emissivity, standard outside
  // and inside films, reference solar value, node and pane resistances, transmittance and pane
  // absorptances at incidence 0, 10, ..., 90 degrees.
  Vec1<int> npanes;                 // (c) 1..3
  Vec1<float> ucg, emisOut, emisIn, hoStd, hiStd, sref;  // (c)
  Vec2<float> rnode;                // (c, 1..4) resistances between the nodes
  Vec2<float> rpane;                // (c, 1..3)
  Vec2<float> trans;                // (c, 1..10)
  Vec3<float> absorb;               // (c, pane 1..3, 1..10)
  Vec2<float> curtain;              // (1..20, 1..3) AddedR, Trans, Abs of window curtains
  Vec1<float> windowBlind;          // (1..20) outdoor-blind shading factor of windows
  Vec1<float> skylightBlind;        // (1..20) of skylights and roof windows
  Vec1<std::string> glazingCode;    // (c) 11 characters, as found in the glass data file
};

struct Skylight {
  Vec1<int> kind;             // (n = 1..10) 3 roof window, else skylight
  Vec1<float> uval, frameF;   // (n)
  Vec2<float> replacement;    // (n, 1..4)
  Vec2<float> roofCurtain;    // (1..20, 1..3) curtains of roof windows
  Vec1<float> frameU;         // (n)
  Vec1<float> glassU;         // (n) U-value of the glazing from the skylight glass file
  // Skylight glass data (types 1 and 2): transmittance at incidence 0, 10, ..., 90 degrees, the
  // conductance used with a diffuser and the diffuser factor.
  Vec2<float> trans;          // (n, 1..10)
  Vec1<float> udiff, diffuser;  // (n)
};

struct Shad {
  Vec2<float> horizontal;       // (scheme, 1..4) EaveP, EaveO, PergP, PergO
  Vec2<float> horizontalTrans;  // (scheme, 1..12) monthly transmission of the pergola
  Vec2<float> vertical;         // (scheme, 1..4) LeftP, LeftO, RightP, RightO
  Vec2<float> screen;           // (scheme, 1..5) Height, Width, Dist, OffH, OffV
  Vec2<float> screenTrans;      // (scheme, 1..12)

  // Per zone, in card order: its windows (1..30) and its skylights and roof windows (1..10).
  Vec1<int> nwin, nsky;                                  // (z)
  Vec2<int> winCons;                                     // (z, i) construction 1..10
  Vec2<float> winHeight, winWidth, winArea, winAzim;     // (z, i) m, m, m2, degrees
  Vec2<int> winHSSch1, winHSSch2, winVShSch, winScSch1, winScSch2, winScSch3, winCurtn, winBlind;
  Vec2<int> skyCons;                                     // (z, j) construction 11..20
  Vec2<float> skyArea, skyAzim, skySlope;                // (z, j) m2, degrees, degrees
  Vec2<int> skyShadI, skyShadE, skyZonlit, skyDiff;      // curtain, blind, zone lit, diffuser
  Vec2<float> skyShLen, skyShArea, skyShRefl, skyShRes;  // shaft length, area, reflectance, resistance
  // Sol-air paths of the whole building.
  int nroof = 0;
  Vec1<float> roofAzim, roofSlope, roofAbsE, roofEmiss;  // (p) degrees, degrees
  int nwall = 0;
  Vec1<float> wallHeight, wallWidth, wallAzim, wallAbsE, wallEmiss;  // (w)
  Vec1<int> wallHShSch, wallVShSch, wallScSch1, wallScSch2, wallScSch3;  // (w)
  // What the deck gives of skylights beyond the solar gains: the vertical-shaft type and area.
  Vec2<int> skyVType;                                    // (z, j)
  Vec2<float> skyVArea;                                  // (z, j)
  // Opaque louvres of each zone, in card order, and how many openings are bound to them.
  Vec1<int> nlouvre, louvreBound;                        // (z)
  Vec2<int> louvrePath, louvreCons;                      // (z, i)
};

struct Cr {
  Vec1<float> mcap, mres, mres2;  // (m)
  Vec1<int> mthick;               // (m) 1: resistance per metre of thickness
};

struct Mat {
  Vec1<std::string> name;  // (m) 60 characters
};

struct Bss {
  Vec1<int> iuse, nlay;      // (c)
  Vec2<int> lmat;            // (c, layer)
  Vec2<float> lthick;        // (c, layer) mm
  Vec1<float> uval;          // (c)
  float rfilm[3] = {0.0f, 0.0f, 0.0f};
  int inputerror = 0;        // 1 after any card with illegal data
  // Per-zone element tables of the deck reader, one entry per element card in card order.
  Vec1<int> nel;             // (z) element cards read for the zone
  Vec2<int> elcon;           // (e, z) construction number (the item code)
  Vec2<float> elarea;        // (e, z) area
  Vec2<float> elabsi;        // (e, z) inside absorptance AbsI
  Vec2<float> elshgf;        // (e, z) solar fraction SHGFra / SHGF (the zone model may replace it)
  Vec2<int> eladjz;          // (e, z) AdjZ of partitions 51..140, else 0
  Vec2<int> elpath;          // (e, z) sol-air path of a wall (21..30) or roof (31..40), else 0
  Vec2<float> elheight;      // (e, z) Height of a window (1..10)
  Vec1<float> floorsum, ceilsum;  // (z) solar sums of floors and of ceilings
  Vec1<int> estsg;           // (z) EstSG of the zone card
  Vec1<int> ownslot;         // (z) 1: the zone's own heat-input slot is marked
};

struct Sysa {
  Vec2<float> cool;  // (step 0..1439, z) upper limit, 99 none
  Vec2<float> heat;  // (step 0..1439, z) lower limit, -99 none
  Vec1<int> heated, cooled;  // (z)
  int hvac = 0;      // 1 once any heating or cooling thermostat card was read
  int ncondz = 0;
  Vec1<int> condz;
};

struct Var {
  Vec2<float> v;  // (1..18, z) control values of zone cards 601..605
};

struct Data {
  float degToRad = kDegRadSingle;
};

struct Wininf {
  Vec1<float> infa, infb;  // (z) infiltration data A and B of the zone card
};

struct Zn {
  Vec1<int> infiltration;      // (z) 1 when A is not 0
  Vec1<int> glazed;            // (z) 1 when the zone has a window or roof window
  Vec2<float> gainS, gainL;    // (hour 0..23, z) sensible and latent internal gains, W
};

}  // namespace kelvra
