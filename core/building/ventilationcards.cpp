// The network ventilation model's cards: the wind-pressure coefficient sets of data type 1
// (card 13) and, in each occupied zone's block, the general ventilation card 300 and one card per
// ventilation opening from 301 on.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "building/designvariation.h"
#include "building/externalwall.h"
#include "building/floorceiling.h"
#include "building/internalwall.h"
#include "building/roof.h"
#include "building/skylight.h"
#include "building/ventilation.h"
#include "building/zone.h"
#include "config/deckcontext.h"
#include "config/deckfields.h"
#include "config/globals.h"
#include "platform/errors.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

bool IsOccupied(TZoneTypes Type) { return Type >= ztLiving && Type <= ztGarage; }

void AddError(const std::string& Text) { Program().DataCheckMessages.push_back(Text); }
void AddWarning(const std::string& Text) { Program().DataCheckWarnings.push_back(Text); }

using Coefficients = std::array<float, 8>;

// Set 999 closes the list; openings towards outdoor air without a wall of their own (floors over
// outdoor air) take it, so the numbered sets end one before.
constexpr int kClosingSet = 999;
constexpr int kLastNumberedSet = kClosingSet - 1;

// Gives the wall or roof the next set number. Past the last one the number stays as it was and
// the card is still written; the deck writer refuses the deck once all sets are counted.
void NumberSet(int& Counter, int& Index) {
    ++Counter;
    if (Counter <= kLastNumberedSet)
        Index = Counter;
    else
        UI().MessageDlg("", "Cp Index > 998", MsgDlgType::Information, mbOK);
}

void SetCard(int Index, const Coefficients& Values) {
    DeckCard card("Card 1 13 (set " + std::to_string(Index) + ")", " 1 13");
    card.Int(Index, 3);
    for (float v : Values) card.Real(v, 6, 2);
    DeckLine(card.Line());
}

double NA360(double Angle) { return NormalizeAngle360(Angle); }
double NA180(double Angle) { return NormalizeAngle180(Angle); }

// The coefficients of a wall facing Azimuth at mid-height Height, with G the logarithm of the
// footprint's side ratio seen from the wall. The wing walls shelter the wall from winds along it:
// the sheltered directions take the pressure of the face the wing wall presents (the footprint
// turned by a quarter, so -G) or the stagnation value 0.6 of a pocket the wind blows into.
Coefficients WallCoefficients(double Azimuth, float Height, double G, bool Left, bool Right, bool Courtyard) {
    const double a = Azimuth;
    auto cp = [Height](double x, double g) {
        return WallPressureCoefficient(1.0f, Height, static_cast<float>(std::fabs(x)), static_cast<float>(g));
    };
    Coefficients out{};
    for (int i = 0; i < 8; ++i) {
        const double d = 45.0 * i;
        const double rel = NA180(d - a);
        float value;
        if (!Left && !Right) {
            value = cp(rel, G);
        } else if (Left && Right) {
            // In a courtyard, or recessed between two fins, which shelter it alike.
            if (rel >= -60 && rel <= 60) value = 0.6f;
            else if (rel > 60) value = cp(NA180(d - NA360(a - 90)), -G);
            else value = cp(NA180(d - NA360(a + 90)), -G);
        } else if (!Courtyard && Right) {
            if (rel >= 0 && rel <= 90) value = cp(NA180(d - NA360(a - 90)), -G);
            else if (rel >= -90 && rel < 0) value = 0.6f;
            else value = cp(rel, G);
        } else if (!Courtyard) {  // only the left wing wall
            if (rel >= 0 && rel <= 90) value = 0.6f;
            else if (rel >= -90 && rel < 0) value = cp(NA180(d - NA360(a + 90)), -G);
            else value = cp(rel, G);
        } else if (Left) {  // in a courtyard, only the left wing wall
            const double t = NA360(a + 90), r = NA180(d - t);
            if (r >= -60 && r <= 45) value = 0.6f;
            else if (r > 45 && r <= 60) value = cp(NA180(d - NA360(t - 90)), -G);
            else if (r > 60) value = cp(r, G);
            else value = cp(NA180(d - NA360(t + 180)), G);
        } else {  // in a courtyard, only the right wing wall
            const double t = NA360(a - 90), r = NA180(d - t);
            if (r >= -45 && r <= 60) value = 0.6f;
            else if (r >= -60 && r < -45) value = cp(NA180(d - NA360(t + 90)), -G);
            else if (r > 60) value = cp(NA180(d - NA360(t - 180)), G);
            else value = cp(r, G);
        }
        out[static_cast<std::size_t>(i)] = value;
    }
    return out;
}

bool Acts(const std::unique_ptr<TWingWall>& Wing) { return Wing && Wing->Acts(); }

bool WallHasOpening(const TElmExternalWall& Wall) {
    return Wall.elOpeningArea > 0 || Wall.HasWindowOpening() || Wall.HasDoorOpening() || Wall.HasLouvreOpening();
}

// ---- Opening cards ----

struct Span {
    double Width, Low, High;
};

// The cards of one zone's openings, numbered from 301.
class OpeningCards {
public:
    explicit OpeningCards(const TZone& Zone) : zone_(Zone), C_(Zone.znCeilingHeight) {}

    int Count() const { return counter_ - 300; }
    int& Counter() { return counter_; }

    // The fields every opening card has; the kind's own fields follow.
    DeckCard Start(const Span& S, int Perc, double CpIndx, int AdjZon, int ConTyp) {
        ++counter_;
        DeckCard card("Opening card " + std::to_string(counter_) + " of zone (" + zone_.boName + ")", " 3");
        card.Int(zone_.EngineNumber, 3)
            .Int(counter_, 3)
            .Real(S.Width, 6, 2)
            .Real(0.6, 6, 1)
            .Real(Perc, 6, 0)
            .Real(S.Low, 6, 2)
            .Real(S.High, 6, 2)
            .Real(CpIndx, 6, 0)
            .Int(1, 6)
            .Real(0.5, 6, 1)
            .Int(AdjZon, 6)
            .Int(ConTyp, 6);
        return card;
    }

    void InternalWall(const TElmInternalWall& Wall, const TZone& Other) {
        const double f1 = zone_.znFloorHeight, c1 = zone_.znCeilingHeight;
        const double f2 = Other.znFloorHeight, c2 = Other.znCeilingHeight;
        const double top = std::min(f1 + c1, f2 + c2), bottom = std::max(f1, f2);
        const double O = top - bottom;
        const double OA = Wall.elOpeningArea;
        Span s{0, std::max(0.0, f2 - f1), 0};
        if (O <= 0) {
            AddError(zone_.boName + " has a shared wall to another zone, but the zone floor heights are inconsistent");
            s.Width = s.High = 0.1;
        } else if (std::sqrt(OA) <= O) {
            s.Width = std::sqrt(OA);
            s.High = s.Low + s.Width;
        } else {
            s.High = s.Low + O;
            s.Width = OA / O;
        }
        const bool level = zone_.znFloorHeight == Other.znFloorHeight && zone_.znCeilingHeight == Other.znCeilingHeight;
        const int conTyp = level ? 1 : 4;
        DeckCard card = Start(s, 100, -1, Other.EngineNumber, conTyp);
        card.Real(level ? 0.0 : 0.5 * (top + bottom), 6, 2).Int(0, 6);
        DeckLine(card.Line());
    }

    void WallOpening(const TElmExternalWall& Wall) {
        const double OA = Wall.elOpeningArea;
        Span s{0, 0, 0};
        if (C_ <= 0) {
            s = ZeroCeiling();
        } else if (std::sqrt(OA) <= C_) {
            s.Width = s.High = std::sqrt(OA);
        } else {
            s.High = C_;
            s.Width = OA / C_;
        }
        DeckLine(Start(s, Perc(Wall), Wall.ewCPindex, 0, 0).Int(0, 12).Line());
    }

    void Louvre(const TElmExternalWall& Wall, int WallPosition, const TElmOpaqueLouvre& Louvre) {
        const Span s = Opaque(Louvre, "Zone " + zone_.boName + ", Wall " + std::to_string(WallPosition) +
                                          ": Opaque Louvre height exceeds ceiling height");
        DeckLine(Start(s, Perc(Louvre), Wall.ewCPindex, 0, 0).Text("1", 18).Line());
    }

    void Door(const TElmExternalWall& Wall, int WallPosition, int Position, const TElmDoor& Door) {
        const Span s = Opaque(Door, "Zone " + zone_.boName + ", Wall " + std::to_string(WallPosition) + ", Door " +
                                        std::to_string(Position) + ": Door height exceeds ceiling height");
        DeckLine(Start(s, Perc(Door), Wall.ewCPindex, 0, 0).Line());
    }

    void Window(const TElmExternalWall& Wall, int WallPosition, int Position, const TElmWindow& Window) {
        const std::string where =
            "Zone " + zone_.boName + ", Wall " + std::to_string(WallPosition) + ", Window " + std::to_string(Position);
        const double L = Window.elLength, OA = Window.elOpeningArea;
        const double h = Window.wiHeadHeight, w = Window.elHeight;
        // Awning and louvre sashes open at an angle and pass less air than their opening area says.
        const double factor = Window.wiWindowType == wtAwning || Window.wiWindowType == wtLouvre ? 0.75 : 1.0;
        Span s{L * OA / 100, 0, 0};
        if (C_ <= 0) {
            s = ZeroCeiling();
        } else if (w <= C_ && h <= C_) {
            const bool belowFloor = h - w < 0;
            if (belowFloor) AddWarning(where + ": Window head height too low, window height OK");
            s.Low = belowFloor ? 0 : h - w;
            s.High = belowFloor ? w : h;
        } else if (w <= C_) {
            AddWarning(where + (h - w <= C_ ? ": Window head height too high, window height OK, window bottom OK"
                                            : ": Window head height too high, window height OK, window bottom too high"));
            s.Low = C_ - w;
            s.High = C_;
        } else {
            AddWarning(where + ": Window height exceeds ceiling height");
            s.Low = 0;
            s.High = C_;
            s.Width = L * w * OA / (100 * C_);
        }
        if (C_ > 0) s.Width *= factor;
        DeckLine(Start(s, Perc(Window), Wall.ewCPindex, 0, 0).Line());
    }

    void RoofWindow(const TElmRoof& Roof, const TElmSkylight& Window) {
        const double A = static_cast<double>(Window.GetelArea()) * Window.elOpeningArea / 100;
        Span s{0, 0, 0};
        if (C_ > 0 && std::sqrt(A) > C_) {
            s.High = C_;
            s.Width = A / C_;
        } else if (C_ > 0) {
            // A hatch in the ceiling: its equivalent opening is centred on the zone's height.
            s.Width = std::sqrt(A);
            s.Low = 0.5 * (C_ - s.Width);
            s.High = s.Low + s.Width;
        } else {
            AddError("Ceiling height in a zone or zones is zero");
            s.Width = s.Low = s.High = 0.1;
        }
        DeckLine(Start(s, Perc(Window), Roof.roCPindex, 0, 0).Line());
    }

private:
    static int Perc(const TElement& Element) { return Element.elHasInsectScreens ? 85 : 100; }

    Span ZeroCeiling() const {
        AddError("Zone " + zone_.boName + ": Ceiling height is zero");
        return {0.1, 0, 0.1};
    }

    // A door or opaque louvre: its opening area is a percentage of the leaf, which opens over its
    // full height from the floor.
    Span Opaque(const TElement& Element, const std::string& Warning) const {
        if (C_ <= 0) return ZeroCeiling();
        const double L = Element.elLength, H = Element.elHeight, OA = Element.elOpeningArea;
        if (H <= C_) return {L * OA / 100, 0, H};
        AddWarning(Warning);
        return {L * H * OA / (100 * C_), 0, C_};
    }

    const TZone& zone_;
    const double C_;
    int counter_ = 300;
};

bool VariationHasPartitionOpening(const TDesignVariation& Variation) {
    return Variation.InternalWalls->HasOpeningArea() || Variation.FloorCeilings->HasOpeningArea();
}

}  // namespace

void TZones::WriteScratchCp() {
    auto* dv = dynamic_cast<TDesignVariation*>(Owner());
    if (!dv) throw InternalError("Internal error: TZones.WriteScratchCp - the zones have no design variation");
    const TVentilation& ventilation = *dv->Ventilation;
    int counter = 0;
    for (TBunObject* item : *this) {
        auto& zone = *static_cast<TZone*>(item);
        if (!IsOccupied(zone.znType)) continue;
        const float z = 0.5f * zone.znCeilingHeight + zone.znFloorHeight;
        for (TBunObject* r : *zone.Roofs) {
            auto& roof = *static_cast<TElmRoof*>(r);
            if (!roof.HasRoofWindowOpening()) continue;
            NumberSet(counter, roof.roCPindex);
            roof.WindPressureCoefficients.fill(-0.5f);
            SetCard(roof.roCPindex, roof.WindPressureCoefficients);
        }
        for (TBunObject* w : *zone.ExternalWalls) {
            auto& wall = *static_cast<TElmExternalWall*>(w);
            if (!WallHasOpening(wall)) continue;
            NumberSet(counter, wall.ewCPindex);
            const double a = wall.GetexAzimuth();
            float first = 0, second = 0;
            ventilation.FootprintSides(static_cast<float>(a), first, second);
            const double G = std::log(static_cast<double>(first) / second);
            wall.WindPressureCoefficients = WallCoefficients(a, z, G, Acts(wall.ewWingWallLeft),
                                                             Acts(wall.ewWingWallRight), wall.ewWallInCourtyard);
            SetCard(wall.ewCPindex, wall.WindPressureCoefficients);
        }
    }
    Coefficients closing;
    closing.fill(-0.5f);
    SetCard(kClosingSet, closing);
    // Past the last numbered set the walls and roofs keep numbers of another calculation, which
    // the engine would refuse or pair with another wall's pressures.
    CheckEngineLimit("Card 1 13", counter, kLastNumberedSet, "wind-pressure coefficient sets of walls and roofs");
}

void TZone::WriteScratchVentilation() {
    const TDesignVariation& dv = ZoneVariation(*this, "TZone.WriteScratchVentilation");
    if (dv.dvVentilationModel != vmNetwork || !IsOccupied(znType)) return;
    bool applies = HasRoofWindowOpening() || VariationHasPartitionOpening(dv);
    for (TBunObject* w : *ExternalWalls) applies = applies || WallHasOpening(*static_cast<TElmExternalWall*>(w));
    if (!applies) return;

    DeckContext& deck = Deck();
    deck.CurrentZoneNumber = EngineNumber;
    deck.CurrentZoneCode = boCode;
    DeckLine("C Ventilation data");
    DeckLine("C General ventilation data");
    DeckLine("C        FlrHtCeilHtMecSupMechEx");
    DeckLine(DeckCard("Card 300 of zone (" + boName + ")", " 3")
                 .Int(EngineNumber, 3)
                 .Int(300, 3)
                 .Real(znFloorHeight, 6, 2)
                 .Real(znCeilingHeight, 6, 2)
                 .Real(0.0, 6, 1)
                 .Real(0.0, 6, 1)
                 .Line());
    DeckLine("C Data for each ventilation opening");
    DeckLine("C    No. Width    Cd  Perc   Low  HighCpIndx  Type ExponAdjZonConTyp MidHtContrlLouvre");

    OpeningCards cards(*this);
    for (TBunObject* item : *dv.InternalWalls) {
        const auto& wall = *static_cast<const TElmInternalWall*>(item);
        if (!(wall.elOpeningArea > 0) || !wall.IsAdjacentTo(boCode)) continue;
        // A pseudo zone on the other side (same zone, neighbour, outdoor air, ground) is no zone
        // of the network: such an opening joins nothing the engine models.
        const int other = wall.OtherZone(boCode, true);
        const TZone* zone = other >= 0 && other != boCode ? dv.Zones->getByBoCode(other, false) : nullptr;
        if (zone) cards.InternalWall(wall, *zone);
    }
    int wallPosition = 0;
    for (TBunObject* w : *ExternalWalls) {
        const auto& wall = *static_cast<const TElmExternalWall*>(w);
        ++wallPosition;
        if (wall.elOpeningArea > 0) cards.WallOpening(wall);
        for (TBunObject* l : *wall.OpaqueLouvres) {
            const auto& louvre = *static_cast<const TElmOpaqueLouvre*>(l);
            if (louvre.elOpeningArea > 0) cards.Louvre(wall, wallPosition, louvre);
        }
        int position = 0;
        for (TBunObject* d : *wall.Doors) {
            const auto& door = *static_cast<const TElmDoor*>(d);
            ++position;
            if (door.elOpeningArea > 0) cards.Door(wall, wallPosition, position, door);
        }
        position = 0;
        for (TBunObject* x : *wall.Windows) {
            const auto& window = *static_cast<const TElmWindow*>(x);
            ++position;
            if (window.elOpeningArea > 0) cards.Window(wall, wallPosition, position, window);
        }
    }
    for (TBunObject* r : *Roofs) {
        const auto& roof = *static_cast<const TElmRoof*>(r);
        for (TBunObject* s : *roof.Skylights) {
            const auto& skylight = *static_cast<const TElmSkylight*>(s);
            if (skylight.skType == TSkylightType::stRoofWindow && skylight.elOpeningArea > 0)
                cards.RoofWindow(roof, skylight);
        }
    }
    SetFloorCeilingSide(fcsFloor);
    dv.FloorCeilings->WriteOpeningCards(cards.Counter());
    SetFloorCeilingSide(fcsCeiling);
    dv.FloorCeilings->WriteOpeningCards(cards.Counter());
    SetFloorCeilingSide(fcsNeither);
    CheckEngineLimit("Zone (" + boName + ")", cards.Count(), EngineDeckLimits::Openings, "ventilation openings");
}

}  // namespace zor
