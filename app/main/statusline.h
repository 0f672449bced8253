#pragma once
// The main window's status bar and the two program-wide objects through which any window posts
// to it: panel 0 (width of the window - 100) takes the data-check summary, the star rating and the
// long hint of the menu item or button under the mouse; panel 1 (centred, as wide as "Non-Rating"
// needs in its font) shows "Rating" or "Non-Rating".
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QString>

namespace zor {

class TStatusLine : public QStatusBar {
    Q_OBJECT
public:
    explicit TStatusLine(QWidget* parent = nullptr);

    static constexpr int PanelCount = 2;
    QLabel* Panel(int index) const { return panels_[index]; }
    QString PanelText(int index) const { return panels_[index]->text(); }
    void SetPanelText(int index, const QString& text) { panels_[index]->setText(text); }
    int PanelWidth(int index) const { return widths_[index]; }
    void SetPanelWidth(int index, int width);
    // The width of panel 1 that shows either of its texts whole.
    int ModePanelWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placePanels();
    QLabel* panels_[PanelCount];
    int widths_[PanelCount] = {0, 0};
};

class TMessages {
public:
    // The main window's status bar; null while there is none (then texts go nowhere).
    QPointer<TStatusLine> StatusLine;
    // Panel index 0 or 1; other indexes are ignored.
    void SetStatusText(int panel, const QString& text);
    void SetStatusText(int panel, const std::string& text) { SetStatusText(panel, QString::fromStdString(text)); }
};

class TMainGUI {
public:
    // The main window's Set Rating Mode button.
    QPointer<QWidget> btnSetRatingMode;
};

// The one status poster and the one holder of the rating-mode button; they outlive every window.
TMessages& StatusMessages();
TMainGUI& MainGUI();

}  // namespace zor
