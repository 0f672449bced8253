/*
 * Stands in for tool buttons that fall past the bottom edge of a panel. An event filter on the
 * panel and its buttons calls Relayout, which asks HiddenButtons what is cut off and shows or
 * hides the extra button to match. The menu is not kept in step with the buttons: fillMenu
 * rebuilds it whenever it is about to open, so it takes their icons, tips and enabled states as
 * they are then.
 */
#include "main/toolbaroverflow.h"

#include <QEvent>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

namespace zor {

namespace {
constexpr int kMoreHeight = 22;
}

ToolbarOverflow::ToolbarOverflow(QWidget* Panel, const std::vector<QToolButton*>& Buttons)
    : QObject(Panel), panel_(Panel), buttons_(Buttons) {
    more_ = new QToolButton(panel_);
    more_->setObjectName(QStringLiteral("btnToolbarMore"));
    more_->setAutoRaise(true);
    more_->setArrowType(Qt::DownArrow);
    more_->setToolTip(QStringLiteral("More buttons"));
    more_->setPopupMode(QToolButton::InstantPopup);
    menu_ = new QMenu(more_);
    more_->setMenu(menu_);
    connect(menu_, &QMenu::aboutToShow, this, [this] { fillMenu(); });
    more_->hide();
    panel_->installEventFilter(this);
    // A button shown or hidden later (by the command states) can change what overflows.
    for (QToolButton* b : buttons_) b->installEventFilter(this);
}

std::vector<QToolButton*> ToolbarOverflow::HiddenButtons() const {
    std::vector<QToolButton*> hidden;
    // The last kMoreHeight pixels count as lost only once something overflows. In a panel 400 high
    // a button whose bottom is 399 still fits; if another one ends at 420, the limit of 378
    // applies and both are returned.
    const int limit = panel_->height() - kMoreHeight;
    bool overflowing = false;
    for (QToolButton* b : buttons_)
        if (!b->isHidden() && b->geometry().bottom() >= panel_->height()) overflowing = true;
    if (!overflowing) return hidden;
    for (QToolButton* b : buttons_)
        if (!b->isHidden() && b->geometry().bottom() >= limit) hidden.push_back(b);
    return hidden;
}

void ToolbarOverflow::Relayout() {
    const bool needed = !HiddenButtons().empty();
    more_->setGeometry(0, panel_->height() - kMoreHeight, panel_->width(), kMoreHeight);
    more_->setVisible(needed);
    if (needed) more_->raise();
}

void ToolbarOverflow::fillMenu() {
    menu_->clear();
    for (QToolButton* b : HiddenButtons()) {
        QAction* action = menu_->addAction(b->icon(), b->toolTip());
        action->setObjectName(b->objectName());
        action->setStatusTip(b->statusTip());
        action->setEnabled(b->isEnabled());
        // The button is the context of the connection, so Qt drops the link if the button is
        // destroyed.
        connect(action, &QAction::triggered, b, [b] { b->click(); });
    }
}

bool ToolbarOverflow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((watched == panel_ && (type == QEvent::Resize || type == QEvent::Show)) || type == QEvent::ShowToParent ||
        type == QEvent::HideToParent)
        Relayout();
    return QObject::eventFilter(watched, event);
}

}  // namespace zor
