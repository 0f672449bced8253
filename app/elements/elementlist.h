#pragma once
// The list frame of every element kind: one grid row per element of the list it is given, with the
// buttons New, Copy, Cut, Paste, Delete, Select All and Help, and the callbacks through which it
// tells its content what changed. Grid row r shows element r - 1 of Elements and carries it as the
// row's object (sorting is off), which the detail frame relies on.
//
// A kind derives from TfrmElements (or TfrmExternalElements), sets its columns and the column
// indexes, and gives:
//   MakeKindList   its list class, empty and without owner: what Copy puts on the clipboard and
//                  Paste reads back (the list's clipboard format is the kind's);
//   CopyPasted     the copy of one element read from the clipboard, made with CreateCopy of its
//                  class and owned by OwnerList, given the shown zone and whatever the kind's parent
//                  links need. The base then gives it and everything nested in it new codes;
//   LoadRow        its own columns after the base ones.
// New is the kind's: it creates the element in OwnerList and hands it to ShowNewElement.
//
// Ownership: the frame never owns an element. New and Paste put the new elements into OwnerList
// (which owns them) and into Elements; OnElementsAdded then tells the content. Cut and Delete take
// the elements' codes, take them out of Elements and off the grid, and only then hand the codes to
// OnElementsDeleted, which deletes them from the model: no row keeps a pointer across a deletion.
#include <QPushButton>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/element.h"
#include "common/zorbase.h"
#include "sortgrid.h"

class QWidget;

namespace zor {

class TShadings;

class TfrmElements : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmElements(QWidget* parent = nullptr);
    ~TfrmElements() override;

    // ---- what the content gives before each LoadRows
    void SetDesignVariation(TDesignVariation* variation) { designVariation_ = variation; }
    TDesignVariation* DesignVariation() const { return designVariation_; }
    TElements* Elements = nullptr;          // the list shown (never owned here)
    TConstructions* Constructions = nullptr;
    TZones* Zones = nullptr;                 // names, and the parent zone of new elements
    TElements* OwnerList = nullptr;          // owns new elements; null unless one zone is shown
    TSortGrid* SourceGrid = nullptr;         // the grid whose selected rows LoadSelectedRows follows
    int CurrentIndex = 0;                    // list index of the element in hand; its row is + 1
    // False for a list gathered from several parents: Cut and Delete then also mark the elements
    // removed, so that the content deletes them from their parents' own lists.
    bool OwnList = true;

    // Column indexes; -1 for a column the kind does not show.
    int ZoneCol = -1, ConstructionCol = -1, LengthCol = -1, HeightCol = -1, AreaCol = -1, OpeningCol = -1,
        CloseableCol = -1;

    // ---- callbacks of the content
    std::function<void(TSortGrid&)> OnRowSelected;
    std::function<void()> OnElementsAdded;
    std::function<void(const std::vector<int>& Codes)> OnElementsDeleted;
    // The detail's apply-if-changed, asked before every move of the current row that the user makes.
    std::function<void(TSortGrid&)> OnBeforeSelect;

    // ---- configuration
    void EnableNew(bool on);
    void EnableEditButtons(bool on);
    void EnablePaste(const std::string& format);
    void ClearGrid();
    void FinishLoad();
    void SetRowObject(TElement* element);
    // The element a data row carries; null for an empty row or a row outside the grid.
    TElement* RowElement(int row) const;
    void SelectAllRows();
    void SetEmbedded(bool on);
    void SetRowSelect(bool on);
    // "Are you sure you want to delete?"; the answer is kept for the next Delete.
    bool ConfirmDelete();
    static void StripAccelerator(QAbstractButton* button);
    std::string ZoneNameOf(const TElement& element) const;
    int GridWidth() const;
    bool Embedded() const { return embedded_; }
    bool RowSelect() const { return rowSelect_; }

    TSortGrid* grdMaster() const { return grid_; }
    QPushButton *btnHelp, *btnNew, *btnCopy, *btnCut, *btnPaste, *btnSelectAll, *btnDelete;
    QWidget *pnlTop, *pnlLeft, *pnlRight, *pnlBottom;

    // ---- the kind's operations
    virtual void RemoveAccelerators();
    // The grid from Elements: one row per element, the remembered row made current.
    virtual void LoadRows();
    // The grid from the elements whose rows are selected in SourceGrid.
    virtual void LoadSelectedRows();
    virtual void SaveSelectedRows();
    // One element into row CurrentIndex + 1, and back.
    virtual void LoadRow(TElement* element);
    virtual void SaveRow(TElement* element);
    virtual void RefreshSelectedRows();

    // ---- the buttons
    // The kind creates the element in OwnerList and hands it to ShowNewElement.
    virtual void btnNewClick() = 0;
    virtual void btnCopyClick();
    virtual void btnCutClick();
    virtual void btnPasteClick();
    virtual void btnDeleteClick();
    virtual void btnSelectAllClick() { SelectAllRows(); }
    virtual void btnHelpClick();

protected:
    // The kind's list class, empty and without owner (see the top of this file).
    virtual std::unique_ptr<TElements> MakeKindList() const = 0;
    virtual std::unique_ptr<TElement> CopyPasted(TElement& read) = 0;
    // The clipboard format of the kind's list.
    std::string ListFormat() const;
    // The variation's memory of this list's current row (the element lists' LastElementRow; the
    // opening lists use LastOpeningRow).
    virtual int& RememberedRow();
    // The elements of the selected rows, in row order.
    std::vector<TElement*> SelectedElements() const;
    // Shows an element the kind has just made in OwnerList: adds it to Elements as the last row,
    // runs New's common steps, fills its row and remembers it.
    void ShowNewElement(TElement& element);
    // The element a kind's New made last, while it still exists (the template of its next New).
    TElement* LastNew(const std::string& kind) const;
    void SetLastNew(const std::string& kind, const TElement& element) { lastNew_[kind] = element.boCode; }
    // New's common steps: results invalidated, the grid grows to the new last row, which becomes
    // the only selected and current row, and the content hears of the addition.
    void NewSteps();
    // Takes the selected elements out of Elements and off the grid, then lets the content delete
    // them; the remembered row stays inside the shortened list. Returns how many went.
    int RemoveSelected();
    // Moves the current row as the frame's own doing: no apply-if-changed is asked for it.
    void SetCurrentRow(int row);
    // Only this row selected, and current.
    void SelectOnly(int row);

    // The answer of the delete question: none, No or Yes.
    enum class DeleteAnswer { None, No, Yes };
    DeleteAnswer deleteAnswer_ = DeleteAnswer::None;

private:
    void InvalidateResults();
    void SetPasteState(int state);
    void GridSelectCell(bool& canSelect);
    void GridRowSelected();
    void GridMouseUp(TMouseButton button, int y);

    TSortGrid* grid_;
    TDesignVariation* designVariation_ = nullptr;
    std::map<std::string, int> lastNew_;  // kind -> boCode of the element its New made last
    bool embedded_ = false;
    bool rowSelect_ = true;
    int ownMoves_ = 0;  // > 0 while the frame moves the current row itself
};

// The list frame of the external kinds (walls, roofs and their openings): azimuth, pitch and fixed
// shade columns besides the base ones.
class TfrmExternalElements : public TfrmElements {
    Q_OBJECT
public:
    explicit TfrmExternalElements(QWidget* parent = nullptr) : TfrmElements(parent) {}
    int AzimuthCol = -1, FixedShadeCol = -1, PitchCol = -1;
    TShadings* Shadings = nullptr;

    void LoadRow(TElement* element) override;
};

}  // namespace zor
