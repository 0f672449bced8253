#pragma once
// The detail frames of the optional water sources on the Watersource tab: the rainwater tank (with
// its daily charts), the bore, the greywater diversion and the on-site treatment system. Each reads
// its source's balance for the read-outs of demand and consumption; none runs a balance of its own
// accord, except that the tank brings a flagged balance up to date before it charts the series.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <array>
#include <vector>

#include "common/spinfield.h"
#include "water/watersources.h"
#include "water/waterdetail.h"

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
QT_END_NAMESPACE

namespace zor {

// What every source frame shares: the item binding of the source protocol, the field grid and the
// two read-out panels of demand and consumption by season.
class TfrmWatSource : public TfrmWaterDetail {
    Q_OBJECT
public:
    // source: how the panels name the water ("rainwater", "bore water", ...).
    TfrmWatSource(QWidget* parent, const QString& source);

    void BindItem(TWater* item) override;
    void SetRecalculate(bool flag) override;

    QGroupBox *pnlDemand, *pnlConsumption;
    // Summer, autumn, winter, spring, then the mean.
    QLineEdit *edtDemandSummer, *edtDemandAutumn, *edtDemandWinter, *edtDemandSpring, *edtDemand;
    QLineEdit *edtConsumptionSummer, *edtConsumptionAutumn, *edtConsumptionWinter, *edtConsumptionSpring,
        *edtConsumption;

protected:
    QGridLayout* fields() const { return fields_; }
    QVBoxLayout* column() const { return column_; }
    TSpinField* addSpin(QGridLayout* grid, const char* name, const QString& label, const QString& unit, double max,
                        int decimals, double step, bool editable);
    QComboBox* addUnit(QGridLayout* grid, int row, const char* name, const QString& label);
    QLineEdit* addReadout(QGridLayout* grid, const char* name, const QString& label, const QString& unit);
    void ClearReadouts();
    // The read-outs of an item whose system has a fixture; demand: the source's seasonal demand
    // and its mean.
    void FillReadouts(const TWater& item, const Seasons& demand, float demandMean);
    // Whether the item's water system has a fixture (the read-outs stay "0.00" without one).
    static bool HasFixtures(const TWater& item);
    void dataChange(QObject* sender) { DataChanged(sender); }

private:
    QVBoxLayout* column_;
    QGridLayout* fields_;
};

class TfrmWatRainwaterTank : public TfrmWatSource {
    Q_OBJECT
public:
    explicit TfrmWatRainwaterTank(QWidget* parent);
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    void SetHouseRoofArea(float area) override;
    void rgpDemandConsumptionClick();

    // The seven charts in the order of their tabs.
    enum Chart { Rainfall, FirstFlush, Inflow, Demand, Consumption, VolumeStored, Overflow, ChartCount };
    QLineSeries* Series(Chart chart) const { return series_[chart]; }
    QValueAxis* ValueAxis(Chart chart) const { return axes_[chart]; }
    // Refills the charts from the rainfall series and the tank's daily results.
    void RefillCharts(const TWatRainwaterTank* tank);

    TSpinField *spnCapacity, *spnFirstFlush, *spnAreaHouseRoof, *spnAreaShedRoof, *spnPercentDirectToTankHouseRoof,
        *spnPercentDirectToTankShedRoof;
    QComboBox* cmbFirstFlushUnit;
    QLineEdit* spnRunoffCoefficientRoof;
    QGroupBox* rgpDemandConsumption;
    QRadioButton *rbDemand, *rbConsumption;
    QTabWidget* PageControl1;
    std::array<QChartView*, ChartCount> Charts{};

private:
    void fillChart(Chart chart, const std::vector<float>& values);
    std::array<QLineSeries*, ChartCount> series_{};
    std::array<QValueAxis*, ChartCount> axes_{};
};

class TfrmWatWaterBore : public TfrmWatSource {
    Q_OBJECT
public:
    explicit TfrmWatWaterBore(QWidget* parent);
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    TSpinField* spnWaterUse;
    QComboBox* cmbWaterUseUnit;
};

class TfrmWatGreywaterDiversion : public TfrmWatSource {
    Q_OBJECT
public:
    explicit TfrmWatGreywaterDiversion(QWidget* parent);
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    TSpinField* spnDiurnalUsePatternCoefficient;
    QLineEdit* edtVolumeDivertedToGreywater;
};

class TfrmOnsiteTreatmentSystem : public TfrmWatSource {
    Q_OBJECT
public:
    explicit TfrmOnsiteTreatmentSystem(QWidget* parent);
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    TSpinField* spnCapacity;
    QCheckBox* chk24HourDischragedCycle;
    TSpinField* spnDiurnalUsePatternCoefficient;
    QLineEdit* edtInflow;
};

}  // namespace zor
