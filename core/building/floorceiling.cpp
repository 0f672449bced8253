/*
 * Keeps each floor/ceiling as one element shared by the zone above (A) and the zone below (B), and
 * derives from it the area sums, the deck cards and the copies a calculation works with. The card
 * writers and area sums are not told which side they work for: they take it from
 * FloorCeilingSide(), and the writers take their zone from Deck().CurrentZoneCode, so both have to
 * be right before the call. Split and ModelFloorsOnGround leave the user's element in place with
 * Modelled off and add Derived copies to the current variation's list. The user-area and
 * edge-insulation figures leave those copies out again.
 */
#include "building/floorceiling.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "config/deckcontext.h"
#include "building/designvariation.h"
#include "building/lookup.h"
#include "building/rounding.h"
#include "building/zone.h"
#include "constructions/constructionlist.h"
#include "config/deckfields.h"
#include "config/globals.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

// Either mark is enough: the Temporary flag on a zone of another type, or the type ztTemporary
// itself.
bool IsTemporaryZone(const TZone& zone) { return zone.Temporary || zone.znType == ztTemporary; }

// Living to garage: the zones whose ventilation openings join the airflow network.
bool IsHabitableType(TZoneTypes type) { return type >= ztLiving && type <= ztGarage; }

// The zone type behind a code; ztNone for pseudo-zones, unset codes and zones not found.
TZoneTypes TypeOf(int Code) {
    const TZone* zone = Code >= 0 ? PartitionZone(Code, false) : nullptr;
    return zone ? zone->znType : ztNone;
}

// Turns a missing current variation into an InternalError that names the caller, so the methods
// below can use the reference without testing it.
TDesignVariation& RequireCurrentDV(const char* caller) {
    TDesignVariation* dv = CurrentDV();
    if (!dv) throw InternalError(std::string(caller) + " called with CurrentDV=nil");
    return *dv;
}

// The name under which the zone editor counts what lies beyond a floor or ceiling; none for
// "Current", unset codes and zones not found.
std::optional<std::string> BeyondName(int Code) {
    // Pseudo-zones have negative codes, so these three must be handled before the test for
    // negative codes, which gives no name to the rest.
    if (Code == pzGround || Code == pzOutdoorAir || Code == pzNeighbour) return std::string(PseudoZoneName(Code));
    if (Code < 0) return std::nullopt;
    const TZone* zone = PartitionZone(Code, false);
    if (!zone) return std::nullopt;
    return zone->boName;
}

}  // namespace

// ---- TElmFloorCeiling ----

ZOR_REGISTER_CLASS(TElmFloorCeiling) {
    using F = TElmFloorCeiling;
    // The registered property names say above and below where the code says A and B.
    p.Integer("fcAdjZoneAbove", &F::AdjZoneA);
    p.Integer("fcAdjZoneBelow", &F::AdjZoneB);
}

void TElmFloorCeiling::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boExtCode = FloorCeilingVersion;
    ClipboardFormat = fmtElmFloorCeiling;
}

void TElmFloorCeiling::WriteToStream(MemoryStream& Stream, bool Deep) { TElmPartition::WriteToStream(Stream, Deep); }

void TElmFloorCeiling::ReadFromStream(MemoryStream& Stream, bool Deep) { TElmPartition::ReadFromStream(Stream, Deep); }

int TElmFloorCeiling::GetContext() const {
    switch (FloorCeilingSide()) {
        case fcsFloor: return ContextOf(AdjZoneB);
        case fcsCeiling: return ContextOf(AdjZoneA);
        default: return ucWithinZone;
    }
}

int TElmFloorCeiling::CeilingNumberOffset() const {
    if (FloorCeilingSide() != fcsCeiling) return 0;
    // The offset keeps a construction's ceiling numbers apart from its floor numbers; the limits
    // are read from the program settings at each call, so the numbering follows them.
    const EngineLimits& limits = Program().Limits;
    if (AdjZoneA == pzNeighbour) return limits.MaxFloorNeib;
    if (AdjZoneA == pzGround || AdjZoneA >= 0) return limits.MaxFloor;
    UI().MessageDlg("", "fcAdjZoneBelow invalid: " + std::to_string(AdjZoneA), MsgDlgType::Error, mbOK);
    return 0;
}

int TElmFloorCeiling::OtherZone(int ZoneCode, bool Quiet) const {
    const int other = TElmPartition::OtherZone(ZoneCode, Quiet);
    // Pseudo-zones and unset codes are negative and have no derived zones, so they go back
    // unchanged.
    if (other < 0) return other;
    // A derived zone must be shown the real zone on the other side. Take roof space 7 with
    // DerivedZone2 = 12 and an element between 12 and 7: asked from 12 without this exception, the
    // answer would be 12 itself instead of 7.
    const TZone* given = PartitionZone(ZoneCode, false);
    if (given && IsTemporaryZone(*given)) return other;
    const TZone* zone = PartitionZone(other, false);
    if (!zone) return other;
    // Outside a calculation the derived zones do not exist; the zone itself is what lies there.
    if (zone->znType == ztRoofspace && zone->DerivedZone2 >= 0) return zone->DerivedZone2;
    if (zone->znType == ztSubfloor && zone->DerivedZone1 >= 0) return zone->DerivedZone1;
    return other;
}

// Each action tests the side first, so that an element shared by two zones enters a sum only from
// the side the action is about. Sum is added to and never reset here; starting it at zero is up to
// the caller.
void TElmFloorCeiling::IterateAction(int Action, int& Sum, int ZoneNumber) {
    const int side = FloorCeilingSide();
    const bool floorSide = side == fcsFloor, ceilingSide = side == fcsCeiling;
    const int A = AdjZoneA, B = AdjZoneB;
    const TZoneTypes typeA = TypeOf(A), typeB = TypeOf(B);
    const bool zoneA = IsZoneCode(A), zoneB = IsZoneCode(B);
    // Each element is rounded before it is added, so the unit matters for small areas. An area of
    // 12.5 m² adds 12 as whole square metres, because halves go to the even number, and 1250 as
    // hundredths. Two floors of 0.4 m² add 0 as whole square metres and 80 as hundredths.
    bool adds = false, whole = false;  // whole: rounded m², else m² x 100
    switch (Action) {
        case eaFloorsGroundOrOutdoor:
            adds = floorSide && (B == pzGround || B == pzOutdoorAir);
            whole = true;
            break;
        case eaNeighbourArea:
            adds = (floorSide && B == pzNeighbour) || (ceilingSide && A == pzNeighbour);
            whole = true;
            break;
        case eaFloorsOnGround: adds = floorSide && B == pzGround; break;
        case eaFloorsAboveSubfloor: adds = floorSide && typeB == ztSubfloor; break;
        case eaFloorsAboveNeighbour: adds = floorSide && B == pzNeighbour; break;
        case eaCeilingsBelowRoofspace: adds = ceilingSide && typeA == ztRoofspace; break;
        case eaCeilingsBelowNeighbour: adds = ceilingSide && A == pzNeighbour; break;
        // The type tests only exclude: roof spaces have a sum of their own just above, and
        // subfloors are left out. The floors-above-zone action below mirrors this with its own
        // subfloor sum.
        case eaCeilingsBelowZone: adds = ceilingSide && zoneA && typeA != ztRoofspace && typeA != ztSubfloor; break;
        case eaFloorsAboveZone: adds = floorSide && zoneB && typeB != ztSubfloor && typeB != ztRoofspace; break;
        case eaFloorsAboveOutdoorAir: adds = floorSide && B == pzOutdoorAir; break;
        // This action changes the variation instead of adding to Sum, and only for constructions
        // with an air gap. The variation is asked for after that test, so elements without an air
        // gap pass even when none is current.
        case eaAirGapSplit: {
            TConstruction* construction = GetConstruct();
            if (!construction || !construction->HasAirGap) return;
            TDesignVariation& dv = RequireCurrentDV("TElmFloorCeiling.IterateAction");
            dv.SplitAirGap(*this);
            return;
        }
        // Actions unknown here go to the partition's own handling, and the early return keeps the
        // addition below from running for them.
        default: inherited::IterateAction(Action, Sum, ZoneNumber); return;
    }
    if (adds) Sum += whole ? RoundHalfEven(GetelArea()) : RoundHalfEven(static_cast<double>(GetelArea()) * 100.0);
}

// The zone above sees the first face of the construction and the zone below the last one.
// CardAbsorptance must be set before the inherited writer runs, since the value depends on the
// side being written. The division turns a percentage into a fraction, so 70 becomes 0.7. An
// element that does not belong to the current zone on the current side writes nothing.
void TElmFloorCeiling::WriteScratch() {
    const int side = FloorCeilingSide(), zone = Deck().CurrentZoneCode;
    if (side == fcsFloor && IsFloorOf(zone)) {
        CardAbsorptance = static_cast<float>(GetConstructFirstAbsorbtance() / 100.0);
        inherited::WriteScratch();
    } else if (side == fcsCeiling && IsCeilingOf(zone)) {
        CardAbsorptance = static_cast<float>(GetConstructLastAbsorbtance() / 100.0);
        inherited::WriteScratch();
    }
}

void TElmFloorCeiling::WriteScratch2() {
    const int zone = Deck().CurrentZoneCode;
    if (FloorCeilingSide() != fcsFloor || !IsFloorOf(zone)) return;
    // A floor whose other side is a zone of type ztNone or a temporary zone gets no line.
    // OtherZone has already put an existing derived zone in place of a roof space or subfloor, so
    // floors over those are left out too. Pseudo-zones below do not stop the line unless
    // PartitionZone finds a zone of type ztNone for them.
    if (const TZone* other = PartitionZone(OtherZone(zone, false), false))
        if (other->znType == ztNone || IsTemporaryZone(*other)) return;
    // Calls the TElement version directly, passing over whatever TElmPartition does in between.
    TElement::WriteScratch2();
    DeckCard card(CardName());
    card.Text(gEdgeInsulationNames[paEdgeInsulation], 8)
        .Real(gEdgeInsulationResistance[paEdgeInsulation], 8, 1)
        .Real(GetelArea(), 8, 2)
        .Real(elOpeningArea, 8, 2)
        .Int(boCode, 8);
    WriteDeckLine(Deck().Out2(), card.Line());
}

// With A above and B below, First = 5 and Second = 6 give three copies: A over 5, 5 over 6 and 6
// over B. With First = Second = 5 there are two, A over 5 and 5 over B, and no air-gap copy. Each
// copy starts with all the data of this element, so only the side that changes is set afterwards.
void TElmFloorCeiling::Split(int First, int Second, TSurfaceSplitMode Mode) {
    Modelled = false;
    TConstruction* construction = GetConstruct();
    if (!construction) throw InternalError("TElmFloorCeiling.Split called with AConstruct = nil");
    // The parts belong to the construction, not to the element. The first element to get here
    // splits it, and later elements with the same construction reuse those parts, whatever Mode
    // they pass.
    if (!construction->Split) construction->SurfaceSplit(Mode);
    // The copies go into the current variation's list, which need not be the list that holds this
    // element.
    TElmFloorCeilings& list = *RequireCurrentDV("TElmFloorCeiling.Split").FloorCeilings;
    auto copy = [&](TConstruction* part) {
        TElmFloorCeiling* made = list.AddNew();
        made->CopyFrom(*this, false);
        // Set after CopyFrom, so that the source's own value cannot replace it.
        made->Derived = true;
        // Without a part the copy keeps the construction of the source element as a whole.
        if (part) made->elConstruction = part->boCode;
        return made;
    };

    TElmFloorCeiling* upper = copy(construction->UpperPart ? construction->UpperPart : construction->AirGapPart);
    upper->AdjZoneB = First;

    TConstruction* lowerPart = construction->LowerPart ? construction->LowerPart : construction->AirGapPart;
    // The message does not end the split: the lower copy is still made below, with the unsplit
    // construction. The text is also added to the data check messages, so it remains after the
    // dialog is closed.
    if (!lowerPart) {
        UI().MessageDlg("",
                        "You are either using a floor construction in an inappropriate way,\r"
                        "or you are using the same floor construction above different types of zones.\r"
                        "See Important Note in Help | Assessment | Kelvra Rating Mode | Using \r"
                        "Kelvra | Elements | Floors | Floor Details.\r"
                        "(This message may appear several times)",
                        MsgDlgType::Error, mbOK);
        Program().DataCheckMessages.push_back(
            "Floor problem: see Important Note in Help  | Assessment | Kelvra Rating Mode | Using Kelvra | Elements | "
            "Floors | Floor Details.");
    }
    TElmFloorCeiling* lower = copy(lowerPart);
    lower->AdjZoneA = Second;

    if (First != Second) {
        TElmFloorCeiling* gap = copy(construction->AirGapPart);
        gap->AdjZoneA = First;
        gap->AdjZoneB = Second;
    }
}

// Adds to the program's message lists and changes nothing in the element. The zone above names the
// element in the texts, and its name stays blank when that zone is unset, a pseudo-zone or not
// found.
void TElmFloorCeiling::Check() {
    const TZone* zoneA = AdjZoneA >= 0 ? PartitionZone(AdjZoneA, false) : nullptr;
    const std::string label = zoneA ? zoneA->boName : std::string();
    const std::string prefix = "Floor/Ceiling (zone: " + label + "): ";
    auto& errors = Program().DataCheckMessages;
    const TElements& list = OwnerList("Check");
    if (elConstruction == -1)
        errors.push_back(prefix + "Construction type not set.");
    else if (!list.PrimaryConstructions || !list.PrimaryConstructions->getByBoCode(elConstruction))
        errors.push_back(prefix + "invalid construction set.");
    // The limits below apply to the area less its openings, while the zero test looks at the gross
    // area. An area of 10 m² with 12 m² of openings gives -2 and so a negative-area message; a net
    // area of 1,000,000 gives both the warning and the error.
    const double area = GetelArea(), net = area - static_cast<double>(elOpeningArea);
    if (area == 0) errors.push_back(prefix + "Area = 0 m²");
    if (net > 999.99) Program().DataCheckWarnings.push_back(prefix + "Area > 999.99");
    if (net > 999999) errors.push_back(prefix + "Area > 999999");
    if (net < 0) {
        if (const TZone* zoneB = AdjZoneB >= 0 ? PartitionZone(AdjZoneB, false) : nullptr)
            errors.push_back("A floor/ceiling between (" + label + ") and (" + zoneB->boName +
                             ") has a negative net area");
        else if (AdjZoneB == pzOutdoorAir)
            errors.push_back("A floor in (" + label + ") has a negative net area");
    }
    if (AdjZoneB == -1) errors.push_back(prefix + "Zone Under has not been set.");
    if (AdjZoneA == -1) errors.push_back(prefix + "Zone Above has not been set.");
}

// ---- TElmFloorCeilings ----

ZOR_REGISTER_CLASS(TElmFloorCeilings) {}

void TElmFloorCeilings::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    ClipboardFormat = fmtElmFloorCeilings;
}

TElmFloorCeiling* TElmFloorCeilings::AddNew() { return static_cast<TElmFloorCeiling*>(AddNewElement()); }

TElmFloorCeiling* TElmFloorCeilings::getByBoCode(int Code, bool Complain) const {
    return static_cast<TElmFloorCeiling*>(LookUpByCode(*this, Code, Complain));
}

// The element is filled in before Add, so the list never holds it half set. Add takes over
// ownership, and the pointer returned is only for use while the list keeps the element.
TElmFloorCeiling* TElmFloorCeilings::AddDerived(int A, int Construction, float Area, int B) {
    auto element = TElmFloorCeiling::make(this, true);
    SetDerived(*element, A, Construction, Area, B);
    return static_cast<TElmFloorCeiling*>(Add(std::move(element)));
}

void TElmFloorCeilings::CheckAll() {
    for (TBunObject* item : *this) static_cast<TElmFloorCeiling*>(item)->Check();
}

namespace {

// The area of the user's floors/ceilings on one side of the zone.
double UserArea(const TElmFloorCeilings& list, int ZoneCode, bool Floors) {
    double area = 0;
    for (TBunObject* item : list) {
        const auto* e = static_cast<const TElmFloorCeiling*>(item);
        // Split copies repeat the area of their source, so counting Derived elements would count
        // the same floor more than once.
        if (!e->Derived && (Floors ? e->IsFloorOf(ZoneCode) : e->IsCeilingOf(ZoneCode))) area += e->GetelArea();
    }
    return area;
}

}  // namespace

double TElmFloorCeilings::FloorAreaOfZone(int ZoneCode) const { return UserArea(*this, ZoneCode, true); }

double TElmFloorCeilings::CeilingAreaOfZone(int ZoneCode) const { return UserArea(*this, ZoneCode, false); }

// Covers every element with the zone above it, derived ones included; the zone's ceilings are left
// alone.
void TElmFloorCeilings::StopModellingFloorsOf(int ZoneCode) {
    for (TBunObject* item : *this)
        if (static_cast<TElmFloorCeiling*>(item)->IsFloorOf(ZoneCode)) static_cast<TElmFloorCeiling*>(item)->Modelled = false;
}

bool TElmFloorCeilings::ConnectsZone(int ZoneCode) const {
    for (TBunObject* item : *this)
        if (static_cast<const TElmFloorCeiling*>(item)->IsAdjacentTo(ZoneCode)) return true;
    return false;
}

double TElmFloorCeilings::AverageEdgeInsulation() const {
    double total = 0;
    int count = 0;
    for (TBunObject* item : *this) {
        const auto* e = static_cast<const TElmFloorCeiling*>(item);
        if (e->AdjZoneB != pzGround || e->Derived) continue;
        // A ceiling under a neighbour or a floor without its zone above says nothing about the
        // slabs on the ground; the floors after it still count.
        if (e->AdjZoneA < 0) continue;
        const TZone* above = PartitionZone(e->AdjZoneA, true);
        if (!above || above->znType == ztSubfloor) continue;
        // A plain mean over the floors, not weighted by area: resistances of 1.0 and 2.0 give 1.5
        // whatever the sizes of the two floors.
        total += gEdgeInsulationResistance[e->paEdgeInsulation];
        ++count;
    }
    return count == 0 ? 0.0 : total / count;
}

// The totals are rebuilt from zero at each call, so the clearing must come before the loop or
// repeated calls would add up. Derived elements are not left out here, unlike in UserArea: the
// figures describe whatever the list holds at the time of the call.
void TElmFloorCeilings::CalcZoneFloorAreas() {
    TDesignVariation& dv = RequireCurrentDV("TElmFloorCeilings.CalcZoneFloorAreas");
    dv.Zones->ClearFloorAreas();
    dv.HabitableFloorArea = 0;
    dv.FloorAreaOnGround = 0;
    dv.NonSubfloorFloorAreaOnGround = 0;
    dv.OnGround = false;
    for (TBunObject* item : *this) {
        const auto* e = static_cast<const TElmFloorCeiling*>(item);
        if (e->AdjZoneA < 0) continue;
        TZone* zone = dv.Zones->getByBoCode(e->AdjZoneA, true);
        if (!zone) continue;
        const float area = e->GetelArea();
        // Openings reduce only the net figure: a 20 m² floor with a 2 m² opening adds 20 to
        // FloorArea and 18 to NetFloorArea.
        zone->FloorArea += area;
        zone->NetFloorArea += area - e->elOpeningArea;
        // A garage is left out of this total, although IsHabitableType accepts it for the
        // ventilation openings.
        if (zone->znType != ztGarage && zone->znType != ztSubfloor && zone->znType != ztRoofspace)
            dv.HabitableFloorArea += area;
        if (e->AdjZoneB == pzGround) {
            zone->FloorAreaOnGround += area;
            dv.FloorAreaOnGround += area;
            // A subfloor's ground area stays in FloorAreaOnGround, but it neither sets OnGround
            // nor enters the non-subfloor total.
            if (zone->znType != ztSubfloor) {
                dv.OnGround = true;
                dv.NonSubfloorFloorAreaOnGround += area;
            }
        }
    }
}

namespace {

// What Look finds on one side of a zone: the summed area, the distinct names beyond it, and
// whether ground or a subfloor (below) or a roof space (above) is among them.
struct Beyond {
    double sum = 0;
    std::set<std::string> things;
    bool flag = false;
};

// The floors of the zone with what lies below them (Floors), or its ceilings with what lies
// above them; a floor whose two sides are the zone counts only as a floor.
Beyond Look(const TElmFloorCeilings& list, int ZoneCode, bool Floors) {
    Beyond b;
    for (TBunObject* item : list) {
        const auto* e = static_cast<const TElmFloorCeiling*>(item);
        if (Floors ? !e->IsFloorOf(ZoneCode) : (!e->IsCeilingOf(ZoneCode) || e->IsFloorOf(ZoneCode))) continue;
        b.sum += e->GetelArea();
        const int beyond = Floors ? e->AdjZoneB : e->AdjZoneA;
        // The set is keyed by name, so several floors over the same zone count as one thing, and
        // so do two zones that share a name. An element with nothing nameable beyond it still adds
        // its area.
        if (auto name = BeyondName(beyond)) b.things.insert(*name);
        if (Floors ? (beyond == pzGround || TypeOf(beyond) == ztSubfloor) : TypeOf(beyond) == ztRoofspace) b.flag = true;
    }
    return b;
}

}  // namespace

// Takes one side's area as it stands when the other side is the divided one. Under a roof space,
// not on the ground, and over two different things, a ceiling area of 45 is returned even if the
// floors add up to 60. On the ground, with no roof space and two things above, the floors decide
// in the same way. In all other cases the larger sum is taken.
double TElmFloorCeilings::ZoneFloorArea(int ZoneCode, int RoofCount, double RoofArea) const {
    const Beyond below = Look(*this, ZoneCode, true), above = Look(*this, ZoneCode, false);
    const double floorSum = below.sum, ceilingSum = RoofArea + above.sum;
    const int belowCount = static_cast<int>(below.things.size());
    const int aboveCount = RoofCount + static_cast<int>(above.things.size());
    const bool onGround = below.flag, underRoofspace = above.flag;
    if (underRoofspace && !onGround && belowCount > 1) return ceilingSum;
    if (onGround && !underRoofspace && aboveCount > 1) return floorSum;
    return std::max(floorSum, ceilingSum);
}

int TElmFloorCeilings::CountBelowZone(int ZoneCode) const {
    return static_cast<int>(Look(*this, ZoneCode, false).things.size());
}

int TElmFloorCeilings::CountAboveZone(int ZoneCode) const {
    return static_cast<int>(Look(*this, ZoneCode, true).things.size());
}

void TElmFloorCeilings::WriteGroundCeilings(int Zone, int NewZone, int Side) {
    // Called only for its check, so that a missing variation is reported even when no element
    // matches.
    RequireCurrentDV("TElmFloorCeilings.WriteGroundCeilings");
    // Split adds its copies to the current variation's list, which may be this one. Fixing the
    // count beforehand keeps the loop on the elements present at the start; otherwise the upper
    // copy, still a floor of Zone, would be split again.
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        TElmFloorCeiling* e = GetItem(i);
        if ((Side == fcsFloor && e->IsFloorOf(Zone)) || (Side == fcsCeiling && e->IsCeilingOf(Zone)))
            e->Split(NewZone, NewZone, Side == fcsFloor ? smRoofspace : smSubfloor);
    }
}

// Only the upper part of the construction goes into the copy; without one the copy keeps the whole
// construction. Derived elements are not skipped, so a lower copy made by Split that still has the
// ground below it is replaced as well when it is in this list.
void TElmFloorCeilings::ModelFloorsOnGround(int GroundZone) {
    TElmFloorCeilings& target = *RequireCurrentDV("TElmFloorCeilings.ModelFloorsOnGround").FloorCeilings;
    // Running backwards by index means that copies appended to the same list during the loop are
    // not visited.
    for (int i = GetCount() - 1; i >= 0; --i) {
        TElmFloorCeiling* e = GetItem(i);
        if (e->AdjZoneB != pzGround) continue;
        e->Modelled = false;
        TConstruction* construction = e->GetConstruct();
        if (!construction) throw InternalError("TElmFloorCeilings.ModelFloorsOnGround called with AConstruct = nil");
        if (!construction->Split) construction->SurfaceSplit(smGround);
        TElmFloorCeiling* made = target.AddNew();
        made->CopyFrom(*e, false);
        made->Derived = true;
        if (construction->UpperPart) made->elConstruction = construction->UpperPart->boCode;
        made->AdjZoneB = GroundZone;
    }
}

// An opening between two habitable zones gets a card from each side: type 2 when the upper zone is
// written, type 3 when the lower one is, each naming the other zone's EngineNumber. Every reason
// to leave an opening out is tested before Counter moves on, so the numbers have no gaps. Counter
// belongs to the caller and carries on from earlier openings.
void TElmFloorCeilings::WriteOpeningCards(int& Counter) {
    const int side = FloorCeilingSide(), current = Deck().CurrentZoneCode;
    auto warn = [](const TZone& upper, const TZone& lower, bool fromFloor) {
        // Compares the upper floor's height with the lower zone's floor height plus ceiling
        // height. An upper floor at 2.7 over a lower zone at 0 with a ceiling height of 2.4
        // differs by 0.3, which is above the 0.1 allowed, and gives a warning. The card is written
        // all the same.
        const double gap = std::fabs(static_cast<double>(upper.znFloorHeight) -
                                     (static_cast<double>(lower.znFloorHeight) + lower.znCeilingHeight));
        if (gap <= 0.1) return;
        Program().DataCheckWarnings.push_back(
            fromFloor ? upper.boName + " floor is not at the same height as " + lower.boName +
                            " ceiling - results may not be correct"
                      : lower.boName + " ceiling is not at the same height as " + upper.boName +
                            " floor - results may not be correct");
    };
    for (TBunObject* item : *this) {
        const auto* e = static_cast<const TElmFloorCeiling*>(item);
        if (e->elOpeningArea <= 0) continue;
        int perc = 100, cpIndx = 0, type = 0, adjZone = 0;
        if (side == fcsFloor) {
            if (!e->IsFloorOf(current) || e->Derived) continue;
            const TZone* below = e->AdjZoneB >= 0 ? PartitionZone(e->AdjZoneB, false) : nullptr;
            if (e->AdjZoneB == pzOutdoorAir) {
                perc = e->elHasInsectScreens ? 85 : 100;
                cpIndx = 999;
                type = 5;
            } else if (below && IsHabitableType(below->znType)) {
                cpIndx = -1;
                type = 2;
                adjZone = below->EngineNumber;
                if (const TZone* upper = PartitionZone(current, false)) warn(*upper, *below, true);
            }
        } else if (side == fcsCeiling) {
            if (!e->IsCeilingOf(current)) continue;
            const TZone* above = e->AdjZoneA >= 0 ? PartitionZone(e->AdjZoneA, false) : nullptr;
            if (!above || !IsHabitableType(above->znType)) continue;
            cpIndx = -1;
            type = 3;
            adjZone = above->EngineNumber;
            if (const TZone* lower = PartitionZone(current, false)) warn(*above, *lower, false);
        } else {
            continue;
        }
        ++Counter;
        // The opening is treated as a square, and its side is written in both dimension columns: 4
        // m² becomes 2.00 by 2.00.
        const double width = std::sqrt(static_cast<double>(e->elOpeningArea));
        DeckCard card(e->CardName(), " 3");
        card.Int(Deck().CurrentZoneNumber, 3)
            .Int(Counter, 3)
            .Real(width, 6, 2)
            .Real(0.6, 6, 1)
            .Real(perc, 6, 0)
            .Real(0.0, 6, 2)
            .Real(width, 6, 2)
            .Real(cpIndx, 6, 0)
            .Int(type, 6)
            .Real(0.5, 6, 1)
            .Int(adjZone, 6)
            .Int(0, 6)
            .Int(0, 12);
        WriteDeckLine(Deck().Out(), card.Line());
    }
}

// The list writes only the heading; the lines under it come from the WriteScratch2 of each
// element. A zone that is temporary, of type ztNone, not found or without floors gets no heading.
void TElmFloorCeilings::WriteScratch2(int Kind) {
    (void)Kind;
    if (FloorCeilingSide() != fcsFloor) return;
    const int current = Deck().CurrentZoneCode;
    const TZone* zone = PartitionZone(current, false);
    if (!zone || zone->znType == ztNone || IsTemporaryZone(*zone)) return;
    bool hasFloor = false;
    for (TBunObject* item : *this) hasFloor = hasFloor || static_cast<const TElmFloorCeiling*>(item)->IsFloorOf(current);
    if (!hasFloor) return;
    std::ostream& out = Deck().Out2();
    WriteDeckLine(out, "C ");
    WriteDeckLine(out, "C Floors");
    DeckCard header("Floor header of the second deck", "C       ");
    // These columns have the order and the width of 8 of the fields in the element's own line, so
    // the two have to be changed together.
    for (const char* column : {"EdgInsu", "EdgInsV", "Area", "OpenArea", "FloorCo"}) header.Text(column, 8);
    WriteDeckLine(out, header.Line());
}

}  // namespace zor
