#include "driver.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "airflow/airflow.h"
#include "base/constants.h"
#include "deck/deck.h"
#include "deck/decktables.h"
#include "base/fortran.h"
#include "hourly/hourly.h"
#include "response/response.h"
#include "response/tape52.h"
#include "response/zonemodel.h"
#include "response/zoneresponse.h"

namespace kelvra {

void setTimeSettings(EngineState& s) {
  s.time.recordInterval = 60;
  s.time.stepLength = 60;
  s.time.nstep = 1;
  s.time.recordsPerHour = 1;
}

void buildWeights(Valu& valu) {
  valu.w1.resize(1, limits::kWeights);
  valu.w2.resize(1, limits::kWeights);
  valu.w3.resize(1, limits::kWeights);
  auto w1 = [](double e) { return e * (5.0 - e) / 4.0; };
  auto w2 = [](double e) { return (4.0 - 3.0 * e - e * e) / 4.0; };
  auto w3 = [](double e) { return (e - e * e) / 4.0; };
  for (int i = 1; i <= limits::kWeights; ++i) {
    const double b = kGridFirstHours * std::exp2((i - 1) / kGridStepsPerDoubling);
    const double e = 16.0 * std::log2(1.0 + 1.0 / b);
    valu.w1(i) = static_cast<float>(w1(e));
    valu.w2(i) = static_cast<float>(w2(e));
    valu.w3(i) = static_cast<float>(w3(e));
  }
  const double g = kGridFirstHours / std::exp2(1.0 / kGridStepsPerDoubling);
  const double f = g - std::trunc(g);
  valu.s1 = static_cast<float>(w1(f));
  valu.s2 = static_cast<float>(w2(f));
  valu.s3 = static_cast<float>(w3(f));
  valu.offset = static_cast<int>(std::trunc(g)) - 1;
}

void readin(EngineState& s) {
  s.files.tape52.rewind();
  CardReader deck;
  if (!deck.open(s.deckPath)) stopForMissingFile("Input deck", s.deckPath);
  // What follows the cards, in this order: the roof spaces, subfloors and air gaps of a deck read
  // to its end card, the network's input check, the outputs, the tables of the later phases, the
  // deck's echo in the report and the tables derived from the deck.
  if (readat(s, deck)) setupSpecialZones(s);
  checkventinput(s);
  createOutputs(s);
  s.sizeAfterDeck();
  echoDeck(s);
  buildDerivedTables(s);
  if (s.bss.inputerror != 0) {
    s.files.messages.line("");
    s.files.messages.line("");
    s.files.messages.line(" PROGRAM VORKALT HAS TERMINATED ABNORMALLY DUE TO ERROR(S) LISTED ABOVE");
    s.runstatus = s.bss.inputerror;
    return;
  }
  s.files.messages.line(" KELVRA ENGINE");
  s.files.messages.line(" HOURLY THERMAL SIMULATION OF HOUSES");
  s.files.messages.line(" INPUT DECK READ: " + s.ch.jobName);
  s.files.messages.line(" SIMULATION STARTED");
  if (s.common.reportSwitch(8) != 0) listTape52(s);
  s.runstatus = 0;
}

void writeErrorReport(const EngineState& s) {
  std::vector<ErrorEntry> entries = s.errors;
  if (entries.empty())
    entries.push_back({"Kelvra Engine stopped before the simulation was completed", s.deckPath, kDeckFaultText});
  // The rating program shows the first entry; the reports print them all. A damaged deck can
  // produce an error on every card, so the report keeps the first ones and the final one.
  constexpr std::size_t kMaxEntries = 20;
  if (entries.size() > kMaxEntries) {
    const ErrorEntry last = entries.back();
    entries.resize(kMaxEntries - 1);
    entries.push_back(last);
  }
  TextFile f;
  if (!f.create(s.folder + kErrorReportName)) return;
  try {
    for (const auto& e : entries) {
      f.line(e.message);
      f.line(e.file);
      f.line(e.text);
    }
  } catch (const EngineStop&) {
    // Nowhere is left to report that the error report itself could not be written.
  }
}

namespace {

std::string oneLine(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u == 0x7F) ? ' ' : c;
  }
  return out;
}

void runPhases(EngineState& s) {
  setTimeSettings(s);
  buildWeights(s.valu);
  if (!s.files.tape52.create(s.folder + kTape52Name)) {
    ListLine l;
    l << "CANNOT CREATE THE SCRATCH FILE " << kTape52Name;
    throw EngineStop(l.str(), "Cannot create the scratch file tape52", s.folder + kTape52Name,
                     "could not be created; the simulation was stopped.");
  }
  readin(s);
  if (s.runstatus != 0) return;
  s.files.tape52.rewind();
  calgrc(s);
  if (s.runstatus != 0) return;
  harmnc(s);
  s.files.tape52.close();
  std::error_code ec;
  std::filesystem::remove(s.folder + kTape52Name, ec);
  if (s.runstatus != 0) return;
  clbehv(s);
  perfrm(s);
}

}  // namespace

void runEngine(EngineState& s) {
  // An error report of an earlier run must not be taken for this run's.
  std::error_code ec;
  std::filesystem::remove(s.folder + kErrorReportName, ec);
  bool failed = false;
  try {
    runPhases(s);
    s.files.closeResults();
    s.airflow.contaminant.closeFiles();
    failed = s.runstatus != 0;
  } catch (const EngineStop& stop) {
    std::string lines = stop.messageLines();
    std::size_t start = 0;
    while (true) {
      const std::size_t nl = lines.find('\n', start);
      s.files.messages.line(lines.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
      if (nl == std::string::npos) break;
      start = nl + 1;
    }
    s.errors.push_back({oneLine(stop.reportMessage()), oneLine(stop.file()), stop.text()});
    failed = true;
  } catch (const std::exception& e) {
    // A fault of the engine itself still ends in an orderly way and reaches the user.
    s.files.messages.line(std::string(" INTERNAL ERROR OF THE ENGINE: ") + e.what());
    s.errors.push_back({oneLine(std::string("Internal error of the engine: ") + e.what()), s.deckPath,
                        "could not be processed; the simulation was stopped."});
    failed = true;
  }
  s.files.closeAll();
  if (failed) {
    // The scratch file is the engine's own: an early stop leaves nothing of it behind.
    std::filesystem::remove(s.folder + kTape52Name, ec);
    writeErrorReport(s);
  }
}

int runEngine(const std::string& programFolder) {
  EngineState s(programFolder);
  runEngine(s);
  return 0;
}

}  // namespace kelvra
