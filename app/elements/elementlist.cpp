/*
 * Fills a grid from a list of elements and turns button clicks into changes of that list. The
 * loaders set CurrentIndex, and LoadRow, SaveRow and SetRowObject work on row CurrentIndex + 1, so
 * it has to be right before each of those calls. New, Cut, Paste and Delete invalidate the
 * results, change Elements, inform the content through callbacks and bring the grid up to date.
 * The design variation remembers the current row between loads, and ownMoves_ separates the
 * frame's own row moves from the user's.
 */
#include "elements/elementlist.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "building/editrules.h"
#include "building/partition.h"
#include "building/shading.h"
#include "common/controls.h"
#include "common/marginpanel.h"
#include "common/pastectrl.h"
#include "constructions/constructionlist.h"
#include "main/mainwindow.h"
#include "platform/busywhile.h"
#include "platform/clipboard.h"
#include "platform/errors.h"
#include "platform/helprouter.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace {
constexpr int ElementListHelp = 2010;
constexpr int Margin = 9;
}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation

TfrmElements::TfrmElements(QWidget* parent) : TfrmZorBase(parent), grid_(nullptr) {
    setObjectName(QStringLiteral("frmElements"));
    QWidget* c = client();
    auto* outer = new QVBoxLayout(c);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    pnlTop = MarginPanel(c, "pnlTop", 0, Margin);
    outer->addWidget(pnlTop);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    pnlLeft = MarginPanel(c, "pnlLeft", Margin, 0);
    pnlRight = MarginPanel(c, "pnlRight", Margin, 0);
    grid_ = new TSortGrid(c);
    grid_->setObjectName(QStringLiteral("grdMaster"));
    middle->addWidget(pnlLeft);
    middle->addWidget(grid_, 1);
    middle->addWidget(pnlRight);
    outer->addLayout(middle, 1);

    pnlBottom = MarginPanel(c, "pnlBottom", 0, 41);
    auto* buttons = new QHBoxLayout(pnlBottom);
    buttons->setContentsMargins(Margin, 8, Margin, 8);
    btnHelp = MakeButton(pnlBottom, "btnHelp", QStringLiteral("&Help"));
    btnNew = MakeButton(pnlBottom, "btnNew", QStringLiteral("&New"));
    btnCopy = MakeButton(pnlBottom, "btnCopy", QStringLiteral("&Copy"));
    btnCut = MakeButton(pnlBottom, "btnCut", QStringLiteral("C&ut"));
    btnPaste = MakeButton(pnlBottom, "btnPaste", QStringLiteral("&Paste"));
    btnSelectAll = MakeButton(pnlBottom, "btnSelectAll", QStringLiteral("&Select All"));
    btnDelete = MakeButton(pnlBottom, "btnDelete", QStringLiteral("&Delete"));
    for (QPushButton* b : {btnHelp, btnNew, btnCopy, btnCut, btnPaste, btnSelectAll, btnDelete}) buttons->addWidget(b);
    buttons->addStretch(1);
    outer->addWidget(pnlBottom);

    SortGridCore& g = grid_->Core();
    g.SetDefaultRowHeight(20);
    g.SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goColSizing |
                 goRowSelect);
    g.SetMultiSelect(true);
    g.SortOptions().CanSort = false;
    // The header and one blank data row: the smallest grid, to which ClearGrid also returns.
    g.SetRowCount(2);
    g.OnSelectCell = [this](int, int, bool& canSelect) { GridSelectCell(canSelect); };
    g.OnRowSelected = [this] { GridRowSelected(); };
    g.OnMouseUp = [this](TMouseButton button, TShiftState, int, int y) { GridMouseUp(button, y); };

    // A failed command (a damaged clipboard block, a list the model refuses) is reported and the
    // program goes on: no exception may leave Qt's event loop.
    auto bind = [this](QPushButton* button, void (TfrmElements::*handler)()) {
        // The call through the member pointer is virtual, so a kind's override of a button method
        // is the one that runs.
        connect(button, &QPushButton::clicked, this, [this, handler] {
            try {
                (this->*handler)();
            } catch (const std::exception& e) {
                UI().MessageDlg(DefaultCaption(MsgDlgType::Error), e.what(), MsgDlgType::Error, mbOK);
            }
        });
    };
    bind(btnNew, &TfrmElements::btnNewClick);
    bind(btnCopy, &TfrmElements::btnCopyClick);
    bind(btnCut, &TfrmElements::btnCutClick);
    bind(btnPaste, &TfrmElements::btnPasteClick);
    bind(btnDelete, &TfrmElements::btnDeleteClick);
    bind(btnSelectAll, &TfrmElements::btnSelectAllClick);
    bind(btnHelp, &TfrmElements::btnHelpClick);
    ChainTabOrder({grid_, btnHelp, btnNew, btnCopy, btnCut, btnPaste, btnSelectAll, btnDelete});

    // Any new list frame means nothing of the old ones is to be pasted any more.
    SetPasteState(TZorPasteCtrl::psNothing);
    // New and Paste stay off until the content calls EnableNew(true).
    EnableNew(false);
    EnableEditButtons(false);
}

TfrmElements::~TfrmElements() {
    // EnableNew(true) may have registered btnPaste, which goes away with this frame.
    if (PasteCtrl) PasteCtrl->UnregisterPasteButton(btnPaste);
    // The grid's handlers reach this frame; none may run while its members go.
    SortGridCore& g = grid_->Core();
    g.OnSelectCell = nullptr;
    g.OnRowSelected = nullptr;
    g.OnMouseUp = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Configuration

void TfrmElements::InvalidateResults() {
    if (frmMain) frmMain->InvalidateResults();
}

void TfrmElements::SetPasteState(int state) {
    if (PasteCtrl) PasteCtrl->SetState(static_cast<std::uint8_t>(state));
}

// Paste follows New. Switching off disables btnPaste at once, while switching on registers it, and
// LoadRows then sets its state from the clipboard when there is an OwnerList.
void TfrmElements::EnableNew(bool on) {
    btnNew->setEnabled(on);
    if (on) {
        if (PasteCtrl) PasteCtrl->RegisterPasteButton(btnPaste);
    } else {
        if (PasteCtrl) PasteCtrl->UnregisterPasteButton(btnPaste);
        btnPaste->setEnabled(false);
    }
}

// A request to enable is honoured only if some row carries an element, because an empty list still
// has its blank row 1. The rows must therefore have their objects before this is called.
void TfrmElements::EnableEditButtons(bool on) {
    bool anyElement = false;
    const SortGridCore& g = grid_->Core();
    for (int row = 1; on && !anyElement && row < g.RowCount(); ++row) anyElement = RowElement(row) != nullptr;
    for (QPushButton* b : {btnCopy, btnCut, btnSelectAll, btnDelete}) b->setEnabled(on && anyElement);
}

void TfrmElements::EnablePaste(const std::string& format) { btnPaste->setEnabled(TheClipboard().Has(format)); }

void TfrmElements::ClearGrid() {
    SortGridCore& g = grid_->Core();
    // Objects are dropped from every data row before the grid shrinks, so no row keeps a pointer
    // to an element. Text needs clearing in row 1 alone, the one data row that remains.
    for (int row = 1; row < g.RowCount(); ++row) g.SetObjects(0, row, nullptr);
    for (int col = 0; col < g.ColCount(); ++col) g.SetCells(col, 1, std::string());
    g.SetRowCount(2);
    if (designVariation_ && designVariation_->Zones && designVariation_->Zones->GetCount() == 0)
        EnableEditButtons(false);
}

// Ends a fill. The loaders add a row before filling one, so three elements take the grid from 2
// rows to 5, with row 4 spare; trimming leaves 4. With no elements there are 2 rows, the test
// fails and the blank row stays.
void TfrmElements::FinishLoad() {
    GridRowSelected();
    SortGridCore& g = grid_->Core();
    if (g.RowCount() - 1 >= 2) {
        // The spare row left by the fill goes; the current row must stay inside the grid.
        if (g.Row() >= g.RowCount() - 1) SetCurrentRow(g.RowCount() - 2);
        g.SetObjects(0, g.RowCount() - 1, nullptr);
        g.SetRowCount(g.RowCount() - 1);
    }
}

void TfrmElements::SetRowObject(TElement* element) { grid_->Core().SetObjects(0, CurrentIndex + 1, element); }

TElement* TfrmElements::RowElement(int row) const {
    const SortGridCore& g = grid_->Core();
    if (row < 1 || row >= g.RowCount()) return nullptr;
    return static_cast<TElement*>(g.Objects(0, row));
}

// The blank row of an empty list is selected too; SelectedElements skips it because it carries no
// element.
void TfrmElements::SelectAllRows() {
    BusyWhile busy;
    SortGridCore& g = grid_->Core();
    for (int row = 1; row < g.RowCount(); ++row) g.SelectRow(row, true);
}

void TfrmElements::SetEmbedded(bool on) {
    embedded_ = on;
    for (QWidget* panel : {pnlTop, pnlLeft, pnlRight, pnlBottom}) panel->setVisible(!on);
}

// Switches both options together and keeps the others. Rows can still be selected by code while
// they are off, as the edit dialog does with SelectAllRows.
void TfrmElements::SetRowSelect(bool on) {
    rowSelect_ = on;
    SortGridCore& g = grid_->Core();
    const TGridOptions both = goRowSelect | goRangeSelect;
    g.SetOptions(on ? (g.Options() | both) : (g.Options() & ~both));
}

bool TfrmElements::ConfirmDelete() {
    const int answer = UI().MessageDlg(DefaultCaption(MsgDlgType::Warning), "Are you sure you want to delete?",
                                       MsgDlgType::Warning, mbYesNo);
    // Any answer other than Yes counts as No. btnDeleteClick uses a stored answer instead of
    // asking again, then resets it to None.
    deleteAnswer_ = answer == mrYes ? DeleteAnswer::Yes : DeleteAnswer::No;
    return deleteAnswer_ == DeleteAnswer::Yes;
}

// Takes the mnemonic out of the text, so "C&ut" becomes "Cut" and its Alt shortcut is gone.
void TfrmElements::StripAccelerator(QAbstractButton* button) { button->setText(button->text().remove('&')); }

void TfrmElements::RemoveAccelerators() {
    for (QPushButton* b : {btnHelp, btnNew, btnCopy, btnCut, btnPaste, btnSelectAll, btnDelete}) StripAccelerator(b);
}

// Gives an empty name when there is no zone list or the parent zone's code is not in it.
std::string TfrmElements::ZoneNameOf(const TElement& element) const {
    if (!Zones) return {};
    const TBunObject* zone = Zones->getByBoCode(element.elParentZone);
    return zone ? zone->boName : std::string();
}

int TfrmElements::GridWidth() const {
    const SortGridCore& g = grid_->Core();
    int width = 0;
    // A negative width counts as zero: columns of 80, -1 and 60 give 140.
    for (int col = 0; col < g.ColCount(); ++col) width += std::max(0, g.ColWidths(col));
    return width;
}

// The kind list is a temporary made just to read its format; the string is returned by value and
// outlives it.
std::string TfrmElements::ListFormat() const { return MakeKindList()->ClipboardFormat; }

int& TfrmElements::RememberedRow() {
    // Callers test designVariation_ first, since there is no row memory without one. The result is
    // a reference, so assigning to it changes the variation itself.
    if (!designVariation_) throw InternalError("TfrmElements: no design variation");
    return designVariation_->LastElementRow;
}

std::vector<TElement*> TfrmElements::SelectedElements() const {
    std::vector<TElement*> out;
    for (int row : grid_->Core().SelectedRows())
        if (TElement* element = RowElement(row)) out.push_back(element);
    return out;
}

// Looks the element up by code instead of keeping a pointer, so one deleted since then gives null.
// It also gives null while OwnerList is not set.
TElement* TfrmElements::LastNew(const std::string& kind) const {
    auto it = lastNew_.find(kind);
    if (it == lastNew_.end() || !OwnerList) return nullptr;
    return dynamic_cast<TElement*>(OwnerList->getByBoCode(it->second));
}

void TfrmElements::SetCurrentRow(int row) {
    // A counter rather than a flag, so that nested moves work. It has to come down on an exception
    // too, or later moves by the user would no longer apply the detail's pending edits.
    ++ownMoves_;
    try {
        grid_->Core().SetRow(row);
    } catch (...) {
        --ownMoves_;
        throw;
    }
    --ownMoves_;
}

void TfrmElements::SelectOnly(int row) {
    SortGridCore& g = grid_->Core();
    if (g.Row() != row) SetCurrentRow(row);
    // Cleared after the move, so that anything the move itself selected goes as well.
    g.ClearSelection();
    g.SelectRow(row, true);
}

// ---------------------------------------------------------------------------------------------
// Rows

void TfrmElements::LoadRow(TElement* element) {
    if (!element) throw InternalError("LoadRow error");
    SortGridCore& g = grid_->Core();
    // Row 0 is the header, hence the + 1.
    const int row = CurrentIndex + 1;
    if (ZoneCol >= 0) g.SetCells(ZoneCol, row, ZoneNameOf(*element));
    if (AreaCol >= 0) g.SetCells(AreaCol, row, AreaText(element->GetelArea()));
    if (ConstructionCol >= 0) {
        // Emptied first, so that an element without a construction does not keep the name of the
        // row's previous one.
        g.SetCells(ConstructionCol, row, std::string());
        const TBunObject* construction = nullptr;
        if (Constructions) {
            // The code -1 means no construction is set. If exactly one exists, its name is shown
            // although the element is not changed here; a later SaveRow would find that name and
            // store its code.
            if (element->elConstruction != -1)
                construction = Constructions->getByBoCode(element->elConstruction);
            else if (Constructions->GetCount() == 1)
                construction = Constructions->GetItem(0);
        }
        if (construction) g.SetCells(ConstructionCol, row, construction->boName);
    }
    if (HeightCol >= 0) g.SetCells(HeightCol, row, std::to_string(Millimetres(element->elHeight)));
    if (LengthCol >= 0) g.SetCells(LengthCol, row, std::to_string(Millimetres(element->elLength)));
    if (OpeningCol >= 0) g.SetCells(OpeningCol, row, AreaText(element->elOpeningArea));
    if (CloseableCol >= 0) g.SetChecked(CloseableCol, row, element->elCloseable);
}

// Reads back area, construction, height and length. The zone, opening and closeable columns are
// for display and are not saved.
void TfrmElements::SaveRow(TElement* element) {
    if (!element) throw InternalError("SaveRow error");
    const SortGridCore& g = grid_->Core();
    const int row = CurrentIndex + 1;
    if (AreaCol >= 0) element->elArea = static_cast<float>(TextToFloat(g.Cells(AreaCol, row)));
    if (ConstructionCol >= 0 && Constructions) {
        // A name that is not found stores -1, the code for no construction. Without a
        // Constructions list the element keeps the code it has.
        const TConstruction* construction = Constructions->getByBoName(g.Cells(ConstructionCol, row), true);
        element->elConstruction = construction ? construction->boCode : -1;
    }
    // The cells hold millimetres and the element metres: "2500" is stored as 2.5.
    if (HeightCol >= 0)
        element->SetelHeight(static_cast<float>(TextToFloat(g.Cells(HeightCol, row)) / 1000));
    if (LengthCol >= 0)
        element->SetelLength(static_cast<float>(TextToFloat(g.Cells(LengthCol, row)) / 1000));
}

void TfrmElements::LoadRows() {
    ClearGrid();
    SortGridCore& g = grid_->Core();
    if (Elements) {
        BusyWhile busy;
        for (int i = 0; i < Elements->GetCount(); ++i) {
            // One row is added before each fill, so a spare row stays below the last element until
            // FinishLoad removes it.
            g.SetRowCount(g.RowCount() + 1);
            CurrentIndex = i;
            LoadRow(Elements->GetItem(i));
            SetRowObject(Elements->GetItem(i));
        }
    }
    FinishLoad();
    // Has to follow the fill, because it searches the rows for an element.
    EnableEditButtons(true);
    if (OwnerList) EnablePaste(ListFormat());
    if (IsControlShowing(grid_)) grid_->setFocus(Qt::OtherFocusReason);
    if (designVariation_) {
        int& remembered = RememberedRow();
        // With 3 elements the grid has 4 rows, so a remembered 7 is above 3 and becomes 1. The
        // reference writes the correction back to the variation.
        if (remembered <= 0 || remembered > g.RowCount() - 1) remembered = 1;
        // Made as the frame's own move, so a reload does not ask for the detail's pending edits.
        SetCurrentRow(remembered);
    }
}

void TfrmElements::RefreshSelectedRows() {
    if (!Elements) return;
    BusyWhile busy;
    for (int i = 0; i < Elements->GetCount(); ++i) {
        TElement* element = Elements->GetItem(i);
        // In a list filled by LoadSelectedRows, row i + 1 may hold another element than element i.
        // The comparison keeps such a row from being overwritten with the wrong values.
        if (grid_->Core().IsRowSelected(i + 1) && RowElement(i + 1) == element) {
            // CurrentIndex is left at the last row refreshed, so code that causes a selection
            // event must set it again afterwards.
            CurrentIndex = i;
            LoadRow(element);
        }
    }
}

// Two counters run here: i follows Elements and the source rows, shown follows the rows of this
// grid. With source rows 2 and 4 selected, elements 1 and 3 go to rows 1 and 2. Without a
// SourceGrid the list stays empty.
void TfrmElements::LoadSelectedRows() {
    ClearGrid();
    if (Elements && SourceGrid) {
        SortGridCore& g = grid_->Core();
        int shown = 0;
        for (int i = 0; i < Elements->GetCount(); ++i) {
            if (!SourceGrid->Core().IsRowSelected(i + 1)) continue;
            g.SetRowCount(g.RowCount() + 1);
            CurrentIndex = shown++;
            LoadRow(Elements->GetItem(i));
            SetRowObject(Elements->GetItem(i));
        }
    }
    FinishLoad();
}

// Pairs rows with elements by the same count as LoadSelectedRows. The selection in SourceGrid must
// not have changed since the load, or values would reach the wrong elements.
void TfrmElements::SaveSelectedRows() {
    if (!Elements || !SourceGrid) return;
    int shown = 0;
    for (int i = 0; i < Elements->GetCount(); ++i) {
        if (!SourceGrid->Core().IsRowSelected(i + 1)) continue;
        CurrentIndex = shown++;
        SaveRow(Elements->GetItem(i));
    }
}

// ---------------------------------------------------------------------------------------------
// The grid's events

void TfrmElements::GridSelectCell(bool& canSelect) {
    (void)canSelect;
    // Every move the user makes applies the detail's pending edits first, not only the first one:
    // otherwise the reload of the detail for the new row would silently drop them. Moves the
    // frame makes itself while it fills the grid are not the user's and apply nothing.
    if (ownMoves_ == 0 && OnBeforeSelect) OnBeforeSelect(*grid_);
}

void TfrmElements::GridRowSelected() {
    // Rows are rewritten before the content is told, so it finds their text up to date.
    RefreshSelectedRows();
    if (OnRowSelected) OnRowSelected(*grid_);
}

void TfrmElements::GridMouseUp(TMouseButton button, int y) {
    SortGridCore& g = grid_->Core();
    if (button == TMouseButton::mbRight) {
        // Converts to a grid row, where 0 is the header. A rowAt result of -1 becomes 0 and fails
        // the range test, so a right click outside the rows moves nothing.
        const int row = grid_->rowAt(y) + 1;
        // Calls SetRow directly and not SetCurrentRow: this is the user's move, and the pending
        // edits must be applied before it.
        if (row >= 1 && row < g.RowCount() && row != g.Row()) g.SetRow(row);
    }
    if (designVariation_) RememberedRow() = g.Row();
}

// ---------------------------------------------------------------------------------------------
// The buttons

void TfrmElements::ShowNewElement(TElement& element) {
    if (!Elements) throw InternalError("TfrmElements: no element list");
    CurrentIndex = Elements->GetCount();
    Elements->AddReference(&element);
    NewSteps();
    // Set again because the selection made in NewSteps can run RefreshSelectedRows, which changes
    // CurrentIndex.
    CurrentIndex = Elements->GetCount() - 1;
    SetRowObject(&element);
    LoadRow(&element);
    // Repeated after NewSteps, because the new row has its object only now; for a first element
    // the earlier call could find none.
    EnableEditButtons(true);
    if (designVariation_) RememberedRow() = grid_->Core().Row();
}

void TfrmElements::NewSteps() {
    InvalidateResults();
    SortGridCore& g = grid_->Core();
    const int count = Elements ? Elements->GetCount() : 0;
    // Expects the new element to be in Elements already. The first one uses the blank row 1, so
    // the grid grows from the second on: 2 rows for one element, 3 for two.
    if (count > 1) g.SetRowCount(g.RowCount() + 1);
    // Kept within the data rows: 3 elements in 4 rows select row 3, and an empty list selects row
    // 1.
    SelectOnly(std::max(1, std::min(count, g.RowCount() - 1)));
    if (OnElementsAdded) OnElementsAdded();
    EnableEditButtons(true);
}

void TfrmElements::btnCopyClick() {
    SetPasteState(TZorPasteCtrl::psCopied);
    std::unique_ptr<TElements> copied = MakeKindList();
    // The list just refers to the elements; if it owned them, its end would delete them from under
    // the model.
    copied->SetOwnsObjects(false);
    for (TElement* element : SelectedElements()) copied->AddReference(element);
    copied->CopyToClipboard(true);
    if (OwnerList) EnablePaste(copied->ClipboardFormat);
}

// Needs a non-null Elements, which both callers check. It leaves the grid empty, so they call
// LoadRows afterwards.
int TfrmElements::RemoveSelected() {
    std::vector<int> codes;
    for (TElement* element : SelectedElements()) {
        // Collected first, because ClearGrid removes the row objects through which the selection
        // leads to the elements.
        codes.push_back(element->boCode);
        if (!OwnList) element->Removed = true;
    }
    // Off the grid and out of the list before anything is freed.
    for (int code : codes) Elements->DeleteByBoCode(code);
    ClearGrid();
    if (OnElementsDeleted) OnElementsDeleted(codes);
    if (auto* partitions = dynamic_cast<TElmPartitions*>(Elements)) partitions->NumberPartitions();
    if (designVariation_) {
        // Lowered to the new last row: a remembered 5 with 3 elements left becomes 3. With none
        // left it becomes 0, which LoadRows turns into 1.
        int& remembered = RememberedRow();
        const int left = Elements->GetCount();
        while (remembered > left && remembered > 0) --remembered;
    }
    return static_cast<int>(codes.size());
}

void TfrmElements::btnCutClick() {
    if (!Elements) return;
    // Copies while the elements are still in the list. It also sets the copied state, so psCut has
    // to be set after it.
    btnCopyClick();
    InvalidateResults();
    SetPasteState(TZorPasteCtrl::psCut);
    RemoveSelected();
    LoadRows();
    EnableEditButtons(true);
}

void TfrmElements::btnPasteClick() {
    const std::string format = ListFormat();
    if (!OwnerList || !Elements || !TheClipboard().Has(format)) return;
    // Whatever was pasted before a failure stays: the grid and the content hear of it all the same.
    auto finish = [this] {
        InvalidateResults();
        SetPasteState(TZorPasteCtrl::psPasted);
        if (OnElementsAdded) OnElementsAdded();
        // Pasted elements are appended, so their last one is the last row, and LoadRows makes it
        // current.
        if (designVariation_) RememberedRow() = Elements->GetCount();
        LoadRows();
    };
    try {
        std::unique_ptr<TElements> read = MakeKindList();
        read->PasteFromClipboard(true);
        for (int i = 0; i < read->GetCount(); ++i) {
            // The list read from the clipboard ends with this block; what stays is the separate
            // copy, which OwnerList takes over and Elements refers to.
            TElement* copy = OwnerList->Add(CopyPasted(*read->GetItem(i)));
            // A copy keeps the codes of what it holds; renewed, no code occurs twice in the project.
            copy->RenewCodes();
            Elements->AddReference(copy);
        }
    } catch (...) {
        finish();
        // Passed on to the click handler, which shows the message.
        throw;
    }
    finish();
    const SortGridCore& g = grid_->Core();
    // LoadRows sets the current row but does not itself select it, and Copy, Cut and Delete act on
    // selected rows.
    if (!g.IsRowSelected(g.Row())) SelectOnly(g.Row());
}

void TfrmElements::btnDeleteClick() {
    if (!Elements) return;
    // Asks only when ConfirmDelete has not been answered beforehand.
    if (deleteAnswer_ == DeleteAnswer::None) ConfirmDelete();
    if (deleteAnswer_ == DeleteAnswer::Yes) {
        InvalidateResults();
        SetPasteState(TZorPasteCtrl::psNothing);
        RemoveSelected();
        LoadRows();
        const SortGridCore& g = grid_->Core();
        if (!g.IsRowSelected(g.Row())) SelectOnly(g.Row());
    }
    // An answer serves one Delete; the next one asks again.
    deleteAnswer_ = DeleteAnswer::None;
}

void TfrmElements::btnHelpClick() { Help().Help({HelpCommand::Context, ElementListHelp, {}}); }

// ---------------------------------------------------------------------------------------------
// External kinds

void TfrmExternalElements::LoadRow(TElement* element) {
    // Checked before the base fills its columns, so an element of another kind throws with the row
    // untouched.
    auto* external = dynamic_cast<TElmExternalElement*>(element);
    if (!external) throw InternalError("LoadRow error");
    TfrmElements::LoadRow(element);
    SortGridCore& g = grdMaster()->Core();
    const int row = CurrentIndex + 1;
    if (AzimuthCol >= 0) g.SetCells(AzimuthCol, row, std::to_string(external->GetexAzimuth()));
    if (PitchCol >= 0) g.SetCells(PitchCol, row, std::to_string(external->exPitch));
    if (FixedShadeCol >= 0) {
        const TBunObject* scheme = nullptr;
        // "None" is shown for the code -1, for a missing Shadings list and for a code that is not
        // found.
        if (Shadings && external->exFixedShade != -1) scheme = Shadings->getByBoCode(external->exFixedShade, true);
        g.SetCells(FixedShadeCol, row, scheme ? scheme->boName : std::string("None"));
    }
}

}  // namespace zor
