#include "main/statusline.h"

#include "common/look.h"

namespace zor {

TStatusLine::TStatusLine(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusLine"));
    setSizeGripEnabled(false);
    for (int i = 0; i < PanelCount; ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        addWidget(panels_[i]);
    }
    SetPanelWidth(0, 700);
    SetPanelWidth(1, 50);
    panels_[1]->setAlignment(Qt::AlignCenter);
    panels_[1]->setText(QStringLiteral("Rating"));
}

void TStatusLine::SetPanelWidth(int index, int width) { panels_[index]->setFixedWidth(width < 0 ? 0 : width); }

void TMessages::SetStatusText(int panel, const QString& text) {
    if (StatusLine && panel >= 0 && panel < TStatusLine::PanelCount) StatusLine->SetPanelText(panel, text);
}

TMessages& StatusMessages() {
    static TMessages messages;
    return messages;
}

TMainGUI& MainGUI() {
    static TMainGUI gui;
    return gui;
}

}  // namespace zor
