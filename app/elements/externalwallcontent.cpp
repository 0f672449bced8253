#include "elements/externalwallcontent.h"

#include "building/designvariation.h"
#include "building/shading.h"
#include "constructions/constructionlist.h"

namespace zor {

namespace {
constexpr int ListHeight = 200;
constexpr int ListMargins = 40;
}  // namespace

TfrmElmExternalWallsContent::TfrmElmExternalWallsContent(QWidget* parent) : TfrmElementsContent(parent) {
    setObjectName(QStringLiteral("frmElmExternalWallsContent"));
    Elements = TElmExternalWalls::make(nullptr, false);
    Elements->SetOwnsObjects(false);
    Zones = TZones::make(nullptr, false);
    Zones->SetOwnsObjects(false);
    frmWalls = new TfrmElmExternalWalls(pnlMaster);
    frmWall = new TfrmElmExternalWall;
    // Wide enough for the wall's own column of azimuth, fixed shade, wing walls and screens.
    frmWall->setMinimumWidth(780);
    frmWall->resize(780, 270);
    Connect(frmWalls, frmWall);
    frmDetail->splDetail->setSizes({frmWall->width(), 400});
    const int detailHeight = std::max(frmWall->sizeHint().height(), 250) + 4;
    SetDesignSizes(ListHeight, frmWalls->GridWidth() + ListMargins, detailHeight, frmWall->width());
}

TfrmElmExternalWallsContent::~TfrmElmExternalWallsContent() = default;

TZone* TfrmElmExternalWallsContent::shownZone() const {
    if (ZoneCode == -1 || !Zones || Zones->GetCount() == 0) return nullptr;
    return static_cast<TZone*>(Zones->GetItem(0));
}

void TfrmElmExternalWallsContent::load() {
    if (!Variation || !Elements) return;
    Elements->Clear();
    Zones->Clear();
    SingleWall = nullptr;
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

    if (Variation->Zones->GetCount() == 0) frmWalls->EnableNew(false);
    WallsSelected();
    if (Elements->GetCount() == 0) frmWall->DisableDetail();
}

void TfrmElmExternalWallsContent::save() {
    if (Elements && ZoneCode != -1) frmWall->ApplyIfChanged();
}

void TfrmElmExternalWallsContent::WallsSelected() {
    frmWall->LoadFromMaster();
    const std::vector<int>& rows = frmWalls->grdMaster()->Core().SelectedRows();
    SingleWall = rows.size() == 1 ? dynamic_cast<TElmExternalWall*>(frmWalls->RowElement(rows.front())) : nullptr;
}

void TfrmElmExternalWallsContent::PruneZoneWalls(TZone& zone) {
    TElmExternalWalls& walls = *zone.ExternalWalls;
    for (int i = walls.GetCount() - 1; i >= 0; --i)
        if (!Elements->getByBoCode(walls.GetItem(i)->boCode)) walls.Delete(i);
}

void TfrmElmExternalWallsContent::ElementsDeleted(const std::vector<int>& codes) {
    (void)codes;
    if (!Variation) return;
    // Nothing may keep a wall that is about to be freed.
    SingleWall = nullptr;
    if (ZoneCode == -1) {
        for (TBunObject* zone : *Variation->Zones) PruneZoneWalls(*static_cast<TZone*>(zone));
    } else if (TZone* zone = shownZone()) {
        PruneZoneWalls(*zone);
    }
    if (Elements->GetCount() == 0) frmWall->DisableDetail();
}

void TfrmElmExternalWallsContent::ElementsAdded() {
    TZone* zone = shownZone();
    if (!zone) return;
    // New and Paste make the walls in the zone's own list (the list frame's owner list).
    TElmExternalWalls& walls = *zone->ExternalWalls;
    frmWall->LoadFromMaster();
    SingleWall = walls.GetCount() > 0 ? walls.GetItem(walls.GetCount() - 1) : nullptr;
    if (Elements->GetCount() == 1) {
        frmWall->EnableDetail();
        frmWall->UpdateOpening();
    }
}

void TfrmElmExternalWallsContent::DetailApplied() { frmWalls->RefreshSelectedRows(); }

void TfrmElmExternalWallsContent::CommitPendingEdits() { frmWall->btnApplyClick(); }

void TfrmElmExternalWallsContent::ShowNoZones() { ClearAll(); }

void TfrmElmExternalWallsContent::ClearAll() {
    frmWalls->ClearGrid();
    frmWall->ClearWall();
}

namespace {
const bool registered = RegisterElementsContent(etExternalWalls, TfrmElmExternalWallsContent::Make);
}

}  // namespace zor
