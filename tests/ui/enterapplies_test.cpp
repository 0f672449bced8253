/*
 * Checks that Enter pressed in a child control runs the window's apply callback once, unless the
 * control needs the key itself. Editor builds a window with one control of each kind and counts
 * the calls in applied. The exceptions are a refused spin value, an open table cell editor and an
 * open combo list.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "common/enterapplies.h"
#include "common/spinfield.h"
#include "uifixture.h"

using namespace zor;
using EnterAppliesTest = zortest::UiTest;

namespace {
struct Editor {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    QComboBox* combo = new QComboBox(&window);
    TSpinField* spin = new TSpinField(&window);
    QTableWidget* grid = new QTableWidget(2, 2, &window);
    int applied = 0;

    Editor() {
        combo->addItems({"Lawn", "Garden"});
        spin->SetRange(0, 10);
        QObject::connect(spin, &TSpinField::invalidEntry, [] {});
        InstallEnterApplies(&window, [this] { ++applied; });
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // The key goes to whatever widget really has the focus, which need not be the control itself.
    // Events are processed afterwards so that queued work is finished before applied is read.
    void enterIn(QWidget* control) {
        control->setFocus();
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
};
}  // namespace

TEST_F(EnterAppliesTest, EnterInAnOrdinaryControlApplies) {
    Editor editor;
    editor.enterIn(editor.edit);
    editor.enterIn(editor.combo);
    editor.enterIn(editor.spin);
    EXPECT_EQ(editor.applied, 3);
}

TEST_F(EnterAppliesTest, ControlsThatTakeEnterForThemselvesKeepIt) {
    Editor editor;
    // The range is 0 to 10, so 11 is just outside it.
    editor.spin->SetText("11");  // refused by its owner: not applied
    editor.enterIn(editor.spin);
    EXPECT_EQ(editor.applied, 0);

    editor.grid->setItem(0, 0, new QTableWidgetItem("a"));
    editor.grid->setCurrentCell(0, 0);
    editor.grid->editItem(editor.grid->item(0, 0));
    QApplication::processEvents();
    // The focus must have moved into the cell's editor, otherwise the next key would test the
    // table instead.
    ASSERT_NE(QApplication::focusWidget(), editor.grid);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(editor.applied, 0);

    editor.combo->setFocus();
    editor.combo->showPopup();
    QApplication::processEvents();
    // While the list is open the key is sent to the popup, not to the combo box.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(editor.applied, 0);
}
