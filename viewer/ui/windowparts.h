#pragma once
// Small pieces the viewer's windows share: a path label that never widens its window, and the
// placement of a window on its screen.
#include <QLabel>
#include <QRect>

class QWidget;

namespace plotmira {

// A one-line label for a folder or file name: the text is shortened in the middle to the room the
// layout gives it, and the whole of it is the tooltip. Its minimum width does not follow the text,
// so a long folder never pushes the window past the screen.
class PathLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
    // Sets the text (read back whole by text()) and the tooltip.
    void setPath(const QString& text);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    // The text as drawn at the current width.
    QString shownText() const;

  protected:
    void paintEvent(QPaintEvent* e) override;
};

// Lays the window out first, so that its size is the one it will show with, then centres it in
// `available` (a screen's available geometry) and keeps it inside: a window wider or taller than
// the screen is shrunk to it as far as its minimum allows, and its top-left corner stays on screen.
void PlaceOnScreen(QWidget& window, const QRect& available);
// The same on the primary screen.
void PlaceOnPrimaryScreen(QWidget& window);

}  // namespace plotmira
