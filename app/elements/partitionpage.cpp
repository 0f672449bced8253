/*
 * Shows and edits the partitions of a variation that touch the shown zone, in a list frame over a
 * detail frame, with a content widget tying both together. The content's load() filters the
 * variation's partition list into Elements, a list of references that it does not own, numbers the
 * partitions, tells both frames the zone and only then has the rows shown. New and Paste work on
 * the variation's list itself, so ElementsAdded() only renumbers, while ElementsDeleted() removes
 * from that list what has gone from Elements. A page calls Wire() before load(), which otherwise
 * does nothing.
 */
#include "elements/partitionpage.h"

#include <algorithm>
#include <QBoxLayout>
#include <set>

#include "building/designvariation.h"
#include "building/zone.h"
#include "common/controls.h"
#include "platform/errors.h"

namespace zor {

namespace {
// The design heights: a list of a few rows with its buttons; the detail's construction group, four
// rows of fields and its buttons.
constexpr int ListHeight = 200;
constexpr int DetailHeight = 300;
}  // namespace

// ---------------------------------------------------------------------------------------------
// The list

TfrmPartitionList::TfrmPartitionList(PartitionPage page, QWidget* parent) : TfrmElements(parent), Page(page) {}

void TfrmPartitionList::SetColumns(std::initializer_list<std::pair<const char*, int>> columns) {
    SortGridCore& g = grdMaster()->Core();
    g.SetColCount(static_cast<int>(columns.size()));
    int col = 0;
    for (const auto& [caption, width] : columns) {
        g.SetCells(col, 0, caption);
        g.SetColWidths(col, width);
        ++col;
    }
}

// Negative codes, such as the -1 of a partition without a zone, skip the lookup and give an empty
// name.
std::string TfrmPartitionList::ZoneName(int code) const {
    const TZone* zone = Zones && code >= 0 ? Zones->getByBoCode(code, true) : nullptr;
    return zone ? zone->boName : std::string();
}

std::unique_ptr<TElements> TfrmPartitionList::MakeKindList() const {
    if (Page == PartitionPage::InternalWalls) return TElmInternalWalls::make(nullptr, false);
    // Floors and ceilings are one kind: what one page copies the other pastes.
    return TElmFloorCeilings::make(nullptr, false);
}

std::unique_ptr<TElement> TfrmPartitionList::CopyPasted(TElement& read) {
    // With zone codes 4 and 7 this is 4, and -1 when there are no zones.
    const int firstZone = Zones && Zones->GetCount() > 0 ? Zones->GetItem(0)->boCode : -1;
    std::unique_ptr<TElmPartition> copy;
    if (Page == PartitionPage::InternalWalls)
        copy = CreateCopy<TElmInternalWall>(OwnerList, read, true);
    else
        copy = CreateCopy<TElmFloorCeiling>(OwnerList, read, true);
    // Floors and ceilings share one class, so only Page can tell the rebasing which of the two
    // pages the copy is for.
    RebasePasted(Page, *copy, ShownZone, firstZone);
    return copy;
}

TElmPartitions& TfrmPartitionList::RequireOwner(const char* message) const {
    auto* owner = dynamic_cast<TElmPartitions*>(OwnerList);
    // The cast gives null both for a missing owner and for a list of another kind, so either ends
    // in the exception.
    if (!owner || !Elements) throw InternalError(message);
    return *owner;
}

// ---------------------------------------------------------------------------------------------
// The detail

TfrmPartitionDetail::TfrmPartitionDetail(QWidget* parent) : TfrmElement(parent) {
    lblConstruction->setText(QStringLiteral("Construction:"));
    lblArea->setText(QStringLiteral("Area:"));
    lblLength->setText(QStringLiteral("Length:"));
    lblHeight->setText(QStringLiteral("Height:"));
    lblOpening->setText(QStringLiteral("Opening:"));
    cmbConstruction->setMaxVisibleItems(20);
    pnlOpeningIsControlled->show();
}

bool TfrmPartitionDetail::saveToMaster() {
    // Set before the base runs, so that it finds the detail changed even when nobody edited it.
    SetChanged(true);
    return TfrmElement::saveToMaster();
}

TZones* TfrmPartitionDetail::Zones() const { return DesignVariation() ? DesignVariation()->Zones.get() : nullptr; }

TZone* TfrmPartitionDetail::Shown() const {
    return ShownZone != AllZones && Zones() ? Zones()->getByBoCode(ShownZone, false) : nullptr;
}

TElmPartition* TfrmPartitionDetail::Current() const {
    // With three partitions the indexes 0 to 2 pass, while -1 and 3 give nullptr.
    if (!Elements || CurrentIndex < 0 || CurrentIndex >= Elements->GetCount()) return nullptr;
    return dynamic_cast<TElmPartition*>(Elements->GetItem(CurrentIndex));
}

QComboBox* TfrmPartitionDetail::MakeSideBox(const char* name) {
    QComboBox* box = MakeList(pnlDetail, name);
    box->setMaxVisibleItems(40);
    box->setMinimumWidth(170);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    return box;
}

void TfrmPartitionDetail::FillSideBox(QComboBox* box, std::initializer_list<int> pseudoZones) {
    box->clear();
    if (TZones* zones = Zones())
        for (int i = 0; i < zones->GetCount(); ++i) box->addItem(ToQ(zones->GetItem(i)->boName));
    for (int code : pseudoZones) box->addItem(QString::fromLatin1(PseudoZoneName(code)));
    // A combo box that is not editable selects the first item added to it, so the selection is
    // taken back here and the box starts blank.
    box->setCurrentIndex(-1);
}

void TfrmPartitionDetail::MergeSideText(QComboBox* box, const std::string& text, bool first) {
    // findText also gives -1 for a text the box lacks, so an unknown side merges as blank, just
    // like an empty one.
    const int index = text.empty() ? -1 : box->findText(ToQ(text));
    MergeCombo(box, index, first);
}

std::optional<int> TfrmPartitionDetail::SideBoxCode(const QComboBox* box, bool complain) const {
    if (!Zones()) return std::nullopt;
    // The items carry no codes, so the side is found again from its text.
    return SideCode(ToStd(box->currentText()), *Zones(), complain);
}

bool TfrmPartitionDetail::FloorCeilingOpeningRule(const QComboBox* box, int (*across)(const TElmPartition&)) const {
    FloorCeilingOpeningFacts facts;
    facts.Box = SideBoxCode(box, false);
    facts.Shown = Shown();
    facts.Zones = Zones();
    // With no zone shown, the last selected partition supplies the zone across; a negative side
    // code means there is none.
    if (!facts.Shown && Zones()) {
        const std::vector<TElement*> selected = SelectedElements();
        if (!selected.empty())
            if (auto* last = dynamic_cast<TElmPartition*>(selected.back()))
                facts.LastAcross = across(*last) >= 0 ? Zones()->getByBoCode(across(*last), false) : nullptr;
    }
    return FloorCeilingOpeningAllowed(facts);
}

// ---------------------------------------------------------------------------------------------
// The content

TfrmPartitionsContent::TfrmPartitionsContent(PartitionPage page, QWidget* parent)
    : TfrmElementsContent(parent), Page(page) {
    if (page == PartitionPage::InternalWalls)
        Elements = TElmInternalWalls::make(nullptr, false);
    else
        Elements = TElmFloorCeilings::make(nullptr, false);
    // The variation owns the partitions; an owning list would free them at the Clear() in load().
    Elements->SetOwnsObjects(false);
}

void TfrmPartitionsContent::Wire(TfrmPartitionList* list, TfrmPartitionDetail* detail, int helpContext) {
    partitionList_ = list;
    partitionDetail_ = detail;
    detail->HelpContext = helpContext;
    Connect(list, detail);
    // The detail alone fills the lower pane, at least at its own width.
    frmDetail->pnlClient->hide();
    // setAlignment() works only on a widget already in the layout, so this follows Connect().
    static_cast<QBoxLayout*>(frmDetail->pnlLeft->layout())->setAlignment(detail, {});
    // A grid 580 wide gives 640, one 700 wide gives 740.
    const int width = std::max(list->GridWidth() + 40, 640);
    SetDesignSizes(ListHeight, width, DetailHeight, width);
}

TElmPartitions* TfrmPartitionsContent::VariationList() const {
    if (!Variation) return nullptr;
    if (Page == PartitionPage::InternalWalls) return Variation->InternalWalls.get();
    return Variation->FloorCeilings.get();
}

TConstructions* TfrmPartitionsContent::KindConstructions() const {
    if (!Variation) return nullptr;
    if (Page == PartitionPage::InternalWalls) return Variation->InternalWallConstructions();
    return Variation->FloorCeilingConstructions();
}

void TfrmPartitionsContent::load() {
    TElmPartitions* all = VariationList();
    if (!all || !Elements || !partitionList_) return;
    Elements->Clear();
    Elements->ParentZoneCode = ZoneCode;
    for (TBunObject* item : *all) {
        auto* partition = static_cast<TElmPartition*>(item);
        if (!ListedOn(Page, *partition, ZoneCode)) continue;
        // As the element lists' Add does: a partition without a zone takes the shown one.
        if (partition->elParentZone == -1 && ZoneCode != AllZones) partition->SetelParentZone(ZoneCode);
        Elements->AddReference(item);
    }
    // Every partition gets its numbers in both of its zones afresh, in the variation's order.
    all->NumberPartitions();
    partitionList_->ShownZone = ZoneCode;
    partitionDetail_->ShownZone = ZoneCode;
    // The owner passed on is the variation's whole list, not the filtered one, so New adds where
    // the partitions are kept.
    LoadShown(KindConstructions(), all);
}

// Works out the deletions by comparison and ignores the codes: with 1 and 3 listed on this page
// and only 1 left in Elements, 3 is deleted and an unlisted 2 stays.
void TfrmPartitionsContent::ElementsDeleted(const std::vector<int>&) {
    TElmPartitions* all = VariationList();
    if (!all) return;
    std::set<int> shown;
    for (TBunObject* item : *Elements) shown.insert(item->boCode);
    // Runs backwards because Delete(i) shifts only the items after i, which have been visited
    // already.
    for (int i = all->GetCount() - 1; i >= 0; --i) {
        TElmPartition* partition = all->GetItem(i);
        if (ListedOn(Page, *partition, ZoneCode) && !shown.count(partition->boCode)) all->Delete(i);
    }
    if (Elements->GetCount() == 0) partitionDetail_->DisableDetail();
}

void TfrmPartitionsContent::ElementsAdded() {
    // New and Paste made the partitions in the variation's list already; they only need numbers.
    if (TElmPartitions* all = VariationList()) all->NumberPartitions();
    // One element means the list was empty before, when the detail was disabled.
    if (Elements->GetCount() == 1) {
        partitionDetail_->EnableDetail();
        partitionDetail_->UpdateOpening();
    }
}

void TfrmPartitionsContent::DetailApplied() {
    // A changed side changes the numbers the rows show.
    if (TElmPartitions* all = VariationList()) all->NumberPartitions();
    partitionList_->RefreshSelectedRows();
}

}  // namespace zor
