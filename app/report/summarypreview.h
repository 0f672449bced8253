#pragma once
// The summary report's outputs: its preview, a window of the main window's MDI area that the
// program closes again by its caption, and its PDF file, written without any dialog.
#include <QMdiSubWindow>
#include <string>

#include "report/reportpreview.h"
#include "reports/summaryreport.h"

class QMdiArea;

namespace zor {

inline constexpr const char* SummaryReportTitle = "Kelvra Summary Report";
// The preview's caption; the main window finds the window by its part "Preview - Summary".
inline constexpr const char* SummaryPreviewCaption = "Report Preview - Summary";

// The preview window: the pages at 76 %, maximised in the MDI area; Close closes it.
class TSummaryPreview : public QMdiSubWindow {
    Q_OBJECT
public:
    TSummaryPreview(ReportDocument Document, std::string SaveFolder, QWidget* parent = nullptr);
    TReportPreviewPanel* Panel() const { return panel_; }

private:
    TReportPreviewPanel* panel_ = nullptr;
};

// Lays the summary out and shows it in a new preview window of Area, which deletes itself when
// closed.
TSummaryPreview* ShowSummaryReport(const ReportContext& Context, QMdiArea* Area);

// Lays the summary out and writes it to FileName as a PDF, without any dialog, through a
// temporary file renamed over the old one. A failure raises InOutError naming the file and
// leaves an older file of that name as it was.
void PrintToPdf(TfrmReportSummary& Report, const std::string& FileName);

}  // namespace zor
