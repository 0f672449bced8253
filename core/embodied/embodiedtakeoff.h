#pragma once
// The embodied-CO2 take-off of a design variation: the automatic inputs kept in step with the
// building, the materials of the constructions in use totalled on the variation's material rows,
// the variation's total in kg CO2-e and the Summary's attribution of the inputs to materials and
// window types. Everything works on the variation it is given (its zones, constructions, inputs
// and material rows), also when another variation is the current one.
#include <string>
#include <vector>

#include "embodied/embodiedconstants.h"

namespace zor {

class TDesignVariation;
class TEmbodieds;
class TEmbodiedInputs;
class TEmbodiedWindowDatas;

// The variation's three embodied lists; nullptr while it has none.
TEmbodieds* EmbodiedMaterialsOf(const TDesignVariation& Variation);
TEmbodiedInputs* EmbodiedInputsOf(const TDesignVariation& Variation);
TEmbodiedWindowDatas* EmbodiedWindowDatasOf(const TDesignVariation& Variation);

// The total in kg CO2-e in the current factor mode: the materials of the constructions in use and
// every input's value. 0 unless the variation holds all three lists; an empty input list gets its
// automatic inputs first.
float CalcEmbodiedTotal(TDesignVariation& Variation);
// The eight builders with automatic on, the input kind the page shows settled, factor mode 0 and
// the total computed (and dropped), so every input carries its value.
void CalcEmbodiedInputs(TDesignVariation& Variation);

// The builders. With Automatic on each updates the first input of its name (made by the take-off
// or not) or makes an automatic one, and removes the automatic ones the building no longer has;
// with it off each appends manual inputs of its kind filled from the building, leaving the others.
void CalcEmbodiedSubfloors(TDesignVariation& Variation, bool Automatic);
void CalcEmbodiedSlabsOnGround(TDesignVariation& Variation, bool Automatic);
void CalcEmbodiedRoofFraming(TDesignVariation& Variation, bool Automatic);
void CalcEmbodiedFloorFraming(TDesignVariation& Variation, bool Automatic);
void CalcEmbodiedWallFraming(TDesignVariation& Variation, bool Automatic);
void CalcEmbodiedInternalDoors(TDesignVariation& Variation, bool Automatic);
void CalcEmbodiedStaircases(TDesignVariation& Variation, bool Automatic);
void CalcEmbodiedWindows(TDesignVariation& Variation, bool Automatic);

// Resets every material row's quantity, CO2 and in-use mark, then adds the volume of every layer
// of every construction in use (not windows) to the row of its material, valued in FactorMode.
void CalcEmbodiedMaterialTotals(TDesignVariation& Variation, TEmbodieds& Materials, int FactorMode);
// For the Summary, after CalcEmbodiedMaterialTotals: the inputs' materials added to the rows in the
// program's factor mode, and the window inputs' areas and values to the window-data rows they used.
void SumEmbodiedInputMaterials(TDesignVariation& Variation, TEmbodieds& Materials, TEmbodiedWindowDatas& WindowDatas,
                               TEmbodiedInputs& Inputs);

// Floor levels: the distinct floor heights (to two decimals) of the zones other than roof spaces
// and subfloors, a new level starting at each height more than 0.6 m above the one that started
// the current level. 0 without such zones.
int FloorLevelCount(TDesignVariation& Variation);
// The area of the floors of the zones of level Level (1 = lowest) whose construction holds no
// heavy layer, m²; 0 for a level outside 1..10.
float FloorLevelFramingArea(TDesignVariation& Variation, int Level);
// Eaves area plus framed roof area, m².
float RoofFramingArea(TDesignVariation& Variation);
// Framed external-wall area plus framed internal-wall area, m².
float WallFramingArea(TDesignVariation& Variation);
// One internal door a zone that is neither roof space nor subfloor.
int InternalDoorCount(const TDesignVariation& Variation);
// The zone's ceiling height (m); 0 when the variation has no zone of that code.
float ZoneCeilingHeight(const TDesignVariation& Variation, int ZoneCode);
// Whether the subfloor walls carry a strip footing: the first "Subfloor" input's choice, true
// without one.
bool SubfloorHeavyWall(const TDesignVariation& Variation);
// The distinct construction codes of the windows of every external wall, in the order of their
// decimal texts.
std::vector<int> ListWindowConstructions(const TDesignVariation& Variation);
// By the last character of the name's first 20 with the blanks around removed: "W" timber, "I"
// aluminium-skinned timber, anything else aluminium.
TEmbodiedWindowFrameMaterialTypes WindowFrameMaterial(const std::string& ConstructionName);
// The glass layers (material 25) of the window construction of that code; 1 when there is none.
int WindowPaneCount(const TDesignVariation& Variation, int ConstructionCode);

}  // namespace zor
