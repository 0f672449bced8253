/*
 * Builds a house in memory and lets a test work its roof content with real mouse clicks. The
 * constructor fills the project, Skylight adds elements to a roof, and Open then creates the
 * widget on first use and loads it for a zone, so a test puts its model in place before calling
 * Open. Clicks go to the grids' viewports, and the cell readers return what the grids then show.
 * Row 0 holds the headers, so data rows count from 1. Answers to questions and dialogs are queued
 * in the scoped members before the click that needs them.
 */
#pragma once
// The Roof content of the Elements tab over a small house, driven through its widgets: "Living"
// under its own flat roof, "Bedrooms", and "Roof Space" with two roofs. The variation offers two
// skylight constructions (a rectangular and a tubular shaft) and one roof-window construction.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/roof.h"
#include "building/zone.h"
#include "common/pastectrl.h"
#include "constructions/glazedconstruction.h"
#include "elements/roofs.h"
#include "houses.h"
#include "platform/clipboard.h"
#include "platform/dialogrunner.h"
#include "platform/userinterface.h"
#include "uifixture.h"
#include "wallcontent.h"

namespace zortest {

class RoofPageTest : public UiTest {
protected:
    // The order of these calls fixes the rows and indexes that tests rely on. With every zone
    // shown, Flat is row 1, Roof A row 2 and Roof B row 3; among the skylight constructions the
    // rectangular one has index 0 and the tubular one index 1.
    RoofPageTest() {
        LoadProgramFolder(ZOR_PROGRAM_DIR);
        project = zor::TProject::make(nullptr);
        dv = project->AddDesignVariation(true);
        zor::CreatePasteCtrl();
        HouseBuilder b(*dv);
        living = b.Zone("Living", zor::ztLivingKitchen, 60);
        bedrooms = b.Zone("Bedrooms", zor::ztBedroom, 40);
        roofSpace = b.Zone("Roof Space", zor::ztRoofspace, 100);
        flat = b.Roof(*living, "Flat", 30, 0, 5, shipped::kMetalRoof);
        roofA = b.Roof(*roofSpace, "Roof A", 50, 0, 22, shipped::kTiledRoof);
        // The numbers are gross area, azimuth and pitch: 50 m², 180° and 22°.
        roofB = b.Roof(*roofSpace, "Roof B", 50, 180, 22, shipped::kTiledRoof);
        rectangular = Glazed(false, "Dome rectangular", zor::stCnsRectangularShaft);
        tubular = Glazed(false, "Tube tubular", zor::stCnsTubularShaft);
        roofWindow = Glazed(true, "Roof window plain", zor::stCnsRoofWindowShaft);
    }
    // The content works on the project's objects, so it goes before the project. Without the
    // explicit reset it would still exist while FreePasteCtrl runs, because members are destroyed
    // after this body.
    ~RoofPageTest() override {
        content.reset();
        zor::FreePasteCtrl();
        project.reset();
    }

    // The list chosen and the two kind fields must agree, so one flag sets them together. The
    // variation's list keeps the object; callers hold a plain pointer.
    zor::TCnsGlazed* Glazed(bool forRoofWindow, const std::string& name, zor::TCnsSkylightShaftType shaft) {
        zor::TCnsGlazeds& list = forRoofWindow ? *dv->RoofWindowConstructions() : *dv->SkylightConstructions();
        auto* c = static_cast<zor::TCnsGlazed*>(list.Add(list.NewItem(true)));
        c->boName = name;
        c->gcType = forRoofWindow ? zor::ctRoofWindow : zor::ctSkylight;
        c->gcSkyType = forRoofWindow ? zor::stCnsRoofWindow : zor::stCnsNormal;
        c->gcSkyShaftType = shaft;
        return c;
    }
    // The shaft length is in metres, and a null construction is stored as code -1. Pitch and
    // azimuth are copied from the roof as it stands at the call. The fixed area of 1.5 m² turns a
    // 50 m² roof into 48.50 net.
    zor::TElmSkylight* Skylight(zor::TElmRoof& roof, const std::string& name, zor::TSkylightType type,
                                const zor::TCnsGlazed* construction, float shaftLength = 0) {
        zor::TElmSkylight* s = roof.Skylights->AddNew();
        s->boName = name;
        s->skType = type;
        s->elArea = 1.5f;
        s->elConstruction = construction ? construction->boCode : -1;
        s->skShaftLength = shaftLength;
        s->exPitch = roof.exPitch;
        s->SetexAzimuth(roof.GetexAzimuth());
        return s;
    }

    // The content as the Elements tab shows it for the zone (-1 every zone).
    void Open(const zor::TZone* zone) {
        // A later Open keeps the widget and changes just the zone, so a copy made in one zone can
        // be pasted in another.
        if (!content) {
            content = std::make_unique<zor::TfrmElmRoofsContent>();
            content->resize(1200, 640);
            content->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(content.get()));
            content->setDesignVariation(dv);
        }
        content->ZoneCode = zone ? zone->boCode : -1;
        content->load();
    }
    zor::TfrmElmRoofs& Roofs() const { return *content->Roofs(); }
    zor::TfrmElmRoof& Detail() const { return *content->Detail(); }
    zor::TfrmElmSkylights& Skylights() const { return *content->Skylights(); }
    static void Click(zor::TfrmElements& list, int row, Qt::KeyboardModifiers mods = {}) {
        zor::TSortGrid* grid = list.grdMaster();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, mods, grid->CellCentreInViewport(1, row));
    }
    void ClickRoof(int row, Qt::KeyboardModifiers mods = {}) { Click(Roofs(), row, mods); }
    void ClickSkylight(int row, Qt::KeyboardModifiers mods = {}) { Click(Skylights(), row, mods); }
    std::string RoofCell(int col, int row) const { return Roofs().grdMaster()->Core().Cells(col, row); }
    std::string SkyCell(int col, int row) const { return Skylights().grdMaster()->Core().Cells(col, row); }
    // Counts rows that stand for an element, so a blank row is not taken for a skylight.
    int SkyRows() const {
        int rows = 0;
        const zor::SortGridCore& g = Skylights().grdMaster()->Core();
        for (int r = 1; r < g.RowCount(); ++r) rows += Skylights().RowElement(r) != nullptr;
        return rows;
    }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : recording.ui.messages) texts.push_back(m.message);
        return texts;
    }

    // Declared ahead of the project and the content, these are destroyed after them.
    zor::ScopedRecordingUI recording;
    zor::ScopedMemoryClipboard clipboard;
    zor::ScopedScriptedDialogs dialogs;
    std::unique_ptr<zor::TProject> project;
    zor::TDesignVariation* dv = nullptr;
    // Plain pointers into the variation; one is dead once a test has deleted its object.
    zor::TZone *living = nullptr, *bedrooms = nullptr, *roofSpace = nullptr;
    zor::TElmRoof *flat = nullptr, *roofA = nullptr, *roofB = nullptr;
    zor::TCnsGlazed *rectangular = nullptr, *tubular = nullptr, *roofWindow = nullptr;
    std::unique_ptr<zor::TfrmElmRoofsContent> content;
};

}  // namespace zortest
