/*
 * Shows the constructions of one type as grid rows with their areas, and runs the buttons that
 * add, copy and delete them. LoadRows rebuilds the grid from the list through LoadRow, which
 * writes the row that RowCounter points at; between loads RowCounter holds the number of
 * constructions. A changed selection is remembered in the design variation and passed through
 * callbacks to the layer frame and the detail. The one-sided constructions derive from this to
 * create and duplicate entries, which must be in the list before ShowAddedConstruction gives them
 * a row.
 */
#include "constructions/constructionlistframe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "building/designvariation.h"
#include "building/element.h"
#include "building/zone.h"
#include "common/controls.h"
#include "common/loadingscope.h"
#include "common/newname.h"
#include "config/globals.h"
#include "constructions/constructionlist.h"
#include "constructions/constructionspage.h"
#include "constructions/opaqueconstruction.h"
#include "library/librarymanager.h"
#include "platform/helprouter.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

constexpr int ListHelpContext = 1610;

// Two decimals, so 3.14159 gives "3.14". A number too long for the buffer is cut short by snprintf
// and does not overrun it.
std::string Fixed2(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

QLineEdit* ReadOnlyNumber(QWidget* parent, const char* name) {
    QLineEdit* e = MakeEdit(parent, name);
    e->setReadOnly(true);
    e->setFixedWidth(70);
    e->setAlignment(Qt::AlignRight);
    e->setStyleSheet(QStringLiteral("background-color: #C0DCC0"));  // money green
    return e;
}

// New and Duplicate stay disabled for these types, both in UpdateButtons and when a row is
// selected.
bool GlazedType(TConstructionType type) { return type == ctWindow || type == ctSkylight || type == ctRoofWindow; }

// A variation's element sum (m² x 100) as m².
double AdjacencySum(TDesignVariation& dv, int kind, int action) {
    // IterateElements adds up in this integer, so it starts at zero. Dividing by 100.0 and not by
    // 100 keeps the fraction: 1250 gives 12.5, not 12.
    int sum = 0;
    dv.IterateElements(kind, action, sum);
    return sum / 100.0;
}

}  // namespace

// Builds both totals panels hidden, because the construction type is not settled yet; ShowTotals
// later shows the one that fits. The layout puts the grid in the middle with all the spare height,
// and the totals and buttons below it at fixed heights.
TfrmConstructions::TfrmConstructions(QWidget* parent) : TfrmZorBase(parent) {
    QWidget* c = client();
    pnlTop = new QFrame(c);
    pnlTop->setFixedHeight(9);
    pnlLeft = new QFrame(c);
    pnlLeft->setFixedWidth(9);
    pnlRight = new QFrame(c);
    pnlRight->setFixedWidth(9);
    grdMaster = new TSortGrid(c);
    grdMaster->setObjectName(QStringLiteral("grdMaster"));
    grdMaster->setFocusPolicy(Qt::ClickFocus);
    pnlBottom = new QFrame(c);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));

    // The floor/ceiling totals: the zone figures, then the floors and ceilings by what lies beyond.
    pnlTotalAreaFC = new QFrame(pnlBottom);
    pnlTotalAreaFC->setObjectName(QStringLiteral("pnlTotalAreaFC"));
    pnlTotalAreaFC->setFixedHeight(89);
    static const char* const names[] = {
        "numGrossFloorArea",         "numGrossConditionedArea",    "numNetConditionedFloorArea",
        "numFloorsAboveGround",      "numFloorsAboveSubfloors",    "numFloorsAboveNeighbours",
        "numCeilingsBelowRoofspaces", "numCeilingsBelowNeighbours", "numFloorsHabitableZones",
        "numCeilingsHabitableZones", "numFloorsAboveOutdoorAir"};
    // The names must stand in the order of the fc constants, which index the same fields below.
    // Raising FloorCeilingFigureCount without adding a name would read past the end of the table.
    for (int i = 0; i < FloorCeilingFigureCount; ++i) numFloorCeiling[i] = ReadOnlyNumber(pnlTotalAreaFC, names[i]);
    auto* fc = new QGridLayout(pnlTotalAreaFC);
    fc->setContentsMargins(4, 2, 4, 2);
    fc->setVerticalSpacing(2);
    // Each figure takes three grid columns: label, field and unit. A figure at col 2 therefore
    // fills columns 6, 7 and 8, and the heading at column 9 spans the three columns of the figures
    // at col 3.
    auto place = [&](int figure, const QString& label, int row, int col) {
        fc->addWidget(MakeLabel(pnlTotalAreaFC, label, numFloorCeiling[figure]), row, col * 3);
        fc->addWidget(numFloorCeiling[figure], row, col * 3 + 1);
        fc->addWidget(MakeLabel(pnlTotalAreaFC, QStringLiteral("m²")), row, col * 3 + 2);
    };
    fc->addWidget(MakeLabel(pnlTotalAreaFC, QStringLiteral("Separating habitable zones:")), 0, 9, 1, 3);
    place(fcGrossFloorArea, QStringLiteral("Gross floor area:"), 0, 0);
    place(fcGrossConditionedArea, QStringLiteral("Gross conditioned floor area:"), 0, 1);
    place(fcNetConditionedFloorArea, QStringLiteral("Net conditioned floor area:"), 0, 2);
    place(fcFloorsAboveGround, QStringLiteral("Floors above ground:"), 1, 0);
    place(fcFloorsAboveSubfloors, QStringLiteral("Floors above subfloors:"), 1, 1);
    place(fcFloorsAboveNeighbours, QStringLiteral("Floors above neighbours:"), 1, 2);
    place(fcFloorsHabitableZones, QStringLiteral("Floors:"), 1, 3);
    place(fcCeilingsBelowRoofspaces, QStringLiteral("Ceilings below roofspaces:"), 2, 0);
    place(fcCeilingsBelowNeighbours, QStringLiteral("Ceilings below neighbours:"), 2, 1);
    place(fcFloorsAboveOutdoorAir, QStringLiteral("Floors above outdoor air:"), 2, 2);
    place(fcCeilingsHabitableZones, QStringLiteral("Ceilings:"), 2, 3);
    pnlTotalAreaFC->hide();

    pnlTotalAreaAll = new QFrame(pnlBottom);
    pnlTotalAreaAll->setObjectName(QStringLiteral("pnlTotalAreaAll"));
    pnlTotalAreaAll->setFixedHeight(24);
    pnlTotalArea = new QFrame(pnlTotalAreaAll);
    pnlTotalArea->setObjectName(QStringLiteral("pnlTotalArea"));
    edtNumTotalAreaAll = ReadOnlyNumber(pnlTotalArea, "edtNumTotalAreaAll");
    auto* total = new QHBoxLayout(pnlTotalArea);
    total->setContentsMargins(0, 0, 0, 0);
    total->addWidget(MakeLabel(pnlTotalArea, QStringLiteral("Total area ="), edtNumTotalAreaAll));
    total->addWidget(edtNumTotalAreaAll);
    total->addWidget(MakeLabel(pnlTotalArea, QStringLiteral("m²")));
    auto* all = new QHBoxLayout(pnlTotalAreaAll);
    all->setContentsMargins(0, 0, 9, 0);
    all->addStretch(1);
    all->addWidget(pnlTotalArea);
    pnlTotalAreaAll->hide();

    pnlButtons = new QFrame(pnlBottom);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    pnlButtons->setFixedHeight(33);
    btnLibrary = MakeButton(pnlButtons, "btnLibrary", QStringLiteral("&Library..."));
    btnNew = MakeButton(pnlButtons, "btnNew", QStringLiteral("&New"));
    btnDuplicate = MakeButton(pnlButtons, "btnDuplicate", QStringLiteral("D&uplicate"));
    btnDelete = MakeButton(pnlButtons, "btnDelete", QStringLiteral("&Delete"));
    btnSelectAll = MakeButton(pnlButtons, "btnSelectAll", QStringLiteral("&Select All"));
    btnHelp = MakeButton(pnlButtons, "btnHelp", QStringLiteral("&Help"));
    btnLibraryEnhanced = MakeButton(pnlButtons, "btnLibraryEnhanced", QStringLiteral("Library NEW..."));
    btnLibraryEnhanced->hide();
    auto* buttons = new QHBoxLayout(pnlButtons);
    buttons->setContentsMargins(9, 4, 9, 4);
    for (QPushButton* b : {btnLibrary, btnNew, btnDuplicate, btnDelete, btnSelectAll, btnHelp, btnLibraryEnhanced}) {
        b->setFixedSize(75, 25);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    auto* bottom = new QVBoxLayout(pnlBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    bottom->addWidget(pnlTotalAreaFC);
    bottom->addWidget(pnlTotalAreaAll);
    bottom->addWidget(pnlButtons);
    // Room for the buttons alone; ShowTotals makes the panel higher once a totals panel is
    // visible.
    pnlBottom->setFixedHeight(33);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addWidget(pnlLeft);
    middle->addWidget(grdMaster, 1);
    middle->addWidget(pnlRight);
    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlTop);
    layout->addLayout(middle, 1);
    layout->addWidget(pnlBottom);

    SortGridCore& g = grdMaster->Core();
    g.SetColCount(ColumnCount);
    // The header and one empty row, the smallest grid used here; an empty list keeps this shape.
    g.SetRowCount(2);
    g.SetDefaultRowHeight(18);
    g.SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goColSizing |
                 goRowSelect);
    g.SetMultiSelect(true);
    // Row r always shows construction r - 1.
    TSortOptions sorting = g.SortOptions();
    sorting.CanSort = false;
    g.SetSortOptions(sorting);
    static const char* const headers[] = {"Number", "Description", "Area in use (m²)"};
    static const int widths[] = {60, 730, 60};
    for (int col = 0; col < ColumnCount; ++col) {
        g.SetCells(col, 0, headers[col]);
        g.SetColWidths(col, widths[col]);
    }
    g.OnSelectCell = [this](int, int, bool&) { grdMasterSelectCell(); };
    g.OnRowSelected = [this] { grdMasterRowSelected(); };
    // Set by any scrolling of the grid and used up by eventFilter, which decides whether the next
    // mouse release counts as a click on a row.
    g.OnTopLeftChanged = [this] { gridScrolled_ = true; };
    // Mouse events of a scrolling widget arrive at its viewport, so a filter on the grid itself
    // would miss them.
    grdMaster->viewport()->installEventFilter(this);

    connect(btnLibrary, &QPushButton::clicked, this, [this] { btnLibraryClick(); });
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    connect(btnDuplicate, &QPushButton::clicked, this, [this] { btnDuplicateClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(btnSelectAll, &QPushButton::clicked, this, [this] { btnSelectAllClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    connect(btnLibraryEnhanced, &QPushButton::clicked, this, [this] { btnLibraryClick(); });
    // Held as a function so that it can be replaced. The type goes in by reference: the library
    // manager may change it, and btnLibraryClick then takes the new type over.
    LibraryManager = [](QWidget* owner, TDesignVariation& variation, TConstructionType& type) {
        return ShowLibraryManager(owner, variation, type);
    };
    setMinimumHeight(120);
}

// ---- rows

int TfrmConstructions::RememberedRow() const {
    // Each construction type has its own remembered row in the variation, so going from one type
    // to another does not lose the place. Without a variation the answer is 0, which LoadRows
    // turns into row 1.
    return variation_ ? variation_->dvLastEditedConstructionIndex[static_cast<std::size_t>(type_)] : 0;
}

void TfrmConstructions::SetRememberedRow(int Row) {
    if (variation_) variation_->dvLastEditedConstructionIndex[static_cast<std::size_t>(type_)] = Row;
}

bool TfrmConstructions::IsEmpty() const { return !list_ || list_->GetCount() == 0; }

void TfrmConstructions::ClearGrid() {
    SortGridCore& g = grdMaster->Core();
    // Rows that go take their selection with them.
    g.ClearSelection();
    g.SetRowCount(2);
    // Row 1 survives the shrinking to two rows, so its old texts have to be blanked.
    for (int col = 0; col < ColumnCount; ++col) g.SetCells(col, 1, "");
}

// LoadRows adds one row per construction to the two that ClearGrid leaves, which is one too many:
// three constructions give five rows, cut to four here. An empty list stays at two rows and loses
// nothing.
void TfrmConstructions::RemoveEmptyRow() {
    SortGridCore& g = grdMaster->Core();
    if (g.RowCount() >= 3) g.SetRowCount(g.RowCount() - 1);
}

int TfrmConstructions::GetColumnsWidth() const {
    int width = 0;
    for (int col = 0; col < ColumnCount; ++col) width += std::max(0, grdMaster->Core().ColWidths(col));
    return width;
}

int TfrmConstructions::GetRequiredWidth() const {
    return std::max(pnlBottom->sizeHint().width(), GetColumnsWidth());
}

// The caller sets RowCounter first; with RowCounter 0 the construction goes to row 1 and is
// numbered 1. That row must already exist. The area is also added to the running total, which
// LoadRows resets before its loop.
void TfrmConstructions::LoadRow(TConstruction& Construction) {
    SortGridCore& g = grdMaster->Core();
    const int row = RowCounter + 1;
    g.SetCells(colNumber, row, std::to_string(row));
    g.SetCells(colDescription, row, Construction.boName);
    g.SetCells(colAreaInUse, row, Fixed2(Construction.coAreaInUse));
    areaTotal_ += Construction.coAreaInUse;
    grdMaster->viewport()->update();
}

void TfrmConstructions::RefreshSelectedRows() {
    if (!list_) return;
    const SortGridCore& g = grdMaster->Core();
    for (int row : g.SelectedRows()) {
        // Skips the header row and the empty row of an empty list, neither of which has a
        // construction behind it.
        if (row < 1 || row > list_->GetCount()) continue;
        RowCounter = row - 1;
        LoadRow(*list_->GetConstruction(row - 1));
    }
    // LoadRow was steered through RowCounter, so it goes back to the number of constructions, the
    // value btnDeleteClick counts down from.
    RowCounter = list_->GetCount();
}

// Rebuilds all rows, then goes back to the remembered row. The order matters: the surplus row must
// be gone before the remembered row is checked against the row count, or the row after the last
// construction would pass as valid.
void TfrmConstructions::LoadRows() {
    if (!list_) return;
    SortGridCore& g = grdMaster->Core();
    {
        LoadingScope loading;
        ClearGrid();
        areaTotal_ = 0;
        UI().SetBusy(true);
        for (int i = 0; i < list_->GetCount(); ++i) {
            // The row is added before it is filled. In the first pass the grid grows to three rows
            // and row 1 is written, so a spare row stays at the end until RemoveEmptyRow.
            g.SetRowCount(g.RowCount() + 1);
            RowCounter = i;
            LoadRow(*list_->GetConstruction(i));
        }
        if (list_->GetCount() > 0) RowCounter = list_->GetCount();
        UI().SetBusy(false);
        ShowTotals();
    }
    // ShowAddedConstruction enables the grid again when an empty list gets its first construction.
    grdMaster->setEnabled(list_->GetCount() > 0);
    RemoveEmptyRow();
    int r = RememberedRow();
    // With four constructions the grid has five rows, so 1 to 4 are valid and a remembered 0 or 7
    // becomes 1. In an empty list this is the empty row.
    if (r <= 0 || r >= g.RowCount()) r = 1;
    SetRememberedRow(r);
    g.SetRow(r);
    SelectCurrentRowOnly();
    UpdateButtons();
}

// If the current row is already selected, the whole selection stays as it is, other selected rows
// included. Only when it is not selected does it replace the selection.
void TfrmConstructions::SelectCurrentRowOnly() {
    SortGridCore& g = grdMaster->Core();
    if (g.IsRowSelected(g.Row())) return;
    g.ClearSelection();
    g.SelectRow(g.Row(), true);
}

// Starts at 1 to leave out the header. An empty list would get its empty row selected, which is
// one reason why the methods that read the selection check each row against the list.
void TfrmConstructions::SelectAllRows() {
    UI().SetBusy(true);
    SortGridCore& g = grdMaster->Core();
    for (int row = 1; row < g.RowCount(); ++row) g.SelectRow(row, true);
    UI().SetBusy(false);
}

// Floors and ceilings show figures of the whole building, taken from the current design variation,
// and not the sum of the rows. Without a variation or its zones they all read 0.00. The other
// types show the total that LoadRow added up, so this has to run after the rows are loaded.
void TfrmConstructions::ShowTotals() {
    if (type_ == ctFloorCeiling) {
        pnlTotalAreaAll->hide();
        pnlTotalAreaFC->show();
        // The panel has a fixed height and does not grow with its contents. This gives 89 + 33 =
        // 122, and the plain total below gives 24 + 33 = 57.
        pnlBottom->setFixedHeight(pnlTotalAreaFC->height() + pnlButtons->height());
        TDesignVariation* dv = CurrentDV();
        std::array<double, FloorCeilingFigureCount> figures{};
        if (dv && dv->Zones) {
            // The gross conditioned area reads the zones' gross floor areas that the first figure stores.
            figures[fcGrossFloorArea] = dv->Zones->CalcGrossFloorAreas();
            figures[fcGrossConditionedArea] = dv->Zones->ConditionedGrossFloorArea();
            figures[fcNetConditionedFloorArea] = dv->Zones->ConditionedFloorArea();
            figures[fcFloorsAboveGround] = AdjacencySum(*dv, ekFloors, eaFloorsOnGround);
            figures[fcFloorsAboveSubfloors] = AdjacencySum(*dv, ekFloors, eaFloorsAboveSubfloor);
            figures[fcFloorsAboveNeighbours] = AdjacencySum(*dv, ekFloors, eaFloorsAboveNeighbour);
            figures[fcCeilingsBelowRoofspaces] = AdjacencySum(*dv, ekCeilings, eaCeilingsBelowRoofspace);
            figures[fcCeilingsBelowNeighbours] = AdjacencySum(*dv, ekCeilings, eaCeilingsBelowNeighbour);
            figures[fcFloorsHabitableZones] = AdjacencySum(*dv, ekFloors, eaFloorsAboveZone);
            figures[fcCeilingsHabitableZones] = AdjacencySum(*dv, ekCeilings, eaCeilingsBelowZone);
            figures[fcFloorsAboveOutdoorAir] = AdjacencySum(*dv, ekFloors, eaFloorsAboveOutdoorAir);
        }
        for (int i = 0; i < FloorCeilingFigureCount; ++i) numFloorCeiling[i]->setText(ToQ(Fixed2(figures[i])));
    } else {
        pnlTotalAreaFC->hide();
        pnlTotalAreaAll->show();
        pnlBottom->setFixedHeight(pnlTotalAreaAll->height() + pnlButtons->height());
        edtNumTotalAreaAll->setText(ToQ(Fixed2(areaTotal_)));
    }
}

// The upper limit applies to New and Duplicate only; the Library button is not touched here. The
// layers are loaded again at the end, even for an empty list, so that the layer frame does not
// keep showing a construction that is gone.
void TfrmConstructions::UpdateButtons() {
    const int n = list_ ? list_->GetCount() : 0;
    const bool glazed = GlazedType(type_);
    btnNew->setEnabled(n < MaxButtonConstructions && !glazed);
    btnDuplicate->setEnabled(n >= 1 && n < MaxButtonConstructions && !glazed);
    btnSelectAll->setEnabled(n > 0);
    btnDelete->setEnabled(n > 0);
    pnlTotalArea->setVisible(type_ != ctFloorCeiling);
    if (OnLoadLayers) OnLoadLayers(*grdMaster);
}

// ---- names

std::vector<std::string> TfrmConstructions::Names() const {
    std::vector<std::string> names;
    if (list_)
        for (int i = 0; i < list_->GetCount(); ++i) names.push_back(list_->GetConstruction(i)->boName);
    return names;
}

// Numbers by count, so the name can already exist. With "Door : 1" to "Door : 3", deleting the
// first leaves two and proposes "Door : 3" again, which is why the callers test NameTaken.
std::string TfrmConstructions::ProposedName() const {
    return typeName_ + " : " + std::to_string((list_ ? list_->GetCount() : 0) + 1);
}

bool TfrmConstructions::NameTaken(const std::string& Name) const {
    const std::vector<std::string> names = Names();
    // An exact comparison: names that differ only in case or spacing count as different.
    return std::find(names.begin(), names.end(), Name) != names.end();
}

// Expects the construction to be the last one in the list already. As the third construction it
// gets a grid of four rows, is written with RowCounter 2 into row 3, and that row becomes the
// current and remembered one.
void TfrmConstructions::ShowAddedConstruction(TConstruction& Construction) {
    SortGridCore& g = grdMaster->Core();
    const int count = list_->GetCount();
    grdMaster->setEnabled(true);
    // The empty row of an empty list is taken by the first construction.
    g.SetRowCount(std::max(2, count + 1));
    RowCounter = count - 1;
    LoadRow(Construction);
    RowCounter = count;
    g.SetRow(count);
    SelectCurrentRowOnly();
    SetRememberedRow(g.Row());
    if (container_) container_->setupMisc();
}

// ---- grid events

void TfrmConstructions::grdMasterSelectCell() {
    if (OnSelectCell) OnSelectCell(*grdMaster);
}

// Passes a changed selection on to the rest of the content. The layers are loaded before the
// detail, whose fixing fields the layer grid switches on and off.
void TfrmConstructions::grdMasterRowSelected() {
    // The grid moves its current row after the mouse release has been told, so the row is
    // remembered here too.
    SetRememberedRow(grdMaster->Core().Row());
    const int n = list_ ? list_->GetCount() : 0;
    btnDuplicate->setEnabled(n >= 1 && n < MaxButtonConstructions && !GlazedType(type_));
    if (OnLoadLayers) OnLoadLayers(*grdMaster);
    if (OnLoadDetail) OnLoadDetail(*grdMaster);
}

void TfrmConstructions::grdMasterMouseUp(bool withCtrlOrShift) {
    SetRememberedRow(grdMaster->Core().Row());
    // A click with Ctrl or Shift changes the selection on purpose, so an earlier scroll must not
    // cause it, or the plain click after it, to be ignored.
    if (withCtrlOrShift) gridScrolled_ = false;
}

// Watches mouse releases on the grid's viewport. Returning true keeps an event from the grid;
// everything else goes on to the base class.
bool TfrmConstructions::eventFilter(QObject* watched, QEvent* event) {
    if (grdMaster && watched == grdMaster->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool modified = mouse->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
        grdMasterMouseUp(modified);
        // The first plain release after the grid scrolled (its scroll bar dragged) is not a click
        // on a row: the grid does nothing with it.
        if (!modified && gridScrolled_) {
            // Cleared here, so that only one release is held back and the next click works as
            // usual.
            gridScrolled_ = false;
            return true;
        }
    }
    return TfrmZorBase::eventFilter(watched, event);
}

// ---- buttons

void TfrmConstructions::btnDeleteClick() {
    SortGridCore& g = grdMaster->Core();
    // Codes are collected and not rows, because each deletion moves the later constructions up:
    // once row 2 is gone, the former row 3 is row 2. The highest selected row is kept to place the
    // current row afterwards.
    std::vector<int> codes;
    int highest = 0;
    if (list_)
        for (int row : g.SelectedRows()) {
            if (row < 1 || row > list_->GetCount()) continue;
            codes.push_back(list_->GetConstruction(row - 1)->boCode);
            highest = std::max(highest, row);
        }
    if (!codes.empty() &&
        UI().MessageDlg("", "Are you sure you want to delete?", MsgDlgType::Warning, mbYesNo) == mrYes) {
        Program().DataChanged = true;
        Host().DataChanged();
        for (int code : codes) {
            TConstruction* c = list_->getByBoCode(code, false);
            if (!c) continue;
            // A construction in use is refused on its own, and the loop goes on with the rest of
            // the selection.
            if (c->coAreaInUse != 0) {
                UI().MessageDlg("", "Sorry but the item (" + c->boName + ") you are deleting is currently in use.",
                                MsgDlgType::Warning, mbOK);
                continue;
            }
            list_->Delete(list_->IndexOf(c));
            // An interim value for the reload below: with five constructions it is 4, the last row
            // left. grdMasterRowSelected stores the final row at the end.
            SetRememberedRow(RowCounter - 1);
            --RowCounter;
        }
        if (container_) {
            container_->setupMisc();
            container_->load();
        }
        UpdateButtons();
        // Stays at the highest deleted row if the grid still has it, otherwise goes to the last
        // one. After deleting row 2 of five, the grid has five rows with its header and row 2
        // shows the next construction; after deleting row 5, row 4 is chosen. A grid with only its
        // empty row gives 1.
        int row = g.RowCount() < 3 ? 1 : highest < g.RowCount() ? highest : g.RowCount() - 1;
        row = std::max(1, row);
        g.SetRow(row);
        SelectCurrentRowOnly();
    }
    // Runs after a No as well. The qualified call stays with this class's handler;
    // TfrmCnsExternals::btnDeleteClick calls its own afterwards, which also reports through
    // OnRowSelected.
    TfrmConstructions::grdMasterRowSelected();
    if (OnAfterDelete) OnAfterDelete(this);
}

void TfrmConstructions::btnLibraryClick() {
    SortGridCore& g = grdMaster->Core();
    const int rowsBefore = g.RowCount();
    const int currentBefore = g.Row();
    TConstructionType type = type_;
    if (variation_ && LibraryManager && LibraryManager(this, *variation_, type)) type_ = type;
    // Called whatever the library manager returned. The callback may reload the grid, so the row
    // count is compared only after it.
    if (OnLibrary) OnLibrary(this, type_);
    if (g.RowCount() < 2) return;
    // More rows than before means constructions were added, and the last one is selected: growing
    // from four rows to six selects row 5. Otherwise the former row is kept if it still exists.
    if (g.RowCount() > rowsBefore) {
        g.SetRow(g.RowCount() - 1);
        SelectCurrentRowOnly();
        SetRememberedRow(g.Row());
    } else if (currentBefore < g.RowCount()) {
        g.SetRow(currentBefore);
    }
}

void TfrmConstructions::btnHelpClick() { Help().Help(HelpRequest{HelpCommand::Context, ListHelpContext, {}}); }

// ---------------------------------------------------------------------------------------------
// One-sided constructions

TfrmCnsExternals::TfrmCnsExternals(QWidget* parent) : TfrmConstructions(parent) {
    setObjectName(QStringLiteral("frmCnsExternals"));
}

std::unique_ptr<TConstruction> TfrmCnsExternals::MakeConstruction() {
    return TCnsExternal::make(ConstructionList(), true);
}

// Puts the single layer into a new construction and hands it to the list. Material and thickness
// are written both to the construction's own fields and to its layer object, so that the two
// agree. Layers count from 1. After the move c is empty, so the pointer returned by the list is
// used from there on.
void TfrmCnsExternals::AddNewConstruction(std::unique_ptr<TConstruction> c, const std::string& Name, int Material,
                                          int Thickness) {
    c->boName = Name;
    c->ConstructionType = ConstructionType();
    c->coNumLayers = 1;
    c->LayerMaterial(1) = Material;
    c->LayerThickness(1) = Thickness;
    if (TConstructionLayer* layer = c->Layer(1)) {
        layer->clMaterial = Material;
        layer->clThickness = Thickness;
    }
    TConstruction* added = ConstructionList()->AddConstruction(std::move(c));
    ShowAddedConstruction(*added);
}

// Doors and roofs have starting values of their own; any other type gets the first set. The
// emissivity is set here because AddNewConstruction receives the construction only as its base
// type.
void TfrmCnsExternals::NewConstruction(const std::string& Name) {
    auto c = TCnsExternal::make(ConstructionList(), true);
    int material = 1, thickness = 200;
    float emissivity = 1.0f;
    if (ConstructionType() == ctDoor) {
        material = 49, thickness = 100, emissivity = 1.0f;
    } else if (ConstructionType() == ctRoof) {
        material = 39, thickness = 19, emissivity = 0.9f;
    }
    c->ecEmissivity = emissivity;
    AddNewConstruction(std::move(c), Name, material, thickness);
}

// Row is a grid row, so construction Row - 1 is the source; the caller has checked the range. Name
// and type are set after the copy, so they hold whatever the copy brought along.
void TfrmCnsExternals::DuplicateConstruction(int Row, const std::string& Name) {
    TConstruction* source = ConstructionList()->GetConstruction(Row - 1);
    std::unique_ptr<TConstruction> c = MakeConstruction();
    c->CopyFrom(*source, true);
    c->boName = Name;
    // Data-check messages name the construction by its type.
    c->ConstructionType = ConstructionType();
    TConstruction* added = ConstructionList()->AddConstruction(std::move(c));
    // No element uses the new construction yet. An area left over from the source would also make
    // btnDeleteClick refuse to delete it.
    added->SetcoAreaInUse(0);
    ShowAddedConstruction(*added);
}

void TfrmCnsExternals::btnNewClick() {
    std::string name = ProposedName();
    // The user is asked only when the proposed name is taken. AskNewName changes name in place,
    // and if it ends up empty nothing is added.
    if (NameTaken(name)) AskNewName(name, TypeName() + " construction", Names());
    if (!name.empty()) NewConstruction(name);
    SelectCurrentRowOnly();
}

void TfrmCnsExternals::btnDuplicateClick() {
    SortGridCore& g = grdMaster->Core();
    // The grid counts a range selection's height while range selection is on, which Select All
    // leaves as it was: the rows selected count as well.
    auto selected = [&g] { return std::max(g.SelectedCount(), static_cast<int>(g.SelectedRows().size())); };
    // With a single construction, a count above one cannot mean several constructions, so the
    // selection is reset to row 1 and the button still works.
    if (ConstructionList() && ConstructionList()->GetCount() == 1 && selected() > 1) {
        g.ClearSelection();
        g.SelectRow(1, true);
    }
    if (selected() > 1) {
        UI().MessageDlg("", "Duplicate button does not work when more than one row is selected.",
                        MsgDlgType::Information, mbOK);
        return;
    }
    // The row to copy comes from the selection and not from the current row. The range check below
    // it turns away the empty row of an empty list.
    if (g.SelectedRows().empty() || !ConstructionList()) return;
    const int row = g.SelectedRows().front();
    if (row < 1 || row > ConstructionList()->GetCount()) return;
    std::string name = ProposedName();
    if (NameTaken(name)) AskNewName(name, TypeName() + " Construction", Names());
    if (!name.empty()) DuplicateConstruction(row, name);
    SelectCurrentRowOnly();
}

void TfrmCnsExternals::btnDeleteClick() {
    TfrmConstructions::btnDeleteClick();
    grdMasterRowSelected();
}

// OnRowSelected is called last, when the layers and the detail of the new selection have been
// loaded.
void TfrmCnsExternals::grdMasterRowSelected() {
    TfrmConstructions::grdMasterRowSelected();
    if (OnRowSelected) OnRowSelected();
}

}  // namespace zor
