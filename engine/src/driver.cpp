#include "driver.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "deck.h"
#include "fortran.h"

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
    const double b = 24.0 * std::exp2((i - 1) / 16.0);
    const double e = 16.0 * std::log2(1.0 + 1.0 / b);
    valu.w1(i) = static_cast<float>(w1(e));
    valu.w2(i) = static_cast<float>(w2(e));
    valu.w3(i) = static_cast<float>(w3(e));
  }
  const double g = 24.0 / std::exp2(1.0 / 16.0);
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
  readat(s, deck);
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

void writeConstructionRecord(RecordFile& f, int id, const std::vector<float>& first,
                             const std::vector<float>& second, const int (&flags)[4]) {
  RecordWriter r;
  r.putInt(id).putInt(static_cast<std::int32_t>(first.size()));
  for (float v : first) r.putFloat(v);
  for (std::size_t k = 0; k < first.size(); ++k) r.putFloat(k < second.size() ? second[k] : 0.0f);
  for (int v : flags) r.putInt(v);
  f.write(r);
}

void writeZonePathRecord(RecordFile& f, int zone, const std::string& name, int slot, const std::vector<int>& items,
                         const std::vector<float>& weights) {
  RecordWriter r;
  r.putInt(zone).putText(name, 15).putInt(slot).putInt(static_cast<std::int32_t>(items.size()));
  for (int v : items) r.putInt(v);
  for (std::size_t k = 0; k < items.size(); ++k) r.putFloat(k < weights.size() ? weights[k] : 0.0f);
  f.write(r);
}

namespace {

void listValues(TextFile& out, const std::vector<float>& values) {
  for (std::size_t k = 0; k < values.size(); k += 12) {
    std::string line = blanks(5);
    for (std::size_t j = k; j < values.size() && j < k + 12; ++j) line += fmtF(values[j], 8, 2);
    out.line(line);
  }
}

}  // namespace

void listTape52(EngineState& s) {
  TextFile& out = s.files.report;
  RecordFile& tape = s.files.tape52;
  tape.rewind();
  out.line("1");
  out.emptyLine();
  out.line(blanks(5) + "DATA WRITTEN ON TAPE52");
  out.emptyLine();
  out.emptyLine();
  std::vector<unsigned char> bytes;
  try {
    for (int count = 0; count < 201 && tape.read(bytes); ++count) {
      RecordReader r(bytes);
      const int id = r.getInt(), n = r.getInt();
      if (n < 0 || static_cast<std::size_t>(n) * 8 > r.remaining()) throw RecordError("bad count");
      std::vector<float> a(static_cast<std::size_t>(n)), b(static_cast<std::size_t>(n));
      for (auto& v : a) v = r.getFloat();
      for (auto& v : b) v = r.getFloat();
      int flags[4];
      for (int& v : flags) v = r.getInt();
      out.emptyLine();
      std::string line = blanks(10) + fmtI(id, 6) + fmtI(n, 6) + blanks(20);
      for (int v : flags) line += fmtI(v, 4);
      out.line(line);
      listValues(out, a);
      listValues(out, b);
      if (id == 10000) break;
    }
    while (tape.read(bytes)) {
      RecordReader r(bytes);
      r.getInt();  // zone number
      const std::string name = r.getText(15);
      const int slot = r.getInt(), n = r.getInt();
      if (n < 0 || static_cast<std::size_t>(n) * 8 > r.remaining()) throw RecordError("bad count");
      std::vector<int> items(static_cast<std::size_t>(n));
      std::vector<float> weights(static_cast<std::size_t>(n));
      for (auto& v : items) v = r.getInt();
      for (auto& v : weights) v = r.getFloat();
      out.emptyLine();
      out.line(blanks(10) + name + fmtI(slot, 4) + fmtI(n, 4));
      for (int k = 0; k < n; k += 9) {
        std::string codes = blanks(5), values = blanks(5);
        for (int j = k; j < n && j < k + 9; ++j) {
          codes += fmtI(items[static_cast<std::size_t>(j)], 8);
          values += fmtF(weights[static_cast<std::size_t>(j)], 8, 2);
        }
        out.emptyLine();
        out.line(codes);
        out.line(values);
      }
      if (name == std::string(15, ' ')) break;
    }
  } catch (const RecordError&) {
    // A damaged scratch file ends the diagnostic listing; the phases that read it report it.
  }
  out.line(" ");
  out.line("  NB  ARRAY");
  out.emptyLine();
  for (int first = 1; first <= 752; first += 25) {
    std::string numbers = blanks(5), entries = blanks(5);
    for (int k = first; k <= 752 && k < first + 25; ++k) {
      numbers += fmtI(k, 3);
      entries += fmtI(s.common.nb(k), 3);
    }
    out.line(numbers);
    out.line(entries);
  }
  tape.rewind();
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
  for (const auto& e : entries) {
    f.line(e.message);
    f.line(e.file);
    f.line(e.text);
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
