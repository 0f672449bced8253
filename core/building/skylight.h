#pragma once
// Skylights with light shafts and roof windows: both are TElmSkylight, held by their roof's
// skylight list, which finds skylight constructions in its primary list and roof-window
// constructions in its secondary one.
#include <array>
#include <memory>

#include "building/element.h"

namespace zor {

enum TExposure { exFullSun, exParasol };
extern const std::array<const char*, 2> gExposureNames;  // "Normal", "Parasol"

// Scoped: the ventilation's shielding kinds already use the name stNone.
enum class TSkylightType { stNone, stNormal, stRoofWindow };
extern const std::array<const char*, 3> gSkylightTypeNames;  // "", "Skylight with shaft", "Roof Window"

enum TSkylightShaftType { stNoneShaft, stRectangularShaft, stTubularShaft, stRoofWindowShaft };
extern const std::array<const char*, 4> gSkylightShaftTypeNames;  // "", "Rectangular", "Tubular", "Roof Window"

enum TIndoorShading { isNone, isRollerBlind };
extern const std::array<const char*, 2> gIndoorShadingNames;  // "None", "Roller Blind"

enum TOutdoorShading { osNone, os20shade, os40shade, os60shade, os80shade, os100shade };
extern const std::array<const char*, 6> gOutdoorShadingNames;  // "None", "20% shade" ... "100% shade"

class TElmSkylight : public TElmExternalElement {
    ZOR_CLASS(TElmSkylight, TElmExternalElement)
public:
    TSkylightType skType = TSkylightType::stNone;
    TSkylightShaftType skShaftType = stNoneShaft;
    TIndoorShading skIndoorShading = isNone;
    TOutdoorShading skOutdoorShading = osNone;
    int skZoneLit = -1;  // boCode of the zone the shaft lights; -1 not set
    float skShaftLength = 0;     // m
    float skShaftReflectance = 0;
    bool skDiffuser = false;
    bool skVented = false;
    int skParentRoof = -1;  // boCode of the owning roof; -1 none
    float skShaftResistance = 0;

    void InitObject() override;
    void WriteToStream(MemoryStream& Stream, bool Deep) override;
    void ReadFromStream(MemoryStream& Stream, bool Deep) override;
    // Into another skylight nothing is copied; any other target is ComponentError.
    void AssignTo(TBunObject& Target) const;
    // The base responses, and one more in Sum for action 0.
    void IterateAction(int Action, int& Sum, int ZoneNumber) override;
    // The card: area, azimuth, slope and the two shadings; a skylight with a shaft adds the lit
    // zone's engine number (0 when that zone is missing), the shaft's length, area (0),
    // reflectance and resistance and the diffuser.
    void WriteScratch() override;
    // Skylights have no line in the second deck.
    void WriteScratch2() override {}
    // The data-check findings of the skylight.
    void Check() const;

protected:
    void AfterCreate(bool init) override;
};

class TElmSkylights : public TElements {
    ZOR_CLASS(TElmSkylights, TElements)
public:
    int ParentCode = -1;  // boCode of the roof

    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TElmSkylight::make(this, AInit); }
    TElmSkylight* GetItem(int Index) const { return ItemAs<TElmSkylight>(Index); }
    TElmSkylight* AddNew();

protected:
    void AfterCreate(bool init) override;
    // The roof's code for a skylight that has none.
    void Adopt(TElement& Element) override;
};

}  // namespace zor
