// The report renderer: fonts, the pictures drawn in code, the PDF files and the preview windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

#include "platform/dialogrunner.h"
#include "platform/errors.h"
#include "platform/filechooser.h"
#include "report/reportpreview.h"
#include "report/reportrenderer.h"
#include "report/summarypreview.h"
#include "building/designvariation.h"
#include "golden.h"
#include "reports/fullreport.h"
#include "reports/waterreport.h"
#include "water/water.h"
#include "water/watersystem.h"
#include "reportfixtures.h"
#include "uifixture.h"

using namespace zor;

// At exit, LeakSanitizer's walk of the main thread's dynamic TLS crashes on a bogus block of a
// dynamically loaded library ("Tracer caught signal 11"), after every test has passed. Leaks are
// still found: only pointers held in TLS are no longer roots, which hides the blocks GLib and CUPS
// keep for each thread in its TLS. The programs these tests start (report-dump) keep the default.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }
// LeakSanitizer reads one pattern per line and drops a leak when a frame of its allocation stack
// matches. Naming the two libraries covers the blocks that lose their roots once TLS is no longer
// walked, while a leak from other code is still reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libglib-2.0.so\nleak:libcups.so\n"; }

namespace {

const std::string kSource = ZOR_TEST_SOURCE_DIR;

// Every test calls this first, often only for its effect: Qt needs the application object before
// fonts are resolved or a widget is built.
QApplication& app() { return zortest::TestApp(); }

// Standard output of a program; fails the test when it does not end with code 0.
std::string run(const QString& program, const QStringList& args) {
    // The arguments go to the program as a list without a shell, so a path with blanks needs no
    // quoting. The checks are EXPECTs, so after a failure the function still returns whatever
    // output there is and the caller's own comparison reports too.
    QProcess p;
    p.start(program, args);
    // False both when the program cannot be started and when it runs longer than 60 seconds, so a
    // tool that is not installed shows up here under its name.
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}

// The text of the sample's full report as pdftotext reads it; golden/sample_full_text.txt.
void expectSampleText(const QString& pdf) {
    // The last argument "-" sends the text to standard output, where run() picks it up, and
    // -layout keeps the columns side by side as on the page. The golden therefore also depends on
    // the horizontal spacing.
    const std::string text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    zortest::ExpectGolden(text, kSource + "/golden/sample_full_text.txt", "the sample report's text");
}

void expectA4Pages(const QString& pdf, int pages) {
    const std::string info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    // The blanks copy pdfinfo's own column padding. The line break after the number makes the
    // match exact: without it an expected 1 would also be found in "Pages:           12".
    EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info;
}

// Every font of the PDF is the report's serif face, embedded.
void expectEmbeddedLiberationSerif(const QString& pdf) {
    std::istringstream fonts(run(QStringLiteral("pdffonts"), {pdf}));
    std::string line;
    int listed = 0;
    for (int i = 0; std::getline(fonts, line); ++i) {
        // pdffonts prints the column names and a row of dashes first, so the fonts begin at the
        // third line, i == 2.
        if (i < 2 || line.empty()) continue;  // the heading rows
        ++listed;
        // Searching backwards from position 0 is a test for a prefix, so names that go on after
        // the family, such as a bold or italic face, pass as well.
        EXPECT_EQ(line.rfind("LiberationSerif", 0), 0u) << line;
        // The name column takes 36 characters and a blank, so the type starts at 37. It is read as
        // two words, as in "CID TrueType", which leaves the fourth word for the embedded flag; a
        // type of one word would shift the fields and the check would read the wrong column. A
        // line shorter than 37 characters makes substr throw.
        std::istringstream fields(line.substr(37));
        std::string type1, type2, encoding, emb;
        fields >> type1 >> type2 >> encoding >> emb;
        EXPECT_EQ(emb, "yes") << line;
    }
    // With no font listed the loop checks nothing, and the function would pass without this line.
    EXPECT_GT(listed, 0);
}

// report-dump's dump of a fixture's report and the text of its PDF against golden/<Golden>_dump.txt
// and golden/<Golden>_text.txt; the PDF's path in Dir.
QString expectDumpAndTextGoldens(const QTemporaryDir& dir, const char* report, const char* fixture,
                                 const std::string& golden) {
    const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(fixture)));
    const QString dump = dir.filePath(QStringLiteral("%1.txt").arg(QLatin1String(fixture)));
    // One run writes both files, so the two goldens describe the same report: the dump is compared
    // as report-dump wrote it, the text only after it has gone through the PDF.
    run(QStringLiteral(REPORT_DUMP), {QLatin1String(report), QStringLiteral("--fixture"), QLatin1String(fixture),
                                      QStringLiteral("--pdf"), pdf, QStringLiteral("--dump"), dump});
    zortest::ExpectGolden(zortest::ReadWholeFile(dump.toStdString()), kSource + "/golden/" + golden + "_dump.txt",
                          std::string("report-dump's dump of ") + fixture + " " + report);
    const std::string text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    zortest::ExpectGolden(text, kSource + "/golden/" + golden + "_text.txt",
                          std::string("the text of ") + fixture + " " + report);
    // Callers go on to check page count and fonts with this path. It is good only while Dir lives,
    // because QTemporaryDir removes the folder with everything in it.
    return pdf;
}

// Counts pixels that are more than half opaque and clearly red, so faint edge pixels and dark
// outlines do not add to the sum. A null image has no rows and gives 0, which is why a test
// expecting 0 has to check the size as well.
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

// Depends on the fonts installed on the machine. The PDF tests below look for the same face, so a
// failure here explains theirs.
TEST(ReportRenderer, TimesNewRomanIsSubstitutedByLiberationSerif) {
    app();
    EXPECT_TRUE(InstallReportFonts()) << "\"Times New Roman\" does not resolve to " << ReportSerifFamily
                                      << ": install fonts-liberation2 (scripts/install-deps.sh)";
}

TEST(ReportRenderer, StarStripsGrowInRedHalfAStarAtATime) {
    app();
    EXPECT_EQ(ReportImage("HSTAR00").size(), QSize(444, 60));
    EXPECT_EQ(ReportImage("ZORVATHLOGO").size(), QSize(86, 88));
    // The number counts half stars and 20 of them fill the strip, so 21 has no picture. An unknown
    // name gives a null image, not an error.
    EXPECT_TRUE(ReportImage("HSTAR21").isNull());
    EXPECT_TRUE(ReportImage("NOSUCHPICTURE").isNull());
    EXPECT_EQ(redPixels(ReportImage("HSTAR00")), 0);
    int previous = 0;
    for (int n = 1; n <= 20; ++n) {
        // The number is padded to two digits, so 7 asks for HSTAR07. Each strip has to hold
        // strictly more red than the one before, which catches two numbers that share a picture.
        const int red = redPixels(ReportImage(QStringLiteral("HSTAR%1").arg(n, 2, 10, QLatin1Char('0')).toStdString()));
        EXPECT_GT(red, previous) << n;
        previous = red;
    }
    // 3½ stars, right-aligned: three filled, then an outlined one whose centre stays empty.
    const QImage seven = ReportImage("HSTAR07");
    // Ten stars share the 444 pixels of the strip.
    const double slot = 44.4;
    auto centreIsRed = [&](int fromRight) {
        // Slots are counted from the right end. Slot 0 has its centre at 444 - 22.2, column 421,
        // and slot 3 at 444 - 155.4, column 288; row 32 lies near the middle of the 60 rows.
        const QColor c = seven.pixelColor(static_cast<int>(444 - (fromRight + 0.5) * slot), 32);
        return c.alpha() > 128 && c.red() > 150;
    };
    EXPECT_FALSE(centreIsRed(0));  // the outlined half
    EXPECT_TRUE(centreIsRed(1));
    EXPECT_TRUE(centreIsRed(2));
    EXPECT_TRUE(centreIsRed(3));
    EXPECT_FALSE(centreIsRed(4));
    // An empty centre alone would also fit a slot with nothing in it. The 44 columns from 399 on
    // must hold some red, which proves that the outline is there.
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
    // Counts "page " only at the start of a line, so the same word inside a printed text adds
    // nothing. The sum is then the page count the PDF has to show.
    for (size_t at = 0; (at = dumped.find("page ", at)) != std::string::npos; ++at)
        if (at == 0 || dumped[at - 1] == '\n') ++pages;
    ASSERT_GT(pages, 0);

    expectA4Pages(pdf, pages);
    expectEmbeddedLiberationSerif(pdf);
    expectSampleText(pdf);
}

TEST(ReportRenderer, PdfIntoAMissingFolderFailsNamingItAndLeavesNothing) {
    app();
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("no such folder/r.pdf")).toStdString();
    zortest::ReportFixture f = zortest::MakeReportFixture("plain");
    TfrmReportFull report(f.Context);
    std::string error;
    // WriteReportPdf reports failure through its result and the error text, whereas PrintToPdf,
    // used for the summary, throws.
    EXPECT_FALSE(WriteReportPdf(report.Execute(), path, "t", error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // AllEntries lists folders as well as files, so a folder created on the way would be noticed
    // like a half-written file. The entries "." and ".." have to be left out, or the list would
    // not be empty.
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
    // Runs inside ShowFullReport in place of a user, so the locals it captures by reference are
    // still alive. The cast to a reference throws when the dialog is of another class, and
    // accept() at the end lets ShowFullReport return.
    dialogs.runner.answers.push_back([&](QDialog& d) {
        auto& preview = dynamic_cast<TReportPreview&>(d);
        maximised = preview.windowState().testFlag(Qt::WindowMaximized);
        // Pending events are handled first, so the preview has had its chance to lay out the pages
        // before they are counted.
        QApplication::processEvents();
        previewPages = preview.Preview()->pageCount();
        preview.SavePdfButton()->click();
        preview.accept();
    });
    ShowFullReport(f.Context, nullptr);
    // The chooser is a local that was registered by address, so it has to be taken out again
    // before the test ends.
    SetFileChooser(nullptr);
    ASSERT_EQ(dialogs.runner.captions.size(), 1u);
    EXPECT_EQ(dialogs.runner.captions[0], "Report Preview");
    EXPECT_TRUE(maximised);
    TfrmReportFull report(f.Context);
    EXPECT_EQ(previewPages, static_cast<int>(report.Execute().Pages.size()));
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].DefaultExt, "pdf");
    // The same golden as for the PDF written by report-dump, so saving from the preview and
    // writing directly must give the same text.
    expectSampleText(pdf);
}

TEST(ReportRenderer, WaterReportDumpAndPdfTextMatchTheirGoldens) {
    app();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    expectDumpAndTextGoldens(dir, "--full", "water", "water_full");
}

// The nine rows of a Stormwater table that starts six lines above the page foot all reach the
// PDF, in their order.
TEST(ReportRenderer, StormwaterTableAtThePageFootReachesThePdfWhole) {
    app();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    zortest::ReportFixture f = zortest::MakeReportFixture("water");
    auto& system = static_cast<TWaterSystem&>(*f.Project->Current()->WaterSystem);
    // Goes from the last item to the first because a deletion moves the later items down: going
    // upwards, deleting item 0 would put item 1 in its place and the loop would skip it.
    for (int i = system.Waters->GetCount() - 1; i >= 0; --i)
        if (system.Waters->ItemAs<TWater>(i)->waWaterType != wawStormwater) system.Waters->Delete(i);
    TfrmReportFull report(f.Context);
    // Takes the place of the normal water section. It feeds blank lines until at most six are
    // left, so a table of nine rows cannot end on the page it starts on. System is captured by
    // reference and belongs to the fixture, which must outlive Execute.
    report.Sections.WaterSummary = [&](TfrmReportFull& r) {
        r.Report.SetFont("Times New Roman", 8);
        while (r.Report.LinesLeft() > 6) r.Report.NewLine();
        TWaterReport(r, system).PrintWaterItems();
    };
    const std::string pdf = dir.filePath(QStringLiteral("stormwater.pdf")).toStdString();
    std::string error;
    ASSERT_TRUE(WriteReportPdf(report.Execute(), pdf, "t", error)) << error;
    const std::string text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
    size_t at = text.find("Stormwater");
    ASSERT_NE(at, std::string::npos) << text;
    for (const char* row : {"Annual Rainfall:", "Previous Area:", "Impervious Area:", "Stormwater drainage:",
                            "Volume of water used on:", "Overflow from Rainwater Tank:", "Runoff coefficient:",
                            "Gravel:", "First Flush:"}) {
        // Each search starts where the previous row was found, so a row printed out of order
        // counts as missing even though its text is in the PDF.
        at = text.find(row, at);
        ASSERT_NE(at, std::string::npos) << row << " is missing after the rows before it:\n" << text;
    }
}

TEST(ReportRenderer, ModulesReportDumpAndPdfTextMatchTheirGoldens) {
    app();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The golden's name is given apart from the fixture's because the summary tests print the
    // "modules" fixture too, against summary_modules.
    expectDumpAndTextGoldens(dir, "--full", "modules", "modules_full");
}

// ---- the summary report ----

TEST(SummaryReportPdf, RatedHouseDumpAndPdfTextMatchTheirGoldens) {
    app();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = expectDumpAndTextGoldens(dir, "--summary", "rated", "summary_rated");
    expectA4Pages(pdf, 1);
    expectEmbeddedLiberationSerif(pdf);
}

TEST(SummaryReportPdf, NonRatingHouseWithEveryModuleHasFivePages) {
    app();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("nonrating.pdf"));
    zortest::ReportFixture f = zortest::MakeReportFixture("nonrating");
    TfrmReportSummary report(f.Context);
    PrintToPdf(report, pdf.toStdString());
    // The first page and one each for lighting, hot water, water and heating.
    expectA4Pages(pdf, 5);
    // The heating page: the header and the client and assessor details, nothing after them.
    const std::string fifth = run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("5"),
                                                                QStringLiteral("-l"), QStringLiteral("5"), pdf,
                                                                QStringLiteral("-")});
    EXPECT_NE(fifth.find("Client Details"), std::string::npos) << fifth;
    EXPECT_NE(fifth.find("Assessor Signature:"), std::string::npos) << fifth;
    // The search is case-sensitive, and both words belong to the energy and star sections of other
    // pages. Finding neither shows that no section ran on into this page.
    EXPECT_EQ(fifth.find("ENERGY"), std::string::npos) << fifth;
    EXPECT_EQ(fifth.find("Star"), std::string::npos) << fifth;
    EXPECT_NE(fifth.find("Page 5 of 5"), std::string::npos) << fifth;
}

TEST(SummaryReportPdf, ModulesHouseDumpAndPdfTextMatchTheirGoldens) {
    app();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    expectA4Pages(expectDumpAndTextGoldens(dir, "--summary", "modules", "summary_modules"), 5);
}

TEST(SummaryReportPdf, WritingOverAFileReplacesItWhole) {
    app();
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("summary.pdf")).toStdString();
    // An old file far longer than the new PDF: nothing of its tail may stay behind.
    const std::string old(4 << 20, 'x');
    // The stream is a temporary that closes at the end of the statement, so all 4 MiB are on disk
    // before the report is written over them.
    std::ofstream(path, std::ios::binary) << old;
    zortest::ReportFixture f = zortest::MakeReportFixture("rated");
    TfrmReportSummary report(f.Context);
    PrintToPdf(report, path);
    const std::string written = zortest::ReadWholeFile(path);
    ASSERT_LT(written.size(), old.size());
    EXPECT_EQ(written.rfind("%PDF-", 0), 0u);
    // The length alone would not show old bytes left inside the file, so a run of the filler is
    // looked for as well.
    EXPECT_EQ(written.find("xxxxxxxx"), std::string::npos);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file left";
}

TEST(SummaryReportPdf, AFailedWriteRaisesAnErrorNamingTheFileAndKeepsTheOldOne) {
    app();
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("summary.pdf")).toStdString();
    std::ofstream(path, std::ios::binary) << "the old summary";
    zortest::ReportFixture f = zortest::MakeReportFixture("rated");
    // A folder that takes no file of a PDF's size, for root too: the files of this process may not
    // grow beyond 4 KiB.
    struct FileSizeLimit {
        FileSizeLimit() {
            getrlimit(RLIMIT_FSIZE, &saved);
            // A write beyond the limit raises SIGXFSZ, which ends the process by default. Once the
            // signal is ignored, the write fails with an error instead, and that is the case under
            // test. It has to be ignored before the limit is lowered.
            oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = saved;
            // Only the soft limit changes. The hard one stays as it was, so the destructor may
            // raise the limit again without special rights.
            small.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        ~FileSizeLimit() {
            // The limit goes back before the handler, so at no moment does the small limit meet
            // the default action of the signal.
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);
        }
        rlimit saved{};
        void (*oldHandler)(int) = nullptr;
    };
    std::string error;
    {
        // The limit holds for every file of the process, a redirected test log included, so it
        // covers only the write. The checks come after the block.
        FileSizeLimit limit;
        TfrmReportSummary report(f.Context);
        try {
            PrintToPdf(report, path);
        } catch (const InOutError& e) {
            error = e.what();
        }
    }
    EXPECT_NE(error.find(path), std::string::npos) << "the error names the file: " << error;
    EXPECT_EQ(zortest::ReadWholeFile(path), "the old summary");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file left";

    // A folder that does not exist.
    const std::string missing = dir.filePath(QStringLiteral("no such folder/summary.pdf")).toStdString();
    TfrmReportSummary report(f.Context);
    try {
        // The second way to fail: here no file can be opened at all, where above the write broke
        // off midway.
        PrintToPdf(report, missing);
        ADD_FAILURE() << "no error for " << missing;
    } catch (const InOutError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
}

TEST(SummaryPreview, ShowsThePagesAt76PercentInAMaximisedWindowOfTheArea) {
    app();
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    zortest::ReportFixture f = zortest::MakeReportFixture("nonrating");
    // A QPointer turns null when its object is destroyed, which lets the end of the test see that
    // the window is really gone.
    QPointer<TSummaryPreview> preview = ShowSummaryReport(f.Context, &area);
    ASSERT_TRUE(preview);
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(area.subWindowList()[0], preview.data());
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Report Preview - Summary"));
    EXPECT_TRUE(preview->isMaximized());
    EXPECT_DOUBLE_EQ(preview->Panel()->Preview()->zoomFactor(), 0.76);
    QApplication::processEvents();
    EXPECT_EQ(preview->Panel()->Preview()->pageCount(), 5);
    // Close closes the window and lets it go.
    preview->Panel()->CloseButton()->click();
    // processEvents leaves deferred deletions waiting when no event loop is running, so they are
    // delivered explicitly here. Without this the window would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(preview);
    EXPECT_TRUE(area.subWindowList().isEmpty());
}
