#include "constructions/dividingconstructions.h"

#include "constructions/constructionlist.h"
#include <stdexcept>

#include "common/loadingscope.h"
#include "constructions/opaqueconstruction.h"
#include "reference/referencetables.h"

namespace zor {

// ---------------------------------------------------------------------------------------------
// The list

TfrmCnsDividings::TfrmCnsDividings(QWidget* parent) : TfrmCnsExternals(parent) {
    setObjectName(QStringLiteral("frmCnsDividings"));
}

void TfrmCnsDividings::NewConstruction(const std::string& Name) {
    auto c = TCnsDividing::make(ConstructionList(), true);
    c->boName = Name;
    c->ConstructionType = ConstructionType();
    c->coNumLayers = 1;
    // The shipped library's numbers: stored constructions keep meaning the same materials.
    const bool wall = ConstructionType() == ctInternalWall;
    const int material = wall ? 14 : 20;
    const int thickness = wall ? 10 : 19;
    c->LayerMaterial(1) = material;
    c->LayerThickness(1) = thickness;
    if (TConstructionLayer* layer = c->Layer(1)) {
        layer->clMaterial = material;
        layer->clThickness = thickness;
    }
    c->coFrameType = 3;
    TConstruction* added = ConstructionList()->AddConstruction(std::move(c));
    ShowAddedConstruction(*added);
}

void TfrmCnsDividings::DuplicateConstruction(int Row, const std::string& Name) {
    TConstruction* source = ConstructionList()->GetConstruction(Row - 1);
    auto c = TCnsDividing::make(ConstructionList(), true);
    c->CopyFrom(*source, true);
    c->boName = Name;
    c->ConstructionType = ConstructionType();
    TConstruction* added = ConstructionList()->AddConstruction(std::move(c));
    added->SetcoAreaInUse(0);
    ShowAddedConstruction(*added);
}

// ---------------------------------------------------------------------------------------------
// The detail

TfrmCnsDividing::TfrmCnsDividing(QWidget* parent) : TfrmCnsExternal(parent) {
    setObjectName(QStringLiteral("frmCnsDividing"));
    grpTopSurface->setObjectName(QStringLiteral("grpTopSurface"));
    grpBottomSurface->setObjectName(QStringLiteral("grpBottomSurface"));
    cmbColourFirst->setObjectName(QStringLiteral("cmbColourFirst"));
    cmbColourLast->setObjectName(QStringLiteral("cmbColourLast"));
    spnSolarAbsorptanceFirst->setObjectName(QStringLiteral("spnSolarAbsorptanceFirst"));
    spnSolarAbsorptanceLast->setObjectName(QStringLiteral("spnSolarAbsorptanceLast"));
    grpTopSurface->setTitle(QStringLiteral("Top Surface"));
    grpBottomSurface->setTitle(QStringLiteral("Bottom Surface"));
}

TfrmCnsExternal::SurfaceFields TfrmCnsDividing::Surfaces(TConstruction& Construction) {
    auto* c = dynamic_cast<TCnsDividing*>(&Construction);
    if (!c) throw std::logic_error("TCnsDividing.LoadDetail error");
    return {&c->ecColourFirst, &c->ecAbsorptanceFirst, &c->ecColourLast, &c->ecAbsorptanceLast, nullptr};
}

const TColourList* TfrmCnsDividing::SurfaceColours(bool) const { return Reference().InternalColours.get(); }

void TfrmCnsDividing::setupMisc() {
    TfrmCnsExternal::setupMisc();
    const bool floor = ConstructionType() == ctFloorCeiling;
    grpTopSurface->setTitle(floor ? QStringLiteral("Top Surface") : QStringLiteral("First Surface"));
    grpBottomSurface->setTitle(floor ? QStringLiteral("Bottom Surface") : QStringLiteral("Last Surface"));
    lblEmissivity->hide();
    spnEmissivity->hide();
    grpFixingData->show();
    if (cmbColourFirst->currentIndex() < 0)
        if (const TColourList* colours = SurfaceColours(true)) {
            LoadingScope loading;
            cmbColourFirst->setCurrentIndex(colours->IndexOf("Not Specified"));
        }
}

}  // namespace zor
