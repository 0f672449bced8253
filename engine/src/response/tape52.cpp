/*
 * Writes and lists the records that carry data between the response phases. Both writers put out a
 * head with a count and two lists of that length, followed for constructions by four flags; the
 * listing reads the fields back in the same order, so a change on one side needs the other. The
 * construction records come first and end with identifier 10000, then come the zone path records,
 * which end with a blank name.
 */
#include "response/tape52.h"

#include "base/fortran.h"

namespace kelvra {

void writeConstructionRecord(RecordFile& f, int id, const std::vector<float>& first,
                             const std::vector<float>& second, const int (&flags)[4]) {
  RecordWriter r;
  r.putInt(id).putInt(static_cast<std::int32_t>(first.size()));
  for (float v : first) r.putFloat(v);
  // The record holds one count for both lists, so second is padded with zeros or cut to the length
  // of first.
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
      // Each element takes 8 bytes, one 4-byte value from each list, so a damaged count is refused
      // before memory is reserved for it.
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
      // Leaving before the next read keeps the first zone path record for the loop below.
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
      // Tested after printing, so the end record is listed too.
      if (name == std::string(15, ' ')) break;
    }
  } catch (const RecordError&) {
    // A damaged scratch file ends the diagnostic listing; the phases that read it report it.
  }
  out.line(" ");
  out.line("  NB  ARRAY");
  out.emptyLine();
  // Entry k of nb belongs to slot k - 1, so the table covers slots 0 to 751. Thirty lines hold 25
  // entries each, and the last holds 751 and 752.
  for (int first = 1; first <= 752; first += 25) {
    std::string numbers = blanks(5), entries = blanks(5);
    for (int k = first; k <= 752 && k < first + 25; ++k) {
      numbers += fmtI(k, 3);
      entries += fmtI(s.common.nb(k), 3);
    }
    out.line(numbers);
    out.line(entries);
  }
  // Reached after a damaged record as well, so the next reader starts at the first record in
  // either case.
  tape.rewind();
}

}  // namespace kelvra
