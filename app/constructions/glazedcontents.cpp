/*
 * Builds the list, the layer list and the detail of the glazed constructions and ties them
 * together with callbacks. Pending edits are saved before the list changes row, the list's load
 * callbacks refill the two lower frames, and an edit in either of those enables Apply and Cancel
 * through their common host. The type and the variation together decide which list of
 * constructions the frames work on, so a change of either leads back to the same binding step. Two
 * small subclasses supply that list and register themselves for their types.
 */
#include "constructions/glazedcontents.h"

#include <QVBoxLayout>
#include <algorithm>

#include "building/designvariation.h"
#include "constructions/constructiondetailhost.h"
#include "constructions/glazedconstruction.h"
#include "constructions/glazedconstructions.h"
#include "constructions/glazedlayerlist.h"

namespace zor {

namespace {
constexpr int DetailHeight = 363;
}

TfrmCnsGlazedContent::TfrmCnsGlazedContent(QWidget* parent) : TfrmConstructionsContent(parent) {
    auto* master = new QVBoxLayout(pnlMaster);
    master->setContentsMargins(0, 0, 0, 0);
    list_ = new TfrmCnsGlazeds(pnlMaster);
    master->addWidget(list_);
    list_->OnRowSelected = [this] { DisableApplyCancel(); };

    layers_ = new TFrmConstructionLayers;
    layers_->SetOnEditPending([this] { EnableApplyCancel(); });
    layers_->SetOnEditCleared([this] { DisableApplyCancel(); });
    layers_->SetOnApplyRequest([this] { ApplyNow(); });

    detail_ = new TfrmCnsGlazed;
    detail_->SetChangeCallback([this] { EnableApplyCancel(); });
    detail_->SetEnterCallback([this] { ApplyNow(); });

    auto* detailLayout = new QVBoxLayout(pnlDetail);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    host_ = new TfrmConstructionDetail(pnlDetail);
    host_->setFrameShape(QFrame::NoFrame);
    detailLayout->addWidget(host_);
    host_->SetLayerFrame(layers_);
    host_->SetConstructionFrame(detail_);
    host_->ConstructionType = ConstructionType();
    pnlDetail->setFixedHeight(DetailHeight);
    pnlMaster->setMinimumHeight(150);
    pnlMaster->setMinimumWidth(std::max(list_->GetColumnsWidth(), host_->minimumSizeHint().width()));

    list_->OnSelectCell = [this](TSortGrid&) { BeforeRowChange(); };
    // Both lower frames find their constructions through the rows selected in this grid, so they
    // need it before the first load.
    detail_->SetListGrid(list_->grdMaster);
    layers_->SetListGrid(list_->grdMaster);
    list_->OnLoadDetail = [this](TSortGrid&) { detail_->LoadFromMaster(); };
    list_->OnLoadLayers = [this](TSortGrid&) { layers_->LoadFromMaster(); };
    layers_->SetConstructionChanged([this] { list_->ConstructionChanged(); });
}

void TfrmCnsGlazedContent::setHost(EditorHost* host) {
    TfrmConstructionsContent::setHost(host);
    list_->SetEditorHost(host);
    detail_->SetEditorHost(host);
    layers_->SetEditorHost(host);
}

void TfrmCnsGlazedContent::setDesignVariation(TDesignVariation* variation) {
    TfrmConstructionsContent::setDesignVariation(variation);
    list_->setDesignVariation(variation);
    // ShownList reads the base's Variation, so the base call has to come first.
    TConstructions* list = ShownList();
    if (!list) return;
    list_->SetConstructionList(list);
    layers_->SetConstructionList(list);
    detail_->SetConstructionList(list);
}

void TfrmCnsGlazedContent::setConstructionType(TConstructionType Type) {
    TfrmConstructionsContent::setConstructionType(Type);
    // The three frames learn the type before the lists are bound again below, because the window
    // content picks its list by the type now set.
    detail_->SetConstructionType(Type);
    list_->setConstructionType(Type);
    layers_->SetConstructionType(Type);
    // The window content binds the list of the type now shown.
    setDesignVariation(Variation);
}

void TfrmCnsGlazedContent::setConstructionTypeName(const std::string& Name) {
    TfrmConstructionsContent::setConstructionTypeName(Name);
    list_->SetTypeName(Name);
}

void TfrmCnsGlazedContent::setupMisc() {
    layers_->setupMisc();
    host_->setupMisc();
    detail_->setupMisc();
    list_->SetContainer(this);
    list_->UpdateButtons();
    // Set once only, although setupMisc may run again. The handler looks at SelectType when it is
    // called, so a SelectType assigned later still takes effect.
    if (!list_->OnLibrary) list_->OnLibrary = [this](QObject* sender, TConstructionType type) {
        if (SelectType) SelectType(sender, type);
    };
}

void TfrmCnsGlazedContent::load() {
    // The detail and the layers load once, after the rows, not once per row the list selects.
    auto loadDetail = std::move(list_->OnLoadDetail);
    // Both callbacks are moved out and put back after the rows are loaded; without the move back
    // at the end, later row changes would no longer refill the lower frames.
    auto loadLayers = std::move(list_->OnLoadLayers);
    list_->OnLoadDetail = nullptr;
    list_->OnLoadLayers = nullptr;
    list_->LoadRows();
    detail_->LoadFromMaster();
    layers_->LoadFromMaster();
    host_->ConstructionType = ConstructionType();
    list_->OnLoadDetail = std::move(loadDetail);
    list_->OnLoadLayers = std::move(loadLayers);
    // Comes last, so that the page starts with nothing pending whatever the loads above reported.
    DisableApplyCancel();
}

void TfrmCnsGlazedContent::EnableApplyCancel() { host_->EnableApplyCancel(); }

void TfrmCnsGlazedContent::DisableApplyCancel() { host_->DisableApplyCancel(); }

void TfrmCnsGlazedContent::ApplyNow() {
    host_->btnApplyClick();
    DisableApplyCancel();
}

// The frames save into whatever rows the list grid has selected at this moment, so this must run
// while the old rows are still selected. The flags are cleared only after both saves, since
// SaveIfChanged tests them and the layer list's version leaves its flag set.
void TfrmCnsGlazedContent::BeforeRowChange() {
    detail_->SaveIfChanged();
    layers_->SaveIfChanged();
    detail_->ClearChanged();
    layers_->ClearChanged();
}

TfrmCnsSkylightsContent::TfrmCnsSkylightsContent(QWidget* parent) : TfrmCnsGlazedContent(parent) {
    setObjectName(QStringLiteral("frmCnsSkylightsContent"));
}

TConstructions* TfrmCnsSkylightsContent::ShownList() const {
    return Variation ? Variation->SkylightConstructions() : nullptr;
}

TfrmCnsWindowsContent::TfrmCnsWindowsContent(QWidget* parent) : TfrmCnsGlazedContent(parent) {
    setObjectName(QStringLiteral("frmCnsWindowsContent"));
}

// Yields null without a variation and for a type other than the two tested, and setDesignVariation
// then binds nothing.
TConstructions* TfrmCnsWindowsContent::ShownList() const {
    if (!Variation) return nullptr;
    if (ConstructionType() == ctWindow) return Variation->WindowConstructions();
    if (ConstructionType() == ctRoofWindow) return Variation->RoofWindowConstructions();
    return nullptr;
}

namespace {
// Runs during static initialisation. The second registration happens only if the first returns
// true, because && stops at a false left side.
const bool registered = RegisterConstructionsContent(ctSkylight, TfrmCnsSkylightsContent::Make) &&
                        RegisterConstructionsContent(ctWindow, TfrmCnsWindowsContent::Make);
}

}  // namespace zor
