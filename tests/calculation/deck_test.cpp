// The project and variation cards of the engine's input deck, the driver's files and the engine
// limits the deck writer refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/deckcontext.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "constructions/glazedconstruction.h"
#include "building/roof.h"
#include "building/skylight.h"
#include "deckfixture.h"
#include "tempdir.h"

using namespace zor;
using namespace zortest;

namespace {

// Every test starts from a box on a slab that is already numbered and has its occupancy, so it can
// call Write straight away. Builder_ is declared below the constructor but initialised before the
// constructor's body runs, so the body may use it.
class ProjectCards : public DeckWriterTest {
protected:
    ProjectCards() {
        BuildBoxOnSlab(Builder_);
        PrepareByHand();
    }
    HouseBuilder Builder_ = Builder();
};

// The card is 80 characters of fixed columns: 8 for the card number, 36 for the name, 10 for the
// date, 12 for the locality, 4 for the year and 10 for flags. The 40-character name must lose four
// characters rather than push the date along. "ALICE SPRINGS" has 13 characters and fits its 12
// only without the space. The last eight flags are prNp in order. The date comes from the clock
// that the fixture fixes.
TEST_F(ProjectCards, TheFirstCardFitsNameAndLocalityAroundTheDateColumns) {
    project->boName = "A forty character project name for tests";  // 40 characters
    project->prLocation = "ALICE SPRINGS";
    project->prYearNo = 2003;
    project->prNp = {2, 1, 0, 0, 1, 0, 0, 1};
    Program().IsAuditor = true;
    const std::string card = CardStarting(Write(), " 1  1");
    ASSERT_EQ(card.size(), 80u) << card;
    EXPECT_EQ(card.substr(0, 8), " 1  1   ");
    EXPECT_EQ(card.substr(8, 36).size(), 36u);
    EXPECT_EQ(card.substr(44, 10), "    7/3/09");  // columns 45-54
    EXPECT_EQ(card.substr(54, 12), "ALICESPRINGS");
    EXPECT_EQ(card.substr(66, 4), "2003");
    EXPECT_EQ(card.substr(70), "1021001001");
    EXPECT_TRUE(Program().DataCheckMessages.empty());
}

// Nearly all the inputs differ from each other, so a swapped pair of fields would show. The 30 of
// prTCMaxIterations is the value expected twice.
TEST_F(ProjectCards, NumericsCardCarriesTheThermalIterationsTwice) {
    project->prPCMaxIterations = 50;
    project->prPIMaxIterations = 40;
    project->prPCConvergence = 0.001f;
    project->prPIConvergence = 0.0001f;
    project->prPCUnderRelaxation = 0.8f;
    // The expected card has no 0.33: the only relaxation factors on it are 0.80 and 0.75.
    project->prPIUnderRelaxation = 0.33f;
    project->prTCMaxIterations = 30;
    project->prTCConvergence = 0.01f;
    project->prTCUnderRelaxation = 0.75f;
    EXPECT_EQ(CardStarting(Write(), " 1 12"),
              " 1 12         50      40 0.00100 0.00010    0.80       5      30 0.01000      30 0.00100    0.75");
}

// ttNone gives the same 0.57 as ttSuburban, so a project without a terrain is treated as suburban.
TEST_F(ProjectCards, ShieldingFactorByTerrain) {
    const std::pair<TTerrainTypes, const char*> cases[] = {
        {ttNone, "  0.57"}, {ttExposed, "  0.88"}, {ttOpen, "  0.74"}, {ttSuburban, "  0.57"}, {ttProtected, "  0.31"}};
    for (const auto& [terrain, field] : cases) {
        project->prTerrain = terrain;
        EXPECT_EQ(CardStarting(Write(), " 1 14"), std::string(" 1 14   ") + field) << terrain;
    }
}

TEST_F(ProjectCards, TheSimpleModelWritesOnlyTheCpComment) {
    dv->dvVentilationModel = vmSimple;
    const std::string deck = Write();
    EXPECT_NE(deck.find("C Cp data\nC Shielding factor\n"), std::string::npos);
    EXPECT_FALSE(HasCard(deck, " 1 13"));
}

// A stickiness of 1 with a leeway of 2.5 is the default pair and writes no card; a change in
// either one is enough to write it. The thermostat engine adds eight more fields to the same card.
// An empty expectation works because CardStarting returns an empty string when no line matches.
TEST_F(ProjectCards, StickinessCardOnlyWhenTheSpecialSettingsDiffer) {
    TSpecialConfig& special = *Program().SpecialConfig;
    struct Case {
        int stick;
        double leeway;
        bool thermostat;
        const char* card;  // empty: none
    } cases[] = {
        {3, 2.5, false, " 1 26        3   2.5"},
        {1, 2.5, false, ""},
        {1, 3.0, false, " 1 26        1   3.0"},
        {3, 2.5, true, " 1 26        3   2.5   0.5  -0.5   0.5   1.5   2.5   3.5   4.5     5"},
    };
    dv->Thermostat->thCoolingDaytimeUsageTriggerNC = 2.0f;
    dv->Thermostat->thCoolingNighttimeWakingUsageTriggerNC = 3.0f;
    dv->Thermostat->thCoolingNighttimeSleepingUsageTriggerNC = 4.0f;
    dv->Thermostat->thCoolingDaytimeUsageTriggerC = 3.0f;
    dv->Thermostat->thCoolingNighttimeWakingUsageTriggerC = 4.0f;
    dv->Thermostat->thCoolingNighttimeSleepingUsageTriggerC = 5.0f;
    project->prClimateZone = 5;
    for (const Case& c : cases) {
        special.OpeningStick = c.stick;
        special.CoolingLeeway = c.leeway;
        Program().UsingThermostat = c.thermostat;
        EXPECT_EQ(CardStarting(Write(), " 1 26"), c.card) << c.stick << " " << c.leeway;
    }
}

TEST_F(ProjectCards, CoveringTablesAndTheMaterialFile) {
    // Card 1 27 carries a full path, so the folders must be fixed before the deck is written. The
    // .DAT name set here comes out with the extension .bin.
    FixedFolders();
    Program().ConfigLibrary->libMatdata = "MATDATA.DAT";
    const std::string deck = Write();
    EXPECT_EQ(CardStarting(deck, " 1 16  4"), " 1 16  4 0.110 0.250 0.350");
    EXPECT_EQ(CardStarting(deck, " 1 17"), " 1 17  1  0.03  0.20  0.30");
    EXPECT_EQ(CardStarting(deck, " 1 18  6"), " 1 18  6 0.600");
    EXPECT_EQ(CardStarting(deck, " 1 19  5"), " 1 19  5 0.000");
    EXPECT_EQ(CardStarting(deck, " 1 27"), " 1 27   /kelvra/LIB/MATDATA.bin");
    EXPECT_TRUE(deck.ends_with("C\n 9\n"));
}

TEST_F(ProjectCards, ControlCharactersInTheProjectNameKeepTheCardOneLine) {
    project->boName = "Two\nlines";
    const std::string deck = Write();
    // The name starts at index 8. If the line break got through, the card would end after "Two"
    // and "lines" would begin a line of its own, which the next assertion looks for.
    EXPECT_EQ(CardStarting(deck, " 1  1").substr(8, 9), "Two lines");
    EXPECT_FALSE(HasCard(deck, "lines"));
}

// Unlike the project name, a file name is not just a label: with the break replaced it would name
// another file. So it is reported, and the message shows the break as a space to stay on one line.
TEST_F(ProjectCards, AFileNameWithALineBreakIsAnErrorNamingTheCard) {
    project->prOutputFile = "out\nput.txt";
    Write();
    ASSERT_EQ(Program().DataCheckMessages.size(), 1u);
    EXPECT_EQ(Program().DataCheckMessages[0], "Card 1 7: the file name out put.txt holds a control character");
}

TEST_F(ProjectCards, WrittenTwiceTheDeckIsTheSame) {
    Program().Scratch2Enabled = true;
    // Second is overwritten by each Write, so it is copied before the next one. The order within
    // this declaration matters: first is initialised, and Write has run, before second is read.
    const std::string first = Write(), second = Second;
    EXPECT_EQ(Write(), first);
    EXPECT_EQ(Second, second);
}

// The files: "scratch" always, "SCRATCH2" only when asked for, never touched otherwise.
TEST_F(ProjectCards, TheSecondDeckIsNeitherCreatedNorChangedWhenOff) {
    TempDir folder;
    Program().ProgramDirectory = folder.path();
    Program().Scratch2Enabled = false;
    // Unlike Write, which keeps the deck in memory, this call creates real files in
    // ProgramDirectory; hence the temporary folder.
    project->WriteScratch();
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "scratch"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "SCRATCH2"));
    folder.file("SCRATCH2", "an older summary\n");
    project->WriteScratch();
    std::ifstream in(folder.path() + "SCRATCH2");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "an older summary");

    Program().Scratch2Enabled = true;
    project->WriteScratch();
    // The older line is far shorter than 100 bytes, so this size proves that a deck was written.
    EXPECT_GT(std::filesystem::file_size(folder.path() + "SCRATCH2"), 100u);
}

TEST_F(ProjectCards, ADeckThatCannotBeCreatedIsAnInOutErrorNamingIt) {
    // The "missing" folder is never created, so opening the deck file must fail.
    TempDir folder;
    Program().ProgramDirectory = folder.path() + "missing/";
    try {
        project->WriteScratch();
        FAIL() << "no error";
    } catch (const InOutError& e) {
        EXPECT_NE(std::string(e.what()).find(folder.path() + "missing/scratch"), std::string::npos) << e.what();
    }
    // A failed start must not leave a half-made deck installed, or later writes would go to it.
    EXPECT_EQ(CurrentDeck(), nullptr);
}

// The engine's tables that the model does not bound.
TEST_F(ProjectCards, EngineLimitsAreDataCheckErrorsNamingZoneOrCardAndLimit) {
    struct Case {
        const char* what;
        // The fixture is passed in as well because a case may have to renumber the constructions
        // after adding to the house.
        std::function<void(DeckWriterTest&, TDesignVariation&, HouseBuilder&)> grow;
        const char* error;
    };
    const Case cases[] = {
        {"zones",
         [](DeckWriterTest&, TDesignVariation&, HouseBuilder& b) {
             // 150 extra zones and the box's own Living make 151.
             for (int i = 1; i <= 150; ++i) b.Zone(std::string("Extra ").append(std::to_string(i)), ztOther, 10);
         },
         "Zones: 151 zones; the engine takes at most 150."},
        {"windows",
         [](DeckWriterTest&, TDesignVariation&, HouseBuilder& b) {
             TElmExternalWall& wall = *b.Wall(*b.ZoneNamed("Living"), "Long wall", 100, 2.4f, 0, "Brick veneer R2.0 batts");
             // 29 windows here and the two of the box make 31.
             for (int i = 0; i < 29; ++i) b.Window(wall, std::string("W").append(std::to_string(i)), 1, 1, "Single clear 3mm aluminium frame");
         },
         "Zone (Living): 31 windows; the engine takes at most 30."},
        {"element cards",
         [](DeckWriterTest&, TDesignVariation&, HouseBuilder& b) {
             for (int i = 0; i < 196; ++i) b.Wall(*b.ZoneNamed("Living"), std::string("Wall ").append(std::to_string(i)), 1, 2.4f, 0, "Brick veneer R2.0 batts");
         },
         "Zone (Living): 2*element cards; the engine takes at most 200."},
        {"glass files",
         [](DeckWriterTest&, TDesignVariation& dv, HouseBuilder&) {
             for (int i = 0; i < 20; ++i) {  // and the box's own
                 // Each construction gets its own library name, since it is the distinct files
                 // that are counted. The area is set by hand because the areas in use were added
                 // up before this runs; 20 files and the one of the box make 21.
                 auto c = TCnsGlazed::make(dv.WindowConstructions(), true);
                 c->gcFromLibrary = std::string("GLASS").append(std::to_string(i)) + ".WIN";
                 c->coAreaInUse = 1;
                 dv.WindowConstructions()->AddConstruction(std::move(c));
             }
         },
         "Card 1 4: 21 window glass data files; the engine takes at most 20."},
        {"skylights",
         [](DeckWriterTest& t, TDesignVariation&, HouseBuilder& b) {
             TZone& living = *b.ZoneNamed("Living");
             TElmRoof& roof = *static_cast<TElmRoof*>(living.Roofs->GetItem(0));
             for (int i = 0; i < 11; ++i) b.Skylight(roof, std::string("S").append(std::to_string(i)), 0.5f, living, "Skylight double clear 4/12/4");
             // The skylights bring in a construction that the box did not use, so the numbers have
             // to be given out again.
             t.Renumber();
         },
         "Zone (Living): 11 skylights and roof windows; the engine takes at most 10."},
        {"schemes",
         [](DeckWriterTest&, TDesignVariation& dv, HouseBuilder& b) {
             const int scheme = dv.Shadings->AddNew()->boCode;
             // 5 zones of 200 walls make 1000 schemes, one above the limit. Putting all the walls
             // into one zone would break the limit of 200 element cards as well.
             for (int z = 0; z < 5; ++z) {
                 TZone& zone = *b.Zone(std::string("Shaded ").append(std::to_string(z)), ztOther, 10);
                 for (int i = 0; i < 200; ++i)
                     b.Wall(zone, std::string("Wall ").append(std::to_string(i)), 1, 2.4f, 0, "Brick veneer R2.0 batts")->exFixedShade = scheme;
             }
         },
         "Card 1 20: 1000 horizontal shading schemes; the engine takes at most 999."},
    };
    for (const Case& c : cases) {
        // A new project for each case keeps the growth of one out of the next. The steps depend on
        // each other: dv must point into the new project before the builder is made, and the box
        // must stand before it is numbered.
        project = TProject::make(nullptr);
        dv = project->AddDesignVariation(true);
        HouseBuilder b = Builder();
        BuildBoxOnSlab(b);
        PrepareByHand();
        // What is added uses the box's constructions, numbered already.
        c.grow(*this, *dv, b);
        Program().DataCheckMessages.clear();
        Write();
        // "*" stands for the count where the house's own cards make it.
        const std::string error = c.error;
        const std::size_t star = error.find('*');
        const auto& messages = Program().DataCheckMessages;
        // With a star the text is split around it: for the element cards a message must begin with
        // "Zone (Living): 2" and end with " element cards; the engine takes at most 200.". Other
        // messages may stand beside the wanted one.
        const bool found = std::any_of(messages.begin(), messages.end(), [&](const std::string& m) {
            if (star == std::string::npos) return m == error;
            return m.rfind(error.substr(0, star), 0) == 0 && m.ends_with(error.substr(star + 1));
        });
        EXPECT_TRUE(found) << c.what << ": " << (messages.empty() ? std::string("no message") : messages.front());
    }
}

}  // namespace
