/*
 * Builds a small model in memory and hands out raw pointers into it, so that a test can set fields
 * directly and then write cards. SetUp makes the variation, then the zone, and keeps the zone's
 * wall list; the helpers hang walls, openings and wing walls on these. Each element gets a new
 * construction whose engine number is fixed by its kind, and refers to it by code. The project
 * owns the whole model, and program-wide state is reset before and after each test.
 */
#pragma once
// A design variation (non-rating) whose one zone "Lounge" owns its external walls, with helpers
// that add walls, openings and constructions of given engine numbers, for the tests of the walls
// and their shading cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/externalwall.h"
#include "building/project.h"
#include "building/zone.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "platform/clipboard.h"
#include "platform/userinterface.h"

namespace zortest {

using namespace zor;

class Walls : public ::testing::Test {
public:
    Walls() { ResetProgram(); }
    // The project is destroyed while the program state is still there, and only then is that state
    // reset.
    ~Walls() override {
        project.reset();
        ResetProgram();
    }
    // Fixtures that override this must call it first, since dv, zone and walls are null before it.
    void SetUp() override {
        dv = project->AddDesignVariation(true);
        dv->dvRatingMode = rmNonRating;
        zone = AddZone("Lounge");
        walls = zone->ExternalWalls.get();
    }
    TZone* AddZone(const std::string& name) {
        auto* z = static_cast<TZone*>(dv->Zones->Add(dv->Zones->NewItem(true)));
        z->boName = name;
        return z;
    }
    // Project defaults the test can change before it makes elements.
    TConfigProjectDefaults& Defaults() {
        // Made on first use and then kept, so repeated calls change the same object.
        if (!Program().ConfigProjectDefaults) Program().ConfigProjectDefaults = TConfigProjectDefaults::make(nullptr, false);
        return *Program().ConfigProjectDefaults;
    }
    // An opaque construction of the list with that engine number, absorptances 60 % and 45 %,
    // emissivity 0.9.
    static TCnsExternal* Opaque(TCnsExternals& list, int engineNumber) {
        auto* c = static_cast<TCnsExternal*>(list.Add(list.NewItem(true)));
        c->EngineNumber[ucExternal] = engineNumber;
        c->ecAbsorptanceExternal = 60;
        c->ecAbsorptanceInternal = 45;
        c->ecEmissivity = 0.9f;
        return c;
    }
    TConstruction* Glazed(int engineNumber) {
        auto* c = static_cast<TConstruction*>(dv->WindowConstructions()->Add(dv->WindowConstructions()->NewItem(true)));
        c->EngineNumber[ucExternal] = engineNumber;
        return c;
    }
    // A wall of the zone with a valid construction.
    TElmExternalWall* AddWall(TElmExternalWalls& list, float length, float height, int azimuth = 0) {
        // Every wall has its own construction, so a test can change one wall's colours without
        // touching another's.
        TElmExternalWall* wall = list.AddNew();
        wall->SetelLength(length);
        wall->SetelHeight(height);
        wall->SetexAzimuth(azimuth);
        wall->elConstruction = Opaque(*dv->ExternalWallConstructions(), 21)->boCode;
        return wall;
    }
    TElmExternalWall* AddWall(float length, float height, int azimuth = 0) { return AddWall(*walls, length, height, azimuth); }
    // The default head of 2.1 m lies 0.3 m below the top of a 2.4 m wall, the drop seen in the
    // expected shading offsets.
    TElmWindow* AddWindow(TElmExternalWall& wall, float width, float height, float head = 2.1f, float offset = 0) {
        auto* w = static_cast<TElmWindow*>(wall.Windows->Add(TElmWindow::make(nullptr, true)));
        w->boName = "Window";
        w->elConstruction = Glazed(3)->boCode;
        w->SetelLength(width);
        w->SetelHeight(height);
        w->wiHeadHeight = head;
        w->wiHorizontalOffset = offset;
        return w;
    }
    TElmDoor* AddDoor(TElmExternalWall& wall, float width, float height, float offset = 0) {
        auto* d = static_cast<TElmDoor*>(wall.Doors->Add(TElmDoor::make(nullptr, true)));
        d->boName = "Door";
        d->elConstruction = Opaque(*dv->DoorConstructions(), 22)->boCode;
        d->SetelLength(width);
        d->SetelHeight(height);
        d->doHorizontalOffset = offset;
        return d;
    }
    TElmOpaqueLouvre* AddLouvre(TElmExternalWall& wall, float width, float height, float offset = 0) {
        auto* l = static_cast<TElmOpaqueLouvre*>(wall.OpaqueLouvres->Add(TElmOpaqueLouvre::make(nullptr, true)));
        l->boName = "Louvre";
        // Louvres take their construction from the wall list, not from one of their own; number 23
        // sets them apart from walls with 21.
        l->elConstruction = Opaque(*dv->ExternalWallConstructions(), 23)->boCode;
        l->SetelLength(width);
        l->SetelHeight(height);
        l->olHorizontalOffset = offset;
        return l;
    }
    enum Side { Left, Right };
    static TWingWall* SetWing(TElmExternalWall& wall, Side side, float projection, float offset) {
        auto wing = TWingWall::make(nullptr, true);
        wing->wwProjection = projection;
        wing->wwOffset = offset;
        // The pointer is taken before ownership moves to the wall, as wing is empty afterwards. It
        // is valid only as long as the wall keeps this wing wall.
        TWingWall* made = wing.get();
        if (side == Left) wall.SetewWingWallLeft(std::move(wing));
        else wall.SetewWingWallRight(std::move(wing));
        wall.ewHasWingWalls = true;
        return made;
    }
    std::vector<std::string>& Errors() { return Program().DataCheckMessages; }

    ScopedRecordingUI ui;
    ScopedMemoryClipboard clipboard;
    // Declared after the recording interface and the clipboard, so it is made after them and goes
    // before them.
    std::unique_ptr<TProject> project = TProject::make(nullptr);
    TDesignVariation* dv = nullptr;
    TZone* zone = nullptr;
    TElmExternalWalls* walls = nullptr;
};

}  // namespace zortest
