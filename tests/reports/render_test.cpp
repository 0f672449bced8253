// The report renderer: fonts, the pictures drawn in code, the PDF file and the preview window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "platform/dialogrunner.h"
#include "platform/filechooser.h"
#include "report/reportpreview.h"
#include "report/reportrenderer.h"
#include "goldenfile.h"
#include "reportfixtures.h"
#include "uifixture.h"

using namespace zor;

namespace {

const std::string kSource = ZOR_TEST_SOURCE_DIR;

QApplication& app() { return zortest::TestApp(); }

// Standard output of a program; fails the test when it does not end with code 0.
std::string run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}

// The text of the sample's full report as pdftotext reads it; golden/sample_full_text.txt.
void expectSampleText(const QString& pdf) {
    const std::string text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    zortest::ExpectGolden(text, kSource + "/golden/sample_full_text.txt", "the sample report's text");
}

int redPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 128 && c.red() > 150 && c.green() < 100 && c.blue() < 100) ++n;
        }
    return n;
}

}  // namespace

TEST(ReportRenderer, TimesNewRomanIsSubstitutedByLiberationSerif) {
    app();
    EXPECT_TRUE(InstallReportFonts()) << "\"Times New Roman\" does not resolve to " << ReportSerifFamily
                                      << ": install fonts-liberation2 (scripts/install-deps.sh)";
}

TEST(ReportRenderer, StarStripsGrowInRedHalfAStarAtATime) {
    app();
    EXPECT_EQ(ReportImage("HSTAR00").size(), QSize(444, 60));
    EXPECT_EQ(ReportImage("ZORVATHLOGO").size(), QSize(86, 88));
    EXPECT_TRUE(ReportImage("HSTAR21").isNull());
    EXPECT_TRUE(ReportImage("NOSUCHPICTURE").isNull());
    EXPECT_EQ(redPixels(ReportImage("HSTAR00")), 0);
    int previous = 0;
    for (int n = 1; n <= 20; ++n) {
        const int red = redPixels(ReportImage(QStringLiteral("HSTAR%1").arg(n, 2, 10, QLatin1Char('0')).toStdString()));
        EXPECT_GT(red, previous) << n;
        previous = red;
    }
    // 3½ stars, right-aligned: three filled, then an outlined one whose centre stays empty.
    const QImage seven = ReportImage("HSTAR07");
    const double slot = 44.4;
    auto centreIsRed = [&](int fromRight) {
        const QColor c = seven.pixelColor(static_cast<int>(444 - (fromRight + 0.5) * slot), 32);
        return c.alpha() > 128 && c.red() > 150;
    };
    EXPECT_FALSE(centreIsRed(0));  // the outlined half
    EXPECT_TRUE(centreIsRed(1));
    EXPECT_TRUE(centreIsRed(2));
    EXPECT_TRUE(centreIsRed(3));
    EXPECT_FALSE(centreIsRed(4));
    const QImage outlinedSlot = seven.copy(static_cast<int>(444 - slot), 0, static_cast<int>(slot), 60);
    EXPECT_GT(redPixels(outlinedSlot), 0);
}

TEST(ReportRenderer, SamplePdfIsA4WithEmbeddedLiberationSerif) {
    app();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("f.pdf"));
    const QString dump = dir.filePath(QStringLiteral("f.txt"));
    run(QStringLiteral(REPORT_DUMP), {QStringLiteral("--full"), QStringLiteral("--fixture"), QStringLiteral("sample"),
                                      QStringLiteral("--pdf"), pdf, QStringLiteral("--dump"), dump});
    const std::string dumped = zortest::ReadWholeFile(dump.toStdString());
    int pages = 0;
    for (size_t at = 0; (at = dumped.find("page ", at)) != std::string::npos; ++at)
        if (at == 0 || dumped[at - 1] == '\n') ++pages;
    ASSERT_GT(pages, 0);

    const std::string info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info;

    std::istringstream fonts(run(QStringLiteral("pdffonts"), {pdf}));
    std::string line;
    int listed = 0;
    for (int i = 0; std::getline(fonts, line); ++i) {
        if (i < 2 || line.empty()) continue;  // the heading rows
        ++listed;
        EXPECT_EQ(line.rfind("LiberationSerif", 0), 0u) << line;
        std::istringstream fields(line.substr(37));
        std::string type1, type2, encoding, emb;
        fields >> type1 >> type2 >> encoding >> emb;
        EXPECT_EQ(emb, "yes") << line;
    }
    EXPECT_GT(listed, 0);
    expectSampleText(pdf);
}

TEST(ReportRenderer, PdfIntoAMissingFolderFailsNamingItAndLeavesNothing) {
    app();
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("no such folder/r.pdf")).toStdString();
    zortest::ReportFixture f = zortest::MakeReportFixture("plain");
    TfrmReportFull report(f.Context);
    std::string error;
    EXPECT_FALSE(WriteReportPdf(report.Execute(), path, "t", error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(ReportPreview, OpensHeadlessAndSavesThePdfOfThePages) {
    app();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("saved.pdf"));
    zortest::ReportFixture f = zortest::MakeReportFixture("sample");
    ScopedScriptedDialogs dialogs;
    ScriptedFileChooser chooser;
    chooser.answers.push_back(pdf.toStdString());
    SetFileChooser(&chooser);
    int previewPages = 0;
    bool maximised = false;
    dialogs.runner.answers.push_back([&](QDialog& d) {
        auto& preview = dynamic_cast<TReportPreview&>(d);
        maximised = preview.windowState().testFlag(Qt::WindowMaximized);
        QApplication::processEvents();
        previewPages = preview.Preview()->pageCount();
        preview.SavePdfButton()->click();
        preview.accept();
    });
    ShowFullReport(f.Context, nullptr);
    SetFileChooser(nullptr);
    ASSERT_EQ(dialogs.runner.captions.size(), 1u);
    EXPECT_EQ(dialogs.runner.captions[0], "Report Preview");
    EXPECT_TRUE(maximised);
    TfrmReportFull report(f.Context);
    EXPECT_EQ(previewPages, static_cast<int>(report.Execute().Pages.size()));
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].DefaultExt, "pdf");
    expectSampleText(pdf);
}

TEST(ReportRenderer, WaterReportDumpAndPdfTextMatchTheirGoldens) {
    app();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("water.pdf"));
    const QString dump = dir.filePath(QStringLiteral("water.txt"));
    run(QStringLiteral(REPORT_DUMP), {QStringLiteral("--full"), QStringLiteral("--fixture"), QStringLiteral("water"),
                                      QStringLiteral("--pdf"), pdf, QStringLiteral("--dump"), dump});
    zortest::ExpectGolden(zortest::ReadWholeFile(dump.toStdString()), kSource + "/golden/water_full_dump.txt",
                          "report-dump's dump of the water report");
    const std::string text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    zortest::ExpectGolden(text, kSource + "/golden/water_full_text.txt", "the water report's text");
}
