// The six chart slots: colours, labels and closing up after a delete.
#include <gtest/gtest.h>

#include "slots.h"

using namespace plotmira;

namespace {

// Column c starts at 10 + c, so a slot's first temperature tells which column it was filled from.
TemFile Columns(int n) {
    TemFile f;
    f.names.push_back("Outdoor");
    for (int c = 1; c < n; ++c) f.names.push_back("Zone " + std::to_string(c));
    f.days = {0.0, 1.0 / 24};
    for (int c = 0; c < n; ++c) f.columns.push_back({10.0 + c, 11.0 + c});
    return f;
}

constexpr Rgb kBlue = kSeriesPalette[0], kRed = kSeriesPalette[1], kTeal = kSeriesPalette[2],
              kOlive = kSeriesPalette[3];

}  // namespace

TEST(SlotModel, DeletingClosesUpAndFreesTheColour) {
    const TemFile f = Columns(5);
    SlotModel m;
    // The return value is the slot number that was filled.
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(m.add(1, f, c), c);
    m.tick(3, false);
    // Zone 3 closes up into slot 2 and Zone 4 into slot 3, whose first value is therefore 10 + 4 =
    // 14. Red is left free for the next add.
    m.remove(2);
    EXPECT_EQ(m.seriesCount(), 3);
    EXPECT_EQ(m.slot(2).colour, kTeal);
    EXPECT_FALSE(m.slot(2).ticked);
    EXPECT_EQ(m.slot(2).label, "P1  Zone 3");
    EXPECT_EQ(m.slot(3).colour, kOlive);
    EXPECT_DOUBLE_EQ(m.slot(3).points.temperatures[0], 14.0);
    EXPECT_FALSE(m.slot(4).inUse);
    m.add(1, f, 0);
    EXPECT_EQ(m.slot(4).colour, kRed);
}

TEST(SlotModel, ASeventhSeriesIsRefusedAndDeleteAllStartsAgainInBlue) {
    const TemFile f = Columns(2);
    SlotModel m;
    // The same column may be added repeatedly; each add takes a slot of its own.
    for (int i = 0; i < 6; ++i) m.add(3, f, 0);
    EXPECT_EQ(m.slot(6).colour, kSeriesPalette[5]);
    EXPECT_EQ(m.slot(1).label, "P3  Outdoor");
    // No slot has the number 0, so it can signal the refusal.
    EXPECT_EQ(m.add(3, f, 1), 0);
    EXPECT_EQ(m.seriesCount(), 6);
    // Clearing only unticks; the six slots stay in use until deleteAll.
    m.clearAll();
    EXPECT_EQ(m.seriesCount(), 6);
    EXPECT_FALSE(m.slot(1).ticked);
    m.deleteAll();
    EXPECT_EQ(m.seriesCount(), 0);
    EXPECT_EQ(m.add(1, f, 1), 1);
    EXPECT_EQ(m.slot(1).colour, kBlue);
}
