#pragma once
// Resistances used by the thermal calculation of constructions (TConstruction::CalcLayerProperties).
#include "constructions/constructionlayer.h"

namespace zor {

class TMaterial;

// Mean, upward and downward resistance of a material over a thickness in mm (m²K/W).
DirectionValues MaterialResistance(const TMaterial& m, double ThicknessMM);
// Resistance of a small air gap bridging a layer (materials 918 horizontal, 919 upward and 920
// downward heat flow) from the gap's thickness and width in mm.
float SmallAirGapResistance(int Number, double ThicknessMM, double WidthMM);

}  // namespace zor
