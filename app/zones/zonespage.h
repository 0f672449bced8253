#pragma once
// The Zones tab of the data book: the zones of the current design variation in a list over the
// detail that edits the selected ones.
//
//   TfrmZonesMain        the tab's main frame: the heading "Zones" over one content frame
//   TfrmZonesContent     the zones protocol of a content frame (each operation's base body says
//                        it should not be reached)
//   TfrmZonAllContent    its one form: the list TfrmZones over the detail TfrmZone
//   TfrmZones            one grid row per zone; New, Duplicate, Delete, Select All, Help
//   TfrmZone             the common properties of the selected zones, the infiltration frame of
//                        their class, Calc Volume and Simple Roof
//
// Grid row r shows zone r - 1 and carries it as the row's object (sorting is off). With several
// rows selected, a detail control shows a value only where every selected zone shares it, and
// Apply writes only the controls that are not blank.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/zone.h"
#include "building/zonetyperules.h"
#include "common/binding.h"
#include "common/spinfield.h"
#include "common/zorbase.h"
#include "common/zorheading.h"
#include "databook/editorpage.h"
#include "databook/pagebase.h"
#include "databook/zorcontent.h"
#include "sortgrid.h"

namespace zor {

class TProject;
class TfrmInfiltration;
class TfrmInfiltSubFloor;
class TfrmInfiltRoofspace;
class TfrmInfiltOthers;
class TfrmZonesContent;

// Sets a flag for the lifetime of a scope, also when the scope ends by an exception.
class FlagWhile {
public:
    explicit FlagWhile(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagWhile() { flag_ = false; }
    FlagWhile(const FlagWhile&) = delete;
    FlagWhile& operator=(const FlagWhile&) = delete;

private:
    bool& flag_;
};

// A button's click runs the handler; a failure is reported and the program goes on, so that no
// exception leaves Qt's event loop.
void ConnectClick(QPushButton* button, QObject* context, std::function<void()> handler);

// The zone limit of the New and Duplicate buttons.
inline constexpr int MaxZonesOnPage = 50;

class TfrmZones : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmZones(QWidget* parent = nullptr);
    ~TfrmZones() override;

    enum Column { colName, colType, colVolume, colFloorHeight, colCeilingHeight, colReflective, colHeated,
                  colCooled, colWindowArea, ColumnCount };

    void setDesignVariation(TDesignVariation* variation) { designVariation_ = variation; }
    TZones* Zones = nullptr;
    TfrmZonesContent* Content = nullptr;
    int CurrentZoneIndex = 0;

    std::function<void(TSortGrid&)> OnZoneSelected;
    std::function<void(TSortGrid&)> OnBeforeLeave;
    // The shell's notification after New, Duplicate and Delete.
    std::function<void()> OnInvalidateResults;
    std::function<void(int)> OnHelp;

    void FinishLoad();
    void LoadRows();
    void LoadRow(TZone* zone);
    void RefreshSelectedRows();
    void RefreshAllRows();
    void setupMisc();
    void ClearGrid();
    void SelectAllRows();
    int GridWidth() const;

    // The zone a data row carries; null for an empty row or a row outside the grid.
    TZone* RowZone(int row) const;
    // Column 8 of a row: the ticked box when the window test passes, else the crossed one; red
    // and bold by the type rules.
    struct WindowMark {
        bool Shown = false;
        bool Ticked = false;
        bool Red = false;
    };
    WindowMark WindowMarkOf(int row) const;

    void btnNewClick();
    void btnDuplicateClick();
    void btnDeleteClick();
    void btnSelectAllClick() { SelectAllRows(); }
    void btnHelpClick();

    TSortGrid* grdMaster;
    QWidget *pnlTop, *pnlLeft, *pnlRight, *pnlBottom;
    QPushButton *btnNew, *btnDuplicate, *btnDelete, *btnSelectAll, *btnHelp;

    // The drag-selection scrolled the grid while the mouse was down.
    bool ListScrolled = false;
    bool AddingZone = false;

private:
    void grdMasterRowSelected();
    void grdMasterGetCellFormat(int col, int row, TFormatOptions& format, bool& checkBox);
    void grdMasterMouseUp(TMouseButton button, TShiftState shift, int x, int y);
    void grdMasterTopLeftChanged();
    void grdMasterSelectCell();
    void drawWindowMark(QPainter& painter, int col, int row, const QRect& rect) const;
    void AddZone(const std::string& name);
    void DuplicateZone(int row, const std::string& name);
    // AddZone's steps after the zone joined the list.
    void ShowAddedZone(TZone& zone, bool fromCurrentRow);
    // The proposed name when free, else the name the user gives; empty when cancelled.
    std::string NameForNewZone();
    void SelectCurrentRowOnly();
    void invalidateResults();

    TDesignVariation* designVariation_ = nullptr;
    mutable std::vector<WindowMark> marks_;  // per data row, worked out as the rows load
};

class TfrmZone : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmZone(QWidget* parent = nullptr);

    TZones* Zones = nullptr;
    TSortGrid* Grid = nullptr;
    TProject* Project = nullptr;
    TDesignVariation* Variation = nullptr;
    int CurrentZoneIndex = 0;

    std::function<void()> OnApplied;
    std::function<void()> OnRatingRefresh;
    std::function<void()> OnInvalidateResults;
    std::function<void(int)> OnHelp;

    void LoadFromMaster();
    // Apply: false when a field refused its value (nothing was written).
    bool saveToMaster();
    void ClearDetail();
    void setupMisc();
    void setProject(TProject* project) { Project = project; }
    void ChangeOfRatingMode();
    void ToggleButtons();
    void ApplyIfChanged(TSortGrid& grid);
    void btnApplyClick() { saveToMaster(); }
    void btnCancelClick();
    void btnHelpClick();
    void btnCalcVolumeClick();
    void btnSimpleRoofClick();
    void DataWasChanged();
    void cmbTypeChange();
    void ConditionHabitableZones();
    void UpdateZoneLighting(TZone& zone);

    bool Edited() const { return edited_; }
    bool SimpleRoofPending() const { return simpleRoofPending_; }
    int RememberedFanType() const { return rememberedFanType_; }
    // The selected zones, in list order.
    std::vector<TZone*> SelectedZones() const;
    // The zone type chosen in the list; ztNone when none.
    TZoneTypes ChosenType() const;

    QFrame* pnlClient;
    QGroupBox* grpDetail;
    QGroupBox* GroupBox1;
    QLineEdit* edtName;
    QComboBox* cmbType;
    TSpinField* spnVolume;
    QPushButton* btnCalcVolume;
    TSpinField* spnFloorArea;
    TSpinField* spnFloorHeight;
    TSpinField* spnCeilingHeight;
    QCheckBox *chkIsHeated, *chkIsCooled, *chkIsReflective;
    QPushButton* btnSimpleRoof;
    QLabel* lblSimpleRoof;
    QGroupBox* gbxInfiltration;
    QLabel* lblNoDisplay;
    TfrmInfiltSubFloor* frmInfiltSubFloor;
    TfrmInfiltRoofspace* frmInfiltRoofspace;
    TfrmInfiltOthers* frmInfiltOthers;
    QGroupBox* gbxCeilingFans;
    TSpinField* spnCeilingFanNumber;
    QComboBox* cmbCeilingFanType;
    QFrame* pnlButtons;
    QPushButton *btnApply, *btnCancel, *btnHelp;
    QLabel *lblFloorHeight, *lblFloorHeightUnit, *lblCeilingHeight, *lblCeilingHeightUnit;

private:
    void LoadDetail(const std::vector<TZone*>& zones);
    void saveDetail(TZone& zone, bool oneZone);
    void ApplyTypeRules();
    void UpdateReflective(const ZoneTypeRule& rule);
    void UpdateCeilingFans();
    void UpdateFanType();
    void UpdateSimpleRoofControls();
    void UpdateCalcVolumeButton();
    void UpdateInfiltrationGroup();
    void ShowInfiltration();
    void HideInfiltration();
    TfrmInfiltration* ShownFrame() const;
    void spnVolumeInvalidEntry();
    bool VolumeOutOfRange() const;
    // The zone the type rules and the buttons work on: the one named in the name box, else the
    // one loaded; null when neither name is a zone's.
    TZone* RuledZone() const;
    bool RatingMode() const;

    FieldBinding<TZone> fields_;
    std::string nameLoaded_;
    bool edited_ = false;
    bool zoneLoaded_ = false;
    bool typeChanging_ = false;
    bool simpleRoofPending_ = false;
    // The selected zones hold different types and none was chosen for them all: Apply keeps each
    // zone's own type.
    bool typeDiffers_ = false;
    bool fanTypeDiffers_ = false;
    bool volumeRefusalShown_ = false;
    int rememberedFanType_ = cft1200 - 1;
};

// The zones protocol of a content frame; the one form is TfrmZonAllContent.
class TfrmZonesContent : public TfrmZorContent {
    Q_OBJECT
public:
    explicit TfrmZonesContent(QWidget* parent = nullptr) : TfrmZorContent(parent) {}

    void load() override;
    void SaveOnExit() override;
    void setDesignVariation(TDesignVariation* variation) override;
    virtual void setupMisc();
    void ChangeOfRatingMode(TfrmDatabook* databook) override;
    virtual void ToggleButtons();
    virtual void DataHasChanged();
    virtual void ClearDetail();

protected:
    static void Abstract(const char* operation);
};

class TfrmZonAllContent : public TfrmZonesContent {
    Q_OBJECT
public:
    explicit TfrmZonAllContent(QWidget* parent = nullptr);

    void load() override;
    void SaveOnExit() override;
    bool Veto() const override { return veto_; }
    void setDesignVariation(TDesignVariation* variation) override;
    void setProject(TProject* project) override;
    void setupMisc() override;
    void ChangeOfRatingMode(TfrmDatabook* databook) override;
    void ToggleButtons() override;
    void DataHasChanged() override;
    void ClearDetail() override;
    void ResizeContent(int height, int width) override;

    TfrmZones* frmZones;
    TfrmZone* frmZone;

private:
    bool veto_ = false;
};

class TfrmZonesHeading : public TfrmZorHeading {
    Q_OBJECT
public:
    explicit TfrmZonesHeading(QWidget* parent = nullptr);
    QFrame* pnlRight;
};

class TfrmZonesMain : public TfrmEditorPage {
    Q_OBJECT
public:
    explicit TfrmZonesMain(QWidget* parent = nullptr);

    void setHost(EditorHost* host) override;
    void setProject(TProject* project) override;
    void setDesignVariation(TDesignVariation* variation) override;
    void load() override;
    void SaveOnExit() override;
    bool Veto() const override;
    void ChangeOfRatingMode(TfrmDatabook* databook) override;
    void ResizeContent(int height, int width) override;

    QFrame* pnlHeading;
    TfrmZonesHeading* frmZonesHeading;
    TfrmZonAllContent* frmZonesContent;
};

EditorPage* MakeZonesPage(QWidget* sheet);

}  // namespace zor
