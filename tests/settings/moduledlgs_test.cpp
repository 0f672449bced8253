// The module switches dialog over the program's switches and keyword list, with recorders in place
// of the routines that load and free the modules' tables; the module export over a project written
// to a temporary folder.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/modulehooks.h"
#include "building/project.h"
#include "config/configmodules.h"
#include "config/globals.h"
#include "embodied/embodiedinput.h"
#include "platform/dialogrunner.h"
#include "platform/errors.h"
#include "platform/filechooser.h"
#include "platform/paths.h"
#include "settings/moduledlgs.h"
#include "tempdir.h"
#include "uifixture.h"

using namespace zor;

namespace {

using Routine = std::function<void()> ModuleTableRoutines::*;
// Each row ties a pointer to one std::function member of ModuleTableRoutines to the text its
// recorder writes. The expected lists in the tests use these texts, so a changed text must change
// there too. A routine without a row keeps what the struct's default gives it and leaves no entry
// in a Calls list.
const std::pair<Routine, const char*> kRoutines[] = {
    {&ModuleTableRoutines::LoadHotwaterModuleLibraries, "LoadHotwaterModuleLibraries"},
    {&ModuleTableRoutines::FreeHotwaterModuleLibraries, "FreeHotwaterModuleLibraries"},
    {&ModuleTableRoutines::LoadWaterModuleLibraries, "LoadWaterModuleLibraries"},
    {&ModuleTableRoutines::FreeWaterModuleLibraries, "FreeWaterModuleLibraries"},
    {&ModuleTableRoutines::LoadZEHApplianceLibraries, "LoadZEHApplianceLibraries"},
    {&ModuleTableRoutines::FreeZEHApplianceLibraries, "FreeZEHApplianceLibraries"},
    {&ModuleTableRoutines::LoadZEHCoolingLibraries, "LoadZEHCoolingLibraries"},
    {&ModuleTableRoutines::FreeZEHCoolingLibraries, "FreeZEHCoolingLibraries"},
    {&ModuleTableRoutines::LoadHeatingLibraries, "LoadHeatingLibraries"},
    {&ModuleTableRoutines::FreeHeatingLibraries, "FreeHeatingLibraries"},
    {&ModuleTableRoutines::LoadLightingModuleLibraries, "LoadLightingModuleLibraries"},
    {&ModuleTableRoutines::FreeLightingModuleLibraries, "FreeLightingModuleLibraries"},
    {&ModuleTableRoutines::LoadZEHLightingLibraries, "LoadZEHLightingLibraries"},
    {&ModuleTableRoutines::FreeZEHLightingLibraries, "FreeZEHLightingLibraries"},
    {&ModuleTableRoutines::LoadSpaceConditioningLibraries, "LoadSpaceConditioningLibraries"},
    {&ModuleTableRoutines::FreeSpaceConditioningLibraries, "FreeSpaceConditioningLibraries"},
    {&ModuleTableRoutines::LoadCO2EmissionLibraries, "LoadCO2EmissionLibraries"},
    {&ModuleTableRoutines::FreeCO2EmissionLibraries, "FreeCO2EmissionLibraries"},
};

using Calls = std::vector<std::string>;

// Routines that only write down their names.
ModuleTableRoutines Recorders(Calls& calls) {
    // The returned routines hold a reference to `calls`, so the vector must outlive them.
    ModuleTableRoutines routines;
    // The name is copied into each lambda as a pointer to a string literal, which lives for the
    // whole program, while `calls` is shared by reference. All recorders therefore append to one
    // list, and the list shows the order of the calls as well as their names.
    for (const auto& [member, name] : kRoutines) routines.*member = [&calls, n = name] { calls.emplace_back(n); };
    return routines;
}

// Builds a full set of states from the rows that are on. The braces start every entry as false, so
// On({msHotwater}) is hot water alone and On({}) is everything off.
ModuleSwitchStates On(std::initializer_list<ModuleSwitchRow> rows) {
    ModuleSwitchStates states{};
    for (ModuleSwitchRow row : rows) states[row] = true;
    return states;
}

// The state that a cancelled dialog has to give back. The defaulted comparison goes through all
// three members, and the keyword vectors are equal only with the same spelling in the same order,
// so a keyword put back at another place counts as a difference.
struct SwitchSnapshot {
    ModuleSwitchStates switches;
    bool embodied;
    std::vector<std::string> keywords;
    bool operator==(const SwitchSnapshot&) const = default;
};
// The members are values, not references, so a snapshot taken before the dialog runs does not
// follow the later clicks.
SwitchSnapshot Snapshot() { return {CurrentModuleSwitches(), Program().UsingEmbodied, ConfigModules().Keywords}; }

// Every run builds a new dialog, queues the test's answer and shows the dialog through RunDialog,
// so the switch states at opening are those the test set up just before. Clicks act on the
// program's own switches and keyword list, and the tests look at these both inside the answer and
// after it.
class ModuleSwitchesTest : public zortest::UiTest {
protected:
    // As the configure command shows it: the copy of the keyword list given, then shown.
    int run(const std::function<void(TfrmConfigModules&)>& answer) {
        // The dialog is local to this call, so an answer must not keep a pointer to it or to its
        // boxes.
        TfrmConfigModules dialog;
        dialog.CopyKeywords(&ConfigModules().Keywords);
        dialog.Routines = Recorders(calls);
        // The answer has to be queued before RunDialog, which comes back only with the dialog's
        // result. Capturing by reference is enough because the queued function runs within this
        // call. The cast relies on the dialog shown being the one built above.
        dialogs.runner.answers.push_back([&](QDialog& d) { answer(static_cast<TfrmConfigModules&>(d)); });
        return RunDialog(dialog);
    }

    ScopedRecordingUI ui;
    ScopedScriptedDialogs dialogs;
    // Not emptied between runs: a second run in the same test would append to the names of the
    // first.
    Calls calls;
};

}  // namespace

// The three switches set here appear in the expected ticks: Water is missing from `on`, while NFRC
// Glazing and Auditor are in it. The other entries rest on the state the fixture starts with.
TEST_F(ModuleSwitchesTest, GroupsAndBoxesShowTheSwitchesAtOpening) {
    ProgramContext& p = Program();
    p.UsingWater = false;
    p.NFRCGlazing = true;
    p.IsAuditor = true;
    run([](TfrmConfigModules& d) {
        EXPECT_EQ(d.windowTitle(), "Configure modules");
        // Qt hands out the children in the order they were added to their parents, so the
        // comparison fixes the order of the groups as well as their titles.
        std::vector<QString> groups;
        for (const QGroupBox* g : d.findChildren<QGroupBox*>()) groups.push_back(g->title());
        EXPECT_EQ(groups, (std::vector<QString>{"  Kelvra sustaintability modules  ", "  Hevzo modules  ",
                                                "  Miscellaneous  ", "Projects", "  Status of saved modules  "}));
        // The position in this list is cast to a ModuleSwitchRow below, so the entries must stay
        // in the order of that enumeration. Two boxes carry the text "Lighting", which is why the
        // pointers are compared as well as the texts.
        const std::vector<std::pair<QCheckBox*, const char*>> boxes = {
            {d.chkLighting, "Lighting"},   {d.chkHotwater, "Hotwater"},   {d.chkWater, "Water"},
            {d.chkSpaceHeating, "Space Heating"}, {d.chkZEHAppliances, "Appliances"}, {d.chkZEHLighting, "Lighting"},
            {d.chkZEHCooling, "Cooling"},  {d.chkThermostat, "Thermostat"}, {d.chkNFRCGlazing, "NFRC Glazing"},
            {d.chkOccupants, "Occupants"}, {d.chkAuditor, "Auditor"},   {d.chkBrisko, "Brisko"},
            {d.chkHevzo, "Hevzo"},         {d.chkFeedback, "Feedback Mechansim"},
            {d.chkRemoveUnusedModules, "Remove module if not used in current project"}};
        for (std::size_t row = 0; row < boxes.size(); ++row) {
            EXPECT_EQ(boxes[row].first, d.Box(static_cast<ModuleSwitchRow>(row)));
            EXPECT_EQ(boxes[row].first->text(), boxes[row].second);
        }
        const std::vector<QCheckBox*> on = {d.chkLighting, d.chkHotwater, d.chkSpaceHeating, d.chkZEHAppliances,
                                            d.chkZEHLighting, d.chkZEHCooling, d.chkNFRCGlazing, d.chkOccupants,
                                            d.chkAuditor, d.chkFeedback};
        // Checks both directions: a box in `on` must be ticked and a box outside it must not be.
        // Of the fifteen boxes ten are expected on; Water, Thermostat, Brisko, Hevzo and the
        // removal of unused modules are off.
        for (std::size_t row = 0; row < boxes.size(); ++row) {
            QCheckBox* box = boxes[row].first;
            EXPECT_EQ(box->isChecked(), std::find(on.begin(), on.end(), box) != on.end()) << box->objectName().toStdString();
        }
        d.btnCancel->click();
    });
}

TEST_F(ModuleSwitchesTest, BriskoSchemeIsOffByDefaultAndOnExactlyWithItsKeyword) {
    EXPECT_FALSE(Program().ProjectBrisko);
    EXPECT_FALSE(TConfigModules::Holds(ConfigModules().Keywords, "ProjectBrisko"));
    // The lower-case spelling is deliberate input: the keyword has to be recognised whatever its
    // case. The switch is looked at only after SwitchesFromKeywords has carried the list over to
    // the switches.
    ConfigModules().Keywords.push_back("projectbrisko");
    ConfigModules().SwitchesFromKeywords();
    EXPECT_TRUE(Program().ProjectBrisko);
}

TEST_F(ModuleSwitchesTest, ClickSetsTheSwitchAndKeepsTheKeywordListInStep) {
    // Three different starting points: a keyword in another case that the click has to remove, and
    // two that are already there in their usual spelling. "UsingZEH_Cooling" is left out, so
    // finding it later shows that the opening added it.
    ConfigModules().Keywords = {"usinglighting", "UsingHotwater", "UsingWater"};
    run([](TfrmConfigModules& d) {
        d.chkLighting->click();
        d.chkBrisko->click();
        // The click has already changed the program's switch at this point, before OK is pressed.
        EXPECT_FALSE(Program().UsingLighting);
        EXPECT_TRUE(Program().ProjectBrisko);
        // The opening confirmed every box that is on; the look-up ignores the case.
        const std::vector<std::string> keywords = ConfigModules().Keywords;
        EXPECT_FALSE(TConfigModules::Holds(keywords, "UsingLighting"));
        EXPECT_TRUE(TConfigModules::Holds(keywords, "ProjectBrisko"));
        EXPECT_TRUE(TConfigModules::Holds(keywords, "UsingZEH_Cooling"));
        // UsingWater was in the list before the dialog opened; adding it without looking first
        // would give 2 here.
        EXPECT_EQ(std::count(keywords.begin(), keywords.end(), "UsingWater"), 1);
        d.btnOK->click();
    });
    // OK leaves the switches as the clicks set them.
    EXPECT_FALSE(Program().UsingLighting);
    EXPECT_TRUE(Program().ProjectBrisko);
}

TEST_F(ModuleSwitchesTest, UntickingLightingOfTheFirstGroupFreesLightingAndLoadsHevzoLighting) {
    // Both lighting modules must be on for this path. With Lighting alone at opening, the click
    // would lead only to FreeLightingModuleLibraries, as the "lighting off" case below shows.
    ASSERT_TRUE(Program().UsingLighting && Program().UsingZEH_Lighting);
    EXPECT_EQ(run([](TfrmConfigModules& d) {
                  d.chkLighting->click();
                  d.btnOK->click();
              }),
              mrOk);
    // Hevzo lighting was on before and stays on, yet its tables are loaded once the first group's
    // Lighting goes. Space conditioning and CO2 emission do not appear, because heating, cooling
    // and Hevzo lighting keep their states.
    EXPECT_EQ(calls, (Calls{"FreeLightingModuleLibraries", "LoadZEHLightingLibraries"}));
}

TEST_F(ModuleSwitchesTest, ClearSettingsThenCancelRestoresEverythingAndRunsNoRoutine) {
    TConfigModules& modules = ConfigModules();
    Program().IsAuditor = true;
    Program().UsingThermostat = true;
    // The keywords are added by hand next to the switches set above, so that switches and list
    // agree when the snapshot is taken.
    modules.Keywords.push_back("IsAuditor");
    modules.Keywords.push_back("UsingThermostat");
    const SwitchSnapshot before = Snapshot();
    EXPECT_EQ(run([](TfrmConfigModules& d) {
                  d.btnReset->click();
                  // Goes through every row, so a switch added to the enumeration is covered here
                  // without a change to the loop.
                  for (int row = 0; row < ModuleSwitchRowCount; ++row) {
                      QCheckBox* box = d.Box(static_cast<ModuleSwitchRow>(row));
                      EXPECT_EQ(box->isChecked(), box == d.chkAuditor) << box->objectName().toStdString();
                  }
                  // Clear settings leaves Auditor alone; every other switch and keyword goes.
                  EXPECT_TRUE(Program().IsAuditor);
                  // UsingEmbodied stays as well: none of the dialog's boxes stands for it. It
                  // comes first because IsAuditor was appended to the list above.
                  EXPECT_EQ(ConfigModules().Keywords, (std::vector<std::string>{"UsingEmbodied", "IsAuditor"}));
                  EXPECT_FALSE(Program().UsingLighting || Program().UsingThermostat || Program().ProjectFeedback);
                  d.btnCancel->click();
              }),
              mrCancel);
    // The clearing had already changed the program's switches and keywords, so equality here means
    // that Cancel put them back, with the keywords in their former order.
    EXPECT_EQ(Snapshot(), before);
    // The routines wait for OK; clearing the switches alone must not free a table.
    EXPECT_TRUE(calls.empty());
}

TEST_F(ModuleSwitchesTest, CloseBoxActsAsCancel) {
    // Both clicks below change the program's switches at once, so leaving by the close box has to
    // undo them just as the Cancel button does.
    const SwitchSnapshot before = Snapshot();
    run([](TfrmConfigModules& d) {
        d.chkWater->click();
        d.chkThermostat->click();
        d.close();
    });
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ModuleSwitchesTest, OkAfterClearSettingsLoadsEveryModuleSwitchedOn) {
    run([](TfrmConfigModules& d) {
        d.btnReset->click();
        d.chkHotwater->click();
        d.chkZEHCooling->click();
        d.btnOK->click();
    });
    // Hot water was on at opening and is on again at OK, yet its load is expected. After Clear
    // settings the list equals that of a start with everything off: the two modules ticked again,
    // then space conditioning for the cooling, then CO2 emission. Nothing is freed for the modules
    // that were on at opening.
    EXPECT_EQ(calls, (Calls{"LoadHotwaterModuleLibraries", "LoadZEHCoolingLibraries", "LoadSpaceConditioningLibraries",
                            "LoadCO2EmissionLibraries"}));
}

TEST(ModuleFollowUps, EachRuleByTheStatesAtOpeningAndNow) {
    // These cases call RunModuleFollowUps directly, without a dialog, so each shows only what
    // follows from two sets of states. Space conditioning is shared by heating and cooling: going
    // from cooling to heating neither frees nor loads it, and it goes when the last of the two
    // goes. The CO2 tables stay while Hevzo lighting is on, even after heating is switched off.
    const struct {
        const char* rule;
        // `was` holds the states at opening and `is` those at OK. The two lighting rows are
        // decided together: both coming on at once loads only the first group's lighting tables,
        // while both staying on loads the Hevzo ones.
        ModuleSwitchStates was, is;
        // Compared in order. The shared tables come after the single modules: in "single modules
        // in order" the hot water, water, appliance and cooling calls are followed by space
        // conditioning and then CO2 emission.
        Calls expected;
    } cases[] = {
        {"hot water off", On({msHotwater}), On({}), {"FreeHotwaterModuleLibraries"}},
        {"hot water on", On({}), On({msHotwater}), {"LoadHotwaterModuleLibraries"}},
        {"hot water stays", On({msHotwater}), On({msHotwater}), {}},
        {"single modules in order", On({msZEHAppliance, msZEHCooling}), On({msHotwater, msWater}),
         {"LoadHotwaterModuleLibraries", "LoadWaterModuleLibraries", "FreeZEHApplianceLibraries",
          "FreeZEHCoolingLibraries", "FreeSpaceConditioningLibraries", "FreeCO2EmissionLibraries"}},
        {"lighting off", On({msLighting}), On({}), {"FreeLightingModuleLibraries"}},
        {"lighting stays with Hevzo lighting", On({msLighting, msZEHLighting}), On({msLighting, msZEHLighting}),
         {"LoadZEHLightingLibraries"}},
        {"Hevzo lighting off", On({msZEHLighting}), On({}), {"FreeZEHLightingLibraries", "FreeCO2EmissionLibraries"}},
        {"Hevzo lighting to lighting", On({msZEHLighting}), On({msLighting}),
         {"FreeZEHLightingLibraries", "LoadLightingModuleLibraries", "FreeCO2EmissionLibraries"}},
        {"both lighting on", On({}), On({msLighting, msZEHLighting}),
         {"LoadLightingModuleLibraries", "LoadCO2EmissionLibraries"}},
        {"Hevzo lighting alone on", On({}), On({msZEHLighting}), {"LoadZEHLightingLibraries", "LoadCO2EmissionLibraries"}},
        {"heating on", On({}), On({msHeating}),
         {"LoadHeatingLibraries", "LoadSpaceConditioningLibraries", "LoadCO2EmissionLibraries"}},
        {"heating off, cooling keeps conditioning", On({msHeating, msZEHCooling}), On({msZEHCooling}),
         {"FreeHeatingLibraries"}},
        {"cooling to heating", On({msZEHCooling}), On({msHeating}), {"FreeZEHCoolingLibraries", "LoadHeatingLibraries"}},
        {"CO2 kept by Hevzo lighting", On({msHeating, msZEHLighting}), On({msZEHLighting}),
         {"FreeHeatingLibraries", "FreeSpaceConditioningLibraries"}},
        {"switches without tables", On({}), On({msThermostat, msNFRCGlazing, msOccupants, msHevzo, msBrisko}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // A new list for each case, so that no names carry over from the case before.
        Calls calls;
        RunModuleFollowUps(c.was, c.is, Recorders(calls));
        EXPECT_EQ(calls, c.expected);
    }
}

// ---- module export ----

namespace {

// Sets up a project with one variation that holds a single embodied input. That one input makes
// dropping visible: a written file reads back with 1 if the embodied module was exported and with
// 0 if it was dropped.
class ModuleExportTest : public zortest::UiTest {
protected:
    ModuleExportTest() {
        // Only a pointer is handed over and the chooser is a member of this fixture, so the
        // destructor has to take it out again before the members are destroyed.
        SetFileChooser(&chooser);
        Program().ProjectDirectory = folder.path();
        // Has to be set before the variation is added: the cast further down counts on the
        // variation's list being a TEmbodiedInputs made here.
        ModuleHooks().CreateEmbodiedInputs = [](Component* owner) -> std::unique_ptr<TBunList> {
            return TEmbodiedInputs::make(owner);
        };
        project = TProject::make(nullptr, true);
        // The folder differs from ProjectDirectory on purpose, so that the tests can tell which of
        // the two the export offers and can see that exporting does not rename the open project.
        project->FileName = "/elsewhere/house.PRO";
        TDesignVariation* dv = project->AddDesignVariation(true);
        auto* inputs = static_cast<TEmbodiedInputs*>(dv->EmbodiedInputs.get());
        inputs->AddInput(MakeEmbodiedInput(eitWindow, inputs, true));
    }
    ~ModuleExportTest() override { SetFileChooser(nullptr); }

    // As the export command shows it: the project's dropped modules collected, then the lists.
    int run(const std::function<void(TfrmExportProjectModules&)>& answer) {
        TfrmExportProjectModules dialog;
        // The project must be given before FillLists, which has nothing to list without it.
        dialog.SetProject(project.get());
        dialog.FillLists();
        dialogs.runner.answers.push_back([&](QDialog& d) { answer(static_cast<TfrmExportProjectModules&>(d)); });
        return RunDialog(dialog);
    }

    // Texts from top to bottom, so comparing the result also checks the sorting of the list.
    static std::vector<QString> Items(const QListWidget* list) {
        std::vector<QString> items;
        for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text());
        return items;
    }
    // Works only on a list that allows several selected items; with single selection each call
    // would clear the one before.
    static void SelectAll(QListWidget* list) {
        for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(true);
    }
    // Sets every item one way or the other, so an earlier selection does not linger. A text that
    // is not in the list leaves nothing selected.
    static void Select(QListWidget* list, const QString& text) {
        for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(list->item(i)->text() == text);
    }

    // The embodied inputs of the written project's variation, read back.
    int EmbodiedInputsWritten(const std::string& file) {
        // Opening a second project can move the program's current variation, so the pointer is
        // kept here and put back once the file has been counted.
        TDesignVariation* const current = CurrentDV();
        std::unique_ptr<TProject> read = OpenProjectFile(file);
        const TBunList* inputs = read->Current()->EmbodiedInputs.get();
        // -1 tells a variation without any list from one whose list is empty, which gives 0.
        const int count = inputs ? inputs->GetCount() : -1;
        // The count is taken before this because the list belongs to the project read. The project
        // is destroyed before the pointer is restored, so that its clean-up cannot change the
        // current variation afterwards.
        read.reset();
        CurrentDV() = current;
        return count;
    }

    zortest::TempDir folder;
    ScopedRecordingUI ui;
    ScopedScriptedDialogs dialogs;
    ScriptedFileChooser chooser;
    // Declared last and so destroyed first, while the scripted dialogs, the recording UI and the
    // temporary folder still exist.
    std::unique_ptr<TProject> project;
};

}  // namespace

TEST_F(ModuleExportTest, ActiveListFollowsTheSwitches) {
    run([](TfrmExportProjectModules& d) {
        EXPECT_EQ(d.windowTitle(), "Export building envelope with the following modules");
        EXPECT_TRUE(d.chkEnvelope->isChecked());
        EXPECT_FALSE(d.chkEnvelope->isEnabled());
        // Sorted; Hevzo's scenario only with ProjectHevzo, Backward Design never.
        EXPECT_EQ(Items(d.lsbActiveModulesAvailable),
                  (std::vector<QString>{"Appliances (Hevzo)", "Cooling (Hevzo)", "Embodied CO2 Calculator", "Hotwater",
                                        "Lighting", "Lighting (Hevzo)", "Space Heating", "Water"}));
        // An arrow is enabled only when the list it takes from has items: eight modules are
        // available and none is selected yet.
        EXPECT_TRUE(d.btnActiveModulesAssign->isEnabled());
        EXPECT_FALSE(d.btnActiveModulesUnAssign->isEnabled());
        EXPECT_EQ(d.btnActiveModulesAssign->text(), QString(QChar(0x2192)));
        d.btnCancel->click();
    });

    ProgramContext& p = Program();
    // One switch for each of the eight names listed above, so clearing them empties the list and
    // disables both arrows.
    p.UsingLighting = p.UsingHotwater = p.UsingWater = p.UsingHeating = p.UsingZEH_Appliance = p.UsingZEH_Lighting =
        p.UsingZEH_Cooling = p.UsingEmbodied = false;
    run([](TfrmExportProjectModules& d) {
        EXPECT_EQ(d.lsbActiveModulesAvailable->count(), 0);
        EXPECT_FALSE(d.btnActiveModulesAssign->isEnabled());
        EXPECT_FALSE(d.btnActiveModulesUnAssign->isEnabled());
        d.btnCancel->click();
    });
}

TEST_F(ModuleExportTest, InActiveListsShowTheDroppedModules) {
    run([](TfrmExportProjectModules& d) {
        EXPECT_EQ(d.lsbInActiveModulesAvailable->count(), 0);
        EXPECT_EQ(d.lsbInActiveModulesSelected->count(), 0);
        EXPECT_FALSE(d.btnInActiveModulesAssign->isEnabled());
        EXPECT_FALSE(d.btnInActiveModulesUnAssign->isEnabled());
        d.btnCancel->click();
    });
    // The first two names are shown by their titles and sorted, so Backward Design comes before
    // Water. The third has no title and is left out of the list. Backward Design can appear here
    // although the active list does not offer it.
    project->UnusedModules = {"mtWater", "mtZEHBackwardDesign", "mtNoSuchModule"};
    EXPECT_EQ(run([](TfrmExportProjectModules& d) {
                  EXPECT_EQ(Items(d.lsbInActiveModulesAvailable), (std::vector<QString>{"Backward Design", "Water"}));
                  EXPECT_TRUE(d.btnInActiveModulesAssign->isEnabled());
                  d.btnCancel->click();
              }),
              mrCancel);
    // CANCEL drops nothing from later saves.
    EXPECT_TRUE(project->UnusedModules.empty());
}

TEST_F(ModuleExportTest, ArrowsAndDoubleClicksMoveTheChosenModules) {
    run([](TfrmExportProjectModules& d) {
        QListWidget* available = d.lsbActiveModulesAvailable;
        Select(available, "Water");
        d.btnActiveModulesAssign->click();
        EXPECT_EQ(Items(d.lsbActiveModulesSelected), (std::vector<QString>{"Water"}));
        // Eight modules were available at opening and one has moved.
        EXPECT_EQ(available->count(), 7);
        EXPECT_TRUE(d.btnActiveModulesUnAssign->isEnabled());

        // The one item left becomes current.
        SelectAll(available);
        // With Water gone, the sorted list reads Appliances, Cooling, Embodied, Hotwater,
        // Lighting, so index 4 is Lighting. The check on the next line guards this position.
        available->item(4)->setSelected(false);
        ASSERT_EQ(available->item(4)->text(), "Lighting");
        d.btnActiveModulesAssign->click();
        EXPECT_EQ(Items(available), (std::vector<QString>{"Lighting"}));
        EXPECT_EQ(available->currentRow(), 0);

        SelectAll(available);
        d.btnActiveModulesAssign->click();
        EXPECT_EQ(available->count(), 0);
        EXPECT_FALSE(d.btnActiveModulesAssign->isEnabled());
        EXPECT_EQ(d.lsbActiveModulesSelected->count(), 8);

        // A double click moves back the item it lands on.
        QListWidget* selected = d.lsbActiveModulesSelected;
        // The target list is sorted too: Water was moved first, yet Hotwater stands at index 3.
        ASSERT_EQ(selected->item(3)->text(), "Hotwater");
        const QPoint hotwater = selected->visualItemRect(selected->item(3)).center();
        // A single click comes before the double click, as it does with a real mouse. Both go to
        // the viewport because item views take their mouse events there, and visualItemRect gives
        // its rectangle in viewport coordinates.
        QTest::mouseClick(selected->viewport(), Qt::LeftButton, {}, hotwater);
        QTest::mouseDClick(selected->viewport(), Qt::LeftButton, {}, hotwater);
        EXPECT_EQ(Items(available), (std::vector<QString>{"Hotwater"}));
        EXPECT_EQ(selected->count(), 7);
        EXPECT_TRUE(d.btnActiveModulesAssign->isEnabled());
        d.btnCancel->click();
    });
}

TEST_F(ModuleExportTest, ModulesLeftUnderAvailableAreDroppedFromTheWrittenProject) {
    const std::string file = folder.path() + "envelope.PRO";
    chooser.answers = {file};
    // Off before the export, so the check afterwards shows that exporting does not leave the
    // program's own setting switched on.
    Program().RemoveUnusedModules = false;
    EXPECT_EQ(run([](TfrmExportProjectModules& d) {
                  SelectAll(d.lsbActiveModulesAvailable);
                  // Index 2 of the sorted list, after the two entries for appliances and cooling.
                  d.lsbActiveModulesAvailable->item(2)->setSelected(false);  // Embodied CO2 Calculator
                  d.btnActiveModulesAssign->click();
                  ASSERT_EQ(Items(d.lsbActiveModulesAvailable), (std::vector<QString>{"Embodied CO2 Calculator"}));
                  d.btnExport->click();
              }),
              mrOk);
    // The writer had "mtEmbodied" to drop and emptied the list when it ended.
    EXPECT_TRUE(project->UnusedModules.empty());
    EXPECT_FALSE(Program().RemoveUnusedModules);
    EXPECT_EQ(project->FileName, "/elsewhere/house.PRO");
    ASSERT_EQ(chooser.requests.size(), 1u);
    const FileChooserRequest& r = chooser.requests[0];
    EXPECT_EQ(r.Title, "Save building envelope and modules as: ");
    EXPECT_EQ(r.Filter, "Kelvra project files (*.pro)|*.PRO|All files (*.*)|*.*");
    EXPECT_EQ(r.InitialDir, folder.path());
    // The suggestion joins the project folder to the bare name of the open project:
    // "/elsewhere/house.PRO" loses its folder and its extension.
    EXPECT_EQ(r.FileName, folder.path() + "house");
    // The input added in the fixture is gone, but the list itself was read back, otherwise this
    // would be -1.
    EXPECT_EQ(EmbodiedInputsWritten(file), 0);
    const std::string bytes = ReadFileBytes(file);
    EXPECT_EQ(bytes.find("mtEmbodied"), std::string::npos);
}

TEST_F(ModuleExportTest, EveryModuleSelectedForExportDropsNothing) {
    const std::string file = folder.path() + "whole.PRO";
    chooser.answers = {file};
    // A module dropped earlier can be taken back: it is moved to the selected side below, so
    // neither list has anything left to drop.
    project->UnusedModules = {"mtHotwater"};
    run([](TfrmExportProjectModules& d) {
        SelectAll(d.lsbActiveModulesAvailable);
        d.btnActiveModulesAssign->click();
        SelectAll(d.lsbInActiveModulesAvailable);
        d.btnInActiveModulesAssign->click();
        d.btnExport->click();
    });
    EXPECT_TRUE(project->UnusedModules.empty());
    // The fixture's one embodied input has reached the file.
    EXPECT_EQ(EmbodiedInputsWritten(file), 1);
}

TEST_F(ModuleExportTest, ChosenNameGetsProOnlyWithoutExtension) {
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {{"plain", "plain.PRO"}, {"lower.pro", "lower.pro"}, {"other.Xyz", "other.Xyz"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Assigned rather than appended, so each round has exactly one answer waiting.
        chooser.answers = {folder.path() + c.chosen};
        run([](TfrmExportProjectModules& d) { d.btnExport->click(); });
        EXPECT_TRUE(FileExists(folder.path() + c.written));
    }
    // The name that would result from adding the extension without regard to the one already
    // there.
    EXPECT_FALSE(FileExists(folder.path() + "lower.pro.PRO"));
}

TEST_F(ModuleExportTest, ExistingFileIsReplacedOnlyAfterYes) {
    const std::string file = folder.file("house.PRO", "old contents");
    // No comes first: the file must still hold its old contents when the second round asks again
    // and gets Yes.
    for (const int answer : {int(mrNo), int(mrYes)}) {
        chooser.answers = {file};
        ui.ui.answers.push_back(answer);
        run([](TfrmExportProjectModules& d) { d.btnExport->click(); });
        ASSERT_FALSE(ui.ui.messages.empty());
        // The lines of the message are parted by a carriage return alone, so the text has to match
        // with "\r".
        EXPECT_EQ(ui.ui.messages.back().message, "'" + file + "' already exists.\rDo you want to replace it?");
        EXPECT_EQ(ui.ui.messages.back().type, MsgDlgType::Warning);
        if (answer == mrNo) {
            EXPECT_EQ(ReadFileBytes(file), "old contents");
        }
    }
    // Written anew: a project whose modules were all left under "Available".
    EXPECT_EQ(EmbodiedInputsWritten(file), 0);
}

TEST_F(ModuleExportTest, FailedWriteLeavesTheOldFileAndDropsNothingLater) {
    const std::string file = folder.file("house.PRO", "old contents");
    // Writing the embodied block recalculates its inputs first; here that fails half-way.
    ModuleHooks().CalcEmbodiedInputs = [](TBunObject&) { throw ZorError("no room left for the embodied inputs"); };
    chooser.answers = {file};
    ui.ui.answers.push_back(mrYes);
    run([](TfrmExportProjectModules& d) {
        // The embodied module has to be among the exported ones; left under "Available" it would
        // be dropped, and its block is where the failure is meant to arise.
        Select(d.lsbActiveModulesAvailable, "Embodied CO2 Calculator");
        d.btnActiveModulesAssign->click();
        d.btnExport->click();
    });
    EXPECT_EQ(ReadFileBytes(file), "old contents");
    // The first message is the question about replacing the file, the second reports the failure
    // with the text of the thrown error.
    ASSERT_EQ(ui.ui.messages.size(), 2u);
    EXPECT_EQ(ui.ui.messages[1].type, MsgDlgType::Error);
    EXPECT_EQ(ui.ui.messages[1].message, "no room left for the embodied inputs");
    EXPECT_TRUE(project->UnusedModules.empty());
    EXPECT_FALSE(Program().RemoveUnusedModules);
}

TEST_F(ModuleExportTest, CancelledFileChoiceKeepsTheCollectedModules) {
    project->UnusedModules = {"mtWater"};
    // The empty name stands for a chooser closed without a choice.
    chooser.answers = {""};
    run([](TfrmExportProjectModules& d) { d.btnExport->click(); });
    // Differs from the dialog's own Cancel button, which empties this list.
    EXPECT_EQ(project->UnusedModules, (ModuleList{"mtWater"}));
    EXPECT_TRUE(ui.ui.messages.empty());
}
