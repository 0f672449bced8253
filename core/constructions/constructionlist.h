#pragma once
// The base of the eight construction lists of a design variation: what one calculation needs of the
// constructions as a group (engine numbers per usage context within the engine's bands, removal of
// the generated parts, air-gap splits, thermal calculation, the layer check and the cards).
#include <array>
#include <memory>
#include <string>

#include "constructions/construction.h"
#include "objects/bunobject.h"
#include "config/globals.h"

namespace zor {

class TConstructions : public TBunList {
    ZOR_CLASS(TConstructions, TBunList)
public:
    // First engine number of the list per usage context; 0: not numbered in that context.
    std::array<int, 4> FirstNumber{};
    // How many numbers the engine's band of each context holds; 0: only the caller's limit counts.
    std::array<int, 4> BandWidth{};

    TConstruction* GetConstruction(int index) const { return ItemAs<TConstruction>(index); }
    TConstruction* AddConstruction(std::unique_ptr<TConstruction> construction) {
        return static_cast<TConstruction*>(Add(std::move(construction)));
    }
    using TBunList::getByBoCode;
    using TBunList::getByBoName;
    // With Complain, a miss shows the internal-error message; nullptr when not found.
    TConstruction* getByBoCode(int Code, bool Complain) const;
    TConstruction* getByBoName(const std::string& Name, bool Complain) const;

    // Numbers the constructions in use, context by context, from FirstNumber. More constructions
    // of a context than Limit (or than the context's band holds, when that is smaller) add the
    // data-check error "Too many <kind> constructions. Limit is <n>" once; a list numbered in more
    // than one context names the context in it. Numbering goes on past the limit.
    void NumberConstructions(int Limit, const std::string& KindName);
    // "C" and the cards of the constructions in use in the current ConstructionContext.
    void WriteConstructionCards(bool Reversed);
    void ResetAreaInUse();
    void RemoveGeneratedConstructions();
    void SplitAirGaps();
    void CalcThermalProperties();
    bool AnyInUse() const;
    // Layers without material or of 0 mm (other than the ground-contact marker) as data-check errors.
    void CheckLayers() const;
};

// Phrase naming a usage context in messages ("within a zone", "to a neighbour", "external",
// "between zones").
const char* UsageContextName(int Context);

// Gives the eight lists of a design variation (in TConstructionType order) their first engine
// numbers and band widths per usage context, as running sums over the engine's limits.
void AssignConstructionNumberBands(const std::array<TConstructions*, 8>& Lists, const EngineLimits& Limits);

}  // namespace zor
