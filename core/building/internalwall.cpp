/*
 * Holds internal walls and turns each into its deck card, its data-check findings and its areas. A
 * wall lies between two side codes, A and B, where a code above 0 is a zone and the negative codes
 * stand for something other than a second zone. The layer direction ties the construction's first
 * and last faces to those sides, which decides the absorptance written for the current zone. The
 * list class takes new walls through Add, which renumbers them, and its queries walk the items in
 * order.
 */
#include "building/internalwall.h"

#include <string>

#include "config/deckcontext.h"
#include "building/elementdefaults.h"
#include "building/lookup.h"
#include "building/rounding.h"
#include "building/zone.h"
#include "constructions/constructionlist.h"
#include "config/globals.h"
#include "config/startup.h"

namespace zor {

ZOR_REGISTER_CLASS(TElmInternalWall) {
    using W = TElmInternalWall;
    p.Enumeration("inLayerDirection", &W::inLayerDirection, "TDirections", {"ldForward", "ldReverse"});
    p.Integer("inAdjZoneA", &W::AdjZoneA);
    p.Integer("inAdjZoneB", &W::AdjZoneB);
}

void TElmInternalWall::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boExtCode = InternalWallVersion;
    ClipboardFormat = fmtElmInternalWall;
}

void TElmInternalWall::InitObject() {
    inherited::InitObject();
    SetelHeight(DefaultMetres(&TConfigProjectDefaults::cfInternalWallHeightValue));
}

void TElmInternalWall::WriteToStream(MemoryStream& Stream, bool Deep) { TElmPartition::WriteToStream(Stream, Deep); }

void TElmInternalWall::ReadFromStream(MemoryStream& Stream, bool Deep) {
    TElmPartition::ReadFromStream(Stream, Deep);
    // Needs both codes already read by the base. Sides 3 and 3 become 3 and -100, which
    // WriteScratch then handles as a wall inside zone 3.
    if (AdjZoneA == AdjZoneB) AdjZoneB = pzCurrent;
}

float TElmInternalWall::GetelArea() const { return Derived ? elArea : elLength * elHeight; }

void TElmInternalWall::IterateAction(int Action, int& Sum, int ZoneNumber) {
    if (Action == eaNeighbourArea) {
        // Each wall is rounded before it is summed, so two walls of 10.4 m² add 20, not 21. The
        // action ends here without reaching the base, and ZoneNumber plays no part in it.
        if (AdjZoneA == pzNeighbour || AdjZoneB == pzNeighbour) Sum += RoundHalfEven(GetelArea());
        return;
    }
    inherited::IterateAction(Action, Sum, ZoneNumber);
}

void TElmInternalWall::WriteScratch() {
    const double first = GetConstructFirstAbsorbtance() / 100.0, last = GetConstructLastAbsorbtance() / 100.0;
    const int zone = Deck().CurrentZoneCode;
    const bool forward = inLayerDirection == ldForward;
    // Tested first because such a wall shows both faces to its zone and takes their mean: 30 and
    // 70 percent give 0.5. Otherwise a forward wall gives 0.3 in zone A's block and 0.7 in zone
    // B's, and a reverse wall swaps them. A current zone on neither side leaves CardAbsorptance
    // unchanged.
    if (AdjZoneB == pzCurrent)
        CardAbsorptance = static_cast<float>((first + last) / 2);
    else if (zone == AdjZoneA)
        CardAbsorptance = static_cast<float>(forward ? first : last);
    else if (zone == AdjZoneB)
        CardAbsorptance = static_cast<float>(forward ? last : first);
    inherited::WriteScratch();
}

void TElmInternalWall::Check() {
    TZone* a = PartitionZone(AdjZoneA, true);
    // Every message names zone A, so a wall whose zone A is not found yields no findings at all.
    if (!a) return;
    // B is looked up only when it is a zone code; otherwise nameB stays empty and the messages
    // show empty brackets for it.
    TZone* b = AdjZoneB > 0 ? PartitionZone(AdjZoneB, true) : nullptr;
    const std::string nameA = a->boName, nameB = b ? b->boName : std::string();
    auto& errors = Program().DataCheckMessages;
    const std::string prefix = "Internal Wall (" + nameA + "): ";
    if (elConstruction == -1)
        errors.push_back(prefix + "Construction type not set.");
    else if (!OwnerList("Check").PrimaryConstructions ||
             !OwnerList("Check").PrimaryConstructions->getByBoCode(elConstruction))
        errors.push_back(prefix + "invalid construction set.");
    if (elHeight == 0) errors.push_back(prefix + "Height = 0m");
    if (elLength == 0) errors.push_back(prefix + "Length = 0m");
    if (AdjZoneA == -1 || AdjZoneB == -1) errors.push_back(prefix + "Adjacent Zone has not been set.");
    // A wall of 4 by 2.5 m with 12 m² of openings has a net area of -2 and is reported as an
    // error.
    const double net = static_cast<double>(GetelArea()) - static_cast<double>(elOpeningArea);
    const std::string between = "An Internal Wall between (" + nameA + ") and (" + nameB + ") has a ";
    if (net < 0) errors.push_back(between + "negative net area");
    // The two upper limits overlap: a net area of 1,000,000 adds both this warning and the error
    // below.
    if (net > 999.99) Program().DataCheckWarnings.push_back(between + "net area > 999.99");
    if (net > 999999) errors.push_back(between + "net area > 999999");
}

// ---- TElmInternalWalls ----

ZOR_REGISTER_CLASS(TElmInternalWalls) {}

void TElmInternalWalls::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    ClipboardFormat = fmtElmInternalWalls;
}

TElmInternalWall* TElmInternalWalls::Add(std::unique_ptr<TElmInternalWall> Wall) {
    auto* added = static_cast<TElmInternalWall*>(TElements::Add(std::move(Wall)));
    NumberPartitions();
    return added;
}

TElmInternalWall* TElmInternalWalls::AddNew() { return Add(TElmInternalWall::make(this, true)); }

TElmInternalWall* TElmInternalWalls::getByBoCode(int Code, bool Complain) const {
    // A miss stays nullptr through the cast, so callers must test the result.
    return static_cast<TElmInternalWall*>(LookUpByCode(*this, Code, Complain));
}

TElmInternalWall* TElmInternalWalls::AddDerived(int A, int Construction, float Area, int B) {
    auto wall = TElmInternalWall::make(this, true);
    // The sides, construction and area are set before Add, so the wall is complete when the list
    // is renumbered.
    SetDerived(*wall, A, Construction, Area, B);
    return Add(std::move(wall));
}

void TElmInternalWalls::CheckAll() {
    for (TBunObject* item : *this) static_cast<TElmInternalWall*>(item)->Check();
}

bool TElmInternalWalls::ConnectsZone(int ZoneCode, bool Quiet) const {
    for (TBunObject* item : *this) {
        const auto* wall = static_cast<const TElmInternalWall*>(item);
        // The test above 0 leaves out walls whose other side is the same zone (-100) or a
        // neighbouring building (-101).
        if (wall->IsAdjacentTo(ZoneCode) && wall->OtherZone(ZoneCode, Quiet) > 0) return true;
    }
    return false;
}

double TElmInternalWalls::FramedArea(const TConstructions& Constructions) const {
    const EmbodiedDefaults& embodied = Embodied();
    double area = 0;
    for (TBunObject* item : *this) {
        const auto* wall = static_cast<const TElmInternalWall*>(item);
        const TConstruction* construction = Constructions.getByBoCode(wall->elConstruction, false);
        // A construction that is not found is skipped without a message.
        if (!construction || construction->coNumLayers < 3) continue;
        int inSets = 0, framing = 0;
        for (int n = 1; n <= construction->coNumLayers && n <= MaxConstructionLayers; ++n) {
            const int material = construction->LayerMaterialNumber(n);
            // A layer found in both sets still counts once. Layers are numbered from 1.
            if (EmbodiedDefaults::InSet(embodied.MaterialSet1, material) ||
                EmbodiedDefaults::InSet(embodied.MaterialSet2, material))
                ++inSets;
            if (material >= 201 && material <= 760) ++framing;
        }
        // Three layers with one in a set and one of material 300 give inSets 1 and framing 1, so
        // the net area counts; a second layer in a set would exclude the wall.
        if (inSets < 2 && framing != 0)
            area += static_cast<double>(wall->GetelArea()) - static_cast<double>(wall->elOpeningArea);
    }
    return area;
}

}  // namespace zor
