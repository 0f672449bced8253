/*
 * Draws laid-out report pages onto a painter, whether its device is a printer, a PDF or an image.
 * A page is a list of drawing operations in millimetres, carried out in order, and a single factor
 * of dots per millimetre turns them into device units. RenderReport takes that factor from the
 * device and walks the pages; the PDF writer goes through it, while the image function draws one
 * page directly. Texts are measured with the metrics of the target device, so alignment and
 * wrapping follow its resolution. The pictures are drawn in code and looked up by name.
 */
#include "report/reportrenderer.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>
#include <vector>

namespace zor {

// Redirects the reports' "Times New Roman" to the serif family named by ReportSerifFamily. The
// result is true only if that family is present and the name really resolves to it, so an
// installed font that answers to the old name gives false.
bool InstallReportFonts() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QString::fromLatin1(ReportSerifFamily));
    return QFontDatabase::hasFamily(QString::fromLatin1(ReportSerifFamily)) &&
           QFontInfo(QFont(QStringLiteral("Times New Roman"))).family() == QLatin1String(ReportSerifFamily);
}

QFont ReportQFont(const ReportFont& Font) {
    QFont f(QString::fromStdString(Font.Name));
    // The size is in points, which Qt scales by the resolution of the device painted on.
    f.setPointSizeF(Font.Size);
    f.setBold(Font.Bold);
    f.setItalic(Font.Italic);
    // The layout fits texts into their cells by the face's design widths; hinted glyphs at screen
    // resolutions would come out wider than those.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {

// Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The start at
// -90 degrees points up, because y grows downwards: around (0, 0) with radii 21 and 8.5 the first
// corner is (0, -21) and the second about (5, -6.9).
QPolygonF starPolygon(QPointF centre, double outer, double inner) {
    QPolygonF p;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -M_PI / 2 + i * M_PI / 5;
        p << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    }
    return p;
}

QImage logo() {
    // The emblem: a house under a warm sun, its wall split into a cool and a warm half.
    QImage img(86, 88, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 150, 20));
    p.drawEllipse(QPointF(64, 20), 12, 12);
    const QColor dark(20, 50, 110);
    p.setBrush(dark);
    p.drawPolygon(QPolygonF({QPointF(8, 46), QPointF(43, 14), QPointF(78, 46)}));
    p.setBrush(QColor(70, 130, 200));
    p.drawRect(QRectF(16, 46, 27, 34));
    p.setBrush(QColor(200, 60, 40));
    p.drawRect(QRectF(43, 46, 27, 34));
    // The white door spans x 36 to 50, over the seam of the two wall halves at 43, so it must be
    // painted after them.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(36, 60, 14, 20));
    // The frame comes last so that its line lies on top of the filled areas.
    p.setPen(QPen(dark, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(16, 46, 54, 34));
    // The painter is ended before the image is returned, so that none is still active on it.
    p.end();
    return img;
}

// Draws a rating given in half stars. For 7 there are three full stars and one half, so four slots
// of 44.4 are used: they begin at 444 - 177.6 = 266.4 and the first centre is at 288.6. Ten slots
// fill the width, which is why the caller admits no more than 20 halves.
QImage stars(int halves) {
    QImage img(444, 60, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const int full = halves / 2;
    const bool half = halves % 2 != 0;
    const int count = full + (half ? 1 : 0);
    // No stars still gives a valid, fully transparent image, unlike the null image for an unknown
    // name.
    if (count == 0) return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red(210, 20, 30);
    const double slot = 44.4;
    const double first = 444 - count * slot;  // right-aligned
    for (int i = 0; i < count; ++i) {
        const QPolygonF star = starPolygon(QPointF(first + (i + 0.5) * slot, 32), 21, 8.5);
        if (i < full) {
            p.setPen(Qt::NoPen);
            p.setBrush(red);
        } else {
            // A half star is drawn as an outline rather than as half a shape.
            p.setPen(QPen(red, 2.5));
            p.setBrush(Qt::NoBrush);
        }
        p.drawPolygon(star);
    }
    p.end();
    return img;
}

// The width is in millimetres: 0.25 at 12 dots per millimetre gives a pen of 3 dots. Square caps
// reach half a pen width past the ends, so lines that meet at a corner close it.
QPen pen(double widthMm, double dotsPerMm) {
    QPen pen(Qt::black);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setWidthF(widthMm > 0 ? widthMm * dotsPerMm : 0.0);  // 0: a cosmetic hairline
    return pen;
}

// The words of a memo wrapped into lines no wider than Width.
std::vector<QString> wrap(const QString& text, const QFontMetricsF& metrics, double width) {
    // The width must be in the same device units as the metrics. Line breaks in the text are kept,
    // and an empty paragraph yields an empty line, but repeated spaces shrink to one.
    std::vector<QString> lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // The test for an empty line lets a word wider than the cell stand on a line of its
            // own instead of pushing an empty line before it. Such a word is not split and sticks
            // out.
            if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// For a cell from 100 to 200 and a text 40 wide, the left edge is 130 when centred, 160 when
// right-aligned and 100 otherwise. A text wider than the cell is not clipped: centred it overhangs
// both sides, right-aligned it runs out on the left.
double placed(double left, double right, double textWidth, TPrintJustify justify) {
    switch (justify) {
        case pjCenter: return (left + right - textWidth) / 2;
        case pjRight: return right - textWidth;
        default: return left;
    }
}

}  // namespace

// Star pictures carry their number of halves as two digits: "HSTAR07" is three and a half stars.
// "HSTAR21" is above the limit and, like any unknown name, gives a null image, which the page
// renderer skips.
QImage ReportImage(const std::string& Name) {
    if (Name == "ZORVATHLOGO") return logo();
    if (Name.size() == 7 && Name.compare(0, 5, "HSTAR") == 0 && std::isdigit(static_cast<unsigned char>(Name[5])) &&
        std::isdigit(static_cast<unsigned char>(Name[6]))) {
        const int halves = (Name[5] - '0') * 10 + (Name[6] - '0');
        if (halves <= 20) return stars(halves);
    }
    return QImage();
}

void RenderReportPage(QPainter& Painter, const ReportPage& Page, double DotsPerMm) {
    QPaintDevice* device = Painter.device();
    auto at = [DotsPerMm](double mm) { return mm * DotsPerMm; };
    // The end is kept in device units and the baseline in millimetres, as it stands in the
    // operation. The -1 matches no baseline on the page, so the first text starts at its own
    // position.
    double runEnd = 0, runBaseline = -1;  // where the last text run of the line ended
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    for (const DrawOp& op : Page.Ops) {
        switch (op.Kind) {
            case DrawKind::Fill: {
                Painter.fillRect(QRectF(QPointF(at(op.X1), at(op.Y1)), QPointF(at(op.X2), at(op.Y2))),
                                 QColor(op.Grey, op.Grey, op.Grey));
                break;
            }
            case DrawKind::Line:
                Painter.setPen(pen(op.PenWidth, DotsPerMm));
                Painter.drawLine(QPointF(at(op.X1), at(op.Y1)), QPointF(at(op.X2), at(op.Y2)));
                break;
            case DrawKind::Rectangle:
                // Rectangles get a hairline whatever pen width the operation holds.
                Painter.setPen(pen(0, DotsPerMm));
                Painter.setBrush(Qt::NoBrush);
                Painter.drawRect(QRectF(QPointF(at(op.X1), at(op.Y1)), QPointF(at(op.X2), at(op.Y2))));
                break;
            case DrawKind::Image: {
                const QImage image = ReportImage(op.Text);
                if (!image.isNull())
                    Painter.drawImage(QRectF(QPointF(at(op.X1), at(op.Y1)), QPointF(at(op.X2), at(op.Y2))), image);
                break;
            }
            case DrawKind::Text: {
                const QFont font = ReportQFont(op.Font);
                Painter.setFont(font);
                Painter.setPen(Qt::black);
                // The metrics are made for the device being painted, since widths measured for the
                // screen would misplace centred and right-aligned texts on a printer.
                const QFontMetricsF metrics(font, device);
                const QString text = QString::fromStdString(op.Text);
                const double width = metrics.horizontalAdvance(text);
                // A text that is neither in a cell nor centred continues a line when its baseline
                // equals that of the text before it. It then starts at its own X1 or where that
                // text ended, whichever is further right, so runs do not overlap if the device's
                // glyphs come out wider than planned. The comparison is exact, so the runs of a
                // line must carry the identical Y1.
                double x = 0;
                if (op.Placement == TextPlacement::Cell)
                    x = placed(at(op.X1), at(op.X2), width, op.Justify);
                else if (op.Placement == TextPlacement::Centred)
                    x = at(op.X1) - width / 2;
                else
                    x = runBaseline == op.Y1 ? std::max(runEnd, at(op.X1)) : at(op.X1);
                Painter.drawText(QPointF(x, at(op.Y1)), text);
                runEnd = x + width;
                runBaseline = op.Y1;
                break;
            }
            case DrawKind::Memo: {
                const QFont font = ReportQFont(op.Font);
                Painter.setFont(font);
                Painter.setPen(Qt::black);
                const QFontMetricsF metrics(font, device);
                // In a memo Y1 is the first baseline and Y2 the distance between lines, not a
                // lower edge. Nothing limits the number of lines, so a long text runs on
                // downwards.
                double y = op.Y1;
                for (const QString& line : wrap(QString::fromStdString(op.Text), metrics, at(op.X2 - op.X1))) {
                    const double x = placed(at(op.X1), at(op.X2), metrics.horizontalAdvance(line), op.Justify);
                    Painter.drawText(QPointF(x, at(y)), line);
                    y += op.Y2;
                }
                break;
            }
        }
    }
    Painter.restore();
}

void RenderReport(QPagedPaintDevice& Device, const ReportDocument& Document) {
    QPainter painter(&Device);
    // An inch is 25.4 mm, so 1200 dpi gives about 47.24 dots per millimetre. The horizontal
    // resolution serves both directions.
    const double dotsPerMm = Device.logicalDpiX() / 25.4;
    for (size_t i = 0; i < Document.Pages.size(); ++i) {
        // The painter already starts on the first page, so a new one is begun only before the
        // later pages and no blank page is left at the end.
        if (i > 0) Device.newPage();
        RenderReportPage(painter, Document.Pages[i], dotsPerMm);
    }
}

bool WriteReportPdf(const ReportDocument& Document, const std::string& Path, const std::string& Title,
                    std::string& Error) {
    const QString path = QString::fromStdString(Path);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure leaves
    // an existing PDF as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Error = "Cannot write the PDF file " + Path + ": " + file.errorString().toStdString();
        return false;
    }
    {
        // The inner block destroys the writer before the commit, so it is finished with the file
        // by then. The page layout and resolution must be set before rendering, which derives its
        // scale from them.
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(1200);
        writer.setTitle(QString::fromStdString(Title));
        writer.setCreator(QString::fromStdString(Title));
        RenderReport(writer, Document);
    }
    if (!file.commit()) {
        Error = "Cannot write the PDF file " + Path + ": " + file.errorString().toStdString();
        return false;
    }
    return true;
}

QImage RenderReportPageImage(const ReportPage& Page, int Dpi) {
    const double dotsPerMm = Dpi / 25.4;
    QImage image(static_cast<int>(std::lround(A4Width * dotsPerMm)), static_cast<int>(std::lround(A4Height * dotsPerMm)),
                 QImage::Format_RGB32);
    // Images store their resolution per metre: 96 dpi becomes 3780. It has to be set before
    // painting, because fonts sized in points and their metrics follow it; without it the text
    // would not match the scale of the lines.
    const int dotsPerMeter = static_cast<int>(std::lround(Dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage has undefined contents, so the paper is painted white first.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    RenderReportPage(painter, Page, dotsPerMm);
    return image;
}

}  // namespace zor
