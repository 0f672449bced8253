#pragma once
// The embodied-CO2 module's enumerations, display names and constant tables, and the pure quantity
// formulas shared by the automatic take-off and the input editors.
#include <array>
#include <string>
#include <vector>

namespace zor {

enum TEmbodiedInputTypes {
    eitFoundationSubfloor,
    eitFoundationSlabOnground,
    eitRoofFraming,
    eitFloorFraming,
    eitWallFraming,
    eitDoorInternal,
    eitStaircase,
    eitWindow,
    eitOther,
    eitNone
};
enum TEmbodiedStumpMaterialTypes { emsTimber, emsConcrete, emsBrick };
enum TEmbodiedFootingMaterialTypes { emfConcrete, emfBrick };
enum TEmbodiedBeamMaterialTypes { embConcrete };
enum TEmbodiedFramingMaterialTypes { emfrTimber, emfrSteel };
enum TEmbodiedDoorIntMaterialTypes { emdoTimberHollow, emdoTimberSolid };
enum TEmbodiedStaircaseMaterialTypes { emstRiseTimber, emstRiseMDF, emstGoingTimber, emstGoingMDF };
enum TEmbodiedWindowFrameMaterialTypes { emwfAluminium, emwfTimber, emwfuPVC, emwfAluminiumSkinned };
enum TEmbodiedWindowGlazingTypes { emwgClear, emwgTone, emwgToughened, emwgLowE, emwgLaminated, emwgLowELaminated };

// The value names the streams use, in ordinal order.
extern const std::array<const char*, 10> gEmbodiedInputTypeValues;
extern const std::array<const char*, 3> gEmbodiedStumpMaterialValues;
extern const std::array<const char*, 2> gEmbodiedFootingMaterialValues;
extern const std::array<const char*, 1> gEmbodiedBeamMaterialValues;
extern const std::array<const char*, 2> gEmbodiedFramingMaterialValues;
extern const std::array<const char*, 2> gEmbodiedDoorMaterialValues;
extern const std::array<const char*, 4> gEmbodiedStaircaseMaterialValues;
extern const std::array<const char*, 4> gEmbodiedWindowFrameValues;
extern const std::array<const char*, 6> gEmbodiedGlazingValues;

// Display names by ordinal.
extern const std::array<const char*, 10> gEmbodiedInputTypeNames;
extern const std::array<const char*, 3> gEmbodiedStumpMaterialNames;
extern const std::array<const char*, 2> gEmbodiedFootingMaterialNames;
extern const std::array<const char*, 1> gEmbodiedBeamMaterialNames;
extern const std::array<const char*, 2> gEmbodiedFramingMaterialNames;
extern const std::array<const char*, 2> gEmbodiedDoorMaterialNames;
extern const std::array<const char*, 2> gEmbodiedStairMaterialNames;
extern const std::array<const char*, 2> gEmbodiedOtherUnitNames;
extern const std::array<const char*, 10> gEmbodiedFloorLevelNames;  // floor levels 1 to 10
extern const std::array<const char*, 4> gEmbodiedWindowFrameNames;
extern const std::array<const char*, 6> gEmbodiedGlazingNames;

// Default cross-sections (m²), framing volumes (m³ per m² of area), stair widths (m) and
// thicknesses (mm).
extern const std::array<float, 3> gEmbodiedStumpCrossareas;
extern const std::array<float, 2> gEmbodiedStripCrossareas;
extern const std::array<float, 1> gEmbodiedBeamCrossareas;
extern const std::array<float, 2> gRoofFramingVolumes;
extern const std::array<float, 2> gGroundFloorFramingVolumes;
extern const std::array<float, 2> gUpperFloorFramingVolumes;
extern const std::array<float, 2> gWallFramingVolumes;
extern const std::array<float, 2> gEmbodiedStairWidths;
extern const std::array<float, 4> gEmbodiedStairThicknesses;

// The material names whose factors value the inputs (rows of the embodied data file).
namespace EmbodiedMaterial {
inline constexpr const char* SoftwoodTimber = "Timber (softwood)";
inline constexpr const char* HardwoodTimber = "Timber (hardwood)";
inline constexpr const char* Concrete = "Concrete: standard (2400 kg/m³)";
inline constexpr const char* Brick = "Brickwork: generic extruded clay brick (typical density)";
inline constexpr const char* Steel = "Steel";
inline constexpr const char* Softboard = "Softboard";
}  // namespace EmbodiedMaterial

// The material name of each choice; an ordinal outside the table gives an empty name.
std::string StumpMaterialName(int Material);
std::string FootingMaterialName(int Material);
std::string BeamMaterialName(int Material);
std::string FramingMaterialName(int Material);

// "round" below is RoundHalfEven (building/rounding.h), halves to the even neighbour.
// Stumps under a suspended floor: N = nx × ny (perimeter rows left out when the heavy walls stand
// on a strip footing), none for a spacing of 0 or less; V = H/1000 × A × N.
void CalcEmbodiedStumps(bool HeavyWall, float Length, float Width, float Spacing, float Crossarea, float HeightMM,
                        int& NumStumps, float& Volume);
void CalcEmbodiedFootings(int NumPads, bool HeavyWall, float PadVolume, float StripCrossarea, float StripPerimeter,
                          float& PadQuantity, float& StripQuantity);
void CalcEmbodiedSlabBeams(bool HasInternalBeams, float EdgeCrossarea, float FloorLength, float FloorWidth,
                           float EdgePerimeter, float BeamSpacing, float IntCrossarea, float& EdgeQuantity,
                           float& IntLength, float& IntQuantity);
// Sizes in mm; the hardwood, softboard and cardboard volumes are per door (m³).
void CalcEmbodiedDoorVolumes(int NumDoors, bool Solid, float HeightMM, float WidthMM, float ThicknessMM,
                             float& LeafVolume, float& Quantity, float& Hardwood, float& Softboard, float& Cardboard);
// Ceiling height and width in m, thicknesses and stringer height in mm.
void CalcEmbodiedStaircase(float CeilingHeight, float Width, float StringerThickness, float StringerHeight,
                           float RiserThickness, float GoingThickness, float& TotalRise, float& TotalRun,
                           float& Quantity);
void CalcRoofFramingQuantity(float Area, float MaterialUsed, float VolumePerArea, float& Quantity);
void CalcFloorFramingQuantity(float Area, float MaterialUsed, float VolumePerArea, float& Quantity);
void CalcWallFramingQuantity(float Area, float MaterialUsed, float VolumePerArea, float& Quantity);

// The assumption notes shown beside an input kind: Lines is emptied, then filled from the file (a
// 32-bit count, then per line a 32-bit length and that many Windows-1252 characters); a missing file
// gives the one line "No assumptions". A damaged file raises StreamError.
void LoadEmbodiedAssumptions(const std::string& Path, std::vector<std::string>& Lines);

}  // namespace zor
