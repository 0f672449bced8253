/*
 * Adapts the one-sided list and detail to constructions whose two faces both take internal
 * colours. The list changes which construction is made and what its first layer is. The detail
 * reuses the base's widgets under other names, hands the base pointers to the surface fields it
 * edits, and after the base's setup sets the titles by type and hides emissivity.
 */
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

std::unique_ptr<TConstruction> TfrmCnsDividings::MakeConstruction() {
    return TCnsDividing::make(ConstructionList(), true);
}

void TfrmCnsDividings::NewConstruction(const std::string& Name) {
    // The shipped library's numbers: stored constructions keep meaning the same materials.
    const bool wall = ConstructionType() == ctInternalWall;
    std::unique_ptr<TConstruction> c = MakeConstruction();
    c->coFrameType = 3;
    // Every type other than ctInternalWall, not just ctFloorCeiling, takes 20 and 19. The move
    // empties c, so its fields are set before this call.
    AddNewConstruction(std::move(c), Name, wall ? 14 : 20, wall ? 10 : 19);
}

// ---------------------------------------------------------------------------------------------
// The detail

TfrmCnsDividing::TfrmCnsDividing(QWidget* parent) : TfrmCnsExternal(parent) {
    // The names used here are references to base members, so these lines rename widgets the base
    // has already built.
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

// The pointers reach into Construction, so they hold only while it lives. A construction of
// another class throws.
TfrmCnsExternal::SurfaceFields TfrmCnsDividing::Surfaces(TConstruction& Construction) {
    auto* c = dynamic_cast<TCnsDividing*>(&Construction);
    if (!c) throw std::logic_error("TCnsDividing.LoadDetail error");
    return {&c->ecColourFirst, &c->ecAbsorptanceFirst, &c->ecColourLast, &c->ecAbsorptanceLast, nullptr};
}

const TColourList* TfrmCnsDividing::SurfaceColours(bool) const { return Reference().InternalColours.get(); }

// The base runs first, so the titles and visibility set here have the last word in this call.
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
