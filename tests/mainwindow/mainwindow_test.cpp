// The main window's menus, toolbar, status line, help, closing and Window menu.
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QStatusTipEvent>
#include <fstream>
#include <set>
#include <sstream>

#include "common/look.h"
#include "config/globals.h"
#include "main/mainwindow.h"
#include "platform/helpcontexts.h"
#include "settings/projectdefaultsdlg.h"
#include "settings/rotatemirrordlgs.h"
#include "mainfixture.h"

using namespace zor;

namespace {
// Configure() runs while the fixture is constructed, so it comes before any window a test body
// creates. The tests build their own windows, because several of them set switches or override
// methods first.
class MainWindowFixture : public zortest::MainWindowTest {
protected:
    MainWindowFixture() { Configure(); }
};

// Reads a table kept beside the test sources and drops empty lines and lines starting with '#', so
// a table can carry its own remarks. The order of the rest is kept, because callers compare whole
// lists. A file that cannot be opened gives an empty list, which fails the comparison as soon as
// the window has one item.
std::vector<std::string> TableLines(const std::string& name) {
    std::ifstream in(std::string(ZOR_TEST_SOURCE_DIR) + "/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

// Builds the state letters in the fixed order h, d, c, r, since the result is compared as text. A
// visible, enabled, unchecked item outside an exclusive group gives an empty string; a hidden,
// disabled one gives "hd".
std::string Flags(QAction* a) {
    std::string f;
    bool enabled = a->isEnabled();
    if (!a->isVisible()) {
        // Qt disables a hidden item; its own state shows once it is visible.
        f += 'h';
        // Shown just long enough to read the enabled state and then hidden again. Without this
        // step every hidden item would also read as disabled, and the table could not tell the two
        // apart.
        a->setVisible(true);
        enabled = a->isEnabled();
        a->setVisible(false);
    }
    if (!enabled) f += 'd';
    if (a->isChecked()) f += 'c';
    if (a->actionGroup() && a->actionGroup()->isExclusive()) f += 'r';
    return f;
}

// Walks the menu depth first: an item's line comes before the lines of its submenu, and the path
// grows by object name. An item b in submenu a of menu m becomes "m/a/b|caption|flags". The menu
// must not be null.
void DumpMenu(QMenu* menu, const std::string& path, std::vector<std::string>& out) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            // Separators have a line of their own, so one that is moved or lost changes the list.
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
    // Stands in for the question about unsaved data: false refuses the close, true lets it go on.
    // The count shows whether the window asked at all.
    bool QuerySaveChanges() override {
        ++queries;
        return saveAnswer;
    }
    bool ProjectOpen() const override { return projectOpen; }
    // Only counts the call; the base class's work is not run, so no real project is needed.
    void SwitchProjectModulesOff() override { ++modulesOff; }
    bool saveAnswer = true;
    bool projectOpen = true;
    int queries = 0;
    int modulesOff = 0;
};
}  // namespace

// Each entry of the menu bar is written first and then everything below it, so one comparison
// covers names, captions, states and order. DumpMenu follows the menu pointer directly, so every
// entry on the bar must own a menu.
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
    // The window has to be on screen first: isVisible() is false for a child of a window not yet
    // shown, so every button would be marked "h", and the layout would not have settled the y
    // positions.
    window.show();
    std::vector<std::string> buttons;
    for (const QToolButton* b : window.ToolButtons()) {
        EXPECT_EQ(b->size(), QSize(31, 30));
        // One line holds name, vertical position, tool tip, status tip and an "h" for a hidden
        // button. The position makes a changed gap between buttons show up as well as a changed
        // order.
        buttons.push_back(b->objectName().toStdString() + "|" + std::to_string(b->y()) + "|" +
                          b->toolTip().toStdString() + "|" + b->statusTip().toStdString() + "|" +
                          (b->isVisible() ? "" : "h"));
    }
    EXPECT_EQ(buttons, TableLines("toolbar.txt"));
    // The same 31 as the button width, so the bar leaves no margin beside its buttons.
    EXPECT_EQ(window.pnlToolbar->width(), 31);
}

TEST_F(MainWindowFixture, FeedbackAndHevzoButtonsFollowTheirSwitches) {
    for (const bool feedback : {false, true})
        for (const bool hevzo : {false, true}) {
            // The switches are set before the window is built, and each of the four combinations
            // has a fresh window, so nothing depends on a window reacting to a later change.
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
    // A maximized window would not take the sizes set below, so its state is reset first.
    window.setWindowState(Qt::WindowNoState);
    window.show();
    window.resize(800, 600);
    // The first panel takes the window width less 100: 800 gives 700 here, and 1000 gives 900
    // further down.
    EXPECT_EQ(window.StatusLine->PanelWidth(0), 700);
    EXPECT_EQ(window.StatusLine->PanelText(1), "Rating");
    EXPECT_TRUE(window.StatusLine->Panel(1)->alignment() & Qt::AlignHCenter);
    window.resize(1000, 600);
    EXPECT_EQ(window.StatusLine->PanelWidth(0), 900);

    // This is the event Qt itself sends when the mouse rests on a button. sendEvent() delivers it
    // at once, so the panel can be read on the next line.
    QStatusTipEvent tip(window.btnCompareRuns->statusTip());
    QCoreApplication::sendEvent(&window, &tip);
    EXPECT_EQ(window.StatusLine->PanelText(0), "Compare results from any design variation or any project");
    StatusMessages().SetStatusText(1, std::string("Non-Rating"));
    EXPECT_EQ(window.StatusLine->PanelText(1), "Non-Rating");
    // The whole word in the program's font, inside the panel's frame and inside the window.
    for (const QFont& font : {QApplication::font(), ProgramFont(11), ProgramFont(14)}) {
        window.StatusLine->setFont(font);
        QLabel* panel = window.StatusLine->Panel(1);
        // contentsRect() leaves out the frame, and the text is measured with the panel's own font,
        // so the check also relies on the panel taking over the font set on the status line.
        EXPECT_GE(panel->contentsRect().width(), panel->fontMetrics().horizontalAdvance("Non-Rating"))
            << font.pixelSize();
        EXPECT_LE(panel->geometry().right(), window.StatusLine->width()) << font.pixelSize();
    }
    StatusMessages().SetStatusText(7, std::string("nowhere"));  // no such panel: ignored
    EXPECT_EQ(MainGUI().btnSetRatingMode, window.btnSetRatingMode);
}

TEST_F(MainWindowFixture, TheProgramsIconIsOnTheApplicationAndItsWindows) {
    TfrmMain window;
    window.show();
    // Gives the MDI area at least one child, so the loop over the children has something to check.
    window.CreateDatabook();
    ASSERT_FALSE(ProgramIcon().isNull());
    EXPECT_FALSE(ProgramIcon().pixmap(16, 16).isNull());
    // Equal cache keys mean the very same icon data is shared, which is stricter than two icons
    // that look alike.
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), ProgramIcon().cacheKey());
    EXPECT_EQ(window.windowIcon().cacheKey(), ProgramIcon().cacheKey());
    const QList<QMdiSubWindow*> children = window.MdiClient->subWindowList();
    ASSERT_FALSE(children.isEmpty());
    for (const QMdiSubWindow* child : children)
        EXPECT_EQ(child->windowIcon().cacheKey(), ProgramIcon().cacheKey()) << child->objectName().toStdString();
}

TEST_F(MainWindowFixture, StatusSingletonsLetGoOfADestroyedWindow) {
    { TfrmMain window; }
    // The window died with its scope. A pointer left behind here would make the next call write
    // into a destroyed status line.
    EXPECT_EQ(StatusMessages().StatusLine, nullptr);
    StatusMessages().SetStatusText(0, std::string(" checked and OK"));  // goes nowhere, safely
}

TEST_F(MainWindowFixture, HelpMenuSendsItsRequestsToTheShippedFile) {
    TfrmMain window;
    ASSERT_FALSE(help.HelpFile.empty());
    // Two commands go through their menu actions and the third calls its handler directly; the
    // checks below rely on the requests being recorded in this order.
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

// Every context a Help button asks for has a section of its own in the staged help file, which
// says what its dialog or page does (a heading and some text, not just an anchor).
TEST_F(MainWindowFixture, EveryHelpContextHasItsSectionInTheShippedFile) {
    TfrmMain window;  // sets the help file in use
    ASSERT_FALSE(help.HelpFile.empty());
    // The buttons pressed as the user presses them; the others ask for the constants they share.
    {
        TfrmRotateBuilding rotate;
        rotate.btnHelp->click();
        TfrmMirrorBuilding2 mirror;
        mirror.btnHelp->click();
        TfrmConfigProjectDefaults defaults;
        // The page is switched before each click, so Help is asked for once from every tab.
        for (int tab = 0; tab < defaults.pgConfigDefaults->count(); ++tab) {
            defaults.pgConfigDefaults->setCurrentIndex(tab);
            defaults.btnHelp->click();
        }
    }
    // Starts from the listed contexts and grows by those the buttons really sent, so a context
    // missing from the list is reported and its section is still checked.
    std::set<int> asked(helpcontext::All.begin(), helpcontext::All.end());
    // One request from each of the two building dialogs and one per tab of the defaults dialog,
    // which makes four tabs.
    ASSERT_EQ(help.requests.size(), 6u);
    for (const HelpRequest& r : help.requests) {
        ASSERT_EQ(r.Command, HelpCommand::Context);
        EXPECT_TRUE(asked.count(r.Context)) << r.Context << " is missing from the list of help contexts";
        asked.insert(r.Context);
    }
    const std::string text = zortest::ReadText(help.HelpFile);
    for (const int context : asked) {
        const std::string id = "id=\"" + HelpSection({HelpCommand::Context, context, {}}) + "\"";
        const auto at = text.find(id);
        ASSERT_NE(at, std::string::npos) << id;
        const auto end = text.find("</section>", at);
        ASSERT_NE(end, std::string::npos) << id;
        // The section runs from its id to the next closing tag, so a heading that belongs to a
        // later section does not count for this one.
        const std::string section = text.substr(at, end - at);
        EXPECT_NE(section.find("<h2>"), std::string::npos) << id;
        EXPECT_GT(section.size(), 200u) << id;
        EXPECT_NE(text.find("href=\"#" + HelpSection({HelpCommand::Context, context, {}}) + "\""), std::string::npos)
            << id << " is not listed under Contents";
    }
}

TEST_F(MainWindowFixture, AHelpBrowserThatCannotStartIsReported) {
    TfrmMain window;  // sets the help file in use
    ASSERT_FALSE(help.HelpFile.empty());
    // Cleared after the window is built, so the count below covers only what the router reports.
    recording.ui.messages.clear();
    BrowserHelpRouter router;
    router.HelpFile = help.HelpFile;
    std::string opened;
    // Takes the place of starting a browser: it keeps the address for the checks and returns false
    // to report a failed start.
    router.OpenUrl = [&](const std::string& url) {
        opened = url;
        return false;
    };
    router.Help({HelpCommand::Context, helpcontext::MirrorBuilding, {}});
    EXPECT_NE(opened.find("#context-1900"), std::string::npos) << opened;
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].message, HelpBrowserFailedMessage(help.HelpFile));
    EXPECT_NE(recording.ui.messages[0].message.find(help.HelpFile), std::string::npos);

    // A browser that starts: nothing to say.
    router.OpenUrl = [](const std::string&) { return true; };
    router.Help({HelpCommand::Finder, 0, {}});
    // Still the one message from the failed start.
    EXPECT_EQ(recording.ui.messages.size(), 1u);
}

TEST_F(MainWindowFixture, CancelledCloseKeepsTheProjectsModules) {
    ScriptedMainWindow window;
    window.show();
    window.saveAnswer = false;
    // close() returns false when the window refuses its close event, which here follows from the
    // scripted answer.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(window.queries, 1);
    // The modules must stay on until the query has been answered; switching them off first would
    // leave a project open without them after a cancel.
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
    // The save answer is still true here, so only the missing project keeps the count at zero.
    EXPECT_EQ(window.modulesOff, 0);
}

TEST_F(MainWindowFixture, PrintSetupRunsThroughTheDialogRunner) {
    TfrmMain window;
    bool shown = false;
    // Called in place of the dialog's modal loop. The flag starts false, so a command that opens
    // no dialog, or another kind, fails the test; reject() leaves the page setup unaccepted.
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
    // The book is built by hand, so the window has to be told about it before its Window menu
    // command can find it.
    window.Databook = book;
    window.CreateDataCheckWindow();
    ASSERT_NE(window.DataCheckWindow, nullptr);

    window.mnuWindowDatabook->trigger();
    EXPECT_EQ(window.MdiClient->activeSubWindow(), book);
    window.mnuWindowErrors->trigger();
    EXPECT_EQ(window.MdiClient->activeSubWindow(), window.DataCheckWindow.data());
    // With two children, a step in either direction lands on the other one: Next goes from the
    // data-check window to the databook, and Previous goes back.
    window.btnNextWindow->click();
    EXPECT_EQ(window.MdiClient->activeSubWindow(), book);
    window.Previous1->trigger();
    EXPECT_EQ(window.MdiClient->activeSubWindow(), window.DataCheckWindow.data());
}
