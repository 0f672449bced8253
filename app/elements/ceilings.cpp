/*
 * Fills one grid row per floor/ceiling and edits the selected ones as seen from the zone beneath:
 * AdjZoneB holds the zone below and AdjZoneA what lies above, where -1 means nothing is set and
 * pzNeighbour is a pseudo zone. The list frame writes the cells and makes new ceilings, while the
 * detail frame adds one combo box to the partition detail, merges it over the selection and writes
 * it back. A choice in that box also decides again whether an opening is allowed. The content
 * creates both frames, joins them through Wire and is registered by its factory during static
 * initialisation.
 */
#include "elements/ceilings.h"

#include <QGridLayout>

#include "building/designvariation.h"
#include "building/zone.h"
#include "common/controls.h"
#include "common/loadingscope.h"
#include "platform/errors.h"

namespace zor {

namespace {
constexpr int CeilingsHelp = 2810;
const char* const kNewCeiling = "ceiling";

// Handed by address to FloorCeilingOpeningRule, so that the rule reads the same side of the
// ceiling as the combo box edits.
int ZoneAbove(const TElmPartition& ceiling) { return ceiling.AdjZoneA; }
}  // namespace

// ---------------------------------------------------------------------------------------------
// The list

TfrmElmCeilings::TfrmElmCeilings(QWidget* parent) : TfrmPartitionList(PartitionPage::Ceilings, parent) {
    setObjectName(QStringLiteral("frmElmCeilings"));
    // The entries stand in the order of the column enum in the header. LoadRow writes cells by
    // those numbers, so a column moved here has to move there as well.
    SetColumns({{"Zone", 215},
                {"Ceiling", 40},
                {"Construction", 250},
                {"Gross Area (m²)", 65},
                {"Above the Ceiling", 215},
                {"Opening Area (m²)", 75}});
    ZoneCol = colZone;
    ConstructionCol = colConstruction;
    AreaCol = colArea;
    OpeningCol = colOpeningArea;
}

void TfrmElmCeilings::LoadRow(TElement* element) {
    // A null element fails here too, since dynamic_cast of a null pointer gives null.
    auto* ceiling = dynamic_cast<TElmFloorCeiling*>(element);
    if (!ceiling) throw InternalError("TfrmFloorCeilings.LoadRow error");
    // Has to come first: the zone cell may be written again at the end of this method, and that
    // name must be the one that stays.
    TfrmElements::LoadRow(element);
    SortGridCore& g = grdMaster()->Core();
    // Grid rows run one ahead of list indexes, so element 0 is on row 1.
    const int row = CurrentIndex + 1;
    const int above = ceiling->AdjZoneA;
    // Stays empty when AdjZoneA is -1, which leaves the cell blank.
    std::string aboveText;
    if (above == pzNeighbour)
        aboveText = PseudoZoneName(pzNeighbour);
    else if (above >= 0)
        aboveText = ZoneName(above);
    g.SetCells(colAboveCeiling, row, aboveText);
    // A number of 0 or less shows as a blank cell; 3 shows as "3".
    g.SetCells(colCeiling, row, ceiling->NumberInB > 0 ? std::to_string(ceiling->NumberInB) : std::string());
    // A ceiling with nothing set above it keeps its parent zone's name.
    if (above != -1 && (above == pzNeighbour || ceiling->AdjZoneB >= 0))
        g.SetCells(colZone, row, ZoneName(ceiling->AdjZoneB));
}

void TfrmElmCeilings::btnNewClick() {
    // The cast is unchecked, so the active owner list must be a TElmFloorCeilings.
    auto& ceilings = static_cast<TElmFloorCeilings&>(
        RequireOwner("TfrmElmCeilings.btnNewClick() error: An active Owner list has not been set"));
    auto made = TElmFloorCeiling::make(&ceilings, true);
    if (const TElement* last = LastNew(kNewCeiling)) made->elConstruction = last->elConstruction;
    made->AdjZoneA = -1;
    made->AdjZoneB = ShownZone;
    made->SetelParentZone(ShownZone);
    // The list takes over the object here and made is empty afterwards, so the fields are set
    // before this line and the returned pointer is used after it.
    auto* ceiling = static_cast<TElmFloorCeiling*>(ceilings.Add(std::move(made)));
    SetLastNew(kNewCeiling, *ceiling);
    ShowNewElement(*ceiling);
}

// ---------------------------------------------------------------------------------------------
// The detail

TfrmElmCeiling::TfrmElmCeiling(QWidget* parent) : TfrmPartitionDetail(parent) {
    // Nothing the frame sets up here is the user's edit.
    LoadingScope loading;
    setObjectName(QStringLiteral("frmElmCeiling"));
    grpDetail->setTitle(QStringLiteral("Common Properties of Selected Ceilings"));
    // Hiding does more than tidy the form: the element detail leaves a hidden length or height out
    // of its range check and does not write it, so the elements keep their own values.
    for (QWidget* w : {static_cast<QWidget*>(spnLength), static_cast<QWidget*>(lblLength),
                       static_cast<QWidget*>(lblLengthUnit), static_cast<QWidget*>(spnHeight),
                       static_cast<QWidget*>(lblHeight), static_cast<QWidget*>(lblHeightUnit),
                       static_cast<QWidget*>(chkCloseable), static_cast<QWidget*>(chkInsectScreens)})
        w->hide();

    QGridLayout* g = fieldGrid();
    cmbAdjacentZoneAbove = MakeSideBox("cmbAdjacentZoneAbove");
    lblAdjacentZoneAbove = MakeLabel(pnlDetail, QStringLiteral("Above the Ceiling:"), cmbAdjacentZoneAbove);
    // Row 1 is the area's row. The base's fields end at column 2 and column 3 is a gap, so the box
    // stands to the right of the area.
    g->addWidget(lblAdjacentZoneAbove, 1, 4);
    g->addWidget(cmbAdjacentZoneAbove, 1, 5, 1, 3);

    // Qt emits activated only for a choice by the user, so setting the index while loading does
    // not run the handler.
    connect(cmbAdjacentZoneAbove, &QComboBox::activated, this, [this] { cmbAdjacentZoneAboveChange(); });
    ChainTabOrder({cmbConstruction, spnArea, cmbAdjacentZoneAbove, spnOpening, rbControlled, rbPermanent, btnApply,
                   btnCancel, btnHelp});

    // EnableOpening writes "0.00" into the opening field, so the unchanged state is set after it.
    EnableOpening(false);
    SetChanged(false);
    DisableDetail();
}

void TfrmElmCeiling::EnableDetail() {
    TfrmPartitionDetail::EnableDetail();
    SetControlsEnabled(cmbAdjacentZoneAbove, true, ControlWalk::Frame);
}

void TfrmElmCeiling::DisableDetail() {
    TfrmPartitionDetail::DisableDetail();
    SetControlsEnabled(cmbAdjacentZoneAbove, false, ControlWalk::Frame);
}

void TfrmElmCeiling::ClearDetail() {
    TfrmPartitionDetail::ClearDetail();
    LoadingScope loading;
    cmbAdjacentZoneAbove->setCurrentIndex(-1);
    // An empty zone list switches the detail off. LoadFromMaster clears first and enables later,
    // so the controls come on again if the element list is not empty.
    if (Zones() && Zones()->GetCount() == 0) DisableDetail();
}

bool TfrmElmCeiling::OpeningAllowed() { return FloorCeilingOpeningRule(cmbAdjacentZoneAbove, &ZoneAbove); }

void TfrmElmCeiling::LoadKindSteps() {
    // LoadFromMaster updates the opening itself only when a row was loaded; this applies the rule
    // also when the list has elements but none is selected.
    if (Elements && Elements->GetCount() > 0) UpdateOpening();
}

void TfrmElmCeiling::LoadDetail(TElement* element) {
    auto* ceiling = dynamic_cast<TElmFloorCeiling*>(element);
    if (!ceiling) throw InternalError("LoadData error");
    TfrmPartitionDetail::LoadDetail(element);
    if (!Zones()) return;
    // Only the first selected element fills the list. Filling it again for a later one would lose
    // the choice that the merge compares with.
    if (FirstLoad) FillSideBox(cmbAdjacentZoneAbove, {pzNeighbour});
    MergeSideText(cmbAdjacentZoneAbove, SideText(ceiling->AdjZoneA, *Zones()), FirstLoad);
}

void TfrmElmCeiling::SaveDetail(TElement* element) {
    auto* ceiling = dynamic_cast<TElmFloorCeiling*>(element);
    if (!ceiling) throw InternalError("SaveDetail error");
    TfrmPartitionDetail::SaveDetail(element);
    if (!Zones()) return;
    // When no code comes back, the element keeps its own AdjZoneA.
    if (const std::optional<int> above = SideBoxCode(cmbAdjacentZoneAbove, true)) ceiling->AdjZoneA = *above;
}

void TfrmElmCeiling::cmbAdjacentZoneAboveChange() {
    // If the new zone rules out an opening, the field is set to "0.00" here, and the next Apply
    // saves that together with the zone.
    UpdateOpening();
    DataChanged();
}

// ---------------------------------------------------------------------------------------------
// The content

TfrmElmCeilingsContent::TfrmElmCeilingsContent(QWidget* parent)
    : TfrmPartitionsContent(PartitionPage::Ceilings, parent) {
    setObjectName(QStringLiteral("frmElmCeilingsContent"));
    list = new TfrmElmCeilings(pnlMaster);
    detail = new TfrmElmCeiling;
    Wire(list, detail, CeilingsHelp);
}

namespace {
// The constant exists for its initialiser, which ties etCeilings to the factory.
const bool registered = RegisterElementsContent(etCeilings, &TfrmElmCeilingsContent::Make);
}

}  // namespace zor
