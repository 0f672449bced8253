/*
 * Compile-time sizes shared by the engine: they bound card values and set the extents of its
 * tables. Raising one enlarges the arrays built from it, as in AirflowState::sizeForDeck.
 */
#pragma once
// The engine's limits. Card values are tested against them where they are read.

namespace kelvra::limits {

inline constexpr int kZones = 150;
inline constexpr int kWindowsPerZone = 30;
inline constexpr int kSkylightsPerZone = 10;
inline constexpr int kWallPaths = 200;
inline constexpr int kRoofPaths = 100;
// Together with kZones this sets the size of each (zone, opening) array of the airflow network:
// 150 * 50 = 7500 values.
inline constexpr int kOpeningsPerZone = 50;
inline constexpr int kOpeningNumbers = 100;  // item codes 301..400
inline constexpr int kCpSets = 999;
inline constexpr int kCpSectors = 8;
inline constexpr int kCurtains = 20;
inline constexpr int kBlinds = 20;
inline constexpr int kSchemes = 999;
inline constexpr int kConstructions = 200;
inline constexpr int kWindowConstructions = 10;    // 1..10
// A count, not the highest number: numbering continues after the window constructions, so 10 of
// them end at 20.
inline constexpr int kSkylightConstructions = 10;  // 11..20
inline constexpr int kLayers = 10;
inline constexpr int kMaterials = 999;
inline constexpr int kGlassFiles = 20;
inline constexpr float kMaxFanSpeed = 1.5f;
// Card::kWidth holds the same 200 separately; changing one does not change the other.
inline constexpr int kCardWidth = 200;
inline constexpr int kFileNameWidth = 180;
inline constexpr int kZoneNameWidth = 15;
inline constexpr int kZoneTypeWidth = 6;
inline constexpr int kJobNameWidth = 36;
inline constexpr int kLocationWidth = 12;
inline constexpr int kDateWidth = 10;
inline constexpr int kConstructionNameWidth = 80;
inline constexpr int kMaterialNameWidth = 60;
inline constexpr int kWeatherMeanRecords = 8784;
inline constexpr int kStepsPerDayMax = 1440;
inline constexpr int kElementsPerZone = 200;
inline constexpr int kTempDistRequests = 150;
inline constexpr int kShadingGridMax = 100;
inline constexpr int kShadingGridDefault = 40;
inline constexpr int kWeights = 193;
// The highest index, not the count: a table over 0..600 needs 601 entries.
inline constexpr int kPaths = 600;  // heat-flow paths 0..600
inline constexpr int kMatrixDim = 150;

}  // namespace kelvra::limits
