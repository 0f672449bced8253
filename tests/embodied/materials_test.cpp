// The embodied material rows: factors under the factor modes, the data file with its "_user"
// overlay, the user file shared by a project's variations, and the returns to defaults.
#include <gtest/gtest.h>

#include <stdexcept>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "embodied/embodied.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "tempdir.h"

using namespace zor;

namespace {

// Tests the material rows that supply the CO2 factors, on a small data file written afresh to a
// temporary library folder for each fixture test. Row values go through MakeRow and RowsFile to
// become that file, and Loaded reads it back in two steps, data file first and user file second.
// Edits travel the other way: a row marked Modified is saved to the "_user" file and laid over the
// data file's row at the next load. The last test covers the scope object that sets the global
// factor mode.
struct Row {
    int code;
    const char* name;
    float f1, f2;
    int used;
};

std::unique_ptr<TEmbodied> MakeRow(const Row& r) {
    auto e = TEmbodied::make(nullptr, false);
    e->boCode = r.code;
    e->boName = r.name;
    e->emUnit = "m3";
    e->emCO2EmissionFactor1 = r.f1;
    e->emCO2EmissionFactor2 = r.f2;
    // Factors 3 to 5 equal their own numbers, so a result tells at once which one was chosen.
    e->emCO2EmissionFactor3 = 3;
    e->emCO2EmissionFactor4 = 4;
    e->emCO2EmissionFactor5 = 5;
    e->emCO2FactorUsed = r.used;
    e->emDescription = "shipped";
    return e;
}

std::string RowsFile(const std::vector<Row>& rows) {
    auto list = TEmbodieds::make(nullptr);
    for (const Row& r : rows) list->AddEmbodied(MakeRow(r));
    MemoryStream s;
    list->WriteToStream(s, true);
    return s.BytesAsString();
}

class EmbodiedMaterials : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        Program().LibraryDirectory = dir.path();
        dir.file("eco2.lib", RowsFile({{900001, "Timber (Softwood)", 155, -665, 1},
                                       {900002, "Steel", 11388, 11388, 2},
                                       {900003, "Brick", 408, 408, 1}}));
    }
    void TearDown() override { ResetProgram(); }

    std::unique_ptr<TEmbodieds> Loaded(Component* owner = nullptr) {
        auto list = TEmbodieds::make(owner);
        // The order matters: true reads the data file and false the user file, which can only
        // change rows that are already in the list.
        list->LoadEmbodiedData("eco2.lib", true);
        list->LoadEmbodiedData("eco2.lib", false);
        return list;
    }

    zortest::TempDir dir;
};

TEST_F(EmbodiedMaterials, FactorByModeAndChoice) {
    auto list = Loaded();
    struct Case {
        const char* name;
        int used, mode;
        float factor;
    };
    const Case cases[] = {
        {"timber (softwood)", 1, 0, 155},  // letter case ignored
        {"Timber (Softwood)", 3, 0, 3},
        {"Timber (Softwood)", 5, 0, 5},
        {"Timber (Softwood)", 0, 0, 0},
        {"Timber (Softwood)", 6, 0, 0},
        {"Timber (Softwood)", 6, 1, 155},  // mode 1 ignores the choice
        {"Timber (Softwood)", 1, 2, -665},
        {"Timber (Softwood)", 1, 3, 0},
        {"", 1, 1, 0},
        {"Glass", 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " used " + std::to_string(c.used) + " mode " + std::to_string(c.mode));
        // Mode 0 follows this choice, so 3 gives factor 3, while 0 and 6 lie outside 1 to 5 and
        // give 0. Modes 1 and 2 take the factor of their own number whatever the choice, and mode
        // 3 gives 0.
        list->GetEmbodied(0)->emCO2FactorUsed = c.used;
        EXPECT_EQ(list->GetCO2Factor(c.name, c.mode), c.factor);
    }
}

TEST_F(EmbodiedMaterials, TheUserFileOverlaysFactorsOnly) {
    auto user = TEmbodieds::make(nullptr);
    // The code 5 and the capitals differ from the data file's row, so the match can only come from
    // the name with letter case ignored. Unit, description and recycled share differ as well, to
    // show that they are not taken over.
    auto steel = MakeRow({5, "STEEL", 9000, 8000, 2});
    steel->emUnit = "kg";
    steel->emDescription = "mine";
    steel->emPercentageRecycled = 90;
    user->AddEmbodied(std::move(steel));
    user->AddEmbodied(MakeRow({6, "Unobtainium", 1, 1, 1}));  // no row in the data file: dropped
    MemoryStream s;
    user->WriteToStream(s, true);
    dir.file("eco2_user.lib", s.BytesAsString());

    auto list = Loaded();
    ASSERT_EQ(list->GetCount(), 3);
    const TEmbodied& row = *list->Find("Steel");
    EXPECT_EQ(row.emCO2EmissionFactor1, 9000);
    EXPECT_EQ(row.emCO2EmissionFactor2, 8000);
    // The factor in use follows the choice, here 2, so it must be worked out again after the
    // overlay: 8000 and not 11388.
    EXPECT_EQ(row.FactorInUse, 8000);
    EXPECT_TRUE(row.Modified);
    EXPECT_EQ(row.emUnit, "m3");
    EXPECT_EQ(row.LoadedUnit, "m3");
    EXPECT_EQ(row.emDescription, "shipped");
    EXPECT_EQ(row.emPercentageRecycled, 0);
    EXPECT_EQ(row.boCode, 900002);
    EXPECT_FALSE(list->Find("Brick")->Modified);
    EXPECT_EQ(list->Find("Unobtainium"), nullptr);
}

TEST_F(EmbodiedMaterials, UserFileNames) {
    EXPECT_EQ(EmbodiedUserFileName("EmbodiedCO2QUELM_Generic.lib"), "EmbodiedCO2QUELM_Generic_user.lib");
    EXPECT_EQ(EmbodiedUserFileName("eco2"), "eco2_user");
    // The dot belongs to the folder and does not start an extension, so the suffix goes at the end
    // of the name.
    EXPECT_EQ(EmbodiedUserFileName("v1.2/eco2"), "v1.2/eco2_user");

    // Without an extension the user file is the name with "_user" appended.
    dir.file("plain", RowsFile({{1, "Steel", 10, 10, 1}}));
    auto list = TEmbodieds::make(nullptr);
    list->LoadEmbodiedData("plain", true);
    list->GetEmbodied(0)->Modified = true;
    list->SaveEmbodiedUserData("plain");
    EXPECT_TRUE(FileExists(dir.path() + "plain_user"));
}

TEST_F(EmbodiedMaterials, SavingWithoutEditsLeavesACountOfZero) {
    auto list = Loaded();
    list->SaveEmbodiedUserData("eco2.lib");
    // The four zero bytes are the row count, so a save without edits still writes a complete,
    // readable list.
    EXPECT_EQ(ReadFileBytes(dir.path() + "eco2_user.lib"), std::string(4, '\0'));
    // An empty user file changes nothing.
    auto again = Loaded();
    for (TBunObject* item : *again) EXPECT_FALSE(static_cast<TEmbodied*>(item)->Modified);
}

TEST_F(EmbodiedMaterials, MissingFilesAreSkippedAndDamagedOnesChangeNothing) {
    auto list = TEmbodieds::make(nullptr);
    list->LoadEmbodiedData("absent.lib", true);
    list->LoadEmbodiedData("absent.lib", false);
    EXPECT_EQ(list->GetCount(), 0);

    const std::string bytes = ReadFileBytes(dir.path() + "eco2.lib");
    // The cuts leave an empty file, a partial row count, half of the rows and a file one byte
    // short. No row may remain from any of them.
    for (std::size_t n : {std::size_t{0}, std::size_t{3}, bytes.size() / 2, bytes.size() - 1}) {
        dir.file("cut.lib", bytes.substr(0, n));
        EXPECT_THROW(list->LoadEmbodiedData("cut.lib", true), StreamError) << n;
        EXPECT_EQ(list->GetCount(), 0);
    }
}

TEST_F(EmbodiedMaterials, NamesLeavingTheLibraryFolderAreRefused) {
    auto list = Loaded();
    // With an edited row there is something to save, so the refusal must come from the name.
    // Parent folders with either slash and absolute paths are refused alike.
    list->GetEmbodied(0)->Modified = true;
    EXPECT_THROW(list->SaveEmbodiedUserData("../outside.lib"), UnsafePathError);
    EXPECT_THROW(list->SaveEmbodiedUserData("/tmp/outside.lib"), UnsafePathError);
    EXPECT_THROW(list->LoadEmbodiedData("..\\outside.lib", true), UnsafePathError);
    EXPECT_FALSE(FileExists(dir.path() + "../outside_user.lib"));
}

TEST_F(EmbodiedMaterials, ReturnToDefaults) {
    auto list = Loaded();
    TEmbodied* steel = list->Find("Steel");
    steel->emCO2EmissionFactor2 = 1;
    steel->emCO2FactorUsed = 1;
    steel->Modified = true;

    // A row whose code the data file lacks stays as it is.
    steel->boCode = 42;
    list->ReturnToDefaults("eco2.lib", false, steel);
    EXPECT_EQ(steel->emCO2EmissionFactor2, 1);
    EXPECT_TRUE(steel->Modified);

    steel->boCode = 900002;
    list->ReturnToDefaults("eco2.lib", false, steel);
    EXPECT_EQ(steel->emCO2EmissionFactor2, 11388);
    // The choice returns to 2 along with the factors, so the factor in use becomes 11388 again and
    // the row no longer counts as edited.
    EXPECT_EQ(steel->emCO2FactorUsed, 2);
    EXPECT_EQ(steel->FactorInUse, 11388);
    EXPECT_FALSE(steel->Modified);

    list->GetEmbodied(0)->emCO2EmissionFactor1 = 7;
    list->GetEmbodied(0)->Modified = true;
    list->AddEmbodied(MakeRow({7, "Extra", 1, 1, 1}));
    // With true the whole list returns to the data file: the added row goes, which brings the
    // count from 4 back to 3, and the edited factor is 155 again.
    list->ReturnToDefaults("eco2.lib", true, nullptr);
    ASSERT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetEmbodied(0)->emCO2EmissionFactor1, 155);
    for (TBunObject* item : *list) EXPECT_FALSE(static_cast<TEmbodied*>(item)->Modified);
}

TEST_F(EmbodiedMaterials, EveryVariationsEditsSurviveASave) {
    auto project = TProject::make(nullptr);
    TDesignVariation* first = project->AddDesignVariation(true);
    TDesignVariation* second = project->AddDesignVariation(true);
    auto a = Loaded(first);
    auto b = Loaded(second);
    auto elsewhere = Loaded();  // not of this project: its edit stays out
    a->Find("Steel")->emCO2EmissionFactor1 = 100;
    a->Find("Steel")->Modified = true;
    b->Find("Brick")->emCO2EmissionFactor1 = 200;
    b->Find("Brick")->Modified = true;
    b->Find("Steel")->emCO2EmissionFactor1 = 300;  // a conflict: the current variation's row wins
    b->Find("Steel")->Modified = true;
    elsewhere->Find("Timber (Softwood)")->Modified = true;
    // The current variation decides the conflict over Steel, so 100 from the first list must win
    // over 300 from the second, whichever list is being saved.
    Program().CurrentDV = first;

    // The building model saves each variation in turn; the second save finds the file complete.
    a->SaveEmbodiedUserData("eco2.lib");
    const std::string once = ReadFileBytes(dir.path() + "eco2_user.lib");
    b->SaveEmbodiedUserData("eco2.lib");
    EXPECT_EQ(ReadFileBytes(dir.path() + "eco2_user.lib"), once);

    for (Component* owner : {static_cast<Component*>(first), static_cast<Component*>(second)}) {
        auto reopened = Loaded(owner);
        EXPECT_EQ(reopened->Find("Steel")->emCO2EmissionFactor1, 100);
        EXPECT_EQ(reopened->Find("Brick")->emCO2EmissionFactor1, 200);
        // The edit made in the list without an owner must not have reached the file.
        EXPECT_FALSE(reopened->Find("Timber (Softwood)")->Modified);
        // Rows keep the data file's order in the user file as in the list.
        EXPECT_EQ(reopened->GetEmbodied(1)->boName, "Steel");
    }
}

TEST(EmbodiedFactorMode, TheScopePutsModeZeroBack) {
    ResetProgram();
    try {
        EmbodiedFactorModeScope scope(2);
        EXPECT_EQ(Program().gEmbodiedFactorMode, 2);
        // The exception leaves the block early, so only the scope's destructor can put the mode
        // back before the check below.
        throw std::runtime_error("total failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Program().gEmbodiedFactorMode, 0);
}

}  // namespace
