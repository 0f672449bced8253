/*
 * Holds the text and number tables behind the embodied CO2 inputs and turns building dimensions
 * into material quantities. The tables are indexed by enum ordinals, so their order must follow
 * the enums in the header. The quantity functions keep no state: they take sizes, calculate in
 * double and hand the results back through reference parameters. The material name look-ups tie a
 * chosen ordinal to the data row whose factor values that quantity.
 */
#include "embodied/embodiedconstants.h"

#include <cmath>

#include "building/rounding.h"
#include "objects/objectstream.h"
#include "platform/paths.h"

namespace zor {

// The inputs are registered with these tables, so a changed spelling or order changes how stored
// values are read. A list left one entry short of its array size still compiles and ends in a null
// pointer.
const std::array<const char*, 10> gEmbodiedInputTypeValues = {
    "eitFoundationSubfloor", "eitFoundationSlabOnground", "eitRoofFraming", "eitFloorFraming", "eitWallFraming",
    "eitDoorInternal",       "eitStaircase",              "eitWindow",      "eitOther",        "eitNone"};
const std::array<const char*, 3> gEmbodiedStumpMaterialValues = {"emsTimber", "emsConcrete", "emsBrick"};
const std::array<const char*, 2> gEmbodiedFootingMaterialValues = {"emfConcrete", "emfBrick"};
const std::array<const char*, 1> gEmbodiedBeamMaterialValues = {"embConcrete"};
const std::array<const char*, 2> gEmbodiedFramingMaterialValues = {"emfrTimber", "emfrSteel"};
const std::array<const char*, 2> gEmbodiedDoorMaterialValues = {"emdoTimberHollow", "emdoTimberSolid"};
const std::array<const char*, 4> gEmbodiedStaircaseMaterialValues = {"emstRiseTimber", "emstRiseMDF",
                                                                     "emstGoingTimber", "emstGoingMDF"};
const std::array<const char*, 4> gEmbodiedWindowFrameValues = {"emwfAluminium", "emwfTimber", "emwfuPVC",
                                                               "emwfAluminiumSkinned"};
const std::array<const char*, 6> gEmbodiedGlazingValues = {"emwgClear",  "emwgTone",      "emwgToughened",
                                                           "emwgLowE",   "emwgLaminated", "emwgLowELaminated"};

const std::array<const char*, 10> gEmbodiedInputTypeNames = {
    "Foundation - Subfloor", "Foundation - Slab On Ground", "Roof Frame", "Floor Frame",           "Wall Frame",
    "Doors - Internal",      "Staircase",                   "Window",     "Other - miscellaneous", "none"};
const std::array<const char*, 3> gEmbodiedStumpMaterialNames = {"Timber", "Concrete", "Brick"};
const std::array<const char*, 2> gEmbodiedFootingMaterialNames = {"Concrete", "Brick"};
const std::array<const char*, 1> gEmbodiedBeamMaterialNames = {"Concrete"};
const std::array<const char*, 2> gEmbodiedFramingMaterialNames = {"Timber", "Steel"};
const std::array<const char*, 2> gEmbodiedDoorMaterialNames = {"Timber (Hollow)", "Timber (Solid)"};
// Two names serve four stair ordinals: emstGoingTimber (2) and emstGoingMDF (3) lie outside this
// table and cannot index it directly.
const std::array<const char*, 2> gEmbodiedStairMaterialNames = {"Timber", "MDF"};
const std::array<const char*, 2> gEmbodiedOtherUnitNames = {"m³", "kg"};
// Entry 0 belongs to floor level 1, so level 3 is found at index 2, "Second floor".
const std::array<const char*, 10> gEmbodiedFloorLevelNames = {
    "Ground floor", "First floor",   "Second floor",  "Third floor", "Fourth floor",
    "Fifth floor",  "Sixth floor",   "Seventh floor", "Eigth floor", "Ninth floor"};
const std::array<const char*, 4> gEmbodiedWindowFrameNames = {"Aluminium", "Timber", "PVC", "Al-Skinned"};
const std::array<const char*, 6> gEmbodiedGlazingNames = {"Clear annealed", "Toned",     "Toughened",
                                                          "Low-E",          "Laminated", "Laminated Low-E"};

// The default areas go by material ordinal: brick stumps take entry 2, 0.106 m², while timber and
// concrete stumps both have 0.01 m².
const std::array<float, 3> gEmbodiedStumpCrossareas = {0.01f, 0.01f, 0.106f};
const std::array<float, 2> gEmbodiedStripCrossareas = {0.15f, 0.106f};
const std::array<float, 1> gEmbodiedBeamCrossareas = {0.09f};
const std::array<float, 2> gRoofFramingVolumes = {0.02372f, 0.00141f};
const std::array<float, 2> gGroundFloorFramingVolumes = {0.0128f, 0.00096f};
const std::array<float, 2> gUpperFloorFramingVolumes = {0.02372f, 0.00096f};
const std::array<float, 2> gWallFramingVolumes = {0.00988f, 0.00051f};
const std::array<float, 2> gEmbodiedStairWidths = {1.0f, 1.0f};
const std::array<float, 4> gEmbodiedStairThicknesses = {20.0f, 20.0f, 20.0f, 20.0f};

namespace {
// The sign is tested before the cast, since a negative int would become a huge std::size_t.
// Ordinal -1, or 3 in a three-entry table, gives an empty string instead of a read outside the
// array.
template <std::size_t N>
std::string Pick(const std::array<const char*, N>& names, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < N ? names[static_cast<std::size_t>(i)] : "";
}
// Data row names, not display names: emsTimber is shown as "Timber" but valued as softwood.
const std::array<const char*, 3> kStumpMaterials = {EmbodiedMaterial::SoftwoodTimber, EmbodiedMaterial::Concrete,
                                                    EmbodiedMaterial::Brick};
const std::array<const char*, 2> kFootingMaterials = {EmbodiedMaterial::Concrete, EmbodiedMaterial::Brick};
const std::array<const char*, 1> kBeamMaterials = {EmbodiedMaterial::Concrete};
const std::array<const char*, 2> kFramingMaterials = {EmbodiedMaterial::SoftwoodTimber, EmbodiedMaterial::Steel};
}  // namespace

std::string StumpMaterialName(int Material) { return Pick(kStumpMaterials, Material); }
std::string FootingMaterialName(int Material) { return Pick(kFootingMaterials, Material); }
std::string BeamMaterialName(int Material) { return Pick(kBeamMaterials, Material); }
std::string FramingMaterialName(int Material) { return Pick(kFramingMaterials, Material); }

// Counts a grid of stumps. For a floor 10 m wide and 15 m long at 2 m spacing, light walls give
// round(6) × round(8.5) = 6 × 8 = 48 stumps, and heavy walls round(4) × round(6.5) = 4 × 6 = 24.
// At 600 mm height and 0.01 m² the 48 stumps hold 0.288 m³.
void CalcEmbodiedStumps(bool HeavyWall, float Length, float Width, float Spacing, float Crossarea, float HeightMM,
                        int& NumStumps, float& Volume) {
    NumStumps = 0;
    if (Spacing > 0) {
        // With heavy walls the perimeter rows stand on the strip footing, not on stumps.
        const double edge = HeavyWall ? -1.0 : 1.0;
        const int nx = RoundHalfEven(double(Width) / Spacing + edge);
        const int ny = RoundHalfEven(double(Length) / Spacing + edge);
        NumStumps = nx * ny;
    }
    Volume = static_cast<float>(double(HeightMM) / 1000.0 * Crossarea * NumStumps);
}

// The strip footing counts only under heavy walls; otherwise StripQuantity is set to 0, so an old
// value in the caller's variable does not survive. 48 pads of 0.032 m³ come to 1.536 m³.
void CalcEmbodiedFootings(int NumPads, bool HeavyWall, float PadVolume, float StripCrossarea, float StripPerimeter,
                          float& PadQuantity, float& StripQuantity) {
    PadQuantity = static_cast<float>(double(NumPads) * PadVolume);
    StripQuantity = HeavyWall ? static_cast<float>(double(StripCrossarea) * StripPerimeter) : 0.0f;
}

void CalcEmbodiedSlabBeams(bool HasInternalBeams, float EdgeCrossarea, float FloorLength, float FloorWidth,
                           float EdgePerimeter, float BeamSpacing, float IntCrossarea, float& EdgeQuantity,
                           float& IntLength, float& IntQuantity) {
    EdgeQuantity = static_cast<float>(double(EdgePerimeter) * EdgeCrossarea);
    // Both internal results are cleared first, so a slab without internal beams, or with a spacing
    // of 0, reports none and no division by zero takes place.
    IntLength = 0;
    IntQuantity = 0;
    if (HasInternalBeams && BeamSpacing > 0) {
        // The minus one leaves out the edges, which EdgeQuantity covers. A 20 m by 10 m floor at 5
        // m spacing has 3 beams of 10 m and 1 of 20 m: 50 m, or 4.5 m³ at 0.09 m².
        const double length = RoundHalfEven(double(FloorLength) / BeamSpacing - 1) * double(FloorWidth) +
                              RoundHalfEven(double(FloorWidth) / BeamSpacing - 1) * double(FloorLength);
        IntLength = static_cast<float>(length);
        IntQuantity = static_cast<float>(IntCrossarea * length);
    }
}

void CalcEmbodiedDoorVolumes(int NumDoors, bool Solid, float HeightMM, float WidthMM, float ThicknessMM,
                             float& LeafVolume, float& Quantity, float& Hardwood, float& Softboard, float& Cardboard) {
    const double h = HeightMM / 1000.0, w = WidthMM / 1000.0, t = ThicknessMM / 1000.0;
    if (Solid) {
        LeafVolume = static_cast<float>(h * w * t);
        Hardwood = Softboard = Cardboard = 0;
    } else {
        const double frame = (h + w) * 2 * 0.000784;
        const double faces = h * 2 * w * 0.003;
        // The core is what remains of the leaf after frame and faces, so the three parts add up to
        // h × w × t. For 2040 × 820 × 35 mm, frame 0.00448, faces 0.01004 and core 0.04403 make
        // 0.05855 m³.
        const double core = h * w * t - frame - faces;
        Hardwood = static_cast<float>(frame);
        Softboard = static_cast<float>(faces);
        Cardboard = static_cast<float>(core);
        LeafVolume = static_cast<float>(frame + faces + core);
    }
    Quantity = static_cast<float>(double(NumDoors) * LeafVolume);
}

void CalcEmbodiedStaircase(float CeilingHeight, float Width, float StringerThickness, float StringerHeight,
                           float RiserThickness, float GoingThickness, float& TotalRise, float& TotalRun,
                           float& Quantity) {
    const double rise = double(CeilingHeight) + 0.25;
    const double run = 2.2 * rise;
    TotalRise = static_cast<float>(rise);
    TotalRun = static_cast<float>(run);
    // Risers cover the full rise, goings the full run, and two stringers follow the slope. A 2.4 m
    // ceiling gives a rise of 2.65 m and a run of 5.83 m; with 1 m width, 20 mm boards and 25 ×
    // 285 mm stringers that takes about 0.261 m³.
    Quantity = static_cast<float>(RiserThickness / 1000.0 * rise * Width + GoingThickness / 1000.0 * run * Width +
                                  2 * (StringerThickness / 1000.0) * std::sqrt(rise * rise + run * run) *
                                      (StringerHeight / 1000.0));
}

namespace {
// MaterialUsed is a percentage: 100 m² at 100 % and 0.02372 m³ per m² gives 2.372 m³.
float FramingQuantity(float Area, float MaterialUsed, float VolumePerArea) {
    return static_cast<float>(MaterialUsed / 100.0 * VolumePerArea * Area);
}
}  // namespace

void CalcRoofFramingQuantity(float Area, float MaterialUsed, float VolumePerArea, float& Quantity) {
    Quantity = FramingQuantity(Area, MaterialUsed, VolumePerArea);
}
void CalcFloorFramingQuantity(float Area, float MaterialUsed, float VolumePerArea, float& Quantity) {
    Quantity = FramingQuantity(Area, MaterialUsed, VolumePerArea);
}
void CalcWallFramingQuantity(float Area, float MaterialUsed, float VolumePerArea, float& Quantity) {
    Quantity = FramingQuantity(Area, MaterialUsed, VolumePerArea);
}

void LoadEmbodiedAssumptions(const std::string& Path, std::vector<std::string>& Lines) {
    Lines.clear();
    const std::string path = ResolvePath(Path);
    if (!FileExists(path)) {
        Lines.emplace_back("No assumptions");
        return;
    }
    MemoryStream s(ReadFileBytes(path));
    // Each line takes at least its 4-byte length, so the count cannot outrun the file.
    const int count = s.ReadCount(4);
    // Lines are collected locally and moved out at the end, so a read that fails midway leaves the
    // caller's list empty and not half filled.
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        const std::int32_t length = s.ReadInt32();
        // A length of 0 or less stands for an empty line; a negative one would otherwise become an
        // enormous size in the cast below.
        if (length <= 0) {
            lines.emplace_back();
            continue;
        }
        s.Require(static_cast<std::size_t>(length));
        lines.push_back(Windows1252ToUtf8(s.ReadRaw(static_cast<std::size_t>(length))));
    }
    Lines = std::move(lines);
}

}  // namespace zor
