// The Debug menu: developer commands the program keeps hidden. They write the deck, fill the
// project with sample data, rate the results the last engine run left, and list the current
// variation's zones, partitions and ventilation.
#include <memory>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/result.h"
#include "databook/databook.h"
#include "main/debugwindow.h"
#include "main/mainwindow.h"
#include "platform/dialogrunner.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

void showDebugWindow(TfrmMain* owner, const QString& caption, bool zones) {
    auto window = std::make_unique<TfrmDebug>(owner);
    window->SetCaption(caption);
    window->setProject(CurrentProject);
    if (zones) {
        window->ShowZones();
    } else {
        TDesignVariation* dv = CurrentProject->Current();
        if (dv && dv->Ventilation) window->ShowVentilation(*dv->Ventilation, nullptr);
    }
    RunDialog(*window);
}

}  // namespace

void TfrmMain::mnuDbgShowReportClick(QObject*) {}

void TfrmMain::WriteSCRATCH1Click(QObject*) {
    if (!CurrentProject) return;
    try {
        CurrentProject->WriteScratch();
    } catch (const std::exception& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
    }
}

void TfrmMain::mnuDebugDatafillClick(QObject*) {
    if (!CurrentProject) return;
    CurrentProject->FillTestData();
    if (TDesignVariation* dv = CurrentProject->Current()) dv->FillTestData();
    if (Databook) Databook->ReloadActivePage();
}

void TfrmMain::mnuDebugCalculateStarRatingClick(QObject* sender) {
    if (!CurrentProject) {
        UI().MessageDlg("", "TESTING ONLY: Must load a project before calculating a star rating", MsgDlgType::Custom, mbOK);
        return;
    }
    mnuCheckDataClick(sender ? sender : mnuDebugCalculateStarRating);
    if (TDesignVariation* dv = CurrentProject ? CurrentProject->Current() : nullptr) {
        // The engine is not run: the rating comes from whatever results the last run left.
        dv->Result = TResult::make(dv, true);
        try {
            dv->Result->ReadResults(dv->HabitableFloorArea);
        } catch (const std::exception& e) {
            UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        }
    }
    mnuReportSummaryClick(sender);
}

void TfrmMain::mnuDebugZonesClick(QObject*) {
    if (!CurrentProject) {
        UI().MessageDlg("", "TESTING ONLY: Must load a project before debugging.", MsgDlgType::Custom, mbOK);
        return;
    }
    showDebugWindow(this, QStringLiteral("Debug Zones"), true);
}

void TfrmMain::mnuDebugVentilationClick(QObject*) {
    if (!CurrentProject) {
        UI().MessageDlg("", "TESTING ONLY: Must load a project before debugging.", MsgDlgType::Custom, mbOK);
        return;
    }
    showDebugWindow(this, QStringLiteral("Debug Ventilation"), false);
}

}  // namespace zor
