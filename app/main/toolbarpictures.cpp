// The pictures of the toolbar buttons and the background tile: simple line drawings, so the
// program ships no picture files.
#include <QIcon>
#include <QPainter>
#include <cmath>
#include <QPainterPath>

#include "main/mainwindow.h"

namespace zor {

namespace {
const QColor kInk(0x1F, 0x2D, 0x3D);
const QColor kPaper(0xFF, 0xFF, 0xF4);
const QColor kAccent(0x2E, 0x6C, 0xA8);
const QColor kWarm(0xC9, 0x5A, 0x2B);

// Draws the outline with whatever pen is current and leaves the brush at kPaper, so a caller sets
// the pen and brush for its own marks after this call, not before.
void page(QPainter& p) {
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF({QPointF(5, 2), QPointF(14, 2), QPointF(18, 6), QPointF(18, 20), QPointF(5, 20)}));
}

// The wall starts at 10 and the roof ends at 11: the roof is drawn second and covers the wall's
// top edge. The roof colour is still the brush on return.
void house(QPainter& p, const QColor& roof) {
    p.setBrush(kPaper);
    p.drawRect(QRectF(5, 10, 12, 9));
    p.setBrush(roof);
    p.drawPolygon(QPolygonF({QPointF(3, 11), QPointF(11, 3), QPointF(19, 11)}));
}

// Each bar's top and height add up to 20 (12 + 8, 6 + 14, 9 + 11), which keeps the three on one
// base line.
void bars(QPainter& p) {
    p.setBrush(kAccent);
    p.drawRect(QRectF(4, 12, 4, 8));
    p.drawRect(QRectF(9, 6, 4, 14));
    p.drawRect(QRectF(14, 9, 4, 11));
}
}  // namespace

// The button's object name selects the drawing. A name with no branch here is no error: the result
// is an empty, fully transparent picture. Coordinates are pixels of the 22 by 22 square with y
// growing downwards, and later shapes cover earlier ones.
QPixmap ToolbarPicture(const QString& name) {
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.2));
    if (name == QLatin1String("btnNew")) {
        page(p);
        // The thick pen comes after page(), which would otherwise draw the sheet's outline with
        // it.
        p.setPen(QPen(kWarm, 2));
        p.drawLine(QPointF(15, 14), QPointF(15, 21));
        p.drawLine(QPointF(11.5, 17.5), QPointF(18.5, 17.5));
    } else if (name == QLatin1String("btnOpen")) {
        p.setBrush(QColor(0xF2, 0xC9, 0x4C));
        p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(8, 6), QPointF(10, 8), QPointF(19, 8), QPointF(19, 18),
                                 QPointF(2, 18)}));
    } else if (name == QLatin1String("btnSave")) {
        p.setBrush(kAccent);
        p.drawRect(QRectF(3, 3, 16, 16));
        p.setBrush(kPaper);
        p.drawRect(QRectF(6, 3, 10, 6));
        p.drawRect(QRectF(6, 12, 10, 7));
    } else if (name == QLatin1String("btnLibraryManager")) {
        const QColor spines[] = {kAccent, kWarm, QColor(0x4E, 0x8F, 0x4A), kInk};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(spines[i]);
            // Odd spines start one pixel lower and are one pixel shorter, so all stand on the same
            // line: 4 + 15 and 5 + 14 both give 19.
            p.drawRect(QRectF(3 + 4 * i, 4 + (i % 2), 3.5, 15 - (i % 2)));
        }
    } else if (name == QLatin1String("btnRotateBuilding")) {
        house(p, kWarm);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kAccent, 1.6));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this
        // one runs from 30 to 150 degrees, over the top of the house.
        p.drawArc(QRectF(1, 1, 20, 20), 30 * 16, 120 * 16);
    } else if (name == QLatin1String("btnMirrorBuilding")) {
        house(p, kWarm);
        p.setPen(QPen(kAccent, 1.6, Qt::DashLine));
        p.drawLine(QPointF(11, 1), QPointF(11, 21));
    } else if (name == QLatin1String("btnCheckData")) {
        page(p);
        p.setPen(QPen(QColor(0x2E, 0x8B, 0x3A), 2.2));
        p.drawPolyline(QPolygonF({QPointF(7, 12), QPointF(10, 16), QPointF(16, 7)}));
    } else if (name == QLatin1String("btnRunSimulation")) {
        p.setBrush(QColor(0x2E, 0x8B, 0x3A));
        p.drawPolygon(QPolygonF({QPointF(6, 3), QPointF(18, 11), QPointF(6, 19)}));
    } else if (name == QLatin1String("btnRunFeedback")) {
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(2, 3, 18, 12), 3, 3);
        p.drawPolygon(QPolygonF({QPointF(6, 15), QPointF(6, 20), QPointF(11, 15)}));
    } else if (name == QLatin1String("btnRunHevzo")) {
        p.setBrush(QColor(0xFF, 0xC1, 0x45));
        // The disc goes first so that the house hides its lower part.
        p.drawEllipse(QRectF(6, 2, 10, 10));
        house(p, kAccent);
    } else if (name == QLatin1String("btnSummaryReport")) {
        page(p);
        p.setBrush(QColor(0xFF, 0xC1, 0x45));
        p.drawEllipse(QRectF(8, 7, 7, 7));
    } else if (name == QLatin1String("btnBuildingReport")) {
        page(p);
        for (int y = 7; y <= 16; y += 3) p.drawLine(QPointF(8, y), QPointF(15, y));
    } else if (name == QLatin1String("btnCompareRuns")) {
        bars(p);
    } else if (name == QLatin1String("btnSetRatingMode")) {
        p.setBrush(QColor(0xFF, 0xC1, 0x45));
        QPainterPath star;
        // Ten corners, 36 degrees apart, alternate between radius 9 and radius 4. The first lies
        // straight up, at (11, 2.5), because -90 degrees points upwards when y grows downwards.
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 4.0 : 9.0;
            const double a = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(11 + r * std::cos(a), 11.5 + r * std::sin(a));
            i == 0 ? star.moveTo(pt) : star.lineTo(pt);
        }
        // Adds the tenth edge, from the last inner corner back to the top point.
        star.closeSubpath();
        p.drawPath(star);
    } else if (name == QLatin1String("btnNextWindow")) {
        p.setBrush(kPaper);
        p.drawRect(QRectF(2, 2, 12, 10));
        p.setBrush(kAccent);
        p.drawRect(QRectF(8, 9, 12, 10));
    }
    return picture;
}

// The icon is drawn at the first call and kept for the rest of the run, so the returned reference
// stays valid. That call needs the QApplication to exist, since it creates pixmaps.
const QIcon& ProgramIcon() {
    static const QIcon icon = [] {
        QIcon drawn;
        for (const int size : {16, 22, 32, 48, 64}) {
            QPixmap picture(size, size);
            picture.fill(Qt::transparent);
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            // The drawing below is written once in 22-unit coordinates and scaled to each size.
            // Pen widths scale with it: at 48 pixels the factor is about 2.18 and the 1.1 pen
            // becomes about 2.4 pixels wide.
            p.scale(size / 22.0, size / 22.0);
            p.setPen(QPen(kInk, 1.1));
            // The house, its roof in the program's accent.
            p.setBrush(kPaper);
            p.drawRect(QRectF(3.5, 11, 12, 9.5));
            p.setBrush(kAccent);
            p.drawPolygon(QPolygonF({QPointF(1.5, 12), QPointF(9.5, 4), QPointF(17.5, 12)}));
            p.setBrush(kInk);
            p.drawRect(QRectF(8, 15, 3, 5.5));
            // The rating star over its corner.
            QPolygonF star;
            for (int i = 0; i < 10; ++i) {
                // Here y is subtracted, so the start angle is +90 degrees and the first point is
                // the top one, at (16.2, 1.0). The star reaches to about x = 21.1, just inside the
                // 22 units.
                const double r = i % 2 == 0 ? 5.2 : 2.2, a = M_PI / 2 + i * M_PI / 5;
                star << QPointF(16.2 + r * std::cos(a), 6.2 - r * std::sin(a));
            }
            p.setPen(QPen(kInk, 0.8));
            p.setBrush(kWarm);
            p.drawPolygon(star);
            // Painting has to end before the pixmap is handed to the icon.
            p.end();
            drawn.addPixmap(picture);
        }
        return drawn;
    }();
    return icon;
}

}  // namespace zor
