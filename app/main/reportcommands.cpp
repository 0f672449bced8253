// The report commands of the main window.
#include <QMdiSubWindow>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/result.h"
#include "main/mainwindow.h"
#include "platform/userinterface.h"
#include "report/reportpreview.h"
#include "report/summarypreview.h"
#include "reports/fullreport.h"
#include "reports/summaryreport.h"

namespace zor {

namespace {

// The current variation's floor areas and star rating worked out anew (the engine's results read
// first when a non-rating run read none); true when its result holds a rating to print.
bool RecomputeSummaryResult() {
    TDesignVariation* dv = CurrentProject ? CurrentProject->Current() : nullptr;
    if (!dv || !dv->Result) return false;
    try {
        dv->CalcFloorAreas();
        TResult& result = *dv->Result;
        if (result.reHeatEnergy == kResultNotSet) return result.ReadResults(dv->ConditionedFloorArea);
        return result.CalculateStarRating(dv->ConditionedFloorArea);
    } catch (const std::exception& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return false;
    }
}

}  // namespace

void TfrmMain::mnuReportBuildingDataClick(QObject*) {
    if (!CurrentProject) return;
    const ReportContext context =
        MakeReportContext(CurrentProject, NonRatingModeTicked(), AppTitle.toStdString());
    ShowFullReport(context, this);
}

void TfrmMain::ClosePreviewSummary() {
    for (QMdiSubWindow* window : MdiClient->subWindowList())
        if (window->windowTitle().contains(QStringLiteral("Preview - Summary"))) {
            window->close();
            return;
        }
}

void TfrmMain::mnuReportSummaryClick(QObject*) {
    ClosePreviewSummary();
    if (!CurrentProject) return;
    // The page being edited writes its pending edits back first.
    if (Databook && !Hidden()) Databook->SaveOnExit();
    if (!RecomputeSummaryResult()) return;
    ShowSummaryReport(MakeReportContext(CurrentProject, NonRatingModeTicked(), AppTitle.toStdString()), MdiClient);
}

bool TfrmMain::PrintSummaryToPdf(QObject*) {
    ClosePreviewSummary();
    if (!CurrentProject || !RecomputeSummaryResult()) return false;
    const std::string name = OutputFileName(".PDF");
    std::string failure;
    if (!name.empty()) {
        try {
            TfrmReportSummary report(MakeReportContext(CurrentProject, NonRatingModeTicked(), AppTitle.toStdString()));
            PrintToPdf(report, name);
            return true;
        } catch (const std::exception& e) {
            failure = std::string("\n") + e.what();
        }
    }
    UI().MessageDlg("", "Invalid file - " + name + "\nSimulation report not printed to PDF!" + failure,
                    MsgDlgType::Error, mbOK);
    return false;
}

}  // namespace zor
