/*
 * Registers named shots of the settings dialogs, each paired with a function that builds one
 * dialog, fills it with sample data and hands it over as a widget. The sample data behind them is
 * made on first use and then shared: the program-wide project defaults, one sample project and one
 * special settings object. A dialog that edits such an object is given it first and loads from it
 * afterwards. The export dialog has a project of its own, and its builder also works the dialog's
 * controls to reach the state wanted.
 */
#include <string>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "settings/advanceddlgs.h"
#include "settings/moduledlgs.h"
#include "settings/projectdefaultsdlg.h"
#include "settings/rotatemirrordlgs.h"
#include "settings/specialdlgs.h"
#include "shots/shots.h"

namespace zor {

namespace {
// The defaults of a program installed in /opt/kelvra, a window type and a few options set.
void sampleDefaults() {
    ProgramContext& p = Program();
    // Defaults that are already in place are kept, so the sample values go in at most once,
    // however many tabs are built.
    if (p.ConfigProjectDefaults) return;
    p.ConfigProjectDefaults = TConfigProjectDefaults::make(nullptr, false);
    TConfigProjectDefaults& d = *p.ConfigProjectDefaults;
    const std::string root = "/opt/kelvra/";
    // The root ends in a slash, as do all the directories set here, so this one becomes
    // /opt/kelvra/OUTPUT/.
    d.cfOutputDirectory = root + "OUTPUT/";
    d.cfProjectDirectory = "/home/assessor/Projects/";
    d.cfClientDetailsDirectory = "/home/assessor/Projects/Clients/";
    d.cfSiteDetailsDirectory = "/home/assessor/Projects/Sites/";
    d.cfAssessorDetailsDirectory = "/home/assessor/Projects/";
    d.cfTemperatureDirectory = root + "Temperatures/";
    d.cfReportDirectory = "/home/assessor/Reports/";
    d.cfLibraryDirectory = root + "LIB/";
    d.cfWindowLibDirectory = root + "LIB/WINDOWS/";
    d.cfHelpDirectory = root + "HELP/";
    d.cfWeatherDirectory = root + "LIB/WEATHER/";
    d.cfRainfallDirectory = root + "LIB/RAINFALL/";
    d.cfDebugDirectory = root + "DEBUG/";
    d.cfWindowType = "Sliding";
    // Sizes and switches are given as text here, a number in quotes and a switch as the word true.
    d.cfWindowHeightValue = "1200";
    d.cfWindowWidthValue = "1800";
    d.cfWindowWeatherStrippedChk = "true";
    d.cfDoorWeatherStrippedChk = "true";
}

// The defaults dialog as the defaults command shows it, on the given tab.
std::unique_ptr<QWidget> defaultsTab(int tab) {
    // The defaults are put in place before the dialog is constructed, so that anything it reads
    // from them is there.
    sampleDefaults();
    auto dialog = std::make_unique<TfrmConfigProjectDefaults>();
    dialog->SetCaption(QStringLiteral("Project Defaults"));
    dialog->ShowLowerFolders(true);
    dialog->ShowWindowFolder(true);
    // A list can only select an entry it has, so the item is added before the index is set.
    dialog->cbxEmbodied->addItem(QStringLiteral("EmbodiedCO2.dat"));
    dialog->cbxEmbodied->setCurrentIndex(0);
    dialog->spinUpDownResistanceThreshold->SetValue(0.05);
    dialog->pgConfigDefaults->setCurrentIndex(tab);
    return dialog;
}

// A new project, with np(8) and two listing switches on.
TProject& sampleProject() {
    // Built on the first call and kept until the program ends. The dialogs attached to it share
    // this one project, so a change made through one of them would show in the others.
    static const std::unique_ptr<TProject> project = [] {
        auto p = TProject::make(nullptr, true);
        // np(8) counts from one, so it is the last entry here, at index 7; the two other switches
        // are at indexes 0 and 2.
        p->prNp = {1, 0, 1, 0, 0, 0, 0, 1};
        return p;
    }();
    return *project;
}

// An Advanced dialog as its menu command shows it, under the caption the command gives it.
template <class Dialog>
std::unique_ptr<QWidget> advanced(const char* caption) {
    auto dialog = std::make_unique<Dialog>();
    dialog->SetCaption(QString::fromLatin1(caption));
    // The project has to be attached before the load, which takes the values for the fields from
    // it.
    dialog->AttachProject(&sampleProject());
    dialog->LoadFromProject();
    return dialog;
}

// Both special dialogs edit this one object. They keep only a pointer to it, so it is static and
// outlives them.
TSpecialConfig& sampleSpecial() {
    static TSpecialConfig settings("special.ini");
    return settings;
}
}  // namespace

// The builders capture nothing, so they do not depend on anything local to this function, and each
// run makes a fresh dialog.
void RegisterSettingsShots() {
    RegisterShot("defaults-kelvra", [] { return defaultsTab(0); });
    RegisterShot("defaults-shading", [] { return defaultsTab(1); });
    RegisterShot("defaults-elements", [] { return defaultsTab(2); });
    RegisterShot("defaults-directories", [] { return defaultsTab(3); });
    RegisterShot("advanced-diagnostics", [] { return advanced<TfrmConfigAdvDiagnostics>("Diagnostics"); });
    RegisterShot("advanced-ground-model",
                 [] { return advanced<TfrmConfigAdvGroundModelParam>("Ground Model Parameters"); });
    RegisterShot("advanced-initialisation", [] { return advanced<TfrmConfigAdvInitialisation>("Initialisation"); });
    RegisterShot("advanced-numerics", [] { return advanced<TfrmConfigAdvNumerics>("Numerics"); });
    RegisterShot("advanced-shading-calculation",
                 [] { return advanced<TfrmConfigAdvShadingCalc>("Shading Calculation"); });
    RegisterShot("special-ventilation-control", [] {
        auto dialog = std::make_unique<TfrmSpecialVentilationControlParametersDlg>();
        dialog->SetCaption(QStringLiteral("Ventilation Control Parameters"));
        // LoadConfig throws an internal error when no settings object has been set, so this call
        // comes first.
        dialog->SetConfig(&sampleSpecial());
        dialog->LoadConfig();
        return dialog;
    });
    RegisterShot("special-ceiling-fans", [] {
        auto dialog = std::make_unique<TfrmSpecialCeilingFanControlDlg>();
        dialog->SetCaption(QStringLiteral("Ceiling Fan Control"));
        dialog->SetConfig(&sampleSpecial());
        dialog->LoadConfig();
        return dialog;
    });
    RegisterShot("rotate-building", [] { return std::make_unique<TfrmRotateBuilding>(); });
    RegisterShot("mirror-building", [] {
        auto dialog = std::make_unique<TfrmMirrorBuilding2>();
        dialog->spinMirrorAngle->SetValue(30);
        return dialog;
    });
    // The default switches, which turn every assessment module on.
    RegisterShot("configure-modules", [] { return std::make_unique<TfrmConfigModules>(); });
    // A project that drops its embodied-CO2 data, with Lighting already moved to export.
    RegisterShot("export-modules", [] {
        // The dialog is handed a raw pointer, so the project is static and stays alive after the
        // builder returns. It is separate from sampleProject so that its unused module does not
        // reach the other dialogs.
        static const std::unique_ptr<TProject> project = [] {
            auto p = TProject::make(nullptr, true);
            p->UnusedModules = {"mtEmbodied"};
            return p;
        }();
        auto dialog = std::make_unique<TfrmExportProjectModules>();
        dialog->SetProject(project.get());
        dialog->FillLists();
        // Rows are picked by their visible text, and each row is set to selected or not, so
        // nothing selected earlier remains. The lists must be filled before this loop, or it has
        // no rows to walk.
        for (int i = 0; i < dialog->lsbActiveModulesAvailable->count(); ++i)
            dialog->lsbActiveModulesAvailable->item(i)->setSelected(
                dialog->lsbActiveModulesAvailable->item(i)->text() == QStringLiteral("Lighting"));
        // A click made by code runs the same handler as the user's, so the move to export goes
        // through the dialog's own logic.
        dialog->btnActiveModulesAssign->click();
        return dialog;
    });
}

}  // namespace zor
