// The report commands of the main window.
#include "main/mainwindow.h"
#include "report/reportpreview.h"
#include "reports/fullreport.h"

namespace zor {

void TfrmMain::mnuReportBuildingDataClick(QObject*) {
    if (!CurrentProject) return;
    const ReportContext context =
        MakeReportContext(CurrentProject, NonRatingModeTicked(), AppTitle.toStdString());
    ShowFullReport(context, this);
}

}  // namespace zor
