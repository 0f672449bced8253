// Times a full recalculation of a water system of twenty fixtures and every supply source over the
// shipped ten-year rainfall: every flag set, then the five daily means in cascade order (what a
// refresh of the water page heading asks) and the stormwater runoff.
#include <chrono>
#include <cstdio>

#include "config/globals.h"
#include "config/startup.h"
#include "platform/userinterface.h"
#include "water/watersystem.h"
#include "water/watertables.h"

using namespace zor;

int main() {
    ScopedRecordingUI ui;
    InitializeConfiguration(ZOR_PROGRAM_DIR);
    LoadWaterLibrary();
    // The path is built from Program(), so the configuration has to be initialised before this
    // line.
    ReadRainfallFile(Program().RainfallDirectory + "RAINFL01.DAT");
    auto system = TWaterSystem::make(nullptr, true);
    for (int o = 0; o < 4; ++o) system->AddOccupant();
    // Twenty entries of sixteen different types: shower, bathroom basin, toilet and garden occur
    // twice.
    const int types[] = {wawDishwasher, wawKitchenSink, wawClothesWasher, wawLaundryTub, wawShower,
                         wawBath,       wawIndoorSpa,   wawBathroomBasin, wawToilet,     wawAirCon,
                         wawSwimmingPool, wawOutdoorSpa, wawWaterFeature, wawGarden,     wawLawn,
                         wawCarWash,    wawShower,      wawBathroomBasin, wawToilet,     wawGarden};
    for (int type : types) {
        TWater* item = system->AddWater(type);
        // All fixtures may draw on all five sources, listed in the same order as the daily means
        // are added up below.
        item->waWaterSource = {"wawsGreywater", "wawsOnSite", "wawsRain", "wawsBore", "wawsPotable"};
        // These assignments give the reuse systems their inflow: the two showers and the bath go
        // to greywater, the two basins to on-site treatment.
        if (type == wawShower || type == wawBath) item->waWaterUsedTreatment = wawdGreywater;
        if (type == wawBathroomBasin) item->waWaterUsedTreatment = wawdOnSite;
        // The cast gives null for items that are not gardens, which then keep the watering
        // settings they were created with.
        if (auto* garden = dynamic_cast<TWatGarden*>(item)) {
            garden->gaApplicationRate = 10;
            for (std::size_t s = 0; s < 4; ++s) {
                garden->gaFrequencyOfWatering[s] = wagfEvery2;
                garden->gaDurationOrBucketOfWatering[s] = 10;
            }
            garden->gaExposedArea = 50;
        }
    }
    // AddWater returns the base type, so the static casts here and below rely on the type constant
    // matching the class; a wrong pair would not be detected.
    static_cast<TWatGreywaterDiversion*>(system->AddWater(wawGreywaterDiversion))->grDiurnalUsePatternCoefficient = 0.6f;
    auto* treated = static_cast<TWatOnsiteTreatmentSystem*>(system->AddWater(wawOnsiteTreatmentSystem));
    treated->trDiurnalUsePatternCoefficient = 0.8f;
    treated->trCapacity = 500;
    auto* tank = static_cast<TWatRainwaterTank*>(system->AddWater(wawRainwaterTank));
    tank->raCapacity = 5000;
    tank->raFirstFlushVolume = 20;
    tank->raPercentDirectToTankHouseRoof = 70;
    static_cast<TWatWaterBore*>(system->AddWater(wawBore))->brWaterPump = 200;
    system->SetHouseRoofArea(180);
    // Called once the roof area is set and before the clock starts, so its cost stays out of the
    // figures.
    system->UpdateStormwaterRainfall();

    constexpr int runs = 50;
    double best = 1e9, total = 0, figure = 0;
    for (int run = 0; run < runs; ++run) {
        // Without this call the later runs would read results kept from the first one and time
        // almost nothing. Setting the flags is itself left out of the timing.
        system->SetSourcesRecalculate();
        const auto start = std::chrono::steady_clock::now();
        // The sum is overwritten on each run and printed at the end, so the output shows the last
        // run's total and the calls have a visible use.
        figure = system->GetwsDailyGreywaterUse() + system->GetwsDailyTreatedWaterUse() +
                 system->GetwsDailyRainWaterUse() + system->GetwsDailyBoreWaterUse() +
                 system->GetwsDailyPotableWaterUse() + system->Stormwater()->GetwaWaterUse();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, ms);
        total += ms;
    }
    std::printf("water recalculation, 20 fixtures, 5 sources, %zu days: best %.3f ms, mean %.3f ms (figures %.1f L/day)\n",
                RainfallSeries().size(), best, total / runs, figure);
    return 0;
}
