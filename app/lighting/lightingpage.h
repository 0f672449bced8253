#pragma once
// The Lighting tab of the data book: a heading with the variation's lighting totals, a grid of
// every lighting object of the lit zones (two rows for a Living/Kitchen zone) and below it the
// detail in which the assessor edits the selected rows' lighting design and sees the lumen-method
// figures of the last object loaded. Several rows can be selected (Ctrl-click): the detail then
// blanks what differs between them, and Apply writes only what is not blank into each of them.
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <string>
#include <vector>

#include "common/binding.h"
#include "common/spinfield.h"
#include "common/zorbase.h"
#include "databook/pagebase.h"

namespace zor {

class TDesignVariation;
class TLighting;
class TProject;
class TSortGrid;
class TZone;

// The page's help: the content's, and the detail's Help button.
inline constexpr int kLightingHelpContext = 7000;
inline constexpr int kLightingDetailHelpContext = 7010;

class TfrmLightingHeading : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmLightingHeading(QWidget* parent = nullptr);

    void SetValues(const std::string& energy, const std::string& co2, const std::string& density);
    // A message shows as the title in red bold; an empty one puts "Electric Lighting" back.
    void SetMessage(const std::string& message);
    // Left to right: 50 pixels between groups, 10 between a caption, its value and its unit.
    void LayoutLabels();

    QLabel* lblTitle;
    QLabel *lblAnnualEnergy, *lblAnnualEnergyValue, *lblAnnualEnergyUnit;
    QLabel *lblAnnualCO2, *lblAnnualCO2Value, *lblAnnualCO2Unit;
    QLabel *lblAverageIllumination, *lblAverageIlluminationValue, *lblAverageIlluminationUnit;
};

// The grid of lit zones.
class TfrmLightings : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmLightings(QWidget* parent = nullptr);
    static QSize DesignSize() { return {800, 160}; }

    struct Row {
        TZone* Zone;
        TLighting* Lighting;
    };
    // Every lit zone's objects made ready and shown, one row each, the selection kept; the
    // row-selected callback stays quiet meanwhile. Nothing here counts as an edit.
    void LoadRows();
    // The objects of the selected rows, in grid order.
    std::vector<Row> SelectedRows() const;
    const std::vector<Row>& Rows() const { return rows_; }

    TDesignVariation* Variation = nullptr;
    std::function<void()> OnRowSelected;
    TSortGrid* grdMaster;

private:
    void FillRow(int gridRow, const Row& row);
    std::vector<Row> rows_;
};

// The detail: the inputs of one lighting object (or of several, blank where they differ), the
// result pages and the totals the heading shows.
class TfrmLighting : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmLighting(QWidget* parent = nullptr);
    static QSize DesignSize() { return {1060, 270}; }

    // Shows the object: the first load of a selection fills every control, a later one blanks
    // the controls whose value differs from this object's.
    void LoadData(TLighting* lighting);
    // The controls into each object; a blank control leaves its property as it is.
    void SaveData(const std::vector<TLighting*>& objects) const;
    void ClearData();

    void btnApplyClick();
    void btnCancelClick();
    void btnHelpClick();

    EditorHost* Host = nullptr;
    TLighting* Lighting = nullptr;  // the object last loaded
    bool FirstLoad = true;
    bool Changed = false;
    float AnnualEnergy = 0, AnnualCO2 = 0, Power = 0, Area = 0;
    // Called after every load (the heading follows) and after Apply has written the current object
    // (the content writes the other selected rows).
    std::function<void()> OnLoaded;
    std::function<void()> OnApplied;

    QGroupBox* grpInputs;
    QComboBox* cmbZoneType;
    TSpinField *spnLength, *spnWidth, *spnHeight;
    QComboBox *cmbSurfaceReflection, *cmbLuminationType;
    TSpinField* spnNumLuminations;
    QComboBox* cmbLampType;
    TSpinField *spnLampWattage, *spnNumLamps;
    QComboBox *cmbDimming, *cmbSwitching;
    QLabel* lblPercentOfZoneArea;
    TSpinField *spnPercentOfZoneArea, *spnArea;
    QPushButton *btnApply, *btnCancel, *btnHelp;
    QTabWidget* pgResults;
    QWidget *tbsEnergyConsumed, *tbsCalculationDetails, *tbsCalculation;
    // The shown page.
    QLineEdit *edtLumensProvided, *edtThresholdLMR, *edtLumenTopUp, *edtTopUpWattage, *edtAnnualEnergy;
    // The hidden details page, in its order.
    std::vector<QLineEdit*> Details;

private:
    void BindFields();
    static std::string ZoneTypeName(const TLighting& lighting);
    // The zone-type list's entry of the object's lighting zone type; -1 when it offers none.
    int ZoneTypeEntry(const TLighting& lighting) const;
    void InputChanged();
    void SurfaceChanged();
    void LampTypeChanged();
    void LengthChanged();
    void PercentChanged();
    // "Indirect" offered with the first surface only.
    void ApplySurfaceRule();
    void FillResults();
    void SetButtons();

    FieldBinding<TLighting> fields_;
    // The objects of the selection loaded so far, the first first.
    std::vector<TLighting*> loaded_;
};

// Grid above detail.
class TfrmLightingContent : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmLightingContent(QWidget* parent = nullptr);

    void load();
    void ResizeContent(int height, int width);
    // The selected rows into the detail (each a load, the first with the first-load flag).
    void RowSelected();
    // The detail into every selected row's object, then the grid and the selection anew.
    void DetailApplied();

    TProject* Project = nullptr;
    bool Busy = false;
    QFrame* pnlMaster;
    QFrame* pnlDetail;
    TfrmLightings* frmLightings;
    TfrmLighting* frmLighting;
};

class TfrmLightingMain : public TfrmEditorPage {
    Q_OBJECT
public:
    explicit TfrmLightingMain(QWidget* parent = nullptr);

    void setHost(EditorHost* host) override;
    void setProject(TProject* project) override;
    void ResizeContent(int height, int width) override;
    void load() override;
    void SaveOnExit() override;
    // The heading from the detail's totals.
    void RefreshHeading();

    QFrame* pnlHeading;
    TfrmLightingHeading* frmLightingHeading;
    TfrmLightingContent* frmLightingContent;
};

EditorPage* MakeLightingPage(QWidget* sheet);

}  // namespace zor
