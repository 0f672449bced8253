#pragma once
// Small hand-made lighting tables, installed in the program context, and a few helpers of the
// lighting tests.
//
// Zone types: 0 "None" (0 lux, 0 h), 1 "Living" (150 lux, 4 h), 2 "Bedroom" (100 lux, 2 h),
// 3 "Laundry" (150 lux, 1 h), 4 "Kitchen" (200 lux, 3 h), 5 "Study" (300 lux, 3 h), 6 "Other (daytime
// usage)" (80 lux, 2 h), 7 "Other (night-time usage)" (80 lux, 3 h), 8 "Garage" (50 lux, 1 h).
// Surfaces 1 "Light", 2 "Dark"; luminaires 1 "Direct" (0.9, so a maintenance factor of 0.72),
// 2 "Indirect" (0.8); lamps 1 "GLS" (no gear), 5 "CFL" (2 W of gear); dimming 0 "None" (1),
// 1 "Dimmer" (0.5); switching 1 "Manual" (0.9).
// Utilisation factors, light surface and direct luminaire: 0.4 at room index 0.75, 0.5 at 1,
// 0.6 at 1.25 and above; the dark surface 0.3 at every index; none for the indirect luminaire.
// Efficacies: CFL 5-14 W 40 lm/W, 20-30 W 50 lm/W; GLS 25-100 W 12 lm/W.
#include <memory>
#include <string>
#include <vector>

#include "lighting/lightingtables.h"
#include "objects/objectstream.h"

namespace zortest {

inline void AddSelection(zor::LightingSelections& table, int id, const char* description, float value1,
                         float value2 = 0) {
    auto row = zor::TLightingSelection::make(nullptr, false);
    row->ID = id;
    row->Description = description;
    row->Value1 = value1;
    row->Value2 = value2;
    table.Rows.push_back(std::move(row));
}

inline void AddUtilisation(zor::LightingUtilisationFactors& table, float index, const char* surface,
                           const char* luminaire, float value) {
    auto row = zor::TLightingUtilisationFactor::make(nullptr, false);
    row->RoomIndex = index;
    row->SurfaceReflectance = surface;
    row->LuminaireType = luminaire;
    row->Value = value;
    table.push_back(std::move(row));
}

inline void AddEfficacy(zor::LightingLuminousEfficacies& table, const char* lamp, int min, int max, float maintained) {
    auto row = zor::TLightingLuminousEfficacy::make(nullptr, false);
    row->LampType = lamp;
    row->LampWattageMin = min;
    row->LampWattageMax = max;
    row->LuminousEfficacy = maintained / 0.8f;
    row->LLMF = 0.8f;
    row->MaintainedLuminousEfficacy = maintained;
    table.push_back(std::move(row));
}

inline void InstallSmallLightingTables() {
    zor::CreateLightingTables();
    zor::LightingLibrary& l = zor::LightingTables();
    const struct {
        int id;
        const char* name;
        float lux, hours;
    } zones[] = {{0, "None", 0, 0},
                 {1, "Living", 150, 4},
                 {2, "Bedroom", 100, 2},
                 {3, "Laundry", 150, 1},
                 {4, "Kitchen", 200, 3},
                 {5, "Study", 300, 3},
                 {6, "Other (daytime usage)", 80, 2},
                 {7, "Other (night-time usage)", 80, 3},
                 {8, "Garage", 50, 1}};
    for (const auto& z : zones) AddSelection(*l.ZoneTypes, z.id, z.name, z.lux, z.hours);
    AddSelection(*l.Surfaces, 1, "Light", 0);
    AddSelection(*l.Surfaces, 2, "Dark", 0);
    AddSelection(*l.Luminations, 1, "Direct", 0.9f);
    AddSelection(*l.Luminations, 2, "Indirect", 0.8f);
    AddSelection(*l.Lamps, 1, "GLS", 0);
    AddSelection(*l.Lamps, 5, "CFL", 2);
    AddSelection(*l.Dimmings, 0, "None", 1);
    AddSelection(*l.Dimmings, 1, "Dimmer", 0.5f);
    AddSelection(*l.Switchings, 1, "Manual", 0.9f);
    for (float index : {0.75f, 1.0f, 1.25f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f}) {
        AddUtilisation(*l.UtilisationFactors, index, "light", "DIRECT",  // matched without regard to case
                       index == 0.75f ? 0.4f : index == 1.0f ? 0.5f : 0.6f);
        AddUtilisation(*l.UtilisationFactors, index, "Dark", "Direct", 0.3f);
    }
    AddEfficacy(*l.LuminousEfficacies, "CFL", 5, 14, 40);
    AddEfficacy(*l.LuminousEfficacies, "cfl", 20, 30, 50);
    AddEfficacy(*l.LuminousEfficacies, "GLS", 25, 100, 12);
}

// A table file as the library keeps it: the row count, then the rows' component streams.
template <class Row>
std::string TableFile(const std::vector<std::unique_ptr<Row>>& rows, std::int32_t count) {
    zor::MemoryStream s;
    s.WriteInt32(count);
    for (const auto& r : rows) zor::WriteComponent(s, *r);
    return s.BytesAsString();
}

}  // namespace zortest
