// The rating mode as the main window switches it and passes it on to the data book.
#include <QTabBar>
#include <algorithm>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/result.h"
#include "databook/databook.h"
#include "main/mainwindow.h"
#include "mainfixture.h"
#include "recordingpages.h"

using namespace zor;

namespace {

// Changes the rating mode through the main window's menu items, its button and the Hevzo switch,
// then checks the variation's mode, the status line, the ticks and which pages were told. With the
// recording pages in place, calls to pages leave text lines in a shared trace, so a test shows a
// tab, clears the trace, makes one change and reads what was added. The fixture's variation starts
// in rating mode, and the expected values build on that.
class RatingModeTest : public zortest::OpenProjectTest {
protected:
    std::string Panel1(const TfrmMain& window) const { return window.StatusLine->PanelText(1).toStdString(); }
};

// Compares whole lines, arguments included, so the same call recorded with another argument is not
// counted.
int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace

TEST_F(RatingModeTest, TheConstructionsPageHearsOfARealChangeOnly) {
    zortest::ScopedRecordingPages pages;
    TfrmMain window;
    window.CreateDatabook();
    ASSERT_TRUE(window.Databook);
    // The tab must be shown first: the Constructions line comes only while that page is active, as
    // the next test shows with other tabs.
    window.Databook->pgcDesign->tabBar()->setCurrentIndex(window.Databook->TabIndex(dpConstructions));
    ASSERT_TRUE(window.Databook->IsPageActive("tbsConstructions"));
    variation->dvCheckedOK = true;
    // A result and a passed check are set beforehand so that the switch has something to lose;
    // both are read again after it.
    variation->Result = TResult::make(variation, true);

    pages.trace.lines.clear();
    window.mnuNonRatingModeClick(nullptr);
    EXPECT_EQ(variation->dvRatingMode, rmNonRating);
    EXPECT_EQ(Panel1(window), "Non-Rating");
    EXPECT_TRUE(window.NonRatingModeTicked());
    EXPECT_TRUE(window.mnuNonRatingMode->isChecked());
    EXPECT_FALSE(window.mnuRatingMode->isChecked());
    EXPECT_TRUE(window.Databook->ModuleChoicesEnabled);
    // The full list is compared, so the order counts and one extra call fails the test. The active
    // page's own line comes last.
    EXPECT_EQ(pages.trace.lines,
              (std::vector<std::string>{"Project.EnableModuleChoices(true)", "Zones.ChangeOfRatingMode()",
                                        "Elements.ChangeOfRatingMode()", "Constructions.ChangeOfRatingMode(data book)"}));
    // The switch keeps the result and the check.
    EXPECT_NE(variation->Result, nullptr);
    EXPECT_TRUE(variation->dvCheckedOK);

    pages.trace.lines.clear();
    window.mnuRatingModeClick(nullptr);
    EXPECT_EQ(variation->dvRatingMode, rmRating);
    EXPECT_EQ(Panel1(window), "Rating");
    EXPECT_EQ(Count(pages.trace.lines, "Constructions.ChangeOfRatingMode(data book)"), 1);

    // Rating Mode again while rated: nothing changed, so the constructions page hears nothing.
    pages.trace.lines.clear();
    window.mnuRatingModeClick(nullptr);
    EXPECT_EQ(variation->dvRatingMode, rmRating);
    EXPECT_EQ(Count(pages.trace.lines, "Constructions.ChangeOfRatingMode(data book)"), 0);
    // Zones still hears the repeated click, so the zero above means that Constructions was left
    // out, not that the click did nothing.
    EXPECT_EQ(Count(pages.trace.lines, "Zones.ChangeOfRatingMode()"), 1);
}

TEST_F(RatingModeTest, OnlyTheActivePagesModuleHearsOfTheChange) {
    zortest::ScopedRecordingPages pages;
    Program().UsingThermostat = true;
    Program().ProjectHevzo = true;  // the hot-water tab shows in either mode
    TfrmMain window;
    window.CreateDatabook();
    // The pairs hold the text as a plain pointer, which gives both entries one type although the
    // strings differ in length.
    for (const auto& [page, line] : {std::pair{dpHotwater, "Hotwater.ChangeOfRatingMode(data book)"},
                                     std::pair{dpThermostat, "ThermostatSettings.ChangeOfRatingMode()"}}) {
        window.Databook->pgcDesign->tabBar()->setCurrentIndex(window.Databook->TabIndex(page));
        // Stops here if the tab did not open, since the counts below would then speak of another
        // page.
        ASSERT_EQ(window.Databook->ActivePage(), page);
        pages.trace.lines.clear();
        window.btnSetRatingModeClick(window.btnSetRatingMode);
        EXPECT_EQ(Count(pages.trace.lines, line), 1) << line;
        EXPECT_EQ(Count(pages.trace.lines, "Constructions.ChangeOfRatingMode(data book)"), 0);
    }
    // The button flipped the mode twice.
    EXPECT_EQ(variation->dvRatingMode, rmRating);
}

TEST_F(RatingModeTest, WithHevzoANewlyCurrentVariationGoesToNonRating) {
    TfrmMain window;
    window.ApplyVariationRatingMode();
    EXPECT_EQ(variation->dvRatingMode, rmRating);
    EXPECT_EQ(Panel1(window), "Rating");
    EXPECT_TRUE(window.RatingModeTicked());

    Program().ProjectHevzo = true;
    // The switch works in one direction: turning it on moves the variation from rating to
    // non-rating, and turning it off below does not move it back.
    window.ApplyVariationRatingMode();
    EXPECT_EQ(variation->dvRatingMode, rmNonRating);
    EXPECT_EQ(Panel1(window), "Non-Rating");
    EXPECT_TRUE(window.NonRatingModeTicked());
    EXPECT_TRUE(window.mnuNonRatingMode->isChecked());

    // Without Hevzo a variation already in non-rating mode stays there.
    Program().ProjectHevzo = false;
    window.ApplyVariationRatingMode();
    EXPECT_EQ(variation->dvRatingMode, rmNonRating);
}

TEST_F(RatingModeTest, TheMenuPairAndTheButtonSwitchTheCurrentVariation) {
    TfrmMain window;
    window.UpdateCommandStates();
    // A disabled button ignores click(), so the step further down needs this to hold.
    ASSERT_TRUE(window.btnSetRatingMode->isEnabled());
    // The user picks the item in the Configure menu.
    window.mnuNonRatingMode->trigger();
    EXPECT_EQ(variation->dvRatingMode, rmNonRating);
    EXPECT_TRUE(window.NonRatingModeTicked());
    window.btnSetRatingMode->click();
    EXPECT_EQ(variation->dvRatingMode, rmRating);
    EXPECT_TRUE(window.RatingModeTicked());
    EXPECT_TRUE(window.mnuRatingMode->isChecked());

    // Without a project the ticks move but nothing else happens.
    CurrentProject = nullptr;
    // The handlers are called directly because a click on a disabled button would not reach them.
    // Only the global pointer was cleared, so the variation can still be read below.
    window.btnSetRatingModeClick(nullptr);
    window.mnuNonRatingModeClick(nullptr);
    EXPECT_EQ(variation->dvRatingMode, rmRating);
    EXPECT_FALSE(window.btnSetRatingMode->isEnabled());
}
