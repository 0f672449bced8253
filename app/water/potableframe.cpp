/*
 * Fills a read-only panel with a house's water figures: a table by source and season, the daily
 * demand, the yearly potable demand and a pie. LoadDetail reaches the TWaterSystem through the
 * item, and RefreshReadouts then zeroes everything and runs fillReadouts inside ReadFigures,
 * zeroing again if that reports failure. The table and the pie both take their numbers through
 * seasonal, so they agree on what each row means. SetWaterSystem sets system_ and potable_
 * together, while BindItem can change potable_ alone.
 */
#include "water/potableframe.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>

#include "common/controls.h"
#include "platform/toolkit.h"
#include "water/watersystem.h"

namespace zor {

namespace {

struct TableRow {
    const char* caption;
    const char* prefix;  // the fields' names: prefix + season, prefix alone for the average
};
// Indexed by the Row enum, so the entries must keep its order and number RowCount. A swap here
// would put one source's figures beside another's caption.
constexpr TableRow kRows[] = {{"Greywater", "edtGreywater"},          {"Treated water", "edtTreatedWater"},
                              {"Rainwater", "edtRainwater"},          {"Bore water", "edtBoreWater"},
                              {"Potable water", "edtPotableWater"},   {"Water demand ", "edtDemand"}};

// The pie's slices in the order they are added, each source in its own colour.
struct PieSlice {
    TfrmWatPotablewater::Row row;
    const char* label;
    QColor colour;
};
// Demand has no slice, because it is not a source and would distort the shares of the five that
// are.
const PieSlice kSlices[] = {
    {TfrmWatPotablewater::Greywater, "Greywater", QColor(128, 0, 0)},          // maroon
    {TfrmWatPotablewater::TreatedWater, "Treated water", QColor(128, 128, 0)}, // olive
    {TfrmWatPotablewater::Rainwater, "Rainwater", QColor(0, 255, 255)},        // aqua
    {TfrmWatPotablewater::BoreWater, "Bore water", QColor(255, 251, 240)},     // cream
    {TfrmWatPotablewater::PotableWater, "Potable water", QColor(0, 0, 255)},   // blue
};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A share as the pie's marks show it: up to two decimals, "12.5 %", "100 %".
QString PercentText(double share) {
    std::string text = FormatFixed(share * 100.0, 2);
    // Relies on the two decimals being there: "12.50" becomes "12.5" and "100.00" becomes "100.",
    // whose point goes next. Without a decimal point, "100" would be cut down to "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return Q(text) + QStringLiteral(" %");
}

}  // namespace

TfrmWatPotablewater::TfrmWatPotablewater(QWidget* parent) : TfrmWaterDetail(parent) {
    setObjectName(QStringLiteral("frmWatPotablewater"));
    auto* column = new QHBoxLayout(client());
    auto* left = new QVBoxLayout;
    column->addLayout(left);
    auto* table = new QGridLayout;
    left->addLayout(table);
    for (int s = 0; s < 4; ++s)
        table->addWidget(new QLabel(QString::fromLatin1(gSeasonNames[static_cast<std::size_t>(s)]), client()), 0, s + 1);
    table->addWidget(new QLabel(QStringLiteral("Average"), client()), 0, 5);
    // Both read-only and disabled, so the user can neither type in the field nor tab to it.
    const auto readout = [this](const QString& name) {
        QLineEdit* edit = MakeEdit(client(), name.toLatin1().constData());
        edit->setReadOnly(true);
        edit->setEnabled(false);
        edit->setMaximumWidth(80);
        return edit;
    };
    for (int r = 0; r < RowCount; ++r) {
        table->addWidget(new QLabel(QString::fromLatin1(kRows[r].caption), client()), r + 1, 0);
        for (int s = 0; s < 5; ++s) {
            // The fifth pass has no season, so the average's object name is the bare prefix, such
            // as edtGreywater.
            const QString season = s < 4 ? QString::fromLatin1(gSeasonNames[static_cast<std::size_t>(s)]) : QString();
            QLineEdit* edit = readout(QString::fromLatin1(kRows[r].prefix) + season);
            table->addWidget(edit, r + 1, s + 1);
            Table[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)] = edit;
        }
        table->addWidget(new QLabel(QStringLiteral("L/day"), client()), r + 1, 6);
    }
    auto* daily = new QGridLayout;
    left->addLayout(daily);
    edtDailyConsumption = readout(QStringLiteral("edtDailyConsumption"));
    daily->addWidget(new QLabel(QStringLiteral("Daily water demand from water sources"), client()), 0, 0);
    daily->addWidget(edtDailyConsumption, 0, 1);
    daily->addWidget(new QLabel(QStringLiteral("(L/day)"), client()), 0, 2);
    auto* yearly = new QGridLayout;
    left->addLayout(yearly);
    yearly->addWidget(new QLabel(QStringLiteral("Potable water"), client()), 1, 0);
    for (int s = 0; s < 5; ++s) {
        const QString season = s < 4 ? QString::fromLatin1(gSeasonNames[static_cast<std::size_t>(s)]) : QString();
        yearly->addWidget(new QLabel(s < 4 ? season : QStringLiteral("Total"), client()), 0, s + 1);
        // The PerYear ending keeps these object names apart from the table's Demand row, which
        // uses the same edtDemand prefix: the total is edtDemandPerYear, the average edtDemand.
        QLineEdit* edit = readout(QStringLiteral("edtDemand") + season + QStringLiteral("PerYear"));
        yearly->addWidget(edit, 1, s + 1);
        PerYear[static_cast<std::size_t>(s)] = edit;
    }
    yearly->addWidget(new QLabel(QStringLiteral("(L/year)"), client()), 1, 6);
    left->addStretch(1);

    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(0, 0, 0, 0));
    Series1 = new QPieSeries(chart);
    Series1->setObjectName(QStringLiteral("Series1"));
    Series1->setPieSize(0.45);
    Series1->setHorizontalPosition(0.55);
    chart->addSeries(Series1);
    chtWaterUse = new QChartView(chart, client());
    chtWaterUse->setObjectName(QStringLiteral("chtWaterUse"));
    chtWaterUse->setRenderHint(QPainter::Antialiasing);
    chtWaterUse->setMinimumSize(300, 260);
    column->addWidget(chtWaterUse, 1);
    // ClearReadouts touches every edit and the series, so it has to wait until all of them exist.
    ClearReadouts();
    resize(900, 320);
}

// A null system unbinds everything. A system without a potable item leaves potable_ and item_ null
// but keeps system_, so the table and pie can still be filled.
void TfrmWatPotablewater::SetWaterSystem(TWaterSystem* system) {
    system_ = system;
    potable_ = system ? dynamic_cast<TWatPotablewater*>(system->FindWaterByType(wawPotable)) : nullptr;
    item_ = potable_;
}

// Leaves system_ and potable_ bound, so a later RefreshReadouts fills the panel again from the
// same house.
void TfrmWatPotablewater::ClearDetail() { ClearReadouts(); }

void TfrmWatPotablewater::LoadDetail(TWater* item) {
    // The potable item is looked up in the system rather than cast from the argument, so an item
    // of another kind from the same house serves as well. A null item ends with all fields at
    // 0.00.
    SetWaterSystem(item ? item->System() : nullptr);
    RefreshReadouts();
}

void TfrmWatPotablewater::BindItem(TWater* item) {
    // An item of another kind does not displace the potable item already bound.
    if (auto* potable = dynamic_cast<TWatPotablewater*>(item)) potable_ = potable;
    item_ = potable_;
}

void TfrmWatPotablewater::SetRecalculate(bool flag) {
    if (potable_) potable_->SetRecalculate(flag);
}

void TfrmWatPotablewater::ClearReadouts() {
    for (auto& row : Table)
        for (QLineEdit* edit : row) edit->setText(QStringLiteral("0.00"));
    edtDailyConsumption->setText(QStringLiteral("0.00"));
    for (QLineEdit* edit : PerYear) edit->setText(QStringLiteral("0.00"));
    Series1->clear();
}

// Needs a non-null system_: RefreshReadouts and PlotPie both test it before they get here.
void TfrmWatPotablewater::seasonal(Row row, std::array<float, 4>& values) const {
    // The caller reuses one array for row after row, so it is zeroed to keep the previous row's
    // figures from showing through.
    values.fill(0.0f);
    switch (row) {
        case Greywater: system_->GetwsGreywaterUse(values); break;
        case TreatedWater: system_->GetwsTreatedwaterUse(values); break;
        case Rainwater: system_->GetwsRainwaterUse(values); break;
        case BoreWater: system_->GetwsBorewaterUse(values); break;
        case PotableWater: system_->GetwsPotablewaterUse(values); break;
        case Demand: system_->GetwsWaterDemand(values); break;
        case RowCount: break;
    }
}

void TfrmWatPotablewater::RefreshReadouts() {
    ClearReadouts();
    if (!system_) return;
    // A failure part of the way would leave some rows filled and others at zero, so the whole
    // panel goes back to zero.
    if (!ReadFigures([this] { fillReadouts(); })) ClearReadouts();
}

void TfrmWatPotablewater::fillReadouts() {
    std::array<float, 4> values{};
    seasonal(Demand, values);
    // The cast on the first value makes the whole sum run in double. It is a plain mean of the
    // four seasons: 100, 200, 300 and 400 give 250.
    edtDailyConsumption->setText(Q(FloatToStrDec2((double(values[0]) + values[1] + values[2] + values[3]) / 4)));
    for (int r = 0; r < RowCount; ++r) {
        seasonal(static_cast<Row>(r), values);
        auto& edits = Table[static_cast<std::size_t>(r)];
        for (std::size_t s = 0; s < 4; ++s) edits[s]->setText(Q(FloatToStrDec2b(values[s])));
        edits[4]->setText(Q(FloatToStrDec2((double(values[0]) + values[1] + values[2] + values[3]) / 4)));
    }
    // Without a potable item the yearly fields keep the 0.00 from ClearReadouts.
    if (potable_) {
        PerYear[4]->setText(Q(FloatToStrDec0(potable_->GetpoAnnualDemand())));
        std::array<float, 4> perSeason{};
        potable_->GetAnnualSeasonalDemand(perSeason);
        for (std::size_t s = 0; s < 4; ++s) PerYear[s]->setText(Q(FloatToStrDec0(perSeason[s])));
    }
    // Drawn within the same ReadFigures call, so a failure here clears the table too.
    PlotPie();
}

void TfrmWatPotablewater::PlotPie() {
    Series1->clear();
    if (!system_) return;
    std::array<float, 4> values{};
    for (const PieSlice& s : kSlices) {
        seasonal(s.row, values);
        const double sum = double(values[0]) + values[1] + values[2] + values[3];
        // A source that supplies nothing gets no slice and no label. Yearly sums serve as well as
        // means, since dividing all by four leaves the shares alone: 300 and 100 give 75 % and 25
        // %.
        if (sum <= 0) continue;
        QPieSlice* slice = Series1->append(QString::fromLatin1(s.label), sum);
        slice->setColor(s.colour);
        slice->setBorderColor(Qt::black);
        slice->setLabelVisible(true);
    }
    // The marks show each source with its share, once every share is known.
    for (QPieSlice* slice : Series1->slices()) slice->setLabel(slice->label() + QStringLiteral(" ") + PercentText(slice->percentage()));
}

namespace {
// The constant exists for its initialiser, which registers the factory during static
// initialisation.
const bool registered = RegisterWaterDetailFrame(wawPotable, [](QWidget* p) { return new TfrmWatPotablewater(p); });
}  // namespace

}  // namespace zor
