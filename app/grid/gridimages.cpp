/*
 * Paints the grid's button, check box and arrow pictures in code and hands them out by reference.
 * GridPicture builds all six on its first call and keeps them in function statics, so later calls
 * only pick one. QPixmap needs a running QGuiApplication, so the first call must come after that
 * exists.
 */
#include "gridimages.h"

#include <QPainter>
#include <QPolygon>

namespace zor {

namespace {

const QColor kFace(0xF0, 0xF0, 0xF0);
const QColor kShadow(0xA0, 0xA0, 0xA0);
const QColor kDark(0x40, 0x40, 0x40);

QPixmap Blank(int w, int h) {
    QPixmap pm(w, h);
    // A new pixmap has undefined contents; without this fill the corners an arrow leaves uncovered
    // would show garbage.
    pm.fill(Qt::transparent);
    return pm;
}

QPixmap CheckBox(bool checked) {
    QPixmap pm = Blank(10, 10);
    QPainter p(&pm);
    p.fillRect(0, 0, 10, 10, Qt::white);
    p.setPen(kDark);
    // A one-pixel pen draws one pixel beyond the given width and height, so 9 by 9 outlines the
    // full 10 by 10 box.
    p.drawRect(0, 0, 9, 9);
    if (checked) {
        p.setPen(QPen(Qt::black, 1.6));
        p.setRenderHint(QPainter::Antialiasing);
        p.drawPolyline(QPolygonF({QPointF(2.2, 4.8), QPointF(4.2, 7.0), QPointF(7.8, 2.6)}));
    }
    return pm;
}

QPixmap Button(bool combo) {
    QPixmap pm = Blank(16, 16);
    QPainter p(&pm);
    p.fillRect(0, 0, 16, 16, kFace);
    p.setPen(Qt::white);
    p.drawLine(0, 0, 15, 0);
    p.drawLine(0, 0, 0, 15);
    p.setPen(kShadow);
    p.drawLine(1, 14, 14, 14);
    p.drawLine(14, 1, 14, 14);
    p.setPen(kDark);
    p.drawLine(0, 15, 15, 15);
    p.drawLine(15, 0, 15, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    if (combo) {
        p.drawPolygon(QPolygon({QPoint(4, 6), QPoint(11, 6), QPoint(7, 10)}));
    } else {
        // With no pen, drawRect fills exactly 2 by 2 pixels, which gives three dots with one pixel
        // between them.
        for (int x : {4, 7, 10}) p.drawRect(x, 10, 2, 2);
    }
    return pm;
}

QPixmap Arrow(bool up) {
    QPixmap pm = Blank(8, 7);
    QPainter p(&pm);
    p.setPen(Qt::NoPen);
    p.setBrush(kDark);
    if (up)
        p.drawPolygon(QPolygon({QPoint(0, 6), QPoint(7, 6), QPoint(4, 0), QPoint(3, 0)}));
    else
        p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(7, 0), QPoint(4, 6), QPoint(3, 6)}));
    return pm;
}

}  // namespace

const QPixmap& GridPicture(CellPaint::Image kind) {
    static const QPixmap checked = CheckBox(true), unchecked = CheckBox(false), combo = Button(true),
                         ellipsis = Button(false), up = Arrow(true), down = Arrow(false);
    switch (kind) {
        case CellPaint::Image::Checked: return checked;
        case CellPaint::Image::Unchecked: return unchecked;
        case CellPaint::Image::ComboBox: return combo;
        case CellPaint::Image::Ellipsis: return ellipsis;
        case CellPaint::Image::Up: return up;
        case CellPaint::Image::Down: return down;
    }
    // Reached only by a value outside the enumeration.
    return unchecked;
}

}  // namespace zor
