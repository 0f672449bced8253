#pragma once
// The fixed margin strips around the list and detail frames' contents.
#include <QWidget>

namespace zor {

// A named empty strip of the given width or height (0: the layout decides).
inline QWidget* MarginPanel(QWidget* parent, const char* name, int width, int height) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    if (width > 0) panel->setFixedWidth(width);
    if (height > 0) panel->setFixedHeight(height);
    return panel;
}

}  // namespace zor
