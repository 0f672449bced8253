#pragma once
// The main window's button column is laid out at fixed heights; a window shorter than the column
// would cut its last buttons off. The overflow button takes the bottom place instead and offers the
// buttons that no longer fit in a menu, each doing what its button does.
#include <QObject>
#include <vector>

class QMenu;
class QToolButton;
class QWidget;

namespace zor {

class ToolbarOverflow : public QObject {
    Q_OBJECT

public:
    // Watches Panel's size; Buttons are the panel's buttons, top to bottom.
    ToolbarOverflow(QWidget* Panel, const std::vector<QToolButton*>& Buttons);

    // The overflow button ("btnToolbarMore"); hidden while every button fits.
    QToolButton* MoreButton() const { return more_; }
    // The shown buttons that do not fit above the overflow button.
    std::vector<QToolButton*> HiddenButtons() const;
    // Places the overflow button for the panel's present height.
    void Relayout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillMenu();

    QWidget* panel_;
    const std::vector<QToolButton*>& buttons_;
    QToolButton* more_;
    QMenu* menu_;
};

}  // namespace zor
