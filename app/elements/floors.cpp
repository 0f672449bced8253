/*
 * Shows the floors of a zone in a list, edits the selected ones in a detail frame and joins both
 * in a page. A floor is a partition with its own zone in AdjZoneA and whatever lies under it in
 * AdjZoneB, which may be a zone, a pseudo zone such as the ground, or −1 for nothing set. In the
 * detail, LoadDetail merges the selected floors into the boxes one by one and SaveDetail writes
 * the boxes back to each. The construction and the choice under the floor decide which other
 * fields can be used, and UpdateOpening applies those rules together after loading.
 */
#include "elements/floors.h"

#include <QGridLayout>

#include "building/designvariation.h"
#include "building/zone.h"
#include "common/controls.h"
#include "common/loadingscope.h"
#include "constructions/constructionlist.h"
#include "platform/errors.h"

namespace zor {

namespace {
constexpr int FloorsHelp = 2610;
// LastNew and SetLastNew must use the same key, or a new floor would not find the previous one to
// inherit from.
const char* const kNewFloor = "floor";
// The rules below compare the box's text with these names, so they hold only while the box lists
// the pseudo zones under exactly the same text.
const QString kGround = QString::fromLatin1(PseudoZoneName(pzGround));
const QString kOutdoorAir = QString::fromLatin1(PseudoZoneName(pzOutdoorAir));

// Tells the shared floor and ceiling opening rule which side of the partition to look at.
int ZoneBelow(const TElmPartition& floor) { return floor.AdjZoneB; }
}  // namespace

// ---------------------------------------------------------------------------------------------
// The list

TfrmElmFloors::TfrmElmFloors(QWidget* parent) : TfrmPartitionList(PartitionPage::Floors, parent) {
    setObjectName(QStringLiteral("frmElmFloors"));
    SetColumns({{"Zone", 175},
                {"Floor", 30},
                {"Construction", 270},
                {"Gross Area (m²)", 65},
                {"Under the Floor", 175},
                {"Edge Insulation", 80},
                {"Opening Area (m²)", 75}});
    ZoneCol = colZone;
    ConstructionCol = colConstruction;
    AreaCol = colArea;
    OpeningCol = colOpeningArea;
}

void TfrmElmFloors::LoadRow(TElement* element) {
    auto* floor = dynamic_cast<TElmFloorCeiling*>(element);
    if (!floor) throw InternalError("TfrmFloorCeilings.LoadRow error");
    TfrmElements::LoadRow(element);
    SortGridCore& g = grdMaster()->Core();
    const int row = CurrentIndex + 1;
    // A floor with nothing set under it keeps its parent zone's name.
    if (floor->AdjZoneB != -1) g.SetCells(colZone, row, ZoneName(floor->AdjZoneA));
    // A floor without a positive number gets an empty cell instead of a 0.
    g.SetCells(colFloor, row, floor->NumberInA > 0 ? std::to_string(floor->NumberInA) : std::string());
    // Without the zones the code under the floor cannot be turned into a name, so the cell stays
    // blank.
    g.SetCells(colUnderFloor, row, Zones ? SideText(floor->AdjZoneB, *Zones) : std::string());
    // at() checks the range: an insulation value without a name throws instead of reading past the
    // table.
    g.SetCells(colEdgeInsulation, row, gEdgeInsulationNames.at(floor->paEdgeInsulation));
}

void TfrmElmFloors::btnNewClick() {
    auto& floors = static_cast<TElmFloorCeilings&>(
        RequireOwner("TfrmElmFloors.btnNewClick() error: An active Owner list has not been set"));
    // The floor is completed before it joins the list, so the list receives it with its zones
    // already set.
    auto made = TElmFloorCeiling::make(&floors, true);
    if (const TElement* last = LastNew(kNewFloor)) {
        made->elConstruction = last->elConstruction;
        made->elHasInsectScreens = last->elHasInsectScreens;
    }
    made->AdjZoneA = ShownZone;
    made->AdjZoneB = -1;
    made->SetelParentZone(ShownZone);
    // Ownership moves to the list here and leaves made empty; the later steps use the pointer that
    // Add returns.
    auto* floor = static_cast<TElmFloorCeiling*>(floors.Add(std::move(made)));
    SetLastNew(kNewFloor, *floor);
    ShowNewElement(*floor);
}

// ---------------------------------------------------------------------------------------------
// The detail

TfrmElmFloor::TfrmElmFloor(QWidget* parent) : TfrmPartitionDetail(parent) {
    // Nothing the frame sets up here is the user's edit.
    LoadingScope loading;
    setObjectName(QStringLiteral("frmElmFloor"));
    grpDetail->setTitle(QStringLiteral("Common Properties of Selected Floors"));
    lblOpening->setText(QStringLiteral("Opening Area:"));
    // A floor is entered by its area alone, so the inherited length and height fields are hidden,
    // as is the closeable box.
    for (QWidget* w : {static_cast<QWidget*>(spnLength), static_cast<QWidget*>(lblLength),
                       static_cast<QWidget*>(lblLengthUnit), static_cast<QWidget*>(spnHeight),
                       static_cast<QWidget*>(lblHeight), static_cast<QWidget*>(lblHeightUnit),
                       static_cast<QWidget*>(chkCloseable)})
        w->hide();
    chkInsectScreens->setText(QStringLiteral("Insect Screens"));

    QGridLayout* g = fieldGrid();
    cmbAdjacentZoneBelow = MakeSideBox("cmbAdjacentZoneBelow");
    lblAdjacentZoneBelow = MakeLabel(pnlDetail, QStringLiteral("Under the Floor:"), cmbAdjacentZoneBelow);
    cmbEdgeInsulation = MakeList(pnlDetail, "cmbEdgeInsulation");
    cmbEdgeInsulation->setContextMenuPolicy(Qt::NoContextMenu);
    for (const char* name : gEdgeInsulationNames) cmbEdgeInsulation->addItem(QString::fromLatin1(name));
    lblEdgeInsulation = MakeLabel(pnlDetail, QStringLiteral("Edge Insulation:"), cmbEdgeInsulation);
    g->addWidget(lblAdjacentZoneBelow, 1, 4);
    g->addWidget(cmbAdjacentZoneBelow, 1, 5, 1, 3);
    g->addWidget(lblEdgeInsulation, 2, 4);
    g->addWidget(cmbEdgeInsulation, 2, 5);

    WatchChanges(cmbEdgeInsulation);
    // activated is emitted only when the user picks an entry, so setting an index from code, as
    // loading does, does not run these handlers or count as an edit.
    connect(cmbConstruction, &QComboBox::activated, this, [this] { cmbConstructionChange(); });
    connect(cmbAdjacentZoneBelow, &QComboBox::activated, this, [this] { cmbAdjacentZoneBelowChange(); });
    ChainTabOrder({cmbConstruction, spnArea, cmbAdjacentZoneBelow, cmbEdgeInsulation, spnOpening, rbControlled,
                   rbPermanent, chkInsectScreens, btnApply, btnCancel, btnHelp});

    EnableEdgeInsulation(false);
    EnableOpening(false);
    ShowInsectScreens(false);
    SetChanged(false);
    DisableDetail();
}

bool TfrmElmFloor::IsGroundConstruction() const {
    if (!Constructions) return false;
    // The zor:: prefix is required, because this method hides the free function of the same name.
    return zor::IsGroundConstruction(Constructions->getByBoName(ToStd(cmbConstruction->currentText()), false));
}

bool TfrmElmFloor::EdgeInsulationAllowed() const {
    // Both conditions matter: Ground under an ordinary construction allows edge insulation, while
    // a ground construction rules it out even though Ground is shown.
    return cmbAdjacentZoneBelow->currentText() == kGround && !IsGroundConstruction();
}

void TfrmElmFloor::EnableEdgeInsulation(bool flag) { SetControlsEnabled(cmbEdgeInsulation, flag, ControlWalk::Frame); }

bool TfrmElmFloor::IsOverOutdoorAir() const { return cmbAdjacentZoneBelow->currentText() == kOutdoorAir; }

void TfrmElmFloor::ShowInsectScreens(bool flag) {
    chkInsectScreens->setEnabled(flag);
    chkInsectScreens->setVisible(flag);
}

void TfrmElmFloor::ApplyUnderFloorRule() {
    // A ground construction fixes what is under the floor, so the box is locked as long as one is
    // chosen.
    SetControlsEnabled(cmbAdjacentZoneBelow, !IsGroundConstruction(), ControlWalk::Frame);
}

void TfrmElmFloor::EnableDetail() {
    // Everything is switched on here regardless of the rules; UpdateOpening then narrows it to
    // what the floor allows.
    TfrmPartitionDetail::EnableDetail();
    SetControlsEnabled(cmbAdjacentZoneBelow, true, ControlWalk::Frame);
    EnableEdgeInsulation(true);
}

void TfrmElmFloor::DisableDetail() {
    TfrmPartitionDetail::DisableDetail();
    SetControlsEnabled(cmbAdjacentZoneBelow, false, ControlWalk::Frame);
    EnableEdgeInsulation(false);
}

void TfrmElmFloor::ClearDetail() {
    TfrmPartitionDetail::ClearDetail();
    LoadingScope loading;
    cmbAdjacentZoneBelow->setCurrentIndex(-1);
    cmbEdgeInsulation->setCurrentIndex(-1);
    // Only an existing but empty zone list disables the frame; with no list at all its state is
    // left alone.
    if (Zones() && Zones()->GetCount() == 0) DisableDetail();
}

void TfrmElmFloor::EnableOpening(bool flag) {
    TfrmPartitionDetail::EnableOpening(flag);
    // This ties the screens box to the opening, so a caller that also applies the outdoor-air rule
    // has to call ShowInsectScreens afterwards.
    chkInsectScreens->setEnabled(flag);
}

bool TfrmElmFloor::OpeningAllowed() { return FloorCeilingOpeningRule(cmbAdjacentZoneBelow, &ZoneBelow); }

void TfrmElmFloor::UpdateOpening() {
    // The order counts: EnableOpening also sets the screens box, and ShowInsectScreens must have
    // the last word, so that over outdoor air the box is usable and elsewhere it is hidden.
    EnableOpening(OpeningAllowed());
    EnableEdgeInsulation(EdgeInsulationAllowed());
    ShowInsectScreens(IsOverOutdoorAir());
    ApplyUnderFloorRule();
}

void TfrmElmFloor::LoadKindSteps() {
    // The rules read the boxes, which mean nothing until at least one floor has been loaded.
    if (Elements && Elements->GetCount() > 0) UpdateOpening();
}

void TfrmElmFloor::LoadDetail(TElement* element) {
    auto* floor = dynamic_cast<TElmFloorCeiling*>(element);
    if (!floor) throw InternalError("LoadData error");
    TfrmPartitionDetail::LoadDetail(element);
    if (!Zones()) return;
    // The choices are filled once, for the first floor, and before the merge, which needs them in
    // place. Later floors are only merged in.
    if (FirstLoad) FillSideBox(cmbAdjacentZoneBelow, {pzNeighbour, pzGround, pzOutdoorAir});
    MergeSideText(cmbAdjacentZoneBelow, SideText(floor->AdjZoneB, *Zones()), FirstLoad);
    MergeCombo(cmbEdgeInsulation, floor->paEdgeInsulation, FirstLoad);
}

void TfrmElmFloor::SaveDetail(TElement* element) {
    auto* floor = dynamic_cast<TElmFloorCeiling*>(element);
    if (!floor) throw InternalError("SaveDetail error");
    // Read before the base saves, which may change the flag; the last step needs the value from
    // before.
    const bool screens = floor->elHasInsectScreens;
    TfrmPartitionDetail::SaveDetail(element);
    if (!Zones()) return;
    const std::optional<int> below = SideBoxCode(cmbAdjacentZoneBelow, true);
    // An empty result means the box gives no code to save, so each floor keeps what it had under
    // it.
    if (below) floor->AdjZoneB = *below;
    // Kept and saved also while the box is disabled.
    if (cmbEdgeInsulation->currentIndex() >= 0)
        floor->paEdgeInsulation = static_cast<TEdgeInsulation>(cmbEdgeInsulation->currentIndex());
    // Comes last, so it overrides whatever the base stored, weighing the old flag, the new choice
    // under the floor and the box.
    floor->elHasInsectScreens = InsectScreensToSave(screens, below, MergedCheck(chkInsectScreens));
}

void TfrmElmFloor::cmbConstructionChange() {
    // Ground is set before the box is locked. Going back to another construction unlocks the box
    // but leaves Ground in it, which makes edge insulation available.
    if (IsGroundConstruction()) cmbAdjacentZoneBelow->setCurrentIndex(cmbAdjacentZoneBelow->findText(kGround));
    ApplyUnderFloorRule();
    EnableEdgeInsulation(EdgeInsulationAllowed());
    DataChanged();
}

void TfrmElmFloor::cmbAdjacentZoneBelowChange() {
    // The construction is unchanged here, so the lock on this box needs no new look.
    EnableEdgeInsulation(EdgeInsulationAllowed());
    EnableOpening(OpeningAllowed());
    ShowInsectScreens(IsOverOutdoorAir());
    DataChanged();
}

// ---------------------------------------------------------------------------------------------
// The content

TfrmElmFloorsContent::TfrmElmFloorsContent(QWidget* parent) : TfrmPartitionsContent(PartitionPage::Floors, parent) {
    setObjectName(QStringLiteral("frmElmFloorsContent"));
    list = new TfrmElmFloors(pnlMaster);
    detail = new TfrmElmFloor;
    Wire(list, detail, FloorsHelp);
}

namespace {
// The value itself is not used; initialising it at program start is what registers the page for
// etFloors.
const bool registered = RegisterElementsContent(etFloors, &TfrmElmFloorsContent::Make);
}

}  // namespace zor
