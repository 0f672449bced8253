// The project and its design variations: their values, their streams and the project file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <algorithm>
#include <random>

#include "building/designvariation.h"
#include "building/modulehooks.h"
#include "building/project.h"
#include "building/roof.h"
#include "building/skylight.h"
#include "constructions/windowlibrary.h"
#include "building/zone.h"
#include "building/result.h"
#include "config/configuration.h"
#include "config/startup.h"
#include "objects/extended80.h"
#include "objects/objectstream.h"
#include "constructions/constructionlibrary.h"
#include "constructions/glazedconstruction.h"
#include "constructions/opaqueconstruction.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "reference/postcodes.h"
#include "reference/referencetables.h"
#include "tempdir.h"

using namespace zor;
using namespace zortest;

namespace {

// Writes projects and variations to memory streams, reads them back and compares values, raw bytes
// and stream errors. Bytes and Read are the two halves of that trip; several tests walk or patch
// the bytes between them, and so depend on the order in which the parts are stored. Program state,
// reference tables, module hooks and the user interface are global, so the fixture resets the
// program around each test and records messages instead of showing them. LibraryNames adds a
// temporary library folder and a configuration for the tests that look up libraries.
class ProjectFile : public ::testing::Test {
protected:
    // The reset comes first, so that the recorder is installed in the fresh state.
    void SetUp() override {
        ResetProgram();
        SetUserInterface(&ui);
    }
    // The project goes while the program state it was made in still exists. The interface pointer
    // is cleared because it points at a member of this fixture, which is about to be destroyed.
    void TearDown() override {
        project.reset();
        SetUserInterface(nullptr);
        ResetProgram();
    }

    static std::string Bytes(TBunObject& object) {
        MemoryStream stream;
        object.WriteToStream(stream, true);
        return stream.BytesAsString();
    }
    // Checks that reading used up the whole stream, so surplus bytes fail the test. A StreamError
    // is not caught here; the tests of damaged files catch it themselves.
    static std::unique_ptr<TProject> Read(const std::string& bytes) {
        MemoryStream stream(bytes);
        auto read = TProject::make(nullptr, false);
        read->ReadFromStream(stream, true);
        EXPECT_TRUE(stream.AtEnd());
        return read;
    }
    // A postcode record of the test table.
    static void Postcode(int number, std::vector<int> zones) {
        // The table is created by the first record and shared by later ones. Records are filed
        // under the number as decimal text, 800 as "800".
        ReferenceTables& tables = Reference();
        if (!tables.Postcodes) tables.Postcodes = std::make_unique<TPostcodeList>();
        auto record = TPostCode::make(nullptr, false);
        record->pcPostCode = number;
        record->pcNumClimateZones = static_cast<int>(zones.size());
        for (std::size_t i = 0; i < zones.size(); ++i) record->ClimateZones[i] = zones[i];
        tables.Postcodes->Add(std::to_string(number), std::move(record));
    }

    RecordingUserInterface ui;
    std::unique_ptr<TProject> project;
};

// The second argument of make separates a new project, which gets the working defaults, from one
// about to be read.
TEST_F(ProjectFile, NewProjectValues) {
    // Any value but 0 would do: it shows that making a new project restarts the code counter.
    Program().gbLastCode = 41;
    project = TProject::make(nullptr);
    EXPECT_EQ(Program().gbLastCode, 0);
    EXPECT_EQ(project->prTerrain, ttSuburban);
    EXPECT_FLOAT_EQ(project->prWindFactorA, 0.67f);
    EXPECT_FLOAT_EQ(project->prWindFactorB, 0.25f);
    EXPECT_FLOAT_EQ(project->prGroundReflectance, 0.2f);
    for (int iterations : {project->prPIMaxIterations, project->prPCMaxIterations, project->prTCMaxIterations})
        EXPECT_EQ(iterations, 100);
    EXPECT_FLOAT_EQ(project->prPIConvergence, 0.01f);
    EXPECT_FLOAT_EQ(project->prPCConvergence, 0.001f);
    EXPECT_FLOAT_EQ(project->prTCConvergence, 0.1f);
    EXPECT_EQ(project->prXYGridDimensions, 40);
    EXPECT_EQ(project->prRepeatsOfDay1, 10);
    EXPECT_FLOAT_EQ(project->prStartTemp, 20);
    EXPECT_FLOAT_EQ(project->prAvgSoilDiffusivity, 4.6f);
    EXPECT_EQ(project->prNp, (std::array<int, 8>{}));
    EXPECT_EQ(project->prOutputFile, "output.txt");
    EXPECT_EQ(project->prTemperatureFile, "temps.txt");
    EXPECT_EQ(project->prYearNo, 2003);
    EXPECT_EQ(project->prClimateZone, -1);
    // A new project has no variation until AddDesignVariation is called.
    EXPECT_EQ(project->Current(), nullptr);

    // A project about to be read has the construction values only.
    auto bare = TProject::make(nullptr, false);
    // The terrain differs from the ttSuburban of a new project, while the file names below are
    // there even without the new-project values.
    EXPECT_EQ(bare->prTerrain, ttNone);
    EXPECT_EQ(bare->prEnergyFile, "energy.txt");
    EXPECT_EQ(bare->prAirFlowFile, "airflow.txt");
}

// Setting the terrain also sets both wind factors, so a terrain that arrives through the property
// table brings its coefficients along. ttNone clears them to 0.
TEST_F(ProjectFile, TerrainSetsTheWindCoefficients) {
    project = TProject::make(nullptr);
    const struct {
        TTerrainTypes terrain;
        float a, b;
    } cases[] = {{ttNone, 0, 0}, {ttExposed, 1.0f, 0.15f}, {ttOpen, 0.85f, 0.20f}, {ttProtected, 0.47f, 0.35f}};
    const PropInfo* terrain = project->GetClassInfo().FindProperty("prTerrain");
    for (const auto& c : cases) {
        SetOrdProp(*project, *terrain, c.terrain);  // through the table, as the stream and XML set it
        EXPECT_FLOAT_EQ(project->prWindFactorA, c.a) << c.terrain;
        EXPECT_FLOAT_EQ(project->prWindFactorB, c.b) << c.terrain;
    }
}

// The longitudes are those of the standard time meridians at 15 degrees an hour: 8 hours give 120,
// 9.5 give 142.5 and 10 give 150.
TEST_F(ProjectFile, ReferenceLongitudeFromState) {
    const struct {
        int postcode;
        const char* state;
        float expected;
    } cases[] = {{6000, "WA", 120}, {5000, "SA", 142.5f}, {800, "NT", 142.5f}, {7000, "TAS", 150},
                 {3000, "VIC", 150}, {0, "NT", 99}, {800, "", 99}};
    for (const auto& c : cases) {
        project = TProject::make(nullptr);
        // A marker that no state yields. It must survive when the postcode is 0 or the state is
        // empty, since both are needed for a change.
        project->prRefLong = 99;
        project->prClientPostcode = c.postcode;
        project->prClientState = c.state;
        project->SetRefLongFromState();
        EXPECT_FLOAT_EQ(project->prRefLong, c.expected) << c.postcode << " " << c.state;
    }
}

// The order is: last code, the project's properties, the eight prNp values, the number of
// variations, the variations themselves and the index of the current one.
TEST_F(ProjectFile, LayoutOfTheProjectFile) {
    project = TProject::make(nullptr);
    // A mixed pattern, so that values read in the wrong order would show.
    project->prNp = {2, 1, 0, 1, 0, 0, 1, 1};
    TDesignVariation* dv = project->AddDesignVariation(true);
    dv->boName = "Base";
    const int lastCode = Program().gbLastCode;
    const std::string file = Bytes(*project);

    MemoryStream walk(file);
    EXPECT_EQ(walk.ReadInt32(), lastCode);
    // A bare project takes in the property part; ReadComponent leaves the walk at the first byte
    // after it.
    auto properties = TProject::make(nullptr, false);
    ReadComponent(walk, *properties);
    EXPECT_EQ(properties->boCode, project->boCode);
    EXPECT_FLOAT_EQ(properties->prWindFactorA, 0.67f);
    for (int np : project->prNp) EXPECT_EQ(walk.ReadInt32(), np);
    EXPECT_EQ(walk.ReadInt32(), 1);
    const std::string variation = Bytes(*dv);
    // A variation is stored inside the project exactly as it is written alone, with nothing around
    // it.
    EXPECT_EQ(walk.ReadRaw(variation.size()), variation);
    // The index of the current variation, counted from 0, is the last value of the file.
    EXPECT_EQ(walk.ReadInt32(), 0);
    EXPECT_TRUE(walk.AtEnd());

    auto read = Read(file);
    EXPECT_EQ(read->prNp, project->prNp);
    EXPECT_EQ(read->DesignVariations->GetCount(), 1);
    // Reading also makes the project's current variation the global one.
    EXPECT_EQ(CurrentDV(), read->Current());
}

// The three convergence values are replaced on reading whatever the file holds, here 0.5 by 0.01.
// The iteration limits are not: the 55 comes back.
TEST_F(ProjectFile, ConvergenceValuesAreFixedOnReading) {
    project = TProject::make(nullptr);
    project->AddDesignVariation(true);
    project->prPIConvergence = 0.5f;
    project->prPCConvergence = 0.005f;
    project->prTCConvergence = 0.7f;
    project->prPCMaxIterations = 55;
    auto read = Read(Bytes(*project));
    EXPECT_FLOAT_EQ(read->prPIConvergence, 0.01f);
    EXPECT_FLOAT_EQ(read->prPCConvergence, 0.001f);
    EXPECT_FLOAT_EQ(read->prTCConvergence, 0.1f);
    EXPECT_EQ(read->prPCMaxIterations, 55);
}

TEST_F(ProjectFile, BadVariationCountOrCurrentIndexIsAStreamError) {
    project = TProject::make(nullptr);
    project->AddDesignVariation(true);
    project->AddDesignVariation(true);
    std::string file = Bytes(*project);
    // The index of the current variation fills the last four bytes, so it can be replaced in a
    // copy without moving anything else.
    const auto patchLast = [&](std::int32_t value) {
        std::string bytes = file;
        std::memcpy(bytes.data() + bytes.size() - 4, &value, 4);
        return bytes;
    };
    // Two variations make 0 and 1 the valid indexes; the values lie just below, just above and far
    // beyond them.
    for (std::int32_t index : {-1, 2, 1000}) {
        try {
            // ADD_FAILURE is reached only if the read returns instead of throwing.
            Read(patchLast(index));
            ADD_FAILURE() << index;
        } catch (const StreamError& e) {
            EXPECT_NE(std::string(e.what()).find(std::to_string(index)), std::string::npos) << e.what();
        }
    }
    // The same patch with a valid index is read, so the refusals above come from the index and not
    // from the patching.
    EXPECT_EQ(Read(patchLast(0))->CurrentIndex(), 0);

    // No variations at all.
    auto empty = TProject::make(nullptr);
    // Built by hand: a last code of 0, the properties, then nine zeros, of which eight are prNp
    // and the ninth is the number of variations. No index follows, because the reader stops at the
    // count.
    MemoryStream stream;
    stream.WriteInt32(0);
    WriteComponent(stream, *empty);
    for (int i = 0; i < 9; ++i) stream.WriteInt32(0);
    try {
        Read(stream.BytesAsString());
        ADD_FAILURE();
    } catch (const StreamError& e) {
        EXPECT_STREQ(e.what(), "TProject.ReadFromStream: No DVs");
    }
}

// A postcode with a single zone overrides the stored one. With several, the stored zone stays if
// it is among them and otherwise becomes -1: 5 stays for {5, 6} but not for {6, 7}. A postcode of
// 0 or one missing from the table leaves the stored zone alone.
TEST_F(ProjectFile, ClimateZoneFromPostcode) {
    Postcode(800, {21});
    Postcode(3000, {5, 6});
    Postcode(3001, {6, 7});
    // A record without zones, used for the direct call at the end and not in the rows.
    Postcode(3002, {});
    const struct {
        int postcode, stored, expected;
    } cases[] = {{800, 5, 21}, {800, 21, 21}, {3000, 5, 5}, {3001, 5, -1}, {9999, 5, 5}, {0, 5, 5}};
    for (const auto& c : cases) {
        project = TProject::make(nullptr);
        // Two variations, to show that the zone reaches those that are not current too.
        project->AddDesignVariation(true);
        project->AddDesignVariation(true);
        project->prClientPostcode = c.postcode;
        project->SetprClimateZone(c.stored);
        auto read = Read(Bytes(*project));
        EXPECT_EQ(read->prClimateZone, c.expected) << c.postcode;
        for (TBunObject* item : *read->DesignVariations)
            EXPECT_EQ(static_cast<TDesignVariation*>(item)->ClimateZone, c.expected) << c.postcode;
    }
    // Reading stays silent even where the zone was cleared to -1.
    EXPECT_TRUE(ui.messages.empty());

    project = TProject::make(nullptr);
    // A postcode that has a record but no zones gives -1 and tells the user.
    EXPECT_EQ(project->ClimateZoneFromPostcode(3002, 5), -1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "Postcode Error");
    EXPECT_EQ(ui.messages[0].message, "Postcode not found.|Please select another postcode.");
}

// A new variation takes its library names from the configuration and its temperature file from the
// project's file name, so both must be set before AddDesignVariation.
TEST_F(ProjectFile, NewVariationValues) {
    auto& p = Program();
    p.Configuration = std::make_unique<TConfiguration>("Kelvra.ini");
    for (int t = 0; t < 8; ++t) p.Configuration->LibraryNames[t] = "Lib" + std::to_string(t);
    // A value to be overwritten: adding a variation must put the -9999 marker in its place.
    p.gLastEmbodiedTotal = 12;
    project = TProject::make(nullptr);
    project->FileName = "/x/HOUSE.PRO";
    TDesignVariation* dv = project->AddDesignVariation(true);
    EXPECT_EQ(p.gLastEmbodiedTotal, -9999.0f);
    EXPECT_EQ(dv->dvWinSetback, 100);
    EXPECT_EQ(dv->dvLastElementZone, -1);
    // ctRoofWindow is the last of the eight types, index 7, hence Lib7.
    EXPECT_EQ(dv->dvLastUsedLibraryFile[ctRoofWindow], "Lib7");
    EXPECT_EQ(dv->dvLastEditedConstructionIndex[ctRoof], 0);
    EXPECT_EQ(dv->StreamVersion, 0);
    EXPECT_EQ(dv->Result, nullptr);
    EXPECT_EQ(dv->dvTemperatureFile, TemperatureFileName("/x/HOUSE.PRO", ""));
}

TEST_F(ProjectFile, WinSetbackKeepsItsDefault) {
    project = TProject::make(nullptr);
    TDesignVariation* dv = project->AddDesignVariation(true);
    const std::string withDefault = Bytes(*dv);
    dv->dvWinSetback = 60;
    const std::string with60 = Bytes(*dv);
    EXPECT_LT(withDefault.size(), with60.size());  // the default is not written
    // Since the default is missing from the bytes, the 100 has to come from the object being read
    // into, while 60 comes from the stream.
    for (const auto& [bytes, expected] : {std::pair{withDefault, 100}, std::pair{with60, 60}}) {
        auto read = TDesignVariation::make(project.get(), false);
        MemoryStream stream(bytes);
        read->ReadFromStream(stream, true);
        EXPECT_EQ(read->dvWinSetback, expected);
    }
}

// Library names: the stored one in the library folder, through the window history, or configured.
class LibraryNames : public ProjectFile {
protected:
    // The base SetUp must run first, since its reset would wipe the folders and the configuration
    // set here. Those in turn must be in place before the variation is added.
    void SetUp() override {
        ProjectFile::SetUp();
        auto& p = Program();
        p.LibraryDirectory = folder.path();
        // The folder name is appended directly, so the path of the temporary folder has to end in
        // a separator.
        p.WindowLibDirectory = folder.path() + "WINDOWS/";
        folder.file("Mine.WLE");
        // A placeholder that brings the WINDOWS folder into being.
        folder.file("WINDOWS/.keep");
        p.Configuration = std::make_unique<TConfiguration>("Kelvra.ini");
        for (int t = 0; t < 8; ++t) p.Configuration->LibraryNames[t] = "Configured" + std::to_string(t);
        project = TProject::make(nullptr);
        dv = project->AddDesignVariation(true);
    }
    TempDir folder;
    TDesignVariation* dv = nullptr;
};

// A name that is found comes back as it was stored, in its own case. Otherwise the configured name
// of the same type is used, Configured0 for an external wall and Configured7 for a roof window.
TEST_F(LibraryNames, StoredNameKeptOrReplaced) {
    const struct {
        TConstructionType type;
        const char* stored;
        const char* expected;
    } cases[] = {{ctExternalWall, "Mine.WLE", "Mine.WLE"},
                 {ctExternalWall, "mine.wle", "mine.wle"},  // found without regard to case
                 {ctExternalWall, "Gone.WLE", "Configured0"},
                 {ctExternalWall, "../Mine.WLE", "Configured0"},  // refused: counts as missing
                 {ctExternalWall, "/etc/passwd", "Configured0"},
                 {ctWindow, "Gone.WIN", "Configured1"},
                 {ctRoofWindow, "", "Configured7"}};
    for (const auto& c : cases) EXPECT_EQ(dv->RefreshLibraryName(c.type, c.stored), c.expected) << c.stored;
}

// An older stream is made by writing a present one and cutting out the library entry that version
// 1 lacks. The reader must then stop after seven entries, or it would take the bytes that follow
// for an eighth.
TEST_F(LibraryNames, VersionOneStreamHasSevenEntries) {
    dv->boExtCode = 1;
    for (int t = 0; t < 8; ++t) {
        dv->dvLastEditedConstructionIndex[static_cast<std::size_t>(t)] = t + 1;
        // Mine.WLE is the one name here that exists in the folder, so it alone can survive the
        // reading; Old1 to Old7 have to be replaced.
        dv->dvLastUsedLibraryFile[static_cast<std::size_t>(t)] = t == 0 ? "Mine.WLE" : "Old" + std::to_string(t);
    }
    const std::string full = Bytes(*dv);
    // Cut the eighth library entry and the thermostat that a version-1 stream does not have.
    MemoryStream walk(full);
    // Takes in the property part merely to move the walk past it.
    auto scratch = TDesignVariation::make(nullptr, false);
    ReadComponent(walk, *scratch);
    // The result word, which is 0 because the variation has no result, so the library entries
    // follow at once.
    walk.ReadInt32();
    // An entry is an index followed by a name; seven are skipped to find where the eighth begins.
    for (int t = 0; t < 7; ++t) {
        walk.ReadInt32();
        walk.ReadAnsiText();
    }
    const std::size_t eighth = walk.Position();
    walk.ReadInt32();
    walk.ReadAnsiText();
    // Joins the bytes before the eighth entry to those after it.
    const std::string version1 = full.substr(0, eighth) + full.substr(walk.Position());

    auto read = TDesignVariation::make(project.get(), false);
    MemoryStream stream(version1);
    read->ReadFromStream(stream, true);
    // StreamVersion remembers what was read, while the extension code is raised to 3.
    EXPECT_EQ(read->StreamVersion, 1);
    EXPECT_EQ(read->boExtCode, 3);
    // ctSkylight is index 6 and was written as 6 + 1 = 7. The roof window's 8 was cut out, so its
    // index stays at 0.
    EXPECT_EQ(read->dvLastEditedConstructionIndex[ctSkylight], 7);
    EXPECT_EQ(read->dvLastEditedConstructionIndex[ctRoofWindow], 0);
    EXPECT_EQ(read->dvLastUsedLibraryFile[ctExternalWall], "Mine.WLE");
    EXPECT_EQ(read->dvLastUsedLibraryFile[ctWindow], "Configured1");
    // No name was in the stream for this type, yet it still gets the configured one.
    EXPECT_EQ(read->dvLastUsedLibraryFile[ctRoofWindow], "Configured7");
}

// Slashes and backslashes in a variation's name become underscores, so the name cannot lead out of
// the temperature folder; dots are kept, being harmless without separators.
TEST_F(ProjectFile, TemperatureFileNameStaysInTheTemperatureFolder) {
    Program().TemperatureDirectory = "/prog/Temperatures/";
    project = TProject::make(nullptr);
    project->FileName = "/p/HOUSE.PRO";
    TDesignVariation* dv = project->AddDesignVariation(true);
    dv->boName = "../../etc/evil";
    auto read = Read(Bytes(*project));
    const std::string name = read->Current()->dvTemperatureFile;
    // The name is built as project, underscore, variation. Read gives the project no file name, so
    // the result begins with the underscore; with HOUSE.PRO it begins with HOUSE_.
    EXPECT_EQ(name, "/prog/Temperatures/_.._.._etc_evil.tem");
    EXPECT_EQ(TemperatureFileName("/p/HOUSE.PRO", "a\\b"), "/prog/Temperatures/HOUSE_a_b.tem");
}

// After the properties comes a word telling whether a result follows: 0 for none, anything else
// for one.
TEST_F(ProjectFile, ResultWordAndByte) {
    project = TProject::make(nullptr);
    TDesignVariation* dv = project->AddDesignVariation(true);
    // Reads past the properties and returns that word, leaving the rest of the bytes unread.
    const auto wordAndByte = [&](TDesignVariation& v) {
        const std::string bytes = Bytes(v);
        MemoryStream walk(bytes);
        auto scratch = TDesignVariation::make(nullptr, false);
        ReadComponent(walk, *scratch);
        return walk.ReadInt32();
    };
    EXPECT_EQ(wordAndByte(*dv), 0);
    auto bytesWithout = Bytes(*project);
    EXPECT_EQ(Read(bytesWithout)->Current()->Result, nullptr);

    auto result = TResult::make(dv, true);
    result->reStarRating = 6.5f;
    // The variation takes ownership, so the result must be filled in before this line.
    dv->Result = std::move(result);
    EXPECT_NE(wordAndByte(*dv), 0);
    auto read = Read(Bytes(*project));
    // The cast yields null for a missing result as well as for one of another class, and the
    // assertion then stops before it is used.
    auto* readResult = dynamic_cast<TResult*>(read->Current()->Result.get());
    ASSERT_NE(readResult, nullptr);
    EXPECT_FLOAT_EQ(readResult->reStarRating, 6.5f);
}

// The old window and the library entry share the system code GEN-W-1 and differ in library
// version, 0.9 against 1.0. Reading moves the window to the newer library, except for an auditor,
// who must see the file as it was saved.
TEST_F(LibraryNames, GlazedConstructionsRefreshedUnlessAuditing) {
    auto history = std::make_unique<LibraryHistory>();
    auto ver = TLibVer::make(nullptr, false);
    ver->LibraryType = "G";
    ver->Version = "1.0.0.0.0.0";
    ver->ExpiryDate = "20991231";
    ver->Names[0] = "Generic";
    // Called once the version, date and name are filled in, as those are what it has to work on.
    ver->Parse();
    // std::move is just a cast here: LibVerName has already read ver by the time emplace_back
    // takes it over.
    history->Entries.emplace_back(LibVerName(*ver), std::move(ver));
    SetWindowHistory(std::move(history));
    {
        // The inner block saves the library and closes it before any project is read, so the
        // reader has to find it through the history and the folder.
        TLibCnsGlazed library("Generic_1.0.0.0.0.0.WIN", nullptr);
        // The same day as the ExpiryDate in the history entry.
        library.LibraryDate = EncodeLibDate(2099, 12, 31);
        auto entry = TCnsGlazed::make(nullptr, true);
        entry->gcType = ctWindow;
        entry->gcSystemCode = "GEN-W-1";
        entry->gcFromLibrary = "Generic_1.0.0.0.0.0.WIN";
        entry->gcSystemUValue = 2.9f;
        library.AddEntry("Current window", std::move(entry));
        library.Save();
    }
    auto* old = static_cast<TCnsGlazed*>(dv->WindowConstructions()->Add(dv->WindowConstructions()->NewItem(true)));
    old->gcType = ctWindow;
    old->gcSystemCode = "GEN-W-1";
    old->gcFromLibrary = "Generic_0.9.0.0.0.0.WIN";
    const std::string bytes = Bytes(*project);
    // The same bytes are read both times, so IsAuditor alone makes the difference.
    for (bool auditor : {false, true}) {
        Program().IsAuditor = auditor;
        // The warnings are global and would otherwise carry over from the first round into the
        // count of the second.
        Program().DataCheckWarnings.clear();
        auto read = Read(bytes);
        auto* window = static_cast<TCnsGlazed*>(read->Current()->WindowConstructions()->GetItem(0));
        EXPECT_EQ(window->gcFromLibrary, auditor ? "Generic_0.9.0.0.0.0.WIN" : "Generic_1.0.0.0.0.0.WIN");
        EXPECT_EQ(read->LibraryRefreshed, !auditor);
        const auto& warnings = Program().DataCheckWarnings;
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(),
                             "Construction window has been updated with the latest library"),
                  auditor ? 0 : 1);
    }
}

// A skylight refers to its construction by code, so when a construction is replaced under a new
// code its skylights must be moved along.
TEST_F(ProjectFile, SkylightsFollowTheConstructionThatReplacedTheirs) {
    project = TProject::make(nullptr);
    TDesignVariation* dv = project->AddDesignVariation(true);
    auto* zone = static_cast<TZone*>(dv->Zones->Add(dv->Zones->NewItem(true)));
    TElmRoof* roof = zone->Roofs->AddNew();
    TCnsGlazeds& skylights = *dv->SkylightConstructions();
    auto* replacing = static_cast<TCnsGlazed*>(skylights.Add(skylights.NewItem(true)));
    auto* kept = static_cast<TCnsGlazed*>(skylights.Add(skylights.NewItem(true)));
    // The code of a construction that is no longer in the list; skylights still holding it must be
    // given the code of its replacement.
    const int replaced = 9000;
    replacing->PreviousCode = replaced;  // as the library refresh leaves a replaced construction
    // A previous code equal to its own marks a construction that was not replaced.
    kept->PreviousCode = kept->boCode;
    const struct {
        TSkylightType type;
        int construction, expected;
    } cases[] = {{TSkylightType::stNormal, replaced, replacing->boCode},
                 {TSkylightType::stNormal, kept->boCode, kept->boCode},
                 {TSkylightType::stRoofWindow, replaced, replaced}};  // roof windows have their own list
    for (const auto& c : cases) {
        TElmSkylight* s = roof->Skylights->AddNew();
        s->skType = c.type;
        s->elConstruction = c.construction;
    }
    // Looks up a normal skylight's code among the previous codes of the skylight constructions and
    // stores the present code of the match.
    dv->RefreshGlazedConstructions();
    // The skylights were added in the order of the rows, so the index serves both.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<TElmSkylight*>(roof->Skylights->GetItem(i))->elConstruction, cases[i].expected) << i;
}

TEST_F(ProjectFile, ModuleBlockWrittenReadAndRefusedWhenUnavailable) {
    // A stand-in for the hot-water module: its block is a list stream.
    ModuleHooks().CreateHotwaters = [](Component* owner) -> std::unique_ptr<TBunList> { return TShadings::make(owner); };
    // The hook has to be set before this point, as the variation creates its hot-water list
    // through it.
    project = TProject::make(nullptr);
    TDesignVariation* dv = project->AddDesignVariation(true);
    ASSERT_NE(dv->Hotwaters, nullptr);
    dv->dvNumOccupants = 2;
    dv->Hotwaters->Add(dv->Hotwaters->NewItem(true))->boName = "Solar";
    const std::string bytes = Bytes(*project);
    EXPECT_EQ(dv->dvModules, (ModuleList{"mtHotwater"}));
    EXPECT_EQ(project->prModules, (ModuleList{"mtHotwater"}));

    auto read = Read(bytes);
    ASSERT_NE(read->Current()->Hotwaters, nullptr);
    ASSERT_EQ(read->Current()->Hotwaters->GetCount(), 1);
    EXPECT_EQ(read->Current()->Hotwaters->GetItem(0)->boName, "Solar");
    // Writing the project that was read gives the same bytes, so the module block came through
    // whole.
    EXPECT_EQ(Bytes(*read), bytes);

    // Without the module the block cannot be read, and skipping it would lose it on the next save.
    read.reset();
    // Without this hook the reader cannot create the list that the file names, and it must stop
    // with an error that names the module.
    ModuleHooks().CreateHotwaters = nullptr;
    try {
        Read(bytes);
        ADD_FAILURE();
    } catch (const StreamError& e) {
        EXPECT_NE(std::string(e.what()).find("mtHotwater"), std::string::npos) << e.what();
    }
}

// Properties are stored under their names, so searching the bytes for the name shows whether the
// flag was written; false is its default.
TEST_F(ProjectFile, BriskoFlagWrittenOnlyWhenSet) {
    project = TProject::make(nullptr);
    project->AddDesignVariation(true);
    EXPECT_EQ(Bytes(*project).find("prIsBrisko"), std::string::npos);
    project->prIsBrisko = true;
    const std::string bytes = Bytes(*project);
    EXPECT_NE(bytes.find("prIsBrisko"), std::string::npos);
    EXPECT_TRUE(Read(bytes)->prIsBrisko);
}

}  // namespace

// A project file whose numbers are none or too large for their Single, or which is cut short, is
// refused by the reader naming the file, the object and the property; nothing of it is handed on.
TEST_F(ProjectFile, DamagedNumbersAndCutFilesAreRefusedNamingFileObjectAndProperty) {
    project = TProject::make(nullptr);
    project->AddDesignVariation(true);
    project->prLatitude = -33.5f;
    const std::string file = Bytes(*project);
    // The ten bytes of prLatitude's value: its name, then the real's tag.
    const std::size_t name = file.find("prLatitude");
    // Without the name, the offset below would be computed from npos and point at an unrelated
    // byte.
    ASSERT_NE(name, std::string::npos);
    // One byte is added for the tag between the name and the value.
    const std::size_t value = name + std::strlen("prLatitude") + 1;
    // Confirms that a ten-byte real follows, which is what the patching below relies on.
    ASSERT_EQ(static_cast<std::uint8_t>(file[value - 1]), vaExtended);
    // Overwrites the value in a copy. The length does not change, so the rest of the file stays
    // readable and the number is its sole defect.
    const auto withLatitude = [&](double latitude) {
        std::string bytes = file;
        const Extended80 e = EncodeExtended(latitude);
        std::memcpy(bytes.data() + value, e.data(), e.size());
        return bytes;
    };
    // The 80-bit format holds all three bad numbers, but a Single ends near 3.4e38, so 1e39 does
    // not fit. The first cut leaves four of the value's ten bytes; the second drops the index of
    // the current variation at the end.
    const struct {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"NaN", withLatitude(std::nan("")), "prLatitude"},
        {"infinity", withLatitude(-HUGE_VAL), "prLatitude"},
        {"beyond a Single", withLatitude(1e39), "prLatitude"},
        {"cut inside the value", file.substr(0, value + 4), "Error reading project file"},
        {"cut after the project", file.substr(0, file.size() - 4), "Error reading project file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Takes the file's name along with its bytes, so that the error can say which file was
            // refused.
            ReadProjectFile(c.bytes, "PROJECTS/Damaged.PRO");
            ADD_FAILURE() << "the file was read";
        } catch (const StreamError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("PROJECTS/Damaged.PRO"), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
    // A large latitude that fits a Single is accepted: the reader tests whether the number can be
    // held, not whether it makes sense as a latitude.
    EXPECT_FLOAT_EQ(ReadProjectFile(withLatitude(1e7), "x.PRO")->prLatitude, 1e7f);
}
