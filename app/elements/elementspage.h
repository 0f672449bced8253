#pragma once
// The Elements tab of the data book: a heading with the zone and element-type lists above the
// content of the chosen element kind, one of five. Every content is a list frame above a detail
// frame (and, for walls and roofs, the openings of the selected ones); the content base wires the
// two together in the order every kind follows.
//
// A kind's content derives from TfrmElementsContent, creates its list, detail and own element list
// (Elements, not owning), calls Connect once, and in load rebuilds Elements from the model for
// ZoneCode (-1 every zone) and then calls LoadShown. It registers its maker for its element type
// (RegisterElementsContent); a type without one shows an empty content.
#include <QComboBox>
#include <QLabel>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "building/element.h"
#include "common/detail.h"
#include "common/zorheading.h"
#include "config/elmdefs.h"
#include "databook/zorcontent.h"

namespace zor {

class TConstructions;
class TDesignVariation;
class TShadings;
class TZones;
class TfrmElements;
class TfrmElement;

// A drop-down list that tells before it opens.
class TDropDownList : public QComboBox {
    Q_OBJECT
public:
    explicit TDropDownList(QWidget* parent = nullptr) : QComboBox(parent) {}
    std::function<void()> OnDropDown;
    void showPopup() override;
};

class TfrmElementsHeading : public TfrmZorHeading {
    Q_OBJECT
public:
    explicit TfrmElementsHeading(QWidget* parent = nullptr);

    // The zones cmbZone is filled from, and the variation whose remembered zone and type it keeps.
    void SetZones(TZones* zones, TDesignVariation* variation);

    // -999 when no zone item is selected, -1 for "<All>", else the selected zone's code; remembered.
    int GetSelectedZone();
    int LastSelectedZone() const { return lastZone_; }
    // The type of the shown text; any other text gives external walls.
    TElementType GetElementType() const;
    // The first item of that code; with "<All>" and one zone only, that zone whatever the code.
    void SelectZone(int code);
    void SelectElementType(TElementType type);
    void FillZones();
    void ClearZones();
    // A message in bold red; none: the element type in the plain title.
    void ShowTitle(const QString& message);

    std::function<void()> OnZoneChange;
    std::function<void()> OnElementTypeChange;
    std::function<void()> OnComboDropDown;

    TDropDownList* cmbZone;
    TDropDownList* cmbElementType;
    QLabel *lblZone, *lblElementType;

private:
    void cmbZoneChange();
    void cmbElementTypeChange();
    void ResetRememberedRows();

    TZones* zones_ = nullptr;
    TDesignVariation* variation_ = nullptr;
    int lastZone_ = -999;
};

class TfrmElementsContent : public TfrmZorContent {
    Q_OBJECT
public:
    explicit TfrmElementsContent(QWidget* parent = nullptr);

    // Keeps the variation; a new one empties Elements.
    void setDesignVariation(TDesignVariation* variation) override;
    TDesignVariation* DesignVariation() const { return Variation; }
    // The zone shown; -1 every zone. Set before every load.
    int ZoneCode = -1;
    // The elements the list shows (the model's lists own them).
    std::unique_ptr<TElements> Elements;

    // The kind's rule when the content is left for another zone or type.
    virtual void save() = 0;
    // The list frame removed elements (Cut, Delete): the model deletes those that went.
    virtual void ElementsDeleted(const std::vector<int>& codes) = 0;
    // The list frame added elements (New, Paste): the model gets them.
    virtual void ElementsAdded() = 0;
    // The detail wrote its fields into the selected elements.
    virtual void DetailApplied() = 0;
    // The panels follow the tab's size through their layout: the list takes the extra height,
    // both take the width, and neither becomes smaller than its design size.
    void ResizeContent(int height, int width) override;
    // Leaving the tab or opening a drop-down of the heading: the detail's Apply, whether or not it
    // is enabled.
    virtual void CommitPendingEdits();
    void SaveOnExit() override { CommitPendingEdits(); }
    // The variation has no zones: an empty list and a cleared, disabled detail.
    virtual void ShowNoZones();

    TfrmDetail* frmDetail;
    TfrmElements* ListFrame() const { return list_; }
    TfrmElement* DetailFrame() const { return detail_; }

protected:
    // Places the list in the master panel and the detail in the detail panel's left pane, and
    // wires them: selecting rows loads the detail (the pending edits applied first), Apply
    // refreshes the rows, New, Paste, Cut and Delete reach the model through this content.
    void Connect(TfrmElements* list, TfrmElement* detail);
    // The design sizes of both panels, which they keep as their minimum.
    void SetDesignSizes(int masterHeight, int masterWidth, int detailHeight, int detailWidth);
    // The common load after the kind rebuilt Elements: the list and the detail get the lists,
    // New and Paste only for a single zone (whose model list owns new elements), the rows, then
    // the selection's detail; an empty list disables the detail.
    void LoadShown(TConstructions* constructions, TElements* ownerList, TShadings* shadings = nullptr);
    // The list's selection changed: the detail loads it. Walls and roofs also reload their openings.
    virtual void RowSelected();

private:
    TfrmElements* list_ = nullptr;
    TfrmElement* detail_ = nullptr;
};

// The content of a kind whose editor is not there yet: nothing to list or edit.
class TfrmEmptyElementsContent : public TfrmElementsContent {
    Q_OBJECT
public:
    using TfrmElementsContent::TfrmElementsContent;
    void load() override {}
    void save() override {}
    void ElementsDeleted(const std::vector<int>&) override {}
    void ElementsAdded() override {}
    void DetailApplied() override {}
};

using ElementsContentMaker = TfrmElementsContent* (*)(QWidget* parent);
// A kind's folder registers the maker of its content; nullptr puts the empty content back. True,
// for a namespace-scope initialiser.
bool RegisterElementsContent(TElementType type, ElementsContentMaker make);

class TfrmElementsMain : public TfrmEditorPage {
    Q_OBJECT
public:
    explicit TfrmElementsMain(QWidget* parent = nullptr);

    void setHost(EditorHost* host) override;
    void setDesignVariation(TDesignVariation* variation) override;
    void load() override;
    void SaveOnExit() override;
    void ResizeContent(int height, int width) override;
    void ChangeOfRatingMode(TfrmDatabook* databook) override;

    // The content of the chosen type: saved, given the zone, loaded and shown.
    void ShowContent();
    // Every content saved and hidden, then the chosen one shown.
    void ElementTypeChanged();
    // "Missing zones!" while the variation has none, and an empty content.
    void ShowNoZones();

    TfrmElementsContent* Content(TElementType type) const { return contents_[type]; }
    TfrmElementsContent* ShownContent() const;

    QWidget* pnlHeading;
    TfrmElementsHeading* frmHeading;

private:
    bool HasZones() const;

    std::array<TfrmElementsContent*, 5> contents_{};
};

EditorPage* MakeElementsPage(QWidget* sheet);

}  // namespace zor
