/*
 * Joins the wall list, the detail of the selected walls and the lists of their openings. load()
 * collects references to the walls of one zone, or of every zone when ZoneCode is -1, hands them
 * to the frames and ends in WallsSelected(), which a selection change also runs. While SingleWall
 * is set, that wall's own opening lists are shown; otherwise gathered lists are, and
 * commitRemovals() takes their marked openings out of the walls. Those commits need the old
 * SingleWall, gathered lists and Elements, so they run before any of these is released or
 * replaced.
 */
#include "elements/externalwallcontent.h"

#include "building/designvariation.h"
#include "building/shading.h"
#include "constructions/constructionlist.h"

namespace zor {

namespace {
constexpr int ListHeight = 200;
constexpr int ListMargins = 40;
constexpr int Tabs[] = {TfrmElmWindowsDoorsContent::tabWindows, TfrmElmWindowsDoorsContent::tabDoors,
                        TfrmElmWindowsDoorsContent::tabOpaqueLouvres};
}  // namespace

TfrmElmExternalWallsContent::TfrmElmExternalWallsContent(QWidget* parent) : TfrmElementsContent(parent) {
    setObjectName(QStringLiteral("frmElmExternalWallsContent"));
    // Elements and Zones only refer to objects that the variation's own lists hold, so clearing
    // them must not free a wall or a zone.
    Elements = TElmExternalWalls::make(nullptr, false);
    Elements->SetOwnsObjects(false);
    Zones = TZones::make(nullptr, false);
    Zones->SetOwnsObjects(false);
    frmWalls = new TfrmElmExternalWalls(pnlMaster);
    frmWall = new TfrmElmExternalWall;
    // Wide enough for the wall's own column of azimuth, fixed shade, wing walls and screens.
    frmWall->setMinimumWidth(780);
    frmWall->resize(780, 300);
    Connect(frmWalls, frmWall);

    frmOpenings = new TfrmElmWindowsDoorsContent;
    frmDetail->SetDetailFrame(frmOpenings);
    frmOpenings->SetOnWindowsNotify([this](TfrmElmWindows& windows) { WindowShadesChanged(windows); });
    frmOpenings->SetOnTabChange([this] { OpeningsTabChanged(); });
    for (int tab : Tabs) frmOpenings->List(tab)->SetOnChanged([this] { OpeningsChanged(); });
    GatheredWindows = frmOpenings->frmWindows->NewGatheredList();
    GatheredDoors = frmOpenings->frmDoors->NewGatheredList();
    GatheredLouvres = frmOpenings->frmOpaqueLouvres->NewGatheredList();
    // Needs the gathered lists made just above, since it points each opening list at its gathered
    // one.
    releaseOpenings();

    const int detailHeight = std::max({frmWall->height(), frmOpenings->MaxListHeight(), 250}) + 4;
    const int openingsWidth = std::max(frmOpenings->MaxListWidth(), 400);
    frmDetail->splDetail->setSizes({frmWall->width(), openingsWidth});
    SetDesignSizes(ListHeight, frmWalls->GridWidth() + ListMargins, detailHeight, frmWall->width() + openingsWidth);
}

TfrmElmExternalWallsContent::~TfrmElmExternalWallsContent() = default;

TZone* TfrmElmExternalWallsContent::shownZone() const {
    // Null also stands for "every zone", where no single zone could take a new wall. Otherwise
    // load() has put at most one zone into Zones, so the first entry is the one shown.
    if (ZoneCode == -1 || !Zones || Zones->GetCount() == 0) return nullptr;
    return static_cast<TZone*>(Zones->GetItem(0));
}

TElements& TfrmElmExternalWallsContent::gathered(int tab) const {
    switch (tab) {
        case TfrmElmWindowsDoorsContent::tabDoors: return *GatheredDoors;
        case TfrmElmWindowsDoorsContent::tabOpaqueLouvres: return *GatheredLouvres;
        default: return *GatheredWindows;
    }
}

std::vector<TElmExternalWall*> TfrmElmExternalWallsContent::selectedWalls() const {
    std::vector<TElmExternalWall*> walls;
    // A row whose element is not an external wall fails the cast and is left out.
    for (int row : frmWalls->grdMaster()->Core().SelectedRows())
        if (auto* wall = dynamic_cast<TElmExternalWall*>(frmWalls->RowElement(row))) walls.push_back(wall);
    return walls;
}

// Leaves each opening list on its emptied gathered list with no parent wall, the same state as
// several walls selected with no openings. The wall lists themselves are not touched.
void TfrmElmExternalWallsContent::releaseOpenings() {
    SingleWall = nullptr;
    frmOpenings->ClearLists();
    for (int tab : Tabs) {
        gathered(tab).Clear();
        TfrmOpeningList& list = *frmOpenings->List(tab);
        list.SetParentWall(nullptr);
        list.Elements = &gathered(tab);
        list.OwnList = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Loading

void TfrmElmExternalWallsContent::load() {
    if (!Variation || !Elements) return;
    // Removals still marked among the walls shown so far go before the lists are rebuilt.
    for (int tab : Tabs) commitRemovals(tab);
    // Has to precede Elements->Clear() and follow the commits above, because it empties the
    // gathered lists that they work on.
    releaseOpenings();
    Elements->Clear();
    Zones->Clear();
    // Stays null when every zone is shown or when ZoneCode matches no zone; New is then off, as
    // there is no list to add a wall to.
    TElements* ownerList = nullptr;
    if (ZoneCode == -1) {
        for (TBunObject* item : *Variation->Zones) {
            auto* zone = static_cast<TZone*>(item);
            Zones->AddReference(zone);
            for (TBunObject* wall : *zone->ExternalWalls) Elements->AddReference(wall);
        }
    } else if (TZone* zone = Variation->Zones->getByBoCode(ZoneCode, true)) {
        Zones->AddReference(zone);
        Elements->ParentZoneCode = ZoneCode;
        ownerList = zone->ExternalWalls.get();
        for (TBunObject* wall : *zone->ExternalWalls) Elements->AddReference(wall);
    }
    const bool singleZone = ownerList != nullptr;
    TConstructions* constructions = Variation->ExternalWallConstructions();
    TShadings* shadings = Variation->Shadings.get();

    frmWalls->EnableNew(singleZone);
    frmWalls->SetDesignVariation(Variation);
    frmWalls->Elements = Elements.get();
    frmWalls->Constructions = constructions;
    frmWalls->Shadings = shadings;
    frmWalls->Zones = Zones.get();
    frmWalls->OwnerList = ownerList;
    frmWalls->ZoneCode = ZoneCode;
    frmWalls->LoadRows();

    frmWall->SetDesignVariation(Variation);
    frmWall->Elements = Elements.get();
    frmWall->Constructions = constructions;
    frmWall->Shadings = shadings;
    frmWall->ZoneCode = ZoneCode;
    frmWall->MasterGrid = frmWalls->grdMaster();

    frmOpenings->SetZoneCode(ZoneCode);
    frmOpenings->CurrentList()->SetDesignVariation(Variation);

    // Without a zone there is no wall to hold an opening either, so New goes off in the three
    // opening lists as well.
    if (Variation->Zones->GetCount() == 0) {
        frmWalls->EnableNew(false);
        for (int tab : Tabs) frmOpenings->List(tab)->EnableNew(false);
    }
    // Comes after the frames have their lists and codes, because it loads the detail and the
    // openings from them.
    WallsSelected();
    if (Elements->GetCount() == 0) frmWall->DisableDetail();
}

void TfrmElmExternalWallsContent::save() {
    // Only a single shown zone has its changed detail applied here; with every zone shown the call
    // does nothing.
    if (Elements && ZoneCode != -1) frmWall->ApplyIfChanged();
}

// The order matters. CommitRemovalsOfTab() must still see the SingleWall of the previous
// selection, because that tells whether the shown list was a gathered one; only then may
// SingleWall follow the new rows and the openings be loaded again.
void TfrmElmExternalWallsContent::WallsSelected() {
    frmWall->LoadFromMaster();
    CommitRemovalsOfTab();
    const std::vector<int>& rows = frmWalls->grdMaster()->Core().SelectedRows();
    SingleWall = rows.size() == 1 ? dynamic_cast<TElmExternalWall*>(frmWalls->RowElement(rows.front())) : nullptr;
    LoadOpeningsOfTab();
}

void TfrmElmExternalWallsContent::LoadOpeningsOfTab() { loadOpenings(frmOpenings->TabIndex()); }

void TfrmElmExternalWallsContent::loadOpenings(int tab) {
    if (!Variation) return;
    frmOpenings->frmDoors->ZoneCode = ZoneCode;
    frmOpenings->frmOpaqueLouvres->ZoneCode = ZoneCode;
    TfrmOpeningList& list = *frmOpenings->List(tab);
    // One wall: the frame works on the wall's own list, so New is possible and OwnList is set.
    // Several or none: the openings are gathered into a list of references, and New is off because
    // no one wall could be the parent.
    if (SingleWall) {
        list.EnableNew(true);
        list.SetParentWall(SingleWall);
        list.Elements = &list.WallOpenings(*SingleWall);
        list.OwnList = true;
    } else {
        list.EnableNew(false);
        list.SetParentWall(nullptr);
        list.Gather(gathered(tab), selectedWalls());
        list.Elements = &gathered(tab);
        list.OwnList = false;
    }
    list.SetDesignVariation(Variation);
    switch (tab) {
        case TfrmElmWindowsDoorsContent::tabWindows: list.Constructions = Variation->WindowConstructions(); break;
        case TfrmElmWindowsDoorsContent::tabDoors: list.Constructions = Variation->DoorConstructions(); break;
        // Opaque louvres take their constructions from the external wall ones.
        default: list.Constructions = Variation->ExternalWallConstructions(); break;
    }
    list.Shadings = Variation->Shadings.get();
    list.Zones = Zones.get();
    // Last, since the rows are built from the list, constructions, shadings and zones set above.
    list.LoadRows();
}

// ---------------------------------------------------------------------------------------------
// Removals

void TfrmElmExternalWallsContent::CommitRemovalsOfTab() { commitRemovals(frmOpenings->TabIndex()); }

void TfrmElmExternalWallsContent::commitRemovals(int tab) {
    // With a single wall its own list was shown, so the gathered list has no marks to commit.
    if (SingleWall || !Elements) return;
    frmOpenings->List(tab)->CommitRemovals(gathered(tab), *Elements);
}

// Elements must already hold every wall of this zone that is to stay, as any other is deleted.
// Going from the end keeps the indices still to visit valid: with codes 4, 7, 9 and 7 missing from
// Elements, index 1 is deleted and index 0 is still 4.
void TfrmElmExternalWallsContent::PruneZoneWalls(TZone& zone) {
    TElmExternalWalls& walls = *zone.ExternalWalls;
    for (int i = walls.GetCount() - 1; i >= 0; --i)
        if (!Elements->getByBoCode(walls.GetItem(i)->boCode)) walls.Delete(i);
}

// The codes are not needed: the walls to delete are found as those that Elements no longer holds.
void TfrmElmExternalWallsContent::ElementsDeleted(const std::vector<int>& codes) {
    (void)codes;
    if (!Variation) return;
    // The walls about to be freed take their openings with them: the gathered lists and the
    // opening lists must hold none of those first. Marks on the openings of walls that stay are
    // committed while their walls are still known.
    for (int tab : Tabs) commitRemovals(tab);
    releaseOpenings();
    if (ZoneCode == -1) {
        for (TBunObject* zone : *Variation->Zones) PruneZoneWalls(*static_cast<TZone*>(zone));
    } else if (TZone* zone = shownZone()) {
        PruneZoneWalls(*zone);
    }
    if (Elements->GetCount() == 0) frmWall->DisableDetail();
}

// ---------------------------------------------------------------------------------------------
// Additions and the detail

void TfrmElmExternalWallsContent::ElementsAdded() {
    TZone* zone = shownZone();
    // With every zone shown there is no owner list to look in, so nothing follows.
    if (!zone) return;
    // New and Paste make the walls in the zone's own list (the list frame's owner list).
    TElmExternalWalls& walls = *zone->ExternalWalls;
    frmWall->LoadFromMaster();
    CommitRemovalsOfTab();
    frmOpenings->CurrentList()->EnableNew(true);
    // The newest wall is the last of the zone's list. It is set directly, not taken from the
    // selected rows, and only after the removals of the earlier selection are committed.
    SingleWall = walls.GetCount() > 0 ? walls.GetItem(walls.GetCount() - 1) : nullptr;
    LoadOpeningsOfTab();
    // A count of one means the list was empty before, when load() or ElementsDeleted() had
    // disabled the detail.
    if (Elements->GetCount() == 1) {
        frmWall->EnableDetail();
        frmWall->UpdateOpening();
    }
}

void TfrmElmExternalWallsContent::DetailApplied() {
    frmWalls->RefreshSelectedRows();
    // A wall's azimuth shows in its windows' and doors' rows.
    frmOpenings->frmWindows->LoadRows();
    frmOpenings->frmDoors->LoadRows();
}

// The three kinds are committed, not just the tab shown, since changing tabs does not commit the
// marks of the tab being left.
void TfrmElmExternalWallsContent::CommitPendingEdits() {
    frmWall->btnApplyClick();
    CommitWindowRemovals();
    CommitDoorRemovals();
    CommitLouvreRemovals();
}

void TfrmElmExternalWallsContent::OpeningsChanged() { frmWalls->RefreshSelectedRows(); }

// A selection change loads only the list of the tab shown, so a tab coming into view is loaded for
// the current walls here.
void TfrmElmExternalWallsContent::OpeningsTabChanged() {
    frmOpenings->SetZoneCode(ZoneCode);
    LoadOpeningsOfTab();
}

void TfrmElmExternalWallsContent::WindowShadesChanged(TfrmElmWindows& windows) {
    // "None" with refill puts back the full set of schemes and removes nothing, so a scheme that
    // no window uses any more is offered again. The loop then takes out the scheme of each window
    // row: with A and B defined and B used by two windows, None and A remain, and the second B
    // finds nothing to remove.
    frmWall->ExcludeFixedShade("None", true);
    const SortGridCore& g = windows.grdMaster()->Core();
    for (int row = 1; row < g.RowCount(); ++row)
        if (windows.RowElement(row)) frmWall->ExcludeFixedShade(g.Cells(TfrmElmWindows::colFixedShade, row), false);
}

void TfrmElmExternalWallsContent::ChangeOfRatingMode(TfrmDatabook*) { frmOpenings->ChangeOfRatingMode(); }

void TfrmElmExternalWallsContent::ShowNoZones() { ClearAll(); }

void TfrmElmExternalWallsContent::ClearAll() {
    frmWalls->ClearGrid();
    releaseOpenings();
    frmWall->ClearWall();
}

namespace {
// The initialiser runs at program start-up and registers the content without a call from elsewhere
// in this code; the constant only gives that call a place.
const bool registered = RegisterElementsContent(etExternalWalls, TfrmElmExternalWallsContent::Make);
}

}  // namespace zor
