/*
 * Ties four construction types to their lists in the design variation and registers a factory for
 * each type. The behaviour comes from the external-wall content; these classes override ShownList
 * to name the list, and the dividing content also passes its own list and detail frames to the
 * base constructor.
 */
#include "constructions/opaquecontents.h"

#include "building/designvariation.h"
#include "constructions/dividingconstructions.h"
#include "constructions/glazedconstruction.h"
#include "constructions/opaqueconstruction.h"

namespace zor {

TfrmCnsDoorsContent::TfrmCnsDoorsContent(QWidget* parent) : TfrmCnsExternalWallsContent(parent) {
    setObjectName(QStringLiteral("frmCnsDoorsContent"));
}

// Gives nullptr while no variation is set.
TConstructions* TfrmCnsDoorsContent::ShownList() const {
    return Variation ? Variation->DoorConstructions() : nullptr;
}

TfrmCnsRoofsContent::TfrmCnsRoofsContent(QWidget* parent) : TfrmCnsExternalWallsContent(parent) {
    setObjectName(QStringLiteral("frmCnsRoofsContent"));
}

TConstructions* TfrmCnsRoofsContent::ShownList() const {
    return Variation ? Variation->RoofConstructions() : nullptr;
}

TfrmCnsDividingsContent::TfrmCnsDividingsContent(QWidget* parent)
    : TfrmCnsExternalWallsContent(parent, new TfrmCnsDividings, new TfrmCnsDividing) {
    // Set in the shared constructor, so floors/ceilings and internal walls both get the handler.
    ListFrame()->OnAfterDelete = [this](QObject*) { DisableApplyCancelIfEmpty(); };
}

void TfrmCnsDividingsContent::DisableApplyCancelIfEmpty() {
    if (ListFrame()->IsEmpty()) DisableApplyCancel();
}

TfrmCnsFloorCeilingsContent::TfrmCnsFloorCeilingsContent(QWidget* parent) : TfrmCnsDividingsContent(parent) {
    setObjectName(QStringLiteral("frmCnsFloorCeilingsContent"));
}

TConstructions* TfrmCnsFloorCeilingsContent::ShownList() const {
    return Variation ? Variation->FloorCeilingConstructions() : nullptr;
}

TfrmCnsInternalWallsContent::TfrmCnsInternalWallsContent(QWidget* parent) : TfrmCnsDividingsContent(parent) {
    setObjectName(QStringLiteral("frmCnsInternalWallsContent"));
}

TConstructions* TfrmCnsInternalWallsContent::ShownList() const {
    return Variation ? Variation->InternalWallConstructions() : nullptr;
}

namespace {
// The initialiser runs the registrations during static initialisation, as a side effect of
// computing the constant. The && chain stops at the first call that returns false, and the types
// after it would then stay unregistered.
const bool registered = RegisterConstructionsContent(ctDoor, TfrmCnsDoorsContent::Make) &&
                        RegisterConstructionsContent(ctRoof, TfrmCnsRoofsContent::Make) &&
                        RegisterConstructionsContent(ctFloorCeiling, TfrmCnsFloorCeilingsContent::Make) &&
                        RegisterConstructionsContent(ctInternalWall, TfrmCnsInternalWallsContent::Make);
}

}  // namespace zor
