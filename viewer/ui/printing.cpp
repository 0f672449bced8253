#include "printing.h"

#include <QChartView>
#include <QPainter>
#include <QPrinter>

#include "dialogs.h"

namespace plotmira {

void PrintChartLandscape(ViewerDialogs& dialogs, QWidget* parent, QChartView* chart) {
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs.setUpPrinter(parent, printer)) return;
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&printer);
    if (!painter.isActive()) {
        dialogs.error(parent, "The printer could not be started.");
        return;
    }
    chart->render(&painter, QRectF(painter.viewport()), chart->viewport()->rect());
}

}  // namespace plotmira
