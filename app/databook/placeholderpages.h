#pragma once
// Stand-in main frames for the data book's tabs whose editors the program does not have yet. Each
// answers the page protocol without touching the model and names its topic, so the data book and
// the commands that drive it work the same before and after the real page arrives.
#include <QWidget>

#include "databook/editorpage.h"

namespace zor {

EditorPage* MakeProjectPlaceholder(QWidget* sheet);
EditorPage* MakeConstructionsPlaceholder(QWidget* sheet);
EditorPage* MakeZonesPlaceholder(QWidget* sheet);
EditorPage* MakeShadingPlaceholder(QWidget* sheet);
EditorPage* MakeElementsPlaceholder(QWidget* sheet);
EditorPage* MakeVentilationPlaceholder(QWidget* sheet);
EditorPage* MakeThermostatPlaceholder(QWidget* sheet);
EditorPage* MakeOccupantsPlaceholder(QWidget* sheet);
EditorPage* MakeLightingPlaceholder(QWidget* sheet);
EditorPage* MakeHotwaterPlaceholder(QWidget* sheet);
EditorPage* MakeWaterPlaceholder(QWidget* sheet);
EditorPage* MakeEmbodiedPlaceholder(QWidget* sheet);

// A tab that has no frame of its own (the modules this version does not have) says so on its sheet,
// rather than showing a blank page.
void AddUnavailableNote(QWidget* sheet, const QString& topic);

// The topic a placeholder names (its heading); empty for a frame that is no placeholder.
QString PlaceholderTopic(const EditorPage* page);

}  // namespace zor
