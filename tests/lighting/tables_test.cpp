// The lighting tables: reading the eight files (missing, empty, damaged), the partial loaders of the
// zero-emission lighting option, the switches that load and free them, and the look-ups.
#include <gtest/gtest.h>

#include "config/configuration.h"
#include "config/configmodules.h"
#include "config/globals.h"
#include "config/startup.h"
#include "lighting/lightingmodule.h"
#include "lighting/lightingtables.h"
#include "lightingtestdata.h"
#include "platform/errors.h"
#include "platform/userinterface.h"
#include "tempdir.h"

using namespace zor;
using namespace zortest;

namespace {

// The trailing underscore keeps the fixture's name apart from the function LightingTables(), which
// the tests call.
class LightingTables_ : public ::testing::Test {
protected:
    // The program state is global, so it is reset before the folder and file names are set, and
    // again in TearDown. The files themselves are not made here: each test writes the ones it
    // wants, and the rest count as missing.
    void SetUp() override {
        ResetProgram();
        Program().LibraryDirectory = folder.path();
        Program().ConfigLibrary = TConfigLibrary::make(nullptr, false);
        TConfigLibrary& n = *Program().ConfigLibrary;
        n.libLightingZoneType = "zones.dat";
        n.libLightingSurface = "surfaces.dat";
        n.libLightingLumination = "luminaires.dat";
        n.libLightingLamp = "lamps.dat";
        n.libLightingDimming = "dimming.dat";
        n.libLightingSwitching = "switching.dat";
        n.libLightingUtilisationFactors = "uf.dat";
        n.libLightingLuminousEfficacy = "efficacy.dat";
        // No test here writes this file; the test of the switches relies on a CO2 table being made
        // without it.
        n.libCO2Emissions = "co2.dat";
    }
    void TearDown() override { ResetProgram(); }

    // Builds rows whose Value1 is ten times the ID and whose Value2 is 1, so {1, "Living"} carries
    // 10 and 1.
    static std::vector<std::unique_ptr<TLightingSelection>> Rows(
        std::initializer_list<std::pair<int, const char*>> rows) {
        LightingSelections t;
        for (auto [id, name] : rows) AddSelection(t, id, name, static_cast<float>(id) * 10, 1);
        // The move is needed: Rows is a member of a local object, so returning it would otherwise
        // copy, and a vector of unique_ptr cannot be copied.
        return std::move(t.Rows);
    }
    void WriteZoneTypes(std::initializer_list<std::pair<int, const char*>> rows) {
        const auto r = Rows(rows);
        // TableFile takes the count apart from the rows, which lets other tests write a count that
        // disagrees with them. Here the two agree.
        folder.file("zones.dat", TableFile(r, static_cast<std::int32_t>(r.size())));
    }

    ScopedRecordingUI ui;
    TempDir folder;
};

TEST_F(LightingTables_, MissingFilesGiveEmptyTablesWithoutAMessage) {
    // One of the eight files exists, so the same load shows a table being read beside seven that
    // fall back to empty.
    WriteZoneTypes({{0, "None"}, {1, "Living"}});
    LoadLightingLibrary();
    const LightingLibrary& l = LightingTables();
    ASSERT_NE(l.ZoneTypes, nullptr);
    EXPECT_EQ(l.ZoneTypes->Rows.size(), 2u);
    // The row with ID 1 was written with Value1 = 1 * 10.
    EXPECT_EQ(l.ZoneTypes->Rows[1]->Value1, 10.0f);
    for (const auto* t : {l.Surfaces.get(), l.Luminations.get(), l.Lamps.get(), l.Dimmings.get(), l.Switchings.get()}) {
        // Empty and null differ: a loaded table without a file is an object with no rows, while
        // null is what remains after a free.
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->Rows.empty());
    }
    ASSERT_NE(l.UtilisationFactors, nullptr);
    EXPECT_TRUE(l.UtilisationFactors->empty());
    ASSERT_NE(l.LuminousEfficacies, nullptr);
    EXPECT_TRUE(l.LuminousEfficacies->empty());
    EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(LightingTables_, ACountOfZeroOrLessIsAnEmptyTable) {
    // The file does hold a row, so an empty result comes from the count and not from a lack of
    // data.
    const auto rows = Rows({{1, "Living"}});
    for (std::int32_t count : {0, -3}) {
        SCOPED_TRACE(count);
        // The rows after such a count are not read.
        folder.file("zones.dat", TableFile(rows, count));
        LoadLightingZoneTypes();
        ASSERT_NE(LightingTables().ZoneTypes, nullptr);
        EXPECT_TRUE(LightingTables().ZoneTypes->Rows.empty());
    }
}

TEST_F(LightingTables_, ADamagedFileRaisesTheStreamErrorNamingTheFile) {
    const auto rows = Rows({{0, "None"}, {1, "Living"}});
    // A good file to damage. It begins with a four-byte row count, so its first 2 bytes end inside
    // the count, and dropping the last 5 ends inside the second row.
    const std::string whole = TableFile(rows, 2);
    struct Case {
        const char* what;
        // The raw bytes of the file. The last case gives the length 4 with its literal because the
        // text contains zero bytes; without it the string would end at the first zero and hold one
        // byte of the count.
        std::string bytes;
    } cases[] = {{"ends within a row", whole.substr(0, whole.size() - 5)},
                 {"counts more rows than it holds", TableFile(rows, 3)},
                 {"counts far more rows than fit", TableFile(rows, 0x7fffffff)},
                 {"ends within the count", whole.substr(0, 2)},
                 {"holds no component stream", std::string("\x01\x00\x00\x00", 4) + std::string(12, 'x')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.file("zones.dat", c.bytes);
        try {
            LoadLightingLibrary();
            // Reached only when the load returns normally. The handler takes StreamError alone, so
            // another exception type leaves the test body and fails it too.
            ADD_FAILURE() << "no error";
        } catch (const StreamError& e) {
            // The full path is looked for, not just the file name; folder.path() already ends in
            // its separator.
            EXPECT_NE(std::string(e.what()).find(folder.path() + "zones.dat"), std::string::npos) << e.what();
        }
        // The table read so far stays empty rather than half filled.
        ASSERT_NE(LightingTables().ZoneTypes, nullptr);
        // In the first two cases whole rows precede the damage, so this shows that rows already
        // read are dropped when a later one fails.
        EXPECT_TRUE(LightingTables().ZoneTypes->Rows.empty());
    }
}

TEST_F(LightingTables_, EveryTableReadsFromItsOwnFileInOrder) {
    LightingUtilisationFactors uf;
    AddUtilisation(uf, 1.25f, "Light", "Direct", 0.55f);
    AddUtilisation(uf, 5, "Dark", "Indirect", 0.2f);
    LightingLuminousEfficacies le;
    AddEfficacy(le, "CFL", 5, 14, 40);
    folder.file("uf.dat", TableFile(uf, 2));
    folder.file("efficacy.dat", TableFile(le, 1));
    // The IDs are deliberately not ascending: the check below finds ID 1 at index 1, so the loader
    // keeps the file's order and does not sort.
    const auto lamps = Rows({{5, "CFL"}, {1, "GLS"}});
    folder.file("lamps.dat", TableFile(lamps, 2));
    LoadLightingLibrary();
    const LightingLibrary& l = LightingTables();
    ASSERT_EQ(l.UtilisationFactors->size(), 2u);
    EXPECT_EQ((*l.UtilisationFactors)[1]->LuminaireType, "Indirect");
    EXPECT_EQ((*l.UtilisationFactors)[0]->Value, 0.55f);
    ASSERT_EQ(l.LuminousEfficacies->size(), 1u);
    EXPECT_EQ((*l.LuminousEfficacies)[0]->LampWattageMax, 14);
    EXPECT_EQ(LightingSelectionIndexByID(l.Lamps.get(), 1), 1);
    // No zones.dat was written, so rows turning up here would have come from another table's file.
    EXPECT_TRUE(l.ZoneTypes->Rows.empty());
}

TEST_F(LightingTables_, TheLookUps) {
    // The positions are 0 None, 1 and 2 Living, 3 Kitchen, 4 Second kitchen. IDs and positions
    // part from index 2 on, which lets the checks tell one from the other.
    WriteZoneTypes({{0, "None"}, {1, "Living"}, {9, "Living"}, {4, "Kitchen"}, {4, "Second kitchen"}});
    LoadLightingZoneTypes();
    const LightingSelections* zones = LightingTables().ZoneTypes.get();
    // Two rows of one Description: the first one's ID. Letter case counts.
    EXPECT_EQ(LightingSelectionIDByName(zones, "Living"), 1);
    // A name that is not found gives 0, which is also the ID of the row "None"; a caller cannot
    // tell the two apart by the result.
    EXPECT_EQ(LightingSelectionIDByName(zones, "living"), 0);
    EXPECT_EQ(LightingSelectionIDByName(zones, "Bedroom"), 0);
    // Two rows share ID 4, and the first in the table wins, as it does for names.
    EXPECT_EQ(LightingSelectionNameByID(zones, 4), "Kitchen");
    EXPECT_EQ(LightingSelectionNameByID(zones, 7), "");
    EXPECT_EQ(LightingSelectionIndexByID(zones, 9), 2);
    // Here a miss is -1, since 0 is a valid position.
    EXPECT_EQ(LightingSelectionIndexByID(zones, 7), -1);
    // An absent table gives the same "none" values.
    EXPECT_EQ(LightingSelectionIDByName(nullptr, "Living"), 0);
    EXPECT_EQ(LightingSelectionNameByID(nullptr, 1), "");
    EXPECT_EQ(LightingSelectionIndexByID(nullptr, 1), -1);
}

// Needs no fixture because the answer depends on the ID alone, not on a loaded table. The IDs
// tried outside 0 to 7, among them the -1 of a type never set, are answered false and not treated
// as errors.
TEST(LightingZoneTypes, TheChangeableOnesAreThreeFiveSixAndSeven) {
    const struct {
        int id;
        bool changeable;
    } cases[] = {{-1, false}, {0, false}, {2, false}, {3, true}, {4, false}, {5, true},
                 {6, true},   {7, true},  {8, false}, {15, false}, {16, false}};
    for (const auto& c : cases) EXPECT_EQ(IsChangeableLightingZoneType(c.id), c.changeable) << c.id;
}

TEST_F(LightingTables_, ThePartialLoadersReplaceTheirTableAndTheFreesLeaveItAbsent) {
    const auto lamps = Rows({{5, "CFL"}, {1, "GLS"}});
    folder.file("lamps.dat", TableFile(lamps, 2));
    LoadLightingLampTypes();
    // The second load must replace the first table's rows; appending would leave 4 instead of 2.
    LoadLightingLampTypes();
    ASSERT_NE(LightingTables().Lamps, nullptr);
    EXPECT_EQ(LightingTables().Lamps->Rows.size(), 2u);  // one table, not two
    EXPECT_EQ(LightingTables().ZoneTypes, nullptr);      // the others are not made
    FreeLightingLampTypes();
    EXPECT_EQ(LightingTables().Lamps, nullptr);

    WriteZoneTypes({{1, "Living"}});
    LoadLightingLibrary();
    // The same for the whole library: loading again without a free in between still leaves one
    // row.
    LoadLightingLibrary();
    EXPECT_EQ(LightingTables().ZoneTypes->Rows.size(), 1u);
    FreeLightingLibrary();
    EXPECT_EQ(LightingTables().ZoneTypes, nullptr);
    EXPECT_EQ(LightingTables().LuminousEfficacies, nullptr);
}

TEST_F(LightingTables_, TheSwitchesLoadTheWholeLibraryOrTheZeroEmissionThree) {
    InstallLightingModule();
    WriteZoneTypes({{1, "Living"}});
    Program().UsingLighting = true;
    LoadModuleLibraries();
    // Surfaces tells the two switches apart: the whole library includes it, the zero-emission
    // option does not.
    EXPECT_NE(LightingTables().Surfaces, nullptr);
    EXPECT_NE(Program().CO2Emissions, nullptr);  // the module's figures need the CO2 factors (here missing)
    FreeModuleLibraries();
    EXPECT_EQ(LightingTables().ZoneTypes, nullptr);

    Program().UsingLighting = false;
    Program().UsingZEH_Lighting = true;
    LoadModuleLibraries();
    // The reference is taken after the load, but it names the library object, so it would also
    // show tables made or freed later.
    const LightingLibrary& l = LightingTables();
    EXPECT_NE(l.ZoneTypes, nullptr);
    EXPECT_NE(l.Lamps, nullptr);
    EXPECT_NE(l.LuminousEfficacies, nullptr);
    // Null, not empty, is the point: a table whose file is missing would still be made, as Lamps
    // is here without a lamps.dat. Null therefore means that this table was not loaded at all.
    EXPECT_EQ(l.Surfaces, nullptr);
    EXPECT_EQ(l.UtilisationFactors, nullptr);
    // Freed while the zero-emission switch is still set; the tables it loaded have to go with it.
    FreeModuleLibraries();
    EXPECT_EQ(LightingTables().ZoneTypes, nullptr);
    EXPECT_EQ(LightingTables().Lamps, nullptr);
}

}  // namespace
