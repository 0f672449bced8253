#pragma once
// Renders the sortable grid's views to PNG files, for the program's screenshot set.
#include <QString>
#include <QStringList>

namespace zor {

// Writes the grid views into the folder (created when missing); false with a message on failure.
// Needs a QApplication.
bool RenderGridViews(const QString& folder, QStringList* written = nullptr, QString* error = nullptr);

}  // namespace zor
