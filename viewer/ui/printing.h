#pragma once
// Printing a chart on a landscape page, after the print dialog.
class QChartView;
class QPainter;
class QPrinter;
class QWidget;

namespace plotmira {

class ViewerDialogs;

// The print dialog on the printer, then the painter begun on a landscape page; false when the user
// cancels or the printer does not start (which is reported).
bool BeginLandscapePage(ViewerDialogs& dialogs, QWidget* parent, QPrinter& printer, QPainter& painter);

// The chart alone, scaled to the page; nothing when the user cancels the print dialog.
void PrintChartLandscape(ViewerDialogs& dialogs, QWidget* parent, QChartView* chart);

}  // namespace plotmira
