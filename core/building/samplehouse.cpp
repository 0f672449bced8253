// A small fixed house for trying the editors and reports without entering one.
#include "building/designvariation.h"
#include "building/result.h"
#include "config/globals.h"

namespace zor {

// Items are appended to the variation's lists without clearing them, so a second call adds a
// second house. Constructions and the shading scheme come first because the wall stores their
// codes.
void TDesignVariation::FillTestData() {
    dvDescription = {"Sample house", "One living room with a brick wall facing north and one window"};

    auto* brick = static_cast<TCnsExternal*>(ExternalWallConstructions()->Add(ExternalWallConstructions()->NewItem(true)));
    brick->boName = "Double Brick";
    auto* concrete =
        static_cast<TCnsDividing*>(FloorCeilingConstructions()->Add(FloorCeilingConstructions()->NewItem(true)));
    concrete->boName = "Bare concrete";

    TShading* scheme = Shadings->AddNew();
    scheme->boName = "Scheme 2";
    // Replaces the project-default eaves that initialising gave the scheme, so the sample's
    // shading doesn't depend on the configuration.
    scheme->shEavesProjection = 0.6f;
    scheme->shEavesOffset = 0.3f;

    auto* zone = static_cast<TZone*>(Zones->Add(Zones->NewItem(true)));
    zone->boName = "Living Room";
    zone->znType = ztLiving;
    zone->znVolume = 72;
    TElmExternalWall* wall = zone->ExternalWalls->AddNew();
    wall->boName = "North wall";
    wall->elConstruction = brick->boCode;
    wall->SetelLength(10);
    wall->SetelHeight(2.4f);
    wall->SetexAzimuth(0);
    wall->exFixedShade = scheme->boCode;
    auto* window = static_cast<TElmWindow*>(wall->Windows->Add(TElmWindow::make(wall->Windows.get(), true)));
    window->boName = "W1";
    window->wiName = "W1";
    window->SetelLength(1.8f);
    window->SetelHeight(1.2f);
    // Metres from the wall's left end: the window spans 2 to 3.8 m of the 10 m wall.
    window->wiHorizontalOffset = 2;

    // Fixed figures, not calculated ones. They must agree with each other: 6200 + 2100 + 300 =
    // 8600, and each per-m² value is its energy over the floor area of 80, as in 6200 / 80 = 77.5.
    Result = TResult::make(this, true);
    Result->reHeatEnergy = 6200;
    Result->reSenCoolEnergy = 2100;
    Result->reLatCoolEnergy = 300;
    Result->reTotalEnergy = 8600;
    Result->reHeatperM2 = Result->reHeatperM2Adjusted = 77.5f;
    Result->reSenCoolperM2 = Result->reSenCoolperM2Adjusted = 26.25f;
    Result->reLatCoolperM2 = Result->reLatCoolperM2Adjusted = 3.75f;
    Result->reTotalperM2 = Result->reTotalperM2Adjusted = 107.5f;
    Result->reStarRating = 4.5f;
    Result->FloorArea = 80;
    GetDateTimeStrings(Result->reTime, Result->reRunDate, Result->reShortDate);
}

}  // namespace zor
