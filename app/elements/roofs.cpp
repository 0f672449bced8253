/*
 * Shows the roofs of one zone, or of all zones when ZoneCode is -1, with a detail for the selected
 * roofs and a list of their skylights beside it. The content keeps two lists of references,
 * Elements for the roofs and gathered_ for the skylights, while the zones own the roofs and each
 * roof its skylights. Selecting roofs loads the detail, carries out pending skylight removals and
 * refills the skylight list, where New is enabled only for a single roof. Before a roof or the
 * variation goes, the skylight grid, gathered_ and the roof pointers are cleared, so that they do
 * not point at freed objects.
 */
#include "elements/roofs.h"

#include <QGridLayout>

#include "building/designvariation.h"
#include "building/editrules.h"
#include "building/shading.h"
#include "building/zone.h"
#include "common/controls.h"
#include "common/loadingscope.h"
#include "common/mergefields.h"
#include "constructions/glazedconstruction.h"
#include "platform/errors.h"

namespace zor {

namespace {
constexpr int RoofDetailHelp = 3010;

// A null element fails the cast as well, so it throws like an element of another kind; caller
// becomes the exception's message.
TElmRoof& roofOf(TElement* element, const char* caller) {
    auto* roof = dynamic_cast<TElmRoof*>(element);
    if (!roof) throw InternalError(caller);
    return *roof;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// The roof list

TfrmElmRoofs::TfrmElmRoofs(QWidget* parent) : TfrmExternalElements(parent) {
    setObjectName(QStringLiteral("frmElmRoofs"));
    SortGridCore& g = grdMaster()->Core();
    g.SetColCount(colCount);
    const struct {
        const char* caption;
        int width;
    } columns[] = {{"Zone", 235},           {"Roof", 35},          {"Construction", 335}, {"Gross Area (m²)", 65},
                   {"Net Area (m²)", 55},   {"Azimuth (°)", 50},   {"Pitch (°)", 35},     {"Exposure", 50}};
    for (int c = 0; c < colCount; ++c) {
        g.SetCells(c, 0, columns[c].caption);
        g.SetColWidths(c, columns[c].width);
    }
    // A click in the roof list starts the skylight list at its first row again.
    auto baseMouseUp = g.OnMouseUp;
    // This assignment replaces the base's handler, so the lambda keeps a copy and runs it first;
    // without that call the base would no longer see mouse releases in the grid.
    g.OnMouseUp = [this, baseMouseUp](TMouseButton button, TShiftState shift, int x, int y) {
        if (baseMouseUp) baseMouseUp(button, shift, x, y);
        if (DesignVariation()) DesignVariation()->LastOpeningRow = -1;
    };
    // The base's LoadRow writes to these columns; roof number, net area and exposure are not among
    // them and are filled by LoadRow here.
    ZoneCol = colZone;
    ConstructionCol = colConstruction;
    AreaCol = colGrossArea;
    AzimuthCol = colAzimuth;
    PitchCol = colPitch;
}

// Gives the roof's place in its own zone, counted from 1, not its row in the grid: with every zone
// shown, two zones can each have a roof 1. It is -1 when the zone or the roof is not found, and
// LoadRow then prints that -1.
int TfrmElmRoofs::RoofNumber(const TElmRoof& roof) const {
    if (!Zones) return -1;
    const TZone* zone = Zones->getByBoCode(roof.elParentZone, false);
    if (!zone) return -1;
    for (int i = 0; i < zone->Roofs->GetCount(); ++i)
        if (zone->Roofs->GetItem(i)->boCode == roof.boCode) return i + 1;
    return -1;
}

void TfrmElmRoofs::LoadRow(TElement* element) {
    TElmRoof& roof = roofOf(element, "TfrmRoof.LoadRow error");
    TfrmExternalElements::LoadRow(element);
    SortGridCore& g = grdMaster()->Core();
    const int row = CurrentIndex + 1;
    g.SetCells(colRoof, row, std::to_string(RoofNumber(roof)));
    g.SetCells(colExposure, row, gExposureNames[roof.roExposure]);
    g.SetCells(colNetArea, row, AreaText(roof.GetroNetArea()));
}

void TfrmElmRoofs::btnNewClick() {
    auto* roofs = dynamic_cast<TElmRoofs*>(OwnerList);
    // With every zone shown, load() passes no owner list, so New ends here.
    if (!roofs) throw InternalError("TfrmElmRoofs.btnNewClick() error: An active Zone has not been set");
    TElmRoof* roof = roofs->AddNew();
    // The last new roof, while it still exists anywhere in the variation, gives its pitch and
    // construction.
    if (lastNewCode_ != -1 && DesignVariation())
        for (TBunObject* z : *DesignVariation()->Zones)
            if (const TElmRoof* last = static_cast<TZone*>(z)->Roofs->getByBoCode(lastNewCode_, false)) {
                roof->exPitch = last->exPitch;
                roof->elConstruction = last->elConstruction;
                break;
            }
    // The code is kept rather than the pointer, because the roof may be deleted before the next
    // New; the lookup then finds nothing and the new roof keeps its own values.
    lastNewCode_ = roof->boCode;
    ShowNewElement(*roof);
}

std::unique_ptr<TElements> TfrmElmRoofs::MakeKindList() const { return TElmRoofs::make(nullptr, false); }

std::unique_ptr<TElement> TfrmElmRoofs::CopyPasted(TElement& read) {
    // The copy brings copies of its skylights; they belong to the copy, in the shown zone, and lose
    // their names. The base then renews every code (RenewCodes keeps the parent links).
    auto copy = CreateCopy<TElmRoof>(OwnerList, read, true);
    const int zone = OwnerList->ParentZoneCode;
    copy->SetelParentZone(zone);
    // The list and its skylights get the copy's present code, so that their links agree with the
    // copy before the codes are renewed.
    copy->Skylights->ParentCode = copy->boCode;
    for (TBunObject* item : *copy->Skylights) {
        auto* skylight = static_cast<TElmSkylight*>(item);
        skylight->skParentRoof = copy->boCode;
        skylight->boName.clear();
        skylight->SetelParentZone(zone);
    }
    return copy;
}

// ---------------------------------------------------------------------------------------------
// The roof detail

TfrmElmRoof::TfrmElmRoof(QWidget* parent) : TfrmExternalElement(parent) {
    setObjectName(QStringLiteral("frmElmRoof"));
    grpDetail->setTitle(QStringLiteral("Common Properties of Selected Roofs"));
    HelpContext = RoofDetailHelp;
    lblConstruction->setText(QStringLiteral("Construction:"));
    lblArea->setText(QStringLiteral("Area:"));
    lblAreaUnit->setText(QStringLiteral("m²"));
    cmbConstruction->setMaxVisibleItems(20);
    cmbExposure = MakeList(pnlDetail, "cmbExposure");
    cmbExposure->setContextMenuPolicy(Qt::NoContextMenu);
    lblExposure = MakeLabel(pnlDetail, QStringLiteral("Exposure:"), cmbExposure);
    // One column: the roof's fields beside the skylight list.
    QGridLayout* g = fieldGrid();
    while (g->count() > 0) delete g->takeAt(0);
    cmbConstruction->setMinimumWidth(230);
    cmbExposure->setMinimumWidth(110);
    // The loop above deleted only layout items, not the widgets in them, so the fields are placed
    // afresh here. A field of the base that gets no cell has to be in the hidden list below, or it
    // would stay visible outside the layout.
    g->addWidget(lblConstruction, 0, 0);
    g->addWidget(cmbConstruction, 0, 1, 1, 3);
    g->addWidget(lblArea, 1, 0);
    g->addWidget(spnArea, 1, 1);
    g->addWidget(lblAreaUnit, 1, 2);
    g->addWidget(lblAzimuth, 2, 0);
    g->addWidget(spnAzimuth, 2, 1);
    g->addWidget(lblAzimuthUnit, 2, 2);
    g->addWidget(lblAzimuthDir, 2, 3);
    g->addWidget(lblPitch, 3, 0);
    g->addWidget(spnPitch, 3, 1);
    g->addWidget(lblPitchUnit, 3, 2);
    g->addWidget(lblExposure, 4, 0);
    g->addWidget(cmbExposure, 4, 1, 1, 2);
    g->setColumnStretch(3, 1);
    g->setRowStretch(5, 1);
    for (QWidget* hidden :
         {static_cast<QWidget*>(cmbFixedShade), static_cast<QWidget*>(lblFixedShade), static_cast<QWidget*>(spnLength),
          static_cast<QWidget*>(lblLength), static_cast<QWidget*>(lblLengthUnit), static_cast<QWidget*>(spnHeight),
          static_cast<QWidget*>(lblHeight), static_cast<QWidget*>(lblHeightUnit), static_cast<QWidget*>(spnOpening),
          static_cast<QWidget*>(lblOpening), static_cast<QWidget*>(lblOpeningUnit),
          static_cast<QWidget*>(pnlOpeningIsControlled), static_cast<QWidget*>(chkCloseable),
          static_cast<QWidget*>(chkInsectScreens)})
        hidden->hide();
    WatchChanges(cmbExposure);
    ChainTabOrder({cmbConstruction, spnArea, spnAzimuth, spnPitch, cmbExposure, btnApply, btnCancel, btnHelp});
    resize(360, 250);
    SetChanged(false);
    DisableDetail();
}

// Names the same three fields as DisableDetail(); a field added to one must be added to the other,
// or it stays in its last state.
void TfrmElmRoof::EnableDetail() {
    TfrmExternalElement::EnableDetail();
    for (QWidget* w : {static_cast<QWidget*>(cmbExposure), static_cast<QWidget*>(spnAzimuth),
                       static_cast<QWidget*>(spnPitch)})
        SetControlsEnabled(w, true, ControlWalk::Frame);
}

void TfrmElmRoof::DisableDetail() {
    TfrmExternalElement::DisableDetail();
    for (QWidget* w : {static_cast<QWidget*>(cmbExposure), static_cast<QWidget*>(spnAzimuth),
                       static_cast<QWidget*>(spnPitch)})
        SetControlsEnabled(w, false, ControlWalk::Frame);
}

void TfrmElmRoof::ClearDetail() {
    TfrmExternalElement::ClearDetail();
    LoadingScope loading;
    cmbExposure->setCurrentIndex(-1);
    if (DesignVariation() && DesignVariation()->Zones->GetCount() == 0) DisableDetail();
}

void TfrmElmRoof::LoadDetail(TElement* element) {
    TElmRoof& roof = roofOf(element, "TfrmElmRoof.LoadDetail() error");
    TfrmExternalElement::LoadDetail(element);
    if (FirstLoad) {
        // Filled once per load, on the first roof, in the order of gExposureNames, so that an
        // item's index equals its TExposure value; SaveDetail() casts the index back.
        cmbExposure->clear();
        for (const char* name : gExposureNames) cmbExposure->addItem(ToQ(name));
    }
    // Roofs with exposures 0 and 0 leave item 0 selected, while 0 and 2 leave the box blank.
    MergeCombo(cmbExposure, roof.roExposure, FirstLoad);
}

// Runs the base first because the height below is worked out from the area just saved: area 50 and
// length 10 give height 5. A length of 0 skips that step and so avoids a division by zero.
void TfrmElmRoof::SaveDetail(TElement* element) {
    TElmRoof& roof = roofOf(element, "TfrmRoof.SaveDetail() error");
    TfrmExternalElement::SaveDetail(element);
    // A blank box has index -1 and leaves each roof its own exposure.
    if (cmbExposure->currentIndex() >= 0) roof.roExposure = static_cast<TExposure>(cmbExposure->currentIndex());
    // A roof the simple-roof generator made keeps its length: the height follows the area.
    if (roof.elLength > 0) roof.SetelHeight(roof.elArea / roof.elLength);
}

// ---------------------------------------------------------------------------------------------
// The content

TfrmElmRoofsContent::TfrmElmRoofsContent(QWidget* parent) : TfrmElementsContent(parent) {
    setObjectName(QStringLiteral("frmElmRoofsContent"));
    Elements = TElmRoofs::make(nullptr, false);
    // The zones own the roofs, so clearing this list must not free them.
    Elements->SetOwnsObjects(false);
    gathered_ = TElmSkylights::make(nullptr, false);
    gathered_->SetOwnsObjects(false);
    list_ = new TfrmElmRoofs(pnlMaster);
    detail_ = new TfrmElmRoof;
    skylights_ = new TfrmElmSkylights;
    skylights_->resize(560, 300);
    Connect(list_, detail_);
    frmDetail->SetDetailFrame(skylights_);
    // The roof detail keeps its own width beside the skylight list.
    frmDetail->pnlLeft->setMinimumWidth(detail_->width());
    frmDetail->splDetail->setSizes({detail_->width(), skylights_->width()});
    // Skylight changes alter the roofs' net areas.
    skylights_->SetOnChanged([this] { list_->RefreshSelectedRows(); });
    const int detailHeight = std::max(detail_->height(), skylights_->height()) + 4;
    SetDesignSizes(200, list_->GridWidth() + 40, detailHeight, detail_->width() + skylights_->width());
}

// The two lists are members and die before the QWidget base deletes its child frames, so each
// frame drops its pointer here.
TfrmElmRoofsContent::~TfrmElmRoofsContent() {
    // The frames go after the lists they show: they must not reach them any more.
    skylights_->Elements = nullptr;
    list_->Elements = nullptr;
    detail_->Elements = nullptr;
}

void TfrmElmRoofsContent::setDesignVariation(TDesignVariation* variation) {
    singleRoof_ = nullptr;
    // The old variation may be gone already: the list must not look at it while it clears.
    skylights_->SetDesignVariation(variation);
    skylights_->ClearGrid();
    skylights_->CurrentRoof = nullptr;
    skylights_->OwnerList = nullptr;
    gathered_->Clear();
    TfrmElementsContent::setDesignVariation(variation);
}

std::vector<TElmRoof*> TfrmElmRoofsContent::SelectedRoofs() const {
    std::vector<TElmRoof*> roofs;
    for (int row : list_->grdMaster()->Core().SelectedRows())
        if (auto* roof = dynamic_cast<TElmRoof*>(list_->RowElement(row))) roofs.push_back(roof);
    return roofs;
}

void TfrmElmRoofsContent::load() {
    if (!Variation) return;
    Elements->Clear();
    singleRoof_ = nullptr;
    gathered_->Clear();
    skylights_->ClearGrid();
    TZone* shown = nullptr;
    if (ZoneCode == -1) {
        for (TBunObject* z : *Variation->Zones)
            for (TBunObject* roof : *static_cast<TZone*>(z)->Roofs) Elements->AddReference(roof);
    } else {
        shown = Variation->Zones->getByBoCode(ZoneCode, true);
        if (!shown) return;
        for (TBunObject* roof : *shown->Roofs) Elements->AddReference(roof);
    }
    skylights_->SetDesignVariation(Variation);
    skylights_->SkylightConstructions = Variation->SkylightConstructions();
    skylights_->RoofWindowConstructions = Variation->RoofWindowConstructions();
    skylights_->ZoneCode = ZoneCode;
    // A null owner marks the all-zones view, where there is no one zone for New to add to.
    LoadShown(Variation->RoofConstructions(), shown ? shown->Roofs.get() : nullptr, Variation->Shadings.get());
}

void TfrmElmRoofsContent::RoofsSelected() {
    detail_->LoadFromMaster();
    // Has to run before singleRoof_ changes: it does nothing while singleRoof_ is set, and it
    // needs gathered_ as it was for the old selection.
    PurgeRemovedSkylights();
    const std::vector<TElmRoof*> selected = SelectedRoofs();
    singleRoof_ = selected.size() == 1 ? selected.front() : nullptr;
    LoadSkylightList();
}

// Fills the skylight list for the present selection. gathered_ holds the rows in both cases; one
// roof also offers its own list as owner and allows New, while several roofs are gathered together
// with no owner. Two roofs with 2 and 3 skylights give 5 rows.
void TfrmElmRoofsContent::LoadSkylightList() {
    if (!Variation) return;
    TfrmElmSkylights& s = *skylights_;
    s.ClearGrid();
    gathered_->Clear();
    if (singleRoof_) {
        s.EnableNew(true);
        s.CurrentRoof = singleRoof_;
        s.OwnerList = singleRoof_->Skylights.get();
        // With every zone shown, Cut and Delete work as on a gathered list.
        s.OwnList = ZoneCode != -1;
        for (TBunObject* item : *singleRoof_->Skylights) gathered_->AddReference(item);
    } else {
        s.EnableNew(false);
        s.CurrentRoof = nullptr;
        s.OwnerList = nullptr;
        s.OwnList = false;
        for (TElmRoof* roof : SelectedRoofs())
            for (TBunObject* item : *roof->Skylights) gathered_->AddReference(item);
    }
    s.Elements = gathered_.get();
    s.Constructions = Variation->SkylightConstructions();
    s.Shadings = Variation->Shadings.get();
    s.Zones = Variation->Zones.get();
    s.Roofs = shownRoofs();
    s.ZoneCode = ZoneCode;
    s.LoadRows();
}

// Deletes the skylights marked Removed from the roofs that own them. While a single roof is shown
// it does nothing.
void TfrmElmRoofsContent::PurgeRemovedSkylights() {
    if (!Variation || singleRoof_) return;
    // Codes are collected first, since deleting during the walk over gathered_ would change the
    // list being walked.
    std::vector<std::pair<int, int>> removed;  // skylight code, roof code
    for (TBunObject* item : *gathered_) {
        const auto* skylight = static_cast<const TElmSkylight*>(item);
        if (skylight->Removed) removed.emplace_back(skylight->boCode, skylight->skParentRoof);
    }
    if (removed.empty()) return;
    // Off the list and its grid before the roofs free them.
    skylights_->ClearGrid();
    for (const auto& [code, roofCode] : removed) {
        // The reference goes before the skylight itself, or gathered_ would briefly hold a
        // dangling pointer.
        gathered_->DeleteByBoCode(code);
        if (TElmRoof* roof = shownRoofs()->getByBoCode(roofCode, false)) roof->Skylights->DeleteByBoCode(code);
    }
}

void TfrmElmRoofsContent::ElementsAdded() {
    TZone* zone = ZoneCode != -1 && Variation ? Variation->Zones->getByBoCode(ZoneCode, true) : nullptr;
    detail_->LoadFromMaster();
    PurgeRemovedSkylights();
    // The new roof is taken to be the last in its zone: with three roofs, item 2. With every zone
    // shown, zone is null and singleRoof_ stays as it was.
    if (zone && zone->Roofs->GetCount() > 0) singleRoof_ = zone->Roofs->GetItem(zone->Roofs->GetCount() - 1);
    LoadSkylightList();
    if (Elements->GetCount() == 1) detail_->EnableDetail();
}

void TfrmElmRoofsContent::ElementsDeleted(const std::vector<int>& codes) {
    if (!Variation) return;
    // Nothing of a roof about to go may stay in the skylight list.
    PurgeRemovedSkylights();
    skylights_->ClearGrid();
    gathered_->Clear();
    singleRoof_ = nullptr;
    skylights_->CurrentRoof = nullptr;
    skylights_->OwnerList = nullptr;
    // A code does not tell its zone, so the all-zones view looks through every zone; with one zone
    // shown the others are skipped.
    for (TBunObject* z : *Variation->Zones) {
        auto* zone = static_cast<TZone*>(z);
        if (ZoneCode != -1 && zone->boCode != ZoneCode) continue;
        for (int code : codes)
            if (zone->Roofs->getByBoCode(code, false)) zone->Roofs->DeleteByBoCode(code);
    }
    if (Elements->GetCount() == 0) detail_->DisableDetail();
}

// Applying changes neither the selection nor which skylights are in gathered_, so reloading the
// rows is enough.
void TfrmElmRoofsContent::DetailApplied() {
    list_->RefreshSelectedRows();
    // The skylights turned with their roofs.
    skylights_->LoadRows();
}

void TfrmElmRoofsContent::ShowNoZones() {
    TfrmElementsContent::ShowNoZones();
    skylights_->ClearGrid();
    skylights_->EnableNew(false);
    skylights_->btnEdit->setEnabled(false);
    gathered_->Clear();
    singleRoof_ = nullptr;
}

namespace {
// Initialising this constant registers the page; nothing reads its value. The new content belongs
// to the parent widget it is given.
const bool registered = RegisterElementsContent(
    etRoofs, [](QWidget* parent) -> TfrmElementsContent* { return new TfrmElmRoofsContent(parent); });
}

}  // namespace zor
