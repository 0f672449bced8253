#pragma once
// The project: the root of the building model, owning the design variations of which one is
// current.
#include <memory>
#include <string>

#include "config/configmodules.h"
#include "objects/bunobject.h"

namespace zor {

class TDesignVariation;
class TDesignVariations;

class TProject : public TBunObject {
    ZOR_CLASS(TProject, TBunObject)
public:
    ~TProject() override;

    std::string prClientState;  // state abbreviation
    int prClimateZone = -1;     // -1 not set
    float prGroundReflectance = 0;

    std::unique_ptr<TDesignVariations> DesignVariations;
    // The modules switched on for this project only, because its data holds them while the
    // program's switch is off; and the modules whose data a save leaves out (empty outside a save).
    ModuleList StoredModules;
    ModuleList UnusedModules;

    // Each copies the value to every design variation (the ground reflectance only once the project
    // has a current variation).
    void SetprClimateZone(int Value);
    void SetprClientState(const std::string& Value);
    void SetprGroundReflectance(float Value);

    // A new variation owned by the project, appended and made current.
    TDesignVariation* AddDesignVariation(bool AInit);
    // Makes the variation at Index current, for the project and as CurrentDV. InternalError for an
    // index outside the list.
    void SetCurrentDV(int Index);
    int CurrentIndex() const { return currentIndex_; }
    TDesignVariation* Current() const { return current_; }

protected:
    void AfterCreate(bool init) override;

private:
    int currentIndex_ = -1;
    TDesignVariation* current_ = nullptr;
};

}  // namespace zor
