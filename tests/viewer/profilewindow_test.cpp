// The profile window driven headless: projects read through the open dialog, the six slots, the
// display period and printing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "profilewindow.h"
#include "temfixture.h"
#include "windowfixture.h"

using namespace plotmira;


TEST_F(Window, StartsWithProjectOneOnlyAndTheFirstWeek) {
    EXPECT_EQ(window->windowTitle(), "Display Temperature Profiles");
    EXPECT_TRUE(shown("SBOpenP1"));
    for (const char* hidden : {"Panel9", "Label5", "SBOpenP2", "Label2", "SBOpenP3", "SBOpenP4", "ListBox1",
                               "LabelP1", "LabelF1", "ClearAllButton", "DeleteAllButton", "CheckBox1", "Panel1"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_EQ(child<QLabel>("StartDayLabel")->text(), " 1 JAN");
    EXPECT_EQ(child<QLabel>("EndNumLabel")->text(), "7");
    // Axis positions count whole days from the start of the year while the labels count from 1, so
    // day n covers n-1 to n. Days 1 to 7 therefore span 0 to 7.
    EXPECT_EQ(window->bottomAxis()->min(), 0);
    EXPECT_EQ(window->bottomAxis()->max(), 7);
    EXPECT_EQ(window->leftAxis()->max(), 45);
    EXPECT_EQ(window->chart()->title(), "Temperature Profiles  from the start of  1 JAN to the end of  7 JAN");
}

TEST_F(Window, TheEnginesYearOpensAsProjectOne) {
    dialogs.files << QString::fromStdString(EngineYearPath());
    window->openProject(1);

    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "Open Temperature File");
    // "TEMPERATURES" is found whatever its letter case.
    EXPECT_EQ(QDir(dialogs.requests[0].folder).canonicalPath(),
              QDir(QString::fromStdString(folder.path() + "Temperatures")).canonicalPath());
    EXPECT_EQ(dialogs.requests[0].fileName, "");
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
    EXPECT_EQ(child<QLabel>("Label5")->text(), "Climate file CLIMAT01.TXT");
    EXPECT_EQ(child<QLabel>("LabelF1")->text(), "year.tem");
    EXPECT_TRUE(shown("Panel9"));
    EXPECT_TRUE(shown("SBOpenP2"));
    QListWidget* list = child<QListWidget>("ListBox1");
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(0)->text(), "Outdoor");

    const TemFile& f = window->store().project(1);
    const auto rows = SplitRows(EngineYearText());
    // A plain year has 365 × 24 = 8760 hours. These counts are asserted, not just expected,
    // because the loop below indexes the rows and columns by them.
    ASSERT_EQ(rows.size(), 8760u);
    ASSERT_EQ(f.rows(), 8760u);
    ASSERT_EQ(f.columns.size(), 5u);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), 8u) << r;
        // A row's time is its distance in days from the first hour, so row 36 stands at 1.5.
        ASSERT_DOUBLE_EQ(f.days[r], static_cast<double>(r) / 24) << r;
        // Month, day and hour fill the first three of the eight fields, so temperature column c is
        // field 3 + c.
        for (std::size_t c = 0; c < 5; ++c) ASSERT_DOUBLE_EQ(f.columns[c][r], std::stod(rows[r][3 + c])) << r << " " << c;
    }
    // List rows count from 0 and projects and series from 1: row 2 is the third name, and it lands
    // in series 1.
    click(1, 2);
    EXPECT_EQ(window->series(1)->count(), 8760);
    EXPECT_EQ(child<QLabel>("LabelZ1")->text(), "P1  " + list->item(2)->text());
}

TEST_F(Window, AnotherClimateIsRefusedWithItsNumber) {
    // Project 1 sets the climate that project 2 is then held to.
    open(1, "a.tem", YearFile({"A"}, false, 48, "CLIMAT12.TXT"));
    open(2, "b.tem", YearFile({"B"}, false, 48, "CLIMAT07.TXT"));
    ASSERT_EQ(dialogs.informations.size(), 1);
    // The climate is kept as an integer, so 07 in the file name comes out as 7 in the message.
    EXPECT_EQ(dialogs.informations[0], "This project used CLIMAT7 instead of CLIMAT12.");
    EXPECT_EQ(dialogs.beeps, 1);
    // A refusal must not move the window on: project 2 gets no labels or list, and the button for
    // project 3 stays hidden.
    for (const char* hidden : {"SBOpenP3", "Label3", "LabelP2", "LabelF2", "ListBox2"}) EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_FALSE(window->store().loaded(2));
    // The same climate is read, and opens the next project.
    open(2, "c.tem", YearFile({"B"}, false, 48, "CLIMAT12.TXT"));
    EXPECT_TRUE(window->store().loaded(2));
    EXPECT_TRUE(shown("SBOpenP3"));
    EXPECT_TRUE(shown("ListBox2"));
}

TEST_F(Window, FilesThatCannotBeReadLeaveTheProjectAsItWas) {
    open(1, "a.tem", YearFile({"A", "B"}, false, 100));
    // A leap year's file already holds the most rows allowed, 366 × 24 = 8784, so this extra line
    // makes it one too long.
    std::string tooLong = YearFile({"A"}, true) + "    12  31   23    20.0            20.0\n";
    open(1, "long.tem", tooLong);
    open(1, "bad.tem", "-33.9 CLIMATxx.TXT\n");
    ASSERT_EQ(dialogs.errors.size(), 2);
    EXPECT_TRUE(dialogs.errors[0].contains("long.tem")) << dialogs.errors[0].toStdString();
    EXPECT_EQ(dialogs.errors[1], "'xx' is not a valid integer value");
    // Both failed readings were aimed at project 1, which must still hold the 100 rows of a.tem,
    // with Outdoor, A and B in its list.
    EXPECT_EQ(window->store().project(1).rows(), 100u);
    EXPECT_EQ(child<QListWidget>("ListBox1")->count(), 3);
    // A cancelled dialog changes nothing, not even the labels.
    const QString label = child<QLabel>("LabelF1")->text();
    window->openProject(1);
    EXPECT_EQ(child<QLabel>("LabelF1")->text(), label);
    EXPECT_EQ(window->store().project(1).rows(), 100u);
    EXPECT_EQ(dialogs.errors.size(), 2);
}

TEST_F(Window, SlotsCloseUpAndReuseFreedColours) {
    open(1, "a.tem", YearFile({"A", "B", "C", "D", "E", "F"}, false, 48));
    // Rows 0 to 3 are Outdoor, A, B and C. They take slots 1 to 4 in palette order: blue, red,
    // teal, olive.
    for (int row = 0; row < 4; ++row) click(1, row);
    EXPECT_TRUE(shown("ClearAllButton"));
    child<QCheckBox>("CheckBox3")->click();  // untick the third (teal)
    EXPECT_EQ(window->series(3)->count(), 0);
    // Deleting slot 2 removes A and frees red. B moves from slot 3 to 2 and C from slot 4 to 3,
    // each taking its colour, tick and points along, so slot 2 is now teal and still unticked.
    QTest::mouseClick(child<QWidget>("SBDelete2"), Qt::LeftButton);
    EXPECT_EQ(window->slotModel().seriesCount(), 3);
    EXPECT_EQ(swatch(2), QColor(0, 128, 128));
    EXPECT_FALSE(child<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_EQ(window->series(2)->count(), 0);
    EXPECT_EQ(swatch(3), QColor(128, 128, 0));
    EXPECT_EQ(window->series(3)->count(), 48);
    EXPECT_EQ(window->series(3)->pen().color(), QColor(128, 128, 0));
    EXPECT_FALSE(shown("Panel4"));
    EXPECT_EQ(window->series(4)->count(), 0);
    // Row 5 is zone E. It goes into the first empty slot, 4, and takes the freed red instead of
    // the next unused palette colour.
    click(1, 5);
    EXPECT_EQ(swatch(4), QColor(255, 0, 0));
    // The label is the 4 characters of "P1  " followed by the 15-character name field, 19 in all,
    // so the expected text is padded to that width.
    EXPECT_EQ(child<QLabel>("LabelZ4")->text(), QString("P1  E").leftJustified(4 + 15));  // names keep their blanks

    // Clear All empties every series; ticking one brings it back alone.
    QTest::mouseClick(child<QPushButton>("ClearAllButton"), Qt::LeftButton);
    child<QCheckBox>("CheckBox2")->click();
    // Only slot 2 may hold its 48 points. The other slots are unticked, not deleted, which is why
    // Panel4 is still shown below.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(window->series(k)->count(), k == 2 ? 48 : 0) << k;
    EXPECT_TRUE(shown("Panel4"));

    // Two more fill the six; a seventh is refused.
    click(1, 6);
    click(1, 1);
    click(1, 0);
    EXPECT_EQ(dialogs.informations, QStringList{"Only 6 zones can be displayed"});
    EXPECT_EQ(window->slotModel().seriesCount(), 6);

    QTest::mouseClick(child<QPushButton>("DeleteAllButton"), Qt::LeftButton);
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(shown(QString("Panel%1").arg(k)));
    EXPECT_FALSE(shown("ClearAllButton"));
    EXPECT_FALSE(shown("DeleteAllButton"));
    // Deleting all also resets the colours, so the next series starts at the first palette entry,
    // blue.
    click(1, 3);
    EXPECT_EQ(swatch(1), QColor(0, 0, 255));
}

TEST_F(Window, LabelsNameTheProject) {
    open(1, "a.tem", YearFile({"A"}, false, 24));
    open(2, "b.tem", YearFile({"B"}, false, 24));
    open(3, "c.tem", YearFile({"C"}, false, 24));
    EXPECT_TRUE(shown("SBOpenP4"));
    // Slot 1 gets a series of project 3, so the prefix has to come from the project and not from
    // the slot.
    click(3, 0);
    EXPECT_EQ(child<QLabel>("LabelZ1")->text(), "P3  Outdoor");
}

TEST_F(Window, APresetAndFieldsSetTheBottomAxis) {
    open(1, "a.tem", YearFile({"A"}, false, 24));
    auto* box = child<QComboBox>("ComboBox1");
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->currentText(), "");
    EXPECT_EQ(box->placeholderText(), "Select a Data Period");
    window->choosePreset(4);  // "Sunny day in March": 21 March
    // 31 + 28 + 20 = 79 days lie before 21 March, so that day runs from 79 to 80. The axis goes
    // there although the file holds only 24 hours.
    EXPECT_EQ(window->bottomAxis()->min(), 79);
    EXPECT_EQ(window->bottomAxis()->max(), 80);
    EXPECT_EQ(child<QLineEdit>("DayEB")->text(), "21");
    EXPECT_EQ(child<QLineEdit>("DurationEB")->text(), "1");
    // Choosing a preset leaves none selected, so the box falls back to its placeholder.
    EXPECT_EQ(box->currentIndex(), -1);

    auto* duration = child<QLineEdit>("DurationEB");
    duration->selectAll();
    // The letter replaces the selected "1" and is then rejected with a beep, leaving the field
    // empty. The period must keep its last valid duration, 1, instead of reading the empty field
    // as a number.
    QTest::keyClicks(duration, "q");
    EXPECT_EQ(duration->text(), "");
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(window->period().duration(), 1);
    QTest::keyClicks(duration, "10");
    // The start stays at 79, so ten days end at 89.
    EXPECT_EQ(window->bottomAxis()->max(), 89);

    // Another climate has no presets: the box is disabled.
    open(1, "b.tem", YearFile({"A"}, false, 24, "CLIMAT05.TXT"));
    EXPECT_FALSE(box->isEnabled());
}

TEST_F(Window, ARightButtonPanSnapsBothAxes) {
    // A QGraphicsView receives its mouse events through its viewport, so the events are sent there
    // and not to the view.
    QWidget* viewport = child<QGraphicsView>("Chart1")->viewport();
    ASSERT_NE(viewport, nullptr);
    // Dragging 100 pixels to the left brings later days into sight, so the axis minimum must rise
    // above 0.
    const QPointF from(400, 200), to(300, 230);
    QMouseEvent press(QEvent::MouseButtonPress, from, viewport->mapToGlobal(from), Qt::RightButton, Qt::RightButton, {});
    QApplication::sendEvent(viewport, &press);
    // A move event names no button as its cause but lists the right one as held; the release below
    // does the reverse.
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::RightButton, {});
    QApplication::sendEvent(viewport, &move);
    EXPECT_GT(window->bottomAxis()->min(), 0.0);
    QMouseEvent release(QEvent::MouseButtonRelease, to, viewport->mapToGlobal(to), Qt::RightButton, Qt::NoButton, {});
    QApplication::sendEvent(viewport, &release);
    const double start = window->bottomAxis()->min();
    EXPECT_EQ(start, std::round(start));
    // Snapping shifts the window to a whole day without changing its length of 7 days; the
    // temperature axis snaps to multiples of 5.
    EXPECT_EQ(window->bottomAxis()->max(), start + 7);
    EXPECT_EQ(std::fmod(window->leftAxis()->min(), 5.0), 0.0);
    EXPECT_EQ(std::fmod(window->leftAxis()->max(), 5.0), 0.0);

    // The snap itself: a minimum of 40.4 starts the window on day 41.
    window->bottomAxis()->setRange(40.4, 47.4);
    window->chartMouseUp();
    EXPECT_EQ(child<QLabel>("StartNumLabel")->text(), "41");
    EXPECT_EQ(child<QLabel>("StartDayLabel")->text(), "10 FEB");
    EXPECT_EQ(window->bottomAxis()->min(), 40);
    EXPECT_EQ(window->bottomAxis()->max(), 47);
}

TEST_F(Window, HelpShowsTheAboutTextAndCloseEndsTheWindow) {
    QTest::mouseClick(child<QPushButton>("HelpButton"), Qt::LeftButton);
    ASSERT_EQ(dialogs.informations.size(), 1);
    EXPECT_TRUE(dialogs.informations[0].startsWith("Plotmira"));
    QTest::mouseClick(child<QPushButton>("CancelSB"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Window, GraphHeightStopsFiveAboveTheMinimum) {
    // Raising the graph height lowers the axis maximum, which starts at 45. Twelve calls are
    // enough to run into the limit, and one decrease must still move the maximum up from there.
    for (int i = 0; i < 12; ++i) window->increaseHeight();
    EXPECT_EQ(window->leftAxis()->max(), 5);
    window->decreaseHeight();
    EXPECT_EQ(window->leftAxis()->max(), 10);
}

TEST_F(Window, PrintGraphOnlyGivesOneLandscapePage) {
    open(1, "a.tem", YearFile({"A"}, false, 240));
    click(1, 1);
    window->printGraph();  // cancelled: nothing printed
    EXPECT_FALSE(folder.exists("printed.pdf"));
    // Printed runs the action with a real output and reports on the resulting PDF; landscape shows
    // as a width greater than the height.
    const PdfInfo info = Printed([&] { window->printGraph(); });
    EXPECT_EQ(info.pages, 1);
    EXPECT_GT(info.width, info.height);
}

TEST_F(Window, PrintEntireFormGivesOnePageOfTheWindow) {
    EXPECT_EQ(Printed([&] { window->printForm(); }).pages, 1);
}
