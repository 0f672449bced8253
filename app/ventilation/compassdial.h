#pragma once
// The compass dial of the Ventilation tab: a circle with an arrow that the user turns by pressing
// and dragging on it. The arrow is drawn turned counter-clockwise by the dial's angle and a green
// "N" sits outside the circle where it points. Turning it with the mouse tells the owner; setting
// its angle in code tells nobody, so the owner's field and the dial never echo each other.
#include <QFrame>
#include <QLabel>
#include <functional>

#include "common/spinfield.h"

namespace zor {

// A 90 x 90 picture that paints itself turned counter-clockwise by its angle: the dial's circle
// (which the angle leaves as it is) or its arrow.
class TRotateImage : public QWidget {
    Q_OBJECT
public:
    enum class Picture { Circle, Arrow };
    TRotateImage(Picture picture, QWidget* parent = nullptr);
    double Angle() const { return angle_; }
    void SetAngle(double angle);

    std::function<void(QMouseEvent*)> OnMouseDown, OnMouseMove, OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Picture picture_;
    double angle_ = 0;
};

class CompassDial : public QFrame {
    Q_OBJECT
public:
    explicit CompassDial(QWidget* parent = nullptr);

    // Run when the user turns the dial.
    void SetOnAngleChange(std::function<void()> callback) { onAngleChange_ = std::move(callback); }
    // Turns the dial in code: the arrow and the label follow, the callback does not run.
    void SetAngle(int angle);
    // The angle the dial shows (its field's text as a number).
    int Angle() const;
    // Moves the "N" outside the circle at that angle.
    void PlaceNorthLabel(double angle);

    QFrame* pnlDial;
    TRotateImage* imgCircle;
    TRotateImage* imgArrow;
    QLabel* lblNorth;
    QFrame* Panel1;
    TSpinField* spnAngle;

private:
    void spnAngleChange();
    void takeAngle(QPoint point);

    std::function<void()> onAngleChange_;
    bool dragging_ = false;
    bool settingInCode_ = false;
};

}  // namespace zor
