#pragma once
// The Ventilation tab: the orientation of the building (the azimuth of the highlighted facade,
// typed or turned on the compass dial) and its rectangular footprint for the ventilation
// calculation. In "Change" mode an applied azimuth turns every external wall and roof by the
// difference; in "Set" mode only the ventilation's azimuth changes. The page also follows the
// Rotate and Mirror commands.
//
// The controls show a working copy of the variation's ventilation. A copy the page makes is its
// own; after setVentilation the page edits the model's object itself and owns nothing.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <memory>

#include "common/spinfield.h"
#include "common/zorheading.h"
#include "databook/pagebase.h"

namespace zor {

class TVentilation;
class CompassDial;
class FootprintView;

class TfrmVentilationHeading : public TfrmZorHeading {
    Q_OBJECT
public:
    explicit TfrmVentilationHeading(QWidget* parent = nullptr);
};

class TfrmVentilationContent : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmVentilationContent(QWidget* parent = nullptr);
    ~TfrmVentilationContent() override;

    void setProject(TProject* project) { Project = project; }
    void setTheVentilation(TVentilation* ventilation) { TheVentilation = ventilation; }
    // Edits that object directly (it stays the caller's).
    void setTempVentilation(TVentilation* ventilation);
    // A working copy of TheVentilation that the page owns.
    void MakeWorkingCopy();

    void load();
    void LoadDetail(TVentilation* ventilation);
    void SaveDetail(TVentilation* ventilation);
    void ApplyVentilation();
    void btnApplyClick() { ApplyVentilation(); }
    void btnCancelClick();
    void btnHelpClick();
    void btnDebugVentClick();
    void btnAdvancedClick();
    void DataWasChanged();
    void ToggleButtons();
    void ResizeContent(int height, int width);
    void spinveAzimuthChange();
    void spinveFootprintLengthChange();
    void AngleChanged();

    TProject* Project = nullptr;
    EditorHost* Host = nullptr;
    TVentilation* TheVentilation = nullptr;
    TVentilation* TempVentilation = nullptr;
    bool Changed = false;
    float SavedAzimuth = 0;

    QGroupBox* gbxFootprint;
    QFrame* pnlAzimuth;
    TSpinField* spinveAzimuth;
    QFrame* pnlAzimuthMode;
    QRadioButton* rbChangeAzimuth;
    QRadioButton* rbSetAzimuth;
    QFrame* pnlNorthPointer;
    CompassDial* frmAngle;
    FootprintView* pnlBase;
    QFrame* pnlLength;
    TSpinField* spinveFootprintLength;
    QFrame* pnlWidth;
    TSpinField* spinveFootprintWidth;
    QGroupBox* gpbInsectScreen;
    QCheckBox* cbxveHasInsectScreens;
    QLabel* lblShielding;
    QComboBox* cboveShielding;
    QPushButton* btnAdvanced;
    QToolButton* btnDebugVent;
    QFrame* pnlButtons;
    QPushButton *btnApply, *btnCancel, *btnHelp;

private:
    EditorHost& host() const;
    // Set while the working copy is the page's own.
    std::unique_ptr<TVentilation> ownCopy_;
};

class TfrmVentilationMain : public TfrmEditorPage, public VentilationPage {
    Q_OBJECT
public:
    explicit TfrmVentilationMain(QWidget* parent = nullptr);

    void setHost(EditorHost* host) override;
    void load() override;
    void SaveOnExit() override { frmVentilationContent->btnApplyClick(); }
    void ResizeContent(int height, int width) override;

    void rotateVentilationAzimuth(int angle) override;
    void setVentilationAzimuth(int azimuth) override;
    void setVentilation(TVentilation* ventilation) override;

    QFrame* pnlHeading;
    TfrmVentilationHeading* frmVentilationHeading;
    TfrmVentilationContent* frmVentilationContent;

private:
    // The ventilation of the shown project's current variation, with a new working copy when the
    // page was showing another.
    TVentilation* prepare(const char* caller);
    // The working copy's azimuth and the variation's become the azimuth, normalised and truncated.
    void takeAzimuth(TVentilation& shown, double azimuth);
};

EditorPage* MakeVentilationPage(QWidget* sheet);

}  // namespace zor
