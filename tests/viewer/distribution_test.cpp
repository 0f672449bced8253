// The distribution window and the two histogram windows driven headless.
#include <gtest/gtest.h>

#include <QBarSet>
#include <QCheckBox>
#include <QTest>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QValueAxis>
#include <cmath>
#include <sstream>

#include "bins.h"
#include "distributionwindow.h"
#include "temfixture.h"
#include "windowfixture.h"

using namespace plotmira;

namespace {

// Drives the distribution window and its two histograms through their real widgets, with file
// names fed in by the dialogs object. The form counts either the columns of an opened file or the
// series in the chart's slots, and the histograms draw from those same counts. Showing the form
// afresh returns it to the chart, so a test that wants file mode shows it first and opens the file
// after. Most checks compare table text or bar heights with binCounts.
class Distribution : public Window {
  protected:
    // The base set-up runs first because the form and both histograms are built on its window. The
    // form must exist before the histograms, which take a reference to it, and it learns of them
    // afterwards through setHistograms.
    void SetUp() override {
        Window::SetUp();
        form = std::make_unique<TBinDataForm>(dialogs, *window, window.get());
        top = std::make_unique<THistForm>(dialogs, *form, *window, false);
        bottom = std::make_unique<THistForm>(dialogs, *form, *window, true);
        form->setHistograms(top.get(), bottom.get());
        // The hook uses show, which returns at once, so a test can go on after pressing the main
        // window's button.
        window->showDistribution = [this] { form->show(); };
    }
    // Releases in the reverse order of building, since each object was handed the ones before it;
    // the base class ends the main window last.
    void TearDown() override {
        bottom.reset();
        top.reset();
        form.reset();
        Window::TearDown();
    }
    // Opens a file in the shown distribution window.
    void openInForm(const std::string& path) {
        // The name is queued before the call because openFile takes its answer from dialogs.
        dialogs.files << QString::fromStdString(path);
        form->openFile();
    }
    QStringList tableLines() const { return form->table()->toPlainText().split('\n'); }
    // Reads one value per bin; the bars hold whole hours, so the cast to int loses nothing.
    std::vector<int> bars(const THistForm& h) const {
        std::vector<int> v;
        for (int b = 0; b < h.bars()->count(); ++b) v.push_back(static_cast<int>(h.bars()->at(b)));
        return v;
    }
    static std::vector<int> Row(const BinRow& r) { return {r.begin(), r.end()}; }
    QStringList listed(const THistForm& h) const {
        QStringList l;
        for (int i = 0; i < h.list()->count(); ++i) l << h.list()->itemText(i);
        return l;
    }

    // Declared ahead of the histograms, so plain member destruction would also end them before the
    // form they refer to.
    std::unique_ptr<TBinDataForm> form;
    std::unique_ptr<THistForm> top, bottom;
};

}  // namespace

TEST_F(Distribution, TheEnginesYearInFileModeCountsEveryColumn) {
    form->show();
    openInForm(EngineYearPath());
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].fileName, "temps.txt");
    EXPECT_EQ(dialogs.requests[0].filter, "Temperature Files   *.txt|*.txt|All Files                    *.*|*.*");
    EXPECT_TRUE(form->distributionFromFile());
    EXPECT_EQ(form->findChild<QLabel*>("LabelF1")->text(), "year.tem");

    // The test's own binning of the file split on blanks.
    std::vector<BinRow> expected(5, BinRow{});
    // Three fields come before the temperatures in a row, so column c is field 3 + c, with the
    // outdoor temperature as column 0.
    for (const auto& row : SplitRows(EngineYearText()))
        for (int c = 0; c < 5; ++c) {
            const double t = std::stod(row.at(3 + c));
            // Both ends are tested before the formula, which holds only between them: 22.5 gives
            // 22 - 9 = 13, but 5.0 would give -4.
            const int b = t < 10 ? 0 : t >= 37 ? 28 : static_cast<int>(std::floor(t)) - 9;
            ++expected[c][b];
        }
    ASSERT_EQ(form->binCounts().size(), 5u);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(form->binCounts()[c], expected[c]) << c;
        int sum = 0;
        for (int n : form->binCounts()[c]) sum += n;
        // A year has 365 * 24 = 8760 hours, and each must land in exactly one bin.
        EXPECT_EQ(sum, 8760);
    }
    const QStringList lines = tableLines();
    // Five lines of titles and captions stand above the rows, and the file has five columns.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "Number of Hours per Year that the Zone Spends at Each Temperature");
    EXPECT_TRUE(lines[2].endsWith("year.tem"));
    EXPECT_TRUE(lines[5].startsWith("         Outdoor "));
    for (int i = 4; i < 10; ++i) EXPECT_EQ(lines[i].size(), 162) << i;
}

TEST_F(Distribution, CurrentDisplayListsTheSlotsInUse) {
    form->show();
    EXPECT_EQ(tableLines().size(), 5);
    // The form is closed so that the later show builds the table again from the chart.
    form->reject();
    open(1, "a.tem", YearFile({"Living", "Bedroom"}, false, 8760, "CLIMAT01.TXT", 22.0));
    click(1, 1);
    click(1, 2);
    child<QCheckBox>("CheckBox2")->click();  // unticked slots are listed too
    form->show();
    EXPECT_FALSE(form->distributionFromFile());
    const QStringList lines = tableLines();
    ASSERT_EQ(lines.size(), 7);
    // The third line names the file in file mode and stays empty for the chart.
    EXPECT_EQ(lines[2], "");
    EXPECT_TRUE(lines[5].startsWith("P1  Living      "));  // the label cut to 16 characters
    EXPECT_TRUE(lines[6].startsWith("P1  Bedroom     "));
    // With the chart as source, count row 1 is the first slot; in file mode row 0 is the outdoor
    // column and row 1 the first zone.
    EXPECT_EQ(form->binCounts()[1][14], 8760);  // Living at 23.0 to 23.9

    // A file shown, then the window opened again: back to the chart's series.
    openInForm(folder.path() + "Temperatures/a.tem");
    EXPECT_FALSE(form->findChild<QLabel*>("LabelP1")->text().isEmpty());
    form->reject();
    form->show();
    EXPECT_FALSE(form->distributionFromFile());
    EXPECT_TRUE(form->findChild<QLabel*>("LabelP1")->text().isEmpty());
    EXPECT_EQ(tableLines().size(), 7);
}

TEST_F(Distribution, TheMainWindowsButtonOpensIt) {
    open(1, "a.tem", YearFile({"Living"}, false, 48));
    click(1, 1);
    QTest::mouseClick(child<QPushButton>("SpeedButton1"), Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isModal());
    EXPECT_EQ(form->windowTitle(), "Temperature Distribution");
    // Five heading lines and the one clicked series.
    EXPECT_EQ(tableLines().size(), 6);
}

TEST_F(Distribution, ThePrintedTableIsOneLandscapePageInScreenOrder) {
    form->show();
    open(1, "two.tem", YearFile({"Living", "Bedroom"}, false, 100));
    openInForm(folder.path() + "Temperatures/two.tem");
    const PdfInfo info = Printed([&] { form->printTable(); });
    EXPECT_EQ(info.pages, 1);
    EXPECT_GT(info.width, info.height);
    QProcess text;
    // The final dash sends the extracted text to standard output, where the test reads it.
    text.start("pdftotext", {"-layout", QString::fromStdString(folder.path() + "printed.pdf"), "-"});
    // The wait also fails if pdftotext cannot be started, so the test needs that tool installed.
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    // Every line of the table, in order, each whole (blanks collapsed, as text extraction spaces them).
    qsizetype at = 0;
    // The search position moves past each line found, so a line printed out of order is not found
    // again. A missing line gives -1, which is below any position and stops the test.
    for (const TableLine& l : form->tableLines()) {
        const QString want = QString::fromStdString(l.text).simplified();
        if (want.isEmpty()) continue;
        const qsizetype found = out.simplified().indexOf(want, at);
        ASSERT_GE(found, at) << want.toStdString() << "\n" << out.toStdString();
        at = found + want.size();
    }
}

TEST_F(Distribution, HistogramsOfAFileListEveryColumn) {
    open(1, "two.tem", YearFile({"Living", "Bedroom"}, false, 8760, "CLIMAT01.TXT", 9.0));
    form->show();
    openInForm(folder.path() + "Temperatures/two.tem");
    QTest::mouseClick(form->findChild<QPushButton*>("AnalysisSB"), Qt::LeftButton);
    QTest::mouseClick(form->findChild<QPushButton*>("SpeedButton1"), Qt::LeftButton);
    ASSERT_TRUE(top->isVisible());
    ASSERT_TRUE(bottom->isVisible());
    // Zone names keep their padding to 15 characters in the list, while the outdoor entry has
    // none.
    EXPECT_EQ(listed(*top), (QStringList{"Outdoor", "Living         ", "Bedroom        "}));
    EXPECT_EQ(top->list()->currentText(), "Outdoor");
    EXPECT_EQ(bars(*top), Row(form->binCounts()[0]));
    EXPECT_EQ(top->windowTitle(), "Histogram of Temperature Distribution for the Outdoor");
    EXPECT_EQ(top->firstTitleLine(), "Number of Hours per Year that the Outdoor Spends at Each Temperature");
    EXPECT_EQ(top->size(), QSize(671, 326));
    // The offset equals the window height of 326, so the second histogram sits directly below the
    // first.
    EXPECT_EQ(bottom->pos().y() - top->pos().y(), 326);
    EXPECT_EQ(bottom->pos().x(), top->pos().x());

    // The two windows show two columns; the second zone is row 2.
    bottom->list()->setCurrentIndex(2);
    // Setting the index from code does not raise Qt's activated signal, so the choice is made by a
    // direct call. In file mode the list index and the count row are the same number.
    bottom->chooseColumn(2);
    EXPECT_EQ(bars(*bottom), Row(form->binCounts()[2]));
    EXPECT_NE(bars(*bottom), bars(*top));
    // A typed text that names no column leaves the bars.
    bottom->list()->setEditText("Kitchen");
    // The list accepts typed text, and Return submits it; without a matching column the last
    // choice must stay.
    QTest::keyClick(bottom->list(), Qt::Key_Return);
    EXPECT_EQ(bars(*bottom), Row(form->binCounts()[2]));

    // Closing the distribution window closes both.
    QTest::mouseClick(form->findChild<QPushButton*>("CancelSB"), Qt::LeftButton);
    EXPECT_FALSE(top->isVisible());
    EXPECT_FALSE(bottom->isVisible());
}

TEST_F(Distribution, HistogramsOfTheChartListTheSeriesLabels) {
    open(1, "a.tem", YearFile({"Living", "Bedroom"}, false, 240));
    // Slots fill in the order of the clicks, not in the order of the file's columns, and the
    // histogram list follows the slots.
    for (int row : {2, 0, 1}) click(1, row);
    form->show();
    top->show();
    EXPECT_EQ(listed(*top), (QStringList{"P1  Bedroom        ", "P1  Outdoor", "P1  Living         "}));
    EXPECT_EQ(top->windowTitle(), "Histogram of Temperature Distribution for the P1  Bedroom        ");
    EXPECT_EQ(bars(*top), Row(form->binCounts()[1]));
    // For the chart the count row is the list index plus one, so entry 1, the outdoor series, is
    // row 2.
    top->chooseColumn(1);
    EXPECT_EQ(bars(*top), Row(form->binCounts()[2]));
}

// Increasing the height lowers the axis maximum, which makes the same bars taller. The steps are
// uneven, 1500 to 1000 to 900, and decreasing goes back through the same values.
TEST_F(Distribution, GraphHeightStepsAndPrinting) {
    form->show();
    top->show();
    QValueAxis* axis = top->leftAxis();
    EXPECT_EQ(axis->max(), 1500);
    top->increaseHeight();
    EXPECT_EQ(axis->max(), 1000);
    top->increaseHeight();
    EXPECT_EQ(axis->max(), 900);
    top->decreaseHeight();
    EXPECT_EQ(axis->max(), 1000);
    top->decreaseHeight();
    EXPECT_EQ(axis->max(), 1500);
    // Twenty steps are more than the scale has, so the maximum must stop at 100 and not reach
    // zero.
    for (int i = 0; i < 20; ++i) top->increaseHeight();
    EXPECT_EQ(axis->max(), 100);

    const PdfInfo info = Printed([&] { top->printGraph(); });
    EXPECT_EQ(info.pages, 1);
    EXPECT_GT(info.width, info.height);
}
