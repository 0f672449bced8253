#pragma once
// The sub-frames of the hot-water system editor: the five heater frames (one per family of water
// heaters), the shower, solar and solid-fuel booster frames. Each shows its part of one system,
// writes it back and resets its controls; every editing control reports a change through
// onDataChange, which the editor ignores while the program is loading.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <functional>
#include <vector>

#include "common/binding.h"
#include "common/zorbase.h"
#include "hotwater/hotwater.h"

namespace zor {

class THotwaterSubFrame : public TfrmZorBase {
    Q_OBJECT
public:
    THotwaterSubFrame(QWidget* parent, const char* name);

    virtual void LoadData(const THotwater& system) = 0;
    // False when a control refuses its value (it has said why); nothing is then written.
    virtual bool SaveData(THotwater& system) = 0;
    virtual void ClearData() = 0;
    // Greys what the frame's own state leaves off (rated or not, WELS or manual), after the editor
    // enabled everything.
    virtual void ShowModes() {}

    // Every editing control's change; the editor's handler skips changes made while loading.
    std::function<void()> onDataChange;
    // What Enter in the frame runs (the editor's Apply).
    void SetApplyCallback(std::function<void()> apply) { apply_ = std::move(apply); }

    // The frame's height follows its rows, so the editor lays frames out one under the other.
    void FitToRows();

protected:
    // A row of caption, control and unit; the hint is the control's tooltip.
    template <class Control>
    Control* Row(const QString& caption, Control* control, const QString& unit = {}, const QString& hint = {}) {
        lastRow_ = AddRow(grid_, caption, control, unit);
        if (!hint.isEmpty()) control->setToolTip(hint);
        Wire(control);
        controls_.push_back(control);
        return control;
    }
    QComboBox* List(const char* name, std::initializer_list<const char*> entries);
    template <std::size_t N>
    QComboBox* List(const char* name, const std::array<const char*, N>& entries) {
        QComboBox* list = MakeList(client(), name);
        for (const char* entry : entries) list->addItem(QString::fromUtf8(entry));
        return list;
    }
    TSpinField* Spin(const char* name, int decimals, double minValue, double maxValue, double step = 1);
    QCheckBox* Box(const char* name, const QString& caption);
    void Wire(QWidget* control);
    void Changed();
    // The label, control and unit of the last row made.
    std::vector<QWidget*> LastRowWidgets() const;

    QGridLayout* grid_;
    int lastRow_ = 0;
    std::vector<QWidget*> controls_;
    std::function<void()> apply_;
};

// What a heater frame holds beyond the rows every heater frame shares.
class TfrmHotwaterHeater : public THotwaterSubFrame {
    Q_OBJECT
public:
    using THotwaterSubFrame::THotwaterSubFrame;
    void LoadData(const THotwater& system) override;
    bool SaveData(THotwater& system) override;

    QCheckBox* chkCentralHeating = nullptr;
    QComboBox* cmbDistribution = nullptr;
    QComboBox* cmbInsulation = nullptr;
    TSpinField* spnTankVolume = nullptr;
    QComboBox* cmbLocation = nullptr;
    TSpinField* spnEfficiency = nullptr;
    TSpinField* spnWattage = nullptr;
    TSpinField* spnStartupLoss = nullptr;
    QComboBox* cmbFuel = nullptr;
    QComboBox* cmbTariff = nullptr;
    QCheckBox* chkCylinderWrap = nullptr;
    TSpinField* spnYear = nullptr;

protected:
    // Rows made in the frame's own order, each bound to its property.
    QCheckBox* CentralHeatingRow();
    QComboBox* DistributionRow();
    QComboBox* InsulationRow();
    TSpinField* TankVolumeRow();
    QComboBox* LocationRow();
    TSpinField* EfficiencyRow(double maximum, const QString& hint = {});
    TSpinField* WattageRow(const QString& hint = {});
    TSpinField* StartupLossRow();
    QComboBox* GasFuelRow();
    QComboBox* TariffRow();
    QCheckBox* CylinderWrapRow();
    // From the first year to the last; the clock's year when last is 0.
    TSpinField* YearRow(int first, int last);
    // Clears the shared rows: first entries, 180 L outdoors, the clock's year.
    void ClearShared();
    // The efficiency of the maintenance-rate row of that key, when the table has one.
    void EfficiencyFromTable(const std::string& key);

    FieldBinding<THotwater> fields_;
};

class TfrmHotwaterElecPump : public TfrmHotwaterHeater {
    Q_OBJECT
public:
    explicit TfrmHotwaterElecPump(QWidget* parent);
    void LoadData(const THotwater& system) override;
    bool SaveData(THotwater& system) override;
    void ClearData() override;

    QCheckBox* chkRated;
    TSpinField* spnAssumedLoad;
    TSpinField* spnDisplacedEnergy;
    QComboBox* cmbDisplacedUnit;

    void ShowRatedFields();
    void HideRatedFields();
    void ShowModes() override;
};

class TfrmHotwaterElecInstant : public TfrmHotwaterHeater {
    Q_OBJECT
public:
    explicit TfrmHotwaterElecInstant(QWidget* parent);
    void ClearData() override;
};

class TfrmHotwaterElecStorage : public TfrmHotwaterHeater {
    Q_OBJECT
public:
    explicit TfrmHotwaterElecStorage(QWidget* parent);
    void ClearData() override;
};

class TfrmHotwaterGasInstant : public TfrmHotwaterHeater {
    Q_OBJECT
public:
    explicit TfrmHotwaterGasInstant(QWidget* parent);
    void ClearData() override;
};

// Gas storage, oil and solid-fuel heaters: the fuel follows the heater type, and the maintenance
// rate is shown in the unit the system keeps.
class TfrmHotwaterStorage : public TfrmHotwaterHeater {
    Q_OBJECT
public:
    explicit TfrmHotwaterStorage(QWidget* parent);
    void LoadData(const THotwater& system) override;
    bool SaveData(THotwater& system) override;
    void ClearData() override;
    // The fuels of gas storage, oil or solid fuel, the first chosen, and the table's efficiency and
    // maintenance rate of the heater.
    void SetHeaterType(THWHeaterType type);
    // A rate above its unit's maximum: the message and the maximum in the field; false then.
    bool CheckMaintenanceRate();
    void ShowModes() override;

    TSpinField* spnMaintenanceRate;
    QComboBox* cmbMaintenanceUnit;

private:
    THWRateUnitType unit() const;
    void unitChosen();
    THWHeaterType type_ = hwhtGasStorage;
};

class TfrmHotwaterShower : public THotwaterSubFrame {
    Q_OBJECT
public:
    explicit TfrmHotwaterShower(QWidget* parent);
    void LoadData(const THotwater& system) override;
    bool SaveData(THotwater& system) override;
    void ClearData() override;

    void ShowWELSMode();
    void ShowManualMode();
    void ShowModes() override;

    QComboBox* cmbSystemPressure;
    TSpinField* spnFlowRate;
    QCheckBox* chkHeatRecovery;
    QCheckBox* chkTepidWaterReturn;
    QCheckBox* chkIsWELSRated;
    QComboBox* cmbWELSRating;

private:
    void flowFromRating();
    void welsTicked();
};

class TfrmHotwaterSolar : public THotwaterSubFrame {
    Q_OBJECT
public:
    explicit TfrmHotwaterSolar(QWidget* parent);
    void LoadData(const THotwater& system) override;
    bool SaveData(THotwater& system) override;
    void ClearData() override;

    void ShowRatedMode();
    void ShowCollectorMode();
    void ShowModes() override;
    void LoadStorage(const THotwaterSolar& part);
    void ClearStorage();

    QCheckBox* chkRated;
    TSpinField* spnAssumedLoad;
    TSpinField* spnDisplacedEnergy;
    QComboBox* cmbDisplacedUnit;
    TSpinField* spnCollectorArea;
    QComboBox* cmbCirculation;
    QComboBox* cmbCollectorType;
    QComboBox* cmbSlope;
    QComboBox* cmbAzimuth;
    TSpinField* spnWattage;
    QCheckBox* chkStorage;
    TSpinField* spnStorageVolume;
    QComboBox* cmbStorageLocation;

private:
    const THotwaterSolar* part_ = nullptr;
    std::vector<QWidget*> storageRows_;
};

class TfrmHotwaterSolidFuel : public THotwaterSubFrame {
    Q_OBJECT
public:
    explicit TfrmHotwaterSolidFuel(QWidget* parent);
    void LoadData(const THotwater& system) override;
    bool SaveData(THotwater& system) override;
    void ClearData() override;

    QComboBox* cmbFuelUsed;
};

}  // namespace zor
