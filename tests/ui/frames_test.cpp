/*
 * Checks the shared frames, dialogs and MDI child with real Qt widgets: how disabling walks a
 * container and recolours its controls, how panes are sized and how dialogs end. EnableControls
 * differs between the two bases: the frame walks into an enabled panel, while the dialog passes it
 * by. The dialog tests need no user, because RunDialog takes the next queued answer, a function
 * that receives the open dialog and acts on it.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/detail.h"
#include "common/look.h"
#include "common/mdichildbase.h"
#include "common/spinfield.h"
#include "common/zorbasedlg.h"
#include "databook/zorcontent.h"
#include "common/zorheading.h"
#include "platform/dialogrunner.h"
#include "uifixture.h"

using namespace zor;
using zortest::UiTest;

namespace {
// The colours a control was given, whatever group it is drawn with.
QColor base(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Base); }
QColor text(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Text); }
}  // namespace

using FrameTest = UiTest;

// Only the edit is disabled, so the panel is enabled when the walk starts from it. The frame still
// goes down to the children and restores both the edit's state and its window colours.
TEST_F(FrameTest, FrameWalkEnablesDisabledEditInPanelWithWindowColours) {
    TfrmZorBase frame;
    QFrame* panel = MakePanel(frame.client(), "pnl", Bevel::Lowered);
    auto* edit = new QLineEdit(panel);
    frame.DisableControls(edit);
    ASSERT_FALSE(IsOwnEnabled(edit));
    ASSERT_EQ(base(edit), ClBtnFace());

    frame.EnableControls(panel);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(base(edit), ClWindow());
    EXPECT_EQ(text(edit), ClWindowText());
}

// The setup matches the frame test above but the result is the opposite: an enabled panel ends the
// dialog's walk, so the edit stays disabled and grey until the panel itself has been disabled and
// enabled again.
TEST_F(FrameTest, DialogWalkPassesOverEnabledPanelAndItsDisabledEdit) {
    TfrmZorBaseDlg dialog;
    QFrame* panel = MakePanel(dialog.body(), "pnl", Bevel::Lowered);
    auto* edit = new QLineEdit(panel);
    dialog.DisableControls(edit);

    dialog.EnableControls(panel);
    EXPECT_FALSE(dialog.IsControlEnabled(edit));
    EXPECT_EQ(base(edit), ClBtnFace());
    EXPECT_EQ(text(edit), ClGrayText());

    // A disabled container is walked: disabling reaches the edit, enabling brings it back.
    dialog.DisableControls(panel);
    EXPECT_FALSE(dialog.IsControlEnabled(panel));
    dialog.EnableControls(panel);
    EXPECT_TRUE(dialog.IsControlEnabled(panel));
    EXPECT_TRUE(dialog.IsControlEnabled(edit));
    EXPECT_EQ(base(edit), ClWindow());
}

TEST_F(FrameTest, DisablingPanelKeepsSpinFieldColourAndLeavesPictureAlone) {
    TfrmZorBase frame;
    QFrame* panel = MakePanel(frame.client(), "pnl", Bevel::Lowered);
    auto* label = new QLabel("Height", panel);
    auto* combo = new QComboBox(panel);
    auto* edit = new QLineEdit(panel);
    auto* spin = new TSpinField(panel);
    auto* image = new TZorImage(panel);
    // Taken before disabling, so the later comparison does not depend on which colour a spin field
    // starts with.
    const QColor spinBase = base(spin);

    frame.DisableControls(panel);
    // The list type is spelled out because the pointers have different classes, and a plain braced
    // list could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{panel, label, combo, edit, spin}) EXPECT_FALSE(IsOwnEnabled(w));
    EXPECT_EQ(base(combo), ClBtnFace());
    EXPECT_EQ(base(edit), ClBtnFace());
    EXPECT_EQ(text(edit), ClGrayText());
    EXPECT_EQ(base(spin), spinBase);
    // The picture's own state is checked, not isEnabled(), which would be false simply because its
    // parent panel is disabled.
    EXPECT_TRUE(IsOwnEnabled(image));

    // Editors that want the grey spin field ask for it.
    frame.SetEnabledColour(spin);
    EXPECT_EQ(base(spin), ClBtnFace());
}

TEST_F(FrameTest, ControlOnInactiveTabPageIsNotShowing) {
    TfrmZorBase frame;
    auto* tabs = new QTabWidget(frame.client());
    auto* first = new QWidget;
    auto* second = new QWidget;
    tabs->addTab(first, "One");
    tabs->addTab(second, "Two");
    auto* shown = new QLineEdit(first);
    auto* hidden = new QLineEdit(second);
    frame.show();

    // The frame has to be shown first, since a control in a hidden window is not visible on any
    // page. After that the current tab decides, and a null control counts as not showing.
    EXPECT_TRUE(frame.IsControlShowing(shown));
    EXPECT_FALSE(frame.IsControlShowing(hidden));
    EXPECT_FALSE(frame.IsControlShowing(nullptr));
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(frame.IsControlShowing(hidden));
}

TEST_F(FrameTest, ScrollToTopReturnsBothBarsToTheirStart) {
    TfrmZorBase frame;
    // A client of 1200 by 1200 in a frame of 200 by 200 gives both bars room to move. Without that
    // range setValue would be clamped to 0 and the test would pass even if ScrollToTop did
    // nothing.
    frame.client()->setMinimumSize(1200, 1200);
    frame.resize(200, 200);
    frame.show();
    QApplication::processEvents();
    frame.verticalScrollBar()->setValue(300);
    frame.horizontalScrollBar()->setValue(150);
    frame.ScrollToTop();
    EXPECT_EQ(frame.verticalScrollBar()->value(), 0);
    EXPECT_EQ(frame.horizontalScrollBar()->value(), 0);
}

namespace {
class CountingContent : public TfrmZorContent {
public:
    void load() override { ++loads; }
    void SaveOnExit() override { ++saves; }
    int loads = 0, saves = 0;
};
}  // namespace

TEST_F(FrameTest, ContentFrameHoldsMasterAboveFixedDetail) {
    CountingContent content;
    content.resize(441, 600);
    content.show();
    QApplication::processEvents();
    // The detail pane keeps 250 pixels and the master takes what is left: 600 - 250 = 350.
    EXPECT_EQ(content.pnlDetail->height(), 250);
    EXPECT_EQ(content.pnlMaster->height(), 600 - 250);
    EXPECT_LT(content.pnlMaster->y(), content.pnlDetail->y());
}

TEST_F(FrameTest, DetailFrameShowsBothFramesInItsPanes) {
    TfrmDetail detail;
    // Guarded pointers turn null if the widget is deleted, so a frame lost during the move into
    // its pane would show up here instead of dangling.
    QPointer<QWidget> element = new QWidget(&detail);
    QPointer<QWidget> page = new QWidget(&detail);
    element->setFixedWidth(200);
    detail.SetElementFrame(element);
    detail.SetDetailFrame(page);
    detail.show();
    QApplication::processEvents();
    EXPECT_EQ(element->parentWidget(), detail.pnlLeft);
    EXPECT_EQ(page->parentWidget(), detail.pnlClient);
    // The pane keeps its width of 281 although the element frame inside it is fixed at 200. The
    // page, in contrast, is stretched to the full inner height of its pane.
    EXPECT_EQ(detail.pnlLeft->width(), 281);
    EXPECT_EQ(detail.ElementFrame(), element.data());
    EXPECT_EQ(page->height(), detail.pnlClient->contentsRect().height());
}

TEST_F(FrameTest, ProjectHeadingTitle) {
    TfrmProjectHeading heading;
    EXPECT_EQ(heading.lblTitle->text(), "Project Data");
    EXPECT_EQ(heading.lblTitle->font().pixelSize(), 19);
}

TEST_F(FrameTest, ClosingMdiChildMinimisesItAndKeepsItAlive) {
    QMdiArea area;
    QPointer<TMDIchildBase> child = new TMDIchildBase;
    QPointer<QLabel> page = new QLabel("page");
    child->setWidget(page);
    area.addSubWindow(child);
    area.show();
    child->show();
    QApplication::processEvents();

    // close() returns false because the child refuses the close event and minimises instead. Its
    // page and its place in the area's list must survive too, so that it can be restored.
    EXPECT_FALSE(child->close());
    QApplication::processEvents();
    ASSERT_FALSE(child.isNull());
    EXPECT_TRUE(child->isMinimized());
    EXPECT_FALSE(page.isNull());
    EXPECT_EQ(area.subWindowList().size(), 1);
}

namespace {
// Refuses OK until its field holds something.
class ValidatingDialog : public TfrmZorBaseDlg {
public:
    // The field is created inside body(), the dialog's content area, which also owns it.
    ValidatingDialog() { field = new QLineEdit(body()); }
    QLineEdit* field;
    int cancels = 0;

protected:
    void btnOkClick() override {
        // Setting mrNone takes back the result of the OK click, which keeps the dialog open. With
        // text in the field nothing is touched and the dialog closes with mrOk.
        if (field->text().isEmpty()) SetModalResult(mrNone);
    }
    void btnCancelClick() override { ++cancels; }
};
}  // namespace

TEST_F(FrameTest, DialogValidationKeepsItOpenUntilOk) {
    ScopedScriptedDialogs dialogs;
    ValidatingDialog dialog;
    dialog.SetCaption("Check");
    // Runs while RunDialog is active. The first click meets an empty field and must leave the
    // dialog visible; the second, after "x" is entered, ends it.
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& v = static_cast<ValidatingDialog&>(d);
        v.btnOk->click();
        EXPECT_TRUE(v.isVisible());
        v.field->setText("x");
        v.btnOk->click();
    });
    EXPECT_EQ(RunDialog(dialog), mrOk);
    EXPECT_EQ(dialogs.runner.captions.front(), "Check");
}

TEST_F(FrameTest, DialogCancelAndEscapeBothGiveCancel) {
    ScopedScriptedDialogs dialogs;
    ValidatingDialog dialog;
    // Two answers for two runs of the same dialog, used in order. reject() is what Escape triggers
    // in a QDialog, and it must reach btnCancelClick just as the button does, hence two cancels.
    dialogs.runner.answers.push_back([](QDialog& d) { static_cast<ValidatingDialog&>(d).btnCancel->click(); });
    dialogs.runner.answers.push_back([](QDialog& d) { d.reject(); });
    EXPECT_EQ(RunDialog(dialog), mrCancel);
    EXPECT_EQ(RunDialog(dialog), mrCancel);
    EXPECT_EQ(dialog.cancels, 2);
}

TEST_F(FrameTest, UnansweredDialogIsReportedNotWaitedFor) {
    ScopedScriptedDialogs dialogs;
    ValidatingDialog dialog;
    // With no answer queued, RunDialog throws instead of blocking the test run.
    EXPECT_THROW(RunDialog(dialog), std::logic_error);
    // An answer that returns without closing the dialog is an error as well, and the dialog is
    // hidden again afterwards.
    dialogs.runner.answers.push_back([](QDialog&) {});
    EXPECT_THROW(RunDialog(dialog), std::logic_error);
    EXPECT_FALSE(dialog.isVisible());
}
