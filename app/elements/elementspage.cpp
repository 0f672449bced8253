/*
 * Runs the Elements tab: a heading chooses a zone and an element type, and one of five contents
 * shows the matching elements as a list above a detail. A choice by the user travels from the
 * heading's callbacks to the tab, which saves the content, hands it the zone code and has it load
 * and show. Within a content, row selection drives the detail, and the detail's edits go back
 * through the content's overrides. The variation holds the last zone, type and rows, so the tab
 * reopens where it was left. The variation has to be set before load, because setting it only
 * stores pointers and load fills the lists.
 */
#include "elements/elementspage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "building/designvariation.h"
#include "building/zone.h"
#include "common/controls.h"
#include "common/look.h"
#include "databook/pagetable.h"
#include "elements/elementdetail.h"
#include "elements/elementlist.h"

namespace zor {

namespace {
constexpr int NoZoneItem = -999;
// Stored as the item data of "<All>", so SelectZone(-1) finds that entry; it must stay equal to
// the -1 that LoadShown tests ZoneCode against.
constexpr int AllZones = -1;
constexpr int HeadingHeight = 57;

// The table is a function-local static, so it is built on first use. Registrations from
// namespace-scope initialisers in other source files therefore find it ready, whatever order those
// initialisers run in.
std::array<ElementsContentMaker, 5>& contentMakers() {
    static std::array<ElementsContentMaker, 5> makers{};
    return makers;
}

TfrmElementsContent* makeContent(TElementType type, QWidget* parent) {
    // A null entry means that no kind registered a maker for this type; at() throws for a type
    // outside the five slots.
    if (ElementsContentMaker make = contentMakers().at(type)) return make(parent);
    return new TfrmEmptyElementsContent(parent);
}
}  // namespace

// The makers are read only while a TfrmElementsMain is constructed, so a later registration
// changes new tabs and leaves existing ones as they are.
bool RegisterElementsContent(TElementType type, ElementsContentMaker make) {
    contentMakers().at(type) = make;
    return true;
}

void TDropDownList::showPopup() {
    // The pending edits are applied before the user picks another entry.
    if (OnDropDown) OnDropDown();
    QComboBox::showPopup();
}

// ---------------------------------------------------------------------------------------------
// The heading

TfrmElementsHeading::TfrmElementsHeading(QWidget* parent) : TfrmZorHeading(parent) {
    setObjectName(QStringLiteral("frmElementsHeading"));
    QWidget* c = client();
    cmbZone = new TDropDownList(c);
    cmbZone->setObjectName(QStringLiteral("cmbZone"));
    cmbZone->setMaxVisibleItems(20);
    cmbZone->setMinimumWidth(170);
    cmbElementType = new TDropDownList(c);
    cmbElementType->setObjectName(QStringLiteral("cmbElementType"));
    cmbElementType->setMinimumWidth(130);
    // The names go in by table order, and GetElementType turns the position of a name in the same
    // table into the type, so the table has to follow the order of TElementType.
    for (const char* name : gElementTypeNames) cmbElementType->addItem(QString::fromLatin1(name));
    lblZone = MakeLabel(c, QStringLiteral("Zones:"), cmbZone);
    lblElementType = MakeLabel(c, QStringLiteral("Element Type:"), cmbElementType);
    auto* row = new QHBoxLayout(c);
    row->setContentsMargins(16, 8, 16, 8);
    row->addWidget(lblTitle);
    row->addStretch(1);
    row->addWidget(lblZone);
    row->addWidget(cmbZone);
    row->addSpacing(16);
    row->addWidget(lblElementType);
    row->addWidget(cmbElementType);

    // The callback is looked up when a list opens, not here, so the tab can assign it after the
    // heading is constructed. Both lists share this handler.
    cmbZone->OnDropDown = [this] {
        if (OnComboDropDown) OnComboDropDown();
    };
    cmbElementType->OnDropDown = cmbZone->OnDropDown;
    // The activated signal comes from a choice by the user, not from setCurrentIndex. FillZones
    // and SelectZone can therefore move the selection without resetting the remembered rows or
    // starting a load.
    connect(cmbZone, &QComboBox::activated, this, [this] { cmbZoneChange(); });
    connect(cmbElementType, &QComboBox::activated, this, [this] { cmbElementTypeChange(); });
    cmbElementType->setCurrentIndex(0);
    lblTitle->setText(cmbElementType->currentText());
    ChainTabOrder({cmbZone, cmbElementType});
}

void TfrmElementsHeading::SetZones(TZones* zones, TDesignVariation* variation) {
    zones_ = zones;
    variation_ = variation;
}

// Position 0 is taken as "<All>" without reading its data, which relies on FillZones adding that
// entry first. With zones of codes 4 and 7, index 2 gives 7.
int TfrmElementsHeading::GetSelectedZone() {
    const int index = cmbZone->currentIndex();
    if (index < 0)
        lastZone_ = NoZoneItem;
    else if (index == 0)
        lastZone_ = AllZones;
    else
        lastZone_ = cmbZone->itemData(index).toInt();
    return lastZone_;
}

TElementType TfrmElementsHeading::GetElementType() const {
    const QString text = cmbElementType->currentText();
    for (int type = 0; type < static_cast<int>(gElementTypeNames.size()); ++type)
        if (text == QString::fromLatin1(gElementTypeNames[type])) return static_cast<TElementType>(type);
    return etExternalWalls;
}

// When no item carries the code the selection stays as it was, which lets callers try several
// codes in turn. A count of 2 means "<All>" plus a single zone, so index 1 is that zone.
void TfrmElementsHeading::SelectZone(int code) {
    for (int i = 0; i < cmbZone->count(); ++i)
        if (cmbZone->itemData(i).toInt() == code) {
            cmbZone->setCurrentIndex(i);
            break;
        }
    // One zone: it is shown, never "<All>".
    if (cmbZone->count() == 2) cmbZone->setCurrentIndex(1);
}

void TfrmElementsHeading::SelectElementType(TElementType type) {
    cmbElementType->setCurrentIndex(cmbElementType->findText(QString::fromLatin1(gElementTypeNames.at(type))));
    ShowTitle(QString());
}

void TfrmElementsHeading::ClearZones() { cmbZone->clear(); }

void TfrmElementsHeading::FillZones() {
    if (!zones_) return;
    // Read before the list is cleared, because clearing loses the current index and with it the
    // zone to restore.
    int remembered = GetSelectedZone();
    ClearZones();
    if (zones_->GetCount() > 0) {
        cmbZone->addItem(QStringLiteral("<All>"), AllZones);
        for (int i = 0; i < zones_->GetCount(); ++i) {
            const TZone* zone = zones_->GetItem(i);
            cmbZone->addItem(ToQ(zone->boName), zone->boCode);
        }
        // Filling selects nothing by itself: the remembered zone decides below.
        cmbZone->setCurrentIndex(-1);
        EnableControls(cmbZone);
        EnableControls(cmbElementType);
    } else {
        cmbZone->setCurrentIndex(-1);
        cmbElementType->setCurrentIndex(-1);
        DisableControls(cmbZone);
        DisableControls(cmbElementType);
        // The list is empty here, so this code matches nothing and the selection stays at none.
        remembered = NoZoneItem;
    }
    SelectZone(remembered);
    // The variation's zone wins over the remembered one, but only if it is still listed. With
    // zones 3 and 5, 5 remembered and 9 in the variation, 5 stays selected.
    if (variation_ && cmbZone->isEnabled()) SelectZone(variation_->dvLastElementZone);
    if (variation_ && cmbElementType->isEnabled()) SelectElementType(variation_->dvLastElementType);
}

void TfrmElementsHeading::ShowTitle(const QString& message) {
    QPalette p = lblTitle->palette();
    QFont font = lblTitle->font();
    if (!message.isEmpty()) {
        lblTitle->setText(message);
        p.setColor(QPalette::WindowText, Qt::red);
        font.setBold(true);
    } else {
        lblTitle->setText(cmbElementType->currentText());
        p.setColor(QPalette::WindowText, Qt::black);
        font.setBold(false);
    }
    lblTitle->setPalette(p);
    lblTitle->setFont(font);
}

void TfrmElementsHeading::ResetRememberedRows() {
    // Another zone or type: its list opens at its first row.
    if (!variation_) return;
    variation_->LastElementRow = -1;
    variation_->LastOpeningRow = -1;
}

void TfrmElementsHeading::cmbZoneChange() {
    // The rows are reset before the callback, since the callback loads the new list. The variation
    // gets the zone only afterwards; ShowContent takes it from the heading and does not depend on
    // the stored value.
    ResetRememberedRows();
    if (OnZoneChange) OnZoneChange();
    if (variation_) variation_->dvLastElementZone = GetSelectedZone();
}

void TfrmElementsHeading::cmbElementTypeChange() {
    ResetRememberedRows();
    // The title repeats the type's name, so it has to follow the new choice before the content
    // changes.
    ShowTitle(QString());
    if (OnElementTypeChange) OnElementTypeChange();
    if (variation_) {
        variation_->dvLastElementType = GetElementType();
        variation_->dvLastElementZone = GetSelectedZone();
    }
}

// ---------------------------------------------------------------------------------------------
// The content base

TfrmElementsContent::TfrmElementsContent(QWidget* parent) : TfrmZorContent(parent) {
    setObjectName(QStringLiteral("frmElementsContent"));
    // The detail panel keeps its design height; the list takes what is left.
    pnlDetail->setMinimumHeight(250);
    auto* layout = new QVBoxLayout(pnlDetail);
    layout->setContentsMargins(0, 0, 0, 0);
    frmDetail = new TfrmDetail(pnlDetail);
    layout->addWidget(frmDetail);
    // This layout stays empty until Connect adds the list to it, so it must exist before a kind
    // calls Connect.
    auto* master = new QVBoxLayout(pnlMaster);
    master->setContentsMargins(0, 0, 0, 0);
}

void TfrmElementsContent::setDesignVariation(TDesignVariation* variation) {
    TfrmZorContent::setDesignVariation(variation);
    // A content that never created Elements, such as the empty one, has nothing to clear.
    if (variation && Elements) Elements->Clear();
}

// The detail's height is fixed here, so extra height goes to the list. The content needs the wider
// of the two widths and the sum of the heights: 300 by 860 over 250 by 600 gives at least 550 by
// 860.
void TfrmElementsContent::SetDesignSizes(int masterHeight, int masterWidth, int detailHeight, int detailWidth) {
    pnlMaster->setMinimumSize(masterWidth, masterHeight);
    pnlDetail->setFixedHeight(detailHeight);
    pnlDetail->setMinimumWidth(detailWidth);
    client()->setMinimumSize(std::max(masterWidth, detailWidth), masterHeight + detailHeight);
}

void TfrmElementsContent::ResizeContent(int height, int width) {
    // The layout shares the size out; the frame itself follows the tab.
    (void)height;
    (void)width;
}

void TfrmElementsContent::Connect(TfrmElements* list, TfrmElement* detail) {
    // Both pointers are set before the callbacks are wired, because the handler for OnBeforeSelect
    // uses detail_ without testing it. The other handlers call virtual methods, so each kind's own
    // override runs.
    list_ = list;
    detail_ = detail;
    pnlMaster->layout()->addWidget(list);
    frmDetail->SetElementFrame(detail);
    list->OnRowSelected = [this](TSortGrid&) { RowSelected(); };
    list->OnElementsAdded = [this] { ElementsAdded(); };
    list->OnElementsDeleted = [this](const std::vector<int>& codes) { ElementsDeleted(codes); };
    // Edits are applied while the old rows are still selected; after the selection moved, the
    // detail would load other elements and the edits would be lost or land on the wrong ones.
    list->OnBeforeSelect = [this](TSortGrid&) { detail_->ApplyIfChanged(); };
    detail->OnDetailApplied = [this] { DetailApplied(); };
    detail->MasterGrid = list->grdMaster();
}

void TfrmElementsContent::LoadShown(TConstructions* constructions, TElements* ownerList, TShadings* shadings) {
    // A content that never called Connect or never created Elements returns here.
    if (!Variation || !Elements || !list_ || !detail_) return;
    const bool singleZone = ZoneCode != -1;
    list_->SetDesignVariation(Variation);
    list_->Elements = Elements.get();
    list_->Constructions = constructions;
    list_->Zones = Variation->Zones.get();
    // With every zone shown there is no single model list that could own a new element, so the
    // list gets no owner and New is turned off below.
    list_->OwnerList = singleZone ? ownerList : nullptr;
    // Only the frames for external elements have a Shadings member, so the cast picks them out and
    // other kinds skip the step.
    if (auto* external = dynamic_cast<TfrmExternalElements*>(list_)) external->Shadings = shadings;
    list_->EnableNew(singleZone);
    detail_->SetDesignVariation(Variation);
    detail_->Elements = Elements.get();
    detail_->Constructions = constructions;
    detail_->MasterGrid = list_->grdMaster();
    if (auto* external = dynamic_cast<TfrmExternalElement*>(detail_)) external->Shadings = shadings;
    // The rows come after all the pointers are set, the detail after the rows it reads its
    // selection from, and the disabling last, so that an empty list ends with a disabled detail
    // whatever the load did.
    list_->LoadRows();
    RowSelected();
    if (Elements->GetCount() == 0) detail_->DisableDetail();
}

void TfrmElementsContent::RowSelected() {
    if (detail_) detail_->LoadFromMaster();
}

void TfrmElementsContent::CommitPendingEdits() {
    if (detail_) detail_->btnApplyClick();
}

void TfrmElementsContent::ShowNoZones() {
    // Both frames are null in a content that was never connected, such as the empty one.
    if (list_) list_->ClearGrid();
    if (detail_) {
        detail_->ClearDetail();
        detail_->DisableDetail();
    }
}

// ---------------------------------------------------------------------------------------------
// The tab

TfrmElementsMain::TfrmElementsMain(QWidget* parent) : TfrmEditorPage(parent) {
    setObjectName(QStringLiteral("frmElementsMain"));
    QWidget* c = client();
    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnlHeading = new QWidget(c);
    pnlHeading->setObjectName(QStringLiteral("pnlHeading"));
    pnlHeading->setFixedHeight(HeadingHeight);
    auto* heading = new QVBoxLayout(pnlHeading);
    heading->setContentsMargins(0, 0, 0, 0);
    frmHeading = new TfrmElementsHeading(pnlHeading);
    heading->addWidget(frmHeading);
    layout->addWidget(pnlHeading);
    // The contents are stored under their type's number, which ShownContent and ShowContent use as
    // the index. Only external walls start visible, matching the heading's initial entry.
    for (int type = etExternalWalls; type <= etRoofs; ++type) {
        contents_[type] = makeContent(static_cast<TElementType>(type), c);
        layout->addWidget(contents_[type], 1);
        contents_[type]->setVisible(type == etExternalWalls);
    }
    // Opening either list applies the pending edits while the old zone and type are still chosen,
    // so they reach the elements they were made for.
    frmHeading->OnComboDropDown = [this] { SaveOnExit(); };
    frmHeading->OnZoneChange = [this] { ShowContent(); };
    frmHeading->OnElementTypeChange = [this] { ElementTypeChanged(); };
}

void TfrmElementsMain::setHost(EditorHost* host) {
    TfrmEditorPage::setHost(host);
    for (TfrmElementsContent* content : contents_) content->setHost(host);
}

void TfrmElementsMain::setDesignVariation(TDesignVariation* variation) {
    TfrmEditorPage::setDesignVariation(variation);
    for (TfrmElementsContent* content : contents_) content->setDesignVariation(variation);
    frmHeading->SetZones(variation ? variation->Zones.get() : nullptr, variation);
}

bool TfrmElementsMain::HasZones() const { return Variation && Variation->Zones && Variation->Zones->GetCount() > 0; }

TfrmElementsContent* TfrmElementsMain::ShownContent() const { return contents_[frmHeading->GetElementType()]; }

void TfrmElementsMain::load() {
    if (!Variation) return;
    frmHeading->FillZones();
    // Reached when neither the remembered zone nor the variation's is listed. The last zone is
    // then taken: with codes 4, 7 and 9 that is 9, and the next SelectZone leaves it alone if its
    // code is unknown.
    if (frmHeading->GetSelectedZone() == NoZoneItem && HasZones())
        frmHeading->SelectZone(Variation->Zones->GetItem(Variation->Zones->GetCount() - 1)->boCode);
    frmHeading->SelectZone(Variation->dvLastElementZone);
    // FillZones skips this step when there are no zones, so it is done here to choose a type for
    // that case too. It also rewrites the title, so it must come before ShowNoZones puts its
    // message there.
    frmHeading->SelectElementType(Variation->dvLastElementType);
    if (!HasZones())
        ShowNoZones();
    else
        ShowContent();
}

void TfrmElementsMain::SaveOnExit() {
    // Without zones the detail is cleared and disabled, so there is nothing to apply.
    if (!HasZones()) return;
    ShownContent()->CommitPendingEdits();
}

void TfrmElementsMain::ResizeContent(int height, int width) {
    // The contents get what the heading leaves: a tab 560 high gives them 503, as the heading is
    // fixed at 57.
    for (TfrmElementsContent* content : contents_) content->ResizeContent(height - pnlHeading->height(), width);
}

void TfrmElementsMain::ChangeOfRatingMode(TfrmDatabook* databook) {
    contents_[etExternalWalls]->ChangeOfRatingMode(databook);
}

void TfrmElementsMain::ShowContent() {
    const TElementType type = frmHeading->GetElementType();
    TfrmElementsContent* content = contents_[type];
    // For external walls this empties Elements before save() runs, while the other kinds still
    // hold the elements of their last load at that point.
    if (type == etExternalWalls) content->setDesignVariation(Variation);
    // Saving comes before ZoneCode changes, so save() still sees the zone being left; load() then
    // reads the new one.
    content->save();
    content->ZoneCode = frmHeading->GetSelectedZone();
    content->load();
    // Exactly one content shows, also when the tab opens on another type than the last shown.
    for (TfrmElementsContent* other : contents_)
        if (other != content) other->hide();
    content->show();
}

// The heading already names the new type here, so the content being left is not known and all five
// are saved. ShowContent saves the chosen one again, so a kind's save() must stand being called
// twice in a row.
void TfrmElementsMain::ElementTypeChanged() {
    for (TfrmElementsContent* content : contents_) {
        content->save();
        content->hide();
    }
    ShowContent();
}

void TfrmElementsMain::ShowNoZones() {
    frmHeading->ShowTitle(HasZones() ? QString() : QStringLiteral("Missing zones!"));
    TfrmElementsContent* content = ShownContent();
    // The content is emptied without save() or load(), as there is no zone to load for.
    content->ShowNoZones();
    for (TfrmElementsContent* other : contents_)
        if (other != content) other->hide();
    content->show();
}

EditorPage* MakeElementsPage(QWidget* sheet) { return new TfrmElementsMain(sheet); }

namespace {
// The constant exists for its initialiser, which registers the page during static initialisation,
// before a data book asks for it.
const bool registered = RegisterDatabookPage(dpElements, MakeElementsPage);
}

}  // namespace zor
