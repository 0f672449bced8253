#pragma once
// The engine's whole state: one sub-structure per data group. Every phase reads and writes the
// groups directly. The groups the deck fills are sized to the limits before the first card; the
// large tables of the later phases are sized once the deck has been read (sizeAfterDeck).
#include <complex>
#include <string>
#include <vector>

#include "airflow_state.h"
#include "array.h"
#include "constants.h"
#include "io.h"
#include "enginelimits.h"
#include "matrix.h"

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

struct Time {
  int recordInterval = 0;  // minutes between weather records
  int stepLength = 0;      // minutes
  int nstep = 0;           // time steps per hour
  int recordsPerHour = 0;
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

struct Valu {
  Vec1<float> w1, w2, w3;  // (1..193) interpolation weights of the stretched time grid
  float s1 = 0.0f, s2 = 0.0f, s3 = 0.0f;
  int offset = 0;
};

struct Mixc {
  float rungeK = 0.0f;
};

struct Data {
  float degToRad = kDegRadSingle;
};

struct Temp {
  Vec1<float> tzone;  // (z) air temperature handed to the airflow network
};

struct Linear {
  FMatrix amat{limits::kMatrixDim, limits::kMatrixDim};
  FMatrix bvec{limits::kMatrixDim, 1};
  // The plant's inverse of the immediate responses among the zones under control, kept while the
  // same zones stay under control (the responses are constant over the run).
  FMatrix plantInverse{1, 1};
  std::vector<int> plantZones;  // the zones it was made for, in order; empty: none made yet
  int plantFlag = 0;            // the inversion's flag
};

struct Ceilingfans {
  float fanenergy = 0.0f;
  Vec1<float> speed, power;  // (z) air speed m/s, total fan power W
  Vec1<int> coolFlag;        // (z) 1: the cooling benefit counts
  Vec1<int> effective;       // (z) 1 when the air speed is above 0.2 m/s
  Vec1<float> benefit;       // (z) cooling temperature benefit, K
  Vec1<int> fanOn;           // (z) 1 while the fans run this step
};

// Groups of the later phases; each phase adds its tables here and sizes them in sizeAfterDeck.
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
struct Wininf {
  Vec1<float> infa, infb;  // (z) infiltration data A and B of the zone card
};
struct Zn {
  Vec1<int> infiltration;      // (z) 1 when A is not 0
  Vec1<int> glazed;            // (z) 1 when the zone has a window or roof window
  Vec2<float> gainS, gainL;    // (hour 0..23, z) sensible and latent internal gains, W
};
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
  long singularPlant = 0;                     // plant solves found singular
  long singularExchange = 0;                  // air-exchange solves found singular
  long ventPasses = 0;                        // passes of the ventilation iteration in the run
  int maxVentPasses = 0;                      // the most passes of one step
  long networkSolutions = 0;                  // airflow-network solutions in the run
  long comfortClosings = 0;                   // windows closed by the comfort rule
  double networkSeconds = 0.0;                // time spent solving the network (not reported)
};
struct En1 {};
// Gebhart absorption factors of the last box (surfaces 1..7).
struct Exchange {
  FMatrix b{limits::kMatrixDim, 7};
};
struct Cord {};
// The box of the last exchange-factor call: edges, window rectangle, areas and emissivities.
struct Win {
  float l1 = 0.0f, l2 = 0.0f, l3 = 0.0f;
  float x0 = 0.0f, x1 = 0.0f, z0 = 0.0f, z1 = 0.0f;  // window along L2 and along L3
  float area[9] = {};                                 // 1..8
  float emis[8] = {};                                 // 1..7
  float f[8][8] = {};                                 // view factors (1..7, 1..7)
};
struct Latent {};
// Frequency responses of the constructions: one column per response entry.
struct Gor {
  int nentry = 0;
  std::vector<int> entryid;                  // [j - 1] identifier of entry j
  Vec2<std::complex<double>> gor;            // (frequency 1..60, entry 1..nentry)
  Vec1<float> omega;                         // (1..60) angular frequencies of the response stage
};
struct Hp {};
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
};
// What the hourly loop hands to the results writer.
struct Psa {
  int mode = 0;          // 1 start, 2 step, 3 day, 4 month, 5 run
  int daysInMonth = 0;
  int step = 0;          // step of the day, 1..N
  Vec1<float> tout;      // (step 1..1440) outdoor temperature
  Vec1<float> tzone;     // (z) zone temperature of the current step
};
// The results writer's working values.
struct Psb {
  Vec1<double> monthSum, periodSum;          // (0..z) sums of the step temperatures
  Vec1<double> monthRange, periodRange;      // (0..z) sums of the daily ranges
  Vec1<float> dayHigh, dayLow;               // (0..z)
  Vec1<int> daySet;                          // (0..z) 1 once the day has a value
  Vec2<float> dayTemps;                      // (step 1..N, 0..z) the current day's temperatures
  Vec2<float> stepHeat, stepSens, stepLat;   // (step 1..1440, z) the day's step energies
  Vec2<int> monthCount, periodCount;         // (bin 1..8, request)
  Vec1<double> monthTempSum, periodTempSum;  // (request)
  int daysEnded = 0, monthsEnded = 0, periodDays = 0;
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

// The surface and the screen of one sky-view calculation.
struct Sky {
  double w = 0.0, h = 0.0, ws = 0.0, hs = 0.0, x = 0.0, y = 0.0, d = 0.0;
};

// Diffuse shading factors of the current month (1 = unshaded): screens, horizontal, vertical.
struct Diffuseshad {
  Vec2<float> winKs, winKh, winKv;     // (z, i) zone windows
  Vec1<float> wallKs, wallKh, wallKv;  // (w) wall sol-air paths
};
struct Conc {};
// The inverse of the exponential-fit matrix (59 x 59), built once.
struct Val {
  Vec2<float> val;  // (k, i)
};

// The group without a name: report switches and shared working values.
struct Common {
  Vec1<int> reportSwitch;  // (1..10) of card 1 1
  std::string weatherName;       // card 1 2 as written
  std::string weatherPath;       // the file found for it
  std::string weatherBaseName;   // 12 characters, heads the hourly temperature file
  float meanOutdoor = 0.0f;
  float startTemperature = 0.0f;  // card 1 23 (default 0.7 x mean + 7.2)
  int repeatsDay1 = 0;
  int repeatFlag = 0;
  float latitudeDegrees = 0.0f;
  Vec1<std::string> windowGlassFile, roofWindowGlassFile, skylightGlassFile;  // (1..20)
  std::string reportName, temperatureName, loadsName, flowName, materialName;
  Vec1<int> nb;  // (1..752) zone coupling table, listed with the tape52 listing
  Vec2<float> texc;      // (path 0..600, step 1..1440) temperature excitations of the day's steps
  Vec1<float> texcLast;  // (path 0..600) those of the last step of the previous day
};

// One entry of the error report for the rating program.
struct ErrorEntry {
  std::string message, file, text;
};

struct EngineFiles {
  TextFile report, temperatures, loads, zorrep, totals, flow;
  RecordFile tape52;
  MessageOutput messages;
  void closeAll();
  // Closes the result files; one that could not be written completely stops the run naming it.
  void closeResults();
};

struct EngineState {
  std::string folder;    // the program folder, ending with "/"
  std::string deckPath;  // the deck "scratch" in it
  int runstatus = 0;

  Zones zones;
  Names names;
  Ch ch;
  Tim tim;
  Time time;
  Where where;
  Wshum wshum;
  Numerics numerics;
  Ventfactors ventfactors;
  Groundr groundr;
  Gground gground;
  Condfa condfa;
  Grid grid;
  Solarcut solarcut;
  Flowfile flowfile;
  Additionalcontrol additionalcontrol;
  Prin2 prin2;
  Wind wind;
  Wind41 wind41;
  Skylight skylight;
  Shad shad;
  Cr cr;
  Mat mat;
  Bss bss;
  Sysa sysa;
  Var var;
  Valu valu;
  Mixc mixc;
  Data data;
  Temp temp;
  Linear linear;
  Ceilingfans ceilingfans;
  Specialzones specialzones;
  Airgaps airgaps;
  Roofspaces roofspaces;
  Subflspaces subflspaces;
  Wininf wininf;
  Zn zn;
  Stuff stuff;
  Sysb sysb;
  En1 en1;
  Exchange exchange;
  Cord cord;
  Win win;
  Latent latent;
  Gor gor;
  Hp hp;
  Hz hz;
  Rf rf;
  Psa psa;
  Psb psb;
  Clim clim;
  Dates dates;
  Sky sky;
  Diffuseshad diffuseshad;
  Conc conc;
  Val val;
  Common common;
  AirflowState airflow;

  EngineFiles files;
  std::vector<ErrorEntry> errors;  // for the error report, in the order they arose

  explicit EngineState(std::string programFolder);
  // Sizes every group the deck fills to the limits, all values 0.
  void sizeForDeck();
  // Sizes the tables of the later phases for the zones the deck described.
  void sizeAfterDeck();
};


}  // namespace kelvra
