// A whole project on the shipped libraries: saved, opened and saved again it gives the same bytes,
// and no damaged copy of its file crashes the reader or disturbs the open project.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <algorithm>
#include <random>

#include "building/designvariation.h"
#include "building/door.h"
#include "building/opaquelouvre.h"
#include "building/project.h"
#include "building/skylight.h"
#include "building/window.h"
#include "building/wingwall.h"
#include "building/zone.h"
#include "building/result.h"
#include "config/startup.h"
#include "constructions/constructionlibrary.h"
#include "constructions/glazedconstruction.h"
#include "constructions/opaqueconstruction.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "tempdir.h"

using namespace zor;
using namespace zortest;

namespace {

// Each test gets a freshly built project with two design variations, held in a temporary folder.
// Build makes the project and calls Variation once for each of them, and Variation takes its
// constructions through FromLibrary, whose returned codes tie the elements to the copies in the
// variation's lists. Saved writes to the single path in file, so a later save overwrites an
// earlier one and a test must keep the earlier bytes in memory.
class FixtureProject : public ::testing::Test {
protected:
    // The order matters at the end: file has to be set before Build, which stores it in the
    // project and derives each variation's temperature file name from it. The libraries are loaded
    // before that, since Build relies on them.
    void SetUp() override {
        ResetProgram();
        SetUserInterface(&ui);
        InitializeConfiguration(ZOR_PROGRAM_DIR);
        Program().TemperatureDirectory = folder.path();
        LoadProgramLibraries();
        file = folder.path() + "HOUSE.PRO";
        project = Build();
    }
    void TearDown() override {
        // The fixture's members are destroyed only after TearDown, so without this line the
        // project would go after ResetProgram and not before it.
        project.reset();
        // The registered interface is a member of this fixture, so the pointer to it must not
        // outlast the test.
        SetUserInterface(nullptr);
        ResetProgram();
    }

    // The first entry of a shipped construction library, copied into the variation's list.
    static int FromLibrary(TLibrary&& library, TConstructions& list, TConstructionType type) {
        // Only the three glazed types are looked up in the window library directory; other
        // libraries keep the folder they were constructed with.
        if (type == ctWindow || type == ctSkylight || type == ctRoofWindow) library.Folder = Program().WindowLibDirectory;
        library.Load();
        EXPECT_GT(library.Count(), 0) << library.GetFileName();
        // EXPECT_GT does not stop the function, so this return keeps Entry(0) from being asked of
        // an empty library. The element then gets -1 as its construction and the test is already
        // marked as failed.
        if (library.Count() == 0) return -1;
        auto* c = static_cast<TConstruction*>(list.Add(list.NewItem(true)));
        c->CopyFrom(*library.Entry(0), true);
        // Set after the copy, so the entry ends with the type asked for whatever CopyFrom left in
        // the field.
        c->ConstructionType = type;
        return c->boCode;
    }

    // Both variations are built alike except for name, temperature file and result. The house has
    // one zone of each type, and its elements refer to zones and constructions by boCode, so these
    // must exist before the elements are filled in.
    void Variation(TProject& p, const std::string& name, bool withResult) {
        TDesignVariation* dv = p.AddDesignVariation(true);
        dv->boName = name;
        dv->dvDescription = {"Fixture house", name};
        dv->dvNumOccupants = 3;
        dv->dvTemperatureFile = TemperatureFileName(file, name);
        // The trailing dot separates the extension added below, as in "Generic_1.0.0.0.0.0.WIN".
        const std::string win = "Generic_1.0.0.0.0.0.";
        // The library object is a temporary that ends with this statement; what stays is the copy
        // in the variation's list, known by the returned code.
        const int wall = FromLibrary(TLibCnsExternal("Generic.WLE", dv->ExternalWallConstructions()),
                                     *dv->ExternalWallConstructions(), ctExternalWall);
        const int door = FromLibrary(TLibCnsExternal("Generic.DOR", dv->DoorConstructions()),
                                     *dv->DoorConstructions(), ctDoor);
        const int roof = FromLibrary(TLibCnsExternal("Generic.ROF", dv->RoofConstructions()),
                                     *dv->RoofConstructions(), ctRoof);
        const int floor = FromLibrary(TLibCnsDividing("Generic.FLR", dv->FloorCeilingConstructions()),
                                      *dv->FloorCeilingConstructions(), ctFloorCeiling);
        const int inner = FromLibrary(TLibCnsDividing("Generic.WLI", dv->InternalWallConstructions()),
                                      *dv->InternalWallConstructions(), ctInternalWall);
        const int window = FromLibrary(TLibCnsGlazed(win + "WIN", dv->WindowConstructions()),
                                       *dv->WindowConstructions(), ctWindow);
        const int sky = FromLibrary(TLibCnsGlazed(win + "SKY", dv->SkylightConstructions()),
                                    *dv->SkylightConstructions(), ctSkylight);
        const int roofWindow = FromLibrary(TLibCnsGlazed(win + "RWI", dv->RoofWindowConstructions()),
                                           *dv->RoofWindowConstructions(), ctRoofWindow);
        TShading* scheme = dv->Shadings->AddNew();
        scheme->boName = "Eaves";

        std::vector<TZone*> zones;
        // One zone for each type in order, so the zone of a type sits at index type - 1. That
        // holds because the types start at ztLiving = 1, and the look-ups of the roof space and
        // subfloor below depend on it.
        for (int type = ztLiving; type <= ztSubfloor; ++type) {
            auto* zone = static_cast<TZone*>(dv->Zones->Add(dv->Zones->NewItem(true)));
            zone->boName = std::string("Zone ") + gZoneTypeNames[static_cast<std::size_t>(type)];
            zone->znType = static_cast<TZoneTypes>(type);
            zones.push_back(zone);
        }
        TZone& living = *zones.front();
        TElmExternalWall* w = living.ExternalWalls->AddNew();
        // The wall is 6 by 2.4, or 14.4 gross. The window (1.8), door (1.89) and louvre (0.25)
        // take 3.94 of it, so a positive net area remains.
        w->SetelLength(6);
        w->SetelHeight(2.4f);
        w->SetexAzimuth(90);
        w->elConstruction = wall;
        auto* opening = static_cast<TElmWindow*>(w->Windows->Add(TElmWindow::make(nullptr, true)));
        opening->boName = "Window";
        opening->elConstruction = window;
        opening->SetelLength(1.2f);
        opening->SetelHeight(1.5f);
        auto* d = static_cast<TElmDoor*>(w->Doors->Add(TElmDoor::make(nullptr, true)));
        d->elConstruction = door;
        d->SetelLength(0.9f);
        d->SetelHeight(2.1f);
        auto* louvre = static_cast<TElmOpaqueLouvre*>(w->OpaqueLouvres->Add(TElmOpaqueLouvre::make(nullptr, true)));
        louvre->elConstruction = wall;
        louvre->SetelLength(0.5f);
        louvre->SetelHeight(0.5f);
        auto wing = TWingWall::make(nullptr, true);
        wing->wwProjection = 1;
        // The wall takes over the wing wall here and wing must not be used afterwards, so its
        // projection is set first.
        w->SetewWingWallLeft(std::move(wing));
        w->ewHasWingWalls = true;

        TZone& roofSpace = *zones[ztRoofspace - 1];
        TElmRoof* r = roofSpace.Roofs->AddNew();
        r->elArea = 80;
        r->elConstruction = roof;
        r->exPitch = 22;
        // Each skylight type is paired with the construction copied from its own library, so one
        // roof carries both a skylight and a roof window.
        for (auto [type, construction] : {std::pair{TSkylightType::stNormal, sky}, std::pair{TSkylightType::stRoofWindow, roofWindow}}) {
            TElmSkylight* s = r->Skylights->AddNew();
            s->skType = type;
            s->elArea = 0.6f;
            s->elConstruction = construction;
            // The skylights sit in the roof space's roof but light the living zone, so the file
            // holds a reference from one zone to another.
            s->skZoneLit = living.boCode;
        }
        TElmInternalWall* iw = dv->InternalWalls->AddNew();
        iw->AdjZoneA = living.boCode;
        iw->AdjZoneB = zones[1]->boCode;
        iw->SetelLength(4);
        iw->SetelHeight(2.4f);
        iw->elConstruction = inner;
        TElmFloorCeiling* f = dv->FloorCeilings->AddNew();
        f->AdjZoneA = living.boCode;
        f->AdjZoneB = zones[ztSubfloor - 1]->boCode;
        f->elArea = 40;
        f->elConstruction = floor;

        // As the program has them once the climate zone is set.
        dv->LoadOccupancyAndNeutralTemp();
        dv->SetDefaultThermostat();
        // Only one variation gets a result, so the file covers both the present and the absent
        // case, and the round trip checks each.
        if (withResult) {
            auto result = TResult::make(dv, true);
            result->reHeatEnergy = 12000;
            result->reStarRating = 5.5f;
            result->reRunDate = "7/3/2026";
            dv->Result = std::move(result);
        }
    }

    std::unique_ptr<TProject> Build() {
        auto p = TProject::make(nullptr);
        p->FileName = file;
        // Filled first, so that the project name and prNp values set below are the ones that stay.
        p->FillTestData();
        p->prProjectName = "Fixture house";
        p->prNp = {1, 0, 1, 0, 0, 1, 0, 0};
        Variation(*p, "Base", true);
        Variation(*p, "Option", false);
        // Selected once both variations exist; the round trip expects index 0 back.
        p->SetCurrentDV(0);
        return p;
    }

    // Returns the bytes as they are on disk, not as they were in a stream, so the comparison
    // covers the whole way through the file.
    std::string Saved(TProject& p) {
        SaveProjectFile(p, file);
        return ReadFileBytes(file);
    }

    RecordingUserInterface ui;
    TempDir folder;
    std::string file;
    std::unique_ptr<TProject> project;
};

// The first save is kept in memory, the file is opened, and the opened project is saved over it.
// Spot checks on the opened project come before the byte comparison, because two equal files alone
// would not show that the reader had filled the right fields.
TEST_F(FixtureProject, SavedOpenedAndSavedAgainIsByteIdentical) {
    const std::string first = Saved(*project);
    auto opened = OpenProjectFile(file);
    std::int32_t stored = 0;
    // The file begins with the last code given out, four bytes in the machine's own byte order.
    std::memcpy(&stored, first.data(), 4);
    EXPECT_EQ(Program().gbLastCode, stored);  // reading draws no codes of its own
    // Fatal, because GetItem(1) below needs the second variation.
    ASSERT_EQ(opened->DesignVariations->GetCount(), 2);
    EXPECT_EQ(opened->CurrentIndex(), 0);
    EXPECT_EQ(CurrentDV(), opened->Current());
    TDesignVariation* base = opened->Current();
    // Zone types run from 1 to ztSubfloor with one zone each, so the count equals the last type's
    // number.
    EXPECT_EQ(base->Zones->GetCount(), ztSubfloor);
    EXPECT_NE(base->Result, nullptr);
    EXPECT_EQ(opened->DesignVariations->GetItem(1)->Result, nullptr);
    for (TBunObject* c : *base->SkylightConstructions())
        EXPECT_EQ(static_cast<TConstruction*>(c)->ConstructionType, ctSkylight);
    EXPECT_EQ(opened->prProjectName, "Fixture house");
    EXPECT_EQ(opened->prNp, project->prNp);
    const std::string second = Saved(*opened);
    EXPECT_EQ(second.size(), first.size());
    // With both end iterators given, the search stops at the shorter string, so files of different
    // length can still be compared.
    const auto diff = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    // The message shows 120 bytes of the first file, starting 60 before the difference and never
    // before the start: a difference at byte 100 starts at 40, one at byte 20 starts at 0.
    EXPECT_TRUE(second == first) << "first difference at byte " << (diff.first - first.begin()) << ": "
                                 << first.substr(static_cast<std::size_t>(std::max<long>(0, diff.first - first.begin() - 60)), 120);
}

// A failed open has to throw before it touches the program-wide state, so the last code and the
// current variation are compared with their values from before.
TEST_F(FixtureProject, MissingFileLeavesTheOpenProjectAsItWas) {
    const int lastCode = Program().gbLastCode;
    TDesignVariation* current = CurrentDV();
    EXPECT_THROW(OpenProjectFile(folder.path() + "NONE.PRO"), InOutError);
    EXPECT_EQ(Program().gbLastCode, lastCode);
    EXPECT_EQ(CurrentDV(), current);
}

// Every prefix and many random byte flips of the real file: each either reads or ends in a stream
// error naming the file, and the open project, CurrentDV and gbLastCode stay as they were.
TEST_F(FixtureProject, DamagedFilesNeverDisturbTheOpenProject) {
    const std::string good = Saved(*project);
    std::printf("fixture project file: %zu bytes\n", good.size());
    // A deep copy of the open project in memory, compared at the very end with a second one to
    // show that none of the attempts changed it.
    const std::string before = [&] {
        MemoryStream s;
        project->WriteToStream(s, true);
        return s.BytesAsString();
    }();
    const int lastCode = Program().gbLastCode;
    TDesignVariation* current = CurrentDV();
    const std::string damaged = folder.path() + "DAMAGED.PRO";
    // Two outcomes are accepted: the bytes read, unless mustFail is set, or a StreamError is
    // thrown that names the file and leaves the state alone. Another kind of exception is not
    // caught here and fails the test.
    const auto tryOpen = [&](const std::string& bytes, bool mustFail) {
        try {
            // The path is only the name the error has to mention, as the bytes are passed in
            // directly. A project that does read is destroyed at once.
            ReadProjectFile(bytes, damaged).reset();
            EXPECT_FALSE(mustFail) << bytes.size();
            // A file that still reads is handed over as the open project would be; take ours back.
            Program().gbLastCode = lastCode;
            CurrentDV() = current;
        } catch (const StreamError& e) {
            EXPECT_NE(std::string(e.what()).find(damaged), std::string::npos) << e.what();
            EXPECT_EQ(Program().gbLastCode, lastCode);
            EXPECT_EQ(CurrentDV(), current);
        }
    };
    // Every prefix up to the first variation's zones, where each field of the project and the
    // variation's head ends; beyond that a stride, which still ends inside every kind of record.
    for (std::size_t n = 0; n < good.size(); n += n < 2500 ? 1 : 13) tryOpen(good.substr(0, n), true);
    // A fixed seed gives the same damage on each run for the same file, so a failure can be
    // repeated.
    std::mt19937 random(20261217);
    for (int i = 0; i < 1500; ++i) {
        std::string bytes = good;
        const int flips = 1 + static_cast<int>(random() % 3);
        // The mask is 1 to 255 and never 0, so each flip changes its byte. Two flips may still hit
        // the same byte and cancel out, and a changed byte may still be valid, which is why these
        // copies are not required to fail.
        for (int k = 0; k < flips; ++k) bytes[random() % bytes.size()] ^= static_cast<char>(1 + random() % 255);
        tryOpen(bytes, false);
    }
    // Through the file as the main window opens it.
    WriteFileAtomically(damaged, good.substr(0, good.size() / 2));
    EXPECT_THROW(OpenProjectFile(damaged), StreamError);
    EXPECT_EQ(CurrentDV(), current);
    CurrentDV() = current;
    MemoryStream after;
    project->WriteToStream(after, true);
    EXPECT_EQ(after.BytesAsString(), before);
}

}  // namespace
