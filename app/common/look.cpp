/*
 * Supplies the shared fonts, colours, panels and picture widget, plus a helper that centres a
 * window. The font and colour functions build a fresh value on each call and keep no state. The
 * picture widget holds its own pixmap, which decides both its size hint and what it paints.
 */
#include "common/look.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace zor {

QString ProgramFontFamily() { return QStringLiteral("Liberation Sans"); }

QFont ProgramFont(int pixelHeight, bool bold) {
    QFont font(ProgramFontFamily());
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

// The classic system colours, fixed so that a field's state reads the same under every theme.
QColor ClWindow() { return QColor(0xFF, 0xFF, 0xFF); }
QColor ClBtnFace() { return QColor(0xF0, 0xF0, 0xF0); }
QColor ClWindowText() { return QColor(0x00, 0x00, 0x00); }
QColor ClGrayText() { return QColor(0x6D, 0x6D, 0x6D); }

QFrame* MakePanel(QWidget* parent, const QString& name, Bevel bevel) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    switch (bevel) {
        case Bevel::None: panel->setFrameStyle(QFrame::NoFrame); break;
        case Bevel::Lowered: panel->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
        case Bevel::Raised: panel->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    }
    panel->setLineWidth(1);
    return panel;
}

TZorImage::TZorImage(QWidget* parent) : QWidget(parent) {}

void TZorImage::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    // A new picture may change the size hint, so the layout is told as well as the painter.
    updateGeometry();
    update();
}

QSize TZorImage::sizeHint() const { return picture_.isNull() ? QSize(105, 105) : picture_.size(); }

void TZorImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // For a 1920 by 1080 area at the origin the centre is (959, 539), so a 500 by 274 window moves
    // to (709, 402).
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

}  // namespace zor
