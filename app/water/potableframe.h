#pragma once
// The potable water read-out of the Watersource tab's Calculations: where the house's water comes
// from season by season, its daily demand, the yearly potable demand and a pie of the sources'
// shares. Potable Water has nothing to edit, so the host shows this in place of a detail frame.
#include <QLineEdit>
#include <array>

#include "water/waterdetail.h"

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QPieSeries;
QT_END_NAMESPACE

namespace zor {

class TWaterSystem;
class TWatPotablewater;

class TfrmWatPotablewater : public TfrmWaterDetail {
    Q_OBJECT
public:
    explicit TfrmWatPotablewater(QWidget* parent);

    // Binds the system and its Potable Water item.
    void SetWaterSystem(TWaterSystem* system);
    // The protocol: clearing clears the read-outs; loading binds the item's system and refreshes.
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override { (void)item; }
    void BindItem(TWater* item) override;
    void SetRecalculate(bool flag) override;

    void ClearReadouts();
    void RefreshReadouts();
    void PlotPie();

    // The table's rows in order: greywater, treated water, rainwater, bore water, potable water,
    // water demand; each summer, autumn, winter, spring and the average.
    enum Row { Greywater, TreatedWater, Rainwater, BoreWater, PotableWater, Demand, RowCount };
    std::array<std::array<QLineEdit*, 5>, RowCount> Table{};
    QLineEdit* edtDailyConsumption;
    // Summer, autumn, winter, spring, then the total.
    std::array<QLineEdit*, 5> PerYear{};
    QChartView* chtWaterUse;
    QPieSeries* Series1;
    // The chart's title, which it does not show.
    const QString TitleText = QStringLiteral("Percentage of water usage by water sources (%)");

private:
    void fillReadouts();
    void seasonal(Row row, std::array<float, 4>& values) const;
    TWaterSystem* system_ = nullptr;
    TWatPotablewater* potable_ = nullptr;
};

}  // namespace zor
