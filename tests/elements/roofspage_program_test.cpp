// The Roof content in the whole program over the example project: a roof made "Parasol", a
// roof-window construction brought in through the Library Manager and a new roof window on the
// roof, saved, opened again and written to the deck by Check Data; and an area out of range.
#include <QTreeWidget>

#include "elements/roofs.h"
#include "elementstabprogram.h"
#include "library/librarymanager.h"
#include "wallcontent.h"

using namespace zor;

namespace {

// Helpers that find things by name, both in the grid and in the model of the current project,
// since the example project's row order and codes are not fixed by this test.
class RoofsTabProgram : public zortest::ElementsTabProgramTest {
protected:
    // The Roof content of the Roof Space.
    TfrmElmRoofsContent& ShowRoofSpace() {
        zortest::ChooseEntry(Tab().frmHeading->cmbZone, QStringLiteral("Roof Space"));
        zortest::ChooseEntry(Tab().frmHeading->cmbElementType, QStringLiteral("Roof"));
        auto* content = dynamic_cast<TfrmElmRoofsContent*>(Tab().Content(etRoofs));
        // A fatal ASSERT works only in a function returning void, so this one throws; GoogleTest
        // reports the exception as a failure and the test ends before using a missing widget.
        if (!content || !content->isVisible()) throw std::runtime_error("no roof content shown");
        return *content;
    }
    static void ClickRow(TfrmElements& list, int row) {
        TSortGrid* grid = list.grdMaster();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellCentreInViewport(1, row));
    }
    // The grid row of the roof of that name.
    static int RowOf(const TfrmElmRoofs& list, const std::string& name) {
        // Starts below the header and passes over rows without an element. A name that is not
        // found gives -1, which callers must rule out before clicking.
        for (int row = 1; row < list.grdMaster()->Core().RowCount(); ++row)
            if (list.RowElement(row) && list.RowElement(row)->boName == name) return row;
        return -1;
    }
    // Searches the project that is current at the call, so after closing and opening again it
    // returns the newly read roof. The result is null when the zone or the roof is missing.
    TElmRoof* RoofNamed(const std::string& name) const {
        TZone* zone = CurrentProject->Current()->Zones->getByBoName("Roof Space", false);
        if (!zone) return nullptr;
        for (TBunObject* roof : *zone->Roofs)
            if (roof->boName == name) return static_cast<TElmRoof*>(roof);
        return nullptr;
    }
};

}  // namespace

// Follows one roof through the model, the file and the deck. Stages that later ones build on use
// ASSERT, so a failed import or save does not lead to a null pointer further down.
TEST_F(RoofsTabProgram, AParasolRoofAndANewRoofWindowAreSavedAndWrittenToTheDeck) {
    const std::string path = Projects() + "ExampleHouse.PRO";
    Open(path);
    ClickTab(dpElements);
    TfrmElmRoofsContent& roofs = ShowRoofSpace();
    const int row = RowOf(*roofs.Roofs(), "Roof N");
    ASSERT_GT(row, 0);
    ClickRow(*roofs.Roofs(), row);
    zortest::ChooseEntry(roofs.Detail()->cmbExposure, QStringLiteral("Parasol"));
    QTest::mouseClick(roofs.Detail()->btnApply, Qt::LeftButton);
    ASSERT_EQ(RoofNamed("Roof N")->roExposure, exParasol);

    // A roof-window construction from the shipped library.
    dialogs.runner.answers.push_back([](QDialog& shown) {
        auto& manager = static_cast<TfrmLibraryEnhanced&>(shown);
        zortest::ChooseEntry(manager.cboLibType, QStringLiteral("Roof Window"));
        // Without the recursive flag the search would cover top-level items only and miss an entry
        // nested in a branch.
        const auto found = manager.treeLibrary->findItems(QStringLiteral("Roof window single clear 4mm"),
                                                          Qt::MatchExactly | Qt::MatchRecursive);
        // A failure here leaves the lambda, not the test; the construction count after the call
        // then stops the test.
        ASSERT_FALSE(found.isEmpty());
        manager.treeLibrary->setCurrentItem(found.first());
        emit manager.treeLibrary->itemDoubleClicked(found.first(), 0);
        manager.btnOk->click();
    });
    // The answer queued above runs inside this call, so its result can be checked straight
    // afterwards.
    Main().mnuLibraryManagerClick(Main().mnuLibraryManager);
    ASSERT_EQ(CurrentProject->Current()->RoofWindowConstructions()->GetCount(), 1);

    // The roof is selected once more so that the skylight list stands for this one roof, which New
    // needs as the parent of the element.
    ClickRow(*roofs.Roofs(), row);
    ASSERT_TRUE(roofs.Skylights()->btnNew->isEnabled());
    QTest::mouseClick(roofs.Skylights()->btnNew, Qt::LeftButton);
    TElmRoof* roofN = RoofNamed("Roof N");
    ASSERT_EQ(roofN->Skylights->GetCount(), 1);
    EXPECT_EQ(roofN->Skylights->GetItem(0)->skType, TSkylightType::stRoofWindow);
    // Its name and area through the Edit dialog.
    ClickRow(*roofs.Skylights(), 1);
    // Queued before the Edit click, because the dialog opens and closes within that click.
    dialogs.runner.answers.push_back([](QDialog& shown) {
        auto& dialog = static_cast<TfrmElementDlg&>(shown);
        auto* detail = static_cast<TfrmElmSkylight*>(dialog.DetailFrame());
        EXPECT_EQ(detail->cmbType->currentText(), QStringLiteral("Roof Window"));
        EXPECT_EQ(detail->cmbConstruction->currentText(), QStringLiteral("Roof window single clear 4mm"));
        detail->edtName->setText(QStringLiteral("Velux"));
        zortest::TypeInto(detail->spnArea, QStringLiteral("1.2"));
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(roofs.Skylights()->btnEdit, Qt::LeftButton);
    ASSERT_EQ(roofN->Skylights->GetItem(0)->boName, "Velux");

    // The answer is queued first, so that a question asked while saving or closing finds its
    // reply.
    Answer({mrYes});
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    ASSERT_EQ(CurrentProject, nullptr);
    Open(path);
    // The pointer from before the close belongs to a project that is gone, so the roof is looked
    // up again in the one read from disk.
    roofN = RoofNamed("Roof N");
    ASSERT_NE(roofN, nullptr);
    EXPECT_EQ(roofN->roExposure, exParasol);
    ASSERT_EQ(roofN->Skylights->GetCount(), 1);
    const TElmSkylight* window = roofN->Skylights->GetItem(0);
    EXPECT_EQ(window->skType, TSkylightType::stRoofWindow);
    // The window stores just a code. Looking it up shows that the saved code still leads to the
    // imported construction, not merely that some number survived.
    const TConstruction* construction = CurrentProject->Current()->RoofWindowConstructions()->getByBoCode(
        window->elConstruction, false);
    ASSERT_NE(construction, nullptr);
    EXPECT_EQ(construction->boName, "Roof window single clear 4mm");
    EXPECT_FLOAT_EQ(window->elArea, 1.2f);

    Main().mnuCheckDataClick(Main().mnuCheckData);
    const std::string deck = zortest::ReadText(Folder() + "scratch");
    // The streamed text is evaluated only if the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Program().DataCheckMessages.empty()) << Program().DataCheckMessages.front();
    // The search for the card begins at this heading, so a similar line earlier in the deck cannot
    // satisfy it.
    const size_t block = deck.find("C Skylights");
    ASSERT_NE(block, std::string::npos);
    // The roof window's card: area, the roof's azimuth and pitch, no indoor and no outdoor shading.
    EXPECT_NE(deck.find("  1.20     0    22     0     0\n", block), std::string::npos) << deck.substr(block, 400);
}

TEST_F(RoofsTabProgram, AnAreaOutOfRangeIsRefusedWithTheRangeMessage) {
    Open(Projects() + "ExampleHouse.PRO");
    ClickTab(dpElements);
    TfrmElmRoofsContent& roofs = ShowRoofSpace();
    ClickRow(*roofs.Roofs(), 1);
    TElmRoof* roof = dynamic_cast<TElmRoof*>(roofs.Roofs()->RowElement(1));
    ASSERT_NE(roof, nullptr);
    // Kept before typing, so the check does not depend on the area stored in the example project.
    // The typed 1000 lies just above the upper limit of 999.99.
    const float area = roof->elArea;
    zortest::TypeInto(roofs.Detail()->spnArea, QStringLiteral("1000"));
    QTest::mouseClick(roofs.Detail()->btnApply, Qt::LeftButton);
    // The last message is compared, since opening the project may have left earlier ones.
    const std::vector<std::string> messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Area exceeds allowable range [0 - 999.99] metres");
    EXPECT_FLOAT_EQ(roof->elArea, area);
}
