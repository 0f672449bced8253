#include "report/reportshots.h"

#include <QLabel>
#include <QPixmap>
#include <memory>

#include "report/reportpreview.h"
#include "report/reportrenderer.h"
#include "shots/shots.h"

namespace zor {

std::shared_ptr<const ReportDocument> RegisterReportPageShots(const std::string& NamePrefix, const ReportContext& Context) {
    InstallReportFonts();
    TfrmReportFull report(Context);
    const auto document = std::make_shared<const ReportDocument>(report.Execute());
    for (size_t i = 0; i < document->Pages.size(); ++i) {
        RegisterShot(NamePrefix + std::to_string(i + 1), [document, i]() -> std::unique_ptr<QWidget> {
            auto label = std::make_unique<QLabel>();
            label->setPixmap(QPixmap::fromImage(RenderReportPageImage(document->Pages[i], 100)));
            label->adjustSize();
            return label;
        });
    }
    return document;
}

void RegisterReportShots(const std::function<ReportContext()>& MakeContext) {
    const auto document = RegisterReportPageShots("report_full_page", MakeContext());
    RegisterShot("report_preview", [document]() -> std::unique_ptr<QWidget> {
        auto preview = std::make_unique<TReportPreview>(*document, "Kelvra Full Building Report", std::string());
        preview->setWindowState(Qt::WindowNoState);
        preview->resize(900, 700);
        return preview;
    });
}

void RegisterReportPageShots(const std::string& Prefix, const ReportContext& Context, const std::string& From) {
    InstallReportFonts();
    TfrmReportFull report(Context);
    const auto document = std::make_shared<ReportDocument>(report.Execute());
    size_t first = 0;
    for (size_t i = 0; i < document->Pages.size() && first == 0; ++i)
        for (const DrawOp& op : document->Pages[i].Ops)
            if (op.Kind == DrawKind::Text && op.Text == From) {
                first = i + 1;
                break;
            }
    for (size_t i = first == 0 ? 0 : first - 1; i < document->Pages.size(); ++i)
        RegisterShot(Prefix + std::to_string(i + 1), [document, i]() -> std::unique_ptr<QWidget> {
            auto label = std::make_unique<QLabel>();
            label->setPixmap(QPixmap::fromImage(RenderReportPageImage(document->Pages[i], 100)));
            label->adjustSize();
            return label;
        });
}

}  // namespace zor
