/*
 * Counts hours per temperature bin and shows them as a styled table and as bar charts.
 * TBinDataForm holds the counts: showing it takes them from the chart's slots, and openFile
 * replaces them with the columns of one file. THistForm keeps no counts of its own but reads that
 * window's rows whenever it fills or a column is chosen. The two sources number their rows
 * differently, from 1 for slots and from 0 for file columns, so code that picks a row must first
 * ask distributionFromFile. The two display buttons do nothing until setHistograms has been
 * called.
 */
#include "distributionwindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "dialogs.h"
#include "platform/paths.h"
#include "printing.h"
#include "profilewindow.h"
#include "temfile.h"
#include "windowparts.h"

namespace plotmira {

namespace {

// The four text styles of the table.
QTextCharFormat Style(int style) {
    QTextCharFormat f;
    // Style 0 is the Arial line, 1 the blue one in 10 point, 2 and 3 the 8-point lines, bold and
    // regular. Style 1 is Courier New here but Arial in PrintFont, so a change to one function
    // does not carry over to the other.
    const bool arial = style == 0;
    QFont font(arial ? "Arial" : "Courier New", style == 0 ? 14 : style == 1 ? 10 : 8);
    font.setStyleHint(arial ? QFont::SansSerif : QFont::Monospace);
    font.setBold(style != 3);
    f.setFont(font);
    f.setForeground(style == 1 ? QColor(0, 0, 255) : QColor(0, 0, 0));
    return f;
}

// The fonts of the printed table, all black: Arial 14 bold for the title, Arial 10 bold for the path,
// Courier New 8 bold for the header and regular for the rows.
QFont PrintFont(int style) {
    QFont font(style <= 1 ? "Arial" : "Courier New", style == 0 ? 14 : style == 1 ? 10 : 8);
    font.setStyleHint(style <= 1 ? QFont::SansSerif : QFont::Monospace);
    font.setBold(style != 3);
    return font;
}

QPushButton* Button(const char* name, const QString& text, const QString& hint = {}) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    if (!hint.isEmpty()) b->setToolTip(hint);
    return b;
}

}  // namespace

TBinDataForm::TBinDataForm(ViewerDialogs& dialogs, const TTempDisplayForm& main, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), dialogs_(dialogs), main_(main) {
    setObjectName("TBinDataForm");
    setWindowTitle("Temperature Distribution");
    // While this dialog is open the user cannot change the main window's slots, so they keep
    // matching the counts that currentInfo took from them.
    setModal(true);
    auto* open = Button("SBOpenP1", "Open...", "Open File to Display all Zones in Project");
    auto* print = Button("PrintGraphSB", "Print", "Print Table");
    auto* top = Button("AnalysisSB", "Display Graphically-Top");
    auto* bottom = Button("SpeedButton1", "Display Graphically-Bottom");
    auto* close = Button("CancelSB", "Close");
    labelP1_ = new PathLabel;
    labelP1_->setObjectName("LabelP1");
    labelF1_ = new PathLabel;
    labelF1_->setObjectName("LabelF1");
    richEdit1_ = new QTextEdit;
    richEdit1_->setObjectName("RichEdit1");
    richEdit1_->setReadOnly(true);
    richEdit1_->setLineWrapMode(QTextEdit::NoWrap);
    richEdit1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    richEdit1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {open, print, top, bottom, close}) buttons->addWidget(b);
    buttons->addStretch();
    auto* labels = new QVBoxLayout;
    labels->addWidget(labelP1_);
    labels->addWidget(labelF1_);
    buttons->addLayout(labels);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(richEdit1_, 1);
    resize(1120, 520);  // the whole table of 162 characters in view

    connect(open, &QPushButton::clicked, this, &TBinDataForm::openFile);
    connect(print, &QPushButton::clicked, this, &TBinDataForm::printTable);
    // The histograms arrive later through setHistograms, hence the test at the time of the click.
    connect(top, &QPushButton::clicked, this, [this] {
        if (top_) top_->show();
    });
    connect(bottom, &QPushButton::clicked, this, [this] {
        if (bottom_) bottom_->show();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TBinDataForm::setHistograms(THistForm* top, THistForm* bottom) {
    top_ = top;
    bottom_ = bottom;
}

// Showing the window goes back to the chart's series: the file flag and both path labels are reset
// before currentInfo recounts, so a file opened earlier is no longer on display.
void TBinDataForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    fromFile_ = false;
    labelP1_->setPath({});
    labelF1_->setPath({});
    currentInfo();
}

// The Close button ends here by way of reject, so the histograms, which draw this window's counts,
// close together with it.
void TBinDataForm::done(int result) {
    if (top_) top_->close();
    if (bottom_) bottom_->close();
    QDialog::done(result);
}

void TBinDataForm::currentInfo() {
    const SlotModel& chartSlots = main_.slotModel();
    // One row more than there are slots, so that a slot's number is also its row; row 0 stays
    // empty.
    counts_.assign(kSlots + 1, BinRow{});
    names_.clear();
    std::vector<NamedRow> rows;
    for (int k = 1; k <= kSlots; ++k) {
        // Slots not in use are counted as well, to keep row and slot number equal, but they get no
        // line in the table.
        counts_[k] = CountBins(chartSlots.slot(k).points.temperatures);
        if (chartSlots.slot(k).inUse) rows.push_back({chartSlots.slot(k).label.substr(0, 16), counts_[k]});
    }
    lines_ = DistributionTable("", rows);
    displayTable();
}

void TBinDataForm::openFile() {
    OpenRequest r;
    r.title = "Open Temperature File";
    r.folder = QString::fromStdString(zor::ResolvePath((main_.startFolder() + "/Temperatures").toStdString()));
    r.fileName = "temps.txt";
    r.filter = "Temperature Files   *.txt|*.txt|All Files                    *.*|*.*";
    r.defaultSuffix = "txt";
    const QString path = dialogs_.chooseFile(this, r);
    if (path.isEmpty()) return;
    TemReadOptions options;
    options.readClimate = false;
    std::optional<TemFile> file;
    // Cancelling or a file that cannot be read leaves the previous table, counts and flag as they
    // were.
    if (!ReadTemFileOrReport(dialogs_, this, path, options, file)) return;
    fromFile_ = true;
    const QFileInfo info(path);
    labelP1_->setPath(QDir::toNativeSeparators(info.absolutePath()));
    labelF1_->setPath(info.fileName());
    labelP1_->show();
    labelF1_->show();
    const std::vector<NamedRow> rows = FileRows(*file);
    // In file mode the rows start at 0, with no unused row in front, and names_ runs parallel to
    // them: item i of a histogram's list is row i.
    counts_.clear();
    for (const NamedRow& r : rows) counts_.push_back(r.counts);
    names_ = file->names;
    lines_ = DistributionTable(QDir::toNativeSeparators(info.absoluteFilePath()).toStdString(), rows);
    displayTable();
    // A histogram left open would otherwise list the chart's series while drawing the file's rows.
    for (THistForm* h : {top_, bottom_})
        if (h && h->isVisible()) h->fill();
}

void TBinDataForm::displayTable() {
    richEdit1_->clear();
    QTextCursor cursor(richEdit1_->document());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // A block is started between lines and not after the last, so the table does not end in an
        // empty paragraph.
        if (i > 0) cursor.insertBlock();
        cursor.setCharFormat(Style(lines_[i].style));
        cursor.insertText(QString::fromStdString(lines_[i].text), Style(lines_[i].style));
    }
    // Inserting the text may leave the view elsewhere; this brings the top of the table back into
    // sight.
    richEdit1_->moveCursor(QTextCursor::Start);
}

void TBinDataForm::printTable() {
    // 162 characters of 8-point Courier are wider than a portrait page.
    QPrinter printer(QPrinter::HighResolution);
    QPainter painter;
    if (!BeginLandscapePage(dialogs_, this, printer, painter)) return;
    const int h = PrinterLineHeight(printer.logicalDpiY());
    // The width is measured with the printer's own font metrics, since widths on the screen would
    // not fit its resolution.
    qreal widest = 0;
    for (const TableLine& line : lines_)
        widest = std::max(widest, QFontMetricsF(PrintFont(line.style), &printer).horizontalAdvance(
                                      QString::fromStdString(line.text)));
    const qreal pageWidth = painter.viewport().width();
    // Wide tables shrink in both directions, narrow ones are not enlarged. With a widest line of
    // 12500 units on a page of 10000 the scale is 0.8, which also brings the line height h down to
    // 0.8 of its size.
    if (widest > pageWidth) painter.scale(pageWidth / widest, pageWidth / widest);
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        painter.setFont(PrintFont(lines_[i].style));
        // The y given to drawText is the baseline, so the first line goes one line height down; at
        // 0 its letters would lie above the page.
        painter.drawText(QPointF(0, h * static_cast<qreal>(i + 1)), QString::fromStdString(lines_[i].text));
    }
}

THistForm::THistForm(ViewerDialogs& dialogs, const TBinDataForm& source, const TTempDisplayForm& main, bool bottom,
                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      dialogs_(dialogs), source_(source), main_(main), bottom_(bottom) {
    setObjectName(bottom ? "THistForm2" : "THistForm");
    comboBox1_ = new QComboBox;
    comboBox1_->setObjectName("ComboBox1");
    comboBox1_->setEditable(true);
    comboBox1_->setInsertPolicy(QComboBox::NoInsert);
    comboBox1_->setMinimumWidth(170);
    auto* up = Button("UpGraphSB", "Increase graph height");
    auto* down = Button("DownGraphSB", "Decrease graph height");
    auto* print = Button("PrintSB", "Print Graph");
    auto* ok = Button("OKSB", "  OK", "Close");

    auto* chart = new QChart;
    chart->legend()->hide();
    QLinearGradient gradient(0, 0, 0, 1);
    // In this mode the gradient's coordinates run from 0 to 1 over the painted area, so (0, 0) to
    // (0, 1) is top to bottom at any window size.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(255, 255, 255));
    gradient.setColorAt(1, QColor(200, 210, 230));
    chart->setBackgroundBrush(gradient);
    series_ = new QBarSeries;
    series_->setObjectName("Series1");
    series_->setBarWidth(1.0);
    set_ = new QBarSet("Hours");
    set_->setColor(QColor(255, 0, 0));
    set_->setBorderColor(QColor(128, 0, 0));
    // The set needs one value per bin from the start, because drawRow replaces values by index and
    // does not append.
    for (int b = 0; b < kBins; ++b) set_->append(0);
    series_->append(set_);
    chart->addSeries(series_);
    auto* axisX = new QBarCategoryAxis;
    // Chart labels are read as rich text, where "<10" would start a tag.
    for (const std::string& label : BinLabels()) axisX->append(QString::fromStdString(label).toHtmlEscaped());
    // 29 captions side by side: small, upright, and never cut short.
    QFont small = axisX->labelsFont();
    small.setPointSizeF(7);
    axisX->setLabelsFont(small);
    axisX->setTruncateLabels(false);
    axisX->setLabelsAngle(-90);
    axisY_ = new QValueAxis;
    axisY_->setTitleText("Hours");
    axisY_->setLabelFormat("%.0f");
    axisY_->setTickType(QValueAxis::TicksDynamic);
    axisY_->setTickAnchor(0);
    // Needs axisY_ to exist already, and sets the tick interval together with the range.
    setLeftMaximum(1500);
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    series_->attachAxis(axisX);
    series_->attachAxis(axisY_);
    chartView_ = new QChartView(chart);
    chartView_->setObjectName("Chart1");
    chartView_->setRenderHint(QPainter::Antialiasing);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(comboBox1_);
    for (QPushButton* b : {up, down, print, ok}) buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(chartView_, 1);
    resize(671, 326);
    // Without a primary screen the window stays where the system puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft() + QPoint(0, bottom ? 326 : 0));

    // The activated signal comes from a choice by the user and not from setCurrentIndex, so fill
    // can set the index without starting chooseColumn; code that sets it must call chooseColumn
    // itself.
    connect(comboBox1_, &QComboBox::activated, this, &THistForm::chooseColumn);
    connect(up, &QPushButton::clicked, this, &THistForm::increaseHeight);
    connect(down, &QPushButton::clicked, this, &THistForm::decreaseHeight);
    connect(print, &QPushButton::clicked, this, &THistForm::printGraph);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

void THistForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    fill();
}

// Rebuilds the list from scratch, since the source may have changed between chart and file since
// the last call. In chart mode the first series is slot 1, hence drawRow(1) against drawRow(0) for
// a file. The titles come last because they take the text of the item just selected.
void THistForm::fill() {
    comboBox1_->clear();
    if (source_.distributionFromFile()) {
        for (const std::string& name : source_.binColumnNames()) comboBox1_->addItem(QString::fromStdString(name));
        comboBox1_->setCurrentIndex(0);
        drawRow(0);
    } else {
        const SlotModel& chartSlots = main_.slotModel();
        for (int k = 1; k <= chartSlots.seriesCount(); ++k)
            comboBox1_->addItem(QString::fromStdString(chartSlots.slot(k).label));
        comboBox1_->setCurrentIndex(chartSlots.seriesCount() > 0 ? 0 : -1);
        drawRow(1);
    }
    setTitles();
}

void THistForm::setTitles() {
    setWindowTitle("Histogram of Temperature Distribution for the " + comboBox1_->currentText());
    // The plain first line is kept in title_ for firstTitleLine, apart from the markup that the
    // chart's title receives.
    title_ = "Number of Hours per Year that the " + comboBox1_->currentText() + " Spends at Each Temperature";
    // The title has a second line, left empty.
    chartView_->chart()->setTitle(title_ + "<br>&nbsp;");
}

void THistForm::chooseColumn(int index) {
    if (index < 0) return;
    setTitles();
    // List items count from 0. Item 2 is row 2 of a file, but slot 3 of the chart and therefore
    // row 3.
    drawRow(source_.distributionFromFile() ? index : index + 1);
}

// A row outside the counts draws all bars at zero, as happens when the distribution window has not
// counted anything yet. Replacing in place keeps the number of bars equal to the number of
// captions on the axis.
void THistForm::drawRow(int row) {
    const auto& counts = source_.binCounts();
    for (int b = 0; b < kBins; ++b)
        set_->replace(b, row >= 0 && row < static_cast<int>(counts.size()) ? counts[row][b] : 0);
}

void THistForm::setLeftMaximum(double max) {
    // A maximum of 1500 gets ticks every 250 hours, one of 1000 or less every 100.
    axisY_->setTickInterval(max > 1000 ? 250 : 100);
    axisY_->setRange(0, max);
}

// The bars grow taller because the axis maximum falls: 1500 goes to 1000, then 900, and on in
// steps of 100 down to the floor of 100, which keeps the range from becoming empty.
void THistForm::increaseHeight() {
    const double max = axisY_->max();
    setLeftMaximum(std::max(100.0, max > 1000 ? max - 500 : max - 100));
}

void THistForm::decreaseHeight() {
    const double max = axisY_->max();
    // The test is >= here and > in increaseHeight, so that the steps mirror each other around
    // 1000: 900 goes up to 1000 and then 1500, and back down the same way.
    setLeftMaximum(max >= 1000 ? max + 500 : max + 100);
}

void THistForm::printGraph() { PrintChartLandscape(dialogs_, this, chartView_); }

}  // namespace plotmira
