#pragma once
// The base of the modal dialogs with an OK/Cancel button panel. OK and Cancel close the dialog with
// their modal result unless the dialog's own handler (btnOkClick, btnCancelClick) sets the modal
// result back to mrNone, as validation does to keep the dialog open.
#include <QDialog>
#include <QFrame>
#include <QPushButton>

#include "common/zorbase.h"
#include "platform/userinterface.h"

namespace zor {

class TfrmZorBaseDlg : public QDialog {
    Q_OBJECT
public:
    explicit TfrmZorBaseDlg(QWidget* parent = nullptr);

    // The area above the button panel that holds the dialog's own controls.
    QWidget* body() const { return body_; }

    void SetCaption(const QString& text) { setWindowTitle(text); }
    // Qt scales every window by the screen's resolution itself, so a dialog has nothing to match:
    // this does nothing and is kept for the dialogs that call it first.
    void MatchScreenDpi() {}
    void DisableControls(QWidget* control) { SetControlsEnabled(control, false, ControlWalk::Dialog); }
    void EnableControls(QWidget* control) { SetControlsEnabled(control, true, ControlWalk::Dialog); }
    bool IsControlEnabled(const QWidget* control) const { return IsOwnEnabled(control); }
    void SetEnabledColour(QWidget* control) { zor::SetEnabledColour(control); }
    void SetEditFontColour(QWidget* control) { zor::SetEditFontColour(control); }

    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }

    // A "Help" button beside Cancel that asks for the help context.
    QPushButton* AddHelpButton(int helpContext);

    // Escape and the window's close button cancel like the Cancel button.
    void reject() override;

    QFrame* pnlBottom;
    QFrame* pnlButtons;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    // Run after a click has set the modal result to mrOk or mrCancel, before the dialog closes.
    virtual void btnOkClick() {}
    virtual void btnCancelClick() {}

private:
    void buttonClicked(int result);

    QWidget* body_;
    int modalResult_ = mrNone;
};

}  // namespace zor
