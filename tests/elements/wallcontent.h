#pragma once
// A test kind of the element editors over external walls: a detail on the external base whose
// opening rule is the one of the walls (no opening in a roof space or sub-floor), and a content
// that wires it under the plain wall list as every element page does.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/externalwall.h"
#include "building/zone.h"
#include "elements/elementdetail.h"
#include "elements/elementspage.h"
#include "elements/plainwalllist.h"

namespace zortest {

class WallDetail : public zor::TfrmExternalElement {
public:
    explicit WallDetail(QWidget* parent = nullptr) : TfrmExternalElement(parent) {
        grpDetail->setTitle(QStringLiteral("Common Properties of Selected External Walls"));
        pnlOpeningIsControlled->show();
    }
    // The zone of the last selected wall decides.
    bool OpeningAllowed() override {
        const std::vector<zor::TElement*> selected = SelectedElements();
        if (selected.empty() || !DesignVariation()) return true;
        const zor::TZone* zone = DesignVariation()->Zones->getByBoCode(selected.back()->elParentZone, false);
        return !zone || (zone->znType != zor::ztRoofspace && zone->znType != zor::ztSubfloor);
    }
};

class WallContent : public zor::TfrmElementsContent {
public:
    explicit WallContent(QWidget* parent = nullptr) : TfrmElementsContent(parent) {
        Elements = zor::TElmExternalWalls::make(nullptr, false);
        Elements->SetOwnsObjects(false);
        list = new zor::TPlainWallList(pnlMaster);
        detail = new WallDetail;
        Connect(list, detail);
        SetDesignSizes(200, 700, 250, 700);
    }
    static zor::TfrmElementsContent* Make(QWidget* parent) { return new WallContent(parent); }

    void load() override {
        if (!Variation || !Elements) return;
        Elements->Clear();
        zor::TZone* shown = nullptr;
        for (zor::TBunObject* z : *Variation->Zones) {
            auto* zone = static_cast<zor::TZone*>(z);
            if (ZoneCode != -1 && zone->boCode != ZoneCode) continue;
            if (ZoneCode != -1) shown = zone;
            for (zor::TBunObject* wall : *zone->ExternalWalls) Elements->AddReference(wall);
        }
        LoadShown(Variation->ExternalWallConstructions(), shown ? shown->ExternalWalls.get() : nullptr,
                  Variation->Shadings.get());
    }
    void save() override { ++saves; }
    void ElementsDeleted(const std::vector<int>& codes) override {
        for (int code : codes)
            for (zor::TBunObject* z : *Variation->Zones) static_cast<zor::TZone*>(z)->ExternalWalls->DeleteByBoCode(code);
        if (Elements->GetCount() == 0) detail->DisableDetail();
    }
    void ElementsAdded() override {
        detail->LoadFromMaster();
        if (Elements->GetCount() == 1) detail->EnableDetail();
    }
    void DetailApplied() override {
        ++applied;
        list->RefreshSelectedRows();
    }

    zor::TPlainWallList* list;
    WallDetail* detail;
    int saves = 0, applied = 0;
};

// The user picks the entry of a drop-down list with that text.
inline void ChooseEntry(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    emit list->activated(index);
}

inline std::vector<std::string> Entries(const QComboBox* list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list->count(); ++i) entries.push_back(list->itemText(i).toStdString());
    return entries;
}

// The user types into a field, replacing what it held.
inline void TypeInto(zor::TSpinField* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

}  // namespace zortest
