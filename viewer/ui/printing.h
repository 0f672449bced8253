#pragma once
// Printing a chart on a landscape page, after the print dialog.
class QChartView;
class QWidget;

namespace plotmira {

class ViewerDialogs;

// The chart alone, scaled to the page; nothing when the user cancels the print dialog.
void PrintChartLandscape(ViewerDialogs& dialogs, QWidget* parent, QChartView* chart);

}  // namespace plotmira
