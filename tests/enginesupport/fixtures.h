#pragma once
// Cards and binary data files for the deck reader's tests, written the way the rating program and
// the data generators write them.
#include <string>
#include <utility>
#include <vector>

#include "testfolder.h"

// Values right-justified in fields of `width` columns with `decimals` (0: no decimal point).
std::string fields(const std::vector<double>& values, int width = 6, int decimals = 2);
std::string text(const std::string& s, int width);  // left-justified, padded or cut

// Construction cards.
using Layers = std::vector<std::pair<int, double>>;  // (material, thickness mm); missing pairs blank
std::string materialCard(int m, double mcap, double mres, double mres2, int rule, const std::string& name);
std::string windowCard(int c, const Layers& layers, int glassIndex, const std::string& code,
                       const std::vector<double>& frame);
std::string skylightCard(int c, const Layers& layers, int type, int glassIndex, const std::string& code,
                         const std::vector<double>& frame);
std::string opaqueCard(int c, const Layers& layers);
std::string nameCard(int c, const std::string& name, const std::string& glazing = "");

// Zone cards: the zone card, and any other item with its 6-column values from column 9.
std::string zoneCard(int z, const std::string& name, double vol, const std::string& type = "Normal",
                     const std::vector<double>& typeValues = {}, int tempFlag = 0, double a = 0.0, double b = 0.0,
                     double wsred = 1.0);
std::string itemCard(int z, int item, const std::vector<double>& values, int decimals = 2);

// Binary data files.
struct MaterialRow {
  int number;
  std::string name;
  float mcap, mres, mres2;
  char perMetre;  // 'Y' or 'N'
};
void writeMaterialFile(const TestFolder& f, const std::string& name, const std::vector<MaterialRow>& rows,
                       bool closingRecord = true);
// The materials with fixed meanings and a few ordinary ones.
std::vector<MaterialRow> standardMaterials();

struct WindowGlazing {
  std::string code;
  int panes = 1;
  float ucg = 5.8f;
  float emisOut = 0.84f, emisIn = 0.84f, hoStd = 23.0f, hiStd = 8.3f, sref = 0.86f;
};
void writeWindowGlass(const TestFolder& f, const std::string& name, const std::vector<WindowGlazing>& systems);

struct SkylightGlazing {
  std::string code;
  float u = 6.0f;
  float diffuserU = 3.0f, diffuserFactor = 0.7f;
};
void writeSkylightGlass(const TestFolder& f, const std::string& name, const std::vector<SkylightGlazing>& systems);

// Raw records, for damaged files.
void writeRecords(const TestFolder& f, const std::string& name, const std::vector<std::string>& records);
