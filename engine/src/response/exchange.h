#pragma once
// Radiant exchange inside a zone taken as a rectangular box with one window: view factors between
// the box's rectangles and the Gebhart absorption factors after diffuse reflections.
#include "state.h"

namespace kelvra {

// Surfaces of the box: 1 and 3 the two L1 x L3 walls, 2 the L2 x L3 wall opposite the window
// wall, 4 and 5 the two L1 x L2 faces (4 at the window's upper edge), 6 the window, 7 the window
// wall less the window. Fills s.win (box, areas, emissivities, view factors) and s.exchange.b,
// B(j, k) = the fraction of the radiation emitted by j that k finally absorbs.
void exchangefactors(EngineState& s, float l1, float l2, float l3, float w, float h, float e5, float ewall,
                     float e4, float ewindow);

// Kernels of the corner sums. area is the area of the emitting rectangle.
// Perpendicular rectangles: x and xi the distances of the two corners from the common line, dy
// the offset along it.
double f1(double x, double xi, double dy, double area);
// Parallel rectangles a distance z apart, corner offsets dx and dy.
double f2(double dx, double dy, double z, double area);

// View factor from a rectangle in one plane to a rectangle in a perpendicular plane; both are
// given by their distance range from the planes' common line ([x1, x2] for the emitter, [xi1, xi2]
// for the receiver) and their ranges along it ([y1, y2], [eta1, eta2]).
double vf(double area, double x1, double x2, double xi1, double xi2, double y1, double y2, double eta1,
          double eta2);
// View factor between rectangles in parallel planes a distance z apart, given by their ranges in
// the two directions of the planes.
double vfp(double area, double z, double x1, double x2, double y1, double y2, double xi1, double xi2,
           double eta1, double eta2);

void asig(float& o1, float& o2, float& o3, float& o4, float i1, float i2, float i3, float i4);

}  // namespace kelvra
