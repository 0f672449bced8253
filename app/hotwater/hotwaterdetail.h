#pragma once
// The detail frame of one hot-water system: the heater type with the frame of its family, what the
// system connects to (showers or a bath) with the shower frame, the solid-fuel booster and solar
// frames, and Apply, Cancel and Help. Edits stay in the controls until Apply, Enter, leaving the
// system's row or leaving the tab writes them into the system. A hidden results page keeps the
// system's daily and annual figures filled. The reference dialog shows a system read-only in it.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>
#include <functional>
#include <vector>

#include "common/zorbase.h"
#include "hotwater/hotwater.h"
#include "hotwater/hotwaterframes.h"

namespace zor {

class TSortGrid;

class TfrmHotwater : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmHotwater(QWidget* parent = nullptr);

    virtual void LoadData(THotwater* system);
    // False when a field refused its value (it said why): nothing more is written and the edits
    // stay pending.
    virtual bool SaveData(THotwater& system);
    virtual void ClearData();
    virtual void LoadDataReadOnly(THotwater* system);

    // Fills the results page from the system; a computation that fails leaves it cleared (the
    // heading, which computes the same figures, reports the failure).
    void ShowResults(const THotwater* system);
    void ClearResults();
    void SetEnergyUnits(bool kWh);
    // Hidden when the flag is set.
    void ShowShowerBathMessage(bool flag);
    // The content's Apply handler: false when the save was refused. Its Cancel handler.
    void SetApplyCallback(std::function<bool()> apply) { onApply_ = std::move(apply); }
    void SetCancelCallback(std::function<void()> cancel) { onCancel_ = std::move(cancel); }
    // Told of every change the user makes (the shell's data-changed mark).
    void SetChangedCallback(std::function<void()> changed) { onChanged_ = std::move(changed); }
    // The list's grid: leaving a row with pending edits applies them first.
    void SelectCellHandler(TSortGrid* grid, bool& canSelect);

    THotwater* CurrentSystem() const { return current_; }
    bool EditsPending() const { return pending_; }
    int HelpContext() const { return HelpContextForHeater(); }

    void btnApplyClick();
    void btnCancelClick();
    void btnHelpClick();

    QTabWidget* pgControl;
    QWidget* tsDetail;
    QWidget* tsCalculations;
    QLabel* lblShowerBathMessage;
    QGroupBox* grpHeater;
    QComboBox* cmbMainHeaterType;
    QGroupBox* rgpHasShowerBath;
    QRadioButton* rbShowers;
    QRadioButton* rbBath;
    QGroupBox* grpShower;
    QCheckBox* chkShower;
    QGroupBox* grpBath;
    QCheckBox* chkBath;
    QGroupBox* grpSolidFuel;
    QCheckBox* chkSolidFuelBoost;
    QGroupBox* grpSolar;
    QCheckBox* chkSolarSystem;
    QFrame* pnlButtons;
    QPushButton* btnApply;
    QPushButton* btnCancel;
    QPushButton* btnHelp;

    TfrmHotwaterElecPump* frmElecPump;
    TfrmHotwaterElecInstant* frmElecInstant;
    TfrmHotwaterElecStorage* frmElecStorage;
    TfrmHotwaterGasInstant* frmGasInstant;
    TfrmHotwaterStorage* frmStorage;
    TfrmHotwaterShower* frmShower;
    TfrmHotwaterSolar* frmSolar;
    TfrmHotwaterSolidFuel* frmSolidFuel;

    // The results page's fields, by their captions.
    QLineEdit* ResultField(const QString& caption) const;

private:
    struct ResultRow {
        const char* caption;
        QLineEdit* field;
        QLabel* unit;
    };
    TfrmHotwaterHeater* heaterFrame(THWHeaterType type) const;
    std::vector<THotwaterSubFrame*> heaterFrames() const;
    std::vector<THotwaterSubFrame*> subFrames() const;
    // The groups the editor greys while no system is shown.
    std::vector<QWidget*> editingGroups() const;
    void ShowHeaterFrame(THWHeaterType type);
    void ShowShowerBath();
    void ShowPartFrames();
    void EnableEditing();
    void DisableEditing();
    void UpdateButtons();
    int HelpContextForHeater() const;
    void DataWasChanged();
    void showerOrBathTicked();
    void outletChosen(QAbstractButton* button);
    void heaterTypeChosen(int index);
    void setOutlet(QAbstractButton* button);
    void buildResults();

    THotwater* current_ = nullptr;
    bool pending_ = false;
    bool readOnly_ = false;
    bool kWh_ = false;
    QAbstractButton* rememberedOutlet_ = nullptr;
    QButtonGroup* outlets_;
    std::vector<ResultRow> results_;
    std::function<bool()> onApply_;
    std::function<void()> onCancel_;
    std::function<void()> onChanged_;
};

}  // namespace zor
