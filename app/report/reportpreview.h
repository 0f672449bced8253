#pragma once
// The modal "Report Preview" window of the reports: the laid-out pages at 50 %, then a whole
// page fitted to the window once it shows, with Print (A4 portrait, full page) and "Save PDF…".
#include <QDialog>
#include <string>

#include "reports/canvas.h"

class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace zor {

struct ReportContext;

class TReportPreview : public QDialog {
    Q_OBJECT
public:
    // Title names the document in print jobs and PDF files.
    TReportPreview(ReportDocument Document, std::string Title, std::string SaveFolder, QWidget* parent = nullptr);
    ~TReportPreview() override;

    QPrintPreviewWidget* Preview() const { return preview_; }
    QPushButton* PrintButton() const { return print_; }
    QPushButton* SavePdfButton() const { return savePdf_; }
    const ReportDocument& Document() const { return document_; }

    // Prints through the printer dialog.
    void PrintReport();
    // Asks for a file name and writes the PDF; a failure shows its message.
    void SavePdf();

protected:
    void showEvent(QShowEvent* event) override;

private:
    ReportDocument document_;
    std::string title_;
    std::string saveFolder_;
    QPrinter* printer_ = nullptr;
    QPrintPreviewWidget* preview_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* savePdf_ = nullptr;
    bool fitted_ = false;
};

// Lays the full building data report out and shows it in the preview through the dialog runner.
void ShowFullReport(const ReportContext& Context, QWidget* parent);

}  // namespace zor
