#pragma once
// What the three partition pages (internal walls, floors, ceilings) share on top of the element
// bases: a partition lives in one of the variation's two partition lists, not in a zone, and each
// page lists the partitions that touch the shown zone from its own side (building/partitionrules.h).
//
//   TfrmPartitionList     the list frame: its columns, the kind's list on the clipboard, pasted
//                         copies rebased onto the shown zone, and New's common steps;
//   TfrmPartitionDetail   the detail frame: the shown zone, the side box of floors and ceilings,
//                         and Apply that writes whether or not anything was edited (a blank
//                         control still writes nothing);
//   TfrmPartitionsContent the content: the filtered list rebuilt from the variation on every load,
//                         numbered, and the variation's list told of additions and deletions.
#include <QComboBox>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

#include "building/partitionrules.h"
#include "elements/elementdetail.h"
#include "elements/elementlist.h"
#include "elements/elementspage.h"

namespace zor {

class TfrmPartitionList : public TfrmElements {
    Q_OBJECT
public:
    TfrmPartitionList(PartitionPage page, QWidget* parent);

    const PartitionPage Page;
    int ShownZone = AllZones;  // set by the content before every load

    // The grid's headers and widths, in column order.
    void SetColumns(std::initializer_list<std::pair<const char*, int>> columns);
    // The shown zone's name, or empty.
    std::string ZoneName(int code) const;

protected:
    std::unique_ptr<TElements> MakeKindList() const override;
    std::unique_ptr<TElement> CopyPasted(TElement& read) override;
    // The variation's list New adds to; InternalError with the kind's message when there is none
    // ("<All>" has none).
    TElmPartitions& RequireOwner(const char* message) const;
};

class TfrmPartitionDetail : public TfrmElement {
    Q_OBJECT
public:
    explicit TfrmPartitionDetail(QWidget* parent = nullptr);

    int ShownZone = AllZones;  // set by the content before every load

    // Apply writes every selected partition whether or not the detail was edited; a blank control
    // still leaves each partition's own value.
    bool saveToMaster() override;

protected:
    TZones* Zones() const;
    // The shown zone; nullptr for "<All>".
    TZone* Shown() const;
    // The partition at CurrentIndex, or nullptr.
    TElmPartition* Current() const;
    // A side box of floors and ceilings: the zones' names, then the given pseudo-zones.
    QComboBox* MakeSideBox(const char* name);
    void FillSideBox(QComboBox* box, std::initializer_list<int> pseudoZones);
    // The first partition selects the side's text; a later one that differs empties the box.
    static void MergeSideText(QComboBox* box, const std::string& text, bool first);
    // The code the side box saves (nullopt: empty, keep); a name no zone bears gives -1 after the
    // zone list's complaint.
    std::optional<int> SideBoxCode(const QComboBox* box, bool complain) const;
    // The opening rule of floors and ceilings over the box's side; across gives a partition's side
    // across from the shown zone (below a floor, above a ceiling).
    bool FloorCeilingOpeningRule(const QComboBox* box, int (*across)(const TElmPartition&)) const;
};

class TfrmPartitionsContent : public TfrmElementsContent {
    Q_OBJECT
public:
    TfrmPartitionsContent(PartitionPage page, QWidget* parent);

    void load() override;
    void save() override {}
    // The partitions this page lists that Cut or Delete took away leave the variation; every other
    // partition stays.
    void ElementsDeleted(const std::vector<int>& codes) override;
    void ElementsAdded() override;
    void DetailApplied() override;

protected:
    // Places the list and the detail and records the design sizes from them.
    void Wire(TfrmPartitionList* list, TfrmPartitionDetail* detail, int helpContext);
    TElmPartitions* VariationList() const;
    TConstructions* KindConstructions() const;

    const PartitionPage Page;
    TfrmPartitionList* partitionList_ = nullptr;
    TfrmPartitionDetail* partitionDetail_ = nullptr;
};

}  // namespace zor
