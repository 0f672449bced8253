// The openings of a wall in the whole program: the example project opened through the main window,
// a window of Bedrooms made lower through the openings' edit dialog under the wall list, saved,
// opened again and checked; a height above the head height refused with the dialog kept open; the
// wall's new azimuth shown in its window's row once the wall detail is applied.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>
#include <sstream>

#include "building/project.h"
#include "building/zone.h"
#include "databook/databook.h"
#include "elements/elementspage.h"
#include "elements/openingdetails.h"
#include "elements/openingdlg.h"
#include "elements/openingstab.h"
#include "platform/clipboard.h"
#include "projectfolder.h"
#include "wallcontent.h"

using namespace zor;

namespace {

class OpeningsProgram : public zortest::ProjectFolderTest {
protected:
    void Open(const std::string& path) {
        files.answers.push_back(path);
        Main().mnuOpenProjectClick(Main().mnuOpenProject);
        ASSERT_NE(CurrentProject, nullptr);
        ASSERT_NE(Main().Databook, nullptr);
    }
    void ShowElementsTab() {
        TfrmDatabook& book = *Main().Databook;
        QTabBar* bar = book.pgcDesign->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(book.TabIndex(dpElements)).center());
        ASSERT_EQ(book.ActivePage(), dpElements);
    }
    TfrmElementsMain& Tab() {
        auto* tab = Main().Databook->PageAs<TfrmElementsMain>(dpElements);
        if (!tab) throw std::runtime_error("the Elements tab is not the elements page");
        return *tab;
    }
    TfrmElementsContent& Walls() { return *Tab().Content(etExternalWalls); }
    TfrmElmWindowsDoorsContent& Openings() {
        auto* openings = Walls().findChild<TfrmElmWindowsDoorsContent*>();
        if (!openings) throw std::runtime_error("the wall content holds no openings");
        return *openings;
    }
    // The user clicks the wall's row in the wall list.
    void ClickWall(const std::string& name) {
        TfrmElements& list = *Walls().ListFrame();
        const SortGridCore& g = list.grdMaster()->Core();
        for (int row = 1; row < g.RowCount(); ++row)
            if (list.RowElement(row) && list.RowElement(row)->boName == name) {
                QTest::mouseClick(list.grdMaster()->viewport(), Qt::LeftButton, {},
                                  list.grdMaster()->CellCentreInViewport(0, row));
                return;
            }
        FAIL() << "no wall " << name;
    }
    TElmWindow& Window(const std::string& wall, const std::string& window) {
        TZone* bedrooms = CurrentProject->Current()->Zones->getByBoName("Bedrooms", true);
        auto* w = static_cast<TElmExternalWall*>(bedrooms->ExternalWalls->getByBoName(wall));
        if (!w) throw std::runtime_error("no wall " + wall);
        auto* found = static_cast<TElmWindow*>(w->Windows->getByBoName(window));
        if (!found) throw std::runtime_error("no window " + window);
        return *found;
    }
    ScopedMemoryClipboard clipboard;
};

}  // namespace

TEST_F(OpeningsProgram, AWindowMadeLowerIsSavedOpenedAgainAndWrittenOnItsDeckCard) {
    const std::string path = Projects() + "ExampleHouse.PRO";
    Open(path);
    ASSERT_TRUE(Main().RatingModeTicked()) << "the example is rated";
    ShowElementsTab();
    zortest::ChooseEntry(Tab().frmHeading->cmbZone, QStringLiteral("Bedrooms"));
    ClickWall("Bedrooms E");
    TfrmElmWindows& windows = *Openings().frmWindows;
    ASSERT_EQ(Openings().TabIndex(), TfrmElmWindowsDoorsContent::tabWindows);
    TElmWindow& w05 = Window("Bedrooms E", "Bedroom 2 E window");
    ASSERT_EQ(w05.wiName, "W05");
    ASSERT_EQ(windows.RowElement(1), &w05) << "the wall's one window is listed";
    ASSERT_FLOAT_EQ(w05.elHeight, 1.2f);
    QTest::mouseClick(windows.grdMaster()->viewport(), Qt::LeftButton, {},
                      windows.grdMaster()->CellCentreInViewport(0, 1));

    bool stayedOpen = false;
    dialogs.runner.answers.push_back([&](QDialog& shown) {
        auto& dialog = dynamic_cast<TfrmElmWindowDlg&>(shown);
        auto& detail = dynamic_cast<TfrmElmWindow&>(*dialog.DetailFrame());
        EXPECT_EQ(detail.cmbIndoorCovering->currentText(), QStringLiteral("Holland blinds"));
        EXPECT_FALSE(detail.cmbIndoorCovering->isEnabled()) << "rating mode";
        EXPECT_EQ(detail.spnHeadHeight->Text(), QStringLiteral("2100"));
        zortest::TypeInto(detail.spnHeight, QStringLiteral("2200"));
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        stayedOpen = dialog.isVisible() && dialog.ModalResult() == mrNone;
        EXPECT_FLOAT_EQ(w05.elHeight, 1.2f) << "nothing written";
        zortest::TypeInto(detail.spnHeight, QStringLiteral("1000"));
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    });
    // At 2200 mm the awning's typical openable value is lower than its 90 %: the question comes
    // first, and No keeps the value for the check that follows.
    Answer({mrNo});
    QTest::mouseClick(windows.btnEdit, Qt::LeftButton);
    ASSERT_TRUE(dialogs.runner.answers.empty());
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(recording.ui.messages.size(), 2u);
    EXPECT_EQ(recording.ui.messages[0].message.rfind("A window of this type and dimension has a typical Openable value of 60%", 0), 0u);
    EXPECT_EQ(recording.ui.messages[1].caption, "Window Error");
    EXPECT_EQ(recording.ui.messages[1].message, "Window height must be <= Head height");
    EXPECT_FLOAT_EQ(w05.elHeight, 1.0f);
    EXPECT_EQ(windows.grdMaster()->Core().Cells(TfrmElmWindows::colHeight, 1), "1000");
    EXPECT_TRUE(Program().DataChanged);

    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    EXPECT_FALSE(Program().DataChanged);
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    ASSERT_EQ(CurrentProject, nullptr);
    Open(path);
    EXPECT_FLOAT_EQ(Window("Bedrooms E", "Bedroom 2 E window").elHeight, 1.0f);

    // The window card: height, width and azimuth, each in 6 columns.
    Main().mnuCheckDataClick(Main().mnuCheckData);
    const std::string deck = zortest::ReadText(Folder() + "scratch");
    EXPECT_NE(deck.find("  1.00  1.20    90"), std::string::npos);
    EXPECT_EQ(deck.find("  1.20  1.20    90"), std::string::npos) << "the old size is gone";

    // Applying the wall detail shows the wall's new azimuth in its window's row at once.
    ShowElementsTab();
    zortest::ChooseEntry(Tab().frmHeading->cmbZone, QStringLiteral("Bedrooms"));
    ClickWall("Bedrooms E");
    auto& wall = dynamic_cast<TfrmExternalElement&>(*Walls().DetailFrame());
    zortest::TypeInto(wall.spnAzimuth, QStringLiteral("100"));
    QTest::mouseClick(wall.btnApply, Qt::LeftButton);
    EXPECT_EQ(Openings().frmWindows->grdMaster()->Core().Cells(TfrmElmWindows::colAzimuth, 1), "100");
}
