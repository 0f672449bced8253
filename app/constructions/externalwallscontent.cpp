/*
 * Joins a construction list, its detail, a layer grid and an Apply host into one content, and
 * passes the variation, type and rating mode on to the frames that use them. The constructor does
 * all the wiring, with callbacks that capture this content, so the frames need not know each
 * other's classes. A row change first stores pending edits and then loads the detail and the
 * layers. A full load() suspends the two per-row loads, fills the rows and loads each frame once.
 */
#include "constructions/externalwallscontent.h"

#include <QVBoxLayout>
#include <algorithm>

#include "building/designvariation.h"
#include "constructions/constructiondetailframe.h"
#include "constructions/constructiondetailhost.h"
#include "constructions/constructionlistframe.h"
#include "constructions/layergrid.h"
#include "constructions/opaqueconstruction.h"

namespace zor {

namespace {
constexpr int DetailHeight = 363;
}

TfrmCnsExternalWallsContent::TfrmCnsExternalWallsContent(QWidget* parent)
    : TfrmCnsExternalWallsContent(parent, new TfrmCnsExternals, new TfrmCnsExternal) {}

TfrmCnsExternalWallsContent::TfrmCnsExternalWallsContent(QWidget* parent, TfrmCnsExternals* List,
                                                         TfrmCnsExternal* Detail)
    : TfrmConstructionsContent(parent), list_(List), detail_(Detail) {
    setObjectName(QStringLiteral("frmCnsExternalWallsContent"));
    auto* master = new QVBoxLayout(pnlMaster);
    master->setContentsMargins(0, 0, 0, 0);
    list_->setParent(pnlMaster);
    master->addWidget(list_);
    list_->OnRowSelected = [this] { DisableApplyCancel(); };

    detail_->SetEnterCallback([this] { ApplyNow(); });
    detail_->SetChangeCallback([this] { EnableApplyCancel(); });

    grid_ = new TFrmConstructionLayersNonGlazing;
    grid_->SetDetailFrame(detail_);

    auto* detailLayout = new QVBoxLayout(pnlDetail);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    host_ = new TfrmConstructionDetail(pnlDetail);
    host_->setFrameShape(QFrame::NoFrame);
    detailLayout->addWidget(host_);
    // The frames join the host before the grid's callbacks are set below; the other way round, the
    // host's defaults would replace them.
    host_->SetLayerFrame(grid_);
    host_->SetConstructionFrame(detail_);
    // The content's own callbacks, in place of the host's defaults.
    grid_->SetOnEditPending([this] { EnableApplyCancel(); });
    grid_->SetOnEditCleared([this] { DisableApplyCancel(); });
    grid_->SetOnApplyRequest([this] { ApplyNow(); });
    // The type is still its initial ctExternalWall here. load() sets the host's type again, once
    // the page has chosen one.
    host_->ConstructionType = ConstructionType();
    pnlDetail->setFixedHeight(DetailHeight);
    pnlMaster->setMinimumHeight(150);
    pnlMaster->setMinimumWidth(std::max(list_->GetRequiredWidth(), host_->minimumSizeHint().width()));

    list_->OnSelectCell = [this](TSortGrid&) { BeforeRowChange(); };
    // The detail and the grid get the list's own row grid, so all three work from the same
    // selection.
    detail_->SetListGrid(list_->grdMaster);
    grid_->SetListGrid(list_->grdMaster);
    list_->OnLoadDetail = [this](TSortGrid&) { detail_->LoadFromMaster(); };
    list_->OnLoadLayers = [this](TSortGrid&) { grid_->AfterListRowSelected(); };
    grid_->SetConstructionChanged([this] { list_->ConstructionChanged(); });
}

void TfrmCnsExternalWallsContent::setHost(EditorHost* host) {
    TfrmConstructionsContent::setHost(host);
    list_->SetEditorHost(host);
    detail_->SetEditorHost(host);
    grid_->SetEditorHost(host);
}

// Null without a variation, and setDesignVariation passes that null on to all three frames. An
// override chooses another of the variation's lists.
TConstructions* TfrmCnsExternalWallsContent::ShownList() const {
    return Variation ? Variation->ExternalWallConstructions() : nullptr;
}

void TfrmCnsExternalWallsContent::setDesignVariation(TDesignVariation* variation) {
    TfrmConstructionsContent::setDesignVariation(variation);
    list_->setDesignVariation(variation);
    // ShownList() reads Variation, so it is asked only after the base call has stored the new one.
    TConstructions* list = ShownList();
    list_->SetConstructionList(list);
    grid_->SetConstructionList(list);
    detail_->SetConstructionList(list);
}

void TfrmCnsExternalWallsContent::setConstructionType(TConstructionType Type) {
    TfrmConstructionsContent::setConstructionType(Type);
    detail_->SetConstructionType(Type);
    list_->setConstructionType(Type);
    grid_->SetConstructionType(Type);
}

void TfrmCnsExternalWallsContent::setConstructionTypeName(const std::string& Name) {
    TfrmConstructionsContent::setConstructionTypeName(Name);
    list_->SetTypeName(Name);
}

void TfrmCnsExternalWallsContent::setNonRatingMode(bool NonRating) {
    TfrmConstructionsContent::setNonRatingMode(NonRating);
    detail_->setNonRatingMode(NonRating);
    grid_->SetBridgingEnabled(NonRating);
    // The page sets the variation before the rating mode, so this reload already reads the new
    // variation's list.
    grid_->LoadFromMaster();
}

void TfrmCnsExternalWallsContent::setupMisc() {
    grid_->setupMisc();
    host_->setupMisc();
    detail_->setupMisc();
    list_->SetContainer(this);
    list_->UpdateButtons();
    // setupMisc runs at each showing, but the callback is installed once. It looks at SelectType
    // when called, so the page may set that later; while it is empty, nothing happens.
    if (!list_->OnLibrary) list_->OnLibrary = [this](QObject* sender, TConstructionType type) {
        if (SelectType) SelectType(sender, type);
    };
    detail_->ShowEmissivity();
}

void TfrmCnsExternalWallsContent::load() {
    // The detail and the layers load once, after the rows, not once per row the list selects.
    auto loadDetail = std::move(list_->OnLoadDetail);
    auto loadLayers = std::move(list_->OnLoadLayers);
    // A moved-from std::function is valid but its content is unspecified, so both must be set to
    // null explicitly to be sure that LoadRows() calls neither.
    list_->OnLoadDetail = nullptr;
    list_->OnLoadLayers = nullptr;
    list_->LoadRows();
    detail_->LoadFromMaster();
    grid_->AfterListRowSelected();
    host_->ConstructionType = ConstructionType();
    list_->OnLoadDetail = std::move(loadDetail);
    list_->OnLoadLayers = std::move(loadLayers);
    // Comes last, so that the buttons end up off whatever the loads above did to them.
    DisableApplyCancel();
}

void TfrmCnsExternalWallsContent::ResizeContent(int height, int width) {
    // The layout shares the room out: the list takes the height the host does not need, both take
    // the width, and neither becomes smaller than its design size.
    (void)height;
    (void)width;
}

void TfrmCnsExternalWallsContent::ChangeOfRatingMode(TfrmDatabook*) {
    // No variation counts as rating mode, which switches bridging off.
    const bool nonRating = Variation && !Variation->IsRatingMode();
    grid_->SetBridgingEnabled(nonRating);
    detail_->setNonRatingMode(nonRating);
}

void TfrmCnsExternalWallsContent::EnableApplyCancel() { host_->EnableApplyCancel(); }

void TfrmCnsExternalWallsContent::DisableApplyCancel() { host_->DisableApplyCancel(); }

void TfrmCnsExternalWallsContent::ApplyNow() {
    host_->btnApplyClick();
    DisableApplyCancel();
}

// Both frames save before either is cleared, since clearing drops the pending state that
// SaveIfChanged() goes by.
void TfrmCnsExternalWallsContent::BeforeRowChange() {
    detail_->SaveIfChanged();
    grid_->SaveIfChanged();
    detail_->ClearChanged();
    grid_->ClearChanged();
}

namespace {
// The initialiser runs the registration at program start. In a static library the linker must keep
// this object file, or external walls get no content.
const bool registered = RegisterConstructionsContent(ctExternalWall, TfrmCnsExternalWallsContent::Make);
}

}  // namespace zor
