/*
 * Reads the input deck card by card into the engine state and then creates the output files of the
 * run. readat sets the defaults, then sends each card by its data type to the project,
 * construction or zone reader. Values go straight into the state, so a card that uses the tables
 * sees only what has been read so far. An IllegalData fault is echoed and reading goes on, while
 * an EngineStop leaves readat. createOutputs relies on the names and switches the deck has set, so
 * it comes after readat, and it compares the names with the files in use before it creates the
 * first one.
 */
#include "deck/deck.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "deck/constructions_deck.h"
#include "deck/datafiles.h"
#include "base/enginepaths.h"
#include "response/tape52.h"
#include "deck/weather.h"
#include "deck/zones_deck.h"

namespace kelvra {

namespace {

// Card text as the error report may hold it: one line of printable characters.
std::string printable(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u >= 0x7F) ? '?' : c;
  }
  const std::size_t end = out.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : out.substr(0, end + 1);
}

// A card index of 1 or more; above the limit the card's own stop message applies.
int indexOrStop(const EngineState& s, int value, int limit, const std::string& stopMessage) {
  // The two faults differ in weight: below 1 only this card is reported and reading goes on, above
  // the limit the run stops.
  if (value < 1) throw IllegalData("index below 1");
  if (value > limit) stopForDeck(s.deckPath, stopMessage);
  return value;
}

std::string outputName(const EngineState& s, const Card& card, int cardNumber) {
  const std::string name = card.trimmedText(9, 188);
  // An empty name is passed on here; requireName refuses it later if the file is needed.
  if (name.empty()) return name;
  if (!outputPathInside(s.folder, name)) {
    ListLine l;
    l << "OUTPUT FILE NAME ON CARD 1" << cardNumber << " LIES OUTSIDE THE PROGRAM FOLDER: " << name;
    stopForDeck(s.deckPath, l, "Output file name on card 1 " + std::to_string(cardNumber) + " lies outside the program folder: " + name);
  }
  return name;
}

void echoIllegal(EngineState& s, const Card& card, const IllegalData& e) {
  s.files.messages.line(" " + card.image().substr(0, 80));
  s.files.messages.line("     **ERROR** Illegal data in field on above card");
  s.bss.inputerror = 1;
  ErrorEntry entry;
  entry.message = "Illegal data in field on card: " + printable(card.image().substr(0, 80));
  // A fault in a data file may carry that file's path; without one the deck is named.
  entry.file = e.file().empty() ? s.deckPath : e.file();
  entry.text = kDeckFaultText;
  s.errors.push_back(entry);
}

float rounded(double x) { return static_cast<float>(x); }

void card1_1(EngineState& s, const Card& c) {
  s.ch.jobName = c.text(9, 44);
  s.ch.date = c.text(45, 54);
  s.ch.location = c.text(55, 66);
  s.tim.year = c.integer(67, 70);
  // Ten one-digit switches in columns 71 to 80, right after the year.
  for (int k = 1; k <= 10; ++k) s.common.reportSwitch(k) = c.integer(70 + k, 70 + k);
  // Switch 10 at 0 overrides the card's own values for these five.
  if (s.common.reportSwitch(10) == 0)
    for (int k : {3, 4, 5, 6, 8}) s.common.reportSwitch(k) = 0;
}

void card1_3(EngineState& s, const Card& c) {
  const float lat = c.real(9, 14, 1), lon = c.real(15, 20, 1), ref = c.real(21, 26, 1);
  if (std::fabs(lat) > 90.0f) throw IllegalData("latitude outside -90..90");
  if (std::fabs(lon) > 180.0f || std::fabs(ref) > 180.0f) throw IllegalData("longitude outside -180..180");
  // The weather hours are local mean solar time rounded to whole half hours of the longitude
  // difference; the correction is what that rounding leaves.
  const double d = static_cast<double>(lon) - static_cast<double>(ref);
  // A degree of longitude is 4 minutes, or 0.1333 half hours. For d = 10 that is 1.333, rounded to
  // 1 half hour; the correction is 0.5 - 0.667 = -0.167 hours.
  const double half = 0.13333334 * d;
  // Halves round away from zero on both sides, so east and west differences are treated alike: 1.5
  // gives 2 and -1.5 gives -2.
  const double halfHours = half < 0 ? -std::floor(-half + 0.5) : std::floor(half + 0.5);
  s.where.clockCorrection = static_cast<float>(0.5 * halfHours - 0.06666667 * d);
  s.common.latitudeDegrees = lat;
  s.where.latitude = static_cast<float>(static_cast<double>(lat) * static_cast<double>(s.data.degToRad));
  s.where.longitude = static_cast<float>(static_cast<double>(lon) * static_cast<double>(s.data.degToRad));
  // Kept in degrees, unlike latitude and longitude above, which are in radians.
  s.where.refLongitude = ref;
}

// Only notes the name. The file is looked for when a construction card asks for this index, so the
// name card must come before that card.
void glassFileCard(Vec1<std::string>& files, const Card& c) {
  const int n = checkedIndex(c.integer(6, 8), limits::kGlassFiles);
  files(n) = c.trimmedText(9, 188);
}

void curtainCard(EngineState& s, Vec2<float>& table, const Card& c, const std::string& unphysical) {
  const int n = indexOrStop(s, c.integer(6, 8), limits::kCurtains,
                            "TOO MANY INDOOR CURTAINS (MAX = 20). CALCULATION STOPPED");
  float addedR = c.real(9, 14), trans = c.real(15, 20), abs = c.real(21, 26);
  // A card with three zeros means no curtain; taken as it stands, a transmission of 0 would let no
  // sun through.
  if (addedR == 0.0f && trans == 0.0f && abs == 0.0f) trans = 1.0f;
  if (trans > 1.0f || abs > 1.0f) stopForDeck(s.deckPath, unphysical);
  table(n, 1) = addedR;
  table(n, 2) = trans;
  table(n, 3) = abs;
}

void blindCard(EngineState& s, Vec1<float>& table, const Card& c, const std::string& tooMany,
               const std::string& unphysical) {
  const int n = indexOrStop(s, c.integer(6, 8), limits::kBlinds, tooMany);
  const float f = c.real(9, 14);
  if (f > 1.0f || f < 0.0f) stopForDeck(s.deckPath, unphysical);
  table(n) = f;
}

// Twelve monthly blocking factors f in 0..1, stored as transmissions 1 - f.
void monthlyFactors(EngineState& s, Vec2<float>& trans, int n, const float* f, const std::string& message) {
  // f must point to twelve values. The first loop tests them all before the second stores; a
  // blocking of 0.3 becomes a transmission of 0.7.
  for (int m = 0; m < 12; ++m) {
    if (f[m] < 0.0f || f[m] > 1.0f) stopForDeck(s.deckPath, message);
  }
  for (int m = 0; m < 12; ++m) trans(n, m + 1) = rounded(1.0 - static_cast<double>(f[m]));
}

// Field k starts at first + k * width: with first 9 and width 6, field 2 is in columns 21 to 26.
// out needs room for count values.
void readFields(const Card& c, int first, int count, int width, float* out) {
  for (int k = 0; k < count; ++k) out[k] = c.real(first + k * width, first + (k + 1) * width - 1);
}

}  // namespace

// Refuses the number with IllegalData, so one bad index costs its card and not the run;
// indexOrStop is the one that can stop.
int checkedIndex(int value, int limit) {
  if (value < 1 || value > limit) throw IllegalData("index " + std::to_string(value) + " outside 1.." + std::to_string(limit));
  return value;
}

// Runs before the first card, so what it sets holds wherever the deck gives nothing.
void setDeckDefaults(EngineState& s) {
  s.sizeForDeck();
  s.bss.inputerror = 0;
  s.sysa.cool.fill(99.0f);
  s.sysa.heat.fill(-99.0f);
  // 1.0 is what monthlyFactors stores for a blocking factor of 0, so a scheme without a card
  // blocks nothing.
  s.shad.horizontalTrans.fill(1.0f);
  s.shad.screenTrans.fill(1.0f);
  s.wind41.windowBlind.fill(1.0f);
  s.wind41.skylightBlind.fill(1.0f);
  for (int z = 1; z <= limits::kZones; ++z) {
    for (int k : {3, 7, 9, 11, 15, 16}) s.var.v(k, z) = 99.0f;
    for (int k : {4, 8, 10, 12}) s.var.v(k, z) = 9999.0f;
  }
  s.prin2.extraResultsName = "None";
  for (int n = 1; n <= limits::kGlassFiles; ++n) {
    s.common.windowGlassFile(n).clear();
    s.common.roofWindowGlassFile(n).clear();
    s.common.skylightGlassFile(n).clear();
  }
  // Without a card 1 25 heating and cooling may run in all months.
  s.additionalcontrol.heatMonths.fill(1);
  s.additionalcontrol.coolMonths.fill(1);
  s.grid.grid = limits::kShadingGridDefault;
  s.zones.nzones = 1;
  s.airflow.ventzones.nvzone = 0;
  s.prin2.ntempz = 0;
  s.sysa.hvac = 0;
}

namespace {

// Card 1 2: the weather file and the humidity switch.
void card1_2(EngineState& s, const Card& c) {
  const int humidity = c.integer(194, 194);
  s.wshum.wshum = humidity;
  const std::string name = c.trimmedText(9, 188);
  s.common.weatherName = name;
  const std::size_t cut = name.find_last_of("\\/");
  const std::string base = cut == std::string::npos ? name : name.substr(cut + 1);
  s.common.weatherBaseName = fmtA(base, 12);
  readWeatherMean(s, name);
}

// Card 1 8: the extra results file, "None" for none.
void card1_8(EngineState& s, const Card& c) {
  const std::string name = c.trimmedText(9, 188);
  s.prin2.extraResultsName = name == "None" ? "None" : outputName(s, c, 8);
  // A blank name counts as None, because createOutputs tests only for that word.
  if (s.prin2.extraResultsName.empty()) s.prin2.extraResultsName = "None";
}

// Card 1 11: the flow report switch and file.
void card1_11(EngineState& s, const Card& c) {
  const int on = c.integer(8, 8);
  // The name is tested against the program folder only when the report is on; otherwise it is just
  // kept and no file is created.
  s.common.flowName = on == 1 ? outputName(s, c, 11) : c.trimmedText(9, 188);
  s.flowfile.flowrep = on == 1 ? 1 : 0;
}

// Card 1 12: the numerics of the airflow network and of the special-zone corrections.
void card1_12(EngineState& s, const Card& c) {
  float v[11];
  // Eleven fields of 8 columns; counts are read as real numbers too and cut to integers below.
  for (int k = 0; k < 11; ++k) v[k] = c.real(9 + 8 * k, 16 + 8 * k);
  s.numerics.maxItV = cutToInteger(v[0]);
  s.numerics.maxIVI = cutToInteger(v[1]);
  s.numerics.convV = v[2];
  s.numerics.convVI = v[3];
  s.numerics.urfV = v[4];
  s.mixc.rungeK = v[5];
  s.numerics.maxItT = cutToInteger(v[6]);
  s.numerics.convT = v[7];
  s.numerics.maxItG = cutToInteger(v[8]);
  s.numerics.convG = v[9];
  s.numerics.urfT = v[10];
}

// Card 1 13: one set of pressure coefficients.
void card1_13(EngineState& s, const Card& c) {
  float f[17];
  if (s.wind.ncpset >= limits::kCpSets)
    stopForDeck(s.deckPath, "TOO MANY PRESSURE COEFFICIENT SETS. MAXIMUM ALLOWED = 999");
  const int setNumber = c.integer(6, 8);
  if (setNumber < 1) throw IllegalData("pressure coefficient set number below 1");
  readFields(c, 9, 8, 6, f);
  // Sets are stored in deck order, with their own number beside them in cpsetno. The position is
  // raised only after the card is read, so a refused card takes none.
  const int pos = ++s.wind.ncpset;
  s.airflow.outdoor.cpsetno(pos) = setNumber;
  for (int k = 1; k <= 8; ++k) s.wind.cpval(pos, k) = f[k - 1];
}

// Card 1 14: wind shielding and the air-speed method of the ceiling fans.
void card1_14(EngineState& s, const Card& c) {
  s.ventfactors.shielding = c.real(9, 14);
  const int method = c.realAsInteger(15, 20);
  s.additionalcontrol.airSpeedMethod = method == 0 ? 2 : method;
}

// Card 1 15: ground reflectance, the slab on the ground and the conditioned floor area.
void card1_15(EngineState& s, const Card& c) {
  float v[10];
  readFields(c, 9, 10, 6, v);
  s.groundr.reflectance = v[0];
  s.gground.slabArea = v[1];
  s.gground.perimeter = v[2];
  // A 0 stands for the default in these three fields, so a true 0 cannot be entered; the other
  // fields of the card are taken as given.
  s.gground.wallThickness = v[3] == 0.0f ? 0.2f : v[3];
  s.gground.conductivity = v[4] == 0.0f ? 1.5f : v[4];
  s.gground.diffusivity = v[5] == 0.0f ? 4.6f : v[5];
  s.gground.edgeInsulation = v[6];
  s.condfa.condarea = v[7];
}

// Card 1 20: a horizontal shading scheme.
void card1_20(EngineState& s, const Card& c) {
  float f[17];
  const int n = indexOrStop(s, c.integer(6, 8), limits::kSchemes, "** ERROR: HORIZONTAL SCHEME NUMBER EXCEEDS 999 **");
  readFields(c, 9, 16, 6, f);
  // The first four fields go into horizontal; the twelve months start at f[4].
  monthlyFactors(s, s.shad.horizontalTrans, n, f + 4,
                 "* ERROR: HORIZONTAL SHADING SCHEME BLOCKING FACTOR NOT BETWEEN 0 AND 1 *");
  for (int k = 1; k <= 4; ++k) s.shad.horizontal(n, k) = f[k - 1];
}

// Card 1 21: a vertical shading scheme.
void card1_21(EngineState& s, const Card& c) {
  float f[17];
  const int n = indexOrStop(s, c.integer(6, 8), limits::kSchemes, "** ERROR: VERTICAL SCHEME NUMBER EXCEEDS 999 **");
  readFields(c, 9, 4, 6, f);
  for (int k = 1; k <= 4; ++k) s.shad.vertical(n, k) = f[k - 1];
}

// Card 1 22: a screen shading scheme.
void card1_22(EngineState& s, const Card& c) {
  float f[17];
  const int n = indexOrStop(s, c.integer(6, 8), limits::kSchemes, "** ERROR: SCREEN SCHEME NUMBER EXCEEDS 999 **");
  readFields(c, 9, 17, 6, f);
  // Here five values come before the months, which makes 17 fields and fills f to its end.
  monthlyFactors(s, s.shad.screenTrans, n, f + 5, "* ERROR: SCREEN SCHEME BLOCKING FACTOR NOT BETWEEN 0 AND 1*");
  for (int k = 1; k <= 5; ++k) s.shad.screen(n, k) = f[k - 1];
}

// Card 1 23: repeats of day 1, the start temperature, the shading grid and the solar cut-off.
void card1_23(EngineState& s, const Card& c) {
  float f[17];
  readFields(c, 9, 5, 6, f);
  // Converted and tested before anything is stored, so a card refused for its grid changes
  // nothing.
  const int repeats = cutToInteger(f[0]);
  const int flag = cutToInteger(f[1]);
  int grid = cutToInteger(f[3]);
  if (grid == 0) grid = limits::kShadingGridDefault;
  if (grid < 1 || grid > limits::kShadingGridMax) throw IllegalData("shading grid outside 1..100");
  s.common.repeatsDay1 = repeats;
  s.common.repeatFlag = flag;
  // Below -50 the start is estimated from the outdoor mean: 10 gives 0.7 * 10 + 7.2 = 14.2.
  // meanOutdoor is used as it is at this point, so it must be set before this card is read.
  s.common.startTemperature =
      f[2] < -50.0f ? rounded(0.7 * static_cast<double>(s.common.meanOutdoor) + 7.2) : f[2];
  s.grid.grid = grid;
  s.solarcut.solarcut = f[4];
}

// Card 1 24: the opening-fraction rule and the plant cut-offs.
void card1_24(EngineState& s, const Card& c) {
  float f[17];
  readFields(c, 9, 6, 6, f);
  const int iterations = cutToInteger(f[3]);
  auto& a = s.additionalcontrol;
  a.openLowTemp = f[0];
  a.openHighTemp = f[1];
  a.openFactor = f[2];
  a.openIterations = iterations;
  a.coolCutOff = f[4];
  a.heatCutOff = f[5];
}

// Card 1 25: the months in which heating (1) or cooling (2) may run.
void card1_25(EngineState& s, const Card& c) {
  float f[17];
  const int k = c.integer(6, 8);
  readFields(c, 9, 12, 6, f);
  // Other numbers are ignored without a message.
  if (k != 1 && k != 2) return;
  Vec1<int>& table = k == 1 ? s.additionalcontrol.heatMonths : s.additionalcontrol.coolMonths;
  for (int m = 1; m <= 12; ++m) {
    // Fractions are dropped, so 1.9 switches the month on and 0.4 off; any other whole number
    // leaves it as it was.
    const double whole = std::trunc(static_cast<double>(f[m - 1]));
    if (whole == 1.0) table(m) = 1;
    else if (whole == 0.0) table(m) = 0;
  }
}

// Card 1 26: the stickiness of controlled openings and the cooling leeway.
void card1_26(EngineState& s, const Card& c) {
  const int stickiness = c.realAsInteger(9, 14);
  const float leeway = c.real(15, 20);
  s.additionalcontrol.stickiness = stickiness == 0 ? 1 : stickiness;
  s.additionalcontrol.coolLeeway = leeway;
}

// Card 1 27: the engine material file.
void card1_27(EngineState& s, const Card& c) {
  const std::string name = c.trimmedText(9, 188);
  s.common.materialName = name;
  const auto path = findInputFile(s.folder, name);
  if (!path) stopForMissingFile("Material file", name);
  // Loaded at once, not at the end of the deck: material cards after this one change entries of
  // the file, and those before it are replaced where the file has the same number.
  loadMaterialFile(s, *path);
}

}  // namespace

void readProjectCard(EngineState& s, const Card& c) {
  const int number = c.integer(3, 5);
  switch (number) {
    case 1: card1_1(s, c); break;
    case 2: card1_2(s, c); break;
    case 3: card1_3(s, c); break;
    case 4: glassFileCard(s.common.windowGlassFile, c); break;
    case 5: glassFileCard(s.common.roofWindowGlassFile, c); break;
    case 6: glassFileCard(s.common.skylightGlassFile, c); break;
    case 7: s.common.reportName = outputName(s, c, 7); break;
    case 8: card1_8(s, c); break;
    case 9: s.common.temperatureName = outputName(s, c, 9); break;
    case 10: s.common.loadsName = c.trimmedText(9, 188); break;  // tested when the file is needed
    case 11: card1_11(s, c); break;
    case 12: card1_12(s, c); break;
    case 13: card1_13(s, c); break;
    case 14: card1_14(s, c); break;
    case 15: card1_15(s, c); break;
    case 16: curtainCard(s, s.wind41.curtain, c, "WINDOW CURTAIN DATA UNPHYSICAL. CALCULATION STOPPED"); break;
    case 17: curtainCard(s, s.skylight.roofCurtain, c, "ROOF WINDOW CURTAIN DATA UNPHYSICAL. CALCULATION STOPPED"); break;
    case 18:
      blindCard(s, s.wind41.windowBlind, c, "TOO MANY OUTDOOR BLINDS FOR WINDOWS (MAX = 20). CALCULATION STOPPED",
                "***** ERROR: WINDOW BLIND DATA UNPHYSICAL. CALCULATION STOPPED");
      break;
    case 19:
      blindCard(s, s.wind41.skylightBlind, c,
                "TOO MANY OUTDOOR BLINDS FOR SKYLIGHTS IR ROOF WINDOWS (MAX = 20). CALCULATION STOPPED",
                "***** ERROR: SKYLIGHT OR ROOF WINDOW BLIND DATA UNPHYSICAL. CALCULATION STOPPED");
      break;
    case 20: card1_20(s, c); break;
    case 21: card1_21(s, c); break;
    case 22: card1_22(s, c); break;
    case 23: card1_23(s, c); break;
    case 24: card1_24(s, c); break;
    case 25: card1_25(s, c); break;
    case 26: card1_26(s, c); break;
    case 27: card1_27(s, c); break;
    default: break;  // cards of other numbers are read and ignored
  }
}

// Returns true only when a card of type 9 was reached and its checks passed. The end of the file,
// an unknown type, or a construction or zone reader returning false all end the loop with false.
bool readat(EngineState& s, CardReader& deck) {
  bool complete = false;
  setDeckDefaults(s);
  Card card;
  while (deck.next(card)) {
    if (card.isComment()) continue;
    try {
      const int type = card.integer(1, 2);
      if (type == 1) {
        readProjectCard(s, card);
      } else if (type == 2) {
        if (!readConstructionCard(s, card)) break;
      } else if (type == 3) {
        if (!readZoneCard(s, card)) break;
      } else if (type == 9) {
        // Run before complete is set: an IllegalData from these checks is reported like any other
        // and reading goes on.
        endOfDeckChecks(s);
        complete = true;
        break;
      } else {
        break;
      }
    } catch (const IllegalData& e) {
      echoIllegal(s, card, e);
    }
  }
  deck.close();
  return complete;
}

namespace {

// The folder test is repeated because some names come here untested: card 1 10 only stores its
// name.
std::string createOutput(EngineState& s, TextFile& file, const std::string& name, int cardNumber) {
  const auto path = outputPathInside(s.folder, name);
  if (!path) {
    ListLine l;
    l << "OUTPUT FILE NAME ON CARD 1" << cardNumber << " LIES OUTSIDE THE PROGRAM FOLDER: " << name;
    stopForDeck(s.deckPath, l, "Output file name on card 1 " + std::to_string(cardNumber) + " lies outside the program folder: " + name);
  }
  if (!file.create(*path)) {
    ListLine l;
    l << "CANNOT CREATE FILE " << name;
    throw EngineStop(l.str(), "Cannot create file " + name, *path, "could not be created; the simulation was stopped.");
  }
  return *path;
}

// A path as the file system resolves it, without regard to case: the key two names of one file share.
std::string fileKey(const std::string& path) {
  // The error codes keep these calls from throwing on file system errors; weakly_canonical also
  // takes paths whose last part does not exist yet, as with a new output.
  std::error_code ec;
  std::string key = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec).string();
  for (char& ch : key)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return key;
}

// An output named on the deck never replaces a file the run reads, the engine's own fixed files or
// another output: the names are compared before anything is created.
void refuseOutputsOverOtherFiles(const EngineState& s) {
  std::vector<std::pair<std::string, std::string>> kept;  // (key, what it is)
  auto keep = [&](const std::string& path, const std::string& what) { kept.emplace_back(fileKey(path), what); };
  keep(s.deckPath, "the input deck");
  // These names are reserved whatever the deck says, and whether or not the files exist yet.
  for (const char* fixed : {"zorrep.dt2", kErrorReportName, MessageOutput::kFileName, kTape52Name})
    keep(s.folder + fixed, std::string("the engine's file ") + fixed);
  auto keepInput = [&](const std::string& name, const std::string& what) {
    if (name.empty()) return;
    // An input that is not found has nothing to be overwritten, so it is passed over.
    if (const auto path = findInputFile(s.folder, name)) keep(*path, what + " " + name);
  };
  if (!s.common.weatherPath.empty()) keep(s.common.weatherPath, "the weather file " + s.common.weatherName);
  keepInput(s.common.materialName, "the material file");
  for (int n = 1; n <= limits::kGlassFiles; ++n) {
    keepInput(s.common.windowGlassFile(n), "the glass data file");
    keepInput(s.common.roofWindowGlassFile(n), "the glass data file");
    keepInput(s.common.skylightGlassFile(n), "the glass data file");
  }
  auto check = [&](const std::string& name, int cardNumber) {
    const auto path = outputPathInside(s.folder, name);
    if (!path) return;  // refused when it is created
    const std::string key = fileKey(*path);
    for (const auto& [other, what] : kept) {
      if (other != key) continue;
      ListLine l;
      l << "OUTPUT FILE NAME ON CARD 1" << cardNumber << " WOULD REPLACE " << what << ": " << name;
      stopForDeck(s.deckPath, l, "Output file name on card 1 " + std::to_string(cardNumber) + " would replace " + what + ": " + name);
    }
    // Each accepted output joins the list, so two cards with one name collide: if cards 7 and 9
    // both give out.txt, card 9 is refused.
    kept.emplace_back(key, "the output file of card 1 " + std::to_string(cardNumber));
  };
  check(s.common.reportName, 7);
  check(s.common.temperatureName, 9);
  if (s.sysa.hvac) check(s.common.loadsName, 10);
  if (s.prin2.extraResultsName != "None") check(s.prin2.extraResultsName, 8);
  if (s.flowfile.flowrep == 1) check(s.common.flowName, 11);
}

// Called only for files the run will write, as a blank name is no fault for a file that is
// switched off.
void requireName(const EngineState& s, const std::string& name, int cardNumber, const std::string& what) {
  if (!name.empty()) return;
  const std::string msg = "CARD 1 " + std::to_string(cardNumber) + " (" + what + ") IS MISSING FROM THE INPUT DECK";
  stopForDeck(s.deckPath, msg);
}

void reportHeading(TextFile& report) {
  std::string stars(67, '*');
  stars[0] = ' ';
  report.line("1");
  report.line(stars);
  report.line(" KELVRA ENGINE   HOURLY THERMAL SIMULATION OF HOUSES");
  report.line(" RESPONSE-FACTOR ZONE MODEL, SOLAR GAINS AND SHADING,");
  report.line(" NATURAL VENTILATION BY AN AIRFLOW NETWORK, HVAC LOADS");
  report.line(stars);
  report.emptyLine();
}

}  // namespace

// Call it once the deck is read, since the switches for loads, flow report and extra results
// decide which names are required and which files are created.
void createOutputs(EngineState& s) {
  // The names of the required files are tested before anything is created.
  requireName(s, s.common.reportName, 7, "report file name");
  requireName(s, s.common.temperatureName, 9, "hourly temperature file name");
  if (s.sysa.hvac) requireName(s, s.common.loadsName, 10, "hourly loads file name");
  if (s.flowfile.flowrep == 1) requireName(s, s.common.flowName, 11, "flow report file name");
  checkZoneCards(s);
  // Must come before the first createOutput, because creating a file under the name of an input
  // could destroy what that input holds.
  refuseOutputsOverOtherFiles(s);

  createOutput(s, s.files.report, s.common.reportName, 7);
  createOutput(s, s.files.temperatures, s.common.temperatureName, 9);
  // First line of the temperature file: latitude in degrees, 5 wide with one decimal, a blank and
  // the weather name in 12 characters.
  s.files.temperatures.line(fmtF(s.common.latitudeDegrees, 5, 1) + " " + fmtA(s.common.weatherBaseName, 12));
  if (s.sysa.hvac) createOutput(s, s.files.loads, s.common.loadsName, 10);
  // The name is fixed, so no card number applies and 0 is passed.
  createOutput(s, s.files.zorrep, "zorrep.dt2", 0);
  if (s.prin2.extraResultsName != "None") createOutput(s, s.files.totals, s.prin2.extraResultsName, 8);
  if (s.flowfile.flowrep == 1) createOutput(s, s.files.flow, s.common.flowName, 11);
  reportHeading(s.files.report);
}

}  // namespace kelvra
