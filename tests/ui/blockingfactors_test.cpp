/*
 * Drives a twelve-month factor grid through real key events and checks cell text, factors, focus
 * and callback counts. The fixture sets all months to 100, shows the frame and makes it active, so
 * tests start from known cells with working keyboard focus. A typical test focuses a month, types
 * into whatever widget then has the focus (the grid at first, the in-place editor after a digit)
 * and leaves with Tab or Enter, which is when the value is brought into range. The December flag
 * is static, so all frames share it.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/blockingfactors.h"
#include "grid/sortgrid.h"
#include "platform/userinterface.h"
#include "uifixture.h"

using namespace zor;

namespace {

class BlockingFactorsTest : public zortest::UiTest {
protected:
    // The counters are already zero here, because member initialisers run before the constructor
    // body. The frame has to be active before a test asks for the focus:
    // QApplication::focusWidget() is null while no window of the program is active.
    BlockingFactorsTest() {
        frame.SetOnChange([this](TfrmBlockingFactors* sender) {
            EXPECT_EQ(sender, &frame);
            ++changes;
        });
        frame.SetOnEnter([this] { ++enters; });
        frame.SetAllHundred();
        frame.resize(500, 150);
        frame.show();
        QApplication::setActiveWindow(&frame);
        QApplication::processEvents();
    }

    SortGridCore& core() { return frame.sgBlockingFactor->Core(); }
    // Months run from 1 to 12 but grid columns from 0 to 11, so December is column 11. The factors
    // are in row 1.
    std::string cell(int month) { return core().Cells(month - 1, 1); }
    // Puts the focus on a month's cell of the grid, no editor open.
    void focusMonth(int month) {
        frame.sgBlockingFactor->setFocus();
        QApplication::processEvents();
        core().FocusCell(month - 1, 1);
    }
    QWidget* focused() { return QApplication::focusWidget(); }
    // Keys typed where the focus is, one after the other (the editor opens on the first digit).
    void type(const QString& keys) {
        // The focus is looked up again for each character, because the first digit moves it from
        // the grid to the editor. A widget remembered before the loop would send the 5 and 0 of
        // "150" to the grid.
        for (QChar ch : keys) QTest::keyClick(focused(), ch.toLatin1());
    }
    void key(Qt::Key k) { QTest::keyClick(focused(), k); }

    // Declared before frame, so it is built first and destroyed last and is in place for the
    // frame's whole life.
    ScopedRecordingUI recording;
    TfrmBlockingFactors frame;
    int changes = 0;
    int enters = 0;
};

}  // namespace

TEST_F(BlockingFactorsTest, ALeftCellIsBroughtIntoZeroToHundred) {
    struct Case {
        int month;
        QString typed;
        bool emptied;
        std::string shown;
    } cases[] = {
        {3, "150", false, "100"},
        {4, "55", false, "55"},
        {5, "7", true, "0"},  // typed, then emptied with Delete before leaving
    };
    for (const auto& c : cases) {
        focusMonth(c.month);
        type(c.typed);
        ASSERT_NE(focused(), frame.sgBlockingFactor) << "typing opens the in-place editor";
        if (c.emptied) {
            // Home and then one Delete per typed character empties the editor from the front.
            // Backspace would not do, since the editor ignores it (see OnlyDigitsReachACell).
            key(Qt::Key_Home);
            for (int i = 0; i < c.typed.size(); ++i) key(Qt::Key_Delete);
        }
        key(Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(cell(c.month), c.shown) << c.month;
        EXPECT_EQ(frame.GetFactor(c.month), std::stoi(c.shown)) << c.month;
    }
    // Six digits give six calls: neither the Delete key nor the correction of 150 to 100 adds one.
    EXPECT_EQ(changes, 3 + 2 + 1) << "each digit typed calls the change callback";
}

TEST_F(BlockingFactorsTest, OnlyDigitsReachACell) {
    focusMonth(2);
    type("a-");
    EXPECT_EQ(focused(), frame.sgBlockingFactor) << "no editor opened by a letter or a minus sign";
    key(Qt::Key_Backspace);
    EXPECT_EQ(cell(2), "100");
    type("4");
    type("x-");
    // Backspace is swallowed inside the editor as well. The 4 survives it, so the next digit gives
    // 42 and not 2.
    key(Qt::Key_Backspace);
    type("2");
    // The editor is still open here, so typed text reaches the cell before the cell is left.
    EXPECT_EQ(cell(2), "42");
    EXPECT_EQ(changes, 2);
    auto* editor = qobject_cast<QLineEdit*>(focused());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    editor->insert("9z");  // a paste does not bring letters in either
    EXPECT_FALSE(editor->text().contains('z'));
}

TEST_F(BlockingFactorsTest, CopyJanCopiesJanuaryOrSaysItIsEmpty) {
    frame.SetFactor(1, 40);
    frame.SetFactor(7, 3);
    frame.btnCopyJan->click();
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(frame.GetFactor(m), 40) << m;
    EXPECT_TRUE(recording.ui.messages.empty());
    EXPECT_EQ(changes, 0) << "Copy Jan reports no change by itself";

    frame.ClearFactors();
    frame.SetFactor(5, 60);
    frame.btnCopyJan->click();
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].caption, "Copy January factor");
    EXPECT_EQ(recording.ui.messages[0].message, "No value to January has been entered");
    EXPECT_EQ(recording.ui.messages[0].buttons, MsgDlgButtons{mbOK});
    EXPECT_EQ(frame.GetFactor(1), 0) << "an empty cell reads as 0";
    EXPECT_EQ(frame.GetFactor(5), 60) << "nothing changed";
}

TEST_F(BlockingFactorsTest, TabFromDecemberBackToJanuaryFocusesCopyJan) {
    focusMonth(1);
    for (int m = 1; m < 12; ++m) key(Qt::Key_Tab);
    EXPECT_EQ(core().Col(), 11);
    EXPECT_EQ(focused(), frame.sgBlockingFactor);
    EXPECT_TRUE(TfrmBlockingFactors::DecemberReached());
    key(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(core().Col(), 0);
    EXPECT_EQ(focused(), frame.btnCopyJan);
    EXPECT_FALSE(TfrmBlockingFactors::DecemberReached());

    // The same through the in-place editor: a value typed into December, then Tab.
    focusMonth(11);
    key(Qt::Key_Tab);
    type("90");
    key(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(cell(12), "90");
    EXPECT_EQ(focused(), frame.btnCopyJan);

    // A new frame starts without the flag.
    focusMonth(12);
    // Moving the focus to December is enough to raise the flag, without a Tab. Constructing the
    // second frame then lowers it for both.
    EXPECT_TRUE(TfrmBlockingFactors::DecemberReached());
    TfrmBlockingFactors other;
    EXPECT_FALSE(TfrmBlockingFactors::DecemberReached());
}

TEST_F(BlockingFactorsTest, EnterConfirmsTheCellThenCallsTheEnterCallback) {
    int seen = -1;
    // Replaces the callback set by the fixture, so one press of Enter still counts once.
    frame.SetOnEnter([&] {
        ++enters;
        seen = frame.GetFactor(6);
    });
    focusMonth(6);
    type("300");
    key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(seen, 100) << "the owner reads the value already in range";
    focusMonth(6);
    key(Qt::Key_Return);
    EXPECT_EQ(enters, 2) << "Enter in the grid without an editor";
}

TEST_F(BlockingFactorsTest, DisablingGreysTheGridAndTheButton) {
    frame.DisableFactors();
    EXPECT_FALSE(frame.sgBlockingFactor->isEnabled());
    EXPECT_FALSE(frame.btnCopyJan->isEnabled());
    frame.EnableFactors();
    EXPECT_TRUE(frame.sgBlockingFactor->isEnabled());
    EXPECT_TRUE(frame.btnCopyJan->isEnabled());
}

TEST_F(BlockingFactorsTest, CopyJanPlacedBelowOrRightOfTheGrid) {
    const QRect grid = frame.sgBlockingFactor->geometry();
    frame.PlaceCopyJanBelow();
    EXPECT_EQ(frame.btnCopyJan->x(), grid.x());
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to step outside it
    // before the gap of 10. A grid at y 0 with height 50 has bottom 49 and puts the button at 60.
    EXPECT_EQ(frame.btnCopyJan->y(), grid.bottom() + 1 + 10);
    frame.PlaceCopyJanRight();
    EXPECT_EQ(frame.btnCopyJan->x(), grid.right() + 1 + 10);
    EXPECT_EQ(frame.btnCopyJan->y(), grid.y() + grid.height() / 2 - frame.btnCopyJan->height() / 2);
}
