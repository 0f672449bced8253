/*
 * Shows a building's zones as a grid, one row per zone, and adds, duplicates or deletes them
 * through the buttons beneath. Row 0 holds the captions, so the zone at index i sits in row i + 1,
 * and a pointer stored in column 0 ties the row to its zone. LoadRow writes to the row that
 * CurrentZoneIndex names, so its callers set that index first. It also records each row's window
 * mark in marks_, which the painting, the cell format and the hint read later. Selection changes,
 * edits and deletions reach the rest of the page through optional callbacks and the Content
 * pointer.
 */
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "building/editrules.h"
#include "common/controls.h"
#include "common/loadingscope.h"
#include "common/marginpanel.h"
#include "common/newname.h"
#include "config/globals.h"
#include "platform/busywhile.h"
#include "platform/errors.h"
#include "platform/userinterface.h"
#include "zones/zonespage.h"

namespace zor {

namespace {
constexpr int ZonesHelp = 1810;
constexpr int Margin = 9;

std::string TwoDecimals(double value) { return AreaText(value); }

// The ticked or crossed box of the window-area column, drawn in code in the place of the symbol
// font's glyphs: a box with a tick or a cross, thicker when red.
void PaintMark(QPainter& painter, const QRect& cell, bool ticked, bool red) {
    const int side = red ? 13 : 12;
    // Integer halves place the box: a side of 13 leaves 6 pixels on either side of the centre, a
    // side of 12 leaves 6 before it and 5 after.
    const QRect box(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side);
    const QColor colour = red ? QColor(Qt::red) : QColor(Qt::black);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(colour, red ? 2.0 : 1.2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // An outline drawn with a pen reaches one pixel past the rectangle's width and height, so both
    // are cut by one to keep the box at its side.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (ticked) {
        // The tick's corners are fractions of the side, so it scales with the box: for a side of
        // 12 they lie at (2.4, 6.6), (5.04, 9.36) and (9.84, 2.64) from the top left.
        const QPointF a(box.left() + side * 0.2, box.top() + side * 0.55);
        const QPointF b(box.left() + side * 0.42, box.top() + side * 0.78);
        const QPointF c(box.left() + side * 0.82, box.top() + side * 0.22);
        painter.drawPolyline(QPolygonF({a, b, c}));
    } else {
        const int inset = side / 4;
        painter.drawLine(box.left() + inset, box.top() + inset, box.right() - inset, box.bottom() - inset);
        painter.drawLine(box.left() + inset, box.bottom() - inset, box.right() - inset, box.top() + inset);
    }
    painter.restore();
}
}  // namespace

// Runs the handler inside a try block because Qt does not support exceptions passing out of a
// slot; a std::exception ends as an error box instead. The context object bounds the connection's
// life, so the handler is not called once that object is destroyed.
void ConnectClick(QPushButton* button, QObject* context, std::function<void()> handler) {
    QObject::connect(button, &QPushButton::clicked, context, [handler = std::move(handler)] {
        try {
            handler();
        } catch (const std::exception& e) {
            UI().MessageDlg(DefaultCaption(MsgDlgType::Error), e.what(), MsgDlgType::Error, mbOK);
        }
    });
}

TfrmZones::TfrmZones(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmZones"));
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
    grdMaster = new TSortGrid(c);
    grdMaster->setObjectName(QStringLiteral("grdMaster"));
    grdMaster->setFocusPolicy(Qt::ClickFocus);
    middle->addWidget(pnlLeft);
    middle->addWidget(grdMaster, 1);
    middle->addWidget(pnlRight);
    outer->addLayout(middle, 1);

    pnlBottom = MarginPanel(c, "pnlBottom", 0, 49);
    auto* buttons = new QHBoxLayout(pnlBottom);
    buttons->setContentsMargins(40, 16, Margin, 8);
    buttons->setSpacing(13);
    btnNew = MakeButton(pnlBottom, "btnNew", QStringLiteral("&New"));
    btnDuplicate = MakeButton(pnlBottom, "btnDuplicate", QStringLiteral("D&uplicate"));
    btnDelete = MakeButton(pnlBottom, "btnDelete", QStringLiteral("&Delete"));
    btnSelectAll = MakeButton(pnlBottom, "btnSelectAll", QStringLiteral("&Select All"));
    btnHelp = MakeButton(pnlBottom, "btnHelp", QStringLiteral("&Help"));
    for (QPushButton* b : {btnNew, btnDuplicate, btnDelete, btnSelectAll, btnHelp}) buttons->addWidget(b);
    buttons->addStretch(1);
    outer->addWidget(pnlBottom);

    SortGridCore& g = grdMaster->Core();
    g.SetColCount(ColumnCount);
    g.SetDefaultRowHeight(18);
    g.SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goColSizing |
                 goRowSelect);
    g.SetMultiSelect(true);
    // Rows must keep the order of Zones, since row - 1 is used as the index of the zone; sorting
    // the grid would break that.
    g.SortOptions().CanSort = false;
    // The captions and one blank row. An empty list keeps that blank row, and ClearGrid returns to
    // the same state.
    g.SetRowCount(2);
    // The entries stand in column order and must match the col constants that LoadRow writes by.
    const struct {
        const char* caption;
        int width;
    } columns[ColumnCount] = {{"Name", 340},        {"Type", 135},       {"Volume (m\u00b3)", 60},
                              {"Floor Height (m)", 80}, {"Max. Ceil. Height (m)", 100}, {"Reflective", 60},
                              {"Heated", 50},       {"Cooled", 50},      {"Window Area > 15%", 100}};
    for (int col = 0; col < ColumnCount; ++col) {
        g.SetCells(col, 0, columns[col].caption);
        g.SetColWidths(col, columns[col].width);
    }
    g.OnRowSelected = [this] { grdMasterRowSelected(); };
    g.OnGetCellFormat = [this](int col, int row, TGridDrawState, TFormatOptions& format, bool& checkBox, bool&,
                               bool&) { grdMasterGetCellFormat(col, row, format, checkBox); };
    g.OnMouseUp = [this](TMouseButton button, TShiftState shift, int x, int y) { grdMasterMouseUp(button, shift, x, y); };
    g.OnSelectCell = [this](int, int, bool&) { grdMasterSelectCell(); };
    g.OnTopLeftChanged = [this] { grdMasterTopLeftChanged(); };
    // The ticks show the zones; a click on one changes nothing but its picture, which the zone's
    // own value puts back.
    g.OnSetChecked = [this](int, int row, bool) {
        if (Program().IsLoading) return;
        if (TZone* zone = RowZone(row)) {
            // LoadRow finds its row through this index: a click in row 3 sets it to 2, and row 3
            // is written again.
            CurrentZoneIndex = row - 1;
            LoadRow(zone);
        }
    };
    grdMaster->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, TGridDrawState) {
        drawWindowMark(painter, col, row, rect);
    };

    ConnectClick(btnNew, this, [this] { btnNewClick(); });
    ConnectClick(btnDuplicate, this, [this] { btnDuplicateClick(); });
    ConnectClick(btnDelete, this, [this] { btnDeleteClick(); });
    ConnectClick(btnSelectAll, this, [this] { btnSelectAllClick(); });
    ConnectClick(btnHelp, this, [this] { btnHelpClick(); });
    ChainTabOrder({btnNew, btnDuplicate, btnDelete, btnSelectAll, btnHelp});
    resize(784, 279);
}

TfrmZones::~TfrmZones() {
    // The grid's handlers reach this frame; none may run while its members go.
    SortGridCore& g = grdMaster->Core();
    g.OnRowSelected = nullptr;
    g.OnGetCellFormat = nullptr;
    g.OnMouseUp = nullptr;
    g.OnSelectCell = nullptr;
    g.OnTopLeftChanged = nullptr;
    g.OnSetChecked = nullptr;
    grdMaster->OnDrawCell = nullptr;
}

void TfrmZones::invalidateResults() {
    if (OnInvalidateResults) OnInvalidateResults();
}

// Gives null for the caption row, for a row outside the grid and for a row with no zone attached,
// so callers test the result before use. The grid only points at zones; Zones holds them.
TZone* TfrmZones::RowZone(int row) const {
    const SortGridCore& g = grdMaster->Core();
    if (row < 1 || row >= g.RowCount()) return nullptr;
    return static_cast<TZone*>(g.Objects(0, row));
}

// Sums the column widths, counting a negative one as zero. The widths set in the constructor give
// 340 + 135 + 60 + 80 + 100 + 60 + 50 + 50 + 100 = 975. Grid lines are not included.
int TfrmZones::GridWidth() const {
    const SortGridCore& g = grdMaster->Core();
    int width = 0;
    for (int col = 0; col < g.ColCount(); ++col) width += std::max(0, g.ColWidths(col));
    return width;
}

// ---------------------------------------------------------------------------------------------
// Rows

void TfrmZones::LoadRow(TZone* zone) {
    if (!zone) throw InternalError("TfrmZones LoadRow error");
    SortGridCore& g = grdMaster->Core();
    // The row comes from CurrentZoneIndex, not from the zone passed in, so a stale index would
    // write this zone's values over another row.
    const int row = CurrentZoneIndex + 1;
    LoadingScope loading;
    g.SetCells(colName, row, zone->boName);
    const auto type = static_cast<std::size_t>(zone->znType);
    // A type outside the name table leaves the cell blank. The cast to an unsigned type makes a
    // negative value huge, so the one comparison covers both ends.
    g.SetCells(colType, row, type < gZoneTypeNames.size() ? gZoneTypeNames[type] : "");
    g.SetCells(colVolume, row, TwoDecimals(zone->znVolume));
    g.SetCells(colFloorHeight, row, TwoDecimals(zone->znFloorHeight));
    g.SetCells(colCeilingHeight, row, TwoDecimals(zone->znCeilingHeight));
    g.SetChecked(colReflective, row, zone->znIsReflective);
    g.SetChecked(colHeated, row, zone->znIsHeated);
    g.SetChecked(colCooled, row, zone->znIsCooled);
    const bool passes = zone->WindowRatioAtLeast15();
    // The cell's text names the symbol for what reads the grid as text; the box itself is drawn.
    g.SetCells(colWindowArea, row, passes ? "\u2611" : "\u2612");
    // marks_ is indexed by grid row, with slot 0 unused: index 4 means row 5 and needs 6 slots. It
    // only grows here; ClearGrid empties it.
    if (static_cast<int>(marks_.size()) < row + 1) marks_.resize(row + 1);
    // Kept so that painting and formatting a cell need not work out the window ratio again. A
    // change to the zone shows in the mark only after its row is loaded again.
    marks_[row] = {true, passes, WindowMarkIsRed(zone->znType, passes)};
}

// A row without a zone, or one not loaded since marks_ was emptied, gets a default mark instead of
// a read past the end.
TfrmZones::WindowMark TfrmZones::WindowMarkOf(int row) const {
    if (!RowZone(row) || row >= static_cast<int>(marks_.size())) return {};
    return marks_[row];
}

void TfrmZones::ClearGrid() {
    SortGridCore& g = grdMaster->Core();
    for (int row = 1; row < g.RowCount(); ++row) g.SetObjects(0, row, nullptr);
    g.SetRowCount(2);
    for (int col = 0; col < g.ColCount(); ++col) g.SetCells(col, 1, std::string());
    marks_.clear();
}

// Ends a fill by removing the spare last row. Three zones make the grid 2 + 3 = 5 rows, with zones
// in rows 1 to 3, and this cuts it to 4. With no zones the grid has 2 rows and the blank one
// stays. Run it once per fill: a second call with two or more zones would drop a real zone's row.
void TfrmZones::FinishLoad() {
    grdMasterRowSelected();
    SortGridCore& g = grdMaster->Core();
    if (g.RowCount() >= 3) {
        // The spare row the fill leaves goes; the current row stays inside the grid.
        if (g.Row() >= g.RowCount() - 1) g.SetRow(g.RowCount() - 2);
        g.SetObjects(0, g.RowCount() - 1, nullptr);
        g.SetRowCount(g.RowCount() - 1);
    }
}

void TfrmZones::LoadRows() {
    if (!Zones) return;
    LoadingScope loading;
    ClearGrid();
    SortGridCore& g = grdMaster->Core();
    {
        BusyWhile busy;
        for (int i = 0; i < Zones->GetCount(); ++i) {
            // The row count goes up before the zone is written, and as the grid starts with a
            // blank row, the fill stays one row ahead; FinishLoad takes the extra row off.
            g.SetRowCount(g.RowCount() + 1);
            CurrentZoneIndex = i;
            LoadRow(Zones->GetItem(i));
            g.SetObjects(0, i + 1, Zones->GetItem(i));
        }
    }
    grdMaster->setEnabled(Zones->GetCount() > 0);
    if (IsControlShowing(grdMaster) && grdMaster->isEnabled()) grdMaster->setFocus(Qt::OtherFocusReason);
    FinishLoad();
    // Comes after FinishLoad, whose selection handler sets the Duplicate button by the number of
    // selected rows; this sets it again by the number of zones alone.
    setupMisc();
    if (designVariation_) {
        int row = designVariation_->dvLastEditedZoneIndex;
        // The saved value is a grid row counted from 1, despite its name. One that no longer fits
        // falls back to the first zone: a saved 5 with three zones, so 4 grid rows, becomes 1.
        if (row <= 0 || row > g.RowCount() - 1) row = 1;
        if (g.Row() != row) g.SetRow(row);
        if (!g.IsRowSelected(row)) SelectCurrentRowOnly();
    }
}

void TfrmZones::RefreshSelectedRows() {
    if (!Zones) return;
    for (int i = 0; i < Zones->GetCount(); ++i) {
        TZone* zone = Zones->GetItem(i);
        // The pointer check skips rows that do not match Zones, such as those ClearGrid has just
        // emptied. CurrentZoneIndex is left at the last row refreshed.
        if (grdMaster->Core().IsRowSelected(i + 1) && RowZone(i + 1) == zone) {
            CurrentZoneIndex = i;
            LoadRow(zone);
        }
    }
    grdMaster->viewport()->update();
}

// Does the work of RefreshSelectedRows for each row whose zone matches, selected or not.
void TfrmZones::RefreshAllRows() {
    if (!Zones) return;
    for (int i = 0; i < Zones->GetCount(); ++i) {
        TZone* zone = Zones->GetItem(i);
        if (RowZone(i + 1) == zone) {
            CurrentZoneIndex = i;
            LoadRow(zone);
        }
    }
    grdMaster->viewport()->update();
}

// Sets the buttons from the number of zones alone. New and Duplicate stop at MaxZonesOnPage, while
// Select All and Delete need at least one zone.
void TfrmZones::setupMisc() {
    const int count = Zones ? Zones->GetCount() : 0;
    btnNew->setEnabled(count < MaxZonesOnPage);
    btnDuplicate->setEnabled(count >= 1 && count < MaxZonesOnPage);
    btnSelectAll->setEnabled(count > 0);
    btnDelete->setEnabled(count > 0);
}

void TfrmZones::SelectAllRows() {
    BusyWhile busy;
    SortGridCore& g = grdMaster->Core();
    for (int row = 1; row < g.RowCount(); ++row) g.SelectRow(row, true);
}

void TfrmZones::SelectCurrentRowOnly() {
    SortGridCore& g = grdMaster->Core();
    g.ClearSelection();
    g.SelectRow(g.Row(), true);
}

// ---------------------------------------------------------------------------------------------
// The grid's events

void TfrmZones::grdMasterRowSelected() {
    SortGridCore& g = grdMaster->Core();
    const int count = Zones ? Zones->GetCount() : 0;
    // Duplicating needs exactly one source row, so a multiple selection disables the button, as
    // does a full page.
    btnDuplicate->setEnabled(g.SelectedCount() == 1 && count < MaxZonesOnPage);
    // Selected rows are reloaded before OnZoneSelected is called, so the listener and the hint
    // below work with current marks.
    RefreshSelectedRows();
    if (OnZoneSelected) OnZoneSelected(*grdMaster);
    if (!Zones) return;
    for (int i = 0; i < count; ++i) {
        if (!g.IsRowSelected(i + 1)) continue;
        TZone* zone = Zones->GetItem(i);
        // Uses the stored mark if the row has one and otherwise asks the zone. The loop stops at
        // the first selected zone, so that one decides the hint for the whole grid; with none
        // selected the previous hint stays.
        const bool passes = WindowMarkOf(i + 1).Shown ? WindowMarkOf(i + 1).Ticked : zone->WindowRatioAtLeast15();
        grdMaster->setToolTip(WindowHintApplies(zone->znType, passes) ? QString::fromUtf8(WindowRatioHint) : QString());
        break;
    }
}

void TfrmZones::grdMasterGetCellFormat(int col, int row, TFormatOptions& format, bool& checkBox) {
    if (row == 0) return;
    // The range test relies on the Reflective, Heated and Cooled columns being next to each other.
    if (col >= colReflective && col <= colCooled) checkBox = true;
    if (col == colWindowArea && RowZone(row)) {
        const WindowMark mark = WindowMarkOf(row);
        format.AlignmentHorz = TAlignment::taCenter;
        format.AlignmentVert = TVertAlignment::taMiddle;
        format.Font.Color = mark.Red ? clRed : clBlack;
        format.Font.Bold = mark.Red;
    }
}

void TfrmZones::drawWindowMark(QPainter& painter, int col, int row, const QRect& rect) const {
    if (col != colWindowArea || row == 0) return;
    const WindowMark mark = WindowMarkOf(row);
    if (!mark.Shown) return;
    // Lays a plain ground in the selected or normal colour under the mark, one pixel short of each
    // edge.
    painter.fillRect(rect.adjusted(1, 1, -1, -1), grdMaster->Core().IsRowSelected(row)
                                                       ? grdMaster->palette().color(QPalette::Highlight)
                                                       : grdMaster->palette().color(QPalette::Base));
    PaintMark(painter, rect, mark.Ticked, mark.Red);
}

void TfrmZones::grdMasterMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    const TShiftState modifiers = shift & (ssShift | ssAlt | ssCtrl);
    // True only for a left click with Ctrl and no other modifier; Ctrl with Shift gives false.
    Program().CtrlClicked = button == TMouseButton::mbLeft && modifiers == ssCtrl;
    SortGridCore& g = grdMaster->Core();
    if (button == TMouseButton::mbRight) {
        // The view's rows are counted without the captions, hence the + 1. A miss reported as -1
        // becomes row 0 and fails the test below, while a missed column falls back to column 0.
        const int row = grdMaster->rowAt(y) + 1;
        const int col = std::max(0, grdMaster->columnAt(x));
        if (row >= 1 && row < g.RowCount()) g.GotoCell(col, row, true);
        if (OnZoneSelected) grdMasterRowSelected();
    }
    if (designVariation_) designVariation_->dvLastEditedZoneIndex = g.Row();
    if (modifiers & (ssCtrl | ssShift))
        ListScrolled = false;
    else if (ListScrolled)
        ListScrolled = false;
}

void TfrmZones::grdMasterTopLeftChanged() { ListScrolled = true; }

void TfrmZones::grdMasterSelectCell() {
    // btnNewClick calls OnBeforeLeave itself before it raises AddingZone, so a move to another row
    // during the adding does not call it again.
    if (OnBeforeLeave && !AddingZone) OnBeforeLeave(*grdMaster);
}

// ---------------------------------------------------------------------------------------------
// The buttons

std::string TfrmZones::NameForNewZone() {
    // Proposes the count plus one: four zones give "Zone : 5". That name can be taken, for
    // instance when an earlier zone of five was deleted, and then the user is asked. An empty
    // result makes both callers add nothing. Zones must not be null.
    std::string name = "Zone : " + std::to_string(Zones->GetCount() + 1);
    if (!Zones->getByBoName(name, false)) return name;
    std::vector<std::string> names;
    Zones->GetNames(names);
    AskNewName(name, "Zone", names);
    return name;
}

void TfrmZones::btnNewClick() {
    if (!Zones || !designVariation_) return;
    // Called before ClearDetail, while the detail of the zone being left is still there.
    if (OnBeforeLeave && Zones->GetCount() > 0) OnBeforeLeave(*grdMaster);
    FlagWhile flag(AddingZone);
    if (Content) Content->ClearDetail();
    const std::string name = NameForNewZone();
    if (!name.empty()) AddZone(name);
    SortGridCore& g = grdMaster->Core();
    if (!g.IsRowSelected(g.Row())) SelectCurrentRowOnly();
    // Runs even when no name was given: the detail was cleared above, so the selected zone has to
    // be announced again.
    grdMasterRowSelected();
}

void TfrmZones::AddZone(const std::string& name) {
    auto made = TZone::make(designVariation_, true);
    made->boName = name;
    // Ownership passes to Zones, and the plain pointer returned is what the grid row keeps.
    TZone* zone = Zones->Add(std::move(made));
    ShowAddedZone(*zone, false);
}

void TfrmZones::ShowAddedZone(TZone& zone, bool fromCurrentRow) {
    grdMaster->setEnabled(true);
    SortGridCore& g = grdMaster->Core();
    // The zone is already in Zones, so the count includes it. Going from three zones to four, the
    // grid grows from 4 rows to 5 and the index becomes 5 - 2 = 3, which is row 4. A first zone
    // takes over the blank row 1 instead.
    const int count = Zones->GetCount();
    if (count > 1) {
        g.SetRowCount(g.RowCount() + 1);
        CurrentZoneIndex = g.RowCount() - 2;
    } else {
        CurrentZoneIndex = 0;
    }
    g.SetObjects(0, CurrentZoneIndex + 1, &zone);
    LoadRow(&zone);
    // The grid should hold the captions plus one row per zone; a row beyond that is dropped.
    if (g.RowCount() > count + 1) {
        g.SetObjects(0, g.RowCount() - 1, nullptr);
        g.SetRowCount(g.RowCount() - 1);
    }
    // A new zone is the last one, so its row number equals the count.
    if (g.Row() != count) g.SetRow(count);
    designVariation_->dvLastEditedZoneIndex = fromCurrentRow ? g.Row() : count;
    invalidateResults();
    if (Content) Content->setupMisc();
}

void TfrmZones::btnDuplicateClick() {
    SortGridCore& g = grdMaster->Core();
    // setupMisc enables the button without looking at the selection, so several selected rows can
    // still arrive here.
    if (g.SelectedCount() > 1) {
        UI().MessageDlg("", "Duplicate button does not work when more than one row is selected.",
                        MsgDlgType::Information, mbOK);
        if (OnZoneSelected) OnZoneSelected(*grdMaster);
        return;
    }
    if (!Zones || !designVariation_ || g.SelectedRows().empty()) return;
    const int row = g.SelectedRows().front();
    if (!RowZone(row)) return;
    const std::string name = NameForNewZone();
    if (!name.empty()) DuplicateZone(row, name);
    if (!g.IsRowSelected(g.Row())) SelectCurrentRowOnly();
    if (OnZoneSelected) OnZoneSelected(*grdMaster);
}

void TfrmZones::DuplicateZone(int row, const std::string& name) {
    TZone* source = RowZone(row);
    auto made = TZone::make(Zones, true);
    // The zone's own properties only: its walls, roofs and lighting stay with the original.
    made->CopyFrom(*source, false);
    // Set after the copy, so that the new name is the one that stands.
    made->boName = name;
    TZone* zone = Zones->Add(std::move(made));
    ShowAddedZone(*zone, true);
}

void TfrmZones::btnDeleteClick() {
    if (!Zones || !designVariation_) return;
    SortGridCore& g = grdMaster->Core();
    // Read before ClearGrid shrinks the grid, which can move the current row.
    const int current = g.Row();
    // Codes are collected instead of pointers, because ClearGrid detaches the rows and each
    // deletion below looks its zone up by code.
    std::vector<int> codes;
    bool roofSpace = false;
    for (int row : g.SelectedRows())
        if (TZone* zone = RowZone(row)) {
            codes.push_back(zone->boCode);
            roofSpace = roofSpace || zone->znType == ztRoofspace;
        }
    if (codes.empty()) return;
    // One question covers the whole selection, however many roof spaces it holds; zones of other
    // types are deleted without asking. Any answer but Yes leaves everything as it was.
    if (roofSpace &&
        UI().MessageDlg("",
                        "A zone of type Roof Space is about to be deleted.\n\nDeleting this zone will remove any "
                        "elements connected with it.\n\nDo you want to continue?",
                        MsgDlgType::Confirmation, mbYesNo) != mrYes)
        return;
    // Off the grid before the zones go, so no row keeps a pointer to a deleted zone.
    ClearGrid();
    for (int code : codes) Zones->DeleteZone(code);
    const int left = Zones->GetCount();
    if (left == 0) {
        if (Content) Content->ClearDetail();
        grdMaster->setEnabled(false);
        CurrentZoneIndex = 0;
        if (Content) Content->setupMisc();
    } else {
        setupMisc();
        // Keeps the same row where it still exists, otherwise takes the last: with three zones
        // left, row 2 stays 2 and row 5 becomes 3. It is stored before the reload because LoadRows
        // reads it to choose the row.
        designVariation_->dvLastEditedZoneIndex = current <= left ? current : left;
        if (Content) Content->load();
    }
    if (!g.IsRowSelected(g.Row())) SelectCurrentRowOnly();
    invalidateResults();
}

void TfrmZones::btnHelpClick() {
    if (OnHelp) OnHelp(ZonesHelp);
}

}  // namespace zor
