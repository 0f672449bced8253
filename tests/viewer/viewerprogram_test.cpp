// The viewer run as the program runs it: the distribution window modal over the main window, the
// histogram windows beside it, clicked through the window system; the day axis; path labels that
// keep the window on screen; and the main window's placement.
#include <gtest/gtest.h>

#include <QBarSet>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <QWindow>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "temfixture.h"
#include "viewerprogram.h"
#include "windowfixture.h"
#include "windowparts.h"

using namespace plotmira;

namespace {

class Program : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        previous_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(folder.path()));
        folder.write("Temperatures/.keep", "");
        folder.write("extremes.txt", "CLIMAT01.TXT\n  1  7  3\n  2  6 20\n  3  1 10\n  4  2  5\n  5  3 21\n  6  3  9\n");
        program = std::make_unique<ViewerProgram>(dialogs);
        program->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->main));
    }
    void TearDown() override {
        program.reset();
        QDir::setCurrent(previous_);
    }
    std::string write(const std::string& name, const std::string& text) {
        folder.write("Temperatures/" + name, text);
        return folder.path() + "Temperatures/" + name;
    }
    // A left click on the named button, sent to the button's window as the window system sends it,
    // so that a window blocked by a modal one ignores it as it would for the user.
    static void Click(QWidget& window, const char* button) {
        auto* b = window.findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        ASSERT_NE(window.windowHandle(), nullptr) << button;
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, b->mapTo(&window, b->rect().center()));
    }
    static std::vector<int> Bars(const THistForm& h) {
        std::vector<int> v;
        for (int b = 0; b < h.bars()->count(); ++b) v.push_back(static_cast<int>(h.bars()->at(b)));
        return v;
    }
    static std::vector<int> Row(const BinRow& r) { return {r.begin(), r.end()}; }
    // Runs `inside` while the distribution window is open as the main window's button opens it
    // (its own event loop); the window is closed afterwards whatever `inside` found, so a failure
    // never leaves the test waiting.
    void WithDistributionOpen(const std::function<void()>& inside) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            EXPECT_TRUE(program->distribution.isModal());
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&program->distribution));
            inside();
            if (program->distribution.isVisible()) program->distribution.reject();
        });
        Click(program->main, "SpeedButton1");
        EXPECT_TRUE(ran);
        EXPECT_FALSE(program->distribution.isVisible());
    }

    TestFolder folder;
    RecordingDialogs dialogs;
    std::unique_ptr<ViewerProgram> program;
    QString previous_;
};

}  // namespace

TEST_F(Program, TheHistogramWindowsAnswerWhileTheDistributionWindowIsOpen) {
    dialogs.files << QString::fromStdString(write("a.tem", YearFile({"Living", "Bedroom"}, false, 8760, "CLIMAT01.TXT", 14.0)));
    program->main.openProject(1);
    program->main.listClicked(1, 1);
    program->main.listClicked(1, 2);
    THistForm& top = program->top;
    WithDistributionOpen([&] {
        Click(program->distribution, "AnalysisSB");
        ASSERT_TRUE(top.isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
        EXPECT_EQ(top.leftAxis()->max(), 1500);
        Click(top, "UpGraphSB");
        EXPECT_EQ(top.leftAxis()->max(), 1000);
        Click(top, "DownGraphSB");
        EXPECT_EQ(top.leftAxis()->max(), 1500);

        // The list, from the keyboard: the second series.
        EXPECT_EQ(Bars(top), Row(program->distribution.binCounts()[1]));
        QComboBox* list = top.list();
        QTest::mouseClick(top.windowHandle(), Qt::LeftButton, {}, list->mapTo(&top, QPoint(8, list->height() / 2)));
        QTest::keyClick(top.windowHandle(), Qt::Key_Down);
        EXPECT_EQ(list->currentIndex(), 1);
        EXPECT_EQ(Bars(top), Row(program->distribution.binCounts()[2]));
        EXPECT_EQ(top.windowTitle(), "Histogram of Temperature Distribution for the P1  Bedroom        ");

        Click(top, "OKSB");
        EXPECT_FALSE(top.isVisible());
        Click(program->distribution, "SpeedButton1");
        EXPECT_TRUE(program->bottom.isVisible());
        Click(program->distribution, "CancelSB");
        EXPECT_FALSE(program->distribution.isVisible());
        EXPECT_FALSE(program->bottom.isVisible());
    });
    // Separate windows of their own, not drawn inside the distribution window.
    EXPECT_TRUE(top.isWindow());
    EXPECT_EQ(top.parentWidget(), &program->distribution);
}

TEST_F(Program, AnOpenHistogramListsTheFileOpenedInTheDistributionWindow) {
    const std::string path = write("two.tem", YearFile({"Living", "Bedroom"}, false, 8760, "CLIMAT01.TXT", 9.0));
    dialogs.files << QString::fromStdString(path) << QString::fromStdString(path);
    program->main.openProject(1);
    program->main.listClicked(1, 1);
    WithDistributionOpen([&] {
        Click(program->distribution, "AnalysisSB");
        ASSERT_EQ(program->top.list()->count(), 1);
        Click(program->distribution, "SBOpenP1");
        ASSERT_TRUE(program->distribution.distributionFromFile());
        EXPECT_EQ(program->top.list()->count(), 3);
        EXPECT_EQ(program->top.list()->currentText(), "Outdoor");
        EXPECT_EQ(Bars(program->top), Row(program->distribution.binCounts()[0]));
    });
}

TEST_F(Program, TheMainWindowOpensInsideTheScreen) {
    // Placed on a screen of 1600 by 900 pixels, after layout: the whole window, the distribution
    // button included, lies inside.
    const QRect screen(0, 0, 1600, 900);
    PlaceOnScreen(program->main, screen);
    QApplication::processEvents();
    const QRect placed(program->main.pos(), program->main.size());
    EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                         << placed.height();
    EXPECT_GE(program->main.width(), program->main.minimumSizeHint().width());
    auto* button = program->main.findChild<QPushButton*>("SpeedButton1");
    const QRect onScreen(button->mapTo(&program->main, QPoint(0, 0)) + placed.topLeft(), button->size());
    EXPECT_TRUE(screen.contains(onScreen));
    EXPECT_GE(button->width(), button->sizeHint().width());  // its caption whole

    // A screen narrower than the window keeps its top-left corner, with the title bar, on screen.
    const QRect small(100, 50, 640, 480);
    PlaceOnScreen(program->main, small);
    EXPECT_EQ(program->main.pos(), small.topLeft());
}

TEST_F(Window, FourProjectsFromALongFolderKeepTheWindowOnScreen) {
    std::string deep = folder.path() + "Temperatures/";
    for (int i = 0; deep.size() < 150; ++i) deep += "run folder " + std::to_string(i) + "/";
    deep.resize(150);
    // A cut that lands on a separator would leave "//", which the label rightly shows as one.
    if (deep.back() == '/') deep.back() = 'x';
    deep += "/";
    std::filesystem::create_directories(deep);
    const QString folderText = QString::fromStdString(deep.substr(0, 150));
    const std::string text = YearFile({"Living", "Bedroom"}, false, 48);
    for (int p = 1; p <= 4; ++p) {
        const std::string file = deep + "project " + std::to_string(p) + " of the comparison.tem";
        std::ofstream(file) << text;
        dialogs.files << QString::fromStdString(file);
        window->openProject(p);
    }
    QApplication::processEvents();
    EXPECT_LT(window->minimumSizeHint().width(), 1280);
    EXPECT_LT(window->width(), 1280);
    for (int p = 1; p <= 4; ++p) {
        auto* label = child<PathLabel>(QString("LabelP%1").arg(p));
        EXPECT_EQ(QDir::fromNativeSeparators(label->text()), folderText) << p;
        EXPECT_EQ(label->toolTip(), label->text());
        const QString shown = label->shownText();
        EXPECT_LT(shown.size(), label->text().size()) << p;
        EXPECT_TRUE(shown.contains(QChar(0x2026)));  // shortened in the middle
        EXPECT_TRUE(shown.startsWith(label->text().left(3)));
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
        EXPECT_EQ(child<PathLabel>(QString("LabelF%1").arg(p))->toolTip(),
                  QString("project %1 of the comparison.tem").arg(p));
    }
}

// The ticks of the day axis for periods of 1, 7 and 366 days, as the chart sets them: whole days
// (quarter days for a single day), each label the value it stands on.
TEST_F(Window, DayAxisTicksStandOnTheDaysTheyName) {
    struct Case {
        const char* duration;
        std::vector<double> ticks;
        std::vector<std::string> labels;
    };
    std::vector<double> monthly;
    std::vector<std::string> monthlyLabels;
    for (int d = 0; d <= 360; d += 30) {
        monthly.push_back(d);
        monthlyLabels.push_back(std::to_string(d));
    }
    const std::vector<Case> cases = {
        {"1", {0, 0.25, 0.5, 0.75, 1}, {"0.00", "0.25", "0.50", "0.75", "1.00"}},
        {"7", {0, 1, 2, 3, 4, 5, 6, 7}, {"0", "1", "2", "3", "4", "5", "6", "7"}},
        {"366", monthly, monthlyLabels},
    };
    auto* duration = child<QLineEdit>("DurationEB");
    for (const Case& c : cases) {
        duration->selectAll();
        QTest::keyClicks(duration, c.duration);
        QValueAxis* axis = window->bottomAxis();
        ASSERT_EQ(axis->tickType(), QValueAxis::TicksDynamic) << c.duration;
        const int decimals = axis->labelFormat() == "%.2f" ? 2 : axis->labelFormat() == "%.0f" ? 0 : -1;
        ASSERT_GE(decimals, 0) << axis->labelFormat().toStdString();
        const auto ticks = DayTickLabels(axis->min(), axis->max(), {axis->tickInterval(), decimals});
        EXPECT_EQ(std::fmod(axis->tickAnchor(), axis->tickInterval()), 0.0);
        std::vector<double> values;
        std::vector<std::string> labels;
        for (const auto& [v, l] : ticks) {
            values.push_back(v);
            labels.push_back(l);
        }
        EXPECT_EQ(values, c.ticks) << c.duration;
        EXPECT_EQ(labels, c.labels) << c.duration;
    }
    // A one-day preset late in March keeps its labels on its quarter days.
    open(1, "a.tem", YearFile({"Living"}, false, 48));
    window->choosePreset(4);
    EXPECT_EQ(window->bottomAxis()->labelFormat(), "%.2f");
    const auto march = DayTickLabels(window->bottomAxis()->min(), window->bottomAxis()->max(), DayAxisTicks(1));
    ASSERT_EQ(march.size(), 5u);
    EXPECT_EQ(march.front().second, "79.00");
    EXPECT_EQ(march[1].second, "79.25");
}

TEST_F(Program, EveryWindowShowsTheProgramsIcon) {
    ASSERT_FALSE(ViewerIcon().isNull());
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), ViewerIcon().cacheKey());
    for (const QWidget* w : std::initializer_list<const QWidget*>{&program->main, &program->distribution,
                                                                   &program->top, &program->bottom})
        EXPECT_EQ(w->windowIcon().cacheKey(), ViewerIcon().cacheKey()) << w->objectName().toStdString();
}
