#include "building/project.h"

#include "building/designvariation.h"

namespace zor {

ZOR_REGISTER_CLASS(TProject) {}

TProject::~TProject() = default;

void TProject::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    DesignVariations = TDesignVariations::make(this);
}

void TProject::SetprClimateZone(int Value) {
    prClimateZone = Value;
    for (TBunObject* item : *DesignVariations) static_cast<TDesignVariation*>(item)->ClimateZone = Value;
}

void TProject::SetprClientState(const std::string& Value) {
    prClientState = Value;
    for (TBunObject* item : *DesignVariations) static_cast<TDesignVariation*>(item)->ClientState = Value;
}

void TProject::SetprGroundReflectance(float Value) {
    prGroundReflectance = Value;
    if (!current_) return;
    for (TBunObject* item : *DesignVariations) static_cast<TDesignVariation*>(item)->GroundReflectance = Value;
}

TDesignVariation* TProject::AddDesignVariation(bool AInit) {
    std::unique_ptr<TDesignVariation> variation = TDesignVariation::make(this, AInit);
    DesignVariations->Add(std::move(variation));
    SetCurrentDV(DesignVariations->GetCount() - 1);
    return current_;
}

void TProject::SetCurrentDV(int Index) {
    TDesignVariation* variation = DesignVariations->GetItem(Index);
    currentIndex_ = Index;
    current_ = variation;
    CurrentDV() = variation;
}

}  // namespace zor
