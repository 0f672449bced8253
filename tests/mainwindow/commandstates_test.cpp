// The main window's command states, its two change notifications and its rating mode.
#include <QMenu>
#include <fstream>
#include <map>
#include <sstream>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/result.h"
#include "config/configuration.h"
#include "main/mainwindow.h"
#include "mainfixture.h"

using namespace zor;

namespace {

// Checks the state of each command named in a text table against what the main window reports. The
// table's rules are small "and" expressions over named terms; the fixture puts the program into
// the state those terms describe, the window updates, and the expression's value is compared with
// the menu item or tool button. State passes through CurrentProject, the variation and Program(),
// so Set must come before UpdateCommandStates. The last tests change data after an update and look
// at which commands react at once and which wait.
struct Rule {
    std::string name, enabled, visible;
};

std::vector<Rule> CheckedInRules() {
    std::ifstream in(std::string(ZOR_TEST_SOURCE_DIR) + "/command_states.txt");
    std::vector<Rule> rules;
    for (std::string line; std::getline(in, line);) {
        // Only a '#' in the first column marks a remark; an indented one would be read as a rule.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Rule r;
        // Fields are split at white space, so a rule cannot contain blanks. A field missing at the
        // end of a line stays empty, and Holds takes an empty rule as true.
        fields >> r.name >> r.enabled >> r.visible;
        rules.push_back(r);
    }
    return rules;
}

// One state of the program: the terms the rules are written in.
using Terms = std::map<std::string, bool>;

// A rule is "1" or terms joined by '&', with no "or" and no "not". "P&OK&R" with R false passes
// the first two terms and fails at the third. A term the map does not know makes at() throw, so a
// misspelt one fails the test once the terms before it hold.
bool Holds(const std::string& rule, const Terms& terms) {
    if (rule == "1") return true;
    std::istringstream parts(rule);
    for (std::string term; std::getline(parts, term, '&');)
        if (!terms.at(term)) return false;
    return true;
}

// An item's own enabled state: Qt reports a hidden item as disabled whatever it was set to.
bool OwnEnabled(QAction* item) {
    if (item->isVisible()) return item->isEnabled();
    // The item is shown just for the reading and hidden again, because callers look at its
    // visibility afterwards.
    item->setVisible(true);
    const bool enabled = item->isEnabled();
    item->setVisible(false);
    return enabled;
}

class CommandStatesTest : public zortest::MainWindowTest {
protected:
    // CurrentProject is not set here: the tests that never call Set rely on running without an
    // open project.
    CommandStatesTest() {
        Configure();
        project = TProject::make(nullptr, true);
        variation = project->AddDesignVariation(true);
        variation->boName = "Base Design";
    }
    // This body runs before the members are destroyed, so the global pointer is cleared while the
    // project still exists.
    ~CommandStatesTest() override { CurrentProject = nullptr; }

    // Opens the project (or none) in the state the terms give.
    void Set(const Terms& t) {
        // All seven terms must be in the map, since at() throws on a missing one. The variation is
        // written even when P is false; it then belongs to a project that is not the current one.
        CurrentProject = t.at("P") ? project.get() : nullptr;
        variation->dvCheckedOK = t.at("OK");
        // Each call makes a new result or drops the old one, so nothing carries over from the
        // state before.
        variation->Result = t.at("R") ? TResult::make(variation, true) : nullptr;
        variation->dvRatingMode = t.at("NR") ? rmNonRating : rmRating;
        // These three switches belong to the program, not the project, so they count with or
        // without an open project.
        Program().ProjectFeedback = t.at("Feedback");
        Program().ProjectHevzo = t.at("Hevzo");
        Program().SpecialConfig->Advanced = t.at("Advanced");
    }

    // Owned here; the variation below comes from it and is not deleted by the fixture.
    std::unique_ptr<TProject> project;
    TDesignVariation* variation = nullptr;
};

// The map sorts its keys, so a failure message begins "Advanced=0 Feedback=1 Hevzo=0" whatever
// order the terms were written in.
std::string Describe(const Terms& t) {
    std::string s;
    for (const auto& [name, value] : t) s += name + "=" + (value ? "1 " : "0 ");
    return s;
}

}  // namespace

TEST_F(CommandStatesTest, EveryStateGivesTheCheckedInTable) {
    const std::vector<Rule> rules = CheckedInRules();
    // Without this count a missing or empty table would let the loops below pass with nothing
    // compared.
    ASSERT_EQ(rules.size(), 39u);
    TfrmMain window;
    ASSERT_NE(Program().SpecialConfig, nullptr);

    // Everything the update does not name keeps the state it had.
    auto others = [&] {
        std::vector<std::string> states;
        for (QAction* a : window.findChildren<QAction*>()) {
            const std::string name = a->objectName().toStdString();
            bool named = false;
            for (const Rule& r : rules) named = named || r.name == name;
            // Items without an object name are left out, as the comparison could not tell them
            // apart.
            if (!named && !name.empty())
                states.push_back(name + (OwnEnabled(a) ? " e" : " d") + (a->isVisible() ? "v" : "h"));
        }
        return states;
    };
    // Taken before the first update and compared after the last, so a change to an item outside
    // the table shows up.
    const std::vector<std::string> before = others();

    int combinations = 0;
    for (int project = 0; project < 2; ++project)
        for (int bits = 0; bits < 8; ++bits) {
            if (!project && bits) continue;  // without a project there is no check, result or mode
            for (int switches = 0; switches < 8; ++switches) {
                // Each bit stands for one term. With bits 5 and switches 2, OK and NR are true, R
                // is false, and of the switches only Hevzo is on.
                const Terms t{{"P", project == 1},      {"OK", (bits & 1) != 0},        {"R", (bits & 2) != 0},
                              {"NR", (bits & 4) != 0},  {"Feedback", (switches & 1) != 0},
                              {"Hevzo", (switches & 2) != 0}, {"Advanced", (switches & 4) != 0}};
                Set(t);
                window.UpdateCommandStates();
                ++combinations;
                for (const Rule& r : rules) {
                    const QString name = QString::fromStdString(r.name);
                    const bool enabled = Holds(r.enabled, t);
                    // The answer by name and the state of the item or button are checked
                    // separately, so the two cannot drift apart.
                    EXPECT_EQ(window.CommandEnabled(name), enabled) << r.name << " in " << Describe(t);
                    if (QAction* item = window.MenuItem(name)) {
                        EXPECT_EQ(OwnEnabled(item), enabled) << r.name << " in " << Describe(t);
                        // A "-" means the table says nothing about visibility.
                        if (r.visible != "-") {
                            EXPECT_EQ(item->isVisible(), Holds(r.visible, t)) << r.name << " in " << Describe(t);
                        }
                    } else {
                        QToolButton* button = window.ToolButton(name);
                        ASSERT_NE(button, nullptr) << r.name;
                        EXPECT_EQ(button->isEnabled(), enabled) << r.name << " in " << Describe(t);
                    }
                }
            }
        }
    // One state without a project and eight with one make nine, times eight switch settings.
    EXPECT_EQ(combinations, 72);
    EXPECT_EQ(others(), before);
    // The update never shows the hidden defaults item nor touches the buttons' visibility.
    EXPECT_FALSE(window.mnuConfigureDefaults->isVisible());
    // The window is not shown in this test, so isVisible() would be false for any button;
    // isVisibleTo() tells whether the button itself is hidden.
    EXPECT_FALSE(window.btnRunHevzo->isVisibleTo(&window));
}

TEST_F(CommandStatesTest, WithoutAProjectOnlyTheProgramsOwnCommandsAreEnabled) {
    TfrmMain window;
    window.UpdateCommandStates();
    std::vector<std::string> enabled;
    for (const Rule& r : CheckedInRules())
        if (window.CommandEnabled(QString::fromStdString(r.name))) enabled.push_back(r.name);
    // The names are gathered in table order, so moving a row in the table also changes this list.
    EXPECT_EQ(enabled, (std::vector<std::string>{"mnuNewProject", "mnuOpenProject", "mnuPrintSetup", "mnuMainFrmExit",
                                                 "mnuCompareRuns", "btnNew", "btnOpen", "btnCompareRuns",
                                                 "btnNextWindow"}));
    EXPECT_FALSE(window.btnSetRatingMode->isEnabled());
}

TEST_F(CommandStatesTest, InvalidateResultsDisablesTheRunAndReportsAtOnce) {
    TfrmMain window;
    Set({{"P", true}, {"OK", true}, {"R", true}, {"NR", false}, {"Feedback", true}, {"Hevzo", true},
         {"Advanced", false}});
    window.UpdateCommandStates();
    // The commands must be on first, or finding them off below would prove nothing.
    ASSERT_TRUE(window.mnuReportSummary->isEnabled());
    ASSERT_TRUE(window.btnRunHevzo->isEnabled());

    window.InvalidateResults();
    for (QAction* item : {window.mnuRunSimulation, window.mnuReportSummary, window.mnuReportBuildingData,
                          window.mnuWindowReport, window.mnuRunFeedback, window.mnuRunHevzo})
        EXPECT_FALSE(OwnEnabled(item)) << item->objectName().toStdString();
    for (QToolButton* button : {window.btnRunSimulation, window.btnSummaryReport, window.btnBuildingReport,
                                window.btnRunFeedback, window.btnRunHevzo})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(window.CommandEnabled("mnuWindowReport"));
    EXPECT_TRUE(Program().DataChanged);
    EXPECT_EQ(variation->Result, nullptr);
    EXPECT_FALSE(variation->dvCheckedOK);
    // The View/Print Report menu waits for the next update.
    EXPECT_TRUE(window.mnuViewPrintReport->menuAction()->isEnabled());
    EXPECT_TRUE(window.mnuCheckData->isEnabled());
    // Only this full update brings the menu in line with the result that is gone.
    window.UpdateCommandStates();
    EXPECT_FALSE(window.mnuViewPrintReport->menuAction()->isEnabled());
}

TEST_F(CommandStatesTest, MarkDataChangedKeepsTheResultAndTheCommandsUntilTheNextUpdate) {
    TfrmMain window;
    Set({{"P", true}, {"OK", true}, {"R", true}, {"NR", false}, {"Feedback", false}, {"Hevzo", false},
         {"Advanced", false}});
    window.UpdateCommandStates();
    window.MarkDataChanged();
    EXPECT_TRUE(Program().DataChanged);
    EXPECT_FALSE(variation->dvCheckedOK);
    // The result outlives the cleared check, yet the report command goes off at the next update.
    EXPECT_NE(variation->Result, nullptr);
    EXPECT_TRUE(window.mnuReportSummary->isEnabled());
    EXPECT_TRUE(window.btnRunSimulation->isEnabled());
    window.UpdateCommandStates();
    EXPECT_FALSE(window.mnuReportSummary->isEnabled());
    EXPECT_FALSE(window.btnRunSimulation->isEnabled());
}

TEST_F(CommandStatesTest, TheNotificationsDoNothingWithoutAProject) {
    TfrmMain window;
    window.UpdateCommandStates();
    // Set by hand on a variation whose project is not open; it must still be true after both
    // calls.
    variation->dvCheckedOK = true;
    window.InvalidateResults();
    window.MarkDataChanged();
    EXPECT_FALSE(Program().DataChanged);
    EXPECT_TRUE(variation->dvCheckedOK);
    EXPECT_TRUE(window.mnuNewProject->isEnabled());
}
