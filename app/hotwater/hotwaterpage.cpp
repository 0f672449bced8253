/*
 * Builds the hot-water page: house totals in a heading, a list of at most three systems below it,
 * and an editor for the selected one. The list comes from the project's current variation; each
 * grid row keeps a pointer to its system, and the selected row's pointer becomes the content's
 * current_, which the editor loads and Apply writes back. A change climbs through callbacks from
 * editor to content to page, where the heading works out its totals again. Filling controls or
 * moving the selection from code happens under a loading scope or the quiet_ flag, so it isn't
 * taken for a user's action. The project has to be set before load() runs.
 */
#include "hotwater/hotwaterpage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "building/designvariation.h"
#include "building/project.h"
#include "common/controls.h"
#include "common/look.h"
#include "config/globals.h"
#include "databook/pagetable.h"
#include "grid/sortgrid.h"
#include "hotwater/hotwaterrules.h"
#include "hotwater/hotwaters.h"
#include "platform/dialogrunner.h"
#include "platform/errors.h"
#include "platform/helprouter.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

// Also subtracted in ResizeContent to find the editor's share of the height, so the list frame,
// its panel and that sum must keep using the same value.
constexpr int kListHeight = 200;
// The detail frame's own height: below it the page scrolls; above it the frame scrolls its groups
// itself, so the list stays in sight.
constexpr int kDetailHeight = 320;
// The message in NewSystem spells out the number 3, so a new limit needs a new text there too.
constexpr int kMaxSystems = 3;
constexpr int kPageHelp = 8010;
// One width per column: the constructor indexes this with 0 to 6, so it must keep seven entries in
// step with the headings. They add up to 50 + 170 + 4 * 60 + 50 = 510.
constexpr int kColumnWidths[] = {50, 170, 60, 60, 60, 60, 50};
// The columns of the four flags a system's row shows as check boxes.
constexpr int kFirstFlagColumn = 2, kLastFlagColumn = 5;

void showHelp(int context) { Help().Help({HelpCommand::Context, context, {}}); }

// A flag the user sets through a held value for the length of a handler.
class FlagScope {
public:
    // The earlier value is kept rather than assumed false, so scopes can nest. LoadGrid holds
    // quiet_ and calls SelectRowQuietly, which opens a second scope; when the inner one ends,
    // quiet_ is still true for the outer.
    explicit FlagScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = was_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    // Held by reference, so the flag must outlive the scope; the flags used here are members of
    // the frame whose handler is running.
    bool& flag_;
    bool was_;
};

}  // namespace

// ---- the list of systems ----

TfrmHotwaters::TfrmHotwaters(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmHotwaters"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdMaster = new TSortGrid(client());
    grdMaster->setObjectName(QStringLiteral("grdMaster"));
    SortGridCore& g = grdMaster->Core();
    g.SetColCount(7);
    // The heading row plus one blank row, which is how an empty list is shown; rows of systems
    // therefore start at 1.
    g.SetRowCount(2);
    g.SetDefaultRowHeight(18);
    g.SetMultiSelect(false);
    g.SetOptions(g.Options() | goRowSelect);
    g.SortOptions().CanSort = false;
    const char* headings[] = {"Heater", "Type", "Shower", "Bath", "Solid Fuel", "Solar", ""};
    for (int col = 0; col < 7; ++col) {
        g.SetColWidths(col, kColumnWidths[col]);
        g.SetCells(col, 0, headings[col]);
    }
    // The four flags are check boxes while the list holds systems; a click marks the cell only.
    g.OnGetCellFormat = [this](int col, int row, TGridDrawState, TFormatOptions&, bool& checkBox, bool&, bool&) {
        // The count is tested because row 1 exists even with no systems, and that blank row would
        // otherwise show four empty check boxes.
        checkBox = row >= 1 && col >= kFirstFlagColumn && col <= kLastFlagColumn && list_ && list_->GetCount() > 0;
    };
    g.OnRowSelected = [this] {
        if (!quiet_ && OnRowSelected) OnRowSelected();
    };
    // Asks the owner only when the user moves to a different row. A click on another cell of the
    // same row changes no system, so it doesn't raise the question of unsaved edits.
    g.OnSelectCell = [this](int, int row, bool& canSelect) {
        canSelect = true;
        if (!quiet_ && row != grdMaster->Core().Row() && OnSelectCell) OnSelectCell(canSelect);
    };
    btnNew = MakeButton(client(), "btnNew", QStringLiteral("&New"));
    btnDelete = MakeButton(client(), "btnDelete", QStringLiteral("&Delete"));
    btnHelp = MakeButton(client(), "btnHelp", QStringLiteral("&Help"));
    connect(btnNew, &QPushButton::clicked, this, [this] {
        // The new system's heater can be chosen while it is shown for the first time.
        const bool before = Program().NewHotwaterPending;
        Program().NewHotwaterPending = true;
        if (OnNew) OnNew();
        Program().NewHotwaterPending = before;
    });
    connect(btnDelete, &QPushButton::clicked, this, [this] {
        if (OnDelete) OnDelete();
    });
    connect(btnHelp, &QPushButton::clicked, this, [] { showHelp(kPageHelp); });
    auto* layout = new QVBoxLayout(client());
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(grdMaster, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnNew);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnHelp);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    ChainTabOrder({grdMaster, btnNew, btnDelete, btnHelp});
    grdMaster->setMinimumWidth(TotalColumnWidth() + 4);
    setFixedHeight(kListHeight);
    // Both stay off until LoadGrid finds a system to show.
    btnDelete->setEnabled(false);
    grdMaster->setEnabled(false);
}

// Gives 510 with the present widths; the grid asks for 4 more than this and the content for 12
// more.
int TfrmHotwaters::TotalColumnWidth() const {
    int total = 0;
    for (int width : kColumnWidths) total += width;
    return total;
}

// Numbers the system after its row, so the numbers run 1, 2, 3 again after a deletion. Column 0
// keeps a plain pointer that SelectedSystem reads back, so the grid must be loaded again whenever
// a system leaves the list. A null system is an internal error and throws.
void TfrmHotwaters::LoadRow(int row, THotwater* system) {
    if (!system) throw InternalError("TfrmHotwaters LoadRow error");
    SortGridCore& g = grdMaster->Core();
    system->hwSystemNumber = row;
    g.SetObjects(0, row, system);
    g.SetCells(0, row, std::to_string(row));
    g.SetCells(1, row, gHWHeaterTypeNames[system->hwHeaterType]);
    // The order must follow the headings of columns 2 to 5: Shower, Bath, Solid Fuel, Solar.
    const bool flags[] = {system->hwHasHotwaterShower, system->hwHasHotwaterBath, system->hwIsSolidFuelBoosted,
                          system->hwHasHotwaterSolar};
    for (int col = kFirstFlagColumn; col <= kLastFlagColumn; ++col)
        g.SetCells(col, row, flags[col - kFirstFlagColumn] ? "true" : "");
    btnDelete->setEnabled(true);
}

// Rebuilds every row from the bound list and puts the selection back near where it was. The
// selection callbacks stay silent throughout, so a caller that wants the editor to follow has to
// call ShowSelected or load the system itself.
void TfrmHotwaters::LoadGrid() {
    if (!list_) return;
    SortGridCore& g = grdMaster->Core();
    LoadingScope loading;
    FlagScope quiet(quiet_);
    UI().SetBusy(true);
    // The destructor ends the busy state on every way out, including the exception LoadRow throws
    // for a null system.
    struct BusyEnd {
        ~BusyEnd() { UI().SetBusy(false); }
    } busyEnd;
    // Read before the row count shrinks to 2, which could move the current row.
    const int remembered = g.Row();
    g.BeginUpdate();
    g.SetRowCount(2);
    for (int col = 0; col < g.ColCount(); ++col) {
        // Row 1 survives the shrinking, so its texts and its pointer, perhaps to a system that has
        // been deleted, are wiped by hand. With an empty list this is the blank row that remains.
        g.SetCells(col, 1, "");
        g.SetObjects(col, 1, nullptr);
    }
    // LoadRow switches this on again, so it stays off exactly when there are no rows to load.
    btnDelete->setEnabled(false);
    const int count = list_->GetCount();
    if (count > 0) g.SetRowCount(count + 1);
    for (int i = 0; i < count; ++i) LoadRow(i + 1, list_->GetHotwater(i));
    g.EndUpdate();
    grdMaster->setEnabled(count > 0);
    // After the last of three systems is deleted, the remembered row is 3 and the row count is 3
    // (heading plus two), so the clamp gives row 2. With an empty list it gives the blank row 1.
    SelectRowQuietly(std::clamp(remembered, 1, g.RowCount() - 1));
}

// Makes the current row and the selected row agree without telling the owner. The grid keeps the
// two apart, and SelectedSystem goes by the selection, so setting the current row alone might not
// be enough. A row outside the grid, or the heading, is ignored.
void TfrmHotwaters::SelectRowQuietly(int row) {
    SortGridCore& g = grdMaster->Core();
    FlagScope quiet(quiet_);
    if (row < 1 || row >= g.RowCount()) return;
    if (g.Row() != row) g.SetRow(row);
    if (!g.IsRowSelected(row)) {
        g.ClearSelection();
        g.SelectRow(row, true);
    }
}

// Rewrites the cells in place and leaves row count and selection alone, which makes it usable
// while the grid is in the middle of a move. The smaller of the two counts keeps it inside both
// the list and the grid.
void TfrmHotwaters::RefreshRows() {
    if (!list_) return;
    const int count = std::min(list_->GetCount(), grdMaster->Core().RowCount() - 1);
    for (int i = 0; i < count; ++i) LoadRow(i + 1, list_->GetHotwater(i));
}

THotwater* TfrmHotwaters::SelectedSystem() const {
    const SortGridCore& g = grdMaster->Core();
    // With no systems the blank row can still be selected, so the count decides before any row is
    // looked at.
    if (!list_ || list_->GetCount() == 0) return nullptr;
    for (int row : g.SelectedRows())
        if (row >= 1 && row < g.RowCount()) return static_cast<THotwater*>(g.Objects(0, row));
    return nullptr;
}

bool TfrmHotwaters::HasShowerOrBath() const {
    // The sum and the comparison bind tighter than the &&, so this reads as: there is a list, and
    // its two counts add up to more than zero.
    return list_ && list_->CountShowerSystems() + list_->CountBathSystems() > 0;
}

// ---- the heading ----

TfrmHotwaterHeading::TfrmHotwaterHeading(QWidget* parent) : TfrmZorHeading(parent) {
    setObjectName(QStringLiteral("frmHotwaterHeading"));
    lblTitle->setText(QStringLiteral("Hot Water Systems"));
    lblTitle->adjustSize();
    auto makeTotal = [this](const char* name) {
        QLineEdit* edit = MakeEdit(client(), name);
        edit->setReadOnly(true);
        edit->setFixedWidth(90);
        edit->setAlignment(Qt::AlignRight);
        return edit;
    };
    edtAnnualEnergyDemand = makeTotal("edtAnnualEnergyDemand");
    edtEmissions = makeTotal("edtEmissions");
    edtStarRating = makeTotal("edtStarRating");
    lblEnergyUnit = new QLabel(QStringLiteral("GJ/yr"), client());
    lblEnergyUnit->setObjectName(QStringLiteral("lblEnergyUnit"));
    btnReference = MakeButton(client(), "btnReference", QStringLiteral("&Reference..."));
    btnReference->setFixedWidth(90);
    auto* emissions = new QLabel(QStringLiteral("House CO<sub>2</sub>-e Emissions"), client());
    emissions->setTextFormat(Qt::RichText);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("House Energy Demand"), client()), 0, 0);
    grid->addWidget(emissions, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Star Rating"), client()), 0, 4);
    grid->addWidget(edtAnnualEnergyDemand, 1, 0);
    grid->addWidget(lblEnergyUnit, 1, 1);
    grid->addWidget(edtEmissions, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("kg/yr"), client()), 1, 3);
    grid->addWidget(edtStarRating, 1, 4);
    grid->addWidget(btnReference, 1, 5);
    grid->setColumnStretch(6, 1);
    auto* layout = new QVBoxLayout(client());
    layout->setContentsMargins(16, 8, 8, 4);
    layout->addWidget(lblTitle);
    layout->addLayout(grid);
    connect(btnReference, &QPushButton::clicked, this, [this] { btnReferenceClick(); });
    setFixedHeight(100);
    ClearTotals();
}

// Changes the label and the unit for the next calculation, but not the figure already shown.
// RefreshTotals has to follow, or an old number stands beside the new unit.
void TfrmHotwaterHeading::SetEnergyUnits(bool kWh) {
    kWh_ = kWh;
    lblEnergyUnit->setText(kWh ? QStringLiteral("kWh/yr") : QStringLiteral("GJ/yr"));
}

void TfrmHotwaterHeading::ClearTotals() {
    edtAnnualEnergyDemand->setText(QStringLiteral("0.00"));
    edtEmissions->setText(QStringLiteral("0.00"));
    edtStarRating->setText(QStringLiteral("0"));
}

void TfrmHotwaterHeading::RefreshTotals(THotwaters* list) {
    ClearTotals();
    // Set before the early return, so btnReferenceClick works on the latest list, or on none,
    // rather than on the one shown before.
    shown_ = list;
    if (!list || list->GetCount() == 0) return;
    // All three texts are made before any field is filled. If the star rating throws after the
    // energy has succeeded, none of them is shown, rather than a mixture.
    std::string energy, emissions, stars;
    try {
        // The control losses are added to the net demand in both units; a change to one branch
        // needs the same change in the other.
        energy = FloatToStrDec2(kWh_ ? list->GethwTotalNetEnergyDemandkWh() + list->GethwTotalControlLosseskWh()
                                     : list->GethwTotalNetEnergyDemand() + list->GethwTotalControlLosses());
        emissions = FloatToStrDec2(list->GethwTotalAnnualEmissions());
        stars = FloatToStrDec2(list->GethwStarRating());
    } catch (const ZorError& e) {
        // A month whose energy came out below zero: the totals stay cleared and the page goes on.
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return;
    }
    edtAnnualEnergyDemand->setText(ToQ(energy));
    edtEmissions->setText(ToQ(emissions));
    edtStarRating->setText(ToQ(stars));
}

// The coefficient goes into the list only when the dialog ends with OK, and it is stored before
// the callback and the totals, so both see the new value.
void TfrmHotwaterHeading::btnReferenceClick() {
    if (!shown_ || shown_->GetCount() == 0) return;
    TfrmHotwaterReference dialog(window());
    dialog.LoadReference(*shown_);
    if (RunDialog(dialog) != mrOk) return;
    dialog.SaveReference(*shown_);
    if (OnReferenceChanged) OnReferenceChanged();
    RefreshTotals(shown_);
}

// ---- the reference dialog ----

TfrmHotwaterReference::TfrmHotwaterReference(QWidget* parent) : TfrmZorBaseDlg(parent) {
    setObjectName(QStringLiteral("frmHotwaterReference"));
    SetCaption(QStringLiteral("Hot Water Reference System"));
    auto* parameters = MakeGroup(body(), "grpParameters", QStringLiteral("Parameters"));
    spnStarRatingCoefficient = MakeSpinField(
        parameters, QStringLiteral("spnStarRatingCoefficient"),
        SpinLimits{2, MinStarRatingCoefficient, MaxStarRatingCoefficient, 0.01, 0});
    spnStarRatingCoefficient->setFixedWidth(80);
    // A coefficient of 1 or less has no rating: leaving the field brings it to 1.01, with a beep.
    spnStarRatingCoefficient->SetModuleBehaviour(true);
    auto* row = new QHBoxLayout(parameters);
    row->addWidget(MakeLabel(parameters, QStringLiteral("Star Rating Coefficient"), spnStarRatingCoefficient));
    row->addWidget(spnStarRatingCoefficient);
    row->addStretch(1);
    frmHotwater = new TfrmHotwater(body());
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(parameters);
    layout->addWidget(frmHotwater, 1);
    resize(620, 760);
}

void TfrmHotwaterReference::LoadReference(THotwaters& list) {
    spnStarRatingCoefficient->SetValue(list.StarRatingCoefficient());
    // The reference system is shown for information only; the coefficient is the one value this
    // dialog writes back.
    frmHotwater->LoadDataReadOnly(&list.ReferenceSystem());
}

void TfrmHotwaterReference::SaveReference(THotwaters& list) {
    list.SetStarRatingCoefficient(static_cast<float>(RangedValue(spnStarRatingCoefficient)));
}

// ---- the content: list over detail ----

TfrmHotwaterContent::TfrmHotwaterContent(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmHotwaterContent"));
    pnlMaster = MakePanel(client(), QStringLiteral("pnlMaster"), Bevel::None);
    pnlDetail = MakePanel(client(), QStringLiteral("pnlDetail"), Bevel::None);
    frmHotwaters = new TfrmHotwaters(pnlMaster);
    frmHotwater = new TfrmHotwater(pnlDetail);
    for (auto [panel, frame] : {std::pair<QFrame*, QWidget*>{pnlMaster, frmHotwaters}, {pnlDetail, frmHotwater}}) {
        auto* fill = new QVBoxLayout(panel);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(frame);
    }
    pnlMaster->setFixedHeight(kListHeight);
    pnlDetail->setMinimumHeight(kDetailHeight);
    // The narrower panel is as wide as the wider.
    const int width = std::max(frmHotwaters->TotalColumnWidth() + 12, frmHotwater->client()->sizeHint().width());
    pnlMaster->setMinimumWidth(width);
    pnlDetail->setMinimumWidth(width);
    auto* layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlMaster);
    layout->addWidget(pnlDetail, 1);

    // Second half of a row change, after OnSelectCell has allowed it. If edits were pending when
    // the move began, the rows, the message and the totals are brought up to date first; the newly
    // selected system is loaded in either case.
    frmHotwaters->OnRowSelected = [this] {
        if (reloadAfterMove_) {
            // The grid is still moving: its rows are shown again without reloading it.
            reloadAfterMove_ = false;
            frmHotwaters->RefreshRows();
            UpdateShowerBathMessage();
            changed();
        }
        ShowSelected();
    };
    frmHotwaters->OnNew = [this] { NewSystem(); };
    frmHotwaters->OnDelete = [this] { DeleteSystem(); };
    // First half of a row change: the editor decides through canSelect whether the row may be
    // left. While NewSystem is running the question is skipped.
    frmHotwaters->OnSelectCell = [this](bool& canSelect) {
        if (newClickActive_) return;
        // Read before the handler runs, so it records whether there were edits when the move
        // began, whatever the handler does with them.
        const bool pending = frmHotwater->EditsPending();
        frmHotwater->SelectCellHandler(frmHotwaters->grdMaster, canSelect);
        if (pending && canSelect) reloadAfterMove_ = true;
    };
    frmHotwater->SetApplyCallback([this] { return ApplyEdits(); });
    frmHotwater->SetCancelCallback([this] { CancelEdits(); });
    frmHotwater->SetChangedCallback([this] {
        if (OnDataChanged) OnDataChanged();
    });
}

// Can change the variation by adding the missing module, unlike the page's currentList, which only
// looks. Gives null without a project or a current variation.
THotwaters* TfrmHotwaterContent::variationList() const {
    TDesignVariation* variation = project_ ? project_->Current() : nullptr;
    if (!variation) return nullptr;
    // A variation made before the module was switched on gets its hot-water list now.
    if (!variation->Hotwaters) variation->AddModule("mtHotwater", true);
    return dynamic_cast<THotwaters*>(variation->Hotwaters.get());
}

void TfrmHotwaterContent::load() {
    helpContext_ = kPageHelp;
    if (project_)
        if (TDesignVariation* variation = project_->Current()) variation->CalcFloorAreas();
    frmHotwater->SetEnergyUnits(Program().ProjectHevzo);
    frmHotwaters->Bind(variationList());
    // Dropped before the grid is filled, since it may point into the list of the variation shown
    // before.
    current_ = nullptr;
    frmHotwaters->LoadGrid();
    ShowSelected();
    UpdateShowerBathMessage();
    // Comes last because it ends in changed(), which makes the heading add up the list that has
    // just been bound.
    RefreshResults();
}

// Leaving the page takes the same path as pressing Apply, so pending edits are kept rather than
// dropped.
void TfrmHotwaterContent::SaveOnExit() {
    if (frmHotwater->EditsPending()) frmHotwater->btnApplyClick();
}

// Reads the unit again each time, as the project's rating mode may have changed since load().
// current_ is null when no system is selected.
void TfrmHotwaterContent::RefreshResults() {
    frmHotwater->SetEnergyUnits(Program().ProjectHevzo);
    frmHotwater->ShowResults(current_);
    changed();
}

void TfrmHotwaterContent::ResizeContent(int height, int width) {
    // The detail panel fills what the list leaves, but never less than the detail frame's own height.
    pnlDetail->setMinimumHeight(std::max(height - kListHeight, kDetailHeight));
    if (frmHotwater->client()->sizeHint().width() < width) {
        pnlDetail->setMinimumWidth(std::max(0, width - 5));
        pnlMaster->setMinimumWidth(std::max(0, width - 5));
    }
}

// Empties the editor first and then loads the selected system, if there is one. With no selection
// current_ stays null, and ApplyEdits then refuses. The loading scope keeps the filled controls
// from counting as edits.
void TfrmHotwaterContent::ShowSelected() {
    LoadingScope loading;
    current_ = nullptr;
    frmHotwater->ClearData();
    if (THotwater* system = frmHotwaters->SelectedSystem()) {
        current_ = system;
        frmHotwater->LoadData(system);
    }
}

void TfrmHotwaterContent::NewSystem() {
    THotwaters* list = frmHotwaters->List();
    if (!list) return;
    // Covers the whole method, so a row change it causes doesn't put the leaving question to the
    // editor.
    FlagScope active(newClickActive_);
    if (list->GetCount() >= kMaxSystems) {
        UI().MessageDlg("", "There is currently a limit of only 3 hotwater systems to a house", MsgDlgType::Information,
                        mbOK);
        return;
    }
    // Taken before the system is added. Only the first system of a house starts with a shower.
    const bool first = list->GetCount() == 0;
    std::unique_ptr<TBunObject> made = list->NewItem(true);
    // The plain pointer is taken before ownership passes to the list, because made is empty after
    // release(). It is still needed for current_ and for loading the editor.
    auto* system = static_cast<THotwater*>(made.get());
    if (first) system->hwHasHotwaterShower = true;
    list->AddHotwater(std::unique_ptr<THotwater>(static_cast<THotwater*>(made.release())));
    current_ = system;
    frmHotwater->btnCancel->setEnabled(false);
    frmHotwaters->LoadGrid();
    // LoadGrid returns to the row that was current before. The new system is expected at the end
    // of the list, so its row equals the count: with one system already there, the new one is in
    // row 2.
    frmHotwaters->SelectRowQuietly(list->GetCount());
    {
        // The row was selected quietly, so no callback loads the editor; it is done here.
        LoadingScope loading;
        frmHotwater->ClearData();
        frmHotwater->LoadData(system);
    }
    UpdateShowerBathMessage();
    // Two separate notices: this one reaches the host as a change of data, while changed() makes
    // the heading recalculate.
    if (OnDataChanged) OnDataChanged();
    changed();
}

void TfrmHotwaterContent::DeleteSystem() {
    THotwaters* list = frmHotwaters->List();
    if (!list || !current_) return;
    list->DeleteByBoCode(current_->boCode);
    // Cleared straight after the deletion so that nothing below can use the removed system. The
    // grid's own pointers are renewed by LoadGrid on the next line.
    current_ = nullptr;
    frmHotwaters->LoadGrid();
    // With nothing left the results are cleared as well as the fields; otherwise the row LoadGrid
    // settled on is shown.
    if (list->GetCount() == 0) {
        LoadingScope loading;
        frmHotwater->ClearData();
        frmHotwater->ClearResults();
    } else {
        ShowSelected();
    }
    UpdateShowerBathMessage();
    if (OnDataChanged) OnDataChanged();
    changed();
}

// False means there is no current system or the editor refused a value; the list, the results and
// the totals are then left as they were. On success LoadGrid keeps the same row, so current_ still
// matches the selection.
bool TfrmHotwaterContent::ApplyEdits() {
    if (!current_) return false;
    if (!frmHotwater->SaveData(*current_)) return false;
    frmHotwaters->LoadGrid();
    UpdateShowerBathMessage();
    frmHotwater->ShowResults(current_);
    changed();
    return true;
}

// Loads the stored system into the editor again, which replaces whatever was typed with the
// system's own values.
void TfrmHotwaterContent::CancelEdits() {
    frmHotwaters->LoadGrid();
    ShowSelected();
}

void TfrmHotwaterContent::UpdateShowerBathMessage() {
    THotwaters* list = frmHotwaters->List();
    // The argument is false in one case only: the list holds systems and none of them counts as
    // having a shower or a bath. A missing or empty list passes true.
    frmHotwater->ShowShowerBathMessage(!list || list->GetCount() == 0 || frmHotwaters->HasShowerOrBath());
}

void TfrmHotwaterContent::changed() {
    if (OnChanged) OnChanged();
}

// ---- the page ----

TfrmHotwaterMain::TfrmHotwaterMain(QWidget* sheet) : TfrmEditorPage(sheet) {
    setObjectName(QStringLiteral("frmHotwaterMain"));
    pnlHeading = MakePanel(client(), QStringLiteral("pnlHeading"), Bevel::None);
    frmHotwaterHeading = new TfrmHotwaterHeading(pnlHeading);
    frmHotwaterHeading->SetEnergyUnits(Program().ProjectHevzo);
    auto* heading = new QVBoxLayout(pnlHeading);
    heading->setContentsMargins(0, 0, 0, 0);
    heading->addWidget(frmHotwaterHeading);
    pnlHeading->setFixedHeight(frmHotwaterHeading->height());
    frmHotwaterContent = new TfrmHotwaterContent(client());
    frmHotwaterContent->OnChanged = [this] { ContentChanged(); };
    frmHotwaterContent->OnDataChanged = [this] { Host().DataChanged(); };
    auto* layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlHeading);
    layout->addWidget(frmHotwaterContent, 1);
    // The content scrolls on its own; the page itself does not.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The content keeps its own project pointer, so both have to be set together.
void TfrmHotwaterMain::setProject(TProject* project) {
    TfrmEditorPage::setProject(project);
    frmHotwaterContent->setProject(project);
}

// Adds no module, so it can give null for a variation without a hot-water list; RefreshTotals
// accepts that and shows zeros.
THotwaters* TfrmHotwaterMain::currentList() const {
    TDesignVariation* variation = Project ? Project->Current() : nullptr;
    return variation ? dynamic_cast<THotwaters*>(variation->Hotwaters.get()) : nullptr;
}

void TfrmHotwaterMain::load() {
    if (!frmHotwaterContent) throw InternalError("frmHotwaterContent should be already created at frmHotwaterMain.create");
    if (!frmHotwaterHeading) throw InternalError("frmHotwaterHeading should be already created at frmHotwaterMain.create");
    // Fills in the project only when the content has none; a later change of project has to come
    // through setProject.
    if (!frmHotwaterContent->Project()) frmHotwaterContent->setProject(Project);
    frmHotwaterContent->load();
}

void TfrmHotwaterMain::SaveOnExit() { frmHotwaterContent->SaveOnExit(); }

// The detail and the heading both follow, since RefreshResults ends in the changed callback that
// leads to ContentChanged.
void TfrmHotwaterMain::ChangeOfRatingMode(TfrmDatabook*) { frmHotwaterContent->RefreshResults(); }

void TfrmHotwaterMain::ResizeContent(int height, int width) {
    // The heading is 100 high, so a page of 700 passes on 600, of which the editor gets 400 after
    // the list.
    frmHotwaterContent->ResizeContent(height - pnlHeading->height(), width);
}

void TfrmHotwaterMain::ContentChanged() {
    // The unit goes first, because RefreshTotals picks the kWh or GJ figures by it.
    frmHotwaterHeading->SetEnergyUnits(Program().ProjectHevzo);
    frmHotwaterHeading->RefreshTotals(currentList());
}

EditorPage* MakeHotwaterPage(QWidget* sheet) { return new TfrmHotwaterMain(sheet); }

namespace {
// The constant exists for the call that initialises it, which registers the page's maker when the
// program starts; nothing here reads its value.
const bool registered = RegisterDatabookPage(dpHotwater, MakeHotwaterPage);
}

}  // namespace zor
