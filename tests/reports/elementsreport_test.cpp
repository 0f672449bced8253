// The "elements" and "constructions" fixtures' full reports as PDF files, read back by pdftotext:
// every zone table, element table, shading scheme, ventilation row and construction detail reaches
// the page as text.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "golden.h"

namespace {

const std::string kSource = ZOR_TEST_SOURCE_DIR;

std::string run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}

}  // namespace

TEST(ElementsReportPdf, TextMatchesItsGolden) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("elements.pdf"));
    QProcess dump;
    dump.start(QStringLiteral(REPORT_DUMP),
               {QStringLiteral("--full"), QStringLiteral("--fixture"), QStringLiteral("elements"), QStringLiteral("--pdf"), pdf});
    ASSERT_TRUE(dump.waitForFinished(60000));
    ASSERT_EQ(dump.exitCode(), 0) << dump.readAllStandardError().toStdString();
    // The batch user interface reports the wall whose construction is missing on standard error.
    EXPECT_NE(dump.readAllStandardError().toStdString().find(
                  "Internal error: TConstructions.getByBoCode - boCode(999999) not on list"),
              std::string::npos);
    const std::string text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    zortest::ExpectGolden(text, kSource + "/golden/elements_full_text.txt", "the elements report's text");
}

TEST(ConstructionsReportPdf, TextMatchesItsGolden) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("constructions.pdf"));
    run(QStringLiteral(REPORT_DUMP), {QStringLiteral("--full"), QStringLiteral("--fixture"),
                                      QStringLiteral("constructions"), QStringLiteral("--pdf"), pdf});
    const std::string text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    zortest::ExpectGolden(text, kSource + "/golden/constructions_full_text.txt", "the constructions report's text");
}
