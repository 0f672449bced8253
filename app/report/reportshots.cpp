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

}  // namespace zor
