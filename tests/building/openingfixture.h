#pragma once
// A design variation with one zone "Lounge" whose wall list holds one wall facing 135°, and a
// window, a door and an opaque-louvre list on that wall, for the tests of the openings.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/door.h"
#include "building/opaquelouvre.h"
#include "building/project.h"
#include "building/window.h"
#include "building/zone.h"
#include "platform/clipboard.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "platform/userinterface.h"
#include "testelements.h"

namespace zortest {

using namespace zor;

struct FreshProgram {
    FreshProgram() { ResetProgram(); }
    ~FreshProgram() { ResetProgram(); }
};

class Openings : public ::testing::Test {
protected:
    void SetUp() override {
        dv = project->AddDesignVariation(true);
        dv->dvRatingMode = rmNonRating;
        zone = static_cast<TZone*>(dv->Zones->Add(dv->Zones->NewItem(true)));
        zone->boName = "Lounge";
        walls->ParentZoneCode = zone->boCode;
        wall = walls->AddNew();
        wall->SetexAzimuth(135);
        zone->ExternalWallList = walls.get();
        for (TElements* list : std::initializer_list<TElements*>{windows.get(), doors.get(), louvres.get()})
            list->ParentZoneCode = zone->boCode;
        windows->ParentCode = doors->ParentCode = louvres->ParentCode = wall->boCode;
        windows->UseConstructionsOf(*dv);
        doors->UseConstructionsOf(*dv);
        louvres->UseConstructionsOf(*dv);
    }
    // Project defaults the test can change; new elements start from them.
    TConfigProjectDefaults& Defaults() {
        if (!Program().ConfigProjectDefaults) Program().ConfigProjectDefaults = TConfigProjectDefaults::make(nullptr, false);
        return *Program().ConfigProjectDefaults;
    }
    template <class T>
    T* AddTo(TElements& list) {
        return static_cast<T*>(list.Add(T::make(nullptr, true)));
    }
    // A window with a valid construction, a name and a size.
    TElmWindow* GoodWindow() {
        auto* w = AddTo<TElmWindow>(*windows);
        w->boName = "Bay";
        w->elConstruction = dv->WindowConstructions()->Add(dv->WindowConstructions()->NewItem(true))->boCode;
        w->SetelHeight(1.2f);
        w->SetelLength(1.8f);
        return w;
    }
    std::vector<std::string>& Errors() { return Program().DataCheckMessages; }
    std::vector<std::string>& Warnings() { return Program().DataCheckWarnings; }

    FreshProgram fresh;
    ScopedRecordingUI ui;
    ScopedMemoryClipboard clipboard;
    std::unique_ptr<TProject> project = TProject::make(nullptr);
    TDesignVariation* dv = nullptr;
    TZone* zone = nullptr;
    std::unique_ptr<TTestElements> walls = TTestElements::make(nullptr);
    TTestElement* wall = nullptr;
    std::unique_ptr<TElmWindows> windows = TElmWindows::make(nullptr);
    std::unique_ptr<TElmDoors> doors = TElmDoors::make(nullptr);
    std::unique_ptr<TElmOpaqueLouvres> louvres = TElmOpaqueLouvres::make(nullptr);
};

}  // namespace zortest
