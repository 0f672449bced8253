// The data check of the project page, the current design variation and its zones.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "building/door.h"
#include "building/externalwall.h"
#include "building/floorceiling.h"
#include "building/internalwall.h"
#include "building/thermostat.h"
#include "building/window.h"
#include "platform/paths.h"
#include "calculationhouse.h"
#include "goldentext.h"

using namespace zor;

namespace zortest {
namespace {

// Adds nothing of its own: the tests work on the project, dv, temps and ui they inherit.
// GoogleTest constructs a new fixture object for each test, so what one test does to the members
// of its house does not reach the next.
class DataCheck : public CalculationHouse {};

// The golden text covers both lists. The separate assertion on DataCheckMessages keeps the promise
// in the test name even when the golden file is renewed: warnings may be recorded there, errors
// may not.
TEST_F(DataCheck, ACleanHouseHasNoError) {
    HouseBuilder b = Builder();
    BuildTwoZonesUnderRoofSpace(b);
    Check();
    EXPECT_EQ(Lists(), Golden("datacheck_clean.txt", Lists()));
    EXPECT_TRUE(Program().DataCheckMessages.empty());
}

// No builder runs, so the variation has no zones at all. Comparing the whole vector demands
// exactly this one line: the checks that walk zones and elements must stay silent on empty lists.
TEST_F(DataCheck, AnEmptyProjectOnlyLacksItsZones) {
    Check();
    EXPECT_EQ(Program().DataCheckMessages, std::vector<std::string>{"Zone page: No Zones have been created."});
    EXPECT_TRUE(Program().DataCheckWarnings.empty());
}

// Trips every check of the project, the variation and the zones at least once.
TEST_F(DataCheck, ABrokenHouseReportsEveryFinding) {
    HouseBuilder b = Builder();
    BuildTwoZonesUnderRoofSpace(b);
    project->prClientPostcode = 0;
    project->SetprClientState("");
    project->SetprClimateZone(-1);
    // Both dimensions become 2, as the inner assignment yields the value for the outer one.
    dv->Ventilation->veFootprintHeight = dv->Ventilation->veFootprintWidth = 2;

    // This one zone carries several faults: no name, no type, no volume and no floor. The volume
    // is zeroed after the zone is made, so it does not matter what the builder filled in.
    TZone* unnamed = b.Zone("", ztNone, 10);
    unnamed->znVolume = 0;
    b.Zone("Empty Sub-floor", ztSubfloor, 5, 0.6f);
    TZone* hall = b.Zone("Hall", ztLivingKitchen, 10);
    // 2000000 lies above the upper limit of 999999 and is an error, while the 12000 of the Store
    // below lies only above 9999.9 and is a warning. The two zones together exercise both branches
    // of the volume check.
    hall->znVolume = 2000000;
    hall->znCeilingHeight = 0;
    hall->znCeilingFanNumber = 2;
    b.FloorCeiling("Hall floor", hall->boCode, pzGround, 10, "Concrete slab 100mm tiled");
    TZone* store = b.Zone("Store", ztOther, 1200);
    store->znVolume = 12000;
    b.FloorCeiling("Store floor", store->boCode, pzGround, 1200, "Concrete slab 100mm tiled");
    b.Zone("Attic", ztRoofspace, 20, 1.0f);
    // The Sunroom gets a wall and a window but no floor, unlike Hall and Store.
    TZone* sunroom = b.Zone("Sunroom", ztOther, 12);
    b.Window(*b.Wall(*sunroom, "Sunroom N", 4, 2.4f, 0, "Brick veneer R2.0 batts"), "Sunroom window", 2, 1.5f,
             "Double low-e 4/12/4 uPVC frame");
    // A floor without construction, a floor opening onto the ground and a wall without construction.
    b.FloorCeiling("Bare floor", hall->boCode, store->boCode, 4, "Concrete slab 100mm tiled")->elConstruction = -1;
    // The list hands out TBunObject pointers, so the slab is found by name and cast. The cast
    // holds because FloorCeilings contains floor/ceiling elements. If the builder renamed "Living
    // slab", the loop would change nothing and only the golden text would show it.
    for (TBunObject* item : *dv->FloorCeilings)
        if (item->boName == "Living slab") static_cast<TElmFloorCeiling*>(item)->elOpeningArea = 0.5f;
    b.InternalWall("Bare wall", hall->boCode, store->boCode, 3, 2.4f, "Stud wall plasterboard")->elConstruction = -1;
    // A layer of no thickness.
    dv->ExternalWallConstructions()->GetConstruction(0)->LayerThickness(1) = 0;

    // The triggers are looked at only with this switch on. A day-time trigger of 25 under a
    // setting of 26 is then one finding.
    Program().UsingThermostat = true;
    dv->Thermostat->thCoolingDaytimeUsage = 26;
    dv->Thermostat->thCoolingDaytimeUsageTriggerNC = 25;
    // Nothing creates this subfolder, so the check asks whether to make it. The answer has to be
    // queued before Check runs. With No the folder stays missing and the finding goes into the
    // error list.
    Program().TemperatureDirectory = temps.path() + "missing/";
    ui.ui.answers.push_back(mrNo);

    Check();
    EXPECT_EQ(Lists(), Golden("datacheck_broken.txt", Lists()));
}

// The project file leaves a real at 0 out, so the zone read back must start from 0 too.
TEST_F(DataCheck, AZoneSavedWithoutCeilingHeightStillFailsTheCheckOnceReopened) {
    HouseBuilder b = Builder();
    BuildTwoZonesUnderRoofSpace(b);
    // The change is made before saving, so the file is written from a zone whose height is 0. Had
    // the reader started from a default such as 2.4, the fault would vanish on reopening and the
    // check would pass.
    dv->Zones->getByBoName("Living", true)->znCeilingHeight = 0;
    const std::string file = temps.path() + "NoCeiling.PRO";
    SaveProjectFile(*project, file);
    project = OpenProjectFile(file);
    // Replacing the project leaves the old dv pointing into the previous house. Both the fixture's
    // pointer and the global CurrentDV must move to the reopened variation before anything is
    // checked.
    dv = project->Current();
    ASSERT_NE(dv, nullptr);
    CurrentDV() = dv;
    EXPECT_EQ(dv->Zones->getByBoName("Living", true)->znCeilingHeight, 0.0f);
    // The untouched zone proves that heights are really read back, and that the 0 of Living is not
    // just what any zone has after loading.
    EXPECT_EQ(dv->Zones->getByBoName("Bedrooms", true)->znCeilingHeight, 2.4f);
    Check();
    const auto& errors = Program().DataCheckMessages;
    // Counting one exact line allows for other messages but not for the same finding twice.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Zone (Living) : Ceiling height above floor = 0 m"), 1)
        << Lists();
}

// Two zones are built in each case and the first livingKitchens of them get the type under test:
// with 1, zone 0 is Living/Kitchen and zone 1 a bedroom; with 0, both are bedrooms. In non-rating
// mode neither 0 nor 2 gives a message.
TEST_F(DataCheck, LivingKitchenZonesCountOnlyInRatingMode) {
    const struct {
        TRatingModeTypes mode;
        int livingKitchens;
        std::vector<std::string> expected;
    } cases[] = {
        {rmRating, 1, {}},
        {rmRating, 2, {"More than one zone of type Living/Kitchen. Only one allowed in Rating Mode"}},
        {rmRating, 0, {"There are no zones of type Living/Kitchen. There must be one in Rating Mode"}},
        {rmNonRating, 2, {}},
        {rmNonRating, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " with " + std::to_string(c.livingKitchens));
        // The same variation serves all the cases. The floors go together with the zones because
        // they refer to them by code, and a floor left behind would name a zone that is gone.
        dv->Zones->Clear();
        dv->FloorCeilings->Clear();
        dv->dvRatingMode = c.mode;
        HouseBuilder b = Builder();
        for (int i = 0; i < 2; ++i) {
            TZone* zone = b.Zone("Zone " + std::to_string(i), i < c.livingKitchens ? ztLivingKitchen : ztBedroom, 20);
            b.FloorCeiling("Floor " + std::to_string(i), zone->boCode, pzGround, 20, "Concrete slab 100mm tiled");
        }
        Check();
        // The exact comparison also catches a line carried over from the case before: the third
        // case expects only "no zones", although the second one produced "more than one".
        EXPECT_EQ(Program().DataCheckMessages, c.expected);
    }
}

TEST_F(DataCheck, TheVolumeWarnsAbove9999Point9AndStopsAbove999999) {
    const struct {
        float volume;
        std::string error, warning;
    } cases[] = {
        {9999.9f, "", ""},
        {12000, "", "Zone (Hall) : Volume (12000) > 9999.9 m³"},
        {12345.5f, "", "Zone (Hall) : Volume (12345.5) > 9999.9 m³"},
        {999999, "", "Zone (Hall) : Volume (999999) > 9999.9 m³"},
        {2000000, "Zone (Hall) : Volume (2000000) > 999999 m³", ""},
        {0, "Zone (Hall) : Volume = 0 m³", ""},
    };
    HouseBuilder b = Builder();
    TZone* hall = b.Zone("Hall", ztLivingKitchen, 20);
    b.FloorCeiling("Hall floor", hall->boCode, pzGround, 20, "Concrete slab 100mm tiled");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        // Only the volume changes between rounds, so any difference in the lists comes from it.
        hall->znVolume = c.volume;
        Check();
        EXPECT_EQ(Program().DataCheckMessages, c.error.empty() ? std::vector<std::string>{}
                                                               : std::vector<std::string>{c.error});
        EXPECT_EQ(Program().DataCheckWarnings, c.warning.empty() ? std::vector<std::string>{}
                                                                 : std::vector<std::string>{c.warning});
    }
}

// Each round lowers one trigger to 24.5 under a setting of 25 and runs the check twice, first
// without the thermostat engine and then with it. The first run must be silent about the same bad
// value that the second one reports.
TEST_F(DataCheck, ThermostatTriggersAreCheckedOnlyWithTheThermostatEngine) {
    const std::string day = "Day-time usage trigger temperature must not be less than corresponding thermostat setting";
    const std::string waking =
        "Night-time usage waking hours trigger temperature must not be less than corresponding thermostat setting";
    const std::string sleeping =
        "Night-time usage sleeping hours trigger temperature must not be less than corresponding thermostat setting";
    TThermostat& t = *dv->Thermostat;
    const struct {
        // A pointer to member lets one loop go through all six triggers. The NC and C triggers of
        // a time of day share one message text, so the text alone does not tell which of them
        // failed.
        float TThermostat::*trigger;
        std::string text;
    } cases[] = {
        {&TThermostat::thCoolingDaytimeUsageTriggerNC, day},
        {&TThermostat::thCoolingNighttimeWakingUsageTriggerNC, waking},
        {&TThermostat::thCoolingNighttimeSleepingUsageTriggerNC, sleeping},
        {&TThermostat::thCoolingDaytimeUsageTriggerC, day},
        {&TThermostat::thCoolingNighttimeWakingUsageTriggerC, waking},
        {&TThermostat::thCoolingNighttimeSleepingUsageTriggerC, sleeping},
    };
    HouseBuilder b = Builder();
    BuildTwoZonesUnderRoofSpace(b);
    for (float TThermostat::*setting : {&TThermostat::thCoolingDaytimeUsage, &TThermostat::thCoolingNighttimeWakingUsage,
                                        &TThermostat::thCoolingNighttimeSleepingUsage})
        t.*setting = 25;
    // All triggers start above their setting of 25, so that a round sees only the one it lowers.
    for (const auto& c : cases) t.*c.trigger = 26;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        t.*c.trigger = 24.5f;
        Program().UsingThermostat = false;
        Check();
        EXPECT_TRUE(Program().DataCheckMessages.empty());
        Program().UsingThermostat = true;
        Check();
        EXPECT_EQ(Program().DataCheckMessages, std::vector<std::string>{c.text});
        // The trigger stays at 25 for the remaining rounds, which expect a single message about
        // another trigger and so prove that equality passes.
        t.*c.trigger = 25;  // equal to the setting is accepted
    }
    // Both triggers of a time of day too low: the line stands twice, NC first, then C.
    t.thCoolingDaytimeUsageTriggerNC = t.thCoolingDaytimeUsageTriggerC = 20;
    // UsingThermostat is still true from the last round. The sleeping line is expected between the
    // two day lines, which is only possible if the NC triggers are gone through before the C
    // triggers. A check that went by time of day would give day, day, sleeping.
    t.thCoolingNighttimeSleepingUsageTriggerNC = 20;
    Check();
    EXPECT_EQ(Program().DataCheckMessages, (std::vector<std::string>{day, sleeping, day}));
}

// One folder goes through both answers in turn: No must leave it missing so that the second check
// asks again. The recorded messages pile up over the whole test: one question after No, a second
// after Yes, then a third question and the failure box, which makes four.
TEST_F(DataCheck, AMissingTemperatureFolderIsMadeOnYesAndAnErrorOnNo) {
    HouseBuilder b = Builder();
    BuildTwoZonesUnderRoofSpace(b);
    const std::string folder = temps.path() + "Temps/of/house/";
    Program().TemperatureDirectory = folder;
    const std::string question = "Directory for Temperature File does not exist.\r\rDo you want it to be auto created?";

    ui.ui.answers.push_back(mrNo);
    Check();
    EXPECT_EQ(Program().DataCheckMessages,
              std::vector<std::string>{"Design variation (" + dv->boName +
                                       "): Directory for Temperature File does not exist."});
    // Fatal, because the next line indexes the list and would read past its end if no question had
    // been asked.
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message, question);
    EXPECT_FALSE(std::filesystem::exists(folder));

    ui.ui.answers.push_back(mrYes);
    Check();
    EXPECT_TRUE(Program().DataCheckMessages.empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    ASSERT_EQ(ui.ui.messages.size(), 2u);

    // A folder that cannot be made: the failure box, no line in the lists.
    Program().TemperatureDirectory = temps.file("plain file") + "/sub/";
    ui.ui.answers.push_back(mrYes);
    Check();
    EXPECT_TRUE(Program().DataCheckMessages.empty());
    ASSERT_EQ(ui.ui.messages.size(), 4u);
    EXPECT_EQ(ui.ui.messages[3].message, "Failure creating directory for Temperature File.");
}

// The two names differ only in their extension and count as separate libraries, each with its own
// line.
TEST_F(DataCheck, AnExpiredLibraryIsWarnedAboutOnce) {
    HouseBuilder b = Builder();
    BuildTwoZonesUnderRoofSpace(b);
    // As the window and roof-window checks leave it when both meet the same expired library.
    Program().ExpiredLibraries = {"Maker_2.0.0.0.0.0.WIN", "Maker_2.0.0.0.0.0.RWI"};
    Check();
    // Only the errors are emptied here; the warnings stay as Check left them. The variation is
    // then checked directly, so a library reported a second time would show as an extra line in
    // the exact comparison.
    Program().DataCheckMessages.clear();
    project->Current()->CheckDesignVariation();
    EXPECT_EQ(Program().DataCheckWarnings,
              (std::vector<std::string>{"Maker_2.0.0.0.0.0.WIN has expired.", "Maker_2.0.0.0.0.0.RWI has expired."}));
}

}  // namespace
}  // namespace zortest

namespace zortest {
namespace {

// Holds the tests for values that a project file can bring in but the builder would not produce:
// dangling codes, output names and temperature-file names.
class DataCheckOfFileInput : public CalculationHouse {
protected:
    // Returns a copy, so a list kept by a test is not changed by a later check.
    std::vector<std::string> ErrorsAfterCheck() {
        Check();
        return Program().DataCheckMessages;
    }
    // True when at least one line contains the part. A test can thus name the finding it wants
    // without fixing the rest of the line or the order of the list.
    static bool Holds(const std::vector<std::string>& lines, const std::string& part) {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

// Codes read from a file that name nothing: the house would still rate, with openings facing
// nowhere and partitions into no zone.
TEST_F(DataCheckOfFileInput, ReferencesToNothingAreErrorsNamingElementAndCode) {
    HouseBuilder b = Builder();
    BuildTwoZonesUnderRoofSpace(b);
    // The house must be free of errors first; otherwise the findings below could not be put down
    // to the codes changed here.
    ASSERT_TRUE(ErrorsAfterCheck().empty());
    // The indexes rely on the order in which BuildTwoZonesUnderRoofSpace adds things: zone 0 is
    // Living, its wall 0 faces north and its wall 2 south. The names in the expected messages
    // confirm that the right elements were hit.
    TZone& living = *dv->Zones->GetItem(0);
    TElmExternalWall& north = *static_cast<TElmExternalWall*>(living.ExternalWalls->GetItem(0));
    // The window and the door break different halves of the same reference. The window keeps its
    // zone and loses its wall, the door keeps its wall and loses its zone, and both messages must
    // give wall and zone code so that the wrong one can be found.
    static_cast<TElmWindow*>(north.Windows->GetItem(0))->wiParentWall = 9999;
    TElmExternalWall& south = *static_cast<TElmExternalWall*>(living.ExternalWalls->GetItem(2));
    static_cast<TElmDoor*>(south.Doors->GetItem(0))->elParentZone = 8888;
    static_cast<TElmInternalWall*>(dv->InternalWalls->GetItem(0))->AdjZoneB = 4242;
    for (TBunObject* item : *dv->FloorCeilings)
        if (item->boName == "Living ceiling") static_cast<TElmFloorCeiling*>(item)->AdjZoneA = 4343;

    const std::vector<std::string> errors = ErrorsAfterCheck();
    for (const std::string expected :
         {"Window (Living N window, zone Living): its wall 9999 in zone " + std::to_string(living.boCode) +
              " does not exist.",
          "Door (Living S door, zone Living): its wall " + std::to_string(south.boCode) +
              " in zone 8888 does not exist.",
          std::string("Internal Wall (Living|Bedrooms): Adjacent Zone names zone 4242, which does not exist."),
          std::string("Floor/Ceiling (Living ceiling): Zone Above names zone 4343, which does not exist.")})
        EXPECT_TRUE(Holds(errors, expected)) << expected << "\n" << Lists();
    // The pseudo zones (ground, outdoor air, neighbour) are codes of their own, not dangling ones.
    EXPECT_FALSE(Holds(errors, "Living slab")) << Lists();
}

// The engine writes its outputs under the names the project gives: a name from a file must not
// choose which of the program's files is overwritten.
TEST_F(DataCheckOfFileInput, OutputNamesOtherThanTheProgramsOwnAreRefusedNamingTheProperty) {
    HouseBuilder b = Builder();
    BuildTwoZonesUnderRoofSpace(b);
    // The refused values cover a file in a subfolder, a bare foreign name, relative and absolute
    // paths, backslashes and an empty name. "output.txt" under prEnergyFile shows that a name is
    // tied to its property: it is accepted for prOutputFile only.
    struct Case {
        std::string TProject::*property;
        const char* name;
        std::string value;
    } cases[] = {
        {&TProject::prOutputFile, "prOutputFile", "LIB/Library.ini"},
        {&TProject::prOutputFile, "prOutputFile", "Kelvra.ini"},
        {&TProject::prOutputFile, "prOutputFile", "../output.txt"},
        {&TProject::prOutputFile, "prOutputFile", "/tmp/output.txt"},
        {&TProject::prEnergyFile, "prEnergyFile", "PROJECTS/ExampleHouse.PRO"},
        {&TProject::prEnergyFile, "prEnergyFile", "output.txt"},
        {&TProject::prAirFlowFile, "prAirFlowFile", "..\\..\\airflow.txt"},
        {&TProject::prAirFlowFile, "prAirFlowFile", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The old name is put back after each case. Without that, the next case would find two
        // refused names and fail the demand for exactly one error.
        const std::string before = project.get()->*c.property;
        project.get()->*c.property = c.value;
        const std::vector<std::string> errors = ErrorsAfterCheck();
        ASSERT_EQ(errors.size(), 1u) << Lists();
        EXPECT_NE(errors[0].find(std::string(c.name) + " \"" + c.value + "\" is refused"), std::string::npos)
            << errors[0];
        project.get()->*c.property = before;
    }
    // The program's own names pass in any case.
    project->prOutputFile = "OUTPUT.TXT";
    EXPECT_TRUE(ErrorsAfterCheck().empty()) << Lists();
}

// A temperature-file name that names another existing file of the program folder is not kept:
// the check gives the variation's temperature file in the temperature folder instead.
TEST_F(DataCheckOfFileInput, AnotherFileOfTheProgramFolderIsNeverTakenAsTheTemperatureFile) {
    HouseBuilder b = Builder();
    BuildTwoZonesUnderRoofSpace(b);
    // A second temporary folder plays the program folder, apart from the temperature folder, so
    // the two can be told apart in the resulting path.
    TempDir program;
    const std::string config = program.file("Kelvra.ini", "[MainForm]\n");
    Program().ProgramDirectory = program.path();
    // Project and variation each hold a temperature-file name, and both are set so that neither
    // can supply a harmless one.
    project->prTemperatureFile = config;
    dv->dvTemperatureFile = config;
    // The replacement is silent: the name is changed by the check itself and no error is raised.
    // That is why the result is read from the project afterwards.
    EXPECT_TRUE(ErrorsAfterCheck().empty()) << Lists();
    EXPECT_EQ(ExtractFilePath(project->prTemperatureFile), Program().TemperatureDirectory);
    EXPECT_EQ(ExtractFileExt(project->prTemperatureFile), ".tem");
    // One of the program folder's temperature files is kept, as before.
    const std::string kept = program.file("earlier.tem", "");
    // This file exists in the program folder too, so existence alone is not what rejects a name;
    // the extension makes the difference.
    project->prTemperatureFile = kept;
    EXPECT_TRUE(ErrorsAfterCheck().empty()) << Lists();
    EXPECT_EQ(project->prTemperatureFile, kept);
}

}  // namespace
}  // namespace zortest
