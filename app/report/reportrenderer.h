#pragma once
// Draws laid-out report pages onto any paged device: preview, printer, PDF file or picture.
// Millimetres become device units through the device's logical resolution; fonts are given in
// points, so the painter is never scaled and hairlines stay one device pixel wide.
#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <string>

#include "reports/canvas.h"

namespace zor {

// The serif face the reports are laid out for, in place of "Times New Roman".
inline constexpr const char* ReportSerifFamily = "Liberation Serif";

// Makes "Times New Roman" resolve to the report's serif face. False when that face is not
// installed, so the printed text would use some other font.
bool InstallReportFonts();
QFont ReportQFont(const ReportFont& Font);

// The pictures the reports print by name, drawn in code: the emblem "ZORVATHLOGO" (86 × 88) and
// the star strips "HSTAR00" to "HSTAR20" (444 × 60, half stars in the number). A null image for
// any other name.
QImage ReportImage(const std::string& Name);

// One page onto a painter whose device has DotsPerMm device units per millimetre.
void RenderReportPage(QPainter& Painter, const ReportPage& Page, double DotsPerMm);
// Every page onto a paged device, a new sheet for each.
void RenderReport(QPagedPaintDevice& Device, const ReportDocument& Document);

// Writes the pages as a PDF file (A4, no margins, 1200 dpi, fonts embedded) through a temporary
// file renamed over the target, so a failed write leaves nothing behind. False and a message
// naming the file on failure.
bool WriteReportPdf(const ReportDocument& Document, const std::string& Path, const std::string& Title,
                    std::string& Error);

// A page as a picture at the given resolution, on white.
QImage RenderReportPageImage(const ReportPage& Page, int Dpi);

}  // namespace zor
