#pragma once
// The rules of the ventilation and shading-scheme pages kept apart from their widgets: how the
// azimuth field wraps, where the compass dial's bearing and its "N" fall, how the footprint is
// drawn to scale, how far an applied azimuth turns the building and which name a new scheme is
// offered.
#include <string>

namespace zor {

// The azimuth field's wrap: above 359 it starts again at 0, below 0 at 359; other values stay.
int WrapAzimuth(int value);

struct DialPoint {
    int x = 0;
    int y = 0;
};

// Degrees counter-clockwise from straight up of a point seen from the centre (screen coordinates,
// y growing downwards): straight left 90, below 180, right 270; the centre itself 0.
double BearingOfPoint(DialPoint point, DialPoint centre);
// The bearing as the dial takes it: rounded to a whole degree, halves to even.
int DialBearing(DialPoint point, DialPoint centre);

// Where the dial's "N" goes for an angle: outside a circle at (circleLeft, circleTop) of the given
// width, on the side the angle points to (top at 0, left at 90, bottom at 180, right at 270), the
// label's own size taken off on the left and top sides so it never covers the circle.
DialPoint PlaceNorthLabel(double angle, int circleLeft, int circleTop, int circleWidth, int labelWidth,
                          int labelHeight);

// The footprint rectangle inside its base panel: the length runs up the screen, the width across.
struct FootprintRect {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
};
// Sides in millimetres (each taken as at least 1 m); the scale is a float and the sizes are
// truncated, so a scale of 8.4 draws 20 m as 167 pixels.
FootprintRect FootprintOnBase(double lengthMm, double widthMm, int baseWidth, int baseHeight);

// How far Apply turns the building in "Change" mode: the azimuth shown less the one last stored,
// truncated to whole degrees.
int RotationDifference(double shownAzimuth, double savedAzimuth);

// The name offered for a new or copied shading scheme: "Scheme " and the count after the last.
std::string ProposedSchemeName(int schemeCount);

}  // namespace zor
