/*
 * Starts a landscape print job after the print dialog, and draws a chart onto the page.
 */
#include "printing.h"

#include <QChartView>
#include <QPainter>
#include <QPrinter>

#include "dialogs.h"

namespace plotmira {

bool BeginLandscapePage(ViewerDialogs& dialogs, QWidget* parent, QPrinter& printer, QPainter& painter) {
    if (!dialogs.setUpPrinter(parent, printer)) return false;
    // Set after the dialog so that it overrides the orientation chosen there, and before begin so
    // that the painter's viewport is already the landscape page.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!painter.begin(&printer)) {
        dialogs.error(parent, "The printer could not be started.");
        return false;
    }
    return true;
}

void PrintChartLandscape(ViewerDialogs& dialogs, QWidget* parent, QChartView* chart) {
    QPrinter printer(QPrinter::HighResolution);
    QPainter painter;
    if (!BeginLandscapePage(dialogs, parent, printer, painter)) return;
    chart->render(&painter, QRectF(painter.viewport()), chart->viewport()->rect());
}

}  // namespace plotmira
