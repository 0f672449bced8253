// The data-check window: its list, its summary in the status line, and how it lives in the main
// window.
#include "config/globals.h"
#include "main/mainwindow.h"
#include "mainfixture.h"

using namespace zor;

namespace {
// Exercises the data-check list inside a real main window. The tests fill the program-wide error
// and warning lists, have the list rebuilt, and compare its lines and the status text. Others
// follow the child window's life: it is replaced, minimised instead of closed, refilled on
// activation, and while maximised it holds back the main window's close.
class DataCheckTest : public zortest::MainWindowTest {
protected:
    DataCheckTest() {
        Configure();
        window = std::make_unique<TfrmMain>();
        // The window state is cleared before the resize so that the fixed size takes effect, and
        // the check window is created last because its position depends on the client area's
        // height.
        window->setWindowState(Qt::WindowNoState);
        window->resize(900, 700);
        window->show();
        window->CreateDataCheckWindow();
    }
    ~DataCheckTest() override { window.reset(); }
    // Looks the window up on each call, so it follows a replacement; a reference kept across
    // CreateDataCheckWindow would dangle.
    TfrmDataCheck& Check() { return *window->DataCheckWindow; }
    // Gives a list of one line, so that it can be joined to the others with +.
    QStringList Hyphens(int n) { return {QString(n, QLatin1Char('-'))}; }

    std::unique_ptr<TfrmMain> window;
};
}  // namespace

TEST_F(DataCheckTest, CreatedAtTheBottomLeftOfTheClientArea) {
    EXPECT_EQ(Check().windowTitle(), "Data Check");
    // The top lies 270 above the bottom of the viewport and the height is 190, which leaves 80
    // free below.
    EXPECT_EQ(Check().geometry(), QRect(0, window->MdiClient->viewport()->height() - 270, 650, 190));
    EXPECT_FALSE(Check().SavingMode);
    // A second project replaces the window.
    QPointer<TfrmDataCheck> first = window->DataCheckWindow;
    window->CreateDataCheckWindow();
    // QPointer turns null when its object is destroyed, so the old window is already gone when the
    // call returns.
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(window->DataCheckWindow, nullptr);
}

TEST_F(DataCheckTest, TwoErrorsAndAWarning) {
    Program().DataCheckMessages = {"Zone Living: no floor area", "Wall W3: no construction"};
    Program().DataCheckWarnings = {"Window W7: no shading scheme"};
    // Another child window is made active first, so ShowDataCheck has to bring the check to the
    // front itself. The MDI area takes ownership of it.
    auto* book = new QMdiSubWindow;
    window->MdiClient->addSubWindow(book);
    book->show();
    window->MdiClient->setActiveSubWindow(book);

    window->ShowDataCheck(window.get());
    const QStringList expected = QStringList{"Errors"} + Hyphens(10) +
                                 QStringList{"Zone Living: no floor area", "Wall W3: no construction", " ", "Warnings"} +
                                 Hyphens(16) + QStringList{"Window W7: no shading scheme"};
    EXPECT_EQ(Check().Lines(), expected);
    EXPECT_EQ(Check().lbMessages->currentRow(), 0);
    EXPECT_EQ(window->StatusLine->PanelText(0), " checked.  Errors: 2  Warnings: 1");
    EXPECT_EQ(Check().StatusText, " checked.  Errors: 2  Warnings: 1");
    EXPECT_EQ(window->MdiClient->activeSubWindow(), &Check());
}

TEST_F(DataCheckTest, CleanCheck) {
    window->ShowDataCheck(window.get());
    // With nothing to report both headings stay, and only the status text tells that the check
    // passed.
    const QStringList expected = QStringList{"Errors"} + Hyphens(10) + QStringList{" ", "Warnings"} + Hyphens(16);
    EXPECT_EQ(Check().Lines(), expected);
    EXPECT_EQ(window->StatusLine->PanelText(0), " checked and OK");
    EXPECT_EQ(Check().lbMessages->currentRow(), 0);
}

TEST_F(DataCheckTest, SavingCheckWithoutWarningsHasNoWarningHeading) {
    Program().DataCheckMessages = {"Project: no client name"};
    // The mode has to be set before ShowMessages, which picks the headings by it.
    Check().SavingMode = true;
    Check().ShowMessages();
    const QStringList expected = QStringList{"Missing or incomplete items in project"} + Hyphens(74) +
                                 QStringList{"Project: no client name", " "};
    EXPECT_EQ(Check().Lines(), expected);
    EXPECT_EQ(window->StatusLine->PanelText(0), " checked.  Errors: 1  Warnings: 0");

    Program().DataCheckWarnings = {"Zone Bed 1: small window"};
    Check().ShowMessages();
    // The first four lines are the heading, its hyphens, the one error and the blank line. Finding
    // "Warnings" at index 4 also shows that the list was rebuilt, not added to.
    EXPECT_EQ(Check().Lines().mid(4), QStringList{"Warnings"} + Hyphens(16) + QStringList{"Zone Bed 1: small window"});
}

TEST_F(DataCheckTest, ClosingMinimisesAndWindowErrorsBringsItBack) {
    // close() returns false because the window refuses to close and minimises instead.
    EXPECT_FALSE(Check().close());
    EXPECT_TRUE(Check().isMinimized());
    EXPECT_NE(window->DataCheckWindow, nullptr);
    window->mnuWindowErrors->trigger();
    EXPECT_FALSE(Check().isMinimized());
    EXPECT_EQ(window->MdiClient->activeSubWindow(), &Check());
}

TEST_F(DataCheckTest, ActivationRefillsTheList) {
    Check().ShowMessages();
    // Set after the list was filled, so the line can appear only if the list is filled again.
    Program().DataCheckMessages = {"Zone Living: no floor area"};
    auto* book = new QMdiSubWindow;
    window->MdiClient->addSubWindow(book);
    book->show();
    window->MdiClient->setActiveSubWindow(book);
    window->mnuWindowErrors->trigger();
    EXPECT_TRUE(Check().Lines().contains("Zone Living: no floor area"));
}

TEST_F(DataCheckTest, MainWindowStaysOpenWhileTheCheckIsMaximised) {
    Check().showMaximized();
    EXPECT_FALSE(window->SystemCloseEnabled());
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());

    Check().showNormal();
    EXPECT_TRUE(window->SystemCloseEnabled());
    EXPECT_TRUE(window->close());
}

TEST_F(DataCheckTest, ExitStillClosesWhileTheCheckIsMaximised) {
    Check().showMaximized();
    // Exit goes through where the plain close() of the test above is refused.
    window->mnuMainFrmExit->trigger();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(DataCheckTest, ErrorsShownBeforeTheMainWindowIsOnTheScreen) {
    // The fixture's window goes first, so that this test has a single main window.
    window.reset();
    TfrmMain hiddenYet;
    hiddenYet.CreateDataCheckWindow();
    Program().DataCheckMessages = {"Zone Living: no floor area"};
    hiddenYet.ShowDataCheck(&hiddenYet);
    // Heading, hyphens, one error, blank line, heading and hyphens make six, filled in before the
    // window is shown.
    EXPECT_EQ(hiddenYet.DataCheckWindow->Lines().size(), 6);
    hiddenYet.show();
    EXPECT_EQ(hiddenYet.MdiClient->activeSubWindow(), hiddenYet.DataCheckWindow.data());
}
