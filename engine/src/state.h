#pragma once
// The engine's whole state: one sub-structure per data group, each defined beside the phase that
// owns it (deck/, response/, solar/, airflow/, hourly/, results/). Every phase reads and writes
// the groups directly. The groups the deck fills are sized to the limits before the first card;
// the large tables of the later phases are sized once the deck has been read (sizeAfterDeck).
#include <functional>
#include <string>
#include <vector>

#include "airflow/airflow_state.h"
#include "base/array.h"
#include "deck/deck_state.h"
#include "base/enginelimits.h"
#include "hourly/hourly_state.h"
#include "base/io.h"
#include "response/response_state.h"
#include "results/results_state.h"
#include "solar/solar_state.h"

namespace kelvra {

// Set by the driver before the phases: the time settings and the interpolation weights of the
// stretched time grid.
struct Time {
  int recordInterval = 0;  // minutes between weather records
  int stepLength = 0;      // minutes
  int nstep = 0;           // time steps per hour
  int recordsPerHour = 0;
};

struct Valu {
  Vec1<float> w1, w2, w3;  // (1..193) interpolation weights of the stretched time grid
  float s1 = 0.0f, s2 = 0.0f, s3 = 0.0f;
  int offset = 0;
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
  Exchange exchange;
  Win win;
  Gor gor;
  Hz hz;
  Rf rf;
  Psa psa;
  Psb psb;
  Clim clim;
  Dates dates;
  Sky sky;
  Diffuseshad diffuseshad;
  Val val;
  Common common;
  AirflowState airflow;

  EngineFiles files;
  std::vector<ErrorEntry> errors;  // for the error report, in the order they arose
  // Called with true before the time steps of each simulated day and with false after them (the
  // day's weather is read and its report written outside), for a caller that watches the hourly
  // loop, such as a test of its allocations. Empty in a normal run.
  std::function<void(bool inside)> hourlyLoopProbe;

  explicit EngineState(std::string programFolder);
  // Sizes every group the deck fills to the limits, all values 0.
  void sizeForDeck();
  // Sizes the tables of the later phases for the zones the deck described.
  void sizeAfterDeck();
};

}  // namespace kelvra
