#pragma once
// The few lines of a content and a detail that drive a plain wall list, as the element pages wire
// them: the list over the walls of one zone (or of every zone), and a detail whose name field edits
// the selected walls, applied before the selection moves.
#include <QLineEdit>
#include <memory>
#include <set>
#include <vector>

#include "building/designvariation.h"
#include "building/externalwall.h"
#include "common/binding.h"
#include "elements/plainwalllist.h"

namespace zortest {

using WallList = zor::TPlainWallList;

// The content's part: the shown list rebuilt from the model, the model's lists told of deletions;
// and a detail with one field, the walls' name.
class WallPage {
public:
    explicit WallPage(zor::TDesignVariation& dv) : dv_(dv), shown_(zor::TElmExternalWalls::make(nullptr, false)) {
        shown_->SetOwnsObjects(false);
        list.resize(760, 300);
        edtName = new QLineEdit(&detail);
        edtName->setObjectName(QStringLiteral("edtName"));
        fields.Text(edtName, &zor::TElement::boName);
        fields.Wire(&detail, {});
        list.OnElementsDeleted = [this](const std::vector<int>& codes) {
            for (int code : codes) {
                ++deleted;
                if (!list.OwnList) continue;  // the content commits marked removals later
                for (zor::TBunObject* zone : *dv_.Zones)
                    static_cast<zor::TZone*>(zone)->ExternalWalls->DeleteByBoCode(code);
            }
        };
        list.OnElementsAdded = [this] { ++added; };
        list.OnRowSelected = [this](zor::TSortGrid&) {
            std::vector<const zor::TElement*> selected;
            for (zor::TElement* e : Selected()) selected.push_back(e);
            if (!selected.empty()) fields.FillMerged(selected);
        };
        list.OnBeforeSelect = [this](zor::TSortGrid&) {
            if (fields.Changed()) fields.WriteMerged(Selected());
        };
    }

    // The walls of one zone, or of every zone for nullptr.
    void Show(zor::TZone* zone) {
        shown_->Clear();
        for (zor::TBunObject* z : *dv_.Zones)
            if (!zone || z == zone)
                for (zor::TBunObject* wall : *static_cast<zor::TZone*>(z)->ExternalWalls) shown_->AddReference(wall);
        list.SetDesignVariation(&dv_);
        list.Elements = shown_.get();
        list.Zones = dv_.Zones.get();
        list.Constructions = dv_.ExternalWallConstructions();
        list.Shadings = dv_.Shadings.get();
        list.OwnerList = zone ? zone->ExternalWalls.get() : nullptr;
        list.EnableNew(zone != nullptr);
        list.LoadRows();
    }

    std::vector<zor::TElement*> Selected() const {
        std::vector<zor::TElement*> out;
        for (int row : list.grdMaster()->Core().SelectedRows())
            if (row - 1 < shown_->GetCount() && list.RowElement(row)) out.push_back(shown_->GetItem(row - 1));
        return out;
    }
    zor::TElements& Shown() const { return *shown_; }

    QWidget detail;
    WallList list;
    QLineEdit* edtName;
    zor::FieldBinding<zor::TElement> fields;
    int added = 0, deleted = 0;

private:
    zor::TDesignVariation& dv_;
    std::unique_ptr<zor::TElmExternalWalls> shown_;
};

// Every code of the variation's zones, walls and openings, as often as each occurs.
inline std::multiset<int> ZoneAndWallCodes(const zor::TDesignVariation& dv) {
    std::multiset<int> codes;
    for (zor::TBunObject* z : *dv.Zones) {
        codes.insert(z->boCode);
        for (zor::TBunObject* w : *static_cast<zor::TZone*>(z)->ExternalWalls) {
            auto* wall = static_cast<zor::TElmExternalWall*>(w);
            codes.insert(wall->boCode);
            for (zor::TElements* openings : {static_cast<zor::TElements*>(wall->Windows.get()),
                                             static_cast<zor::TElements*>(wall->Doors.get()),
                                             static_cast<zor::TElements*>(wall->OpaqueLouvres.get())})
                for (zor::TBunObject* o : *openings) codes.insert(o->boCode);
        }
    }
    return codes;
}

}  // namespace zortest
