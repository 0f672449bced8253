/*
 * Sizes and draws path labels, and fits windows to a screen. A label keeps its whole text and
 * shortens it only while painting, so its size hints are bounded by character counts instead of
 * the text. Those hints feed the layout, which PlaceOnScreen activates before it reads the
 * window's minimum size.
 */
#include "windowparts.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace plotmira {

namespace {
// Room for about a dozen characters, enough to tell two folders apart at a glance.
constexpr int kMinimumCharacters = 12;
// Must not be less than kMinimumCharacters, since std::clamp in sizeHint needs ordered bounds.
constexpr int kPreferredCharacters = 24;
}  // namespace

void PathLabel::setPath(const QString& text) {
    setText(text);
    setToolTip(text);
}

QSize PathLabel::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    return {fontMetrics().averageCharWidth() * kMinimumCharacters + m.left() + m.right(),
            QLabel::minimumSizeHint().height()};
}

QSize PathLabel::sizeHint() const {
    const QMargins m = contentsMargins();
    const int whole = fontMetrics().horizontalAdvance(text()) + m.left() + m.right();
    // With 7-pixel average characters and no margins the bounds are 84 and 168, so a 300-pixel
    // path asks for 168.
    return {std::clamp(whole, minimumSizeHint().width(),
                       fontMetrics().averageCharWidth() * kPreferredCharacters + m.left() + m.right()),
            QLabel::sizeHint().height()};
}

QString PathLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

void PathLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, palette(),
                          isEnabled(), shownText(), foregroundRole());
}

void PlaceOnScreen(QWidget& window, const QRect& available) {
    if (QLayout* layout = window.layout()) layout->activate();
    const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
    QSize size = window.size().expandedTo(minimum);
    // The minimum is applied last and wins: on a 1280-pixel screen a width of 1400 becomes 1280,
    // or 1300 if that is the minimum.
    size = size.boundedTo(available.size()).expandedTo(minimum);
    window.resize(size);
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(available.center());
    // Keep the right and bottom edges on screen where the window fits, and the top-left corner
    // (title bar and first controls) on screen always.
    frame.moveLeft(std::max(available.left(), std::min(frame.left(), available.right() - size.width() + 1)));
    // QRect::bottom() is top + height - 1, hence the + 1: 600 high on a screen from 0 to 799 gives
    // a lowest top of 200.
    frame.moveTop(std::max(available.top(), std::min(frame.top(), available.bottom() - size.height() + 1)));
    window.move(frame.topLeft());
}

void PlaceOnPrimaryScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) PlaceOnScreen(window, screen->availableGeometry());
}

}  // namespace plotmira
