#pragma once
// The engine's input deck of a prepared design variation: the project cards (data type 1), the
// material and construction cards (data type 2), the zone blocks (data type 3) and the end card,
// written by TProject::WriteScratch and the variation and zone writers it calls
// (calculation/deck.cpp, calculation/zonecards.cpp). The second deck "SCRATCH2" is a readable
// summary that no program reads.
//
// The engine holds fixed tables that the model does not bound; a deck beyond them is refused by
// the data check (naming the zone or card and the limit) rather than left to the engine's stops.
#include <string>
#include <string_view>

namespace zor {

class TDesignVariation;
class TProject;
class TZone;

// The project that owns the variation (up its owners); InternalError naming Caller when none does.
const TProject& OwningProject(const TDesignVariation& Variation, const char* Caller);
// The zone's design variation, else the current one; InternalError naming Caller when there is none.
TDesignVariation& ZoneVariation(const TZone& Zone, const char* Caller);

// One line into the installed deck, or into its second deck.
void DeckLine(std::string_view Text);
void SecondDeckLine(std::string_view Text);

// The deck and the second deck in the program folder.
std::string ScratchFileName();
std::string Scratch2FileName();

// The engine's limits the deck writer checks.
struct EngineDeckLimits {
    static constexpr int Zones = 150;
    static constexpr int ElementCards = 200;  // of one zone
    static constexpr int Windows = 30;        // of one zone
    static constexpr int Skylights = 10;      // skylights and roof windows of one zone
    static constexpr int GlassFiles = 20;     // of one kind
    static constexpr int Schemes = 999;       // shading schemes of one card type
    static constexpr int Openings = 50;       // ventilation openings of one zone
};

// A data-check error of a count beyond an engine limit: Subject + ": " + count + " " + What +
// "; the engine takes at most " + limit + ".".
void CheckEngineLimit(const std::string& Subject, int Count, int Limit, const std::string& What);

}  // namespace zor
