/*
 * Lists internal walls and edits the selected ones, turning each wall's stored A and B sides into
 * the view from the zone on show. SeeWall does the turning for both the grid row and the detail,
 * and SaveWallAdjacency takes the user's choices back with the same kind of reference zone, so
 * reading and saving agree on which side is which. While New makes a wall, a pending flag and a
 * row number in Program() tell the detail's opening rule which wall is meant. With several walls
 * selected the adjacent zone and the order are left blank, and blank means nothing was chosen when
 * saving.
 */
#include "elements/internalwalls.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "building/designvariation.h"
#include "building/zone.h"
#include "common/controls.h"
#include "common/loadingscope.h"
#include "config/globals.h"
#include "platform/errors.h"

namespace zor {

namespace {
constexpr int InternalWallsHelp = 2410;
// The key under which the wall made last is remembered; btnNewClick reads and writes with the same
// one, or the construction would not carry over.
const char* const kNewWall = "internal wall";
// Compared with the text of the adjacent zone box on loading and saving, so it must read exactly
// as the entry FillSideBox makes for pzNeighbour.
const QString kNeighbour = QStringLiteral("Neighbour");
}  // namespace

// ---------------------------------------------------------------------------------------------
// The list

TfrmElmInternalWalls::TfrmElmInternalWalls(QWidget* parent) : TfrmPartitionList(PartitionPage::InternalWalls, parent) {
    setObjectName(QStringLiteral("frmElmInternalWalls"));
    // The headings stand in the order of the col enum in the class. LoadRow writes cells by those
    // enum values, so a column added or moved here must be added or moved there too.
    SetColumns({{"Zone", 155},
                {"Wall", 30},
                {"Construction", 255},
                {"Length (mm)", 40},
                {"Height (mm)", 40},
                {"Gross Area (m²)", 65},
                {"Adjacent Zone", 155},
                {"Opening Area (m²)", 75},
                {"Direction", 50}});
    // Tells the shared partition list where this page keeps the columns that the partition kinds
    // have in common.
    ConstructionCol = colConstruction;
    LengthCol = colLength;
    HeightCol = colHeight;
    AreaCol = colArea;
    OpeningCol = colOpeningArea;
}

// The base fills what the kinds share, then the cells that depend on the side the wall is seen
// from are written here. An element of another class is an internal error, not a row to pass over.
void TfrmElmInternalWalls::LoadRow(TElement* element) {
    auto* wall = dynamic_cast<TElmInternalWall*>(element);
    if (!wall) throw InternalError("TfrmInternalWalls.LoadRow error");
    TfrmElements::LoadRow(element);
    SortGridCore& g = grdMaster()->Core();
    // Row 0 of the grid is left alone: the element at index 0 goes to row 1.
    const int row = CurrentIndex + 1;
    const WallView view = SeeWall(*wall, ShownZone);
    g.SetCells(colZone, row, ZoneName(WallReferenceZone(*wall, ShownZone)));
    // A wall whose view has no positive number gets an empty cell instead of a 0.
    g.SetCells(colWall, row, view.Number > 0 ? std::to_string(view.Number) : std::string());
    std::string adjacent;
    // Three cases: the neighbour marker has no zone to look up and gets its fixed text; a wall
    // seen from B, or one whose B side is pzCurrent, goes through ZoneName; for the rest the code
    // is looked up quietly, and the cell stays empty when no zone is found.
    if (view.Adjacent == pzNeighbour)
        adjacent = ToStd(kNeighbour);
    else if (view.FromB || wall->AdjZoneB == pzCurrent)
        adjacent = ZoneName(view.Adjacent);
    else if (const TZone* b = Zones ? Zones->getByBoCode(view.Adjacent, false) : nullptr)
        // Zone B may be unset or gone: no complaint for it.
        adjacent = b->boName;
    g.SetCells(colAdjacentZone, row, adjacent);
    g.SetCells(colDirection, row, view.Forward ? "forward" : "reverse");
}

// Makes a wall with the shown zone as its A side and no B side, copies the last new wall's
// construction if there is one, then adds and shows it.
void TfrmElmInternalWalls::btnNewClick() {
    auto& walls = static_cast<TElmInternalWalls&>(
        RequireOwner("TfrmElmInternalWalls.btnNewClick() error: An active Owner list has not been set"));
    // While the wall is being made the detail's opening rule knows it by its row and its zone.
    struct Pending {
        // Set in a constructor and cleared in a destructor so that the flag falls on every way
        // out, exceptions included. It is still up during ShowNewElement, since the object lives
        // to the end of the method.
        Pending() { Program().NewInternalWallPending = true; }
        ~Pending() { Program().NewInternalWallPending = false; }
    } pending;
    auto made = TElmInternalWall::make(&walls, true);
    if (const TElement* last = LastNew(kNewWall)) made->elConstruction = last->elConstruction;
    made->AdjZoneA = ShownZone;
    made->AdjZoneB = -1;
    // Taken before Add, when the count equals the index an appended wall will have: with 4 walls
    // in the list the new one is row 4. Taken afterwards it would point one past it.
    Program().NewInternalWallRow = Elements->GetCount();
    // The list takes ownership and "made" is empty from here on, so the later steps use the
    // pointer Add returns.
    TElmInternalWall* wall = walls.Add(std::move(made));
    SetLastNew(kNewWall, *wall);
    ShowNewElement(*wall);
}

// ---------------------------------------------------------------------------------------------
// The detail

TfrmElmInternalWall::TfrmElmInternalWall(QWidget* parent) : TfrmPartitionDetail(parent) {
    // Nothing the frame sets up here is the user's edit.
    LoadingScope loading;
    // The base constructor has already built and laid out the common controls; what follows moves
    // some of them, hides others and adds those of this kind.
    setObjectName(QStringLiteral("frmElmInternalWall"));
    grpDetail->setTitle(QStringLiteral("Common Properties of Selected Internal Walls"));
    QGridLayout* g = fieldGrid();

    // The construction and its layer order share a group at the top.
    g->removeWidget(lblConstruction);
    // A widget is taken out of the base's grid before it goes into the group's, since it may be
    // managed by one layout at a time.
    g->removeWidget(cmbConstruction);
    grpConstruction = MakeGroup(pnlDetail, "grpConstruction", QStringLiteral("Construction"));
    auto* cg = new QGridLayout(grpConstruction);
    cg->setContentsMargins(8, 4, 8, 4);
    cg->addWidget(lblConstruction, 0, 0);
    cg->addWidget(cmbConstruction, 0, 1, 1, 2);
    lblLayerDirection = new QLabel(QStringLiteral("Order:"), grpConstruction);
    lblLayerDirection->setObjectName(QStringLiteral("lblLayerDirection"));
    // The two order buttons get a parent of their own. Qt makes radio buttons under one parent
    // exclude each other, so this keeps them from switching off, or being switched off by, the
    // controlled and permanent buttons.
    auto* order = new QWidget(grpConstruction);
    order->setObjectName(QStringLiteral("pnlLayerDirection"));
    rbtForward = new QRadioButton(QStringLiteral("Forward"), order);
    rbtForward->setObjectName(QStringLiteral("rbtForward"));
    rbtReverse = new QRadioButton(QStringLiteral("Reverse"), order);
    rbtReverse->setObjectName(QStringLiteral("rbtReverse"));
    auto* radios = new QHBoxLayout(order);
    radios->setContentsMargins(0, 0, 0, 0);
    radios->addWidget(rbtForward);
    radios->addWidget(rbtReverse);
    radios->addStretch(1);
    cg->addWidget(lblLayerDirection, 1, 0);
    cg->addWidget(order, 1, 1);
    cg->setColumnStretch(2, 1);
    g->addWidget(grpConstruction, 0, 0, 1, 8);

    // A wall's area is its length x height.
    for (QWidget* w : {static_cast<QWidget*>(spnArea), static_cast<QWidget*>(lblArea),
                       static_cast<QWidget*>(lblAreaUnit), static_cast<QWidget*>(chkCloseable),
                       static_cast<QWidget*>(chkInsectScreens)})
        w->hide();
    spnOpening->SetDecimals(2);

    cmbAdjacentZoneB = MakeSideBox("cmbAdjacentZoneB");
    lblAdjacentZoneB = MakeLabel(pnlDetail, QStringLiteral("Adjacent Zone:"), cmbAdjacentZoneB);
    g->addWidget(lblAdjacentZoneB, 2, 4);
    g->addWidget(cmbAdjacentZoneB, 2, 5, 1, 3);

    WatchChanges(rbtForward);
    WatchChanges(rbtReverse);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so filling
    // the box while loading does not run the handler.
    connect(cmbAdjacentZoneB, &QComboBox::activated, this, [this] { cmbAdjacentZoneBChange(); });
    ChainTabOrder({cmbConstruction, rbtForward, rbtReverse, spnLength, spnHeight, cmbAdjacentZoneB, spnOpening,
                   rbControlled, rbPermanent, btnApply, btnCancel, btnHelp});

    // Starts with no wall loaded: the opening and the fields are disabled and the frame counts as
    // unchanged. This stands last because DisableDetail touches the box and the radio buttons made
    // above.
    EnableOpening(false);
    DisableDetail();
    SetChanged(false);
}

// The base knows nothing of the adjacent zone box and the order buttons, so they are switched
// here, and in DisableDetail, in step with the rest.
void TfrmElmInternalWall::EnableDetail() {
    TfrmPartitionDetail::EnableDetail();
    SetControlsEnabled(cmbAdjacentZoneB, true, ControlWalk::Frame);
    rbtForward->setEnabled(true);
    rbtReverse->setEnabled(true);
}

void TfrmElmInternalWall::DisableDetail() {
    TfrmPartitionDetail::DisableDetail();
    SetControlsEnabled(cmbAdjacentZoneB, false, ControlWalk::Frame);
    rbtForward->setEnabled(false);
    rbtReverse->setEnabled(false);
}

// Empties the box and both radio buttons under a loading scope, so that clearing is not taken for
// an edit. A building whose zone list is empty also gets the fields disabled.
void TfrmElmInternalWall::ClearDetail() {
    TfrmPartitionDetail::ClearDetail();
    LoadingScope loading;
    cmbAdjacentZoneB->setCurrentIndex(-1);
    ClearRadioPair(rbtForward, rbtReverse);
    if (Zones() && Zones()->GetCount() == 0) DisableDetail();
}

// Runs once for each selected wall. The first shows its adjacent zone and order; each later one
// leaves both blank, even where the walls agree. Selecting two forward walls therefore shows no
// order at all, and SaveDetail then passes OrderChoice::Neither.
void TfrmElmInternalWall::LoadDetail(TElement* element) {
    auto* wall = dynamic_cast<TElmInternalWall*>(element);
    if (!wall) throw InternalError("LoadData error");
    TfrmPartitionDetail::LoadDetail(element);
    if (!Zones()) return;
    // Refilled for every wall: several walls show no adjacent zone and no order.
    FillSideBox(cmbAdjacentZoneB, {pzNeighbour});
    if (FirstLoad) {
        const WallView view = SeeWall(*wall, ShownZone);
        QString text;
        if (view.Adjacent == pzNeighbour) {
            text = kNeighbour;
        } else if (view.Adjacent >= 0) {
            // A negative code other than the neighbour marker, or one that finds no zone, leaves
            // the text empty and so the box without a selection.
            if (const TZone* zone = Zones()->getByBoCode(view.Adjacent, true)) text = ToQ(zone->boName);
        }
        cmbAdjacentZoneB->setCurrentIndex(text.isEmpty() ? -1 : cmbAdjacentZoneB->findText(text));
        (view.Forward ? rbtForward : rbtReverse)->setChecked(true);
    } else {
        ClearRadioPair(rbtForward, rbtReverse);
    }
    UpdateOpening();
}

// Turns the box and the radio buttons into choices, then lets SaveWallAdjacency apply them to the
// wall's stored sides. The base saves first, so the common fields are written even when there are
// no zones.
void TfrmElmInternalWall::SaveDetail(TElement* element) {
    auto* wall = dynamic_cast<TElmInternalWall*>(element);
    if (!wall) throw InternalError("SaveDetail error");
    TfrmPartitionDetail::SaveDetail(element);
    if (!Zones()) return;
    AdjacentChoice choice;
    const QString text = cmbAdjacentZoneB->currentText();
    if (text == kNeighbour) {
        choice.What = AdjacentChoice::Neighbour;
    } else if (!text.isEmpty()) {
        // A name no zone bears changes nothing.
        if (const TZone* zone = Zones()->getByBoName(ToStd(text), true)) {
            choice.What = AdjacentChoice::Zone;
            choice.ZoneCode = zone->boCode;
        }
    }
    // An order counts only when exactly one button is on. Both off, the state left by loading
    // several walls, stays Neither.
    OrderChoice order = OrderChoice::Neither;
    if (rbtForward->isChecked() && !rbtReverse->isChecked())
        order = OrderChoice::Forward;
    else if (rbtReverse->isChecked() && !rbtForward->isChecked())
        order = OrderChoice::Reverse;
    // The reference zone goes along because the choices are as seen from it: on the page of zone B
    // the chosen zone belongs on the A side.
    SaveWallAdjacency(*wall, ReferenceOf(*wall), choice, order);
}

// Gathers what the rule needs into plain facts and leaves the decision to WallOpeningAllowed. It
// reads the box and not the stored wall, so a choice not yet applied already counts.
bool TfrmElmInternalWall::OpeningAllowed() {
    WallOpeningFacts facts;
    facts.NewWallPending = Program().NewInternalWallPending;
    // Besides answering, this moves CurrentIndex to the row of the wall being made. It must happen
    // before Current() is asked below.
    if (facts.NewWallPending) CurrentIndex = Program().NewInternalWallRow;
    facts.Shown = Shown();
    facts.ListEmpty = !Elements || Elements->GetCount() == 0;
    const auto* current = dynamic_cast<const TElmInternalWall*>(Current());
    facts.Current = current;
    facts.Reference = facts.Shown;
    // With no single zone shown, the wall's own zone A stands in as the reference.
    if (!facts.Reference && current && Zones()) facts.Reference = Zones()->getByBoCode(current->AdjZoneA, false);
    const QString text = cmbAdjacentZoneB->currentText();
    if (text == kNeighbour) {
        facts.Box = AdjacentChoice::Neighbour;
    } else if (!text.isEmpty()) {
        facts.Box = AdjacentChoice::Zone;
        // Chosen can be null while Box says Zone, namely when the text names no zone that exists.
        facts.Chosen = Zones() ? Zones()->getByBoName(ToStd(text), false) : nullptr;
    }
    return WallOpeningAllowed(facts);
}

// Enabling the opening depends on the zone now in the box, so the rule runs again on each choice
// before the edit is recorded.
void TfrmElmInternalWall::cmbAdjacentZoneBChange() {
    UpdateOpening();
    DataChanged();
}

// ---------------------------------------------------------------------------------------------
// The content

TfrmElmInternalWallsContent::TfrmElmInternalWallsContent(QWidget* parent)
    : TfrmPartitionsContent(PartitionPage::InternalWalls, parent) {
    setObjectName(QStringLiteral("frmElmInternalWallsContent"));
    list = new TfrmElmInternalWalls(pnlMaster);
    detail = new TfrmElmInternalWall;
    Wire(list, detail, InternalWallsHelp);
}

namespace {
// Kept for the effect of its initialiser, which registers the maker of this page for the
// etInternalWalls kind; nothing reads the value.
const bool registered = RegisterElementsContent(etInternalWalls, &TfrmElmInternalWallsContent::Make);
}

}  // namespace zor
