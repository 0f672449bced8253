#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <string>

#include "building/editrules.h"
#include "common/enterapplies.h"
#include "common/spinfield.h"
#include "platform/userinterface.h"
#include "uifixture.h"

using namespace zor;
using SpinFieldTest = zortest::UiTest;

TEST_F(SpinFieldTest, ValueShowsWithItsDecimalsInsideTheRange) {
    TSpinField spin;
    spin.SetDecimals(2);
    spin.SetRange(0, 10);
    spin.SetValue(2.345);
    EXPECT_EQ(spin.Text(), "2.35");
    EXPECT_DOUBLE_EQ(spin.Value(), 2.35);
    spin.SetValue(12);
    EXPECT_EQ(spin.Text(), "10.00");
    spin.SetValue(-1);
    EXPECT_EQ(spin.Text(), "0.00");
}

TEST_F(SpinFieldTest, BlankTextIsKeptAndReadsAsZero) {
    TSpinField spin;
    spin.SetValue(5);
    spin.SetText("");
    EXPECT_TRUE(spin.IsBlank());
    EXPECT_EQ(spin.Value(), 0.0);
}

TEST_F(SpinFieldTest, CodeWritesFireTextChanged) {
    TSpinField spin;
    QSignalSpy changed(&spin, &TSpinField::textChanged);
    spin.SetValue(3);
    spin.SetText("");
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(SpinFieldTest, StepsByIncrementAndStopsAtTheEnds) {
    TSpinField spin;
    spin.SetRange(0, 1000);
    spin.SetIncrement(300);
    spin.SetValue(600);
    spin.stepBy(1);
    EXPECT_EQ(spin.Value(), 900);
    spin.stepBy(1);
    EXPECT_EQ(spin.Value(), 1000);
    spin.stepBy(-5);
    EXPECT_EQ(spin.Value(), 0);
}

TEST_F(SpinFieldTest, TypingTakesOnlyNumbersOfItsDecimalsAndLength) {
    TSpinField spin;
    spin.SetDecimals(1);
    spin.SetMaxLength(5);
    spin.show();
    spin.SetText("");
    QTest::keyClicks(&spin, "1a2.34-");
    EXPECT_EQ(spin.Text(), "12.3");
    spin.SetText("");
    QTest::keyClicks(&spin, "123456");
    EXPECT_EQ(spin.Text(), "12345");
    EXPECT_EQ(spin.MaxLength(), 5);
}

TEST_F(SpinFieldTest, WholeNumberFieldRefusesThePoint) {
    TSpinField spin;
    spin.SetRange(0, 359);
    spin.show();
    spin.SetText("");
    QTest::keyClicks(&spin, "-4.5");
    EXPECT_EQ(spin.Text(), "45");
}

TEST_F(SpinFieldTest, LeavingTheFieldBringsATypedValueIntoRange) {
    QWidget window;
    auto* spin = new TSpinField(&window);
    auto* other = new QLineEdit(&window);
    spin->SetRange(0, 359);
    window.show();
    QApplication::setActiveWindow(&window);
    spin->setFocus();
    spin->SetText("");
    QTest::keyClicks(spin, "400");
    EXPECT_EQ(spin->Text(), "400");
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(spin->Text(), "359");
}

// An owner that takes invalid entries: leaving or Enter reports the typed value once, the text
// stays, the focus comes back and nothing reaches an Enter handler of the window.
TEST_F(SpinFieldTest, ConnectedOwnerGetsTheValueTypedOutsideTheRange) {
    for (const bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "leaving");
        QWidget window;
        auto* spin = new TSpinField(&window);
        auto* other = new QLineEdit(&window);
        spin->SetRange(0, 10000);
        std::vector<double> reported;
        QObject::connect(spin, &TSpinField::invalidEntry, [&](double value) { reported.push_back(value); });
        window.show();
        QApplication::setActiveWindow(&window);
        spin->setFocus();
        spin->SetText("");
        QTest::keyClicks(spin, "10001");
        if (byEnter)
            QTest::keyClick(spin, Qt::Key_Return);
        else
            other->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(reported, std::vector<double>{10001});
        EXPECT_EQ(spin->Text(), "10001");
        EXPECT_TRUE(spin->hasFocus());
    }
}

TEST_F(SpinFieldTest, ValueInsideTheRangeIsNoInvalidEntry) {
    QWidget window;
    auto* spin = new TSpinField(&window);
    auto* other = new QLineEdit(&window);
    spin->SetRange(0, 10000);
    int reported = 0;
    QObject::connect(spin, &TSpinField::invalidEntry, [&] { ++reported; });
    window.show();
    QApplication::setActiveWindow(&window);
    spin->setFocus();
    spin->SetText("");
    QTest::keyClicks(spin, "9999");
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(spin->Text(), "9999");
    EXPECT_TRUE(other->hasFocus());
}

// What the user or the code does with a field ranged 0 to 10000, with and without an owner of
// invalid entries (which says the range in a message) and with and without the module behaviour:
// what the field then shows, whether it keeps the focus, and what the window heard (messages,
// beeps, Enter applying).
namespace {
enum class Act { Leave, Enter, CodeWrite };
struct SpinCase {
    const char* name;
    bool connected, module, freeDecimals;
    Act act;
    const char* typed;  // typed, or written by code (as a number)
    const char* shown;
    bool focusKept;
    int messages, beeps, applied;
};
const SpinCase kSpinCases[] = {
    // The owner takes the value typed outside the range: one message, text and focus kept, nothing applied.
    {"owner, leaving", true, false, false, Act::Leave, "10001", "10001", true, 1, 0, 0},
    {"owner, Enter", true, false, false, Act::Enter, "10001", "10001", true, 1, 0, 0},
    {"owner, module, leaving", true, true, false, Act::Leave, "10001", "10001", true, 1, 0, 0},
    {"owner, module, Enter", true, true, false, Act::Enter, "10001", "10001", true, 1, 0, 0},
    // No owner: the field clamps; quietly by default, with a beep and the focus back under the module switch.
    {"no owner, leaving", false, false, false, Act::Leave, "10001", "10000", false, 0, 0, 0},
    // By default Enter applies what is typed; the window's write keeps it in range (RangedValue).
    {"no owner, Enter", false, false, false, Act::Enter, "10001", "10001", true, 0, 0, 1},
    {"no owner, module, leaving", false, true, false, Act::Leave, "10001", "10000", true, 0, 1, 0},
    {"no owner, module, Enter", false, true, false, Act::Enter, "10001", "10000", true, 0, 1, 0},
    {"module, inside the range", false, true, false, Act::Leave, "9999", "9999", false, 0, 0, 0},
    {"module, inside the range, Enter", false, true, false, Act::Enter, "9999", "9999", true, 0, 0, 1},
    // Code writes: kept inside the range by default, shown as written under the module switch.
    {"code write", false, false, false, Act::CodeWrite, "12000", "10000", false, 0, 0, 0},
    {"module, code write", false, true, false, Act::CodeWrite, "12000", "12000", false, 0, 0, 0},
    // Free decimals: as many as the value needs, typed or written.
    {"free decimals, code write", false, true, true, Act::CodeWrite, "2.5", "2.5", false, 0, 0, 0},
    {"free decimals, whole value", false, true, true, Act::CodeWrite, "3", "3", false, 0, 0, 0},
    {"free decimals, typed", false, true, true, Act::Leave, "1.2345", "1.2345", false, 0, 0, 0},
    {"fixed decimals refuse the point", false, true, false, Act::Leave, "1.5", "15", false, 0, 0, 0},
};
}  // namespace

TEST_F(SpinFieldTest, RangeOwnerModuleSwitchAndFreeDecimals) {
    for (const SpinCase& c : kSpinCases) {
        SCOPED_TRACE(c.name);
        ScopedRecordingUI recording;
        QWidget window;
        auto* spin = new TSpinField(&window);
        auto* other = new QLineEdit(&window);
        spin->SetRange(0, 10000);
        spin->SetModuleBehaviour(c.module);
        spin->SetFreeDecimals(c.freeDecimals);
        if (c.connected)
            QObject::connect(spin, &TSpinField::invalidEntry, [](double) {
                UI().MessageDlg("", RangeMessage("Capacity", 0, 10000, "litres"), MsgDlgType::Error, mbOK);
            });
        int applied = 0;
        InstallEnterApplies(&window, [&] { ++applied; });
        window.show();
        QApplication::setActiveWindow(&window);
        spin->setFocus();
        if (c.act == Act::CodeWrite) {
            spin->SetValue(std::stod(c.typed));
        } else {
            spin->SetText("");
            QTest::keyClicks(spin, c.typed);
            if (c.act == Act::Enter)
                QTest::keyClick(spin, Qt::Key_Return);
            else
                other->setFocus();
            QApplication::processEvents();
        }
        EXPECT_EQ(spin->Text().toStdString(), c.shown);
        if (c.act != Act::CodeWrite) {
            EXPECT_EQ(spin->hasFocus(), c.focusKept);
        }
        EXPECT_EQ(static_cast<int>(recording.ui.messages.size()), c.messages);
        if (c.messages > 0) {
            EXPECT_EQ(recording.ui.messages[0].message, "Capacity exceeds allowable range [0 - 10000] litres");
        }
        EXPECT_EQ(recording.ui.beeps, c.beeps);
        EXPECT_EQ(applied, c.applied);
    }
}
