/*
 * Draws a compass dial from two 90 x 90 pictures, an arrow lying over a circle, and lets the mouse
 * turn the arrow. The angle lives as text in a hidden number field, and both ways of changing it
 * write there: takeAngle for the mouse, SetAngle for code. The field's textChanged signal then
 * runs spnAngleChange, which turns the arrow, moves the "N" and, unless code made the change,
 * tells the owner.
 */
#include "ventilation/compassdial.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

#include "building/ventilationrules.h"
#include "common/controls.h"
#include "common/look.h"

namespace zor {

TRotateImage::TRotateImage(Picture picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setFixedSize(90, 90);
    // The arrow's widget covers the circle's completely, so whatever it leaves unpainted has to
    // show the circle beneath.
    setAttribute(Qt::WA_TranslucentBackground);
}

void TRotateImage::SetAngle(double angle) {
    angle_ = angle;
    update();
}

void TRotateImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double r = std::min(width(), height()) / 2.0 - 4;
    p.translate(centre);
    if (picture_ == Picture::Circle) {
        p.setPen(QPen(QColor(64, 64, 64), 2));
        p.setBrush(QColor(240, 240, 232));
        p.drawEllipse(QPointF(0, 0), r, r);
        p.setPen(QPen(QColor(96, 96, 96), 1));
        for (int tick = 0; tick < 360; tick += 45) {
            const double a = tick * M_PI / 180.0;
            // With a 90-pixel widget r is 41, so the ticks at 0, 90, 180 and 270 start at 33 and
            // the four between them at 36.
            const double inner = tick % 90 == 0 ? r - 8 : r - 5;
            // Zero is at the top and angles run clockwise; y grows downwards, hence the minus
            // before the cosine. Tick 90 gives (r, 0), the right-hand side.
            p.drawLine(QPointF(inner * std::sin(a), -inner * std::cos(a)), QPointF(r * std::sin(a), -r * std::cos(a)));
        }
        return;
    }
    // The arrow points straight up before it is turned; Qt turns clockwise for positive angles.
    p.rotate(-angle_);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    // For r = 41 the shaft runs from 22.55 below the centre to 29 above it. The head spans 25 to
    // 39 above, so the two overlap and leave no gap.
    p.drawLine(QPointF(0, r * 0.55), QPointF(0, -r + 12));
    QPainterPath head;
    head.moveTo(0, -r + 2);
    head.lineTo(-8, -r + 16);
    head.lineTo(8, -r + 16);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(head);
}

// The base handler is not called, so the event stays accepted here and does not go on to the
// parent, even with no callback set. The same holds for moves and releases.
void TRotateImage::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) OnMouseDown(event);
}
void TRotateImage::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(event);
}
void TRotateImage::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp) OnMouseUp(event);
}

// ---- the dial ----

CompassDial::CompassDial(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("frmAngle"));
    resize(141, 156);
    pnlDial = MakePanel(this, QStringLiteral("pnlDial"), Bevel::None);
    imgCircle = new TRotateImage(TRotateImage::Picture::Circle, pnlDial);
    imgCircle->setObjectName(QStringLiteral("imgCircle"));
    // Made after the circle, so it is stacked above it and receives the mouse.
    imgArrow = new TRotateImage(TRotateImage::Picture::Arrow, pnlDial);
    imgArrow->setObjectName(QStringLiteral("imgArrow"));
    imgCircle->move(24, 16);
    imgArrow->move(24, 16);
    lblNorth = new QLabel(QStringLiteral("N"), pnlDial);
    lblNorth->setObjectName(QStringLiteral("lblNorth"));
    lblNorth->setFont(ProgramFont(13, true));
    QPalette green = lblNorth->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    lblNorth->setPalette(green);
    lblNorth->setAlignment(Qt::AlignCenter);
    lblNorth->adjustSize();

    Panel1 = MakePanel(this, QStringLiteral("Panel1"), Bevel::None);
    Panel1->setFixedHeight(36);
    spnAngle = MakeSpinField(Panel1, QStringLiteral("spnAngle"), SpinLimits{0, 0, 0, 1, 0});
    spnAngle->SetFreeDecimals(true);
    // Hidden, yet the field inside still holds the angle and signals its changes.
    Panel1->setVisible(false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pnlDial, 1);
    column->addWidget(Panel1);

    connect(spnAngle, &TSpinField::textChanged, this, [this] { spnAngleChange(); });
    // A press turns the arrow at once, without waiting for a move.
    imgArrow->OnMouseDown = [this](QMouseEvent* e) {
        dragging_ = true;
        takeAngle(e->position().toPoint());
    };
    imgArrow->OnMouseMove = [this](QMouseEvent* e) {
        if (dragging_) takeAngle(e->position().toPoint());
    };
    imgArrow->OnMouseUp = [this](QMouseEvent*) { dragging_ = false; };
    // No text has changed yet, so the label needs its first place set directly.
    PlaceNorthLabel(0);
}

void CompassDial::SetAngle(int angle) {
    // The flag works because the signal is handled inside SetText, before the next line clears it;
    // a queued connection would run the callback after all.
    settingInCode_ = true;
    spnAngle->SetText(QString::number(angle));
    settingInCode_ = false;
}

// Rounds halves away from zero: 44.5 reads as 45, though the arrow is drawn at 44.5.
int CompassDial::Angle() const { return static_cast<int>(std::lround(spnAngle->Value())); }

void CompassDial::takeAngle(QPoint point) {
    // The point is in the arrow widget's own coordinates. Only the painting is turned, not the
    // widget, so the centre stays at (45, 45).
    const DialPoint centre{imgArrow->width() / 2, imgArrow->height() / 2};
    spnAngle->SetText(QString::number(DialBearing({point.x(), point.y()}, centre)));
}

void CompassDial::spnAngleChange() {
    // An empty field has no angle: the arrow and label stay put and the owner hears nothing.
    if (spnAngle->Text().isEmpty()) return;
    imgArrow->SetAngle(spnAngle->Value());
    PlaceNorthLabel(imgArrow->Angle());
    if (onAngleChange_ && !settingInCode_) onAngleChange_();
}

void CompassDial::PlaceNorthLabel(double angle) {
    // The zor:: is needed, since the member of the same name hides the free function.
    const DialPoint at = zor::PlaceNorthLabel(angle, imgCircle->x(), imgCircle->y(), imgCircle->width(),
                                              lblNorth->width(), lblNorth->height());
    lblNorth->move(at.x, at.y);
}

}  // namespace zor
