/*
 * Shows windows, doors and opaque louvres in grids and carries out New, Copy, Cut, Paste, Delete
 * and Edit on them. The common part works on Elements, which is either one wall's own list or a
 * gathered list of references to openings that the walls own, so additions and removals must reach
 * both. LoadRows rebuilds the grid and calls the kind's LoadRow with CurrentIndex set to the
 * zero-based row. The kinds supply their columns, the link to the parent wall and what a new
 * opening takes over from the last one made. The remembered row lives in the design variation and
 * outlasts a reload.
 */
#include "elements/openinglists.h"

#include <QHBoxLayout>
#include <cmath>

#include "building/designvariation.h"
#include "building/editrules.h"
#include "building/zone.h"
#include "common/controls.h"
#include "common/pastectrl.h"
#include "config/globals.h"
#include "elements/openingdlg.h"
#include "elements/openingdetails.h"
#include "main/mainwindow.h"
#include "platform/busywhile.h"
#include "platform/clipboard.h"
#include "platform/errors.h"
#include "platform/helprouter.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

struct Column {
    const char* caption;
    int width;
};

// Row 0 of the grid is the caption row, so data starts at row 1. The columns are numbered in the
// order of the list given, which must therefore agree with the col constants that LoadRow writes
// to.
void SetColumns(TSortGrid* grid, std::initializer_list<Column> columns) {
    SortGridCore& g = grid->Core();
    g.SetColCount(static_cast<int>(columns.size()));
    int c = 0;
    for (const Column& column : columns) {
        g.SetCells(c, 0, column.caption);
        g.SetColWidths(c, column.width);
        ++c;
    }
}

std::string MillimetreText(float metres) { return std::to_string(Millimetres(metres)); }
// Rounds to the nearest whole percent, halves away from zero: 12.5 gives "13" and 12.4 gives "12".
std::string PercentText(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

// Does nothing while there is no main window, so the lists can also work without one.
void ResultsInvalid() {
    if (frmMain) frmMain->InvalidateResults();
}
void PasteState(std::uint8_t state) {
    if (PasteCtrl) PasteCtrl->SetState(state);
}
bool RatingMode() { return frmMain && frmMain->RatingModeTicked(); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// What the three lists share

TfrmOpeningList::TfrmOpeningList(QWidget* parent) : TfrmExternalElements(parent) {
    btnEdit = MakeButton(pnlBottom, "btnEdit", QStringLiteral("&Edit"));
    auto* buttons = static_cast<QHBoxLayout*>(pnlBottom->layout());
    // Before the stretch that closes the button bar.
    buttons->insertWidget(buttons->count() - 1, btnEdit);
    btnEdit->setEnabled(false);
    // An exception must not leave a Qt slot, so whatever the edit throws ends here as a message
    // box.
    connect(btnEdit, &QPushButton::clicked, this, [this] {
        try {
            btnEditClick();
        } catch (const std::exception& e) {
            UI().MessageDlg(DefaultCaption(MsgDlgType::Error), e.what(), MsgDlgType::Error, mbOK);
        }
    });
    ChainTabOrder({grdMaster(), btnHelp, btnNew, btnCopy, btnCut, btnPaste, btnSelectAll, btnDelete, btnEdit});

    SortGridCore& g = grdMaster()->Core();
    // The handler already in place is kept and runs first, so its own handling of the click is
    // done before the right-click step looks at the row.
    auto baseMouseUp = g.OnMouseUp;
    g.OnMouseUp = [this, baseMouseUp](TMouseButton button, TShiftState shift, int x, int y) {
        if (baseMouseUp) baseMouseUp(button, shift, x, y);
        grdMasterMouseUp(button, x, y);
    };
    // Runs for each cell drawn. The caption row is left alone, and a column outside CheckColumns
    // keeps the value that checkBox came in with.
    g.OnGetCellFormat = [this](int col, int row, TGridDrawState, TFormatOptions&, bool& checkBox, bool&, bool&) {
        if (row < 1) return;
        for (int c : CheckColumns())
            if (c == col) checkBox = true;
    };
}

// A null wall means that no single wall is shown; New and Paste then refuse to work. Door and
// louvre lists are also told the wall's code, while a window list is left as it is.
void TfrmOpeningList::SetParentWall(TElmExternalWall* wall) {
    parentWall_ = wall;
    if (wall) {
        TElements& own = WallOpenings(*wall);
        if (auto* doors = dynamic_cast<TElmDoors*>(&own)) doors->ParentCode = wall->boCode;
        if (auto* louvres = dynamic_cast<TElmOpaqueLouvres*>(&own)) louvres->ParentCode = wall->boCode;
    }
}

// Returns a reference into the design variation, so callers assign to it directly. It throws
// without a variation, which is why callers test DesignVariation() first. The number is the same
// one for all three kinds of list.
int& TfrmOpeningList::RememberedRow() {
    if (!DesignVariation()) throw InternalError("TfrmOpeningList: no design variation");
    return DesignVariation()->LastOpeningRow;
}

// Gives the wall's position in its zone counting from 1, so an opening in the third wall gives 3.
// The wall must carry the code the opening names and also hold the opening in its list; otherwise,
// or without a zone, the result is -1.
int TfrmOpeningList::WallNumber(const TElement& opening) const {
    if (!Zones) return -1;
    auto* zone = dynamic_cast<TZone*>(Zones->getByBoCode(opening.elParentZone));
    if (!zone || !zone->ExternalWalls) return -1;
    const int wallCode = ParentWallCode(opening);
    for (int i = 0; i < zone->ExternalWalls->GetCount(); ++i) {
        auto* wall = static_cast<TElmExternalWall*>(zone->ExternalWalls->GetItem(i));
        if (wall->boCode == wallCode && WallOpenings(*wall).getByBoCode(opening.boCode)) return i + 1;
    }
    return -1;
}

// Counts a row only if an element is attached to it, so a grid with nothing but empty rows leaves
// Edit disabled. The loop stops at the first opening found.
void TfrmOpeningList::EnableEdit(bool flag) {
    bool anyOpening = false;
    const SortGridCore& g = grdMaster()->Core();
    for (int row = 1; flag && !anyOpening && row < g.RowCount(); ++row) anyOpening = RowElement(row) != nullptr;
    btnEdit->setEnabled(flag && anyOpening);
}

// The list only refers to openings that the walls own. Without this setting, clearing or
// destroying it would free openings still in use.
std::unique_ptr<TElements> TfrmOpeningList::NewGatheredList() const {
    std::unique_ptr<TElements> list = MakeKindList();
    list->SetOwnsObjects(false);
    return list;
}

// Earlier references are dropped first, so calling this again gives no duplicates. The order is
// that of the walls, then that of the openings within each wall.
void TfrmOpeningList::Gather(TElements& Gathered, const std::vector<TElmExternalWall*>& Walls) const {
    Gathered.Clear();
    for (TElmExternalWall* wall : Walls) {
        TElements& own = WallOpenings(*wall);
        for (int i = 0; i < own.GetCount(); ++i) Gathered.AddReference(own.GetItem(i));
    }
}

void TfrmOpeningList::CommitRemovals(TElements& Gathered, const TElements& Walls) const {
    // Runs backwards because Delete(i) moves the later items down; going forwards would skip the
    // item after each deletion.
    for (int i = Gathered.GetCount() - 1; i >= 0; --i) {
        TElement* opening = Gathered.GetItem(i);
        if (!opening->Removed) continue;
        // The code and the wall are read before anything is deleted, because the opening is freed
        // once its wall's list drops it. If the wall isn't found, only the reference goes.
        const int code = opening->boCode;
        auto* wall = dynamic_cast<TElmExternalWall*>(Walls.getByBoCode(ParentWallCode(*opening)));
        Gathered.Delete(i);
        if (wall) WallOpenings(*wall).DeleteByBoCode(code);
    }
}

// Finds the wall whose list really holds the opening with this code. The zone and wall codes are
// only a hint to avoid a search; NewOpening passes -1 for both and relies on the scan over every
// zone. Null means that no wall holds it, or that there are no zones.
TElmExternalWall* TfrmOpeningList::WallHolding(int code, int zoneCode, int wallCode) const {
    const TDesignVariation* dv = DesignVariation();
    if (!dv || !dv->Zones) return nullptr;
    auto holds = [this, code](TBunObject* item) {
        auto* wall = static_cast<TElmExternalWall*>(item);
        return WallOpenings(*wall).getByBoCode(code) ? wall : nullptr;
    };
    // The wall the opening names first; an opening whose links went astray is still found.
    if (TZone* zone = dv->Zones->getByBoCode(zoneCode, false); zone && zone->ExternalWalls)
        if (TBunObject* wall = zone->ExternalWalls->getByBoCode(wallCode))
            if (TElmExternalWall* found = holds(wall)) return found;
    for (TBunObject* zone : *dv->Zones) {
        const TElmExternalWalls* walls = static_cast<TZone*>(zone)->ExternalWalls.get();
        if (!walls) continue;
        for (TBunObject* wall : *walls)
            if (TElmExternalWall* found = holds(wall)) return found;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Rows

void TfrmOpeningList::LoadRows() {
    if (!Elements) return;
    // New openings go into the own list of the one wall shown in one zone; Paste needs that too.
    OwnerList = (OwnList && parentWall_ && ZoneCode != -1) ? Elements : nullptr;
    // OwnerList is settled before the grid is emptied and filled again, and the rows are then
    // counted from zero in shown.
    ClearGrid();
    SortGridCore& g = grdMaster()->Core();
    int shown = 0;
    {
        BusyWhile busy;
        for (int i = 0; i < Elements->GetCount(); ++i) {
            TElement* opening = Elements->GetItem(i);
            // Removed openings take no row, so the row follows shown and not i. With A, a removed
            // B and C, C has i = 2 but CurrentIndex 1 and stands in row 2.
            if (opening->Removed) continue;
            // The row has to exist before LoadRow writes its cells, and CurrentIndex has to be set
            // because LoadRow works out the row from it.
            g.SetRowCount(g.RowCount() + 1);
            CurrentIndex = shown++;
            LoadRow(opening);
            SetRowObject(opening);
        }
        AfterLoadRows();
    }
    FinishLoad();
    EnableEditButtons(true);
    EnableEdit(true);
    // Paste needs one definite wall in one definite zone to put the openings into.
    if (ZoneCode != -1 && parentWall_) EnablePaste(ListFormat());
    if (DesignVariation()) {
        // A remembered row of 0 or less becomes 1, the first data row. It is selected only if that
        // many rows are shown: 4 remembered with 3 rows leaves the current row alone.
        int& remembered = RememberedRow();
        if (remembered <= 0) remembered = 1;
        if (shown >= remembered) SetCurrentRow(remembered);
    }
}

void TfrmOpeningList::LoadSelectedRows() {
    // Fills the list inside the edit dialog from what is selected in the source grid. Without a
    // list or a source grid it just ends up empty. Unlike LoadRows it touches neither the
    // remembered row nor Paste.
    ClearGrid();
    if (Elements && SourceGrid) {
        SortGridCore& g = grdMaster()->Core();
        int shown = 0;
        for (int i = 0; i < Elements->GetCount(); ++i) {
            TElement* opening = Elements->GetItem(i);
            if (!SourceGrid->Core().IsRowSelected(i + 1) || opening->Removed) continue;
            g.SetRowCount(g.RowCount() + 1);
            CurrentIndex = shown++;
            LoadRow(opening);
            SetRowObject(opening);
        }
    }
    FinishLoad();
    EnableEditButtons(true);
    EnableEdit(true);
}

void TfrmOpeningList::RefreshSelectedRows() { TfrmExternalElements::RefreshSelectedRows(); }

// ---------------------------------------------------------------------------------------------
// The buttons

TElement* TfrmOpeningList::NewOpening(bool refreshRow) {
    // New can only work with a wall, because the opening is created by that wall's list and owned
    // by it.
    if (!parentWall_ || !Elements) throw InternalError("TfrmOpeningList.btnNewClick: no wall to add an opening to");
    TElements& own = WallOpenings(*parentWall_);
    std::unique_ptr<TBunObject> made = own.NewItem(true);
    auto fresh = std::unique_ptr<TElement>(dynamic_cast<TElement*>(made.release()));
    if (!fresh) throw InternalError("TfrmOpeningList.btnNewClick: not an element");
    // The template is the opening this list made last, wherever it went, as long as it exists.
    if (lastNewCode_ != -1)
        if (TElmExternalWall* wall = WallHolding(lastNewCode_, -1, -1))
            TakeTemplate(*fresh, *WallOpenings(*wall).getByBoCode(lastNewCode_, false));
    // Set only after the template lookup, so that the new opening can't be taken as its own
    // template. The value -1 means that this list has made none yet.
    lastNewCode_ = fresh->boCode;
    // Ownership passes to the wall's list here; the plain pointer is used from now on. A gathered
    // list gets a reference as well, but if Elements is the wall's own list a second entry would
    // be a duplicate.
    TElement* opening = own.Add(std::move(fresh));
    if (Elements != &own) Elements->AddReference(opening);
    NewSteps();
    // The new opening is the last item, so the row is tied to that index before LoadRow fills it.
    // With refreshRow false the cells are left to the caller.
    CurrentIndex = Elements->GetCount() - 1;
    SetRowObject(opening);
    if (refreshRow) LoadRow(opening);
    return opening;
}

void TfrmOpeningList::btnCopyClick() {
    PasteState(TZorPasteCtrl::psCopied);
    // The list only refers to the selected openings, so they stay where they are and survive when
    // it goes out of scope.
    std::unique_ptr<TElements> copied = NewGatheredList();
    for (TElement* opening : SelectedElements()) copied->AddReference(opening);
    copied->CopyToClipboard(true);
    if (ZoneCode != -1 && parentWall_) EnablePaste(copied->ClipboardFormat);
}

// Codes are collected instead of pointers, because the openings are freed along the way. With
// fromWalls false, openings leave Elements only.
void TfrmOpeningList::RemoveSelectedOpenings(bool fromWalls) {
    // Each opening leaves the list (and the grid) before it is freed in its own wall.
    std::vector<std::pair<TElements*, int>> owned;
    for (TElement* opening : SelectedElements()) {
        // If Elements owns its openings, deleting them there already frees them, so no wall is
        // looked up. For a gathered list the owning wall has to be found while the opening can
        // still be read.
        TElmExternalWall* wall = (fromWalls && !Elements->OwnsObjects())
                                     ? WallHolding(opening->boCode, opening->elParentZone, ParentWallCode(*opening))
                                     : nullptr;
        owned.emplace_back(wall ? &WallOpenings(*wall) : nullptr, opening->boCode);
    }
    // The rows point to the openings, so they go first; this must follow SelectedElements, which
    // needs the selection.
    ClearGrid();
    for (const auto& [wallList, code] : owned) {
        Elements->DeleteByBoCode(code);
        if (wallList) wallList->DeleteByBoCode(code);
    }
}

// Must run before the removal, as it compares with the rows still shown. RowCount includes the
// captions: with 5 openings it is 6, so a remembered row 5 becomes 4 while 3 stays 3. With a
// single opening 1 falls to 0, which LoadRows turns back into 1.
void TfrmOpeningList::ClampRememberedRow() {
    if (!DesignVariation()) return;
    int& remembered = RememberedRow();
    const int rows = grdMaster()->Core().RowCount();
    while (remembered >= rows - 1 && remembered > 0) --remembered;
}

void TfrmOpeningList::btnCutClick() {
    if (!Elements) return;
    // Copying comes first, while the openings still exist. It sets the paste state to copied, so
    // the cut state has to be set after it.
    btnCopyClick();
    ClampRememberedRow();
    ResultsInvalid();
    PasteState(TZorPasteCtrl::psCut);
    RemoveSelectedOpenings(true);
    LoadRows();
    EnableEditButtons(true);
    Changed();
    EnableEdit(true);
}

void TfrmOpeningList::btnDeleteClick() {
    if (!Elements) return;
    const bool yes = ConfirmDelete();
    // The stored answer is reset after each question, so the next deletion starts without one.
    deleteAnswer_ = DeleteAnswer::None;
    ClampRememberedRow();
    if (yes) {
        ResultsInvalid();
        PasteState(TZorPasteCtrl::psNothing);
        RemoveSelectedOpenings(true);
        LoadRows();
        const SortGridCore& g = grdMaster()->Core();
        // If the reload leaves the current row unselected, it is selected alone, so that the
        // buttons have an opening to work on.
        if (RowElement(g.Row()) && !g.IsRowSelected(g.Row())) SelectOnly(g.Row());
    }
    Changed();
}

std::unique_ptr<TElement> TfrmOpeningList::CopyPasted(TElement& read) {
    if (!parentWall_) throw InternalError("TfrmOpeningList.btnPasteClick: no wall to paste into");
    TElements& own = WallOpenings(*parentWall_);
    std::unique_ptr<TBunObject> made = own.NewItem(true);
    auto copy = std::unique_ptr<TElement>(dynamic_cast<TElement*>(made.release()));
    if (!copy) throw InternalError("TfrmOpeningList.btnPasteClick: not an element");
    // The copy brings along the source's own data, so zone, name and wall are set afterwards; set
    // earlier they could be overwritten.
    copy->CopyFrom(read, false);
    // ZoneCode can be -1 here when every zone is shown.
    copy->elParentZone = ZoneCode;
    copy->boName.clear();
    SetParentWallCode(*copy, parentWall_->boCode);
    return copy;
}

void TfrmOpeningList::btnPasteClick() {
    const std::string format = ListFormat();
    // With no list, no wall or nothing of this kind on the clipboard, only the Edit button is
    // brought up to date.
    if (!Elements || !parentWall_ || !TheClipboard().Has(format)) {
        EnableEdit(true);
        return;
    }
    TElements& own = WallOpenings(*parentWall_);
    // Whatever was pasted before a failure stays, and the list and the wall rows show it.
    auto finish = [this] {
        Changed();
        ResultsInvalid();
        PasteState(TZorPasteCtrl::psPasted);
        if (DesignVariation()) RememberedRow() = Elements->GetCount();
        LoadRows();
        EnableEdit(true);
    };
    try {
        std::unique_ptr<TElements> read = MakeKindList();
        read->PasteFromClipboard(true);
        for (int i = 0; i < read->GetCount(); ++i) {
            // A zone of -1 (every zone shown) becomes the wall's own.
            TElement* copy = own.Add(CopyPasted(*read->GetItem(i)));
            // Lookups and deletions go by boCode, so a pasted opening mustn't share its code with
            // the one it was copied from.
            copy->RenewCodes();
            if (Elements != &own) Elements->AddReference(copy);
        }
    } catch (...) {
        // The grid is brought into line with the model before the error goes on to the caller.
        finish();
        throw;
    }
    finish();
}

void TfrmOpeningList::btnHelpClick() { Help().Help({HelpCommand::Context, HelpTopic(), {}}); }

void TfrmOpeningList::grdMasterMouseUp(TMouseButton button, int x, int y) {
    if (button != TMouseButton::mbRight) return;
    TSortGrid* grid = grdMaster();
    const int col = grid->columnAt(x);
    // rowAt counts data rows from 0, while the grid core has the captions in row 0. Below the last
    // row rowAt gives -1, which becomes 0 and so no opening.
    const int row = grid->rowAt(y) + 1;
    const TElement* opening = RowElement(row);
    if (!opening) return;
    for (int c : CheckColumns())
        if (c == col) grid->Core().SetChecked(col, row, !CheckValue(*opening, col));
}

// Gives the list and the detail their sizes, then runs the dialog modally on the stack. The
// selected list is 75 high for all kinds. Changed is called only when the dialog ends with OK, so
// Cancel announces nothing.
int TfrmOpeningList::RunEditDialog(TfrmOpeningList* selected, TfrmElement* detail, const QString& caption,
                                   int listWidth, int detailHeight, int detailWidth, int dialogWidth,
                                   int helpContext) {
    selected->resize(listWidth, 75);
    selected->setEnabled(true);
    detail->resize(detailWidth, detailHeight);
    TfrmElmWindowDlg dialog(this);
    dialog.HelpContext = helpContext;
    dialog.setMinimumWidth(dialogWidth);
    const int result = dialog.Edit(*this, selected, detail, caption);
    if (result == mrOk) Changed();
    return result;
}

// ---------------------------------------------------------------------------------------------
// Windows

TfrmElmWindows::TfrmElmWindows(QWidget* parent) : TfrmOpeningList(parent) {
    setObjectName(QStringLiteral("frmElmWindows"));
    SetColumns(grdMaster(), {{"Zone", 100},
                             {"Wall", 30},
                             {"Window", 85},
                             {"Type", 60},
                             {"Construction", 200},
                             {"Height (mm)", 70},
                             {"Width (mm)", 65},
                             {"Area (m²)", 55},
                             {"Azimuth (°)", 65},
                             {"Indoor Covering", 100},
                             {"Outdoor Covering", 100},
                             {"Fixed Shade", 75},
                             {"Head Height (mm)", 100},
                             {"Horiz. Offset (mm)", 95},
                             {"Openable (%)", 75},
                             {"Insect Screens", 100},
                             {"Weather Stripped", 100},
                             {"Gap Size", 100}});
    // These tell the base class where the values common to all external elements go; the LoadRow
    // below leaves those columns to the base. Fixed shade is given for windows only.
    ZoneCol = colZone;
    ConstructionCol = colConstruction;
    HeightCol = colHeight;
    LengthCol = colWidth;
    AreaCol = colArea;
    AzimuthCol = colAzimuth;
    FixedShadeCol = colFixedShade;
    RemoveAccelerators();
}

void TfrmElmWindows::RemoveAccelerators() {
    TfrmOpeningList::RemoveAccelerators();
    StripAccelerator(btnEdit);
}

// The casts in this and the following methods are unchecked, so they may only be given windows;
// LoadRow is where a wrong kind is caught.
int TfrmElmWindows::ParentWallCode(const TElement& opening) const {
    return static_cast<const TElmWindow&>(opening).wiParentWall;
}
void TfrmElmWindows::SetParentWallCode(TElement& opening, int code) const {
    static_cast<TElmWindow&>(opening).wiParentWall = code;
}

// Any column other than weather stripping is answered with the insect screens, so ask only for
// columns in CheckColumns.
bool TfrmElmWindows::CheckValue(const TElement& opening, int col) const {
    const auto& window = static_cast<const TElmWindow&>(opening);
    return col == colWeatherStripped ? window.wiWeatherStripped : window.elHasInsectScreens;
}

// A new window takes over just the construction; coverings, head height and the rest stay as
// NewItem made them.
void TfrmElmWindows::TakeTemplate(TElement& opening, const TElement& Template) const {
    opening.elConstruction = Template.elConstruction;
}

void TfrmElmWindows::NotifyHost() {
    if (onNotifyHost_) onNotifyHost_(*this);
}

void TfrmElmWindows::LoadRow(TElement* element) {
    auto* window = dynamic_cast<TElmWindow*>(element);
    if (!window) throw InternalError("TfrmElmWindows.LoadRow error");
    TfrmExternalElements::LoadRow(element);
    SortGridCore& g = grdMaster()->Core();
    // CurrentIndex counts openings from 0 and the captions fill row 0, so index 0 is written to
    // row 1.
    const int row = CurrentIndex + 1;
    g.SetCells(colWall, row, std::to_string(WallNumber(*window)));
    g.SetCells(colWindow, row, window->boName);
    // The at() call throws if the stored covering lies outside the table of names, instead of
    // reading past its end.
    g.SetCells(colOutdoorCovering, row, gOutdoorCoveringNames.at(static_cast<std::size_t>(window->wiOutdoorCovering)));
    g.SetCells(colIndoorCovering, row, gIndoorCoveringNames.at(static_cast<std::size_t>(window->wiIndoorCovering)));
    g.SetCells(colHeadHeight, row, MillimetreText(window->wiHeadHeight));
    g.SetCells(colHorizontalOffset, row, MillimetreText(window->wiHorizontalOffset));
    g.SetCells(colType, row, gWindowTypeNames.at(static_cast<std::size_t>(window->wiWindowType)));
    g.SetCells(colOpenable, row, PercentText(window->elOpeningArea));
    g.SetChecked(colInsectScreens, row, window->elHasInsectScreens);
    g.SetChecked(colWeatherStripped, row, window->wiWeatherStripped);
    // A weather-stripped window has no gap to show, so the cell is blank even though wiGapSize
    // keeps its value.
    g.SetCells(colGapSize, row,
               window->wiWeatherStripped ? std::string()
                                         : gWindowGapSizeNames.at(static_cast<std::size_t>(window->wiGapSize)));
    // Rating mode fixes the indoor covering; the model follows without a change notice.
    if (RatingMode()) {
        // Has to come after the normal covering cell above, which it replaces. Merely showing a
        // window in rating mode therefore changes the window itself.
        g.SetCells(colIndoorCovering, row, gIndoorCoveringNames[icHollandBlinds]);
        window->wiIndoorCovering = icHollandBlinds;
    }
}

void TfrmElmWindows::ChangeOfRatingMode() {
    // Only switching the mode on has an effect here; switching it off leaves the Holland blinds,
    // as the earlier coverings aren't kept.
    if (!RatingMode() || !Elements) return;
    SortGridCore& g = grdMaster()->Core();
    for (int i = 0; i < Elements->GetCount(); ++i) {
        auto* window = dynamic_cast<TElmWindow*>(Elements->GetItem(i));
        if (!window || window->Removed) continue;
        window->wiIndoorCovering = icHollandBlinds;
        // Removed windows take no row, so item i isn't sure to be in row i + 1; the check keeps
        // the text out of another window's row.
        if (i + 1 < g.RowCount() && RowElement(i + 1) == window)
            g.SetCells(colIndoorCovering, i + 1, gIndoorCoveringNames[icHollandBlinds]);
    }
}

void TfrmElmWindows::btnNewClick() {
    NewOpening(true);
    EnableEdit(true);
    if (DesignVariation()) RememberedRow() = grdMaster()->Core().Row();
    // The wall's net area shrinks at once, as with a new door.
    Changed();
}

void TfrmElmWindows::btnEditClick() {
    auto* selected = new TfrmElmWindows(this);
    auto* detail = new TfrmElmWindow(this);
    // The callback runs after each load of the detail and when edits are given up, so the host can
    // follow while the dialog is open. The call after the dialog covers its closing, whichever
    // button was used.
    detail->SetOnLoaded([this] { NotifyHost(); });
    RunEditDialog(selected, detail, QStringLiteral("Selected Windows"), 615, 300, 615, 630, 2220);
    NotifyHost();
}

// ---------------------------------------------------------------------------------------------
// Doors

TfrmElmDoors::TfrmElmDoors(QWidget* parent) : TfrmOpeningList(parent) {
    setObjectName(QStringLiteral("frmElmDoors"));
    // The head height has no column for doors, although a new door takes it over from its
    // template. Type, coverings and fixed shade are window columns only.
    SetColumns(grdMaster(), {{"Zone", 100},
                             {"Wall", 30},
                             {"Door", 85},
                             {"Construction", 200},
                             {"Height (mm)", 70},
                             {"Width (mm)", 65},
                             {"Area (m²)", 55},
                             {"Azimuth (°)", 45},
                             {"Horiz. Offset (mm)", 95},
                             {"Openable (%)", 70},
                             {"Insect Screen", 100},
                             {"Weather Stripped", 100},
                             {"Gap Size", 100}});
    ZoneCol = colZone;
    ConstructionCol = colConstruction;
    HeightCol = colHeight;
    LengthCol = colWidth;
    AreaCol = colArea;
    AzimuthCol = colAzimuth;
    RemoveAccelerators();
}

void TfrmElmDoors::RemoveAccelerators() {
    TfrmOpeningList::RemoveAccelerators();
    StripAccelerator(btnEdit);
}

int TfrmElmDoors::ParentWallCode(const TElement& opening) const {
    return static_cast<const TElmDoor&>(opening).doParentWall;
}
void TfrmElmDoors::SetParentWallCode(TElement& opening, int code) const {
    static_cast<TElmDoor&>(opening).doParentWall = code;
}

bool TfrmElmDoors::CheckValue(const TElement& opening, int col) const {
    const auto& door = static_cast<const TElmDoor&>(opening);
    return col == colWeatherStripped ? door.doWeatherStripped : door.elHasInsectScreens;
}

// Besides the construction, a new door takes over head height and insect screens, which a new
// window doesn't.
void TfrmElmDoors::TakeTemplate(TElement& opening, const TElement& Template) const {
    auto& door = static_cast<TElmDoor&>(opening);
    door.doHeadHeight = static_cast<const TElmDoor&>(Template).doHeadHeight;
    door.elConstruction = Template.elConstruction;
    door.elHasInsectScreens = Template.elHasInsectScreens;
}

void TfrmElmDoors::LoadRow(TElement* element) {
    auto* door = dynamic_cast<TElmDoor*>(element);
    if (!door) throw InternalError("TfrmElmDoors.LoadRow error");
    TfrmExternalElements::LoadRow(element);
    SortGridCore& g = grdMaster()->Core();
    const int row = CurrentIndex + 1;
    g.SetCells(colWall, row, std::to_string(WallNumber(*door)));
    g.SetCells(colDoor, row, door->boName);
    g.SetCells(colHorizontalOffset, row, MillimetreText(door->doHorizontalOffset));
    g.SetCells(colOpenable, row, PercentText(door->elOpeningArea));
    g.SetChecked(colInsectScreen, row, door->elHasInsectScreens);
    g.SetChecked(colWeatherStripped, row, door->doWeatherStripped);
    // As with windows, the gap is shown only without weather stripping, and a size outside the
    // table throws.
    g.SetCells(colGapSize, row,
               door->doWeatherStripped ? std::string() : gDoorGapSizeNames.at(static_cast<std::size_t>(door->doGapSize)));
}

void TfrmElmDoors::btnNewClick() {
    NewOpening(true);
    Changed();
    EnableEdit(true);
    // Remembers the grid's current row, so that the next LoadRows returns to it.
    if (DesignVariation()) RememberedRow() = grdMaster()->Core().Row();
}

void TfrmElmDoors::btnEditClick() {
    auto* selected = new TfrmElmDoors(this);
    auto* detail = new TfrmElmDoor(this);
    RunEditDialog(selected, detail, QStringLiteral("Selected Doors"), 582, 300, 582, 600, 2230);
}

// ---------------------------------------------------------------------------------------------
// Opaque louvres

TfrmElmOpaqueLouvres::TfrmElmOpaqueLouvres(QWidget* parent) : TfrmOpeningList(parent) {
    setObjectName(QStringLiteral("frmElmOpaqueLouvres"));
    // There are no columns for weather stripping and gap, because the louvre detail doesn't write
    // them either.
    SetColumns(grdMaster(), {{"Zone", 100},
                             {"Wall", 30},
                             {"Opaque Louvre", 85},
                             {"Construction", 200},
                             {"Height (mm)", 70},
                             {"Width (mm)", 65},
                             {"Area (m²)", 55},
                             {"Azimuth (°)", 45},
                             {"Horiz. Offset (mm)", 95},
                             {"Openable (%)", 70},
                             {"Insect Screens", 100}});
    ZoneCol = colZone;
    ConstructionCol = colConstruction;
    HeightCol = colHeight;
    LengthCol = colWidth;
    AreaCol = colArea;
    AzimuthCol = colAzimuth;
    RemoveAccelerators();
}

void TfrmElmOpaqueLouvres::RemoveAccelerators() {
    TfrmOpeningList::RemoveAccelerators();
    StripAccelerator(btnEdit);
}

int TfrmElmOpaqueLouvres::ParentWallCode(const TElement& opening) const {
    return static_cast<const TElmOpaqueLouvre&>(opening).olParentWall;
}
void TfrmElmOpaqueLouvres::SetParentWallCode(TElement& opening, int code) const {
    static_cast<TElmOpaqueLouvre&>(opening).olParentWall = code;
}

// Insect screens are the louvres' single check column, so the column number isn't looked at.
bool TfrmElmOpaqueLouvres::CheckValue(const TElement& opening, int) const { return opening.elHasInsectScreens; }

// Head height and construction carry over to a new louvre; insect screens don't, unlike with
// doors.
void TfrmElmOpaqueLouvres::TakeTemplate(TElement& opening, const TElement& Template) const {
    auto& louvre = static_cast<TElmOpaqueLouvre&>(opening);
    louvre.olHeadHeight = static_cast<const TElmOpaqueLouvre&>(Template).olHeadHeight;
    louvre.elConstruction = Template.elConstruction;
}

void TfrmElmOpaqueLouvres::LoadRow(TElement* element) {
    auto* louvre = dynamic_cast<TElmOpaqueLouvre*>(element);
    if (!louvre) throw InternalError("TfrmElmOpaqueLouvres.LoadRow error");
    TfrmExternalElements::LoadRow(element);
    SortGridCore& g = grdMaster()->Core();
    const int row = CurrentIndex + 1;
    g.SetCells(colWall, row, std::to_string(WallNumber(*louvre)));
    g.SetCells(colLouvre, row, louvre->boName);
    g.SetCells(colHorizontalOffset, row, MillimetreText(louvre->olHorizontalOffset));
    g.SetCells(colOpenable, row, PercentText(louvre->elOpeningArea));
    g.SetChecked(colInsectScreens, row, louvre->elHasInsectScreens);
}

void TfrmElmOpaqueLouvres::btnNewClick() {
    NewOpening(true);
    EnableEdit(true);
    if (DesignVariation()) RememberedRow() = grdMaster()->Core().Row();
}

void TfrmElmOpaqueLouvres::btnEditClick() {
    auto* selected = new TfrmElmOpaqueLouvres(this);
    auto* detail = new TfrmElmOpaqueLouvre(this);
    // The detail is 265 high instead of the 300 of the other kinds, since its weather stripping
    // and gap controls are hidden.
    RunEditDialog(selected, detail, QStringLiteral("Selected Opaque Louvres"), 582, 265, 582, 600, 2240);
}

}  // namespace zor
