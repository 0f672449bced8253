#include "main/statusline.h"

#include "main/shellcontext.h"

#include "common/look.h"

#include <QEvent>
#include <algorithm>

namespace zor {

TStatusLine::TStatusLine(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusLine"));
    setSizeGripEnabled(false);
    setMinimumHeight(20);
    // The panels are placed by their widths, not laid out, so that a wide panel never holds the
    // window wider than the user makes it.
    for (int i = 0; i < PanelCount; ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    }
    widths_[0] = 700;
    panels_[1]->setAlignment(Qt::AlignCenter);
    panels_[1]->setText(QStringLiteral("Rating"));
    widths_[1] = ModePanelWidth();
    placePanels();
}

int TStatusLine::ModePanelWidth() const {
    // The widest of the texts the panel shows, in the panel's own font, with its frame and a little
    // room on either side; never narrower than the panel has always been.
    const QLabel* panel = panels_[1];
    int text = 0;
    for (const QString& t : {QStringLiteral("Rating"), QStringLiteral("Non-Rating")})
        text = std::max(text, panel->fontMetrics().horizontalAdvance(t));
    const QMargins m = panel->contentsMargins();
    return std::max(50, text + m.left() + m.right() + 2 * panel->margin() + 8);
}

void TStatusLine::changeEvent(QEvent* event) {
    QStatusBar::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        widths_[1] = ModePanelWidth();
        placePanels();
    }
}

void TStatusLine::SetPanelWidth(int index, int width) {
    widths_[index] = width < 0 ? 0 : width;
    placePanels();
}

void TStatusLine::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    placePanels();
}

void TStatusLine::placePanels() {
    int left = 0;
    for (int i = 0; i < PanelCount; ++i) {
        panels_[i]->setGeometry(left, 1, widths_[i], height() - 2);
        left += widths_[i] + 2;
    }
}

void TMessages::SetStatusText(int panel, const QString& text) {
    if (StatusLine && panel >= 0 && panel < TStatusLine::PanelCount) StatusLine->SetPanelText(panel, text);
}

TMessages& StatusMessages() {
    return Shell().StatusMessages;
}

TMainGUI& MainGUI() {
    return Shell().MainGUI;
}

}  // namespace zor
