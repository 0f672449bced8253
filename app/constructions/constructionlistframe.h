#pragma once
// The list frame of every content of the Constructions page: one grid row per construction of the
// shown type in the current design variation (row r shows construction r - 1; sorting is off), the
// buttons Library, New, Duplicate, Delete, Select All and Help, and the totals below the grid (the
// area in use of the listed constructions, or for floors/ceilings the floor and adjacency areas).
//
// TfrmConstructions is the base of the three list kinds (one-sided here; glazed and two-sided
// derive the same way). A kind gives:
//   NewConstruction        creates its kind of construction under the name in the list, writes
//                          its row and then calls ShowAddedConstruction;
//   DuplicateConstruction  copies the construction of a row under the name, likewise;
//   ConstructionChanged    what it does when the layer grid changed a construction;
//   btnNewClick / btnDuplicateClick  its buttons (the one-sided kind's propose a name and ask for
//                          another when it is taken).
// The frame never edits a construction's details: when the selected rows change it calls the
// content's callbacks, so the detail and the layer frame load the constructions of those rows.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/zorbase.h"
#include "constructions/construction.h"
#include "databook/editorhost.h"
#include "sortgrid.h"

namespace zor {

class TConstructions;
class TDesignVariation;
class TfrmConstructionsContent;

// The library manager as the list frames open it: true on OK, with the type chosen there.
using LibraryManagerCall = std::function<bool(QWidget* owner, TDesignVariation& variation, TConstructionType& type)>;

class TfrmConstructions : public TfrmZorBase {
    Q_OBJECT
public:
    enum Column { colNumber, colDescription, colAreaInUse, ColumnCount };
    // New and Duplicate stop at this many constructions of a type.
    static constexpr int MaxButtonConstructions = 10;

    explicit TfrmConstructions(QWidget* parent = nullptr);

    // ---- set by the content
    virtual void setDesignVariation(TDesignVariation* Variation) { variation_ = Variation; }
    TDesignVariation* DesignVariation() const { return variation_; }
    void setConstructionType(TConstructionType Type) { type_ = Type; }
    TConstructionType ConstructionType() const { return type_; }
    void SetConstructionList(TConstructions* List) { list_ = List; }
    TConstructions* ConstructionList() const { return list_; }
    // The heading's text of the type, prefix of new names ("External Wall").
    void SetTypeName(const std::string& Name) { typeName_ = Name; }
    const std::string& TypeName() const { return typeName_; }
    // The content that holds the list: rebuilt (setupMisc, load) after a deletion, set up after New
    // and Duplicate.
    void SetContainer(TfrmConstructionsContent* Container) { container_ = Container; }
    void SetEditorHost(EditorHost* Host) { host_ = Host; }
    std::function<void(TSortGrid&)> OnLoadDetail;
    std::function<void(TSortGrid&)> OnLoadLayers;
    // After the library manager: the page shows this type again (Sender, type).
    std::function<void(QObject*, TConstructionType)> OnLibrary;
    // Before the current row moves: the content's pending edits go into the rows still selected.
    std::function<void(TSortGrid&)> OnSelectCell;
    std::function<void(QObject*)> OnAfterDelete;
    // The library manager the Library button opens (the program's unless replaced).
    LibraryManagerCall LibraryManager;

    // ---- the frame's operations
    virtual void ConstructionChanged() = 0;
    virtual void NewConstruction(const std::string& Name) = 0;
    virtual void DuplicateConstruction(int Row, const std::string& Name) = 0;
    virtual void LoadRow(TConstruction& Construction);
    virtual void RefreshSelectedRows();
    virtual void LoadRows();
    void UpdateButtons();
    void SelectAllRows();
    void ClearGrid();
    void RemoveEmptyRow();
    int GetColumnsWidth() const;
    int GetRequiredWidth() const;
    bool IsEmpty() const;
    // The current row made the only selected one, when it is not selected.
    void SelectCurrentRowOnly();
    // The variation's memory of this type's row (0 when no variation is set).
    int RememberedRow() const;
    void SetRememberedRow(int Row);
    // "Area in use" of the rows written since the last LoadRows, m².
    double AreaTotal() const { return areaTotal_; }

    // ---- buttons and grid events
    virtual void btnNewClick() = 0;
    virtual void btnDuplicateClick() = 0;
    virtual void btnDeleteClick();
    void btnSelectAllClick() { SelectAllRows(); }
    void btnLibraryClick();
    void btnHelpClick();
    virtual void grdMasterRowSelected();

    TSortGrid* grdMaster = nullptr;
    QFrame *pnlTop, *pnlLeft, *pnlRight, *pnlBottom;
    QFrame* pnlTotalAreaFC;
    QFrame* pnlTotalAreaAll;
    QFrame* pnlTotalArea;
    QLineEdit* edtNumTotalAreaAll;
    QFrame* pnlButtons;
    QPushButton *btnLibrary, *btnNew, *btnDuplicate, *btnDelete, *btnSelectAll, *btnHelp, *btnLibraryEnhanced;
    // The floor/ceiling figures, in the order they are worked out and listed.
    enum FloorCeilingFigure {
        fcGrossFloorArea, fcGrossConditionedArea, fcNetConditionedFloorArea, fcFloorsAboveGround,
        fcFloorsAboveSubfloors, fcFloorsAboveNeighbours, fcCeilingsBelowRoofspaces, fcCeilingsBelowNeighbours,
        fcFloorsHabitableZones, fcCeilingsHabitableZones, fcFloorsAboveOutdoorAir, FloorCeilingFigureCount
    };
    std::array<QLineEdit*, FloorCeilingFigureCount> numFloorCeiling{};

protected:
    // New's and Duplicate's common end, after the kind added the construction to the list: its row
    // written and made current, the row remembered, the content set up again.
    void ShowAddedConstruction(TConstruction& Construction);
    // The proposed name of a new construction: the type name, " : " and the next number.
    std::string ProposedName() const;
    bool NameTaken(const std::string& Name) const;
    std::vector<std::string> Names() const;
    EditorHost& Host() const { return host_ ? *host_ : DetachedEditorHost(); }
    int RowCounter = 0;

private:
    void ShowTotals();
    void grdMasterSelectCell();
    void grdMasterMouseUp(bool withCtrlOrShift);
    bool eventFilter(QObject* watched, QEvent* event) override;

    TDesignVariation* variation_ = nullptr;
    TConstructionType type_ = ctExternalWall;
    TConstructions* list_ = nullptr;
    std::string typeName_;
    TfrmConstructionsContent* container_ = nullptr;
    EditorHost* host_ = nullptr;
    double areaTotal_ = 0;
    // The grid scrolled since the last mouse release: the next plain release is not the grid's.
    bool gridScrolled_ = false;
};

// The list of one-sided constructions: external walls, doors and roofs.
class TfrmCnsExternals : public TfrmConstructions {
    Q_OBJECT
public:
    explicit TfrmCnsExternals(QWidget* parent = nullptr);

    void ConstructionChanged() override { RefreshSelectedRows(); }
    // A new construction of the list's type: one layer by type (external wall material 1 at
    // 200 mm, door 49 at 100 mm, roof 39 at 19 mm) and the type's emissivity.
    void NewConstruction(const std::string& Name) override;
    // A copy of every field and layer, of the list's type, with no area in use.
    void DuplicateConstruction(int Row, const std::string& Name) override;
    void btnNewClick() override;
    void btnDuplicateClick() override;
    void btnDeleteClick() override;
    void grdMasterRowSelected() override;
    // Called after the selected rows changed (the content disables Apply and Cancel).
    std::function<void()> OnRowSelected;

protected:
    // An initialised construction of the kind the list holds.
    virtual std::unique_ptr<TConstruction> MakeConstruction();
    // A new construction of the list's type with one layer, added and shown.
    void AddNewConstruction(std::unique_ptr<TConstruction> Construction, const std::string& Name, int Material,
                            int Thickness);
};

}  // namespace zor
