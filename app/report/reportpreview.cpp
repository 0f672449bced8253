/*
 * Shows a laid-out report on screen and sends the same document to a printer or a PDF file. The
 * panel owns the document, and the preview, the print job and the PDF are all drawn from it by the
 * report renderer, each at its own resolution. The preview widget paints through a printer object
 * that the panel keeps for its whole life, while printing uses a separate one. The dialog wraps
 * the panel and fits the page once the window has its size; ShowFullReport builds the report and
 * runs that dialog.
 */
#include "report/reportpreview.h"

#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "config/globals.h"
#include "platform/dialogrunner.h"
#include "platform/filechooser.h"
#include "platform/userinterface.h"
#include "report/reportrenderer.h"
#include "reports/fullreport.h"

namespace zor {

namespace {

// The renderer places everything by its distance from the paper's corner. Zero margins and full
// page mode put the painter's origin there; otherwise the printer's margins would shift the whole
// report.
void setA4FullPage(QPrinter& printer) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setFullPage(true);
}

}  // namespace

TReportPreviewPanel::TReportPreviewPanel(ReportDocument Document, std::string Title, std::string SaveFolder,
                                         double Zoom, QWidget* parent)
    : QWidget(parent), document_(std::move(Document)), title_(std::move(Title)), saveFolder_(std::move(SaveFolder)) {
    // The font substitution has to be in place before the preview paints its first page.
    InstallReportFonts();
    // A QPrinter takes no QObject parent, so the panel deletes it itself in the destructor.
    printer_ = new QPrinter(QPrinter::ScreenResolution);
    setA4FullPage(*printer_);
    printer_->setDocName(QString::fromStdString(title_));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    print_ = new QPushButton(QStringLiteral("Print"), this);
    savePdf_ = new QPushButton(QStringLiteral("Save PDF…"), this);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    buttons->addWidget(print_);
    buttons->addWidget(savePdf_);
    buttons->addStretch();
    buttons->addWidget(close_);
    layout->addLayout(buttons);
    preview_ = new QPrintPreviewWidget(printer_, this);
    layout->addWidget(preview_, 1);
    // The preview asks for its pages again whenever it is updated, and they are drawn afresh from
    // document_, which therefore must stay unchanged in the panel.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { RenderReport(*printer, document_); });
    connect(print_, &QPushButton::clicked, this, &TReportPreviewPanel::PrintReport);
    connect(savePdf_, &QPushButton::clicked, this, &TReportPreviewPanel::SavePdf);
    preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    preview_->setZoomFactor(Zoom);
}

TReportPreviewPanel::~TReportPreviewPanel() {
    // The preview widget paints through the printer, so it goes first.
    delete preview_;
    preview_ = nullptr;
    delete printer_;
}

// Uses its own high resolution printer, so the choices made in the print dialog do not touch the
// preview. The dialog can change the page layout, which is why A4 is set a second time after it.
void TReportPreviewPanel::PrintReport() {
    QPrinter printer(QPrinter::HighResolution);
    setA4FullPage(printer);
    printer.setDocName(QString::fromStdString(title_));
    QPrintDialog dialog(&printer, this);
    if (RunDialog(dialog) != QDialog::Accepted) return;
    setA4FullPage(printer);  // the paper is always A4
    RenderReport(printer, document_);
}

void TReportPreviewPanel::SavePdf() {
    FileChooserRequest request;
    request.Title = "Save PDF";
    request.Filter = "PDF files (*.pdf)|*.pdf";
    request.InitialDir = saveFolder_;
    request.DefaultExt = "pdf";
    std::string fileName;
    // A cancelled file chooser ends here without writing anything.
    if (!FileChoosers().ChooseSave(request, fileName)) return;
    std::string error;
    if (!WriteReportPdf(document_, fileName, title_, error))
        UI().MessageDlg("Report Preview", error, MsgDlgType::Error, mbOK);
}

TReportPreview::TReportPreview(ReportDocument Document, std::string Title, std::string SaveFolder, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QStringLiteral("Report Preview"));
    auto* layout = new QVBoxLayout(this);
    panel_ = new TReportPreviewPanel(std::move(Document), std::move(Title), std::move(SaveFolder), 0.5, this);
    layout->addWidget(panel_);
    // Closing through the button ends the dialog as accepted.
    connect(panel_->CloseButton(), &QPushButton::clicked, this, &QDialog::accept);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TReportPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The fit needs the real size of the window, which the constructor does not have yet. The flag
    // limits it to the first showing, so a zoom chosen later survives hiding and showing again.
    if (!fitted_) {
        fitted_ = true;
        Preview()->updatePreview();
        Preview()->fitInView();
    }
}

// The finished document is handed over to the preview, which is a local and is destroyed as soon
// as RunDialog returns.
void ShowFullReport(const ReportContext& Context, QWidget* parent) {
    TfrmReportFull report(Context);
    TReportPreview preview(report.Execute(), "Kelvra Full Building Report", Program().ReportDirectory, parent);
    RunDialog(preview);
}

}  // namespace zor
