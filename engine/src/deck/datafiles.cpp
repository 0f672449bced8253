/*
 * Finds one glazing system in a glass data file, or reads a whole material file, and stores it in
 * the engine state. DataFile does the shared work: it opens the file, counts records, checks their
 * length and the range of values, and turns a fault into an EngineStop. The glass readers walk
 * block by block, compare the system code and skip the blocks of other systems, whose remaining
 * values are not checked. Values must be taken from a RecordReader in the order they stand in the
 * record.
 */
#include "deck/datafiles.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "deck/deck.h"

namespace kelvra {

namespace {

constexpr const char* kDamagedText = "is damaged; the simulation was stopped.";
constexpr std::size_t kCodeWidth = 11;
// Number, name, two unused texts, three floats and the flag: 107 bytes, with no gaps.
constexpr std::size_t kMaterialRecordBytes = 4 + 60 + 15 + 15 + 3 * 4 + 1;

// Bounds no real glazing or material comes near: conductances and film coefficients (W/m2K),
// resistances (m2K/W, or mK/W per metre), heat capacities (kJ/m3K, or kJ/m2K).
constexpr float kMaxConductance = 1000.0f;
constexpr float kMaxResistance = 1000.0f;
constexpr float kMaxCapacity = 100000.0f;

std::string shortNumber(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

std::string upper(std::string text) {
  for (char& ch : text)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return text;
}

// One data file read record by record; every fault stops the run naming the file and the record.
class DataFile {
 public:
  DataFile(std::string what, std::string path, std::string name)
      : what_(std::move(what)), path_(std::move(path)), name_(std::move(name)) {
    if (!file_.openRead(path_)) stopForMissingFile(what_, name_);
  }

  // Names the record last counted, so record_ must be raised before the call.
  [[noreturn]] void damaged(const std::string& why) const {
    const std::string plain = what_ + " " + name_ + ": record " + std::to_string(record_) + " " + why;
    ListLine l;
    l << upper(what_) << " " << name_ << ": RECORD" << static_cast<int>(record_) << " " << upper(why);
    throw EngineStop(l.str(), plain, path_, kDamagedText);
  }

  // The next value of the record, which must be a number in lo..hi (above lo when lo is open).
  float value(RecordReader& r, const char* what, float lo, float hi, bool openBelow = false) const {
    const float v = r.getFloat();
    // The finite test is needed because NaN compares false with both bounds.
    if (!std::isfinite(v) || v < lo || v > hi || (openBelow && v == lo))
      damaged("gives " + std::string(what) + " " + shortNumber(v) + " (" + (openBelow ? "above " : "") +
              shortNumber(lo) + " to " + shortNumber(hi) + " allowed)");
    return v;
  }

  // The next record, which must exist and have exactly `bytes` bytes (0: any length).
  RecordReader next(std::size_t bytes) {
    std::vector<unsigned char> r;
    // Counted before the read, so that a missing record is reported under its own number.
    ++record_;
    bool got = false;
    try {
      got = file_.read(r);
    } catch (const RecordError&) {
      damaged("has a broken frame");
    }
    if (!got) damaged("is missing: the file ends early");
    if (bytes != 0 && r.size() != bytes)
      damaged("has " + std::to_string(r.size()) + " bytes where " + std::to_string(bytes) + " were expected");
    return RecordReader(std::move(r));
  }

  // The next record if there is one (false at a clean end of the file).
  bool nextIfAny(RecordReader& out, std::size_t bytes) {
    std::vector<unsigned char> r;
    bool got = false;
    try {
      got = file_.read(r);
    } catch (const RecordError&) {
      ++record_;
      damaged("has a broken frame");
    }
    // The count stays as it was: a clean end is no record.
    if (!got) return false;
    ++record_;
    if (r.size() != bytes)
      damaged("has " + std::to_string(r.size()) + " bytes where " + std::to_string(bytes) + " were expected");
    out = RecordReader(std::move(r));
    return true;
  }

  void skip(int count) {
    // Length 0 lets through any size, but a missing record or a broken frame still stops the run.
    for (int k = 0; k < count; ++k) next(0);
  }

  [[noreturn]] void codeNotFound(const std::string& code) const {
    // For a code of blanks only, find_last_not_of gives npos; adding 1 wraps to 0 and the text
    // becomes empty.
    const std::string trimmed = code.substr(0, code.find_last_not_of(' ') + 1);
    ListLine l;
    l << "GLAZING SYSTEM CODE " << code << " NOT FOUND IN " << upper(what_) << " " << name_;
    throw EngineStop(l.str(), "Glazing system code " + trimmed + " not found in " + what_ + " " + name_, path_,
                     "does not hold the glazing system; the simulation was stopped.");
  }

  const std::string& path() const { return path_; }

 private:
  std::string what_, path_, name_;
  RecordFile file_;
  long record_ = 0;
};

// Cuts or pads to 11 characters, so that it can be compared with the full field from the file: a
// 4-character code gets 7 blanks.
std::string codeOf(const std::string& code) {
  std::string c = code.substr(0, std::min(code.size(), kCodeWidth));
  c.resize(kCodeWidth, ' ');
  return c;
}

}  // namespace

void readWindowGlazing(EngineState& s, int c, const std::string& path, const std::string& name,
                       const std::string& code) {
  DataFile f(c <= limits::kWindowConstructions ? "Window glass data file" : "Roof window glass data file", path, name);
  const std::string wanted = codeOf(code);
  RecordReader head(std::vector<unsigned char>{});
  while (true) {
    // The file may end only between two blocks; reaching that end means no block had the code.
    if (!f.nextIfAny(head, kCodeWidth + 4 + 80)) f.codeNotFound(wanted);
    const std::string found = head.getText(kCodeWidth);
    const int n = head.getInt();
    // Tested even for systems passed over, since n fixes the length of the block: with n = 2, six
    // records follow this one.
    if (n < 1 || n > 3) f.damaged("gives " + std::to_string(n) + " panes (1 to 3 allowed)");
    if (found != wanted) {
      f.skip(n + 4);
      continue;
    }
    auto& w = s.wind41;
    w.glazingCode(c) = found;
    w.npanes(c) = n;
    RecordReader r2 = f.next(6 * 4);
    w.ucg(c) = f.value(r2, "centre-of-glass U-value", 0.0f, kMaxConductance, true);
    w.emisOut(c) = f.value(r2, "outer emissivity", 0.0f, 1.0f);
    w.emisIn(c) = f.value(r2, "inner emissivity", 0.0f, 1.0f);
    w.hoStd(c) = f.value(r2, "outside film coefficient", 0.0f, kMaxConductance, true);
    w.hiStd(c) = f.value(r2, "inside film coefficient", 0.0f, kMaxConductance, true);
    w.sref(c) = f.value(r2, "reference solar value", 0.0f, 1.0f, true);
    // Cleared because a system with fewer than 3 panes fills only part of these tables, and an
    // earlier card for c may have filled more.
    for (int k = 1; k <= 4; ++k) w.rnode(c, k) = 0.0f;
    for (int k = 1; k <= 3; ++k) w.rpane(c, k) = 0.0f;
    for (int p = 1; p <= 3; ++p)
      for (int k = 1; k <= 10; ++k) w.absorb(c, p, k) = 0.0f;
    // n panes have n + 1 resistances between nodes: for n = 2 this record is 12 bytes and the pane
    // record 8.
    RecordReader r3 = f.next(static_cast<std::size_t>(4 * (n + 1)));
    for (int k = 1; k <= n + 1; ++k) w.rnode(c, k) = f.value(r3, "resistance", 0.0f, kMaxResistance);
    RecordReader r4 = f.next(static_cast<std::size_t>(4 * n));
    for (int k = 1; k <= n; ++k) w.rpane(c, k) = f.value(r4, "pane resistance", 0.0f, kMaxResistance);
    RecordReader r5 = f.next(40);
    for (int k = 1; k <= 10; ++k) w.trans(c, k) = f.value(r5, "transmittance", 0.0f, 1.0f);
    for (int p = 1; p <= n; ++p) {
      RecordReader ra = f.next(40);
      for (int k = 1; k <= 10; ++k) w.absorb(c, p, k) = f.value(ra, "absorptance", 0.0f, 1.0f);
    }
    return;
  }
}

// Works as readWindowGlazing does, but with no pane count each block has four records, so three
// are skipped for a system not wanted.
void readSkylightGlazing(EngineState& s, int n, const std::string& path, const std::string& name,
                         const std::string& code) {
  DataFile f("Skylight glass data file", path, name);
  const std::string wanted = codeOf(code);
  RecordReader head(std::vector<unsigned char>{});
  while (true) {
    if (!f.nextIfAny(head, kCodeWidth + 80)) f.codeNotFound(wanted);
    if (head.getText(kCodeWidth) != wanted) {
      f.skip(3);
      continue;
    }
    auto& k = s.skylight;
    RecordReader r2 = f.next(4);
    k.glassU(n) = f.value(r2, "U-value", 0.0f, kMaxConductance, true);
    RecordReader r3 = f.next(40);
    for (int i = 1; i <= 10; ++i) k.trans(n, i) = f.value(r3, "transmittance", 0.0f, 1.0f);
    RecordReader r4 = f.next(8);
    k.udiff(n) = f.value(r4, "diffuser conductance", 0.0f, kMaxConductance);
    k.diffuser(n) = f.value(r4, "diffuser factor", 0.0f, 1.0f);
    return;
  }
}

// Runs until the record numbered -1; the count in record 2 is not used, and a file without the
// closing record stops in next.
void loadMaterialFile(EngineState& s, const std::string& path) {
  DataFile f("Material file", path, s.common.materialName.empty() ? path : s.common.materialName);
  f.skip(2);
  while (true) {
    RecordReader r = f.next(kMaterialRecordBytes);
    const int m = r.getInt();
    // Must come before the range test, which would refuse -1.
    if (m == -1) break;
    if (m < 1 || m > limits::kMaterials) f.damaged("gives material number " + std::to_string(m) + " (1 to 999 allowed)");
    const std::string name = r.getText(60);
    r.getText(15);
    r.getText(15);
    const float mcap = f.value(r, "heat capacity", 0.0f, kMaxCapacity);
    const float mres = f.value(r, "resistance", 0.0f, kMaxResistance);
    const float mres2 = f.value(r, "second resistance", 0.0f, kMaxResistance);
    const std::string flag = r.getText(1);
    s.mat.name(m) = name;
    s.cr.mcap(m) = mcap;
    s.cr.mres(m) = mres;
    s.cr.mres2(m) = mres2 == 0.0f ? mres : mres2;
    s.cr.mthick(m) = (flag == "Y" || flag == "y") ? 1 : 0;
  }
  // Copied after the loop, so that the last record for each of these numbers counts.
  s.bss.rfilm[0] = s.cr.mres(903);
  s.bss.rfilm[1] = s.cr.mres(906);
  s.bss.rfilm[2] = s.cr.mres(916);
}

}  // namespace kelvra
