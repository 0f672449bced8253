// The zone blocks of the engine's input deck (data type 3): the zone card with its infiltration
// model, the element cards, the schedules of occupied zones, and the ground card 15 of data type 1.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "building/designvariation.h"
#include "building/door.h"
#include "building/element.h"
#include "building/externalwall.h"
#include "building/project.h"
#include "building/roof.h"
#include "building/window.h"
#include "building/zone.h"
#include "config/configuration.h"
#include "config/deckcontext.h"
#include "config/deckfields.h"
#include "config/globals.h"
#include "platform/errors.h"

namespace zor {

namespace {

// Turns the zones of a design variation into fixed-width card lines, the main deck through Line
// and an optional second deck through Line2. For a zone, WriteScratch writes the heading, computes
// and stores the infiltration factors while writing the zone card, has the elements write their
// cards, and ends with the schedules if the type is occupied. Results left in the zone, its
// Occupancy and the variation are shared state, so the order of steps matters. WriteScratchGround
// works across the zones and refreshes their perimeters. Incomplete input is reported in
// DataCheckMessages; a missing variation throws.
void Line(std::string_view Text) { DeckLine(Text); }
void Line2(std::string_view Text) { SecondDeckLine(Text); }

// Relies on the declaration order of TZoneTypes: a type inserted between ztLiving and ztGarage
// becomes occupied and so gets the occupied infiltration formula and the schedule cards.
bool IsOccupied(TZoneTypes Type) { return Type >= ztLiving && Type <= ztGarage; }
// Either the flag or the type makes a zone temporary, so a zone of an occupied type can be
// temporary as well.
bool IsTemporary(const TZone& Zone) { return Zone.Temporary || Zone.znType == ztTemporary; }

TDesignVariation& VariationOf(const TZone& Zone) { return ZoneVariation(Zone, "TZone.WriteScratch"); }

const TProject& ProjectOf(const TDesignVariation& Variation) { return OwningProject(Variation, "TZone.WriteScratch"); }

// The engine number of a derived zone, 0 when there is none.
int EngineNumberOf(const TDesignVariation& Variation, int Code) {
    // A negative code stands for no link and skips the lookup; a code that matches no zone also
    // ends as 0 on the card.
    if (Code < 0) return 0;
    const TZone* zone = Variation.Zones->getByBoCode(Code, false);
    return zone ? zone->EngineNumber : 0;
}

// Without a special configuration the answer is true, which puts 0 in the flag field of fan card
// 701.
bool AddFanDeltaT() { return !Program().SpecialConfig || Program().SpecialConfig->AddFanDeltaT; }

// Fan constants by TCeilingFanType: c and K.
struct FanConstants {
    double c, K;
};
// Indexed directly by znCeilingFanType, so the rows must keep the order of the enum. A new fan
// type needs its row here.
constexpr FanConstants kFans[] = {{0, 0}, {0.5, 2.54}, {0.66, 4.52}, {0.77, 6.16}};

// Builds the common start of the schedule cards: record type, zone number, item number. Callers
// append their values to the returned card and write it themselves.
DeckCard ZoneItemCard(const TZone& Zone, int Item) {
    DeckCard card("Zone card " + std::to_string(Item) + " of zone (" + Zone.boName + ")", " 3");
    card.Int(Zone.EngineNumber, 3).Int(Item, 3);
    return card;
}

// The two cards of one day's hourly values, hours 1-12 under item First and 13-24 under First + 1,
// each after its comment Title + "[hours ...]".
void HourlyCards(const TZone& Zone, int First, const std::string& Title, int Decimals, const TOccupancy::Hours& Values) {
    for (int half = 0; half < 2; ++half) {
        Line(Title + (half == 0 ? "[hours 1-12]" : "[hours 13-24]"));
        DeckCard card = ZoneItemCard(Zone, First + half);
        // Values is indexed from 0, so hour 1 is at index 0. With First = 401, item 401 takes
        // indices 0 to 11 and item 402 takes 12 to 23.
        for (int h = 12 * half; h < 12 * half + 12; ++h) card.Real(Values[static_cast<std::size_t>(h)], 6, Decimals);
        Line(card.Line());
    }
}

}  // namespace

// Looks for the zone's own variation first and falls back on the current one, so a zone outside a
// variation can still be processed. Caller goes into the exception text when neither exists; the
// result is therefore a valid reference.
TDesignVariation& ZoneVariation(const TZone& Zone, const char* Caller) {
    TDesignVariation* dv = Zone.OwningVariation();
    if (!dv) dv = CurrentDV();
    if (!dv) throw InternalError(std::string("Internal error: ") + Caller + " - the zone has no design variation");
    return *dv;
}

// ---- The zones ----

void TZones::WriteScratch() {
    for (int i = 0; i < GetCount(); ++i) GetItem(i)->WriteScratch();
}

// Adds up perimeter and wall footprint over the zones that touch the ground, stores the totals in
// the variation, then writes the ground card from them. The owner must be the variation itself;
// unlike ZoneVariation there is no fallback on the current one.
void TZones::WriteScratchGround(float WallThickness, float SoilConductivity, float SoilDiffusivity) {
    auto* dv = dynamic_cast<TDesignVariation*>(Owner());
    if (!dv) throw InternalError("Internal error: TZones.WriteScratchGround - the zones have no design variation");
    dv->GroundPerimeter = 0;
    double footprint = 0, length = 0;
    for (int i = 0; i < GetCount(); ++i) {
        TZone& zone = *GetItem(i);
        // Written as a negated comparison, so a NaN area is skipped along with zero and tiny ones.
        if (!(zone.FloorAreaOnGround > 0.001f)) continue;
        // CalcPerimeter has to run before znPerimeter is read. The refreshed value also stays in
        // the zone, where the infiltration of an enclosed subfloor uses it.
        zone.CalcPerimeter();
        dv->GroundPerimeter += zone.znPerimeter;
        if (zone.znType == ztSubfloor && zone.znPerimeter == 0)
            Program().DataCheckMessages.push_back("There are no external walls in zone " + zone.boName + ".");
        float a = 0, l = 0;
        zone.WallFootprint(a, l);
        footprint += a;
        length += l;
    }
    // An average weighted by wall length: footprint 6 over length 30 gives 0.2. With no walls the
    // result is 0 instead of a division by zero. It is stored in the variation, while the card
    // below takes the WallThickness argument.
    dv->AverageWallThickness = length != 0 ? static_cast<float>(footprint / length) : 0.0f;
    if (dv->FloorAreaOnGround > 0.01f && dv->GroundPerimeter < 0.01f)
        Program().DataCheckMessages.push_back(
            "The total perimeter of external walls around the ground is zero. Check external walls in zones with a "
            "floor above ground.");
    Line(DeckCard("Card 1 15", " 1 15   ")
             .Real(dv->GroundReflectance, 6, 1)
             .Real(dv->FloorAreaOnGround, 6, 0)
             .Real(dv->GroundPerimeter, 6, 0)
             .Real(WallThickness, 6, 1)
             .Real(SoilConductivity, 6, 1)
             .Real(SoilDiffusivity, 6, 1)
             .Real(dv->FloorCeilings->AverageEdgeInsulation(), 6, 2)
             .Real(dv->ConditionedFloorArea, 6, 1)
             .Line());
}

// ---- One zone ----

void TZone::WriteScratch() {
    // Writes the zone's block from top to bottom. The zone card comes before the element cards,
    // and the schedules come last and are skipped for roof spaces, subfloors and other unoccupied
    // types.
    const std::string n = DeckInteger(EngineNumber, 3, "Zone (" + boName + ")");
    for (const char* text : {"C", "C"}) Line(text);
    Line("C Zone" + n);
    Line("C");
    Line("C Name, volume, infiltration data, wind speed reduction factor, type, SHG dist. fractions");
    // Zones without a type and temporary zones get no heading in the second deck.
    if (Program().Scratch2Enabled && znType != ztNone && !IsTemporary(*this)) {
        Line2("C");
        Line2("C =====================================================");
        Line2("C");
        Line2("C Zone" + n + " - " + DeckName(boName) + "   [" + gZoneTypeNames[znType] + "]");
        Line2("C");
        // A roof space gives its infiltration choices here, next to the heading. Occupied zones
        // and subfloors do so at the end of WriteScratchInfiltration.
        if (znType == ztRoofspace) {
            Line2(std::string("C       ") + " Sarking" + "Openness");
            Line2(DeckCard("Roof space of the second deck", " 3")
                      .Raw(n)
                      .Raw("  R")
                      .Text(gInfiltRSTypes1Names[znIFrsFoilType], 8)
                      .Text(gInfiltRSTypes3Names[znIFrsVentType], 20)
                      .Line());
        } else {
            Line2("");
        }
    }
    WriteScratchInfiltration();
    WriteScratchElements();
    WriteScratchVentilation();
    if (IsOccupied(znType)) WriteScratchSchedules();
}

// Chooses InfiltrationA and InfiltrationB by zone type, stores them in the zone, and writes them
// on the zone card with the wind speed factor. The type also decides the extra columns, which must
// match the title line written just before the card.
void TZone::WriteScratchInfiltration() {
    TDesignVariation& dv = VariationOf(*this);
    const TProject& project = ProjectOf(dv);
    const std::string zoneError = "Zone (" + boName + ") : ";

    double H = dv.Zones->MaxCeilingHeight();
    // MaxCeilingHeight returns -1 when it finds no zone to measure; that and a height near zero
    // are replaced by 3.0.
    if (H < 0.01) H = 3.0;
    // Below 9.0 the zones share the building's top height. From 9.0 up, each zone uses its own
    // mid-height: floor at 6 and ceiling height 3 give 7.5.
    const double h = H < 9.0 ? H : 0.5 * znCeilingHeight + znFloorHeight;
    const double Bw = project.prWindFactorB;
    // Equals prWindFactorA * (h / 10) ^ Bw. With factor A 1, Bw 0.5 and h 2.5 the result is 0.5;
    // at h = 10 it is prWindFactorA itself.
    const double wsRed = project.prWindFactorA * std::pow(h, Bw) / std::pow(10.0, Bw);

    const double FA = FloorArea;
    if (IsOccupied(znType)) {
        // A and B gather the leakage of the whole zone, starting with a part proportional to floor
        // area. They are divided by the volume only at the end, so a new source must be added
        // before that step and in the same unit.
        double A = 0.011554 * FA, B = 0.003851 * FA;
        A += 1.00909 * znIFnumVentDownlights;
        // A sealed fan counts for a fifth of an unsealed one, 1.12 against 5.6. Exhaust fans and
        // downlights add to A and leave B unchanged.
        A += 5.6 * znIFnumExhaustFansUnsealed + 1.12 * znIFnumExhaustFansSealed;
        A += 16.7 * znIFnumChimneysUnsealed + 1.002 * znIFnumChimneysSealed;
        B += 72.41294 * znIFnumChimneysUnsealed + 4.34478 * znIFnumChimneysSealed;
        A += 5.3 * 1.39 * znIFnumUnfluedGasHeaters;
        B += 8.8 * 1.193555 * znIFnumUnfluedGasHeaters;
        A += 1.39 * znIFnumWallCeilingVents;
        B += 1.193555 * znIFnumWallCeilingVents;
        if (Roofs->LitsZone(boCode)) {
            const int k = Roofs->CountVented();
            A += 11.1 * k;
            B += 8.9824 * k;
        }
        double DA = 0, DB = 0, WA = 0, WB = 0;
        const double windowArea = WindowArea();
        for (TBunObject* item : *ExternalWalls) {
            auto& wall = *static_cast<TElmExternalWall*>(item);
            for (TBunObject* d : *wall.Doors) {
                const auto& door = *static_cast<TElmDoor*>(d);
                if (door.doWeatherStripped) {
                    DA += 0.25434 + 0.027733;
                    DB += 0.08478 + 0.009245;
                } else {
                    // The gap size indexes both tables directly, so it must be 0, 1 or 2. The
                    // terms 0.027733 and 0.009245 are added for a door with or without weather
                    // strip.
                    static constexpr double gapA[] = {0.95378, 1.74861, 2.79778}, gapB[] = {0.31793, 0.58287, 0.93259};
                    DA += gapA[door.doGapSize] + 0.027733;
                    DB += gapB[door.doGapSize] + 0.009245;
                }
            }
            // Without window area the share below would divide by zero, so the windows are
            // skipped; the doors of the wall have already been counted.
            if (windowArea <= 0) continue;
            for (TBunObject* w : *wall.Windows) {
                const auto& window = *static_cast<TElmWindow*>(w);
                // The coefficients apply to floor area, so each window gets the part of it that
                // matches its share of the window area: 2 out of 8 in a zone of floor area 40
                // gives s = 10.
                const double s = window.GetelArea() / windowArea * FA;
                if (window.wiWeatherStripped) {
                    WA += 0.032354 * s;
                    WB += 0.010785 * s;
                } else {
                    static constexpr double gapA[] = {0.046225, 0.073954, 0.157153}, gapB[] = {0.015408, 0.024651, 0.052384};
                    WA += s * gapA[window.wiGapSize];
                    WB += s * gapB[window.wiGapSize];
                }
            }
        }
        // The factor 1.5 covers doors, windows and a second floor area term, but not the fans,
        // chimneys, heaters and vents added earlier.
        A += 1.5 * DA + 1.5 * 0.035759 * FA + 1.5 * WA;
        B += 1.5 * DB + 1.5 * 0.01192 * FA + 1.5 * WB;
        // Scales the zone total to its volume: a sum of 50 in a volume of 60 gives 50 * 3.6 / 60 =
        // 3. A zone without volume gets 0.
        InfiltrationA = znVolume != 0 ? static_cast<float>(A * 3.6 / znVolume) : 0.0f;
        InfiltrationB = znVolume != 0 ? static_cast<float>(B * 3.6 / znVolume) : 0.0f;
    } else if (znType == ztRoofspace) {
        // One missing choice is enough for the message. The factors are then left as they were and
        // the zone card is still written with them.
        if (znIFrsFoilType == inf1None || znIFrsSurfaceType == inf2None || znIFrsVentType == inf3None) {
            Program().DataCheckMessages.push_back(zoneError + "Infiltration has not been set.");
        } else if (znIFrsVentType == infStandard) {
            // Foil and surface matter only for standard ventilation, where unsarked tiles get the
            // higher pair. The other vent types have fixed values whatever the roof is made of.
            const bool tiledUnsarked = znIFrsFoilType == infUnsarked && znIFrsSurfaceType == infTiles;
            InfiltrationA = tiledUnsarked ? 6.0f : 2.0f;
            InfiltrationB = tiledUnsarked ? 2.5f : 1.0f;
        } else {
            InfiltrationA = znIFrsVentType == infVentilated ? 10.0f : 20.0f;
            InfiltrationB = znIFrsVentType == infVentilated ? 10.0f : 30.0f;
        }
    } else if (znType == ztSubfloor) {
        switch (znIFsfType) {
            case infEnclosed:
                if (znHasWallCavity) {
                    InfiltrationA = 3.0f;
                    InfiltrationB = 1.0f;
                } else {
                    const double divisor = FA * znCeilingHeight;
                    // Takes znPerimeter as it stands, so it must have been calculated before.
                    // Perimeter 40, openings 6000, floor area 100 and height 0.5 give A =
                    // 9.612e-05 * 240000 / 50, about 0.46. B has its own constant and also depends
                    // on the project's shielding.
                    const double PV = static_cast<double>(znPerimeter) * znAreaSubFloorVentilationOpenings;
                    InfiltrationA = divisor != 0 ? static_cast<float>(9.612e-05 * PV / divisor) : 0.0f;
                    InfiltrationB =
                        divisor != 0 ? static_cast<float>(project.ShieldingFactor() * 0.0003046 * PV / divisor) : 0.0f;
                }
                break;
            case infOpen:
                InfiltrationA = 6.0f;
                InfiltrationB = 2.5f;
                break;
            case infVeryOpen:
                InfiltrationA = 100.0f;
                InfiltrationB = 30.0f;
                break;
            default: Program().DataCheckMessages.push_back(zoneError + "Infiltration has not been set.");
        }
    } else if (IsTemporary(*this)) {
        InfiltrationA = InfiltrationB = 0;
    }

    DeckCard card("Zone card of zone (" + boName + ")", " 3");
    card.Int(EngineNumber, 3).Text(boName.substr(0, 15), 18);
    // The volume drops its decimal above 9999.9 because 10000.0 would need seven characters in a
    // field of six.
    card.Real(znVolume, 6, znVolume <= 9999.9f ? 1 : 0).Real(InfiltrationA, 6, 2).Real(InfiltrationB, 6, 2).Real(wsRed, 6, 2);
    const std::string common = "C                  Name   Vol     A     B WsRed  Type EstSG";
    const double remis = znIsReflective ? 0.05 : 0.82;
    if (IsOccupied(znType)) {
        Line(common);
        card.Text("Normal", 6).Int(1, 6);
    } else if (znType == ztRoofspace) {
        Line(common + " CeilZ RoofZ REmis");
        // The two linked zones are written in opposite order for roof spaces and subfloors: here
        // DerivedZone2 comes first, for a subfloor DerivedZone1. Swapping them would put the
        // numbers under the wrong titles.
        card.Text("RoofSA", 6).Int(1, 6).Int(EngineNumberOf(dv, DerivedZone2), 6).Int(EngineNumberOf(dv, DerivedZone1), 6);
        card.Real(remis, 6, 2);
    } else if (znType == ztSubfloor) {
        Line(common + " FlorZ GrndZ REmis");
        card.Text("SubFlA", 6).Int(1, 6).Int(EngineNumberOf(dv, DerivedZone1), 6).Int(EngineNumberOf(dv, DerivedZone2), 6);
        card.Real(remis, 6, 2);
    } else if (AirGapTop) {
        Line(common + "  BotZ");
        card.Text("AirGpT", 6).Int(1, 6).Int(EngineNumberOf(dv, DerivedZone2), 6).Raw("                 1");
    } else {
        Line(common);
        card.Text("Normal", 6).Int(1, 6).Raw("                       1");
    }
    Line(card.Line());

    if (!Program().Scratch2Enabled) return;
    const std::string n = DeckInteger(EngineNumber, 3, "Zone (" + boName + ")");
    if (IsOccupied(znType)) {
        Line2("C ");
        Line2("C Infiltration");
        DeckCard titles("Infiltration titles of the second deck", "C       ");
        for (const char* t : {"ChimnUnseal", "ChimnSeal", "WallCeilVent", "ExFansUnseal", "ExFansSeal", "VentDownligh",
                              "UnflGasHeat", "CeilFanNumb"})
            titles.Text(t, 12);
        Line2(titles.Text("CeilFanType", 20).Line());
        DeckCard counts("Infiltration of the second deck", " 3");
        counts.Raw(n).Raw("  F");
        // The order must match the title list above, since the values are tied to their names by
        // column alone.
        for (int count : {znIFnumChimneysUnsealed, znIFnumChimneysSealed, znIFnumWallCeilingVents,
                          znIFnumExhaustFansUnsealed, znIFnumExhaustFansSealed, znIFnumVentDownlights,
                          znIFnumUnfluedGasHeaters, znCeilingFanNumber})
            counts.Int(count, 12);
        Line2(counts.Text(gCeilingFanTypeNames[znCeilingFanType], 20).Line());
    } else if (znType == ztSubfloor) {
        Line2("C ");
        Line2("C Infiltration");
        Line2(DeckCard("Infiltration titles of the second deck", "C       ")
                  .Text("Openness", 12)
                  .Text("WallCavity", 12)
                  .Text("VentOpening", 12)
                  .Line());
        DeckCard line("Infiltration of the second deck", " 3");
        line.Raw(n).Raw("  S").Text(gInfiltSFTypeNames[znIFsfType], 12);
        // Cavity and openings are given just for an enclosed subfloor, and the openings only
        // without a cavity, the same cases in which the formula above uses them.
        if (znIFsfType == infEnclosed) {
            if (znHasWallCavity) line.Text("Yes", 12);
            else line.Text("No", 12).Int(znAreaSubFloorVentilationOpenings, 12);
        }
        Line2(line.Line());
    }
}

// The zone number and code go into the shared deck context before the iteration, and the card
// counters are reset there so that the counts of the previous zone do not carry over. The limits
// are checked afterwards, when the cards have been counted.
void TZone::WriteScratchElements() {
    DeckContext& deck = Deck();
    deck.CurrentZoneNumber = EngineNumber;
    deck.CurrentZoneCode = boCode;
    int sum = 0;
    deck.ZoneElementCards = {};
    IterateElements(eaWriteCards, ekAll, sum);
    const DeckContext::ElementCardCount& cards = deck.ZoneElementCards;
    const std::string subject = "Zone (" + boName + ")";
    CheckEngineLimit(subject, cards.Cards, EngineDeckLimits::ElementCards, "element cards");
    CheckEngineLimit(subject, cards.Windows, EngineDeckLimits::Windows, "windows");
    CheckEngineLimit(subject, cards.Skylights, EngineDeckLimits::Skylights, "skylights and roof windows");
}

// Overwrites the ventilation factors of the current Occupancy according to the variation's model:
// both 0 for the network model, otherwise 3.0 and the base air changes. Zones without occupancy
// are left alone.
void TZone::SetVentilationDefaults() {
    if (!IsOccupied(znType) || !Occupancy) return;
    if (VariationOf(*this).dvVentilationModel == vmNetwork) {
        Occupancy->ocVentA = 0;
        Occupancy->ocVentB = 0;
    } else {
        Occupancy->ocVentA = 3.0f;
        Occupancy->ocVentB = Occupancy->ocBaseAirChanges;
    }
}

void TZone::WriteScratchSchedules() {
    if (!Occupancy) return;
    const TOccupancy& oc = *Occupancy;
    // These three types get no gain cards at all, not even cards of zeros.
    if (znType != ztOther && znType != ztOtherNight && znType != ztGarage) {
        Line("C");
        HourlyCards(*this, 401, "C       Sensible internal heat gain (watts), ", 0, oc.Sensible);
        HourlyCards(*this, 403, "C       Latent internal heat gain (watts), ", 0, oc.Latent);
    }
    if (znIsHeated) {
        Line("C");
        HourlyCards(*this, 501, "C       Heating thermostat settings ", 1, oc.Heating);
    }
    if (znIsCooled) {
        Line("C");
        HourlyCards(*this, 503, "C       Cooling thermostat settings ", 1, oc.Cooling);
    }
    Line("C");
    Line("C   Indoor covering closing & opening times, drawing temp, drawing solar for windows");
    // Windows and roof windows share one set of indoor covering values, written twice under
    // different item numbers. Items 603 and 604 do the same for the outdoor covering.
    for (int item : {601, 602}) {
        if (item == 602)
            Line("C   Indoor covering closing & opening times, drawing temp, drawing solar for roof windows");
        Line(ZoneItemCard(*this, item)
                 .Int(oc.ocCurtainClose, 6)
                 .Int(oc.ocCurtainOpen, 6)
                 .Real(oc.ocCurtainTemp, 6, 1)
                 .Real(oc.ocCurtainSolar, 6, 1)
                 .Line());
    }
    Line("C   Outdoor covering drawing temp, drawing solar for windows");
    Line(ZoneItemCard(*this, 603).Real(oc.ocBlindsDrawnTemp, 6, 1).Real(oc.ocBlindsDrawnSolar, 6, 1).Line());
    Line("C   Outdoor covering drawing temp, drawing solar for skylights and roof windows");
    Line(ZoneItemCard(*this, 604).Real(oc.ocBlindsDrawnTemp, 6, 1).Real(oc.ocBlindsDrawnSolar, 6, 1).Line());
    Line("C   Ventilation on & off times, on & off temps, A factor, B factor");
    DeckCard vent = ZoneItemCard(*this, 605);
    vent.Real(oc.ocVentOnTime, 6, 0).Real(oc.ocVentOffTime, 6, 0).Real(oc.ocVentOnTemp, 6, 1).Real(oc.ocVentOffTemp, 6, 1);
    // Must run before the A and B factors are read on the next line. oc refers to the same
    // Occupancy object, so the new values are visible through it.
    SetVentilationDefaults();
    Line(vent.Real(oc.ocVentA, 6, 1).Real(oc.ocVentB, 6, 1).Line());

    if (znCeilingFanNumber > 0) {
        if (znCeilingFanType == cftNone) {
            Program().DataCheckMessages.push_back("Zone (" + boName + ") : Ceiling fan type has not been set.");
            return;
        }
        const FanConstants& fan = kFans[znCeilingFanType];
        const double N = znCeilingFanNumber, FA = FloorArea;
        // T is the benefit at air speed fan.c. For c = 0.5 it is 6 * 0.3 - 1.6 * 0.09 = 1.656.
        const double T = std::max(0.0, 6 * (fan.c - 0.2) - 1.6 * (fan.c - 0.2) * (fan.c - 0.2));
        // Spreads the effect of N fans over the floor area, with T as the ceiling however many
        // fans there are. One fan with c = 0.5 and K = 2.54 in a floor area of 20 gives 1.656 *
        // 2.54 / 20, about 0.21.
        const double Y = std::min(FA > 0 ? N * T * fan.K / FA : 0.0, T);
        // Solves the formula for T backwards, from benefit to air speed. Y = 0.21 gives about
        // 0.24, no benefit gives 0.2, and Y = T leads back to fan.c. The cap on Y also keeps the
        // root's argument positive for the fans in the table.
        const double v = std::max(0.0, 2.075 - std::sqrt(3.5156 - 0.625 * Y));
        Line("C   Ceiling fan data: air speed in zone, temperature benefit, total fan power, cooling benefit flag");
        Line(ZoneItemCard(*this, 701).Real(v, 6, 2).Real(N * 60, 6, 0).Int(AddFanDeltaT() ? 0 : 1, 6).Line());
    }
}

}  // namespace zor
