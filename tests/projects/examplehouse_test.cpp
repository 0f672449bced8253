// The example house: its description built into the staged PROJECTS/ExampleHouse.PRO, the file as
// the program opens, saves and checks it, and the description's errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "config/startup.h"
#include "constructions/construction.h"
#include "gen_project.h"
#include "goldentext.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "tempdir.h"

using namespace zor;
using namespace zortest;

namespace {

// The path does two jobs: the description is read from it, and the builder receives it as the
// source's name. The error tests pass "small.xml", which is no file, and expect it as the prefix
// of the message.
const std::string kSource = ZOR_SOURCE_DIR "/data/projects/ExampleHouse.xml";
const std::string kStaged = ZOR_PROGRAM_DIR "/PROJECTS/ExampleHouse.PRO";

// Runs a test against freshly reset program state with a recording user interface. A test first
// picks one of the two loaders, because building or opening a house needs the libraries in place,
// and keeps an opened project in the fixture so that the destructor controls when it goes.
class ExampleHouse : public ::testing::Test {
protected:
    // The members exist before this body runs, so the address of ui can be handed out here.
    // Messages raised while the libraries load are recorded too.
    ExampleHouse() {
        ResetProgram();
        SetUserInterface(&ui);
    }
    // The order matters. Members are destroyed after this body, so without the explicit release
    // the project would outlive the program state it was opened with. The interface pointer is
    // cleared while ui still exists.
    ~ExampleHouse() override {
        project.reset();
        SetUserInterface(nullptr);
        ResetProgram();
    }

    // The program folder loaded as the generator loads it.
    void AsTheGenerator() { zorgen::LoadProjectLibraries(ZOR_PROGRAM_DIR "/"); }
    // The program folder as the program loads it, its temperature files going to a folder of the
    // test's own.
    void AsTheProgram() {
        InitializeConfiguration(ZOR_PROGRAM_DIR "/");
        WindowPlacement placement;
        Program().Configuration->LoadSettings(placement);
        LoadProgramLibraries();
        // Set last, so that a folder chosen by the settings cannot replace the test's own.
        Program().TemperatureDirectory = temps.path();
    }

    // Reads the file back from disk, so the comparisons cover the bytes written and not the
    // project in memory.
    static std::string Saved(TProject& Project, const std::string& Path) {
        SaveProjectFile(Project, Path);
        return ReadFileBytes(Path);
    }

    RecordingUserInterface ui;
    TempDir temps;
    std::unique_ptr<TProject> project;
};

TEST_F(ExampleHouse, IsBuiltAlikeEveryTimeAndAsStaged) {
    AsTheGenerator();
    const std::string text = ReadFileBytes(kSource);
    // The libraries are loaded once, so the second build runs on whatever state the first one
    // left. Anything carried over from one build to the next, such as a running number, would show
    // as a difference.
    const std::string first = zorgen::ProjectFileBytes(text, kSource, kStaged);
    const std::string second = zorgen::ProjectFileBytes(text, kSource, kStaged);
    EXPECT_EQ(first, second);
    // A change to the description or the libraries that alters the result fails here until the
    // staged file is built again.
    EXPECT_EQ(first, ReadFileBytes(kStaged));
}

TEST_F(ExampleHouse, OpensAndSavesToTheSameBytes) {
    AsTheGenerator();
    project = OpenProjectFile(kStaged);
    const std::string once = Saved(*project, temps.path() + "ExampleHouse.PRO");
    EXPECT_EQ(once, ReadFileBytes(kStaged));
    // The right-hand side is evaluated first, so the first project is still alive while its saved
    // copy is opened, and is destroyed on assignment.
    project = OpenProjectFile(temps.path() + "ExampleHouse.PRO");
    // This save goes to the path the project was just opened from; the first save's bytes are
    // still held in once.
    EXPECT_EQ(Saved(*project, temps.path() + "ExampleHouse.PRO"), once);
    EXPECT_TRUE(ui.messages.empty());
}

// The construction names of a list, in list order.
std::vector<std::string> Names(const TBunList& List) {
    std::vector<std::string> names;
    for (const TBunObject* item : List) names.push_back(item->boName);
    return names;
}

// An element stores just the code of its construction, so Type must name the list that code
// belongs to. A code not found gives "(none)", which makes a comparison fail with readable text
// instead of following a null pointer.
std::string ConstructionOf(const TDesignVariation& Variation, TConstructionType Type, const TElement& Element) {
    const TConstruction* c = Variation.Constructions(Type)->getByBoCode(Element.elConstruction, false);
    return c ? c->boName : "(none)";
}

TEST_F(ExampleHouse, HoldsTheDescribedHouse) {
    AsTheProgram();
    project = OpenProjectFile(kStaged);
    EXPECT_EQ(project->prClientPostcode, 2000);
    EXPECT_EQ(project->prClientState, "NSW");
    EXPECT_EQ(project->prClimateZone, 1);
    EXPECT_EQ(project->prTerrain, ttSuburban);
    ASSERT_EQ(Names(*project->DesignVariations), (std::vector<std::string>{"Base", "Ceiling uninsulated"}));
    EXPECT_EQ(project->CurrentIndex(), 0);
    for (const TBunObject* item : *project->DesignVariations) {
        // The cast is unchecked and relies on this list holding variations.
        const auto& dv = static_cast<const TDesignVariation&>(*item);
        SCOPED_TRACE(dv.boName);
        EXPECT_EQ(dv.dvRatingMode, rmRating);
        EXPECT_EQ(dv.dvVentilationModel, vmNetwork);
        EXPECT_FLOAT_EQ(dv.Ventilation->veFootprintWidth, 21);
        EXPECT_FLOAT_EQ(dv.Ventilation->veFootprintHeight, 9);
        EXPECT_EQ(Names(*dv.Zones),
                  (std::vector<std::string>{"Living/Kitchen", "Bedrooms", "Garage", "Sub-floor", "Roof Space"}));
        // The roof space's gable roof as the simple-roof generator made it: the one roof
        // construction on both planes, the gable walls named in the description.
        const TZone& roofSpace = *dv.Zones->getByBoName("Roof Space", true);
        ASSERT_EQ(Names(*roofSpace.Roofs), (std::vector<std::string>{"Roof N", "Roof S"}));
        ASSERT_EQ(Names(*roofSpace.ExternalWalls), (std::vector<std::string>{"Gable E", "Gable W"}));
        for (const TBunObject* roof : *roofSpace.Roofs)
            EXPECT_EQ(ConstructionOf(dv, ctRoof, static_cast<const TElement&>(*roof)), "Tiled roof with reflective foil");
        for (const TBunObject* wall : *roofSpace.ExternalWalls)
            EXPECT_EQ(ConstructionOf(dv, ctExternalWall, static_cast<const TElement&>(*wall)), "Brick veneer uninsulated");
        // The roof space is a triangular prism. Half the 9 m depth at 22 degrees rises 4.5 *
        // tan(22) = 1.818, the gable's area is 9 * 1.818 / 2 = 8.18, and over the length of 21
        // that makes about 171.8. The two halvings give the divisor 4.
        EXPECT_NEAR(roofSpace.znVolume, 21 * 9 * 9 * std::tan(22 * M_PI / 180) / 4, 0.01);
        // Ceilings with batts in the base house, none in the other; the garage's never has any.
        const bool base = dv.boName == "Base";
        for (const char* name : {"Living ceiling", "Bedrooms ceiling", "Garage ceiling"}) {
            // Starts at null for each name, so a ceiling that is not in the list stops at the
            // assertion below instead of reusing the previous one.
            const TElement* ceiling = nullptr;
            for (const TBunObject* fc : *dv.FloorCeilings)
                if (fc->boName == name) ceiling = static_cast<const TElement*>(fc);
            ASSERT_NE(ceiling, nullptr) << name;
            // In Base the living and bedroom ceilings expect batts and the garage does not; in the
            // other variation base is false, so all three expect plain plasterboard.
            const bool batts = base && std::string(name) != "Garage ceiling";
            EXPECT_EQ(ConstructionOf(dv, ctFloorCeiling, *ceiling),
                      batts ? "Plasterboard ceiling R3.5 batts" : "Plasterboard ceiling")
                << name;
        }
    }
}

// The data check of each variation made current: no error, and its warnings as checked in.
TEST_F(ExampleHouse, ChecksCleanInBothVariations) {
    AsTheProgram();
    project = OpenProjectFile(kStaged);
    std::string warnings;
    for (int i = 0; i < project->DesignVariations->GetCount(); ++i) {
        project->SetCurrentDV(i);
        // These lists belong to the program, not to the project. Clearing them keeps messages from
        // the opening or from the previous variation out of this one's share.
        Program().DataCheckMessages.clear();
        Program().DataCheckWarnings.clear();
        project->CheckProject();
        for (const std::string& error : Program().DataCheckMessages)
            ADD_FAILURE() << project->Current()->boName << ": " << error;
        // The heading is written even when no warning follows, so the golden text shows that the
        // variation was checked.
        warnings += project->Current()->boName + ":\n";
        for (const std::string& warning : Program().DataCheckWarnings) warnings += "  " + warning + "\n";
    }
    EXPECT_EQ(warnings, Golden("examplehouse_warnings.txt", warnings));
}

// A small house whose line 8 is replaced by each case; the error names that line.
const char* const kSmallHouse = R"(<TProject prClientPostcode="2000" current="Base">
  <TDesignVariation boName="Base">
    <Construction type="ctExternalWall" name="Brick veneer R2.0 batts"/>
    <TShading boName="Eaves"/>
    <TZone boName="Living" znType="ztLiving">
      <TElmExternalWall boName="N" elLength="5" elHeight="2.4" elConstruction="Brick veneer R2.0 batts"/>
    </TZone>
    <LINE8/>
  </TDesignVariation>
</TProject>
)";

struct BadLine {
    const char* line;
    const char* error;  // what follows "<source>:<line>: "
};

const BadLine kBadLines[] = {
    {R"(<Construction type="ctExternalWall" name="Straw bale"/>)",
     "the ctExternalWall library \"Generic.WLE\" has no entry \"Straw bale\""},
    {R"(<Construction type="ctCurtain" name="Brick veneer R2.0 batts"/>)", "no construction type ctCurtain"},
    {R"(<TZone boName="Bed"><TElmExternalWall elConstruction="Weatherboard R2.0 batts"/></TZone>)",
     "no construction \"Weatherboard R2.0 batts\" declared for a TElmExternalWall"},
    {R"(<TZone boName="Bed"><TElmExternalWall exFixedShade="Pergola"/></TZone>)", "no shading scheme \"Pergola\""},
    {R"(<TElmFloorCeiling fcAdjZoneAbove="Living" fcAdjZoneBelow="Basement"/>)", "no zone \"Basement\" described before"},
    {R"(<TElmFloorCeiling fcAdjZoneAbove="Living" fcAdjZoneBelow="Ground"/>)",
     "a TElmFloorCeiling names its zone in elParentZone: the zone above for a floor, the zone below for a ceiling"},
    {R"(<TElmFloorCeiling elParentZone="Ground" fcAdjZoneAbove="Living"/>)", "no zone \"Ground\" described before"},
    {R"(<TZone boName="Bed"><TElmExternalWall elParentZone="Living"/></TZone>)",
     "TElmExternalWall takes its zone from the list that holds it"},
    {R"(<TZone boName="Bed" znColour="3"/>)", "TZone has no property znColour"},
    {R"(<TZone boName="Bed" znvolume="3"/>)", "TZone has no property znvolume"},
    {R"(<TZone boName="Bed" znType="ztAttic"/>)", "TZone.znType: "},
    {R"(<TZone boName="Bed" znVolume="big"/>)", "TZone.znVolume: "},
    {R"(<TZone boName="Bed" boCode="7"/>)", "TZone.boCode is not given in a description"},
    {R"(<TElmWindow boName="W"/>)", "TDesignVariation holds no TElmWindow"},
    {R"(<TZone boName="Attic"><SimpleRoof/></TZone>)", "SimpleRoof needs the zone's znSimproofRoofType"},
    {R"(<TZone boName="Attic" znType="ztRoofspace" znSimproofRoofType="srtGable"><SimpleRoof/></TZone>)", "The simple roof of Attic cannot be generated."},
};

TEST_F(ExampleHouse, DescriptionErrorsNameTheirLine) {
    AsTheGenerator();
    for (const BadLine& bad : kBadLines) {
        SCOPED_TRACE(bad.line);
        std::string text = kSmallHouse;
        // The 8 is the length of the placeholder text, which happens to equal its line number.
        text.replace(text.find("<LINE8/>"), 8, bad.line);
        try {
            zorgen::BuildProject(text, "small.xml");
            ADD_FAILURE() << "no error";
        } catch (const ZorError& e) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. Entries ending in a colon and a space therefore leave the rest of the message
            // open.
            EXPECT_EQ(std::string(e.what()).rfind(std::string("small.xml:8: ") + bad.error, 0), 0u) << e.what();
        }
    }
}

// What only the project and variation lines can get wrong.
TEST_F(ExampleHouse, VariationErrorsNameTheirLine) {
    AsTheGenerator();
    const struct {
        const char* from;
        const char* to;
        const char* error;
    } cases[] = {
        {R"(current="Base")", R"(current="Other")", "small.xml:1: no variation \"Other\" to make current"},
        {"<LINE8/>", R"(</TDesignVariation><TDesignVariation boName="Two" basedOn="Three">)",
         "small.xml:8: no variation \"Three\" described before to base this one on"},
        {"<LINE8/>", R"(</TDesignVariation><TDesignVariation boName="Base">)", "small.xml:8: a second variation \"Base\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = kSmallHouse;
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        // Just the first case still has the placeholder at this point. It is taken out so that the
        // unknown element cannot be the error reported.
        if (const auto line = text.find("<LINE8/>"); line != std::string::npos) text.erase(line, 8);
        try {
            zorgen::BuildProject(text, "small.xml");
            ADD_FAILURE() << "no error";
        } catch (const ZorError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
}

}  // namespace
