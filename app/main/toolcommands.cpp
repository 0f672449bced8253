// The main window's commands that open a dialog specified elsewhere or start an outside program:
// the viewer that compares runs, the library manager and updater, the defaults, Advanced and
// special-settings dialogs, rotating and mirroring the building, and the module commands no
// control invokes. Each prepares the dialog, shows it and afterwards brings the open project and
// the data book up to date.
#include <QTimer>
#include <cmath>
#include <memory>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/ventilation.h"
#include "config/configmodules.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "constructions/windowlibrary.h"
#include "databook/databook.h"
#include "library/libraryinformation.h"
#include "library/librarymanager.h"
#include "library/libraryupdaterclient.h"
#include "common/loadingscope.h"
#include "main/mainwindow.h"
#include "platform/dialogrunner.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"
#include "settings/advanceddlgs.h"
#include "settings/moduledlgs.h"
#include "settings/projectdefaultsdlg.h"
#include "settings/rotatemirrordlgs.h"
#include "settings/specialdlgs.h"

namespace zor {

namespace {

TDesignVariation* currentVariation() { return CurrentProject ? CurrentProject->Current() : nullptr; }

// Shows one of the Advanced dialogs on the open project, saving only after OK.
template <class Dialog>
void runAdvancedDialog(const char* caption) {
    Dialog dialog;
    dialog.SetCaption(QString::fromLatin1(caption));
    dialog.AttachProject(CurrentProject);
    dialog.LoadFromProject();
    if (RunDialog(dialog) == mrOk) dialog.SaveToProject();
}

// Shows one of the special-settings dialogs on the program's settings, saving only after OK.
template <class Dialog>
void runSpecialDialog(const char* caption) {
    Dialog dialog;
    dialog.SetCaption(QString::fromLatin1(caption));
    dialog.SetConfig(Program().SpecialConfig.get());
    dialog.LoadConfig();
    if (RunDialog(dialog) == mrOk) dialog.SaveConfig();
}

// The whole-degree part of a spin field's number.
int truncatedAngle(double value) { return static_cast<int>(std::trunc(value)); }

}  // namespace

// ---- the viewer ----

void TfrmMain::mnuCompareRunsClick(QObject*) {
    const std::string folder = Program().ProgramDirectory;
    auto fail = [] { UI().MessageDlg("", "Problem running compare program", MsgDlgType::Error, mbOK); };
    // A viewer that was never built or staged is named, so that the user knows what to build.
    const std::string program = folder + "Plotmira";
    if (!FileExists(program)) {
        UI().MessageDlg("", "Problem running compare program\r" + program + " is missing!", MsgDlgType::Error, mbOK);
        return;
    }
    // The viewer runs beside the rating program: its end is watched from the event loop, so that
    // the main window stays live while the user compares runs.
    auto viewer = std::make_shared<ChildProcess>();
    try {
        if (!viewer->Start({program}, folder)) return fail();
    } catch (const std::exception&) {
        return fail();
    }
    auto* watch = new QTimer(this);
    watch->setInterval(100);
    connect(watch, &QTimer::timeout, this, [viewer, watch, fail] {
        if (viewer->Poll()) return;
        watch->stop();
        watch->deleteLater();
        if ((viewer->ExitCode() & 0xFFFFFFFF) != 0) fail();
    });
    watch->start();
}

// ---- libraries ----

void TfrmMain::mnuLibraryManagerClick(QObject*) {
    TDesignVariation* dv = currentVariation();
    if (!dv) return;
    ShowLibraryManager(this, *dv, libraryManagerType_);
    if (Databook && Databook->IsPageActive("tbsConstructions")) Databook->ReloadActivePage();
}

void TfrmMain::mnuLibraryUpdaterClick(QObject*) {
    try {
        std::unique_ptr<LibraryUpdater_phpPortType> service = GetLibraryUpdaterPort();
        TfrmLibraryInformation dialog(this, service.get());
        RunDialog(dialog);
    } catch (const std::exception& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
    }
}

// ---- defaults ----

void TfrmMain::mnuConfigProjectDefaultsClick(QObject*) { ApplyProjectDefaults(0); }

void TfrmMain::FillEmbodiedDataFiles(QComboBox& Box) {
    const ProgramContext& p = Program();
    if (!p.ConfigLibrary) return;
    const TConfigLibrary& library = *p.ConfigLibrary;
    const std::string* entries[] = {&library.libEmbodiedCO2_File1, &library.libEmbodiedCO2_File2,
                                    &library.libEmbodiedCO2_File3, &library.libEmbodiedCO2_File4,
                                    &library.libEmbodiedCO2_File5};
    const std::string selected = p.Configuration ? p.Configuration->LIB_EmbodiedCO2 : std::string();
    for (size_t i = 0; i < std::size(entries); ++i) {
        if (i > 0 && entries[i]->empty()) continue;
        const std::string name = ExtractFileName(*entries[i]);
        Box.addItem(QString::fromStdString(name));
        if (name == selected) Box.setCurrentIndex(Box.count() - 1);
    }
}

void TfrmMain::ApplyProjectDefaults(int Page) {
    ProgramContext& p = Program();
    TfrmConfigProjectDefaults dialog(this);
    dialog.ShowLowerFolders(true);
    dialog.ShowWindowFolder(true);
    const bool projectOpen = CommandEnabled(QStringLiteral("mnuConfigureDefaults"));
    dialog.SetProjectOpen(projectOpen);
    dialog.SetCaption(QStringLiteral("Kelvra Defaults"));
    const std::string oldWindowFolder = p.WindowLibDirectory;
    const int kelvraTab = dialog.pgConfigDefaults->indexOf(dialog.tbsConfigKelvra);
    dialog.pgConfigDefaults->setTabVisible(kelvraTab, false);

    TDesignVariation* v = projectOpen ? currentVariation() : nullptr;
    float oldThreshold = p.UpDownResistanceThreshold;
    TVentModelTypes oldModel = vmSimple;
    const bool embodiedLibrary = EmbodiedLibraryPresent();
    if (v) {
        dialog.pgConfigDefaults->setCurrentIndex(Page);
        dialog.pgConfigDefaults->setTabVisible(kelvraTab, true);
        dialog.pgConfigDefaults->setCurrentIndex(Page);
        dialog.pnlEmbodied->setVisible(embodiedLibrary);
        dialog.FitHeightToProjectPanels();

        dialog.rbSimpleVentilation->setChecked(v->dvVentilationModel == vmSimple);
        dialog.rbNetworkVentilation->setChecked(v->dvVentilationModel != vmSimple);
        dialog.rbDeleteScratch->setChecked(v->dvDeleteScratch);
        dialog.rbRetainScratch->setChecked(!v->dvDeleteScratch);
        if (v->dvRatingMode == rmRating) {
            dialog.rbDeleteScratch->setEnabled(false);
            dialog.rbRetainScratch->setEnabled(false);
            // Unticking one radio button of a pair needs the group's exclusivity off for a moment.
            dialog.rbDeleteScratch->setAutoExclusive(false);
            dialog.rbDeleteScratch->setChecked(false);
            dialog.rbDeleteScratch->setAutoExclusive(true);
        }
        dialog.spinUpDownResistanceThreshold->SetValue(p.UpDownResistanceThreshold);
        dialog.cbxWriteTempFile->setChecked(p.Configuration && p.Configuration->WriteTemperatureFile);
        oldThreshold = p.UpDownResistanceThreshold;
        oldModel = v->dvVentilationModel;
        if (embodiedLibrary) {
            dialog.cbxEmbodied->clear();
            FillEmbodiedDataFiles(*dialog.cbxEmbodied);
        }
    }

    if (RunDialog(dialog) != mrOk) return;
    try {
        SaveProjectDefaults();
    } catch (const std::exception& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
    }
    if (!SameText(p.WindowLibDirectory, oldWindowFolder)) {
        FreeLibraryHistories();
        CheckCustomLibraries();
    }
    if (!v || !CurrentProject) return;
    p.UpDownResistanceThreshold = static_cast<float>(dialog.spinUpDownResistanceThreshold->Value());
    const bool byState = p.ConfigProjectDefaults && p.ConfigProjectDefaults->cfCO2EmissionsByState;
    const bool byStateChanged = CurrentProject->EmissionsByState != byState;
    CurrentProject->EmissionsByState = byState;
    v->dvDeleteScratch = dialog.rbDeleteScratch->isChecked();
    v->dvVentilationModel = dialog.rbSimpleVentilation->isChecked() ? vmSimple : vmNetwork;
    if (p.Configuration) {
        p.Configuration->WriteTemperatureFile = dialog.cbxWriteTempFile->isChecked();
        p.Configuration->LIB_EmbodiedCO2 = dialog.cbxEmbodied->currentText().toStdString();
    }
    if (p.UpDownResistanceThreshold != oldThreshold || v->dvVentilationModel != oldModel) InvalidateResults();
    if (byStateChanged && Databook) {
        if (Databook->IsPageActive("tbsHotwater")) Databook->HotwaterRatingModeChanged(true);
        if (Databook->IsPageActive("tbsLighting")) Databook->pgcDesignChange(Databook);
    }
    LoadingScope loading;
    if (Databook) Databook->RefreshTemperatureFile();
}

void TfrmMain::mnuConfigureDefaultsClick(QObject*) {}

// ---- Advanced and special settings ----

void TfrmMain::mnuAdvDiagnosticsClick(QObject*) { runAdvancedDialog<TfrmConfigAdvDiagnostics>("Diagnostics"); }
void TfrmMain::mnuAdvGroundModelParametersClick(QObject*) {
    runAdvancedDialog<TfrmConfigAdvGroundModelParam>("Ground Model Parameters");
}
void TfrmMain::mnuAdvInitialisationClick(QObject*) { runAdvancedDialog<TfrmConfigAdvInitialisation>("Initialisation"); }
void TfrmMain::mnuAdvNumericsClick(QObject*) { runAdvancedDialog<TfrmConfigAdvNumerics>("Numerics"); }
void TfrmMain::mnuAdvShadingCalculationClick(QObject*) {
    runAdvancedDialog<TfrmConfigAdvShadingCalc>("Shading Calculation");
}
void TfrmMain::VentilationControlParametersClick(QObject*) {
    runSpecialDialog<TfrmSpecialVentilationControlParametersDlg>("Ventilation Control Parameters");
}
void TfrmMain::CeilingFanControlClick(QObject*) { runSpecialDialog<TfrmSpecialCeilingFanControlDlg>("Ceiling Fan Control"); }

// ---- rotate and mirror ----

void TfrmMain::mnuRotateBuildingClick(QObject*) {
    TDesignVariation* dv = currentVariation();
    if (!dv) return;
    TfrmRotateBuilding dialog;
    if (RunDialog(dialog) != mrOk) return;
    const int angle = truncatedAngle(dialog.spinRotate->Value());
    if (Databook) {
        Databook->rotateVentilationAzimuth(angle);
        Databook->setVentilation(dv->Ventilation.get());
    }
    dv->RotateBuilding(angle);
    if (Databook && Databook->IsPageActive("tbsElements")) Databook->ReloadActivePage();
}

void TfrmMain::mnuMirrorBuildingClick(QObject*) {
    if (!currentVariation()) return;
    TfrmMirrorBuilding2 dialog;
    if (RunDialog(dialog) != mrOk) return;
    const int axis = truncatedAngle(dialog.spinMirrorAngle->Value());
    if (dialog.rbDVnew->isChecked() && Databook) {
        // The new variation is the one to mirror: when its name was cancelled there is none, and
        // the current variation stays as it is.
        const TDesignVariation* before = currentVariation();
        const int count = CurrentProject->DesignVariations->GetCount();
        Databook->NewDesignVariation();
        if (!CurrentProject || CurrentProject->DesignVariations->GetCount() == count ||
            currentVariation() == before)
            return;
    }
    TDesignVariation* dv = currentVariation();
    if (!dv) return;
    dv->MirrorBuilding(axis);
    const int azimuth =
        MirrorAzimuth(dv->Ventilation ? static_cast<int>(std::lround(dv->Ventilation->veAzimuth)) : 0, axis);
    if (Databook) {
        Databook->setVentilationAzimuth(azimuth);
        if (Databook->IsPageActive("tbsElements")) Databook->ReloadActivePage();
    }
}

// ---- module commands no control invokes ----

void TfrmMain::mnuConfigModulesClick(QObject*) {
    setWindowTitle(QStringLiteral("Kelvra V") + QString::fromStdString(GetVersionInfoString("FileVersion")));
    // The dialog starts with a copy of the program's module list.
    TfrmConfigModules dialog(this);
    RunDialog(dialog);
    const ProgramContext& p = Program();
    if (btnRunFeedback) btnRunFeedback->setVisible(p.ProjectFeedback);
    if (btnRunHevzo) btnRunHevzo->setVisible(p.ProjectHevzo);
    // The module switches are the program's own for the session: no settings file holds them, so
    // there is nothing to write back.
}

void TfrmMain::mnuExportEnvelopeModulesClick(QObject*) {
    ProgramContext& p = Program();
    if (CurrentProject) {
        const bool remove = p.RemoveUnusedModules;
        p.RemoveUnusedModules = true;
        CurrentProject->CollectUnusedModules();
        p.RemoveUnusedModules = remove;
    }
    TfrmExportProjectModules dialog(this);
    dialog.setWindowTitle(QStringLiteral("Export building envelope with the following modules"));
    dialog.SetProject(CurrentProject);
    RunDialog(dialog);
}

}  // namespace zor
