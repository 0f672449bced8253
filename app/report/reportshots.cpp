/*
 * Registers report pages and preview windows as named pictures. A report is laid out once, its
 * document goes into a shared pointer, and registerPages adds one factory per page; the widget and
 * its picture are made only when a factory is called. The factories hold the document through that
 * pointer, so it outlives the call that registered them.
 */
#include "report/reportshots.h"

#include <QLabel>
#include <QMdiArea>
#include <QPixmap>
#include <memory>

#include "report/reportpreview.h"
#include "report/reportrenderer.h"
#include "report/summarypreview.h"
#include "shots/shots.h"

namespace zor {

namespace {

// Registers Prefix + N for pages N = First + 1 ... of the document.
void registerPages(const std::string& Prefix, const std::shared_ptr<const ReportDocument>& Document, size_t First) {
    for (size_t i = First; i < Document->Pages.size(); ++i)
        RegisterShot(Prefix + std::to_string(i + 1), [Document, i]() -> std::unique_ptr<QWidget> {
            auto label = std::make_unique<QLabel>();
            label->setPixmap(QPixmap::fromImage(RenderReportPageImage(Document->Pages[i], 100)));
            // The whole page: adjustSize would stop at two thirds of the screen.
            label->resize(label->sizeHint());
            return label;
        });
}

std::shared_ptr<const ReportDocument> fullReport(const ReportContext& Context) {
    // Fonts first: "Times New Roman" has to resolve to the report's serif face by the time the
    // pages are drawn.
    InstallReportFonts();
    TfrmReportFull report(Context);
    return std::make_shared<const ReportDocument>(report.Execute());
}

}  // namespace

std::shared_ptr<const ReportDocument> RegisterReportPageShots(const std::string& NamePrefix, const ReportContext& Context) {
    const auto document = fullReport(Context);
    registerPages(NamePrefix, document, 0);
    return document;
}

void RegisterReportShots(const std::function<ReportContext()>& MakeContext) {
    // The preview shot reuses the document laid out for the page shots, so MakeContext and the
    // layout run a single time.
    const auto document = RegisterReportPageShots("report_full_page", MakeContext());
    RegisterShot("report_preview", [document]() -> std::unique_ptr<QWidget> {
        auto preview = std::make_unique<TReportPreview>(*document, "Kelvra Full Building Report", std::string());
        preview->setWindowState(Qt::WindowNoState);
        preview->resize(900, 700);
        return preview;
    });
}

void RegisterReportPageShots(const std::string& Prefix, const ReportContext& Context, const std::string& From) {
    const auto document = fullReport(Context);
    // Here first is a page number counted from 1, with 0 for "not found"; a value above 0 also
    // ends the outer loop, as break leaves only the inner one. With From on the third page, i = 2
    // gives first = 3, registration starts at index 2 and the first shot is Prefix + "3".
    size_t first = 0;
    for (size_t i = 0; i < document->Pages.size() && first == 0; ++i)
        for (const DrawOp& op : document->Pages[i].Ops)
            if (op.Kind == DrawKind::Text && op.Text == From) {
                first = i + 1;
                break;
            }
    registerPages(Prefix, document, first == 0 ? 0 : first - 1);
}

void RegisterSummaryReportShots(const std::string& Prefix, const ReportContext& Context, bool WithPreview) {
    InstallReportFonts();
    TfrmReportSummary report(Context);
    const auto document = std::make_shared<const ReportDocument>(report.Execute());
    registerPages(Prefix, document, 0);
    if (!WithPreview) return;
    RegisterShot("report_summary_preview", [document]() -> std::unique_ptr<QWidget> {
        // The preview as the main window's MDI area shows it.
        auto area = std::make_unique<QMdiArea>();
        area->resize(900, 700);
        // The area takes ownership in addSubWindow, so the preview needs no smart pointer of its
        // own.
        auto* preview = new TSummaryPreview(*document, std::string());
        area->addSubWindow(preview);
        preview->showMaximized();
        return area;
    });
}

}  // namespace zor
