#pragma once
// The previews of the reports: the laid-out pages with Print (A4 portrait, full page), "Save PDF…"
// and Close. The full report shows them in the modal "Report Preview" (at 50 %, then a whole page
// fitted to the window once it shows); the summary in a window of the main window's MDI area.
#include <QDialog>
#include <QWidget>
#include <string>

#include "reports/canvas.h"

class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace zor {

struct ReportContext;

// The buttons and the pages of a preview.
class TReportPreviewPanel : public QWidget {
    Q_OBJECT
public:
    // Title names the document in print jobs and PDF files; Zoom is the pages' first zoom factor.
    TReportPreviewPanel(ReportDocument Document, std::string Title, std::string SaveFolder, double Zoom,
                        QWidget* parent = nullptr);
    ~TReportPreviewPanel() override;

    QPrintPreviewWidget* Preview() const { return preview_; }
    QPushButton* PrintButton() const { return print_; }
    QPushButton* SavePdfButton() const { return savePdf_; }
    QPushButton* CloseButton() const { return close_; }
    const ReportDocument& Document() const { return document_; }

    // Prints through the printer dialog.
    void PrintReport();
    // Asks for a file name and writes the PDF; a failure shows its message.
    void SavePdf();

private:
    ReportDocument document_;
    std::string title_;
    std::string saveFolder_;
    QPrinter* printer_ = nullptr;
    QPrintPreviewWidget* preview_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* savePdf_ = nullptr;
    QPushButton* close_ = nullptr;
};

// The modal "Report Preview", maximised.
class TReportPreview : public QDialog {
    Q_OBJECT
public:
    TReportPreview(ReportDocument Document, std::string Title, std::string SaveFolder, QWidget* parent = nullptr);

    TReportPreviewPanel* Panel() const { return panel_; }
    QPrintPreviewWidget* Preview() const { return panel_->Preview(); }
    QPushButton* PrintButton() const { return panel_->PrintButton(); }
    QPushButton* SavePdfButton() const { return panel_->SavePdfButton(); }
    const ReportDocument& Document() const { return panel_->Document(); }
    void PrintReport() { panel_->PrintReport(); }
    void SavePdf() { panel_->SavePdf(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TReportPreviewPanel* panel_ = nullptr;
    bool fitted_ = false;
};

// Lays the full building data report out and shows it in the preview through the dialog runner.
void ShowFullReport(const ReportContext& Context, QWidget* parent);

}  // namespace zor
