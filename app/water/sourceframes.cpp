/*
 * Edits the rainwater tank, bore, greywater diversion and on-site treatment, and shows what each
 * is asked for and supplies. TfrmWatSource builds the shared demand and consumption panels and
 * offers helpers for adding rows; each frame adds its own controls, then calls ClearDetail to set
 * the values of a new item. LoadDetail binds item_, copies the stored fields and then fills the
 * calculated figures inside ReadFigures, so a failure there leaves zeros while the fields stay
 * loaded. SaveDetail copies the controls back to the item. The tank frame also charts its daily
 * results.
 */
#include "water/sourceframes.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "common/controls.h"
#include "platform/toolkit.h"
#include "water/fixturerules.h"
#include "water/watersystem.h"
#include "water/watertables.h"

namespace zor {

namespace {

QString Text2(double value) { return QString::fromStdString(FloatToStrDec2(value)); }

// One list both fills the unit combos and finds an entry's position, so the two cannot drift
// apart: day is entry 0, week 1 and month 2.
std::vector<std::string> DayWeekMonth() { return {gUseUnitNames[wafuDay], gUseUnitNames[wafuWeek], gUseUnitNames[wafuMonth]}; }

void SelectUnit(QComboBox* combo, TWAUseUnit unit) { combo->setCurrentIndex(UseUnitEntry(DayWeekMonth(), unit)); }

// Passes on whether anything is selected, as a combo's index is -1 when nothing is, together with
// the unit the item already holds.
TWAUseUnit UnitOf(const QComboBox* combo, TWAUseUnit stored) {
    return UseUnitOfEntry(combo->currentText().toStdString(), combo->currentIndex() >= 0, stored);
}

}  // namespace

// ---- what the four frames share ----

TfrmWatSource::TfrmWatSource(QWidget* parent, const QString& source) : TfrmWaterDetail(parent) {
    column_ = new QVBoxLayout(client());
    fields_ = new QGridLayout;
    fields_->setColumnStretch(3, 1);
    // The fields come first in the column and the two panels after them. The tank frame inserts
    // its own parts by position, so this order matters to it.
    column_->addLayout(fields_);
    // Takes the addresses of the member pointers because the edits are made inside and stored
    // through them. The five must come as summer, autumn, winter, spring and average.
    const auto panel = [this](const char* name, const QString& caption, const char* prefix,
                              std::array<QLineEdit**, 5> edits) {
        QGroupBox* box = MakeGroup(client(), name, caption);
        auto* grid = new QGridLayout(box);
        for (int i = 0; i < 5; ++i) {
            // With no season on the fifth pass, the average is named by the prefix alone,
            // edtDemand or edtConsumption.
            const QString season = i < 4 ? QString::fromLatin1(gSeasonNames[static_cast<std::size_t>(i)]) : QString();
            QLineEdit* edit = MakeEdit(box, (QString::fromLatin1(prefix) + season).toLatin1().constData());
            edit->setReadOnly(true);
            edit->setEnabled(false);
            edit->setMaximumWidth(90);
            grid->addWidget(new QLabel(i < 4 ? season : QStringLiteral("Average"), box), 0, i);
            grid->addWidget(edit, 1, i);
            *edits[static_cast<std::size_t>(i)] = edit;
        }
        grid->addWidget(new QLabel(QStringLiteral("L/day"), box), 1, 5);
        column_->addWidget(box);
        return box;
    };
    pnlDemand = panel("pnlDemand", QStringLiteral("Demand of ") + source, "edtDemand",
                      {&edtDemandSummer, &edtDemandAutumn, &edtDemandWinter, &edtDemandSpring, &edtDemand});
    pnlConsumption =
        panel("pnlConsumption", QStringLiteral("Consumption of ") + source, "edtConsumption",
              {&edtConsumptionSummer, &edtConsumptionAutumn, &edtConsumptionWinter, &edtConsumptionSpring, &edtConsumption});
}

// An item already bound stays bound. ClearDetail sets item_ to null, after which the next call
// here takes effect.
void TfrmWatSource::BindItem(TWater* item) {
    if (!item_) item_ = item;
}

void TfrmWatSource::SetRecalculate(bool flag) {
    if (item_) item_->SetRecalculate(flag);
}

TSpinField* TfrmWatSource::addSpin(QGridLayout* grid, const char* name, const QString& label, const QString& unit,
                                   double max, int decimals, double step, bool editable) {
    TSpinField* spin = MakeWaterSpin(client(), name, decimals, max, step, editable);
    AddRow(grid, label, spin, unit);
    // A field that cannot be edited reports no changes, so values put there by the program do not
    // reach dataChange.
    if (editable) connect(spin, &TSpinField::textChanged, this, [this, spin] { dataChange(spin); });
    return spin;
}

// Puts the unit list in column 2 of a row that already exists. Callers pass the row addSpin has
// just added and give that spin an empty unit text, which this list stands in for.
QComboBox* TfrmWatSource::addUnit(QGridLayout* grid, int row, const char* name, const QString& label) {
    QComboBox* combo = MakeList(client(), name);
    for (const std::string& unit : DayWeekMonth()) combo->addItem(QString::fromStdString(unit));
    auto* box = new QHBoxLayout;
    box->addWidget(new QLabel(label, client()));
    box->addWidget(combo);
    grid->addLayout(box, row, 2);
    // Connected after the entries are added, since the first entry put in an empty combo becomes
    // current and would fire the signal. It fires for changes made by code too, so SelectUnit can
    // also lead to dataChange.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { dataChange(combo); });
    return combo;
}

QLineEdit* TfrmWatSource::addReadout(QGridLayout* grid, const char* name, const QString& label, const QString& unit) {
    QLineEdit* edit = MakeEdit(client(), name);
    edit->setReadOnly(true);
    edit->setEnabled(false);
    edit->setMaximumWidth(90);
    AddRow(grid, label, edit, unit);
    return edit;
}

// Covers the ten shared edits and nothing else. Read-outs that a frame adds itself, such as
// edtInflow, have to be reset by that frame.
void TfrmWatSource::ClearReadouts() {
    for (QLineEdit* edit : {edtDemandSummer, edtDemandAutumn, edtDemandWinter, edtDemandSpring, edtDemand,
                            edtConsumptionSummer, edtConsumptionAutumn, edtConsumptionWinter, edtConsumptionSpring,
                            edtConsumption})
        edit->setText(QStringLiteral("0.00"));
}

// An item that belongs to no system counts as having no fixtures, and its read-outs then stay at
// 0.00.
bool TfrmWatSource::HasFixtures(const TWater& item) {
    const TWaterSystem* system = item.System();
    return system && system->Waters->HasFixtures();
}

// The demand is passed in because each kind of source has its own call for its daily mean, while
// consumption comes from calls that every TWater has. The means are shown as given, not worked out
// from the four seasons here.
void TfrmWatSource::FillReadouts(const TWater& item, const Seasons& demand, float demandMean) {
    Seasons consumption{};
    item.GetSeasonalWaterUse(consumption);
    const std::array<QLineEdit*, 4> demandEdits = {edtDemandSummer, edtDemandAutumn, edtDemandWinter, edtDemandSpring};
    const std::array<QLineEdit*, 4> consumptionEdits = {edtConsumptionSummer, edtConsumptionAutumn,
                                                        edtConsumptionWinter, edtConsumptionSpring};
    for (std::size_t s = 0; s < 4; ++s) {
        demandEdits[s]->setText(Text2(demand[s]));
        consumptionEdits[s]->setText(Text2(consumption[s]));
    }
    edtDemand->setText(Text2(demandMean));
    // This figure is asked for after other edits are already filled, so a failure here leaves the
    // panels half done. That is why callers run this inside ReadFigures and clear the read-outs
    // when it returns false.
    edtConsumption->setText(Text2(item.GetwaWaterUse()));
}

// ---- rainwater tank ----

namespace {

struct ChartTab {
    const char* tab;
    const char* name;
    const char* axisTitle;
};
// The row number is the Chart value under which RefillCharts later fills the tab, so the rows must
// stay in the order of that enum. Otherwise a series would appear under another chart's title.
constexpr ChartTab kChartTabs[] = {
    {"Rainfall", "chtRainfall", "Daily Rainfall (mm)"},
    {"First Flush", "chtFirstFlush", "First Flush (L/day)"},
    {"Inflow", "chtInflow", "Inflow (L/day)"},
    {"Demand", "chtDemand", "Demand (L/day)"},
    {"Consumption", "chtConsumption", "Consumption (L/day)"},
    {"Volume Stored", "chtVolumeStored", "Volume Stored (L/day)"},
    {"Overflow", "chtOverflow", "Overflow (L/day)"},
};

}  // namespace

TfrmWatRainwaterTank::TfrmWatRainwaterTank(QWidget* parent) : TfrmWatSource(parent, QStringLiteral("rainwater")) {
    const QString m2 = QString::fromUtf8("m\u00b2");
    spnCapacity = addSpin(fields(), "spnCapacity", QStringLiteral("Capacity"), QStringLiteral("Litres"), 50000, -1, 50, true);
    // Repeats the limit given to addSpin above, so the two must change together; the same holds
    // for the first flush and its 5000.
    spnCapacity->setToolTip(QStringLiteral("Maximum tank capacity is 50000 Litres"));
    spnFirstFlush = addSpin(fields(), "spnFirstFlush", QStringLiteral("First Flush"), {}, 5000, -1, 50, true);
    spnFirstFlush->setToolTip(QStringLiteral("Maximum First Flush is 5000 Litres per day"));
    // Must directly follow the First Flush row, because rowCount() - 1 means the last row added.
    cmbFirstFlushUnit = addUnit(fields(), fields()->rowCount() - 1, "cmbFirstFlushUnit", QStringLiteral("Litres /"));

    QGroupBox* roof = MakeGroup(client(), "grpRoofArea", QStringLiteral("Roof Area"));
    auto* roofGrid = new QGridLayout(roof);
    roofGrid->setColumnStretch(3, 1);
    // The areas come from elsewhere and are written back as shown, so they keep every decimal.
    spnAreaHouseRoof = addSpin(roofGrid, "spnAreaHouseRoof", QStringLiteral("Area House Roof"), m2, 0, -1, 1, false);
    spnAreaShedRoof = addSpin(roofGrid, "spnAreaShedRoof", QStringLiteral("Area Shed Roof"), m2, 0, -1, 1, false);
    QGroupBox* share = MakeGroup(client(), "grpPercentDirectToTank", QStringLiteral("  Percentage directed to rainwater tank  "));
    auto* shareGrid = new QGridLayout(share);
    shareGrid->setColumnStretch(3, 1);
    spnPercentDirectToTankHouseRoof = addSpin(shareGrid, "spnPercentDirectToTankHouseRoof", QStringLiteral("House Roof"),
                                              QStringLiteral("%"), 100, 0, 1, true);
    // Shown but not open to editing, yet SaveDetail still writes it back to the tank.
    spnPercentDirectToTankShedRoof = addSpin(shareGrid, "spnPercentDirectToTankShedRoof", QStringLiteral("Shed Roof"),
                                             QStringLiteral("%"), 0, 0, 1, false);
    auto* groups = new QHBoxLayout;
    groups->addWidget(roof);
    groups->addWidget(share);
    // The fields hold position 0, so the roof groups go to 1, the coefficient to 2 and the radio
    // buttons to 3. This pushes the demand and consumption panels down to 4 and 5, with the charts
    // added last.
    column()->insertLayout(1, groups);
    auto* coefficient = new QGridLayout;
    coefficient->setColumnStretch(3, 1);
    // A plain read-out in spite of its prefix: it takes text rather than a value, and SaveDetail
    // does not store it.
    spnRunoffCoefficientRoof = addReadout(coefficient, "spnRunoffCoefficientRoof",
                                          QStringLiteral("Runoff coefficients Shed Roof, House Roof"), {});
    column()->insertLayout(2, coefficient);

    rgpDemandConsumption = MakeGroup(client(), "rgpDemandConsumption", QString());
    auto* radios = new QHBoxLayout(rgpDemandConsumption);
    rbDemand = new QRadioButton(QStringLiteral("Demand"), rgpDemandConsumption);
    rbDemand->setObjectName(QStringLiteral("rbDemand"));
    rbConsumption = new QRadioButton(QStringLiteral("Consumption"), rgpDemandConsumption);
    rbConsumption->setObjectName(QStringLiteral("rbConsumption"));
    radios->addWidget(rbDemand);
    radios->addWidget(rbConsumption);
    radios->addStretch(1);
    column()->insertWidget(3, rgpDemandConsumption);
    // Checked before the signal is connected, so the handler does not run for it. The consumption
    // panel therefore has to be hidden by hand on the next line.
    rbDemand->setChecked(true);
    pnlConsumption->hide();
    // One connection is enough: radio buttons with the same parent exclude each other, so choosing
    // either one toggles rbDemand.
    connect(rbDemand, &QRadioButton::toggled, this, [this] { rgpDemandConsumptionClick(); });

    PageControl1 = new QTabWidget(client());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setMinimumHeight(260);
    for (int c = 0; c < ChartCount; ++c) {
        const ChartTab& t = kChartTabs[c];
        auto* chart = new QChart;
        chart->legend()->hide();
        chart->setMargins(QMargins(2, 2, 2, 2));
        auto* series = new QLineSeries(chart);
        series->setObjectName(QStringLiteral("Series1"));
        chart->addSeries(series);
        auto* days = new QValueAxis(chart);
        days->setTitleText(QStringLiteral("Days"));
        days->setLabelFormat(QStringLiteral("%.0f"));
        auto* values = new QValueAxis(chart);
        values->setTitleText(QString::fromLatin1(t.axisTitle));
        values->setRange(0, 1);
        chart->addAxis(days, Qt::AlignBottom);
        chart->addAxis(values, Qt::AlignLeft);
        // An axis has to be added to the chart before a series can be attached to it. The days
        // axis is attached first because fillChart takes the first attached axis to be the days.
        series->attachAxis(days);
        series->attachAxis(values);
        auto* view = new QChartView(chart);
        view->setObjectName(QString::fromLatin1(t.name));
        view->setRenderHint(QPainter::Antialiasing, false);
        // The view is made without a parent, and the tab widget takes it over here.
        PageControl1->addTab(view, QString::fromLatin1(t.tab));
        Charts[static_cast<std::size_t>(c)] = view;
        series_[static_cast<std::size_t>(c)] = series;
        axes_[static_cast<std::size_t>(c)] = values;
    }
    column()->addWidget(PageControl1, 1);
    ChainTabOrder({spnCapacity, spnFirstFlush, cmbFirstFlushUnit, spnPercentDirectToTankHouseRoof, rbDemand,
                   rbConsumption, PageControl1});
    // Comes after the controls and the chart series are built, as it sets values in the former and
    // empties the latter.
    ClearDetail();
    resize(620, 720);
}

// The house roof's area reaches the frame through here alone: neither ClearDetail nor LoadDetail
// sets it. SaveDetail copies it to the tank, so it should be set before saving.
void TfrmWatRainwaterTank::SetHouseRoofArea(float area) { spnAreaHouseRoof->SetValue(area); }

void TfrmWatRainwaterTank::rgpDemandConsumptionClick() {
    pnlDemand->setVisible(rbDemand->isChecked());
    pnlConsumption->setVisible(rbConsumption->isChecked());
}

// Sets up a new tank of 3500 litres with a first flush of 50 litres a day and 25 % of the house
// roof directed to it. The item is unbound first, so change signals set off by the new values do
// not find the previous tank in item_. The house roof area is left alone, since it belongs to the
// house and not to the tank.
void TfrmWatRainwaterTank::ClearDetail() {
    item_ = nullptr;
    spnCapacity->SetValue(3500);
    spnFirstFlush->SetValue(50);
    SelectUnit(cmbFirstFlushUnit, wafuDay);
    spnAreaShedRoof->SetValue(0);
    spnPercentDirectToTankHouseRoof->SetValue(25);
    spnPercentDirectToTankShedRoof->SetValue(0);
    spnRunoffCoefficientRoof->setText(Text2(RunoffCoefficient("Shed Roof / House Roof")));
    ClearReadouts();
    // A new tank has no results: nothing of the tank shown before stays charted.
    for (int c = 0; c < ChartCount; ++c) fillChart(static_cast<Chart>(c), {});
}

// A null item, or one of another kind, zeroes the read-outs and changes nothing else.
void TfrmWatRainwaterTank::LoadDetail(TWater* item) {
    ClearReadouts();
    auto* tank = dynamic_cast<TWatRainwaterTank*>(item);
    if (!tank) return;
    // Bound before the controls are set, so change signals fired while loading find this tank in
    // item_ and not the previous one.
    item_ = tank;
    spnCapacity->SetValue(tank->raCapacity);
    spnFirstFlush->SetValue(tank->raFirstFlushVolume);
    SelectUnit(cmbFirstFlushUnit, tank->raFirstFlushVolumeUnit);
    spnAreaShedRoof->SetValue(tank->ShedRoofArea);
    spnPercentDirectToTankHouseRoof->SetValue(tank->raPercentDirectToTankHouseRoof);
    spnPercentDirectToTankShedRoof->SetValue(tank->raPercentDirectToTankShedRoof);
    spnRunoffCoefficientRoof->setText(Text2(tank->GetraRunoffCoefficientRoof()));
    // Figures and charts are read in two separate ReadFigures calls, so a failure in one does not
    // keep the other from being shown. A tank in a house without fixtures is no failure: the block
    // does nothing and the zeros stand.
    const bool read = ReadFigures([&] {
        if (HasFixtures(*tank)) {
            Seasons demand{};
            tank->GetSeasonalDemand(demand);
            FillReadouts(*tank, demand, tank->GetraDailyDemand());
        }
    });
    if (!read) ClearReadouts();
    // Without its rainfall file the tank has no series to chart.
    if (!ReadFigures([&] { RefillCharts(tank); }))
        for (int c = 0; c < ChartCount; ++c) fillChart(static_cast<Chart>(c), {});
}

void TfrmWatRainwaterTank::SaveDetail(TWater* item) {
    auto* tank = dynamic_cast<TWatRainwaterTank*>(item);
    if (!tank) return;
    item_ = tank;
    tank->raCapacity = static_cast<float>(spnCapacity->Value());
    tank->raFirstFlushVolume = static_cast<float>(spnFirstFlush->Value());
    // The unit the tank already holds goes in as the second argument, so the assignment both reads
    // and replaces it.
    tank->raFirstFlushVolumeUnit = UnitOf(cmbFirstFlushUnit, tank->raFirstFlushVolumeUnit);
    tank->ShedRoofArea = static_cast<float>(spnAreaShedRoof->Value());
    tank->HouseRoofArea = static_cast<float>(spnAreaHouseRoof->Value());
    // The tank's percentages are whole numbers, so both pass through WholeValue.
    tank->raPercentDirectToTankHouseRoof = WholeValue(spnPercentDirectToTankHouseRoof->Value());
    tank->raPercentDirectToTankShedRoof = WholeValue(spnPercentDirectToTankShedRoof->Value());
}

void TfrmWatRainwaterTank::RefillCharts(const TWatRainwaterTank* tank) {
    if (!tank) return;
    // A tank flagged since its last balance (a fixture deleted, an item edited) is brought up to
    // date first, so the charts never show results the read-outs no longer stand for.
    tank->SimulateRainwaterTank();
    fillChart(Rainfall, RainfallSeries());
    fillChart(FirstFlush, tank->DailySeries(TWatRainwaterTank::FirstFlush));
    fillChart(Inflow, tank->DailySeries(TWatRainwaterTank::Inflow));
    fillChart(Demand, tank->DailySeries(TWatRainwaterTank::Demand));
    fillChart(Consumption, tank->DailySeries(TWatRainwaterTank::Consumption));
    // The frame's Chart enum and the tank's own series enum are separate and are paired by hand
    // here; this is the pair whose names differ, VolumeStored and Stored.
    fillChart(VolumeStored, tank->DailySeries(TWatRainwaterTank::Stored));
    fillChart(Overflow, tank->DailySeries(TWatRainwaterTank::Overflow));
}

// Draws values[0] as day 1 and fits both axes to the data. With no values it empties the line and
// leaves the axes at their last range.
void TfrmWatRainwaterTank::fillChart(Chart chart, const std::vector<float>& values) {
    QLineSeries* series = series_[chart];
    // Has to come before the search for the extremes, which in an empty vector gives end iterators
    // that must not be read.
    if (values.empty()) {
        series->clear();
        return;
    }
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) points.append(QPointF(double(i + 1), values[i]));
    // One call, so the chart lays the series out once rather than once a point.
    series->replace(points);
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    // The demand axis is fixed at both ends, from 0; the others start at the series' minimum.
    const double minimum = chart == Demand ? 0.0 : double(*low);
    // Leaves a tenth of headroom above the peak. A series running from 20 to 200 is drawn from 20
    // to 220, or from 0 to 220 on the demand chart. One that is zero throughout has 0 at both
    // ends, and the next step widens it to 0 to 1.
    double maximum = 1.1 * double(*high);
    // A range of no extent cannot be drawn.
    if (maximum <= minimum) maximum = minimum + 1;
    axes_[chart]->setRange(minimum, maximum);
    // The days axis is at the front because the constructor attached it first. The check below
    // keeps the value axis from being given a range in days.
    auto* days = qobject_cast<QValueAxis*>(series->attachedAxes().front());
    // The upper end is at least 2, so a single value still gets a range of 1 to 2; 365 values give
    // 1 to 365.
    if (days && days != axes_[chart]) days->setRange(1, std::max<double>(2, double(values.size())));
}

// ---- bore ----

TfrmWatWaterBore::TfrmWatWaterBore(QWidget* parent) : TfrmWatSource(parent, QStringLiteral("bore water")) {
    // No unit text is given, as the list added next fills that place in the row with "Litres /"
    // and the period.
    spnWaterUse = addSpin(fields(), "spnWaterUse", QStringLiteral("Volume of water pumped:"), {}, 10000, -1, 50, true);
    cmbWaterUseUnit = addUnit(fields(), fields()->rowCount() - 1, "cmbWaterUseUnit", QStringLiteral("Litres /"));
    column()->addStretch(1);
    ChainTabOrder({spnWaterUse, cmbWaterUseUnit});
    ClearDetail();
    resize(560, 320);
}

// A new bore starts at 200 litres a day, with no item bound and the read-outs at zero.
void TfrmWatWaterBore::ClearDetail() {
    item_ = nullptr;
    spnWaterUse->SetValue(200);
    SelectUnit(cmbWaterUseUnit, wafuDay);
    ClearReadouts();
}

void TfrmWatWaterBore::LoadDetail(TWater* item) {
    ClearReadouts();
    auto* bore = dynamic_cast<TWatWaterBore*>(item);
    if (!bore) return;
    // Set before the controls for the same reason as in the tank frame: loading them can fire
    // change signals.
    item_ = bore;
    spnWaterUse->SetValue(bore->brWaterPump);
    SelectUnit(cmbWaterUseUnit, bore->brWaterPumpUnit);
    const bool read = ReadFigures([&] {
        // Without fixtures the bore's figures are not asked for, and the zeros written at the top
        // remain.
        if (HasFixtures(*bore)) {
            Seasons demand{};
            bore->GetSeasonalDemand(demand);
            FillReadouts(*bore, demand, bore->GetbrDailyDemand());
        }
    });
    if (!read) ClearReadouts();
}

void TfrmWatWaterBore::SaveDetail(TWater* item) {
    auto* bore = dynamic_cast<TWatWaterBore*>(item);
    if (!bore) return;
    item_ = bore;
    bore->brWaterPump = static_cast<float>(spnWaterUse->Value());
    // The amount is stored as typed, with its period beside it: 1400 litres a week stays 1400 and
    // week, and is not turned into 200 a day.
    bore->brWaterPumpUnit = UnitOf(cmbWaterUseUnit, bore->brWaterPumpUnit);
}

// ---- greywater diversion ----

TfrmWatGreywaterDiversion::TfrmWatGreywaterDiversion(QWidget* parent)
    : TfrmWatSource(parent, QStringLiteral("greywater")) {
    // Not editable, so the coefficient shown is either the item's own or the 0.7 that ClearDetail
    // sets.
    spnDiurnalUsePatternCoefficient = addSpin(fields(), "spnDiurnalUsePatternCoefficient",
                                              QStringLiteral("Diurnal use pattern co-efficient"), {}, 1, 1, 0.1, false);
    edtVolumeDivertedToGreywater = addReadout(fields(), "edtVolumeDivertedToGreywater",
                                              QStringLiteral("Volume diverted  to greywater"), QStringLiteral("L/day"));
    column()->addStretch(1);
    ClearDetail();
    resize(560, 320);
}

void TfrmWatGreywaterDiversion::ClearDetail() {
    item_ = nullptr;
    spnDiurnalUsePatternCoefficient->SetValue(0.7);
    edtVolumeDivertedToGreywater->setText(QStringLiteral("0.00"));
    ClearReadouts();
}

void TfrmWatGreywaterDiversion::LoadDetail(TWater* item) {
    ClearReadouts();
    auto* diversion = dynamic_cast<TWatGreywaterDiversion*>(item);
    if (!diversion) return;
    item_ = diversion;
    spnDiurnalUsePatternCoefficient->SetValue(diversion->grDiurnalUsePatternCoefficient);
    // ClearReadouts does not know this edit, so it is reset here; otherwise a house without
    // fixtures would keep the volume of the diversion shown before.
    edtVolumeDivertedToGreywater->setText(QStringLiteral("0.00"));
    const bool read = ReadFigures([&] {
        if (HasFixtures(*diversion)) {
            Seasons demand{};
            diversion->GetSeasonalDemand(demand);
            FillReadouts(*diversion, demand, diversion->GetgrDailyDemand());
            // Written last, so if any call in this block fails, this edit still holds the 0.00 set
            // above and the clearing below need not include it.
            edtVolumeDivertedToGreywater->setText(Text2(diversion->GetgrInflow()));
        }
    });
    if (!read) ClearReadouts();
}

void TfrmWatGreywaterDiversion::SaveDetail(TWater* item) {
    auto* diversion = dynamic_cast<TWatGreywaterDiversion*>(item);
    if (!diversion) return;
    item_ = diversion;
    // Saved although the user cannot change it, which is how a new diversion gets the 0.7 from
    // ClearDetail.
    diversion->grDiurnalUsePatternCoefficient = static_cast<float>(spnDiurnalUsePatternCoefficient->Value());
}

// ---- on-site treatment ----

TfrmOnsiteTreatmentSystem::TfrmOnsiteTreatmentSystem(QWidget* parent)
    : TfrmWatSource(parent, QStringLiteral("treated water")) {
    spnCapacity = addSpin(fields(), "spnCapacity", QStringLiteral("Capacity"), QStringLiteral("Litres"), 50000, -1, 100, true);
    chk24HourDischragedCycle = MakeCheck(client(), "chk24HourDischragedCycle", QStringLiteral("24 Hour Empty Cycle"));
    // Uses rowCount() and not rowCount() - 1, as the check box starts a row of its own, spread
    // over the first two columns.
    fields()->addWidget(chk24HourDischragedCycle, fields()->rowCount(), 0, 1, 2);
    // The signal fires when code changes the box as well as on a click, so loading an item with
    // the other setting also calls dataChange.
    connect(chk24HourDischragedCycle, &QCheckBox::toggled, this, [this] { dataChange(chk24HourDischragedCycle); });
    spnDiurnalUsePatternCoefficient = addSpin(fields(), "spnDiurnalUsePatternCoefficient",
                                              QStringLiteral("Diurnal use pattern co-efficient"), {}, 1, 1, 0.1, false);
    edtInflow = addReadout(fields(), "edtInflow", QStringLiteral("Inflow to On-site Treatment System"), QStringLiteral("L/day"));
    column()->addStretch(1);
    ChainTabOrder({spnCapacity, chk24HourDischragedCycle});
    ClearDetail();
    resize(560, 340);
}

// A new system holds 1000 litres, empties in a 24 hour cycle and has a coefficient of 0.9, where a
// greywater diversion starts at 0.7.
void TfrmOnsiteTreatmentSystem::ClearDetail() {
    item_ = nullptr;
    spnCapacity->SetValue(1000);
    chk24HourDischragedCycle->setChecked(true);
    spnDiurnalUsePatternCoefficient->SetValue(0.9);
    edtInflow->setText(QStringLiteral("0.00"));
    ClearReadouts();
}

void TfrmOnsiteTreatmentSystem::LoadDetail(TWater* item) {
    ClearReadouts();
    auto* treatment = dynamic_cast<TWatOnsiteTreatmentSystem*>(item);
    if (!treatment) return;
    item_ = treatment;
    spnCapacity->SetValue(treatment->trCapacity);
    chk24HourDischragedCycle->setChecked(treatment->trHas24HrEmptyCycle);
    spnDiurnalUsePatternCoefficient->SetValue(treatment->trDiurnalUsePatternCoefficient);
    // Reset by hand, like the diverted volume in the greywater frame, because the shared clearing
    // leaves it out.
    edtInflow->setText(QStringLiteral("0.00"));
    const bool read = ReadFigures([&] {
        if (HasFixtures(*treatment)) {
            Seasons demand{};
            treatment->GetSeasonalDemand(demand);
            FillReadouts(*treatment, demand, treatment->GettrDailyDemand());
            // Last in the block, so a failure in any figure leaves the inflow at 0.00 along with
            // the cleared panels.
            edtInflow->setText(Text2(treatment->GettrInflow()));
        }
    });
    if (!read) ClearReadouts();
}

// The inflow is calculated and is not saved; the coefficient is saved although it cannot be edited
// here.
void TfrmOnsiteTreatmentSystem::SaveDetail(TWater* item) {
    auto* treatment = dynamic_cast<TWatOnsiteTreatmentSystem*>(item);
    if (!treatment) return;
    item_ = treatment;
    treatment->trDiurnalUsePatternCoefficient = static_cast<float>(spnDiurnalUsePatternCoefficient->Value());
    treatment->trCapacity = static_cast<float>(spnCapacity->Value());
    treatment->trHas24HrEmptyCycle = chk24HourDischragedCycle->isChecked();
}

namespace {
// The && makes each registration depend on the one before it: if one returned false, those after
// it would not run and their types would have no frame from here.
const bool registered =
    RegisterWaterDetailFrame(wawRainwaterTank, [](QWidget* p) { return new TfrmWatRainwaterTank(p); }) &&
    RegisterWaterDetailFrame(wawBore, [](QWidget* p) { return new TfrmWatWaterBore(p); }) &&
    RegisterWaterDetailFrame(wawGreywaterDiversion, [](QWidget* p) { return new TfrmWatGreywaterDiversion(p); }) &&
    RegisterWaterDetailFrame(wawOnsiteTreatmentSystem, [](QWidget* p) { return new TfrmOnsiteTreatmentSystem(p); });
}  // namespace

}  // namespace zor
