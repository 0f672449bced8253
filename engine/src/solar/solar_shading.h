#pragma once
// The outside shading of walls and windows: direct, diffuse and sky-view factors.
#include "base/constants.h"
#include "state.h"

namespace kelvra {

// Whether screen `screen` (> 0) of a surface H x W can shade it for the sun at horizontal shadow
// angle gammap and profile angle omega (radians).
bool screenInView(const Shad& shad, int screen, float height, float width, float gammap, float omega);
// Sunlit fraction (0..1) of a vertical surface H x W with its schemes (0 = none) for the sun at
// (gammap, omega), month from group tim. Stops the run when the fraction exceeds 1.
float calcdirectshad(EngineState& s, float height, float width, int hsch1, int hsch2, int vsch, int sc1, int sc2,
                     int sc3, const bool (&inview)[3], float gammap, float omega);
// The diffuse shading factors of every zone window and wall path for the month of group tim.
void calcdiffuseshading(EngineState& s);
// Fraction of a surface's sky view that the screen of group sky blocks (0..1).
void skyshad(EngineState& s, float& blocked);
// The sky-view integrals of skyshad.
double i3a(double a, double b, double c);
double ij(const Sky& sky, double a, double b, double c);
double i3b(const Sky& sky, double a, double b, double c);
double ik(const Sky& sky, double a, double b);
double i3(const Sky& sky, double b, double c);
double i4(const Sky& sky, double x);
// Diffuse factor of the horizontal scheme n for a surface of height H in month m, and of the
// vertical scheme n for a surface of width W.
float horizontalDiffuseFactor(const Shad& shad, int n, float height, int month);
float verticalDiffuseFactor(const Shad& shad, int n, float width);

}  // namespace kelvra
