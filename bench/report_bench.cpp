// A 40-page full report: how long its layout and its PDF file take.
#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <iostream>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "report/reportrenderer.h"
#include "reports/fullreport.h"

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is constructed, so the variable has
    // to be set before that line. A value already in the environment is kept, which lets the
    // benchmark run on a real display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    zor::InstallReportFonts();
    zor::ResetProgram();
    auto project = zor::TProject::make(nullptr);
    project->AddDesignVariation(true);
    zor::ReportContext context = zor::MakeReportContext(project.get(), false, "Kelvra V4.0.0");
    context.Header.ProjectName = "Benchmark House";
    // Boxed three-column rows over 39 pages; the page the shading and ventilation sections start makes 40.
    auto body = [](zor::TfrmReportFull& r) {
        zor::ReportCanvas& c = r.Report;
        // A pass on which CheckLinesLeft returns true prints nothing but still advances row, so
        // the printed row numbers can have gaps. The page number is tested again before the next
        // row goes out.
        for (int row = 0; c.CurrentPage() < 39; ++row) {
            if (r.CheckLinesLeft(1, true)) continue;
            c.ClearTabs();
            c.SetTab(25, zor::pjLeft, 60, 2, zor::BOXLINEALL, 0);
            c.SetTab(zor::ReportCanvas::AfterPrevious, zor::pjRight, 50, 2, zor::BOXLINEALL, 5);
            c.SetTab(zor::ReportCanvas::AfterPrevious, zor::pjCenter, 50, 2, zor::BOXLINEALL, 0);
            c.PrintLn("\tRow " + std::to_string(row) + "\t" + std::to_string(row * 1.5) + "\tcentred");
        }
    };
    using clock = std::chrono::steady_clock;
    zor::TfrmReportFull report(context);
    report.Sections.ConstructionDetails = body;
    const auto t0 = clock::now();
    const zor::ReportDocument& document = report.Execute();
    const auto t1 = clock::now();
    // The folder is created after t1, so making it counts towards the PDF time. Its destructor
    // deletes it and the PDF when main returns.
    QTemporaryDir dir;
    std::string error;
    const bool ok = zor::WriteReportPdf(document, dir.filePath(QStringLiteral("bench.pdf")).toStdString(), "bench", error);
    const auto t2 = clock::now();
    const double layout = std::chrono::duration<double>(t1 - t0).count();
    const double pdf = std::chrono::duration<double>(t2 - t1).count();
    std::cout << document.Pages.size() << " pages: layout " << layout << " s, PDF " << pdf << " s"
              << (ok ? "" : " (failed: " + error + ")") << "\n";
    // The exit code follows the PDF writing, so a script can tell a failed run without reading the
    // output.
    return ok ? 0 : 1;
}
