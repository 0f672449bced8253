#include "common/enterapplies.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace zor {

namespace {

// Key events a control leaves unhandled travel up to its parents, so the scope sees Enter only
// when no control inside it used the key.
class EnterAppliesFilter : public QObject {
public:
    EnterAppliesFilter(QWidget* scope, std::function<void()> apply) : QObject(scope), apply_(std::move(apply)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (QApplication::activePopupWidget() != nullptr || insideItemView(QApplication::focusWidget()))
            return false;
        apply_();
        return true;
    }

private:
    // An in-place editor lives on a grid's viewport; the grid itself, holding the focus without an
    // editor open, is an ordinary control.
    static bool insideItemView(const QWidget* widget) {
        for (; widget != nullptr; widget = widget->parentWidget()) {
            const QWidget* viewport = widget->parentWidget();
            const auto* view = viewport != nullptr ? qobject_cast<const QAbstractItemView*>(viewport->parentWidget()) : nullptr;
            if (view != nullptr && view->viewport() == viewport) return true;
        }
        return false;
    }

    std::function<void()> apply_;
};

}  // namespace

void InstallEnterApplies(QWidget* scope, std::function<void()> apply) {
    scope->installEventFilter(new EnterAppliesFilter(scope, std::move(apply)));
}

}  // namespace zor
