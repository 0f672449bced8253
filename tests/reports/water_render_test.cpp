// The water fixture's full report as report-dump writes it: its dump and the text of its PDF.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "goldenfile.h"

namespace {

// The build has to define this macro as the folder that holds golden/.
const std::string kSource = ZOR_TEST_SOURCE_DIR;

std::string run(const QString& program, const QStringList& args) {
    // QProcess starts the program without blocking, so the wait of up to 60 seconds must come
    // before the exit code and output are read. EXPECT only records a failure, and the output is
    // returned either way.
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}

}  // namespace

TEST(WaterReportDump, DumpAndPdfTextMatchTheirGoldens) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("water.pdf"));
    const QString dump = dir.filePath(QStringLiteral("water.txt"));
    run(QStringLiteral(REPORT_DUMP), {QStringLiteral("--full"), QStringLiteral("--fixture"), QStringLiteral("water"),
                                      QStringLiteral("--pdf"), pdf, QStringLiteral("--dump"), dump});
    // This is the same golden that the in-process test of the full water report uses, so the tool
    // and the library must give one identical dump.
    zortest::ExpectGolden(zortest::ReadWholeFile(dump.toStdString()), kSource + "/golden/water_full_dump.txt",
                          "report-dump's dump of the water report");
    // The final "-" makes pdftotext write to standard output, which run returns.
    const std::string pdfText = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    zortest::ExpectGolden(pdfText, kSource + "/golden/water_full_text.txt", "the water report's text");
}
