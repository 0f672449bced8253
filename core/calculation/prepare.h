#pragma once
// The derived model of one calculation. Before a deck is written, the design variation adds to
// itself what the engine needs and the user never sees: calculation materials, the "Ground" and the
// roof-space and subfloor split constructions, temporary zones (the ground, the two sides of a roof
// space, of a subfloor and of every air gap) with the floors, ceilings and internal walls between
// them. TDesignVariation::PrepareCalculation builds it (building/designvariation.h) and
// TDesignVariation::CleanupCalculation removes it again, so the user's model is left as it was.
//
// The road of one calculation, as the shell and the batch modes drive it:
//
//   Program().DataCheckMessages.clear(); Program().DataCheckWarnings.clear();
//   dv.dvCheckedOK = false;
//   project.CheckProject();
//   if (errors) stop;
//   delete "errorrpt.txt" in the program folder;
//   {
//       zor::CalculationCleanup cleanup(dv);   // the clean-up runs however the block is left
//       dv.PrepareCalculation();
//       if (Program().DataCheckMessages.empty()) { dv.dvCheckedOK = true; write the deck; }
//   }
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace zor {

class TConstruction;
class TCnsDividing;
class TDesignVariation;
class TMaterials;
class TZone;

// The floor/ceiling adjacency sums of a calculation, m² x 100 (element actions 11 to 18).
struct FloorAdjacencySums {
    std::int32_t FloorsOnGround = 0;
    std::int32_t FloorsAboveSubfloors = 0;
    std::int32_t FloorsAboveNeighbours = 0;
    std::int32_t CeilingsBelowRoofspaces = 0;
    std::int32_t CeilingsBelowNeighbours = 0;
    std::int32_t FloorsAboveZones = 0;
    std::int32_t CeilingsBelowZones = 0;
    std::int32_t FloorsAboveOutdoorAir = 0;
};

// The names of the eight split constructions shared by every roof space and subfloor of a
// calculation, in the order the preparation makes them.
extern const std::array<std::string_view, 8> gSplitConstructionNames;

// What the design variation holds while it is being calculated; nothing of it is saved.
struct CalculationState {
    CalculationState();
    ~CalculationState();
    CalculationState(const CalculationState&) = delete;
    CalculationState& operator=(const CalculationState&) = delete;

    // Materials merged from the layers of air gaps, numbered down from 899.
    std::unique_ptr<TMaterials> Materials;
    // The two-layer "Ground" floor construction, once made (owned by the floor/ceiling list).
    TCnsDividing* GroundConstruction = nullptr;
    // The split constructions, in gSplitConstructionNames order (owned by their lists).
    std::array<TConstruction*, 8> SplitConstructions{};
    // The "GroundZone", when one was made (owned by the zone list).
    TZone* GroundZone = nullptr;
    FloorAdjacencySums Sums;
    // The zones before the derived ones were added; the next derived zone's engine number is
    // one more than this, counting up.
    int ZoneCounter = 0;
    int AirGapCounter = 0;
    // The object-code counter when the preparation began: every code drawn since belongs to an
    // object the clean-up removes, so the counter is put back with them.
    int FirstCode = 0;
    // Set while the derived model exists (from the preparation's start to the clean-up).
    bool Prepared = false;
};

// Runs the clean-up of the variation when it goes out of scope, also on an exception in the
// preparation or the deck.
class CalculationCleanup {
public:
    explicit CalculationCleanup(TDesignVariation& Variation) : dv_(Variation) {}
    ~CalculationCleanup();
    CalculationCleanup(const CalculationCleanup&) = delete;
    CalculationCleanup& operator=(const CalculationCleanup&) = delete;

private:
    TDesignVariation& dv_;
};

// For tests: called after each numbered step of the preparation (1 to 19) and in the middle of
// each split (step 0); a hook that throws leaves the half-built model to the clean-up. Empty: none.
using PreparationStepHook = std::function<void(int Step)>;
void SetPreparationStepHook(PreparationStepHook Hook);

}  // namespace zor
