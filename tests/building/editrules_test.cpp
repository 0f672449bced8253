/*
 * Checks the editors' number conversions: azimuth to compass point, limits to message text, metres
 * to whole millimetres and areas to two-decimal text.
 */
#include <gtest/gtest.h>

#include "building/editrules.h"

using namespace zor;

TEST(EditRules, CompassPointOfAnAzimuth) {
    // Both edges of the north sector belong to it: 22.5 and 337.5 give N, 22.51 already NE. 405
    // wraps to 45, hence NE, while -90 expects N and not the W of 270.
    const struct {
        double azimuth;
        const char* point;
    } cases[] = {
        {0, "N"},     {22, "N"},    {22.5, "N"},  {22.51, "NE"}, {23, "NE"},  {67, "NE"},  {68, "E"},
        {112, "E"},   {113, "SE"},  {157, "SE"},  {158, "S"},    {202, "S"},  {203, "SW"}, {247, "SW"},
        {248, "W"},   {292, "W"},   {293, "NW"},  {337, "NW"},   {337.5, "N"}, {338, "N"}, {359.6, "N"},
        {360, "N"},   {405, "NE"},  {-10, "N"},   {-90, "N"},
    };
    for (const auto& c : cases) EXPECT_EQ(AzimuthToCompassPoint(c.azimuth), c.point) << c.azimuth;
}

TEST(EditRules, RangeMessagesWriteTheirLimitsInTheShortestForm) {
    // The quotient is a double, yet 10 must print without a decimal point or trailing zeros.
    EXPECT_EQ(RangeMessage("Height", 0, 10000 / 1000.0), "Height exceeds allowable range [0 - 10] metres");
    EXPECT_EQ(RangeMessage("Length", 0, 99900 / 1000.0), "Length exceeds allowable range [0 - 99.9] metres");
    EXPECT_EQ(RangeMessage("Area", 0, 999.99), "Area exceeds allowable range [0 - 999.99] metres");
    EXPECT_EQ(RangeMessage("Volume", 0, 9999.9), "Volume exceeds allowable range [0 - 9999.9] metres");
    // A fourth argument replaces the default unit text, metres.
    EXPECT_EQ(RangeMessage("Width", 0.1, 2.5, "m"), "Width exceeds allowable range [0.1 - 2.5] m");
}

TEST(EditRules, LengthsAndAreasAsTheEditorsKeepThem) {
    EXPECT_EQ(Millimetres(2.4), 2400);
    EXPECT_EQ(Millimetres(0.0015), 2);  // half a millimetre rounds away from zero
    // -400.4 mm goes to the nearest whole millimetre.
    EXPECT_EQ(Millimetres(-0.4004), -400);
    EXPECT_EQ(AreaText(12.345678), "12.35");
    EXPECT_EQ(AreaText(0), "0.00");
}
