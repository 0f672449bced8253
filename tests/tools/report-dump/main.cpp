// report-dump --full|--summary --fixture NAME [--dump FILE] [--pdf FILE] [--png FOLDER]
// Lays out a fixture's full building data report or its summary report and writes it as a dump
// of its drawing operations (to standard output without --dump), as a PDF file, and as one PNG
// per page.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "report/reportrenderer.h"
#include "reportfixtures.h"
#include "reports/fullreport.h"
#include "reports/summaryreport.h"

namespace {

// Turns command-line options into one report document and writes that document in up to three
// forms. main() parses the options, builds the fixture, lays out the chosen report and then writes
// dump, PDF and PNG pages in that order, stopping at the first output that fails. The exit code is
// 2 for bad arguments, 1 for a failure while working and 0 for success.
int usage() {
    std::cerr << "usage: report-dump --full|--summary --fixture NAME [--dump FILE] [--pdf FILE] [--png FOLDER]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before fonts and images are used.
    QGuiApplication app(argc, argv);
    bool full = false, summary = false;
    std::string fixture, dump, pdf, png;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as it stands and moves i past it; false means the option was the
        // last argument and has no value.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        if (arg == "--full") full = true;
        else if (arg == "--summary") summary = true;
        else if (arg == "--fixture") { if (!value(fixture)) return usage(); }
        else if (arg == "--dump") { if (!value(dump)) return usage(); }
        else if (arg == "--pdf") { if (!value(pdf)) return usage(); }
        else if (arg == "--png") { if (!value(png)) return usage(); }
        else return usage();
    }
    // Equal flags mean that neither report or both were asked for; exactly one is required.
    if (full == summary || fixture.empty()) return usage();
    try {
        zortest::ReportFixture f = zortest::MakeReportFixture(fixture);
        // Both report objects live to the end of the block because document is bound by reference
        // and read by every output below; just the chosen one is executed.
        zor::TfrmReportFull fullReport(f.Context);
        zor::TfrmReportSummary summaryReport(f.Context);
        const zor::ReportDocument& document = full ? fullReport.Execute() : summaryReport.Execute();
        const std::string title = full ? "Kelvra Full Building Report" : "Kelvra Summary Report";
        const std::string text = zor::DumpDocument(document);
        // The dump goes to standard output when no file of any kind is asked for, so --pdf alone
        // prints none.
        if (dump.empty() && pdf.empty() && png.empty()) std::cout << text;
        if (!dump.empty()) {
            std::ofstream out(dump, std::ios::binary);
            out << text;
            // A stream that could not be opened stays in its failed state, so this one check
            // covers opening and writing.
            if (!out.flush()) {
                std::cerr << "report-dump: cannot write " << dump << "\n";
                return 1;
            }
        }
        // A missing font is a warning, not a failure: the PDF and PNG files are still written.
        if (!zor::InstallReportFonts())
            std::cerr << "report-dump: \"Times New Roman\" does not resolve to " << zor::ReportSerifFamily << "\n";
        if (!pdf.empty()) {
            std::string error;
            if (!zor::WriteReportPdf(document, pdf, title, error)) {
                std::cerr << "report-dump: " << error << "\n";
                return 1;
            }
        }
        if (!png.empty()) {
            // Creates missing parent folders too. The result is not looked at; a folder that could
            // not be made shows up when the first page is saved.
            QDir().mkpath(QString::fromStdString(png));
            for (size_t i = 0; i < document.Pages.size(); ++i) {
                // Files are numbered from 1, so Pages[0] becomes page1.png.
                const QString file = QDir(QString::fromStdString(png)).filePath(QStringLiteral("page%1.png").arg(i + 1));
                if (!zor::RenderReportPageImage(document.Pages[i], 100).save(file, "PNG")) {
                    std::cerr << "report-dump: cannot write " << file.toStdString() << "\n";
                    return 1;
                }
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "report-dump: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
