#pragma once
// The lighting module's eight reference tables: six selection tables (zone types with their
// illuminance and daily hours, surface reflections, luminaire types with their maintenance factor,
// lamp types with their control-gear watts, dimming and switching factors), the utilisation
// factors of the lumen method and the luminous efficacies of the lamps by wattage range.
//
// Every table file is an Int32 row count followed by the rows' component streams, with no key text
// between them; a count of 0 or less is an empty table. The tables live in one LightingLibrary held
// by the program context (LightingTables()), so tests can install small tables of their own. Each
// table is absent (nullptr) until it is loaded and again once it is freed; a look-up on an absent
// table gives its "none" value, as it does on an empty one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "objects/objectstream.h"
#include "objects/properties.h"

namespace zor {

// One row of a selection table. Value1 means per table: the required illuminance (lux) of a zone
// type, the maintenance factor before the 0.8 multiplier of a luminaire, the control-gear watts of
// a lamp, the dimming or switching factor; Value2 is a zone type's hours of use a day.
class TLightingSelection : public Component {
    ZOR_CLASS(TLightingSelection, Component)
public:
    int ID = 0;
    std::string Description;
    float Value1 = 0, Value2 = 0;
};

// The utilisation factor of one stepped room index, surface reflection and luminaire type (both by
// Description).
class TLightingUtilisationFactor : public Component {
    ZOR_CLASS(TLightingUtilisationFactor, Component)
public:
    float RoomIndex = 0;
    std::string SurfaceReflectance, LuminaireType;
    float Value = 0;
};

// The efficacy of a lamp type (by Description) over a range of lamp wattages, both bounds included.
// LuminousEfficacy and LLMF are carried; the calculation uses MaintainedLuminousEfficacy.
class TLightingLuminousEfficacy : public Component {
    ZOR_CLASS(TLightingLuminousEfficacy, Component)
public:
    std::string LampType;
    int LampWattageMin = 0, LampWattageMax = 0;
    float LuminousEfficacy = 0, LLMF = 0, MaintainedLuminousEfficacy = 0;
};

// A selection table: its rows in file order, under their Descriptions; two rows may share one.
struct LightingSelections {
    std::vector<std::unique_ptr<TLightingSelection>> Rows;
};
using LightingUtilisationFactors = std::vector<std::unique_ptr<TLightingUtilisationFactor>>;
using LightingLuminousEfficacies = std::vector<std::unique_ptr<TLightingLuminousEfficacy>>;

struct LightingLibrary {
    std::unique_ptr<LightingSelections> ZoneTypes, Surfaces, Luminations, Lamps, Dimmings, Switchings;
    std::unique_ptr<LightingUtilisationFactors> UtilisationFactors;
    std::unique_ptr<LightingLuminousEfficacies> LuminousEfficacies;
};

// The tables of the program context, made (all absent) on first use.
LightingLibrary& LightingTables();

// Makes the eight tables, empty (absent ones are made; present ones are emptied).
void CreateLightingTables();
// CreateLightingTables, then reads the tables from the files the library index names, in the order
// zone types, surfaces, luminaire types, lamp types, dimming, switching, utilisation factors,
// luminous efficacies. A missing file leaves its table empty without a message; a damaged file
// raises StreamError naming the file (and the row), its table left empty.
void ReadLightingLibrary();
void LoadLightingLibrary();
// Frees the eight tables; afterwards they are absent.
void FreeLightingLibrary();
// The three tables the zero-emission lighting option needs on their own; each load frees the table
// first and then makes and reads it anew.
void LoadLightingZoneTypes();
void FreeLightingZoneTypes();
void LoadLightingLampTypes();
void FreeLightingLampTypes();
void LoadLightingLuminousEfficacies();
void FreeLightingLuminousEfficacies();

// Append the rows of the file (a name relative to the library folder) to the table; see
// ReadLightingLibrary for a missing or damaged file.
void ReadLightingSelections(LightingSelections& Table, const std::string& FileName);
void ReadLightingUtilisationFactors(LightingUtilisationFactors& Table, const std::string& FileName);
void ReadLightingLuminousEfficacies(LightingLuminousEfficacies& Table, const std::string& FileName);

// ID of the first row whose Description equals Name exactly (letter case counts); 0 when none or
// when the table is absent.
int LightingSelectionIDByName(const LightingSelections* Table, std::string_view Name);
// Description of the first row with that ID; empty when none or when the table is absent.
std::string LightingSelectionNameByID(const LightingSelections* Table, int ID);
// Position of the first row with that ID; -1 when none or when the table is absent.
int LightingSelectionIndexByID(const LightingSelections* Table, int ID);
// The first row with that ID; nullptr when none or when the table is absent.
const TLightingSelection* LightingSelectionByID(const LightingSelections* Table, int ID);

// The lighting zone types a user may choose for a zone of type Other (daytime or night-time usage).
bool IsChangeableLightingZoneType(int ID);

}  // namespace zor
