/*
 * Shows the summary report in an MDI window around a preview panel, or writes it to a PDF file;
 * both ways lay the report out afresh with Execute.
 */
#include "report/summarypreview.h"

#include <QMdiArea>
#include <QPushButton>

#include "config/globals.h"
#include "platform/errors.h"
#include "report/reportrenderer.h"

namespace zor {

TSummaryPreview::TSummaryPreview(ReportDocument Document, std::string SaveFolder, QWidget* parent)
    : QMdiSubWindow(parent) {
    setObjectName(QStringLiteral("ReportPreviewSummary"));
    // Closing deletes the window, so a pointer kept from ShowSummaryReport is invalid from then
    // on.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromLatin1(SummaryPreviewCaption));
    panel_ = new TReportPreviewPanel(std::move(Document), SummaryReportTitle, std::move(SaveFolder), 0.76, this);
    setWidget(panel_);
    connect(panel_->CloseButton(), &QPushButton::clicked, this, &QMdiSubWindow::close);
}

TSummaryPreview* ShowSummaryReport(const ReportContext& Context, QMdiArea* Area) {
    TfrmReportSummary report(Context);
    auto* preview = new TSummaryPreview(report.Execute(), Program().ReportDirectory);
    Area->addSubWindow(preview);
    // Placed at 10, 10 for when the user restores it from its maximised state.
    preview->move(10, 10);
    preview->showMaximized();
    return preview;
}

void PrintToPdf(TfrmReportSummary& Report, const std::string& FileName) {
    InstallReportFonts();
    std::string error;
    // WriteReportPdf signals failure by its result and a message; here that becomes an exception
    // with the same message.
    if (!WriteReportPdf(Report.Execute(), FileName, SummaryReportTitle, error)) throw InOutError(error);
}

}  // namespace zor
