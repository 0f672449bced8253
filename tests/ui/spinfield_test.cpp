#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "common/spinfield.h"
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
