#pragma once
// The zone model set up from the element tables after the last card: the geometry of roof spaces
// and subfloors, the distribution of the solar gain over a zone's surfaces, and each zone's
// heat-flow paths written to "tape52" as zone path records.
#include <string>
#include <vector>

#include "base/pathnumbers.h"
#include "state.h"

namespace kelvra {

// Path slots of a zone path record (slot 0 is the zone itself).
inline constexpr int kSlotOutdoor = 1;
inline constexpr int kSlotRoofPaths = 1;    // + roof path 1..100
inline constexpr int kSlotWallPaths = 101;  // + wall path 1..200
inline constexpr int kSlotSolar = slotOfPath(kFirstSolarPath);  // + zone 1..150
inline constexpr int kSlotHeat = slotOfPath(kFirstHeatPath);    // + zone
inline constexpr int kSlotCoupling = 601;   // + zone
inline constexpr int kSlots = 751;          // slots 0..751

// Item codes with a meaning of their own.
inline constexpr int kItemEnd = 11;
inline constexpr int kItemInfiltrationOutdoor = 21;
inline constexpr int kItemInfiltration = 22;
inline constexpr int kItemHeatInput = 31;

// Roof-space and subfloor geometry and reference coefficients; belongs to the end card. Stops the
// run for a roof zone without roofs or a roof pitch of 90 degrees or more.
void setupSpecialZones(EngineState& s);

// Solar fractions of the elements of every zone that asks for them (EstSG) and has glazing.
void distributeSolar(EngineState& s);

// The zone path records of zones 1..nzones and the end record.
void writeZonePathRecords(EngineState& s);

// The zone path records as written, for the diagnostic listing and the tests.
struct ZonePath {
  int zone = 0;
  std::string name;
  int slot = 0;
  std::vector<int> codes;
  std::vector<float> weights;
};
std::vector<ZonePath> zonePaths(const EngineState& s);

// Helpers shared with the tests.
float partitionConductance(const EngineState& s, int construction);
bool zoneHasGlazing(const EngineState& s, int zone);

// Sizes (and empties) the element tables and special-zone data before the first card.
void sizeZoneModelForDeck(EngineState& s);
// The zone model's tables derived from the deck once it has been read.
void buildDerivedTables(EngineState& s);

}  // namespace kelvra
