/*
 * Runs the databook page that edits constructions: a heading with a type drop-down above the
 * content for the chosen type. Contents are made from a table of registered makers when their type
 * is first shown, then kept and reused. A choice in the heading goes through its callback to
 * ShowConstructionType, which hides the other contents, passes the project, variation and type on
 * and loads. The variation remembers the type last shown. On leaving, pending edits are applied
 * through the content's detail host, which may refuse them.
 */
#include "constructions/constructionspage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "building/designvariation.h"
#include "common/controls.h"
#include "config/globals.h"
#include "constructions/constructiondetailhost.h"
#include "databook/pagetable.h"
#include "elements/elementspage.h"

namespace zor {

namespace {

// A local static, so the table exists whenever a registration reaches it, even during the static
// initialisation of another source file. Its slots start null.
std::array<ConstructionsContentMaker, ConstructionContentSlots>& contentMakers() {
    static std::array<ConstructionsContentMaker, ConstructionContentSlots> makers{};
    return makers;
}

bool ValidType(int type) { return type >= ctExternalWall && type <= ctRoofWindow; }

// The opaque types, whose layer check may refuse the page's Apply.
bool OpaqueType(int type) {
    return type == ctExternalWall || type == ctDoor || type == ctFloorCeiling || type == ctInternalWall ||
           type == ctRoof;
}

}  // namespace

// Window and roof window share one content. Other values pass through unchanged, so a caller that
// indexes an array with the result needs a valid type.
int ConstructionContentSlot(int Type) { return Type == ctRoofWindow ? static_cast<int>(ctWindow) : Type; }

// A second registration for a slot replaces the first, and at() throws for a slot out of range.
// The constant result lets a namespace-scope variable make the call at start-up.
bool RegisterConstructionsContent(TConstructionType Type, ConstructionsContentMaker Make) {
    contentMakers().at(static_cast<std::size_t>(ConstructionContentSlot(Type))) = Make;
    return true;
}

// ---------------------------------------------------------------------------------------------
// The heading

TfrmConstructionsHeading::TfrmConstructionsHeading(QWidget* parent) : TfrmZorHeading(parent) {
    setObjectName(QStringLiteral("frmConstructionsHeading"));
    QWidget* c = client();
    pnlRight = new QWidget(c);
    pnlRight->setObjectName(QStringLiteral("pnlRight"));
    cmbConstructionType = new TDropDownList(pnlRight);
    cmbConstructionType->setObjectName(QStringLiteral("cmbConstructionType"));
    cmbConstructionType->setMinimumWidth(130);
    // The drop-down index is used directly as the construction type, so the names have to stand in
    // the order of the enum.
    for (const char* name : gConstructionTypeNames) cmbConstructionType->addItem(QString::fromLatin1(name));
    auto* right = new QHBoxLayout(pnlRight);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(MakeLabel(pnlRight, QStringLiteral("ConstructionType:"), cmbConstructionType));
    right->addWidget(cmbConstructionType);
    auto* row = new QHBoxLayout(c);
    row->setContentsMargins(16, 8, 16, 8);
    row->addWidget(lblTitle);
    row->addStretch(1);
    row->addWidget(pnlRight);

    cmbConstructionType->OnDropDown = [this] {
        if (onDropDown_) onDropDown_();
    };
    // activated comes from the user's choice and not from setCurrentIndex, so code that sets the
    // type has to update the title and the content itself.
    connect(cmbConstructionType, &QComboBox::activated, this, [this] { cmbConstructionTypeChange(cmbConstructionType); });
    cmbConstructionType->setCurrentIndex(0);
    ShowTitle();
}

// An invalid type clears the selection; GetTypeIndex then gives -1, which ValidType rejects.
void TfrmConstructionsHeading::SetTypeIndex(int Type) { cmbConstructionType->setCurrentIndex(ValidType(Type) ? Type : -1); }

int TfrmConstructionsHeading::GetTypeIndex() const { return cmbConstructionType->currentIndex(); }

void TfrmConstructionsHeading::ShowTitle() {
    lblTitle->setText(cmbConstructionType->currentText() + QStringLiteral(" Constructions"));
}

void TfrmConstructionsHeading::cmbConstructionTypeChange(QObject* Sender) {
    ShowTitle();
    if (onTypeChange_) onTypeChange_(Sender);
}

// ---------------------------------------------------------------------------------------------
// The content base

TfrmConstructionsContent::TfrmConstructionsContent(QWidget* parent) : TfrmZorContent(parent) {
    setObjectName(QStringLiteral("frmConstructionsContent"));
}

void TfrmConstructionsContent::SaveOnExit() {
    if (TfrmConstructionDetail* host = DetailHost()) host->ApplyPending();
}

// This just reads the flag on the host, so SaveOnExit has to run first for the answer to cover the
// current edits.
bool TfrmConstructionsContent::Veto() const {
    const TfrmConstructionDetail* host = DetailHost();
    return host && host->ApplyRefused;
}

// ---------------------------------------------------------------------------------------------
// The page

TfrmConstructionsMain::TfrmConstructionsMain(QWidget* parent) : TfrmEditorPage(parent) {
    setObjectName(QStringLiteral("frmConstructionsMain"));
    QWidget* c = client();
    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnlHeading = new QWidget(c);
    pnlHeading->setObjectName(QStringLiteral("pnlHeading"));
    pnlHeading->setFixedHeight(HeadingHeight);
    auto* heading = new QVBoxLayout(pnlHeading);
    heading->setContentsMargins(0, 0, 0, 0);
    frmHeading = new TfrmConstructionsHeading(pnlHeading);
    heading->addWidget(frmHeading);
    layout->addWidget(pnlHeading);
    // Takes the room only while no content shows; a content is inserted above it with stretch 1.
    layout->addStretch(0);
    frmHeading->SetTypeChangeCallback([this](QObject* sender) { ShowConstructionType(sender); });
    // The pending edits are applied before another type can be picked; a refusal does not stop it.
    frmHeading->SetDropDownCallback([this] { SaveOnExit(); });
}

// Reaches the contents that already exist; one created later is given the host in
// ShowConstructionType.
void TfrmConstructionsMain::setHost(EditorHost* host) {
    TfrmEditorPage::setHost(host);
    for (TfrmConstructionsContent* content : contents_)
        if (content) content->setHost(host);
}

// Null also for a valid type whose content has not been created yet; asking here does not create
// it.
TfrmConstructionsContent* TfrmConstructionsMain::Content(int Type) const {
    return ValidType(Type) ? contents_[static_cast<std::size_t>(ConstructionContentSlot(Type))] : nullptr;
}

void TfrmConstructionsMain::HideContent() {
    if (current_) current_->hide();
}

void TfrmConstructionsMain::ShowConstructionType(QObject* Sender) {
    if (Sender) HideContent();
    const int type = frmHeading->GetTypeIndex();
    TfrmConstructionsContent* content = nullptr;
    if (ValidType(type)) {
        // A reference into contents_, so a new content is kept for the next time. With no maker
        // registered the slot stays null and the page shows just its heading.
        TfrmConstructionsContent*& slot = contents_[static_cast<std::size_t>(ConstructionContentSlot(type))];
        if (!slot)
            if (ConstructionsContentMaker make = contentMakers()[static_cast<std::size_t>(ConstructionContentSlot(type))]) {
                slot = make(client());
                slot->hide();
                static_cast<QVBoxLayout*>(client()->layout())->insertWidget(1, slot, 1);
                slot->setHost(&Host());
            }
        content = slot;
    }
    // Only the content of the type shown stays visible, also when load shows another remembered type.
    for (TfrmConstructionsContent* other : contents_)
        if (other && other != content) other->hide();
    current_ = content;
    // Stored before the early return below, so a type without a content is remembered too.
    if (Variation && ValidType(type)) Variation->dvLastUsedConstructionType = static_cast<TConstructionType>(type);
    if (content && !content->SelectType)
        content->SelectType = [this](QObject* sender, TConstructionType t) { SelectConstructionType(sender, t); };
    // Comes before load(), so the content reads the variation after this step has worked on it.
    if (Variation && ConstructionAreasStep()) ConstructionAreasStep()(*Variation);
    if (!ValidType(type) || !content) return;
    ResizeContent(height(), width());
    // A reused content may last have shown another type or variation, so these values are handed
    // over again each time. setupMisc and load follow the setters so that they find the new
    // values, and show comes last so that the old state does not appear first.
    content->setProject(Project);
    content->setDesignVariation(Variation);
    content->setNonRatingMode(Variation && !Variation->IsRatingMode());
    content->setConstructionType(static_cast<TConstructionType>(type));
    content->setConstructionTypeName(ToStd(frmHeading->cmbConstructionType->currentText()));
    content->setupMisc();
    content->load();
    content->show();
}

// Setting the index raises no change event, hence the explicit title and show. Without a variation
// the page stays as it is.
void TfrmConstructionsMain::load() {
    if (!Variation) return;
    frmHeading->SetTypeIndex(Variation->dvLastUsedConstructionType);
    frmHeading->ShowTitle();
    ShowConstructionType(nullptr);
}

// Goes through the heading's change handler, so a type chosen by code takes the same path to
// ShowConstructionType as one picked by the user.
void TfrmConstructionsMain::SelectConstructionType(QObject* Sender, TConstructionType Type) {
    frmHeading->SetTypeIndex(Type);
    frmHeading->cmbConstructionTypeChange(Sender);
    frmHeading->ShowTitle();
    if (Variation && ValidType(frmHeading->GetTypeIndex()))
        Variation->dvLastUsedConstructionType = static_cast<TConstructionType>(frmHeading->GetTypeIndex());
}

void TfrmConstructionsMain::SaveOnExit() {
    // Cleared first, so an early return does not leave the refusal of a previous exit standing.
    refused_ = false;
    const int type = frmHeading->GetTypeIndex();
    if (!ValidType(type)) return;
    if (Variation) Variation->dvLastUsedConstructionType = static_cast<TConstructionType>(type);
    TfrmConstructionsContent* content = Content(type);
    if (!content) return;
    content->SaveOnExit();
    // The layer check applies to opaque layers only.
    if (OpaqueType(type)) refused_ = content->Veto();
}

void TfrmConstructionsMain::ResizeContent(int height, int width) {
    if (TfrmConstructionsContent* content = Content(frmHeading->GetTypeIndex()))
        content->ResizeContent(height - pnlHeading->height(), width);
}

void TfrmConstructionsMain::ChangeOfRatingMode(TfrmDatabook* databook) {
    const int type = frmHeading->GetTypeIndex();
    if (!OpaqueType(type)) return;
    if (TfrmConstructionsContent* content = Content(type)) content->ChangeOfRatingMode(databook);
}

EditorPage* MakeConstructionsPage(QWidget* sheet) { return new TfrmConstructionsMain(sheet); }

namespace {
// The constant exists for its initialiser, which registers the page at start-up.
const bool registered = RegisterDatabookPage(dpConstructions, MakeConstructionsPage);
}

}  // namespace zor
