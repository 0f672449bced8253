#pragma once
// Small hand-made hot-water tables and CO2 factors, installed in the program context, and a project
// whose climate zone 7 lies in hot-water zone 2.
//
// Hot-water zone 2, every month: cold water 15 °C, ambient 10 °C, absorbed solar 12 MJ/m², heat-pump
// heating coefficient 3 and maintenance coefficient 2; solid-fuel saving 100 MJ x the month's number.
// Zone 1 holds other values, so that a look-up in the wrong zone shows. Per-month cold water: 16 °C
// in zone 2. Pipes (non-circulating, insulated): 10 L with a tank, 5 L instantaneous. Collectors:
// factor 0.9 facing north at up to 20 degrees; thermosiphon plate coefficient 0.5.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "csvrows.h"
#include "building/designvariation.h"
#include "building/project.h"
#include "building/zone.h"
#include "emissions/co2emissions.h"
#include "hotwater/hotwaters.h"
#include "hotwater/hotwatertables.h"
#include "platform/toolkit.h"

namespace zortest {


template <class Row>
Row& AddHotwaterRow(zor::HotwaterTable<Row>& table) {
    table.push_back(Row::make(nullptr, false));
    return *table.back();
}

inline void FillZoneTable(zor::HotwaterZoneTable& table, float zone2, float zone1, float perMonth = 0) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m) {
        auto& r = AddHotwaterRow(table);
        r.Description = months[m - 1];
        r.Zone1 = zone1;
        r.Zone2 = zone2 + perMonth * static_cast<float>(m);
        r.Zone3 = r.Zone4 = 99;
    }
}

inline void InstallSmallHotwaterTables() {
    zor::HotwaterLibrary& h = zor::HotwaterTables();
    h = zor::HotwaterLibrary{};
    FillZoneTable(h.ColdWaterTemp, 15, 20);
    FillZoneTable(h.AmbientTemp, 10, 25);
    FillZoneTable(h.AbsorbedSolar, 12, 20);
    FillZoneTable(h.SolidFuelMonthlySaving, 0, 50, 100);
    FillZoneTable(h.ElecHeatPumpHeating, 3, 4);
    FillZoneTable(h.ElecHeatPumpMaintRate, 2, 3);
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (const char* month : months) {
        auto& r = AddHotwaterRow(h.ColdWaterTemperature);
        r.Month = month;
        r.Values = {21, 16, 99, 99, 0, 0};
    }
    auto& pipes = AddHotwaterRow(h.Pipeloss);
    pipes.CirculationType = "Non-circulating (normal)";
    pipes.Insulated = "Insulated";
    pipes.Storage = 10;
    pipes.Instant = 5;
    const struct {
        const char* heater;
        float mjPerDay, efficiency;
    } rates[] = {
        {"Electricity Heat Pump", 0, 1},     {"Electricity Instantaneous", 0, 1},
        {"Electricity Storage", 8, 1},       {"Gas Instantaneous", 0, 0.8f},
        {"Gas Storage < 200L", 10, 0.8f},    {"Gas Storage >= 200L", 12, 0.7f},
        {"Oil fired", 9, 0.75f},             {"Solid fuel (coal or wood or pellets)", 14, 0.6f},
    };
    for (const auto& r : rates) {
        auto& row = AddHotwaterRow(h.MaintRate);
        row.HeaterType = r.heater;
        row.MJperDay = r.mjPerDay;
        row.Efficiency = r.efficiency;
    }
    auto& collector = AddHotwaterRow(h.CollectorLoss);
    collector.Bearing = 0;
    collector.Value0 = 0.8f;
    collector.Value20 = 0.9f;
    auto& k = AddHotwaterRow(h.SolarK);
    k.CirculationType = "Thermosiphon";
    k.CollectorType = "Plate";
    k.Value = 0.5f;
}

// NSW factors: electricity 200, natural gas 60, LPG 65, oil 75, wood 2, pellets 3, coal 90 kg/GJ;
// every other region twice those.
inline void InstallSmallCO2Factors() {
    auto table = std::make_shared<zor::CO2EmissionsLibrary>();
    const std::pair<const char*, float> fuels[] = {{"Electricity", 200}, {"Natural Gas", 60}, {"LPG", 65}, {"Oil", 75},
                                                   {"Wood", 2},          {"Pellet", 3},       {"Coal", 90}};
    for (auto [fuel, nsw] : fuels) {
        auto row = zor::TCO2Emissions::make(nullptr, false);
        row->Description = fuel;
        row->ACT = row->VIC = row->QLD = row->SA = row->WA = row->TAS = row->NT = row->AUS = row->NZ = 2 * nsw;
        row->NSW = nsw;
        table->Rows.push_back(std::move(row));
    }
    zor::Program().CO2Emissions = table;
}

// A project in climate zone 7 (hot-water zone 2), emissions by state for a client in NSW, with one
// variation that has no zones yet.
inline std::unique_ptr<zor::TProject> SmallProject() {
    auto project = zor::TProject::make(nullptr, true);
    project->prClimateZone = 7;
    project->HotwaterClimateZones = {{{"3"}, {"5", "7"}, {"7"}, {}}};
    project->HotwaterClimateZonesLoaded = true;
    project->prClientState = "NSW";
    project->EmissionsByState = true;
    project->AddDesignVariation(true);
    return project;
}

inline zor::TZone& AddZone(zor::TDesignVariation& dv, zor::TZoneTypes type, float floorArea) {
    auto* zone = static_cast<zor::TZone*>(dv.Zones->Add(dv.Zones->NewItem(true)));
    zone->znType = type;
    zone->FloorArea = floorArea;
    return *zone;
}

}  // namespace zortest
