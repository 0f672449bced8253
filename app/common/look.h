#pragma once
// The program's look: its fonts, the system colours the editors use for enabled and disabled
// fields, bevelled panels and pictures. Sizes are design pixels; Qt's own high-DPI scaling maps
// them to the screen.
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QPixmap>
#include <QWidget>

namespace zor {

// The font family of every window: one shipped family, so windows look the same on every machine.
QString ProgramFontFamily();
// The program font at a pixel height.
QFont ProgramFont(int pixelHeight, bool bold = false);

// Background of an enabled field, of a disabled field (the button face), and their text colours.
QColor ClWindow();
QColor ClBtnFace();
QColor ClWindowText();
QColor ClGrayText();

enum class Bevel { None, Lowered, Raised };

// A panel with a one-pixel bevel; its children are laid out or placed by the caller.
QFrame* MakePanel(QWidget* parent, const QString& name, Bevel bevel);

// A picture control: paints its pixmap at its top-left corner, unscaled. It is no windowed
// control: enabling and disabling a container leaves it alone.
class TZorImage : public QWidget {
    Q_OBJECT
public:
    explicit TZorImage(QWidget* parent = nullptr);
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// Places a window in the middle of the primary screen.
void CentreOnScreen(QWidget* window);

}  // namespace zor
