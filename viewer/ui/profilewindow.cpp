/*
 * Draws hourly zone temperatures from several files over a chosen period and keeps the controls,
 * the chart and the models in step. Opening a project reads its file into store_; clicking a zone
 * copies it into one of the slots, and fillSeries turns that slot into a line. Edits of the period
 * go to period_ first, then showPeriodFields writes the result back into the controls and
 * changeDisplay into the labels and the day axis. Those write-backs would set off the handlers
 * again, so updatingFields_ blocks them. The first show must run formShow, which records the start
 * folder and reads the presets used later.
 */
#include "profilewindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

#include "dialogs.h"
#include "printing.h"
#include "windowparts.h"
#include "platform/paths.h"

namespace plotmira {

namespace {

const QString kAboutText = QStringLiteral(
    "Plotmira\n\nCharts the hourly zone temperatures of up to four simulation runs of one climate, "
    "over a chosen period, and bins them into temperature bands.");

QColor ToColor(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// Hands back the pointer it was given, with its own type, so that a widget can be created, named
// and stored in one expression. The names matter: formShow finds the help button by its name.
template <typename W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QString Numbered(const char* stem, int n) { return QString::fromLatin1(stem) + QString::number(n); }

}  // namespace

// The right button starts a pan and is kept from QChartView; other buttons get the usual handling.
void ProfileChartView::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        panning_ = true;
        last_ = e->position();
        e->accept();
        return;
    }
    QChartView::mousePressEvent(e);
}

void ProfileChartView::mouseMoveEvent(QMouseEvent* e) {
    if (panning_) {
        const QPointF d = e->position() - last_;
        // The position moves along with each event, so the chart scrolls by the last small step
        // and not by the whole distance from the press.
        last_ = e->position();
        // The chart follows the pointer. Dragging 10 pixels to the right must show earlier days,
        // so x is negated; y on the screen already grows downwards, opposite to the axis, and
        // keeps its sign.
        chart()->scroll(-d.x(), d.y());
        e->accept();
        return;
    }
    QChartView::mouseMoveEvent(e);
}

void ProfileChartView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton && panning_) {
        // Panning has ended before the signal goes out to chartMouseUp, which snaps the axes and
        // brings period_ into line with them.
        panning_ = false;
        e->accept();
        emit panReleased();
        return;
    }
    QChartView::mouseReleaseEvent(e);
}

TTempDisplayForm::TTempDisplayForm(ViewerDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), dialogs_(dialogs) {
    setObjectName("TTempDisplayForm");
    setWindowTitle("Display Temperature Profiles");
    auto* top = new QHBoxLayout;

    // The display window.
    panel9_ = Named(new QFrame, "Panel9");
    panel9_->setFrameShape(QFrame::StyledPanel);
    auto* p9 = new QGridLayout(panel9_);
    dayEB_ = Named(new QLineEdit, "DayEB");
    monthEB_ = Named(new QLineEdit, "MonthEB");
    durationEB_ = Named(new QLineEdit, "DurationEB");
    for (QLineEdit* e : {dayEB_, monthEB_, durationEB_}) e->setMaximumWidth(44);
    upDownDay_ = Named(new QSpinBox, "UpDownDay");
    // The range goes one beyond the days 1 to 31 at each end. A step past the last or first day
    // then still changes the value and reaches dayUpDown, where a range of 1 to 31 would stop it
    // silently. The month's range of 0 to 13 works the same way.
    upDownDay_->setRange(0, 32);
    upDownMonth_ = Named(new QSpinBox, "UpDownMonth");
    upDownMonth_->setRange(0, 13);
    for (QSpinBox* s : {upDownDay_, upDownMonth_}) {
        // So narrow that little more than the arrows fits; the number itself is read in the line
        // edit alongside.
        s->setMaximumWidth(20);
        s->setWrapping(false);
    }
    durationSB_ = Named(new QScrollBar(Qt::Horizontal), "DurationSB");
    durationSB_->setRange(0, 366);
    durationSB_->setPageStep(10);
    startDayLabel_ = Named(new QLabel, "StartDayLabel");
    endDayLabel_ = Named(new QLabel, "EndDayLabel");
    startNumLabel_ = Named(new QLabel, "StartNumLabel");
    endNumLabel_ = Named(new QLabel, "EndNumLabel");
    comboBox1_ = Named(new QComboBox, "ComboBox1");
    for (const char* t : kPresetTexts) comboBox1_->addItem(QString::fromLatin1(t));
    // This text shows while no item is selected, the state to which changeDisplay returns the box.
    comboBox1_->setPlaceholderText(kSelectPeriodText);
    comboBox1_->setCurrentIndex(-1);
    p9->addWidget(new QLabel("Start day / month"), 0, 0);
    auto* dm = new QHBoxLayout;
    dm->addWidget(dayEB_);
    dm->addWidget(upDownDay_);
    dm->addWidget(monthEB_);
    dm->addWidget(upDownMonth_);
    p9->addLayout(dm, 0, 1);
    p9->addWidget(new QLabel("Duration (days)"), 1, 0);
    auto* du = new QHBoxLayout;
    du->addWidget(durationEB_);
    du->addWidget(durationSB_);
    p9->addLayout(du, 1, 1);
    p9->addWidget(new QLabel("From"), 2, 0);
    auto* from = new QHBoxLayout;
    from->addWidget(startDayLabel_);
    from->addWidget(startNumLabel_);
    p9->addLayout(from, 2, 1);
    p9->addWidget(new QLabel("To"), 3, 0);
    auto* to = new QHBoxLayout;
    to->addWidget(endDayLabel_);
    to->addWidget(endNumLabel_);
    p9->addLayout(to, 3, 1);
    p9->addWidget(comboBox1_, 4, 0, 1, 2);
    top->addWidget(panel9_);

    // The four projects.
    for (int p = 1; p <= kProjects; ++p) {
        QFrame* panel = projectPanels_[p - 1] = new QFrame;
        // The project panels are named Panel10 to Panel13, because Panel1 to Panel6 are the slots'
        // colour swatches and Panel8 and Panel9 are taken as well.
        panel->setObjectName(Numbered("Panel", 9 + p));
        panel->setFrameShape(QFrame::StyledPanel);
        auto* v = new QVBoxLayout(panel);
        auto* head = new QHBoxLayout;
        captions_[p - 1] = new QLabel(QString("Project %1").arg(p));
        captions_[p - 1]->setObjectName(Numbered("Label", p));
        // A speed button: as wide as its caption, where a push button would take 80 pixels.
        openButtons_[p - 1] = new QToolButton;
        openButtons_[p - 1]->setText("Open...");
        openButtons_[p - 1]->setObjectName(Numbered("SBOpenP", p));
        openButtons_[p - 1]->setToolTip("Open a temperature file");
        head->addWidget(captions_[p - 1]);
        head->addWidget(openButtons_[p - 1]);
        v->addLayout(head);
        folderLabels_[p - 1] = new PathLabel;
        folderLabels_[p - 1]->setObjectName(Numbered("LabelP", p));
        fileLabels_[p - 1] = new PathLabel;
        fileLabels_[p - 1]->setObjectName(Numbered("LabelF", p));
        lists_[p - 1] = new QListWidget;
        lists_[p - 1]->setObjectName(Numbered("ListBox", p));
        // Wide enough for a zone name of 16 characters; four panels, the slots and the buttons
        // then fit a screen 1280 pixels wide.
        lists_[p - 1]->setMinimumWidth(120);
        v->addWidget(folderLabels_[p - 1]);
        v->addWidget(fileLabels_[p - 1]);
        v->addWidget(lists_[p - 1], 1);
        if (p == 1) {
            label5_ = Named(new QLabel, "Label5");
            v->addWidget(label5_);
        }
        top->addWidget(panel, 1);
        // The project number is captured by value: the loop variable no longer exists when the
        // button is clicked.
        connect(openButtons_[p - 1], &QToolButton::clicked, this, [this, p] { openProject(p); });
        connect(lists_[p - 1], &QListWidget::itemClicked, this,
                [this, p](QListWidgetItem* item) { listClicked(p, lists_[p - 1]->row(item)); });
    }

    // The six slots.
    auto* panel8 = Named(new QFrame, "Panel8");
    panel8->setFrameShape(QFrame::StyledPanel);
    auto* p8 = new QGridLayout(panel8);
    for (int k = 1; k <= kSlots; ++k) {
        checks_[k - 1] = new QCheckBox;
        checks_[k - 1]->setObjectName(Numbered("CheckBox", k));
        deletes_[k - 1] = new QToolButton;
        deletes_[k - 1]->setObjectName(Numbered("SBDelete", k));
        deletes_[k - 1]->setText("X");
        deletes_[k - 1]->setToolTip("Delete this series");
        slotLabels_[k - 1] = new QLabel;
        slotLabels_[k - 1]->setObjectName(Numbered("LabelZ", k));
        swatches_[k - 1] = new QFrame;
        swatches_[k - 1]->setObjectName(Numbered("Panel", k));
        swatches_[k - 1]->setFixedSize(24, 12);
        swatches_[k - 1]->setAutoFillBackground(true);
        p8->addWidget(checks_[k - 1], k - 1, 0);
        p8->addWidget(deletes_[k - 1], k - 1, 1);
        p8->addWidget(swatches_[k - 1], k - 1, 2);
        p8->addWidget(slotLabels_[k - 1], k - 1, 3);
        // The clicked signal, unlike toggled, is not sent by setChecked, so showSlots can refresh
        // the boxes without ticking the model again.
        connect(checks_[k - 1], &QCheckBox::clicked, this, [this, k](bool on) {
            slots_.tick(k, on);
            fillSeries(k);
        });
        connect(deletes_[k - 1], &QToolButton::clicked, this, [this, k] { deleteSlot(k); });
    }
    p8->setColumnMinimumWidth(3, 120);
    clearAllButton_ = Named(new QPushButton("Clear All"), "ClearAllButton");
    deleteAllButton_ = Named(new QPushButton("Delete All"), "DeleteAllButton");
    auto* slotButtons = new QHBoxLayout;
    slotButtons->addWidget(clearAllButton_);
    slotButtons->addWidget(deleteAllButton_);
    p8->addLayout(slotButtons, kSlots, 0, 1, 4);
    top->addWidget(panel8);
    connect(clearAllButton_, &QPushButton::clicked, this, &TTempDisplayForm::clearAll);
    connect(deleteAllButton_, &QPushButton::clicked, this, &TTempDisplayForm::deleteAll);

    // The buttons at the top right.
    auto* buttons = new QVBoxLayout;
    // Without a handler the button is only created and placed; the caller connects the returned
    // pointer itself, as is done for help, distribution and close.
    auto addButton = [&](const char* name, const QString& text, void (TTempDisplayForm::*handler)()) {
        auto* b = Named(new QPushButton(text), name);
        buttons->addWidget(b);
        if (handler) connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    auto* help = addButton("HelpButton", "Help", nullptr);
    addButton("PrintGraphSB", "Print Graph Only", &TTempDisplayForm::printGraph);
    addButton("PrintFormSB", "Print Entire Form", &TTempDisplayForm::printForm);
    addButton("UpGraphSB", "Increase graph height", &TTempDisplayForm::increaseHeight);
    addButton("DownGraphSB", "Decrease graph height", &TTempDisplayForm::decreaseHeight);
    auto* distribution = addButton("SpeedButton1", "Show temperature distribution", nullptr);
    auto* close = addButton("CancelSB", "Close", nullptr);
    buttons->addStretch();
    top->addLayout(buttons);
    connect(help, &QPushButton::clicked, this,
            [this] { dialogs_.information(this, kAboutText); });
    connect(distribution, &QPushButton::clicked, this, [this] {
        // The function is set from outside this window, so it may still be empty when the button
        // is clicked.
        if (showDistribution) showDistribution();
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // The chart.
    chart_ = new QChart;
    chart_->legend()->hide();
    axisX_ = new QValueAxis;
    axisX_->setTitleText("Day Number");
    axisX_->setLabelFormat("%.0f");
    axisX_->setTickType(QValueAxis::TicksDynamic);
    axisX_->setTickAnchor(0);
    axisX_->setTickInterval(1);
    axisY_ = new QValueAxis;
    axisY_->setTitleText(QString::fromUtf8("Temperature \u00b0C"));
    axisY_->setLabelFormat("%.0f");
    axisY_->setTickType(QValueAxis::TicksDynamic);
    axisY_->setTickAnchor(0);
    axisY_->setTickInterval(5);
    axisY_->setRange(0, 45);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    for (int k = 1; k <= kSlots; ++k) {
        auto* s = series_[k - 1] = new QLineSeries;
        s->setObjectName(Numbered("Series", k));
        s->setPointsVisible(false);
        // A series must belong to the chart before axes can be attached to it, and the axes were
        // added above for the same reason.
        chart_->addSeries(s);
        s->attachAxis(axisX_);
        s->attachAxis(axisY_);
    }
    chartView_ = new ProfileChartView(chart_);
    chartView_->setObjectName("Chart1");
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setRubberBand(QChartView::NoRubberBand);
    connect(chartView_, &ProfileChartView::panReleased, this, &TTempDisplayForm::chartMouseUp);

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(chartView_, 1);

    // The line edits use textEdited, which typing sends but setText does not, so rewriting them
    // causes no loop. The spin boxes and the scroll bar send valueChanged for both, and so need
    // the updatingFields_ test.
    connect(dayEB_, &QLineEdit::textEdited, this, &TTempDisplayForm::dayEdited);
    connect(monthEB_, &QLineEdit::textEdited, this, &TTempDisplayForm::monthEdited);
    connect(durationEB_, &QLineEdit::textEdited, this, &TTempDisplayForm::durationEdited);
    connect(upDownDay_, &QSpinBox::valueChanged, this, [this](int v) {
        if (updatingFields_) return;
        period_.dayUpDown(v);
        showPeriodFields();
        changeDisplay();
    });
    connect(upDownMonth_, &QSpinBox::valueChanged, this, [this](int v) {
        if (updatingFields_) return;
        period_.monthUpDown(v);
        showPeriodFields();
        changeDisplay();
    });
    connect(durationSB_, &QScrollBar::valueChanged, this, &TTempDisplayForm::durationScrolled);
    connect(comboBox1_, &QComboBox::activated, this, &TTempDisplayForm::choosePreset);
    resize(1180, 760);
}

void TTempDisplayForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Set-up runs at the first show alone; hiding and showing the window again keeps its projects,
    // slots and period.
    if (!shown_) {
        shown_ = true;
        formShow();
    }
}

void TTempDisplayForm::formShow() {
    // Taken once, so that the folders offered by the file dialogs do not move if the current
    // folder changes later.
    startFolder_ = QDir::currentPath();
    panel9_->hide();
    presets_ = ReadExtremeFile(zor::ResolvePath((startFolder_ + "/extremes.txt").toStdString()));
    label5_->hide();
    // Projects 2 to 4 have no button at first. Opening one project reveals the next, so they are
    // filled in order.
    for (int p = 2; p <= kProjects; ++p) {
        openButtons_[p - 1]->hide();
        captions_[p - 1]->hide();
    }
    // The name must match the one given in the constructor, since findChild returns null for a
    // name it does not know.
    findChild<QPushButton*>("HelpButton")->show();
    period_ = DisplayPeriod{};
    for (int p = 1; p <= kProjects; ++p) {
        lists_[p - 1]->hide();
        folderLabels_[p - 1]->hide();
        fileLabels_[p - 1]->hide();
    }
    // Also hides the two slot buttons, which come back at the first click on a zone.
    deleteAll();
    showPeriodFields();
    changeDisplay();
}

void TTempDisplayForm::showPeriodFields() {
    // Setting the spin boxes and the scroll bar sends valueChanged at once. Without the flag their
    // handlers would feed half-updated values back into period_.
    updatingFields_ = true;
    dayEB_->setText(QString::number(period_.startDay()));
    monthEB_->setText(QString::number(period_.startMonth()));
    upDownDay_->setValue(period_.startDay());
    upDownMonth_->setValue(period_.startMonth());
    // While the duration is being typed, durationEdited writes this box itself.
    if (!durationEditing_) durationEB_->setText(QString::number(period_.duration()));
    durationSB_->setValue(period_.duration());
    updatingFields_ = false;
}

// Reads period_ and never changes it, so the handlers call it after their change to the period is
// complete.
void TTempDisplayForm::changeDisplay() {
    startDayLabel_->setText(QString::fromStdString(period_.startText()));
    startNumLabel_->setText(QString::number(period_.startNumber()));
    endNumLabel_->setText(QString::number(period_.endNumber()));
    endDayLabel_->setText(QString::fromStdString(period_.endText()));
    chart_->setTitle(QString::fromStdString(period_.title()));
    axisX_->setRange(period_.axisMinimum(), period_.axisMaximum());
    const DayTicks ticks = DayAxisTicks(period_.duration());
    axisX_->setTickInterval(ticks.interval);
    // Two decimals turn "%.%1f" into "%.2f"; none gives whole day numbers.
    axisX_->setLabelFormat(ticks.decimals > 0 ? QString("%.%1f").arg(ticks.decimals) : QString("%.0f"));
    // Clears the choice after every change of the period, so that the box does not go on naming a
    // preset which no longer describes the display.
    comboBox1_->setCurrentIndex(-1);
}

void TTempDisplayForm::dayEdited(const QString& text) {
    period_.enterDay(text.toStdString());
    showPeriodFields();
    changeDisplay();
}

void TTempDisplayForm::monthEdited(const QString& text) {
    period_.enterMonth(text.toStdString());
    showPeriodFields();
    changeDisplay();
}

void TTempDisplayForm::durationEdited(const QString& text) {
    // A refused entry empties the box and beeps; the labels, the title and the axis keep showing
    // the previous period.
    if (!period_.enterDuration(text.toStdString())) {
        durationEB_->clear();
        dialogs_.beep();
        return;
    }
    durationEditing_ = true;
    durationEB_->setText(QString::number(period_.duration()));
    showPeriodFields();
    durationEditing_ = false;
    changeDisplay();
}

void TTempDisplayForm::durationScrolled(int position) {
    // Ignores the position that showPeriodFields sets; a movement by the user arrives with the
    // flag off.
    if (updatingFields_) return;
    period_.durationPosition(position);
    showPeriodFields();
    changeDisplay();
}

void TTempDisplayForm::choosePreset(int item) {
    // The fields are rewritten only if the preset was applied, but changeDisplay runs in both
    // cases, as it also takes the box back to its prompt.
    if (period_.applyPreset(item, presets_, store_.projectClimate())) showPeriodFields();
    changeDisplay();
}

void TTempDisplayForm::openProject(int p) {
    OpenRequest r;
    r.title = "Open Temperature File";
    r.folder = QString::fromStdString(zor::ResolvePath((startFolder_ + "/TEMPERATURES").toStdString()));
    r.filter = "Temperature Files   *.tem|*.tem|All Files                    *.*|*.*";
    r.defaultSuffix = "txt";
    const QString path = dialogs_.chooseFile(this, r);
    if (path.isEmpty()) return;
    if (p == 1) {
        // The arrays count from 0 and the projects from 1, so index 1 is project 2.
        openButtons_[1]->show();
        captions_[1]->show();
        label5_->show();
    }
    const QFileInfo info(path);
    folderLabels_[p - 1]->setPath(QDir::toNativeSeparators(info.absolutePath()));
    fileLabels_[p - 1]->setPath(info.fileName());
    // The path appears before the file is read; readProject hides it again if the climate does not
    // match.
    folderLabels_[p - 1]->show();
    fileLabels_[p - 1]->show();
    readProject(p, path);
}

// Has three outcomes. A file that cannot be read is reported by ReadTemFileOrReport and ends the
// call; an empty result means the climate was turned down; otherwise the file replaces project p.
// Project 1 is read without a climate test, because it sets the climate that the others must
// share.
void TTempDisplayForm::readProject(int p, const QString& path) {
    int refused = 0;
    TemReadOptions options;
    if (p > 1) {
        options.acceptClimate = [&](int climate) {
            // Noted for the message below. Capturing by reference is sound because the reader
            // calls this before readProject returns.
            refused = climate;
            return climate == store_.projectClimate();
        };
    }
    std::optional<TemFile> file;
    if (!ReadTemFileOrReport(dialogs_, this, path, options, file)) return;
    if (!file) {
        dialogs_.beep();
        dialogs_.information(this, QString("This project used CLIMAT%1 instead of CLIMAT%2.")
                                       .arg(refused)
                                       .arg(store_.projectClimate()));
        if (p < kProjects) {
            // Index p is the project after this one, which is withdrawn too; the last project has
            // none, hence the test.
            openButtons_[p]->hide();
            captions_[p]->hide();
        }
        folderLabels_[p - 1]->hide();
        fileLabels_[p - 1]->hide();
        if (p == 2) lists_[1]->hide();
        return;
    }
    // Read now because the file is moved into store_ below; the names are likewise copied into the
    // list before the move.
    const bool leap = file->leapYear;
    QListWidget* list = lists_[p - 1];
    list->clear();
    for (const std::string& name : file->names) list->addItem(QString::fromStdString(name));
    list->show();
    store_.replace(p, std::move(*file));
    if (p == 1) {
        // The prefix takes 13 of the 25 characters and leaves 12 for the name, just enough for
        // "CLIMAT01.TXT". The name comes from store_, so the replacement above has to happen
        // first.
        label5_->setText(("Climate file " + QString::fromStdString(store_.project(1).weatherName)).left(25));
        period_.setLeapYear(leap);
        showPeriodFields();
        panel9_->show();
        // Presets are kept per climate, so the box is usable only when the file of extremes has an
        // entry for this one.
        comboBox1_->setEnabled(presets_.count(store_.projectClimate()) > 0);
        changeDisplay();
    }
    // Project 1 is left out because openProject has already revealed project 2, and project 4
    // because nothing follows it.
    if (p == 2 || p == 3) {
        openButtons_[p]->show();
        captions_[p]->show();
    }
}

void TTempDisplayForm::listClicked(int p, int row) {
    // A negative row means that no item was hit.
    if (row < 0) return;
    clearAllButton_->show();
    deleteAllButton_->show();
    // Tested before add, which needs a free slot to give back the number k.
    if (slots_.full()) {
        dialogs_.beep();
        dialogs_.information(this, "Only 6 zones can be displayed");
        return;
    }
    const int k = slots_.add(p, store_.project(p), row);
    showSlots();
    // The other slots are unchanged by an addition, so one series is enough.
    fillSeries(k);
}

// Makes the line of slot k match the model: empty if the slot is unused or unticked, otherwise all
// its points. The pen is set in either case, so the colour is right as soon as the line returns.
void TTempDisplayForm::fillSeries(int k) {
    const Slot& s = slots_.slot(k);
    QLineSeries* series = series_[k - 1];
    QPen pen(ToColor(s.colour));
    pen.setWidthF(1.5);
    series->setPen(pen);
    if (!s.inUse || !s.ticked) {
        series->clear();
        return;
    }
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(s.points.days.size()));
    // Hours without a value are left out, since NaN cannot be placed on the axis. With 20, NaN and
    // 22 the line runs straight from the first to the third hour.
    for (std::size_t i = 0; i < s.points.days.size(); ++i)
        if (!std::isnan(s.points.temperatures[i])) points.append(QPointF(s.points.days[i], s.points.temperatures[i]));
    // Replacing the whole list updates the chart once, where appending point by point would do so
    // for each hour.
    series->replace(points);
}

// Copies the model into the controls of all six rows and hides the rows not in use. The lines are
// not touched, so callers follow it with fillSeries for the slots that changed.
void TTempDisplayForm::showSlots() {
    for (int k = 1; k <= kSlots; ++k) {
        const Slot& s = slots_.slot(k);
        checks_[k - 1]->setVisible(s.inUse);
        checks_[k - 1]->setChecked(s.ticked);
        deletes_[k - 1]->setVisible(s.inUse);
        slotLabels_[k - 1]->setVisible(s.inUse);
        slotLabels_[k - 1]->setText(QString::fromStdString(s.label));
        swatches_[k - 1]->setVisible(s.inUse);
        QPalette pal = swatches_[k - 1]->palette();
        pal.setColor(QPalette::Window, ToColor(s.colour));
        swatches_[k - 1]->setPalette(pal);
    }
}

void TTempDisplayForm::deleteSlot(int k) {
    slots_.remove(k);
    showSlots();
    // The slots in use stay together from 1 upwards, as the histogram's list relies on, so a
    // removal can move the later ones. Every line from k on is redrawn, while those before k keep
    // theirs.
    for (int j = k; j <= kSlots; ++j) fillSeries(j);
}

// The two slot buttons stay visible here, unlike in deleteAll.
void TTempDisplayForm::clearAll() {
    slots_.clearAll();
    showSlots();
    for (int k = 1; k <= kSlots; ++k) fillSeries(k);
}

void TTempDisplayForm::deleteAll() {
    slots_.deleteAll();
    showSlots();
    for (int k = 1; k <= kSlots; ++k) fillSeries(k);
    // With no series left there is nothing to clear or delete; listClicked shows the buttons
    // again.
    clearAllButton_->hide();
    deleteAllButton_->hide();
}

void TTempDisplayForm::increaseHeight() {
    // Lowering the top of the axis stretches the lines: 45 goes to 40 and so on. The top stays at
    // least 5 degrees above the bottom; with 0 to 5 on display another click changes nothing.
    axisY_->setMax(std::max(axisY_->max() - 5, axisY_->min() + 5));
}

void TTempDisplayForm::decreaseHeight() { axisY_->setMax(axisY_->max() + 5); }

// Panning moved the axes alone, so the models catch up here. The left axis snaps to the limits
// SnapLeftAxis gives, and the left edge of the day axis goes to period_. That edge must be read
// before changeDisplay, which sets the axis again from the period.
void TTempDisplayForm::chartMouseUp() {
    const auto [low, high] = SnapLeftAxis(axisY_->min(), axisY_->max());
    axisY_->setRange(low, high);
    period_.panTo(axisX_->min());
    showPeriodFields();
    changeDisplay();
}

void TTempDisplayForm::printGraph() { PrintChartLandscape(dialogs_, this, chartView_); }

void TTempDisplayForm::printForm() {
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs_.setUpPrinter(this, printer)) return;
    // Taken after the print dialog has closed, and scaled up from screen resolution, so the print
    // is a picture of the window and not a fresh drawing.
    const QPixmap image = grab();
    QPainter painter(&printer);
    // The constructor has already tried to begin the job; an inactive painter means that it
    // failed.
    if (!painter.isActive()) {
        dialogs_.error(this, "The printer could not be started.");
        return;
    }
    const QRect page = painter.viewport();
    // The tighter side decides the size. A window of 1180 by 760 on a page of 4000 by 6000 becomes
    // 4000 by 2576, placed at the top left.
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), size), image);
}

}  // namespace plotmira
