/*
 * Builds the fixed-column card texts and the binary record files that tests hand to the deck
 * reader. The card builders join pieces made by head, pairs, fields and text, and a piece that
 * comes out wider or narrower than its columns moves everything after it. The file writers open a
 * RecordFile under the test folder through create, then write one RecordWriter per record, so the
 * order of the put calls is the record layout. Calls share no state.
 */
#include "fixtures.h"

#include <cstdio>
#include <filesystem>

#include "base/io.h"

using namespace kelvra;

std::string fields(const std::vector<double>& values, int width, int decimals) {
  std::string s;
  char buf[64];
  for (double v : values) {
    // The width is a minimum, not a limit: 1234567 at width 6 with no decimals prints seven
    // characters and moves the later columns by one.
    std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, v);
    s += buf;
  }
  return s;
}

std::string text(const std::string& s, int width) {
  // The cast to an unsigned size means width must not be negative.
  std::string t = s.substr(0, std::min<std::size_t>(s.size(), static_cast<std::size_t>(width)));
  t.resize(static_cast<std::size_t>(width), ' ');
  return t;
}

namespace {

// Gives the eight characters before column 9, so head(2, 21) is " 2 21   ". A number above 999
// would widen it.
std::string head(int type, int number) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d%3d   ", type, number);
  return buf;
}

// Each slot takes seven columns, three for the material and four for the thickness. Slots beyond
// the given layers are blank, so what follows keeps its columns, and layers beyond count are
// dropped.
std::string pairs(const Layers& layers, int count) {
  std::string s;
  char buf[16];
  for (int k = 0; k < count; ++k) {
    if (k < static_cast<int>(layers.size())) {
      const double t = layers[static_cast<std::size_t>(k)].second;
      // From 99.95 up, one decimal would round to 100.0 and need five columns, so the decimals go:
      // 99.9 prints as "99.9" and 110.0 as " 110".
      std::snprintf(buf, sizeof buf, t >= 99.95 ? "%3d%4.0f" : "%3d%4.1f", layers[static_cast<std::size_t>(k)].first, t);
      s += buf;
    } else {
      s += std::string(7, ' ');
    }
  }
  return s;
}

RecordFile& create(RecordFile& file, const TestFolder& f, const std::string& name) {
  const std::filesystem::path p = std::filesystem::path(f.path()) / name;
  // Made first because a name may contain subfolders that a fresh test folder does not have yet.
  std::filesystem::create_directories(p.parent_path());
  file.create(p.string());
  return file;
}

}  // namespace

std::string materialCard(int m, double mcap, double mres, double mres2, int rule, const std::string& name) {
  // A zero mres2 leaves its field blank instead of writing 0.000.
  std::string mres2Field = mres2 == 0.0 ? std::string(6, ' ') : fields({mres2}, 6, 3);
  // The construction number in the head is 0 here; the material number goes in the first
  // six-column field.
  return head(2, 0) + fields({static_cast<double>(m)}, 6, 0) + fields({mcap}, 6, 1) + fields({mres}, 6, 3) + mres2Field +
         fields({static_cast<double>(rule)}, 6, 0) + text(name, 60);
}

// Head and five layer slots fill 43 columns, the glass index ends at 50 and the code at 61, so the
// frame values start at column 62.
std::string windowCard(int c, const Layers& layers, int glassIndex, const std::string& code,
                       const std::vector<double>& frame) {
  return head(2, c) + pairs(layers, 5) + fields({static_cast<double>(glassIndex)}, 7, 0) + text(code, 11) +
         fields(frame, 7, 3);
}

// The type field before the glass index moves the code and the frame values seven columns right of
// their place on a window card.
std::string skylightCard(int c, const Layers& layers, int type, int glassIndex, const std::string& code,
                         const std::vector<double>& frame) {
  return head(2, c) + pairs(layers, 5) + fields({static_cast<double>(type)}, 7, 0) +
         fields({static_cast<double>(glassIndex)}, 7, 0) + text(code, 11) + fields(frame, 7, 3);
}

std::string opaqueCard(int c, const Layers& layers) { return head(2, c) + pairs(layers, 10); }

std::string nameCard(int c, const std::string& name, const std::string& glazing) {
  char buf[16];
  std::snprintf(buf, sizeof buf, " 2N%3d", c);
  // The name is padded to 80 columns, so glazing starts at column 87 however short the name is.
  return buf + text(name, 80) + glazing;
}

std::string zoneCard(int z, const std::string& name, double vol, const std::string& type,
                     const std::vector<double>& typeValues, int tempFlag, double a, double b, double wsred) {
  std::vector<double> tv = typeValues;
  // Three type values are written whatever the caller gives; missing ones become 0.00, which keeps
  // tempFlag in columns 78 to 83.
  tv.resize(3, 0.0);
  char buf[32];
  std::snprintf(buf, sizeof buf, " 3%3d   ", z);
  // Overwrites from offset 8, which relies on a zone number of at most three digits. A name over
  // 15 characters is not cut to its field and would move the volume and all later fields.
  std::snprintf(buf + 8, sizeof buf - 8, "%15s", name.c_str());
  return std::string(buf) + fields({vol}, 6, 1) + fields({a, b, wsred}) + text(type, 6) + fields({1.0}, 6, 0) +
         fields(tv) + fields({static_cast<double>(tempFlag)}, 6, 0);
}

std::string itemCard(int z, int item, const std::vector<double>& values, int decimals) {
  char buf[16];
  std::snprintf(buf, sizeof buf, " 3%3d%3d", z, item);
  return buf + fields(values, 6, decimals);
}

std::vector<MaterialRow> standardMaterials() {
  return {
      {3, "Clear glass", 2100.0f, 1.0f, 0.0f, 'Y'},
      {10, "Brick", 1500.0f, 1.2f, 1.0f, 'Y'},
      {20, "Plasterboard", 850.0f, 5.8f, 0.0f, 'Y'},
      {44, "Ground fill", 1800.0f, 0.8f, 0.0f, 'Y'},
      {50, "Reflective air gap", 0.0f, 0.5f, 0.3f, 'N'},
      {901, "Equivalent layer", 0.0f, 1.0f, 0.0f, 'Y'},
      {903, "Inside surface film", 0.0f, 0.12f, 0.0f, 'N'},
      {906, "Outside surface film", 0.0f, 0.04f, 0.0f, 'N'},
      {907, "Window surface films", 0.0f, 0.16f, 0.0f, 'N'},
      {916, "Ground surface", 0.0f, 0.02f, 0.0f, 'N'},
  };
}

void writeMaterialFile(const TestFolder& f, const std::string& name, const std::vector<MaterialRow>& rows,
                       bool closingRecord) {
  RecordFile file;
  create(file, f, name);
  RecordWriter title;
  title.putText("Engine materials for tests", 80);
  file.write(title);
  RecordWriter count;
  // Counts the given rows only: ten rows with the closing record make 13 records, but the count
  // stays 10.
  count.putInt(static_cast<std::int32_t>(rows.size()));
  file.write(count);
  auto put = [&](const MaterialRow& m) {
    RecordWriter r;
    r.putInt(m.number).putText(m.name, 60).putText("", 15).putText("", 15);
    r.putFloat(m.mcap).putFloat(m.mres).putFloat(m.mres2).putText(std::string(1, m.perMetre), 1);
    file.write(r);
  };
  for (const auto& m : rows) put(m);
  // The closing record has the same layout as a row and is marked by the number -1.
  if (closingRecord) put({-1, "", 0.0f, 0.0f, 0.0f, ' '});
}

// Each system takes five records plus one per pane, so a two-pane system writes seven.
void writeWindowGlass(const TestFolder& f, const std::string& name, const std::vector<WindowGlazing>& systems) {
  RecordFile file;
  create(file, f, name);
  for (const auto& g : systems) {
    const int n = g.panes;
    RecordWriter r1;
    r1.putText(g.code, 11).putInt(n).putText("Glazing " + g.code, 80);
    file.write(r1);
    RecordWriter r2;
    r2.putFloat(g.ucg).putFloat(g.emisOut).putFloat(g.emisIn).putFloat(g.hoStd).putFloat(g.hiStd).putFloat(g.sref);
    file.write(r2);
    RecordWriter r3, r4, r5;
    // One value more than there are panes, with the outer two lower: two panes give 0.05, 0.17,
    // 0.05.
    for (int k = 0; k <= n; ++k) r3.putFloat(k == 0 || k == n ? 0.05f : 0.17f);
    for (int k = 0; k < n; ++k) r4.putFloat(0.004f);
    for (int k = 0; k < 10; ++k) r5.putFloat(0.8f - 0.05f * static_cast<float>(k));
    file.write(r3);
    file.write(r4);
    file.write(r5);
    for (int p = 1; p <= n; ++p) {
      RecordWriter ra;
      // The value tells pane and position apart: pane 1 runs from 0.050 to 0.059, pane 2 from
      // 0.100 to 0.109.
      for (int k = 0; k < 10; ++k) ra.putFloat(0.05f * static_cast<float>(p) + 0.001f * static_cast<float>(k));
      file.write(ra);
    }
  }
}

void writeSkylightGlass(const TestFolder& f, const std::string& name, const std::vector<SkylightGlazing>& systems) {
  RecordFile file;
  create(file, f, name);
  for (const auto& g : systems) {
    RecordWriter r1, r2, r3, r4;
    r1.putText(g.code, 11).putText("Skylight " + g.code, 80);
    r2.putFloat(g.u);
    for (int k = 0; k < 10; ++k) r3.putFloat(0.75f - 0.05f * static_cast<float>(k));
    r4.putFloat(g.diffuserU).putFloat(g.diffuserFactor);
    file.write(r1);
    file.write(r2);
    file.write(r3);
    file.write(r4);
  }
}

void writeRecords(const TestFolder& f, const std::string& name, const std::vector<std::string>& records) {
  RecordFile file;
  create(file, f, name);
  for (const auto& bytes : records) {
    RecordWriter r;
    // Each record is exactly as long as its string, with no padding, so a test can make one too
    // short.
    r.putText(bytes, bytes.size());
    file.write(r);
  }
}
