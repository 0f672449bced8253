#pragma once
// The heat balance of glazing.
#include "base/io.h"
#include "base/constants.h"
#include "state.h"

namespace kelvra {

// One glazed construction as the heat balance reads it. ucg, uf and g refer to the construction's
// own values, because a replacement value given on its card overwrites them for good.
struct Glazing {
  float& ucg;       // centre-of-glass U-value at the standard films
  float& uf;        // frame U-value
  float& g;         // glazed fraction of the opening
  float emisOut = 0.0f, emisIn = 0.0f, alphaFrame = 0.0f, hoStd = 0.0f, hiStd = 0.0f, sref = 0.0f;
  int npanes = 1;
  float tau[10] = {};        // system transmittance at 0, 10, ..., 90 degrees
  float absorb[3][10] = {};  // pane absorptances
  float rnode[4] = {};       // resistances between the nodes
  float rpane[3] = {};       // pane resistances
};
// Glazing of construction c (1..20) from group wind41.
Glazing glazingOf(EngineState& s, int c);

struct GlazingStep {
  float to = 0.0f;          // outdoor temperature
  float v = 0.0f;           // wind speed at the opening
  float tz = 0.0f;          // zone air temperature of the previous step
  float cosTheta = 0.0f;    // cosine of the beam's incidence
  float cosDiffuse = 0.0f;  // cosine standing for the diffuse incidence
  float idir = 0.0f, idif = 0.0f;               // on the opening, after outside shading
  float rc = 0.0f, tauc = 1.0f, alphac = 0.0f;  // curtain; 0, 1, 0 for none
  int thermostat = 0;       // the zone's thermostat switch-on flag
  float tolerance = 0.01f;
  float replacement[4] = {};  // Ucg, Uf, g and the solar value; 0 replaces nothing
};

struct GlazingResult {
  float ho = 0.0f, hi = 0.0f, hci = 0.0f, hri = 0.0f;
  float u = 0.0f;                    // U-value of the opening for the step
  float qt = 0.0f, qf = 0.0f, qp = 0.0f, qc = 0.0f;  // W/m2 of opening
  float tnode[4] = {};               // node temperatures of the last balance (panes, curtain)
};

// The step's heat balance of one window or roof window. cover: 0 curtain open, otherwise drawn;
// set to 0 when there is no curtain. Eleven passes of the balance write a line to the report and,
// without a curtain, stop the run.
void uvalsg(Glazing& gl, short& cover, const GlazingStep& in, GlazingResult& out, TextFile& report);

// Value of a table at 0, 10, ..., 90 degrees at `angle` degrees (linear between the entries).
float interpolateAngle(const float* table, double angle);

}  // namespace kelvra
