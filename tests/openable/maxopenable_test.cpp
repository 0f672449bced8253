/*
 * Checks the look-up that turns a window kind, height and width into an openable percentage, with
 * the built-in table and with tables passed in or installed in the program context. The look-up
 * answers through a reference argument, so its callers here preset the variable to tell an
 * untouched value from a written one. The table in the program context is shared state, so the
 * test that replaces it resets the program before and after.
 */
#include "building/maxopenable.h"

#include <gtest/gtest.h>

#include "config/globals.h"

using namespace zor;

struct OpenableCase {
    TWindowType kind;
    float height, width;
    int expected;
};

// Every row of the table is reached by at least one case, in its order.
TEST(MaxOpenable, PercentByKindHeightAndWidthBand) {
    // The double-hung widths 2.69 and 2.7 stand on both sides of a band edge: 22 percent below it,
    // 16 at it.
    const OpenableCase cases[] = {
        {wtAwning, 1.0f, 1.0f, 90},      {wtAwning, 1.0f, 2.0f, 45},     {wtAwning, 1.5f, 1.2f, 90},
        {wtAwning, 2.0f, 3.0f, 20},      {wtAwning, 1.6f, 2.7f, 20},     {wtCasement, 1.0f, 3.0f, 60},
        {wtCasement, 1.6f, 2.0f, 30},    {wtDoubleHung, 1.0f, 1.0f, 45}, {wtDoubleHung, 3.0f, 2.69f, 22},
        {wtDoubleHung, 0.5f, 2.7f, 16},  {wtLouvre, 1.5f, 2.0f, 90},     {wtLouvre, 2.0f, 0.5f, 60},
        {wtSliding, 1.4f, 3.0f, 30},     {wtSliding, 1.6f, 1.0f, 30},    {wtSliding, 1.6f, 2.7f, 20},
        {wtOther, 0.1f, 5.0f, 90},
    };
    for (const OpenableCase& c : cases) {
        // No row gives -7, so a case that finds no row fails.
        int percent = -7;
        MaxOpenablePercent(c.kind, percent, c.height, c.width);
        EXPECT_EQ(percent, c.expected) << "kind " << c.kind << " height " << c.height << " width " << c.width;
    }
}

TEST(MaxOpenable, WithoutApplyingRowTheCallersValueStands) {
    // Double-hung and other windows only have a row for heights above 0.
    for (TWindowType kind : {wtDoubleHung, wtOther}) {
        int percent = 33;
        MaxOpenablePercent(kind, percent, 0.0f, 1.0f);
        EXPECT_EQ(percent, 33);
    }
    // An empty table has no row to apply, so a size that the built-in table answers with 90 leaves
    // 33 in place.
    int percent = 33;
    MaxOpenablePercent(TMaxOpenables{}, wtAwning, percent, 1.0f, 1.0f);
    EXPECT_EQ(percent, 33);
}

TEST(MaxOpenable, LaterApplyingRowWins) {
    // Height 1.0 meets both rows and width 2.0 picks the middle percentage, so the second row's 21
    // replaces the first row's 11.
    const TMaxOpenables table = {{wtAwning, 2.0f, -1.0f, 10, 11, 12}, {wtAwning, -1.0f, 0.5f, 20, 21, 22}};
    int percent = 0;
    MaxOpenablePercent(table, wtAwning, percent, 1.0f, 2.0f);
    EXPECT_EQ(percent, 21);
}

TEST(MaxOpenable, TableHoldsTenRowsInKindOrder) {
    const TMaxOpenables& table = MaxOpenables();
    ASSERT_EQ(table.size(), 10u);
    // Equal neighbours are allowed because a kind can have several rows.
    for (size_t i = 1; i < table.size(); ++i) EXPECT_LE(table[i - 1].WindowType, table[i].WindowType);
    EXPECT_EQ(table[4].WindowType, wtDoubleHung);
    EXPECT_EQ(table[4].LowerHeightLimit, 0.0f);
    EXPECT_EQ(table[4].PercentWide, 16);
}

TEST(MaxOpenable, OneTableInTheProgramContextWhichTheLookUpReads) {
    ResetProgram();
    EXPECT_EQ(Program().MaxOpenables, nullptr);
    const TMaxOpenables& built = BuildMaxOpenableTable();
    EXPECT_EQ(&built, Program().MaxOpenables.get());
    EXPECT_EQ(&MaxOpenables(), &built);

    // A table the program holds instead is the one looked up.
    Program().MaxOpenables = std::make_shared<TMaxOpenables>(TMaxOpenables{{wtCasement, 3.0f, -1.0f, 11, 12, 13}});
    int percent = 0;
    MaxOpenablePercent(wtCasement, percent, 1.0f, 3.0f);
    EXPECT_EQ(percent, 13);

    // After a reset the look-up builds the table itself.
    ResetProgram();
    // percent still holds 13 from the replaced table, so 60 shows that a new one was built.
    MaxOpenablePercent(wtCasement, percent, 1.0f, 3.0f);
    EXPECT_EQ(percent, 60);
    ASSERT_NE(Program().MaxOpenables, nullptr);
    EXPECT_EQ(Program().MaxOpenables->size(), 10u);
    ResetProgram();
}
