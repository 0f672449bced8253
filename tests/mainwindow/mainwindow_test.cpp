// The main window's menus, toolbar, status line, help, closing and Window menu.
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QStatusTipEvent>
#include <QToolButton>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "config/globals.h"
#include "main/mainwindow.h"
#include "mainfixture.h"

using namespace zor;

namespace {
class MainWindowFixture : public zortest::MainWindowTest {
protected:
    MainWindowFixture() { Configure(); }
};

std::vector<std::string> TableLines(const std::string& name) {
    std::ifstream in(std::string(ZOR_TEST_SOURCE_DIR) + "/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

std::string Flags(QAction* a) {
    std::string f;
    bool enabled = a->isEnabled();
    if (!a->isVisible()) {
        // Qt disables a hidden item; its own state shows once it is visible.
        f += 'h';
        a->setVisible(true);
        enabled = a->isEnabled();
        a->setVisible(false);
    }
    if (!enabled) f += 'd';
    if (a->isChecked()) f += 'c';
    if (a->actionGroup() && a->actionGroup()->isExclusive()) f += 'r';
    return f;
}

void DumpMenu(QMenu* menu, const std::string& path, std::vector<std::string>& out) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            out.push_back(path + "/-|-|");
            continue;
        }
        const std::string item = path + "/" + a->objectName().toStdString();
        out.push_back(item + "|" + a->text().toStdString() + "|" + Flags(a));
        if (a->menu()) DumpMenu(a->menu(), item, out);
    }
}

// A main window whose project answers are scripted, to follow the close query.
class ScriptedMainWindow : public TfrmMain {
public:
    bool QuerySaveChanges() override {
        ++queries;
        return saveAnswer;
    }
    bool ProjectOpen() const override { return projectOpen; }
    void SwitchProjectModulesOff() override { ++modulesOff; }
    bool saveAnswer = true;
    bool projectOpen = true;
    int queries = 0;
    int modulesOff = 0;
};
}  // namespace

TEST_F(MainWindowFixture, MenusEqualTheCheckedInTable) {
    TfrmMain window;
    std::vector<std::string> menus;
    for (QAction* top : window.menuBar()->actions()) {
        const std::string name = top->objectName().toStdString();
        menus.push_back(name + "|" + top->text().toStdString() + "|" + Flags(top));
        DumpMenu(top->menu(), name, menus);
    }
    EXPECT_EQ(menus, TableLines("main_menu.txt"));
}

TEST_F(MainWindowFixture, ToolbarEqualsTheCheckedInTable) {
    TfrmMain window;
    window.show();
    std::vector<std::string> buttons;
    for (const QToolButton* b : window.ToolButtons()) {
        EXPECT_EQ(b->size(), QSize(31, 30));
        buttons.push_back(b->objectName().toStdString() + "|" + std::to_string(b->y()) + "|" +
                          b->toolTip().toStdString() + "|" + b->statusTip().toStdString() + "|" +
                          (b->isVisible() ? "" : "h"));
    }
    EXPECT_EQ(buttons, TableLines("toolbar.txt"));
    EXPECT_EQ(window.pnlToolbar->width(), 31);
}

// At the shipped window size the column is shorter than its buttons: the ones that do not fit are
// offered by the overflow button, and choosing one does what the button does.
TEST_F(MainWindowFixture, ToolbarOffersTheButtonsThatDoNotFit) {
    Program().ProjectHevzo = true;
    TfrmMain window;
    window.setWindowState(Qt::WindowNoState);
    window.show();
    window.resize(875, 615);
    QApplication::processEvents();
    auto* more = window.pnlToolbar->findChild<QToolButton*>(QStringLiteral("btnToolbarMore"));
    ASSERT_NE(more, nullptr);
    ASSERT_LT(window.pnlToolbar->height(), window.btnNextWindow->geometry().bottom());
    ASSERT_TRUE(more->isVisible());
    EXPECT_EQ(more->geometry().bottom(), window.pnlToolbar->height() - 1);
    // Every shown button is whole above the overflow button or in its menu.
    more->menu()->popup(QPoint(0, 0));
    QApplication::processEvents();
    std::vector<std::string> offered;
    for (QAction* a : more->menu()->actions()) offered.push_back(a->objectName().toStdString());
    more->menu()->hide();
    for (const QToolButton* b : window.ToolButtons()) {
        if (b->isHidden()) continue;
        const bool fits = b->geometry().bottom() < more->geometry().top();
        const bool inMenu = std::find(offered.begin(), offered.end(), b->objectName().toStdString()) != offered.end();
        EXPECT_NE(fits, inMenu) << b->objectName().toStdString();
    }
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.back(), "btnNextWindow");
    int clicks = 0;
    QObject::connect(window.btnNextWindow, &QToolButton::clicked, [&clicks] { ++clicks; });
    more->menu()->actions().back()->trigger();
    EXPECT_EQ(clicks, 1);

    // Tall enough for every button: no overflow.
    window.resize(875, 800);
    QApplication::processEvents();
    EXPECT_FALSE(more->isVisible());
    Program().ProjectHevzo = false;
}

TEST_F(MainWindowFixture, FeedbackAndHevzoButtonsFollowTheirSwitches) {
    for (const bool feedback : {false, true})
        for (const bool hevzo : {false, true}) {
            Program().ProjectFeedback = feedback;
            Program().ProjectHevzo = hevzo;
            TfrmMain window;
            window.show();
            EXPECT_EQ(window.btnRunFeedback->isVisible(), feedback);
            EXPECT_EQ(window.btnRunHevzo->isVisible(), hevzo);
        }
}

TEST_F(MainWindowFixture, StatusLineFollowsTheWindowWidthAndTakesLongHints) {
    TfrmMain window;
    window.setWindowState(Qt::WindowNoState);
    window.show();
    window.resize(800, 600);
    EXPECT_EQ(window.StatusLine->PanelWidth(0), 700);
    EXPECT_EQ(window.StatusLine->PanelWidth(1), 50);
    EXPECT_EQ(window.StatusLine->PanelText(1), "Rating");
    EXPECT_TRUE(window.StatusLine->Panel(1)->alignment() & Qt::AlignHCenter);
    window.resize(1000, 600);
    EXPECT_EQ(window.StatusLine->PanelWidth(0), 900);

    QStatusTipEvent tip(window.btnCompareRuns->statusTip());
    QCoreApplication::sendEvent(&window, &tip);
    EXPECT_EQ(window.StatusLine->PanelText(0), "Compare results from any design variation or any project");
    StatusMessages().SetStatusText(1, std::string("Non-Rating"));
    EXPECT_EQ(window.StatusLine->PanelText(1), "Non-Rating");
    StatusMessages().SetStatusText(7, std::string("nowhere"));  // no such panel: ignored
    EXPECT_EQ(MainGUI().btnSetRatingMode, window.btnSetRatingMode);
}

TEST_F(MainWindowFixture, StatusSingletonsLetGoOfADestroyedWindow) {
    { TfrmMain window; }
    EXPECT_EQ(StatusMessages().StatusLine, nullptr);
    StatusMessages().SetStatusText(0, std::string(" checked and OK"));  // goes nowhere, safely
}

TEST_F(MainWindowFixture, HelpMenuSendsItsRequestsToTheShippedFile) {
    TfrmMain window;
    ASSERT_FALSE(help.HelpFile.empty());
    window.mnuContents->trigger();
    window.mnuSearchforHelpon->trigger();
    window.mnuHowtouseHelpClick(&window);
    ASSERT_EQ(help.requests.size(), 3u);
    EXPECT_EQ(help.requests[0].Command, HelpCommand::Finder);
    EXPECT_EQ(help.requests[1].Command, HelpCommand::PartialKey);
    EXPECT_EQ(help.requests[1].Keyword, "");
    EXPECT_EQ(help.requests[2].Command, HelpCommand::HelpOnHelp);
    // Every section asked for is in the help file.
    const std::string text = zortest::ReadText(help.HelpFile);
    for (const HelpRequest& r : help.requests)
        EXPECT_NE(text.find("id=\"" + HelpSection(r) + "\""), std::string::npos) << HelpSection(r);
}

TEST_F(MainWindowFixture, CancelledCloseKeepsTheProjectsModules) {
    ScriptedMainWindow window;
    window.show();
    window.saveAnswer = false;
    EXPECT_FALSE(window.close());
    EXPECT_EQ(window.queries, 1);
    EXPECT_EQ(window.modulesOff, 0);
    EXPECT_TRUE(window.isVisible());

    window.saveAnswer = true;
    EXPECT_TRUE(window.close());
    EXPECT_EQ(window.modulesOff, 1);
    // The help closed and the program INI written with the window's place.
    EXPECT_EQ(help.requests.back().Command, HelpCommand::Quit);
    EXPECT_NE(zortest::ReadText(Folder() + "Kelvra.ini").find("WindowState="), std::string::npos);
    EXPECT_EQ(Program().Configuration, nullptr);
    EXPECT_EQ(Program().ConfigModules, nullptr);
    EXPECT_EQ(Program().ConfigLibrary, nullptr);
}

TEST_F(MainWindowFixture, ClosingWithoutAProjectSwitchesNothingOff) {
    ScriptedMainWindow window;
    window.projectOpen = false;
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_EQ(window.modulesOff, 0);
}

TEST_F(MainWindowFixture, PrintSetupRunsThroughTheDialogRunner) {
    TfrmMain window;
    bool shown = false;
    dialogs.runner.answers.push_back([&](QDialog& d) {
        shown = dynamic_cast<QPageSetupDialog*>(&d) != nullptr;
        d.reject();
    });
    window.mnuPrintSetup->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(MainWindowFixture, WindowMenuMovesBetweenTheProjectWindows) {
    TfrmMain window;
    window.show();
    auto* book = new TfrmDatabook;
    book->setWindowTitle(QStringLiteral("Databook"));
    window.MdiClient->addSubWindow(book);
    book->show();
    window.Databook = book;
    window.CreateDataCheckWindow();
    ASSERT_NE(window.DataCheckWindow, nullptr);

    window.mnuWindowDatabook->trigger();
    EXPECT_EQ(window.MdiClient->activeSubWindow(), book);
    window.mnuWindowErrors->trigger();
    EXPECT_EQ(window.MdiClient->activeSubWindow(), window.DataCheckWindow.data());
    window.btnNextWindow->click();
    EXPECT_EQ(window.MdiClient->activeSubWindow(), book);
    window.Previous1->trigger();
    EXPECT_EQ(window.MdiClient->activeSubWindow(), window.DataCheckWindow.data());
}
