// The Embodied page's rules without widgets: the heading's two figures under the factor modes, and
// the modified mark of an emission-factor edit, which is decided against the data file.
#include <gtest/gtest.h>

#include <cmath>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "config/startup.h"
#include "embodied/embodied.h"
#include "embodied/embodiedconstants.h"
#include "embodied/embodiedinput.h"
#include "embodied/embodiedpagerules.h"
#include "objects/objectstream.h"
#include "tempdir.h"

using namespace zor;

namespace {

// A variation with a single material row and a single input, put together by hand without reading
// a library file. With nothing else to value, each expected figure is the input's quantity times
// one of the row's factors.
class HeadingFigures : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        InitEmbodiedDefaults();
        project = TProject::make(nullptr);
        dv = project->AddDesignVariation(true);
        // The three lists are set directly on the variation instead of through the installed
        // module, so the material list holds just the row added below.
        dv->Embodieds = TEmbodieds::make(dv);
        dv->EmbodiedInputs = TEmbodiedInputs::make(dv);
        dv->EmbodiedWindowDatas = TEmbodiedWindowDatas::make(dv);
        // AddEmbodied takes over the new row and hands back a plain pointer to it. The list owns
        // the row, so timber is valid as long as the project is.
        timber = static_cast<TEmbodieds&>(*dv->Embodieds).AddEmbodied(TEmbodied::make(dv->Embodieds.get(), true));
        timber->boName = "Timber";
        other = static_cast<TEmbodiedInputOther*>(static_cast<TEmbodiedInputs&>(*dv->EmbodiedInputs)
                                                      .AddInput(TEmbodiedInputOther::make(dv->EmbodiedInputs.get(), true)));
        // The input finds its factors by this name, so it must match the row's boName.
        other->eiotMaterial = "Timber";
    }
    void TearDown() override {
        // Destroys the variation with its lists before the program state is reset. Left to the
        // fixture's destructor, the project would outlive that reset.
        project.reset();
        ResetProgram();
    }

    std::unique_ptr<TProject> project;
    TDesignVariation* dv = nullptr;
    TEmbodied* timber = nullptr;
    TEmbodiedInputOther* other = nullptr;
};

// Total comes from the factor chosen by emCO2FactorUsed, and StoredInTimber is the value with the
// first factor minus the value with the second. Both are rounded to whole numbers for the heading.
TEST_F(HeadingFigures, TotalsOfTheModesRoundedHalvesToEven) {
    struct Case {
        float f1, f2, f3, quantity;
        float total;
        int shown, stored;
    };
    // These values are exact in binary, so the results fall on true halves. Rounding halves away
    // from zero would turn 2.5 into 3, and truncating would turn 3.5 into 3; both would fail.
    const Case cases[] = {
        {155, -665, 0.5f, 5, 2.5f, 2, 4100},  // 2.5 kg shows 2; 775 - (-3325)
        {10, 10, 3.5f, 1, 3.5f, 4, 0},        // 3.5 shows 4
        {1, 4, 1, 1.5f, 1.5f, 2, -4},         // stored in timber below zero: -4.5 gives -4
        {2, 1, 7, 0.5f, 3.5f, 4, 0},          // 1 - 0.5 = 0.5 gives 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        timber->emCO2EmissionFactor1 = c.f1;
        timber->emCO2EmissionFactor2 = c.f2;
        timber->emCO2EmissionFactor3 = c.f3;
        // The third factor is the chosen one, so Total cannot be confused with the two factors
        // behind StoredInTimber.
        timber->emCO2FactorUsed = 3;
        other->eiotQuantity = c.quantity;
        // Starting from mode 2 makes the later check for mode 0 mean something; starting from 0 it
        // would pass even if the calculation never set the mode.
        Program().gEmbodiedFactorMode = 2;
        const EmbodiedHeadingFigures figures = CalcEmbodiedHeadingFigures(*dv);
        EXPECT_FLOAT_EQ(figures.Total, c.total);
        EXPECT_EQ(figures.TotalShown, c.shown);
        EXPECT_EQ(figures.StoredInTimber, c.stored);
        // The last calculation is the chosen factors': the input's value and the mode say so.
        EXPECT_EQ(Program().gEmbodiedFactorMode, 0);
        // Had the mode 2 calculation come last, the first case would leave 5 x -665 = -3325 here
        // instead of 2.5.
        EXPECT_FLOAT_EQ(other->eiECO2value, c.total);
    }
}

// One row is written to a library file in a temporary folder and read back, so material carries
// the data file's values that later edits are compared with.
class ModifiedMark : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        // Set before loading, because LoadEmbodiedData is given a bare file name.
        Program().LibraryDirectory = dir.path();
        auto file = TEmbodieds::make(nullptr);
        auto row = TEmbodied::make(file.get(), false);
        row->boCode = 900001;
        row->boName = "Timber (softwood)";
        row->emUnit = "m3";
        row->emCO2EmissionFactor1 = 155;
        row->emCO2EmissionFactor2 = -665;
        row->emCO2EmissionFactor3 = 0.125f;  // more decimals than the editor shows
        row->emPercentageRecycled = 20;
        file->AddEmbodied(std::move(row));
        MemoryStream s;
        file->WriteToStream(s, true);
        dir.file("eco2.lib", s.BytesAsString());
        list = TEmbodieds::make(nullptr);
        list->LoadEmbodiedData("eco2.lib", true);
        // A plain pointer into list, which owns the row.
        material = list->GetEmbodied(0);
    }
    void TearDown() override { ResetProgram(); }

    // The edit as the editor holds the row: its factors shown with two decimals.
    EmbodiedFactorEdit Shown() const {
        EmbodiedFactorEdit edit;
        // Factors counts from 0 and Factor(n) from 1. The third factor, 0.125, becomes 0.13 here,
        // so an untouched edit differs slightly from the file and must still not count as a
        // change.
        for (int n = 1; n <= 5; ++n) edit.Factors[n - 1] = std::round(material->Factor(n) * 100.0) / 100.0;
        edit.PercentageRecycled = material->emPercentageRecycled;
        return edit;
    }

    zortest::TempDir dir;
    std::unique_ptr<TEmbodieds> list;
    TEmbodied* material = nullptr;
};

// Modified follows the factors, while the choice of factor alone updates emCO2FactorUsed and
// FactorInUse without setting the mark.
TEST_F(ModifiedMark, AFactorEditMarksTheFactorUsedAloneDoesNot) {
    StoreEmbodiedFactorEdit(*material, Shown(), 2);
    EXPECT_FALSE(material->Modified);
    EXPECT_EQ(material->emCO2FactorUsed, 2);
    EXPECT_FLOAT_EQ(material->FactorInUse, -665);

    EmbodiedFactorEdit edit = Shown();
    edit.Factors[0] = 160;
    StoreEmbodiedFactorEdit(*material, edit, 2);
    EXPECT_TRUE(material->Modified);
    EXPECT_FLOAT_EQ(material->emCO2EmissionFactor1, 160);

    // Typed back to the file's value: no longer an edit.
    edit.Factors[0] = 155;
    // The row holds 160 at this point. Comparing with the row instead of the file would see 155 as
    // a change and keep the mark.
    StoreEmbodiedFactorEdit(*material, edit, 2);
    EXPECT_FALSE(material->Modified);
}

TEST_F(ModifiedMark, ALaterFactorUsedKeepsAnEarlierEditMarked) {
    EmbodiedFactorEdit edit = Shown();
    edit.Factors[1] = -600;
    StoreEmbodiedFactorEdit(*material, edit, 1);
    ASSERT_TRUE(material->Modified);
    // The next Apply changes only the factor used; the row still differs from the file.
    StoreEmbodiedFactorEdit(*material, Shown(), 2);
    // Shown() was taken from the edited row, so it already holds -600 and matches the row. The
    // mark stays because the file has -665.
    EXPECT_TRUE(material->Modified);
    EXPECT_FLOAT_EQ(material->emCO2EmissionFactor2, -600);
    EXPECT_FLOAT_EQ(material->FactorInUse, -600);
}

TEST_F(ModifiedMark, ARecycledShareOtherThanTheFilesMarks) {
    EmbodiedFactorEdit edit = Shown();
    // The share is kept as a whole number, so 30.4 is stored as 30. Going back to the file's 20
    // clears the mark.
    edit.PercentageRecycled = 30.4;
    StoreEmbodiedFactorEdit(*material, edit, 1);
    EXPECT_TRUE(material->Modified);
    EXPECT_EQ(material->emPercentageRecycled, 30);
    edit.PercentageRecycled = 20;
    StoreEmbodiedFactorEdit(*material, edit, 1);
    EXPECT_FALSE(material->Modified);
}

// The number 7 is stored as given, but FactorInUse keeps the 155 it had from loading.
TEST_F(ModifiedMark, AFactorUsedOutsideOneToFiveLeavesTheFactorInUse) {
    StoreEmbodiedFactorEdit(*material, Shown(), 7);
    EXPECT_EQ(material->emCO2FactorUsed, 7);
    EXPECT_FLOAT_EQ(material->FactorInUse, 155);
}

TEST_F(ModifiedMark, TheFileValuesSurviveTheUserFileAndAReturnToDefaults) {
    // The user file overlays other factors: the row is marked, and compared with the main file.
    auto user = TEmbodieds::make(nullptr);
    auto row = TEmbodied::make(user.get(), false);
    row->boName = "Timber (softwood)";
    row->emCO2EmissionFactor1 = 170;
    row->emCO2FactorUsed = 1;
    user->AddEmbodied(std::move(row));
    MemoryStream s;
    user->WriteToStream(s, true);
    // The user file lies beside eco2.lib with _user added to its name, and the load of eco2.lib
    // below picks it up.
    dir.file("eco2_user.lib", s.BytesAsString());
    list->LoadEmbodiedData("eco2.lib", false);
    EXPECT_TRUE(material->Modified);
    EXPECT_FLOAT_EQ(material->DataFileFactors[0], 155);
    // Shown() now repeats the row's own 170, yet it counts as modified against the 155 in
    // DataFileFactors.
    EXPECT_TRUE(EmbodiedEditMarksModified(*material, Shown()));

    list->ReturnToDefaults("eco2.lib", false, material);
    EXPECT_FALSE(material->Modified);
    EXPECT_FLOAT_EQ(material->emCO2EmissionFactor1, 155);
    EXPECT_FALSE(EmbodiedEditMarksModified(*material, Shown()));
}

// Without values from a file the row's own factors are the reference. The last check shows that
// the fifth factor, at index 4, is compared too.
TEST(ModifiedMarkWithoutFile, ARowNoFileGaveIsComparedWithItsOwnValues) {
    auto row = TEmbodied::make(nullptr, true);
    row->emCO2EmissionFactor1 = 12;
    EmbodiedFactorEdit edit;
    edit.Factors = {12, 0, 0, 0, 0};
    EXPECT_FALSE(EmbodiedEditMarksModified(*row, edit));
    edit.Factors[4] = 1;
    EXPECT_TRUE(EmbodiedEditMarksModified(*row, edit));
}

}  // namespace
