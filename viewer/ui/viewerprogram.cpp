/*
 * Builds the four windows, connects them and draws the icon they share. Members are constructed in
 * the order the header declares them, so main exists before distribution takes a reference to it,
 * and both exist before the histogram windows. Links to windows built later are set in the
 * constructor body.
 */
#include "viewerprogram.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "windowparts.h"

namespace plotmira {

ViewerProgram::ViewerProgram(ViewerDialogs& dialogs)
    : main(dialogs),
      distribution(dialogs, main, &main),
      top(dialogs, distribution, main, false, &distribution),
      bottom(dialogs, distribution, main, true, &distribution) {
    distribution.setHistograms(&top, &bottom);
    // The lambda keeps this, so the object must stay where it was built; the deleted copy
    // operations ensure that.
    main.showDistribution = [this] { distribution.exec(); };
    // Every window of the program shows the program's icon, not the toolkit's.
    QApplication::setWindowIcon(ViewerIcon());
}

void ViewerProgram::show() {
    PlaceOnPrimaryScreen(main);
    main.show();
}

const QIcon& ViewerIcon() {
    // Drawn once, at the first call, which needs a running QApplication because of the pixmaps.
    static const QIcon icon = [] {
        QIcon drawn;
        for (const int size : {16, 24, 32, 48, 64}) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            p.setRenderHint(QPainter::Antialiasing);
            // Coordinates below are on a 32-unit square; at size 48 the scale is 1.5.
            p.scale(size / 32.0, size / 32.0);
            // Chart paper.
            p.setPen(QPen(QColor(11, 31, 75), 1.5));
            p.setBrush(QColor(255, 255, 255));
            p.drawRoundedRect(QRectF(1.5, 3.5, 29, 25), 3, 3);
            // A day's temperature trace.
            QPainterPath trace;
            trace.moveTo(4, 20);
            trace.cubicTo(9, 26, 12, 8, 17, 12);
            trace.cubicTo(21, 15, 24, 22, 28, 9);
            p.setPen(QPen(QColor(0, 0, 255), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(trace);
            // The thermometer in front.
            p.setPen(QPen(QColor(128, 0, 0), 1.2));
            p.setBrush(QColor(255, 255, 255));
            p.drawRoundedRect(QRectF(20.5, 2, 6, 21), 3, 3);
            p.setBrush(QColor(220, 0, 0));
            p.drawEllipse(QPointF(23.5, 25), 5, 5);
            p.setPen(Qt::NoPen);
            // The column ends at y 23, inside the bulb, whose top is at 20, so it covers the
            // outline where they meet.
            p.drawRect(QRectF(22.3, 10, 2.4, 13));
            p.end();
            drawn.addPixmap(pixmap);
        }
        return drawn;
    }();
    return icon;
}

}  // namespace plotmira
