// Construction cards of the deck (data type 2): names, materials, glazed and opaque constructions.
#include "deck/constructions_deck.h"

#include "deck/datafiles.h"
#include "deck/deck.h"
#include "deck/decktables.h"
#include "base/enginepaths.h"

namespace kelvra {

namespace {

// 901 is the layer whose thickness equivalentLayers works out; 906 and 907 are not layers here,
// but supply the starting resistance for skylight and window constructions.
constexpr int kEquivalentMaterial = 901;
constexpr int kSkylightStartMaterial = 906;
constexpr int kWindowStartMaterial = 907;

std::string upper(std::string text) {
  for (char& ch : text)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return text;
}

// Pairs not read stay 0, and material 0 ends the list for both equivalentLayers and opaqueCard.
struct LayerPairs {
  int material[limits::kLayers] = {};
  float thickness[limits::kLayers] = {};
};

// Layer pairs from column 9 on: material number in 3 columns, thickness in mm in 4.
LayerPairs readPairs(const Card& card, int count) {
  LayerPairs p;
  for (int k = 0; k < count; ++k) {
    // Each pair takes 7 columns: for k = 2 the material is in columns 23 to 25 and the thickness
    // in 26 to 29.
    const int col = 9 + 7 * k;
    p.material[k] = card.integer(col, col + 2);
    p.thickness[k] = card.real(col + 3, col + 6);
    if (p.material[k] < 0) throw IllegalData("material number below 0 in a layer");
  }
  return p;
}

// The seven frame values of a glazed construction card: FrameU, FrameF, FrameA and four
// replacement values.
void readFrame(const Card& card, int first, float (&v)[7]) {
  for (int k = 0; k < 7; ++k) v[k] = card.real(first + 7 * k, first + 7 * k + 6);
}

// The glass data file of the given kind and index, found in the program folder.
std::string glassFile(const EngineState& s, const Vec1<std::string>& files, int index, int cardNumber,
                      const std::string& what, std::string& name) {
  name = files(index);
  if (name.empty()) {
    const std::string msg = upper(what) + " " + std::to_string(index) + " IS NOT NAMED ON A CARD 1 " +
                            std::to_string(cardNumber);
    stopForDeck(s.deckPath, msg);
  }
  const auto path = findInputFile(s.folder, name);
  if (!path) stopForMissingFile(what, name);
  return *path;
}

void nameCard(EngineState& s, const Card& card) {
  const int c = checkedIndex(card.integer(4, 6), limits::kConstructions);
  s.names.constructionName(c) = card.text(7, 86);
  if (c <= limits::kWindowConstructions + limits::kSkylightConstructions) s.names.glazingName(c) = card.text(87, 111);
}

void materialCard(EngineState& s, const Card& card) {
  const int m = checkedIndex(card.integer(9, 14), limits::kMaterials);
  const float mcap = card.real(15, 20), mres = card.real(21, 26), mres2 = card.real(27, 32);
  const int rule = card.integer(33, 38);
  // Tested before anything is stored, so a refused card leaves the material as it was.
  if (mcap < 0.0f || mres < 0.0f || mres2 < 0.0f) throw IllegalData("negative capacity or resistance");
  s.mat.name(m) = card.text(39, 98);
  s.cr.mcap(m) = mcap;
  s.cr.mres(m) = mres;
  // A second resistance of 0 means equal to the first; stored that way, the harmonic mean in
  // equivalentLayers gives mres itself.
  s.cr.mres2(m) = mres2 == 0.0f ? mres : mres2;
  s.cr.mthick(m) = rule != 0 ? 1 : 0;
}

// The order matters: readWindowGlazing fills ucg, the whole-window U-value is built from it, and
// equivalentLayers then needs that U-value to size the last layer.
void windowCard(EngineState& s, int c, const Card& card) {
  const LayerPairs p = readPairs(card, 5);
  const int index = checkedIndex(card.integer(44, 50), limits::kGlassFiles);
  const std::string code = card.text(51, 61);
  float v[7];
  readFrame(card, 62, v);

  auto& w = s.wind41;
  w.frameU(c) = v[0];
  w.glassFraction(c) = 1.0f - v[1];
  w.frameA(c) = v[2];
  for (int k = 1; k <= 4; ++k) w.replacement(c, k) = v[2 + k];
  std::string name;
  const std::string path = glassFile(s, s.common.windowGlassFile, index, 4, "Window glass data file", name);
  readWindowGlazing(s, c, path, name, code);
  const double frameF = v[1];
  // Frame and glass share the area by frameF: glass 1.2, frame 2.0 and frameF 0.3 give 0.84 + 0.60
  // = 1.44.
  w.uval(c) = static_cast<float>(static_cast<double>(w.ucg(c)) * (1.0 - frameF) + frameF * static_cast<double>(v[0]));
  equivalentLayers(s, c, p.material, p.thickness,
                   s.cr.mres(kWindowStartMaterial), w.uval(c));
}

void skylightCard(EngineState& s, int c, const Card& card) {
  const LayerPairs p = readPairs(card, 5);
  const int type = card.integer(44, 50);
  const int index = checkedIndex(card.integer(51, 57), limits::kGlassFiles);
  const std::string code = card.text(58, 68);
  float v[7];
  readFrame(card, 69, v);

  // The skylight tables count from 1, while the window tables and the layer tables keep the
  // construction number c.
  const int n = c - limits::kWindowConstructions;
  auto& k = s.skylight;
  k.kind(n) = type;
  for (int j = 1; j <= 4; ++j) k.replacement(n, j) = v[2 + j];
  const double frameF = v[1];
  float u = 0.0f;
  std::string name;
  // Type 3 is a roof window: its glazing goes into the window tables under c. Other types use the
  // skylight tables under n. Both branches set u for the layers below.
  if (type == 3) {
    auto& w = s.wind41;
    w.frameU(c) = v[0];
    w.glassFraction(c) = 1.0f - v[1];
    w.frameA(c) = v[2];
    const std::string path = glassFile(s, s.common.roofWindowGlassFile, index, 5, "Roof window glass data file", name);
    readWindowGlazing(s, c, path, name, code);
    u = static_cast<float>(static_cast<double>(w.ucg(c)) * (1.0 - frameF) + frameF * static_cast<double>(v[0]));
    w.uval(c) = u;
  } else {
    k.frameF(n) = v[1];
    k.frameU(n) = v[0];
    const std::string path = glassFile(s, s.common.skylightGlassFile, index, 6, "Skylight glass data file", name);
    readSkylightGlazing(s, n, path, name, code);
    u = static_cast<float>(frameF * static_cast<double>(v[0]) + (1.0 - frameF) * static_cast<double>(k.glassU(n)));
    k.uval(n) = u;
  }
  equivalentLayers(s, c, p.material, p.thickness,
                   s.cr.mres(kSkylightStartMaterial), u);
}

// The list ends at the first material 0; pairs after it are ignored. All layers are cleared
// beforehand, so a second card for c leaves nothing of a longer first one.
void opaqueCard(EngineState& s, int c, const Card& card) {
  const LayerPairs p = readPairs(card, limits::kLayers);
  auto& b = s.bss;
  b.iuse(c) = 1;
  int n = 0;
  for (int k = 1; k <= limits::kLayers; ++k) {
    b.lmat(c, k) = 0;
    b.lthick(c, k) = 0.0f;
  }
  while (n < limits::kLayers && p.material[n] != 0) {
    b.lmat(c, n + 1) = p.material[n];
    b.lthick(c, n + 1) = p.thickness[n];
    ++n;
  }
  b.nlay(c) = n;
}

}  // namespace

// Adds up the resistance of the listed layers from startR and gives material 901 what is missing
// to 1/U, as a thickness of 1000 times that rest. With U = 1.25, startR = 0.10 and one layer of 10
// mm at 5 per metre, 0.80 - 0.10 - 0.05 leaves 0.65, so the thickness is 650.
void equivalentLayers(EngineState& s, int c, const int* material, const float* thickness, float startR,
                      float u) {
  auto& b = s.bss;
  b.iuse(c) = 1;
  for (int k = 1; k <= limits::kLayers; ++k) {
    b.lmat(c, k) = 0;
    b.lthick(c, k) = 0.0f;
  }
  double r = startR;
  const double target = 1.0 / static_cast<double>(u);
  for (int k = 1; k <= 5; ++k) {
    const int m = material[k - 1];
    if (m == 0) {
      b.lmat(c, k) = kEquivalentMaterial;
      b.lthick(c, k) = static_cast<float>(1000.0 * (target - r));
      b.nlay(c) = k;
      return;
    }
    const double r1 = s.cr.mres(m), r2 = s.cr.mres2(m);
    // The harmonic mean of the pair; a material without resistances adds none.
    const double mean = r1 + r2 == 0.0 ? 0.0 : 2.0 * r1 * r2 / (r1 + r2);
    const double t = thickness[k - 1];
    b.lmat(c, k) = m;
    b.lthick(c, k) = thickness[k - 1];
    // Only with the per-metre flag does the thickness count, in mm, hence the 1000; otherwise the
    // mean is the whole layer's resistance.
    r += s.cr.mthick(m) == 1 ? t * mean / 1000.0 : mean;
  }
  // All five pairs were in use, so the equivalent layer becomes the sixth.
  b.lmat(c, 6) = kEquivalentMaterial;
  b.lthick(c, 6) = static_cast<float>(1000.0 * (target - r));
  b.nlay(c) = 6;
}

bool readConstructionCard(EngineState& s, const Card& card) {
  // Looked at before the number is read, because columns 3 to 5 hold no number on a name card.
  const char kind = card.column(3);
  if (kind == 'N' || kind == 'n') {
    nameCard(s, card);
    return true;
  }
  const int c = card.integer(3, 5);
  if (c < 0 || c > limits::kConstructions) return false;
  card.integer(7, 8);  // a code the writer fills; not used
  if (c == 0) materialCard(s, card);
  else if (c <= limits::kWindowConstructions) windowCard(s, c, card);
  else if (c <= limits::kWindowConstructions + limits::kSkylightConstructions) skylightCard(s, c, card);
  else opaqueCard(s, c, card);
  return true;
}

}  // namespace kelvra
