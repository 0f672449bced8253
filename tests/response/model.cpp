/*
 * Fills a calculation state by hand, in place of reading a deck, and runs the response steps on
 * it. The constructor sizes the tables, so the setters can write by 1-based index; run() then
 * derives and computes from what they stored.
 */
#include "model.h"

#include "deck/deck.h"
#include "driver.h"
#include "response/response.h"
#include "response/zonemodel.h"
#include "response/zoneresponse.h"

Model::Model() : s(dir_.path()) {
  s.sizeForDeck();
  s.sizeAfterDeck();
  kelvra::setTimeSettings(s);
  s.files.tape52.create(s.folder + "tape52");
  s.zones.nzones = 0;
}

// Runs before the members are destroyed, so the files are closed while dir_ still exists.
Model::~Model() {
  s.files.closeAll();
}

void Model::material(int m, float mcap, float mres, bool perMetre) {
  s.cr.mcap(m) = mcap;
  s.cr.mres(m) = mres;
  s.cr.mres2(m) = mres;
  s.cr.mthick(m) = perMetre ? 1 : 0;
}

void Model::construction(int c, const std::vector<std::pair<int, float>>& layers) {
  s.bss.iuse(c) = 1;
  s.bss.nlay(c) = static_cast<int>(layers.size());
  for (std::size_t k = 0; k < layers.size(); ++k) {
    s.bss.lmat(c, static_cast<int>(k) + 1) = layers[k].first;
    s.bss.lthick(c, static_cast<int>(k) + 1) = layers[k].second;
  }
}

void Model::zone(int z, const std::string& name, float volume, const std::string& type) {
  s.names.zoneName(z) = name;
  s.names.zoneType(z) = type;
  s.zones.zvol(z) = volume;
  if (z > s.zones.nzones) s.zones.nzones = z;
}

// Numbers elements per zone but wall paths across all zones: with nwall at 2, construction 25 gets
// path 3, while 31 leaves elpath untouched.
int Model::element(int z, int c, float area, float absi, float shgf, int adjz) {
  const int e = ++s.bss.nel(z);
  s.bss.elcon(e, z) = c;
  s.bss.elarea(e, z) = area;
  s.bss.elabsi(e, z) = absi;
  s.bss.elshgf(e, z) = shgf;
  s.bss.eladjz(e, z) = adjz;
  if (c >= 21 && c <= 30) s.bss.elpath(e, z) = ++s.shad.nwall;
  if (z > s.zones.nzones) s.zones.nzones = z;
  return e;
}

// element() assigns no roof path, so the caller must use the returned number.
int Model::roofPath(float azim, float slope) {
  const int p = ++s.shad.nroof;
  s.shad.roofAzim(p) = azim;
  s.shad.roofSlope(p) = slope;
  return p;
}

// Each step needs the previous one's results; a nonzero runstatus after calgrc or harmnc stops the
// chain.
bool Model::run() {
  kelvra::buildDerivedTables(s);
  s.files.tape52.rewind();
  kelvra::calgrc(s);
  if (s.runstatus != 0) return false;
  kelvra::harmnc(s);
  if (s.runstatus != 0) return false;
  kelvra::clbehv(s);
  return true;
}
