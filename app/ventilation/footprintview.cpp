/*
 * Shows a building's footprint as a rectangle on a fixed 200 x 200 base. DrawFootprint asks the
 * Sides callback for the two lengths, has FootprintOnBase turn them into a place on the base and
 * moves the inner panel there. A timer makes the first drawing a second after construction unless
 * a direct call comes sooner, and the panel's edges are painted from eventFilter.
 */
#include "ventilation/footprintview.h"

#include <QEvent>
#include <QPainter>

namespace zor {

FootprintView::FootprintView(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("pnlBase"));
    setFixedSize(200, 200);
    pnlFootprint = new QFrame(this);
    pnlFootprint->setObjectName(QStringLiteral("pnlFootprint"));
    pnlFootprint->installEventFilter(this);
    lblFootprint = new QLabel(QStringLiteral("Footprint of Building"), pnlFootprint);
    lblFootprint->setObjectName(QStringLiteral("lblFootprint"));
    lblFootprint->setWordWrap(true);
    lblFootprint->setAlignment(Qt::AlignCenter);
    lblFootprint->setFixedWidth(80);
    lblFootprint->adjustSize();
    // A stand-by square with a 16-pixel margin on each side, shown until the first drawing.
    pnlFootprint->setGeometry(16, 16, 168, 168);
    timerFootprintRedraw = new QTimer(this);
    timerFootprintRedraw->setObjectName(QStringLiteral("timerFootprintRedraw"));
    timerFootprintRedraw->setSingleShot(true);
    timerFootprintRedraw->setInterval(1000);
    connect(timerFootprintRedraw, &QTimer::timeout, this, [this] { DrawFootprint(); });
    timerFootprintRedraw->start();
}

void FootprintView::DrawFootprint() {
    // A direct call cancels the pending timer, which would only repeat the drawing.
    timerFootprintRedraw->stop();
    const auto [length, width] = Sides ? Sides() : std::pair<double, double>{2000, 2000};
    const FootprintRect r = FootprintOnBase(length, width, this->width(), this->height());
    pnlFootprint->setGeometry(r.left, r.top, r.width, r.height);
    // A panel narrower than the label gives a negative offset: width 60 gives (60 - 80) / 2 = -10,
    // so both ends are clipped equally.
    lblFootprint->move((r.width - lblFootprint->width()) / 2, (r.height - lblFootprint->height()) / 2);
    update();
}

FootprintRect FootprintView::Drawn() const {
    const QRect g = pnlFootprint->geometry();
    // FootprintRect is filled top before left and height before width, unlike QRect's usual order.
    return {g.top(), g.left(), g.height(), g.width()};
}

bool FootprintView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pnlFootprint && event->type() == QEvent::Paint) {
        // The four edges: the highlighted facade in red at the top, the other sides in black.
        QPainter p(pnlFootprint);
        const int w = pnlFootprint->width(), h = pnlFootprint->height();
        p.fillRect(0, 0, 3, h, Qt::black);
        p.fillRect(w - 3, 0, 3, h, Qt::black);
        p.fillRect(0, h - 3, w, 3, Qt::black);
        // Painted last, so the red covers the top six pixels of both black side edges.
        p.fillRect(0, 0, w, 6, Qt::red);
        // Keeps the panel's own painting from running; the label is a separate widget and still
        // paints itself.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace zor
