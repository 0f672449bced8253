/*
 * The three pages edit one shared design variation, so a change made on one can be read on another
 * or in the model. The constructor fills the house and installs the paste control and help router
 * that the pages run with. Walls, Floors and Ceilings go through Show, which takes its page from
 * Make and loads it again at each call. A test then acts with Click and Press and reads back
 * through Cell and RowOf, or from the model through WallNamed and FloorNamed.
 */
#pragma once
// The partition pages (internal walls, floors, ceilings) on the house with every element kind and
// every pseudo-zone, each page made as the Elements tab makes it and driven through its widgets.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "building/project.h"
#include "common/pastectrl.h"
#include "elements/ceilings.h"
#include "elements/floors.h"
#include "elements/internalwalls.h"
#include "houses.h"
#include "platform/clipboard.h"
#include "platform/helprouter.h"
#include "platform/userinterface.h"
#include "uifixture.h"
#include "wallcontent.h"

namespace zortest {

class PartitionPagesTest : public UiTest {
protected:
    PartitionPagesTest() {
        LoadProgramFolder(ZOR_PROGRAM_DIR);
        project = zor::TProject::make(nullptr);
        dv = project->AddDesignVariation(true);
        HouseBuilder b(*dv);
        BuildEveryKind(b);
        living = b.ZoneNamed("Living");
        bedroom = b.ZoneNamed("Bedroom");
        garage = b.ZoneNamed("Garage");
        roofSpace = b.ZoneNamed("Roof Space");
        subfloor = b.ZoneNamed("Sub-floor");
        loft = b.ZoneNamed("Loft");
        zor::CreatePasteCtrl();
        zor::SetHelpRouter(&help);
    }
    // The pages hold dv, so they go before the project. They are reset here by hand because
    // members die after this body, when the paste control is already freed.
    ~PartitionPagesTest() override {
        walls.reset();
        floors.reset();
        ceilings.reset();
        zor::SetHelpRouter(nullptr);
        zor::FreePasteCtrl();
        project.reset();
    }

    // Built on first use and kept, so a second call returns the same widget with its state.
    template <class Content>
    Content& Make(std::unique_ptr<Content>& page) {
        if (!page) {
            page = std::make_unique<Content>();
            page->resize(900, 560);
            page->setDesignVariation(dv);
            page->show();
            // EXPECT, since ASSERT needs a function returning void.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        }
        return *page;
    }
    // The page for the zone (nullptr "<All>"), loaded as the Elements tab loads it.
    template <class Content>
    Content& Show(std::unique_ptr<Content>& page, const zor::TZone* zone) {
        Content& content = Make(page);
        content.ZoneCode = zone ? zone->boCode : -1;
        content.load();
        return content;
    }
    zor::TfrmElmInternalWallsContent& Walls(const zor::TZone* zone) { return Show(walls, zone); }
    zor::TfrmElmFloorsContent& Floors(const zor::TZone* zone) { return Show(floors, zone); }
    zor::TfrmElmCeilingsContent& Ceilings(const zor::TZone* zone) { return Show(ceilings, zone); }

    // The user clicks a data row of the page's list (with Ctrl: adds it to the selection).
    static void Click(zor::TfrmElements& list, int row, Qt::KeyboardModifiers mods = {}) {
        // The cell centre is in viewport coordinates, so the click goes to the viewport and not to
        // the grid.
        zor::TSortGrid* grid = list.grdMaster();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, mods, grid->CellCentreInViewport(2, row));
    }
    static void Press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static std::string Cell(zor::TfrmElements& list, int col, int row) {
        return list.grdMaster()->Core().Cells(col, row);
    }
    static int Rows(zor::TfrmElements& list) { return list.Elements ? list.Elements->GetCount() : 0; }
    // The row showing the element of that name; 0 when none does.
    static int RowOf(zor::TfrmElements& list, const std::string& name) {
        // Data rows start at 1, which leaves 0 free to mean not found: a RowCount of 4 searches
        // rows 1 to 3. The first of two equal names wins.
        for (int row = 1; row < list.grdMaster()->Core().RowCount(); ++row)
            if (const zor::TElement* e = list.RowElement(row); e && e->boName == name) return row;
        return 0;
    }
    zor::TElmInternalWall* WallNamed(const std::string& name) const {
        for (zor::TBunObject* w : *dv->InternalWalls)
            if (w->boName == name) return static_cast<zor::TElmInternalWall*>(w);
        return nullptr;
    }
    // Floors and ceilings share one list, so either kind is found; null when no name matches.
    zor::TElmFloorCeiling* FloorNamed(const std::string& name) const {
        for (zor::TBunObject* f : *dv->FloorCeilings)
            if (f->boName == name) return static_cast<zor::TElmFloorCeiling*>(f);
        return nullptr;
    }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : recording.ui.messages) texts.push_back(m.message);
        return texts;
    }

    // These three are declared before the project and the pages, and so outlive them.
    zor::ScopedRecordingUI recording;
    zor::ScopedMemoryClipboard clipboard;
    zor::RecordingHelpRouter help;
    std::unique_ptr<zor::TProject> project;
    zor::TDesignVariation* dv = nullptr;
    zor::TZone *living = nullptr, *bedroom = nullptr, *garage = nullptr, *roofSpace = nullptr, *subfloor = nullptr,
               *loft = nullptr;
    std::unique_ptr<zor::TfrmElmInternalWallsContent> walls;
    std::unique_ptr<zor::TfrmElmFloorsContent> floors;
    std::unique_ptr<zor::TfrmElmCeilingsContent> ceilings;
};

}  // namespace zortest
