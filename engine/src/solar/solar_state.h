#pragma once
// The data groups of the solar routines beyond what the deck fills: the sky-view surface and the
// month's diffuse shading factors.
#include "base/array.h"

namespace kelvra {

// The surface and the screen of one sky-view calculation.
struct Sky {
  double w = 0.0, h = 0.0, ws = 0.0, hs = 0.0, x = 0.0, y = 0.0, d = 0.0;
};

// Diffuse shading factors of the current month (1 = unshaded): screens, horizontal, vertical.
struct Diffuseshad {
  Vec2<float> winKs, winKh, winKv;     // (z, i) zone windows
  Vec1<float> wallKs, wallKh, wallKv;  // (w) wall sol-air paths
};

}  // namespace kelvra
