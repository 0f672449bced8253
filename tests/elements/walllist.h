#pragma once
// A plain kind of element list over external walls, and the few lines of a content and a detail
// that drive it, as the element pages wire them: the list over the walls of one zone (or of every
// zone), a detail whose name field edits the selected walls, applied before the selection moves.
#include <QLineEdit>
#include <memory>
#include <vector>

#include "building/designvariation.h"
#include "building/externalwall.h"
#include "common/binding.h"
#include "elements/elementlist.h"
#include "platform/errors.h"

namespace zortest {

class WallList : public zor::TfrmExternalElements {
public:
    enum { colZone, colName, colConstruction, colLength, colHeight, colArea, colAzimuth, colPitch, colShade, colCount };

    explicit WallList(QWidget* parent = nullptr) : TfrmExternalElements(parent) {
        zor::SortGridCore& g = grdMaster()->Core();
        g.SetColCount(colCount);
        const char* captions[] = {"Zone", "Name", "Construction", "Length", "Height", "Area", "Azimuth", "Pitch",
                                  "Fixed Shade"};
        for (int c = 0; c < colCount; ++c) {
            g.SetCells(c, 0, captions[c]);
            g.SetColWidths(c, 80);
        }
        ZoneCol = colZone;
        ConstructionCol = colConstruction;
        LengthCol = colLength;
        HeightCol = colHeight;
        AreaCol = colArea;
        AzimuthCol = colAzimuth;
        PitchCol = colPitch;
        FixedShadeCol = colShade;
    }

    void LoadRow(zor::TElement* element) override {
        TfrmExternalElements::LoadRow(element);
        grdMaster()->Core().SetCells(colName, CurrentIndex + 1, element->boName);
    }
    void btnNewClick() override {
        auto* walls = dynamic_cast<zor::TElmExternalWalls*>(OwnerList);
        if (!walls) throw zor::InternalError("WallList: no zone to add a wall to");
        ShowNewElement(*walls->AddNew());
    }

protected:
    std::unique_ptr<zor::TElements> MakeKindList() const override { return zor::TElmExternalWalls::make(nullptr, false); }
    std::unique_ptr<zor::TElement> CopyPasted(zor::TElement& read) override {
        auto copy = zor::CreateCopy<zor::TElmExternalWall>(OwnerList, read, true);
        copy->SetelParentZone(OwnerList->ParentZoneCode);
        return copy;
    }
};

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

}  // namespace zortest
