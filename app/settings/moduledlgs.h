#pragma once
// The two dialogs about the program's modules. "Configure modules" switches the program-wide module
// switches, keeping the module keyword list in step, and on OK loads or frees the modules' tables by
// comparing the switches with their state at opening. The module export writes the open project to
// a file of the user's choice less the data of the modules left under "Available".
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "config/modulelibraries.h"

namespace zor {

class TProject;

// The rows of the module switches dialog, top to bottom; each row's keyword is the same entry of
// ModuleSwitchKeywords.
enum ModuleSwitchRow {
    msLighting,
    msHotwater,
    msWater,
    msHeating,
    msZEHAppliance,
    msZEHLighting,
    msZEHCooling,
    msThermostat,
    msNFRCGlazing,
    msOccupants,
    msAuditor,
    msBrisko,
    msHevzo,
    msFeedback,
    msRemoveUnusedModules,
    ModuleSwitchRowCount
};
using ModuleSwitchStates = std::array<bool, ModuleSwitchRowCount>;

// The switches of the rows as they are now.
ModuleSwitchStates CurrentModuleSwitches();

// The load and free routines of the modules' tables; the program's own unless a test puts
// recorders in their place.
struct ModuleTableRoutines {
    std::function<void()> LoadHotwaterModuleLibraries = zor::LoadHotwaterModuleLibraries;
    std::function<void()> FreeHotwaterModuleLibraries = zor::FreeHotwaterModuleLibraries;
    std::function<void()> LoadWaterModuleLibraries = zor::LoadWaterModuleLibraries;
    std::function<void()> FreeWaterModuleLibraries = zor::FreeWaterModuleLibraries;
    std::function<void()> LoadZEHApplianceLibraries = zor::LoadZEHApplianceLibraries;
    std::function<void()> FreeZEHApplianceLibraries = zor::FreeZEHApplianceLibraries;
    std::function<void()> LoadZEHCoolingLibraries = zor::LoadZEHCoolingLibraries;
    std::function<void()> FreeZEHCoolingLibraries = zor::FreeZEHCoolingLibraries;
    std::function<void()> LoadHeatingLibraries = zor::LoadHeatingLibraries;
    std::function<void()> FreeHeatingLibraries = zor::FreeHeatingLibraries;
    std::function<void()> LoadLightingModuleLibraries = zor::LoadLightingModuleLibraries;
    std::function<void()> FreeLightingModuleLibraries = zor::FreeLightingModuleLibraries;
    std::function<void()> LoadZEHLightingLibraries = zor::LoadZEHLightingLibraries;
    std::function<void()> FreeZEHLightingLibraries = zor::FreeZEHLightingLibraries;
    std::function<void()> LoadSpaceConditioningLibraries = zor::LoadSpaceConditioningLibraries;
    std::function<void()> FreeSpaceConditioningLibraries = zor::FreeSpaceConditioningLibraries;
    std::function<void()> LoadCO2EmissionLibraries = zor::LoadCO2EmissionLibraries;
    std::function<void()> FreeCO2EmissionLibraries = zor::FreeCO2EmissionLibraries;
};

// Loads the tables of the modules switched on since Was and frees those of the modules switched
// off: hot water, water, Hevzo appliances and cooling each by itself; lighting and Hevzo lighting
// together (Hevzo lighting needs a part of the lighting tables); space heating; the space
// conditioning of Hevzo cooling or space heating; the CO2 factors of Hevzo lighting, Hevzo cooling
// or space heating.
void RunModuleFollowUps(const ModuleSwitchStates& Was, const ModuleSwitchStates& Is, const ModuleTableRoutines& Routines);

class TfrmConfigModules : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConfigModules(QWidget* owner = nullptr);

    // The keyword list that CANCEL restores: emptied, then the entries of List when one is given.
    // The dialog starts with a copy of the program's list.
    void CopyKeywords(const std::vector<std::string>* List);

    ModuleTableRoutines Routines;

    QCheckBox *chkLighting, *chkHotwater, *chkWater, *chkSpaceHeating;
    QCheckBox *chkZEHAppliances, *chkZEHLighting, *chkZEHCooling;
    QCheckBox *chkThermostat, *chkNFRCGlazing, *chkOccupants, *chkAuditor;
    QCheckBox *chkBrisko, *chkHevzo, *chkFeedback;
    QCheckBox* chkRemoveUnusedModules;
    QPushButton *btnReset, *btnOK, *btnCancel;

    QCheckBox* Box(ModuleSwitchRow Row) const { return boxes_[Row]; }

    // The close box and Escape act as CANCEL: without it the switches would change while their
    // tables stay as they were.
    void reject() override;

private:
    void chkClick(ModuleSwitchRow Row);
    void setBoxesFromOpeningState();
    void btnOKClick();
    void btnCancelClick();
    void btnResetClick();

    std::array<QCheckBox*, ModuleSwitchRowCount> boxes_{};
    ModuleSwitchStates opening_{};
    std::vector<std::string> keywords_;
};

class TfrmExportProjectModules : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExportProjectModules(QWidget* owner = nullptr);

    void SetProject(TProject* Project) { project_ = Project; }
    // The Active list from the switches, the In-active list from the project's dropped modules,
    // and the arrow buttons of both panels.
    void FillLists();

    QCheckBox* chkEnvelope;
    QListWidget *lsbActiveModulesAvailable, *lsbActiveModulesSelected;
    QPushButton *btnActiveModulesAssign, *btnActiveModulesUnAssign;
    QListWidget *lsbInActiveModulesAvailable, *lsbInActiveModulesSelected;
    QPushButton *btnInActiveModulesAssign, *btnInActiveModulesUnAssign;
    QPushButton *btnExport, *btnCancel;

    // The close box and Escape act as CANCEL.
    void reject() override;

private:
    struct Panel {
        QListWidget *available, *selected;
        QPushButton *assign, *unassign;
    };
    QWidget* makePanel(const QString& caption, const QString& name, Panel& panel);
    void setButtons(const Panel& panel);
    void move(const Panel& panel, QListWidget* from, QListWidget* to);
    void btnExportClick();
    void btnCancelClick();
    void exportProject();

    Panel active_{}, inactive_{};
    TProject* project_ = nullptr;
};

}  // namespace zor
