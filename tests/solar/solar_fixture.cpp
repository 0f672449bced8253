/*
 * Builds small, known engine states for the solar tests, so that expected results can be worked
 * out by hand. A test first calls prepare, then adds glazing constructions, windows, and roof or
 * wall paths, and fills the weather of the step it runs. Everything is written straight into the
 * shared EngineState through 1-based indices, and the path and window builders return the new
 * index so that the caller can attach shading or read results.
 */
#include "solar_fixture.h"

#include "deck/deck.h"

using namespace kelvra;

namespace solartest {

void prepare(EngineState& s) {
  setDeckDefaults(s);
  s.sizeAfterDeck();
  // Monthly transmissions are looked up with this month, so tests fill entry 1 and switch to 2 for
  // a contrast.
  s.tim.tmonth = 1;
  s.zones.nzones = 1;
  s.time.nstep = 1;
}

void weather(EngineState& s, int step, double altDeg, double aziDeg, float dh, float ibn, float tdb, float wind,
             int cloud) {
  // Angles are given in degrees but stored in radians, which is what perez expects.
  s.clim.salt(step) = static_cast<float>(altDeg * kDeg);
  s.clim.sazi(step) = static_cast<float>(aziDeg * kDeg);
  s.clim.dhor(step) = dh;
  s.clim.dnor(step) = ibn;
  s.clim.tdb(step) = tdb;
  s.clim.wspd(step) = wind;
  s.clim.cloud(step) = cloud;
}

int addRoofPath(EngineState& s, float aziDeg, float slopeDeg, float absE, float emiss) {
  const int p = ++s.shad.nroof;
  s.shad.roofAzim(p) = aziDeg;
  s.shad.roofSlope(p) = slopeDeg;
  s.shad.roofAbsE(p) = absE;
  s.shad.roofEmiss(p) = emiss;
  return p;
}

int addWallPath(EngineState& s, float height, float width, float aziDeg, float absE) {
  const int w = ++s.shad.nwall;
  s.shad.wallHeight(w) = height;
  s.shad.wallWidth(w) = width;
  s.shad.wallAzim(w) = aziDeg;
  s.shad.wallAbsE(w) = absE;
  s.shad.wallEmiss(w) = 0.9f;
  return w;
}

namespace {

// Call this only after ucg is set, since uval is the area-weighted mean of glass and frame: for
// ucg 5.99 and a frame fraction of 0.2 it is 0.8 * 5.99 + 0.2 * 3.0 = 5.39.
void common(EngineState& s, int c, float frameF) {
  auto& w = s.wind41;
  w.emisOut(c) = 0.84f;
  w.emisIn(c) = 0.84f;
  w.hoStd(c) = 23.0f;
  w.hiStd(c) = 8.3f;
  w.sref(c) = 0.8f;
  w.frameU(c) = 3.0f;
  w.glassFraction(c) = 1.0f - frameF;
  w.frameA(c) = 0.5f;
  w.uval(c) = w.ucg(c) * (1.0f - frameF) + frameF * w.frameU(c);
}

}  // namespace

void singlePane(EngineState& s, int c, float frameF) {
  auto& w = s.wind41;
  w.npanes(c) = 1;
  w.rpane(c, 1) = 0.003f;
  // The node sits in the middle of the pane, so each side gets its film plus half of 0.003. The
  // two sum to 0.167, whose inverse is the ucg of 5.99 below.
  w.rnode(c, 1) = 1.0f / 23.0f + 0.0015f;
  w.rnode(c, 2) = 1.0f / 8.3f + 0.0015f;
  w.ucg(c) = static_cast<float>(1.0 / (1.0 / 23.0 + 0.003 + 1.0 / 8.3));
  // Entries run from 0 to 90 degrees of incidence in steps of 10; the last is zero because grazing
  // light passes nothing.
  const float tau[10] = {0.83f, 0.83f, 0.82f, 0.81f, 0.79f, 0.75f, 0.67f, 0.52f, 0.28f, 0.0f};
  const float abs[10] = {0.09f, 0.09f, 0.09f, 0.10f, 0.10f, 0.11f, 0.11f, 0.11f, 0.10f, 0.0f};
  for (int k = 1; k <= 10; ++k) {
    w.trans(c, k) = tau[k - 1];
    w.absorb(c, 1, k) = abs[k - 1];
  }
  common(s, c, frameF);
}

void doublePane(EngineState& s, int c, float frameF) {
  auto& w = s.wind41;
  w.npanes(c) = 2;
  w.rpane(c, 1) = 0.004f;
  w.rpane(c, 2) = 0.004f;
  w.rnode(c, 1) = 1.0f / 23.0f + 0.002f;
  // Between the two pane centres lie two half panes, 0.004 together, and the 0.17 between the
  // panes.
  w.rnode(c, 2) = 0.004f + 0.17f;
  w.rnode(c, 3) = 1.0f / 8.3f + 0.002f;
  w.ucg(c) = static_cast<float>(1.0 / (1.0 / 23.0 + 0.008 + 0.17 + 1.0 / 8.3));
  const float tau[10] = {0.70f, 0.70f, 0.69f, 0.68f, 0.65f, 0.60f, 0.51f, 0.36f, 0.16f, 0.0f};
  const float a1[10] = {0.12f, 0.12f, 0.12f, 0.13f, 0.13f, 0.14f, 0.15f, 0.15f, 0.13f, 0.0f};
  const float a2[10] = {0.07f, 0.07f, 0.07f, 0.07f, 0.07f, 0.07f, 0.07f, 0.06f, 0.04f, 0.0f};
  for (int k = 1; k <= 10; ++k) {
    w.trans(c, k) = tau[k - 1];
    w.absorb(c, 1, k) = a1[k - 1];
    w.absorb(c, 2, k) = a2[k - 1];
  }
  common(s, c, frameF);
}

int addWindow(EngineState& s, int z, int cons, float height, float width, float aziDeg) {
  // Windows are numbered per zone, unlike the roof and wall paths.
  const int i = ++s.shad.nwin(z);
  s.shad.winCons(z, i) = cons;
  s.shad.winHeight(z, i) = height;
  s.shad.winWidth(z, i) = width;
  s.shad.winArea(z, i) = height * width;
  s.shad.winAzim(z, i) = aziDeg;
  return i;
}

}  // namespace solartest
