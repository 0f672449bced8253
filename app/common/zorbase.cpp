/*
 * Gives editor frames their scrolling client and the shared rules for enabling, colouring and
 * testing controls. The walk in SetControlsEnabled goes from a control down through its direct
 * children and calls the colour functions after the state changes, because they pick the colour
 * from the control's own flag. Enabled state here means that own flag, not what a disabled parent
 * imposes.
 */
#include "common/zorbase.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "common/look.h"

namespace zor {

namespace {
void setPaletteColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(role, colour);  // every colour group, so a disabled field shows it too
    w->setPalette(p);
}

bool isPicture(const QWidget* w) { return qobject_cast<const TZorImage*>(w) != nullptr; }
}  // namespace

// Qt sets WA_ForceDisabled when setEnabled(false) is called on the widget itself, whereas
// isEnabled() also turns false under a disabled parent.
bool IsOwnEnabled(const QWidget* control) { return control && !control->testAttribute(Qt::WA_ForceDisabled); }

void SetEnabledColour(QWidget* control) {
    if (!control) return;
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
        qobject_cast<QAbstractSpinBox*>(control))
        setPaletteColour(control, QPalette::Base, IsOwnEnabled(control) ? ClWindow() : ClBtnFace());
}

void SetEditFontColour(QWidget* control) {
    if (qobject_cast<QLineEdit*>(control))
        setPaletteColour(control, QPalette::Text, IsOwnEnabled(control) ? ClWindowText() : ClGrayText());
}

void SetControlsEnabled(QWidget* control, bool enabled, ControlWalk walk) {
    if (!control) return;
    if (qobject_cast<QLabel*>(control)) {
        control->setEnabled(enabled);
        return;
    }
    if (qobject_cast<QComboBox*>(control)) {
        control->setEnabled(enabled);
        SetEnabledColour(control);
        return;
    }
    if (qobject_cast<QLineEdit*>(control)) {
        control->setEnabled(enabled);
        SetEnabledColour(control);
        SetEditFontColour(control);
        return;
    }
    if (isPicture(control)) return;
    // A panel already disabled is skipped, so an edit inside it that still has its own flag on
    // keeps it.
    if (walk == ControlWalk::Dialog && IsOwnEnabled(control) == enabled) return;
    control->setEnabled(enabled);
    // A spin field's inner edit and buttons are part of the one control.
    if (qobject_cast<QAbstractSpinBox*>(control)) return;
    const auto children = control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // A child window, such as a dialog owned by this control, is not part of it.
    for (QWidget* child : children)
        if (!child->isWindow()) SetControlsEnabled(child, enabled, walk);
}

bool IsControlShowingInChain(const QWidget* control) {
    if (!control) return false;
    // A window that has never been shown counts as hidden, so its controls give false until then.
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (w->isHidden()) return false;
    return true;
}

void SuppressContextMenu(QWidget* control) {
    if (!control) return;
    control->setContextMenuPolicy(Qt::PreventContextMenu);
    for (QLineEdit* inner : control->findChildren<QLineEdit*>()) inner->setContextMenuPolicy(Qt::PreventContextMenu);
}

TfrmZorBase::TfrmZorBase(QWidget* parent) : QScrollArea(parent), client_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The scroll area takes ownership of the client, which was created without a parent.
    setWidget(client_);
    client_->setObjectName(QStringLiteral("client"));
    resize(320, 240);
}

void TfrmZorBase::ScrollToTop() {
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
        if (bar->isVisible() && bar->value() > 0) bar->setValue(0);
}

}  // namespace zor
