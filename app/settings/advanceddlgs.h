#pragma once
// The five dialogs of the Advanced menu, each editing a few simulation settings of the open
// project: diagnostic switches, ground-model parameters, the initialisation of the simulation, the
// numerical controls of the ventilation and temperature calculations and the shading grid. The
// caller attaches the project, loads, shows the dialog and saves only after OK; saving neither
// marks the project changed nor discards its results.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <array>

class QGridLayout;

#include "building/project.h"
#include "common/binding.h"
#include "common/controls.h"
#include "common/spinfield.h"
#include "common/zorbasedlg.h"

namespace zor {

// What the five dialogs share: the project reference, the attach/load/save family and the
// outcome in DialogResult. Each dialog lists its fields in Fields, which loads and saves them.
// Loading or saving without a project is an internal error naming the dialog's class and operation.
class TfrmConfigAdvBase : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    void AttachProject(TProject* Project) { project_ = Project; }
    void LoadFromProject();
    void SaveToProject();

protected:
    TfrmConfigAdvBase(QWidget* owner, const char* className, const QString& designCaption);
    void btnOkClick() override;
    void btnCancelClick() override;
    // A grid of rows in the dialog's body; a row of label, spin field and unit in a grid; the
    // rows pushed to the top and the dialog sized and centred.
    QGridLayout* bodyGrid();
    TSpinField* addSpinRow(QGridLayout* grid, const char* name, const SpinLimits& limits, const QString& caption,
                           const QString& unit = {});
    void finish(QGridLayout* grid, int width, int height);

    // Every field of the dialog with its project setting.
    FieldBinding<TProject> Fields;

private:
    TProject* project_ = nullptr;
    const char* className_;
};

class TfrmConfigAdvDiagnostics : public TfrmConfigAdvBase {
    Q_OBJECT
public:
    explicit TfrmConfigAdvDiagnostics(QWidget* owner = nullptr);
    // np(1) to np(4) and np(6) can be chosen only while np(8) is not 0.
    void np8Change();

    QComboBox *np1, *np2, *np3, *np4, *np5, *np6, *np7, *np8;
    std::array<QComboBox*, 8> Switches() const { return {np1, np2, np3, np4, np5, np6, np7, np8}; }
};

class TfrmConfigAdvGroundModelParam : public TfrmConfigAdvBase {
    Q_OBJECT
public:
    explicit TfrmConfigAdvGroundModelParam(QWidget* owner = nullptr);
    TSpinField *spinExtWallThickness, *spinAvgSoilConductivity, *spinAvgSoilDiff;
    QLabel* lblAvgSoilDiff;
};

class TfrmConfigAdvInitialisation : public TfrmConfigAdvBase {
    Q_OBJECT
public:
    explicit TfrmConfigAdvInitialisation(QWidget* owner = nullptr);
    TSpinField *spinRepeatsOfDay1, *spinStartTemp;
};

class TfrmConfigAdvNumerics : public TfrmConfigAdvBase {
    Q_OBJECT
public:
    explicit TfrmConfigAdvNumerics(QWidget* owner = nullptr);
    QGroupBox *grpVentilation, *grpPressureInitialisation, *grpPressureCalculations, *grpTemperatureCalculations;
    TSpinField *spinprPIMaxIterations, *spinprPIConvergence, *spinprPIUnderRelaxation;
    TSpinField *spinprPCMaxIterations, *spinprPCConvergence, *spinprPCUnderRelaxation;
    TSpinField *spinprTCMaxIterations, *spinprTCConvergence, *spinprTCUnderRelaxation;
};

class TfrmConfigAdvShadingCalc : public TfrmConfigAdvBase {
    Q_OBJECT
public:
    explicit TfrmConfigAdvShadingCalc(QWidget* owner = nullptr);
    TSpinField* spinXYGridDimensions;
};

}  // namespace zor
