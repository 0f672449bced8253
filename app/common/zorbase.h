#pragma once
// The base of every editor frame: a scrolling frame whose controls sit on its client widget, with
// the enable/disable walk and its colours that all editors share.
#include <QScrollArea>

class QLineEdit;

namespace zor {

// A control's own enabled flag, whatever its parents are (a control inside a disabled panel still
// counts as enabled).
bool IsOwnEnabled(const QWidget* control);

// Edits, drop-down lists and spin fields: window background when enabled, button face when
// disabled. Other controls are left as they are.
void SetEnabledColour(QWidget* control);
// Edits: window text when enabled, grey text when disabled.
void SetEditFontColour(QWidget* control);

// The recursive enable or disable of a control and what it holds, by class in this order:
// labels only change state; drop-down lists also their colour; edits also their text colour;
// other windowed controls (panels, boxes, buttons, grids, spin fields) change state and pass the
// walk to their children, spin fields being one control; pictures are left alone. The frame walk
// visits every container; the dialog walk passes over a container already in the target state,
// with everything in it.
enum class ControlWalk { Frame, Dialog };
void SetControlsEnabled(QWidget* control, bool enabled, ControlWalk walk);

// True when the control and every parent up to its window are not hidden; false for no control.
bool IsControlShowingInChain(const QWidget* control);

// Right-clicking the control offers no context menu (also not its inner edit).
void SuppressContextMenu(QWidget* control);

class TfrmZorBase : public QScrollArea {
    Q_OBJECT
public:
    explicit TfrmZorBase(QWidget* parent = nullptr);

    // The widget that holds the frame's controls; scrolls when they need more room than shown.
    QWidget* client() const { return client_; }

    bool IsControlShowing(const QWidget* control) const { return IsControlShowingInChain(control); }
    void DisableControls(QWidget* control) { SetControlsEnabled(control, false, ControlWalk::Frame); }
    void EnableControls(QWidget* control) { SetControlsEnabled(control, true, ControlWalk::Frame); }
    void SetEnabledColour(QWidget* control) { zor::SetEnabledColour(control); }
    void SetEditFontColour(QWidget* control) { zor::SetEditFontColour(control); }
    // Scrolls both bars back to their start when they show.
    void ScrollToTop();

private:
    QWidget* client_;
};

}  // namespace zor
