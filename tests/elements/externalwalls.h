/*
 * Builds a two-zone house in memory for each test and shows the external-wall page on it in a real
 * window. The constructor works in a fixed order: program folder, project, house, the program-wide
 * paste control and help router, and last the page, which is handed the design variation. A test
 * then calls Show for a zone and goes on through the detail, the list and the grid, which are
 * parts of that one page. The destructor undoes the steps in reverse, so that the page goes before
 * what it uses.
 */
#pragma once
// The external-wall content on the two-zone fixture house (Living with three walls, Bedrooms, and
// the roof space with its gable), shown and driven through its widgets.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>
#include <memory>

#include "building/designvariation.h"
#include "building/externalwall.h"
#include "building/project.h"
#include "building/zone.h"
#include "common/pastectrl.h"
#include "elements/externalwallcontent.h"
#include "houses.h"
#include "platform/clipboard.h"
#include "platform/dialogrunner.h"
#include "platform/helprouter.h"
#include "platform/userinterface.h"
#include "uifixture.h"

namespace zortest {

class ExternalWallsTest : public UiTest {
protected:
    ExternalWallsTest() {
        LoadProgramFolder(ZOR_PROGRAM_DIR);
        project = zor::TProject::make(nullptr);
        dv = project->AddDesignVariation(true);
        builder = std::make_unique<HouseBuilder>(*dv);
        HouseBuilder& b = *builder;
        BuildTwoZonesUnderRoofSpace(b);
        living = b.ZoneNamed("Living");
        bedrooms = b.ZoneNamed("Bedrooms");
        roofSpace = b.ZoneNamed("Roof Space");
        gable = b.Wall(*roofSpace, "Gable", 8, 1.2f, 90, shipped::kBrick);
        weatherboard = b.Construction(zor::ctExternalWall, shipped::kWeatherboard)->boCode;
        zor::CreatePasteCtrl();
        zor::SetHelpRouter(&help);
        content = std::make_unique<zor::TfrmElmExternalWallsContent>();
        content->resize(1000, 620);
        content->setDesignVariation(dv);
        content->show();
        // Clicks need a window that is on the screen. EXPECT is used because the ASSERT macros of
        // gtest return from the function, which a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(content.get()));
    }
    ~ExternalWallsTest() override {
        // The page was handed dv, which belongs to the project, so it goes first. The help router
        // is unset because it points at a member of this fixture.
        content.reset();
        zor::SetHelpRouter(nullptr);
        zor::FreePasteCtrl();
        project.reset();
    }

    // A null zone becomes code -1. The code is set before load() so that the load works with the
    // new zone.
    void Show(zor::TZone* zone) {
        content->ZoneCode = zone ? zone->boCode : -1;
        content->load();
    }
    zor::TfrmElmExternalWall& Detail() { return *content->frmWall; }
    zor::TfrmElmExternalWalls& List() { return *content->frmWalls; }
    zor::SortGridCore& Grid() { return List().grdMaster()->Core(); }
    static zor::TElmExternalWall* Wall(zor::TZone* zone, int index) { return zone->ExternalWalls->GetItem(index); }
    void Click(int row, Qt::KeyboardModifiers mods = {}, int col = zor::TfrmElmExternalWalls::colConstruction,
               Qt::MouseButton button = Qt::LeftButton) {
        zor::TSortGrid* grid = List().grdMaster();
        // The click goes to the viewport, since a Qt scroll area takes its mouse events there and
        // the cell centre is given in its coordinates.
        QTest::mouseClick(grid->viewport(), button, mods, grid->CellCentreInViewport(col, row));
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : recording.ui.messages) texts.push_back(m.message);
        return texts;
    }
    // Gives the wall a left and a right wing wall.
    static void GiveWingWalls(zor::TElmExternalWall& wall, float left, float right, bool courtyard) {
        wall.SetewWingWallLeft(zor::TWingWall::make(&wall, true));
        wall.SetewWingWallRight(zor::TWingWall::make(&wall, true));
        wall.ewWingWallLeft->wwProjection = left;
        wall.ewWingWallRight->wwProjection = right;
        wall.ewHasWingWalls = true;
        wall.ewWallInCourtyard = courtyard;
    }

    // Members are built before the constructor body runs, so messages, clipboard and dialogs are
    // already diverted when the project and the page are made.
    zor::ScopedRecordingUI recording;
    zor::ScopedMemoryClipboard clipboard;
    zor::ScopedScriptedDialogs dialogs;
    zor::RecordingHelpRouter help;
    std::unique_ptr<zor::TProject> project;
    zor::TDesignVariation* dv = nullptr;
    std::unique_ptr<HouseBuilder> builder;
    zor::TZone *living = nullptr, *bedrooms = nullptr, *roofSpace = nullptr;
    zor::TElmExternalWall* gable = nullptr;
    int weatherboard = -1;  // an external-wall construction no wall uses
    std::unique_ptr<zor::TfrmElmExternalWallsContent> content;
};

}  // namespace zortest
