#pragma once
// The building's footprint drawn to scale in a 200 x 200 base: a rectangle whose length runs up the
// screen and whose width runs across, the highlighted facade (a red edge 6 pixels thick) at the top
// and the other sides black, 3 pixels thick, with the caption centred inside. A burst of edits
// redraws once: each edit starts a single-shot timer and the drawing happens when it fires.
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <utility>

#include "building/ventilationrules.h"

namespace zor {

class FootprintView : public QFrame {
    Q_OBJECT
public:
    explicit FootprintView(QWidget* parent = nullptr);

    // The length and the width to draw, in millimetres, read when the timer fires.
    std::function<std::pair<double, double>()> Sides;
    // Starts (or restarts) the timer.
    void ScheduleRedraw() { timerFootprintRedraw->start(); }
    // Draws at once from Sides.
    void DrawFootprint();
    // The rectangle drawn last, in the base's coordinates.
    FootprintRect Drawn() const;

    QFrame* pnlFootprint;
    QLabel* lblFootprint;
    QTimer* timerFootprintRedraw;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zor
