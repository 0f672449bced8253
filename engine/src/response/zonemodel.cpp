/*
 * Prepares the zone model from the elements of each zone: it derives the geometry of roof spaces
 * and subfloors, spreads the sun entering a zone over its surfaces, and lists the weighted
 * responses through which each input slot acts on a zone. sizeZoneModelForDeck has to run before
 * the arrays are filled or read, and setupSpecialZones is a step of its own. buildDerivedTables
 * produces construction records, solar shares and zone path records in that order, because the
 * path builders read the elshgf values that distributeSolar sets.
 */
#include "response/zonemodel.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/constants.h"
#include "base/stop.h"
#include "response/exchange.h"
#include "base/fortran.h"
#include "response/response.h"
#include "response/tape52.h"

namespace kelvra {

namespace {

bool isWindow(int c) { return kWindows.contains(c); }
// The band is tested first, so kind is read only for a skylight, at an index counted from the last
// window number.
bool isRoofWindow(const EngineState& s, int c) { return kSkylights.contains(c) && s.skylight.kind(c - kWindows.last) == 3; }
bool isFloor(int c) { return kGroundFloors.contains(c) || kFloorsBetweenZones.contains(c) || kFloorsWithinZone.contains(c); }
bool isCeiling(int c) { return kRoofs.contains(c) || kCeilingsBetweenZones.contains(c) || kCeilingsWithinZone.contains(c); }
bool isSolarWall(int c) { return kExternalWalls.contains(c) || kWallsBetweenZones.contains(c) || kWallsWithinZone.contains(c) ||
                                kSurfacesWithinZone.contains(c); }

bool typeIs(const EngineState& s, int z, const char* word) { return s.names.zoneType(z).rfind(word, 0) == 0; }

// Floor and ceiling area of a zone, with the surfaces that a subfloor or roof space names.
void floorAndCeiling(const EngineState& s, int z, double& floor, double& ceiling) {
  floor = ceiling = 0.0;
  const bool sub = typeIs(s, z, "SubFlA"), roof = typeIs(s, z, "RoofSA");
  for (int e = 1; e <= s.bss.nel(z); ++e) {
    const int c = s.bss.elcon(e, z), adj = s.bss.eladjz(e, z);
    const double a = s.bss.elarea(e, z);
    if (isFloor(c)) floor += a;
    if (isCeiling(c)) ceiling += a;
    // An element without a neighbour must leave here, or it would match a special zone number that
    // is 0.
    if (adj == 0) continue;
    if (sub && adj == s.specialzones.grndz(z)) floor += a;
    if (sub && adj == s.specialzones.florz(z)) ceiling += a;
    if (roof && adj == s.specialzones.ceilz(z)) floor += a;
    if (roof && adj == s.specialzones.roofz(z)) ceiling += a;
  }
}

std::string recordName(const EngineState& s, int z) {
  // The substitute is 9 blanks, ZON and a number 3 wide, 15 characters in all, which fills the
  // name field of the record.
  std::string name = s.names.zoneName(z);
  // A blank name would read as the end record.
  if (name.find_first_not_of(' ') == std::string::npos) name = "         ZON" + fmtI(z, 3);
  return name;
}

// Callers depend on this not returning: setupSpecialZones would go on to divide by a roof count of
// 0, and distributeSolar by a floor area of 0.
[[noreturn]] void stopZone(const EngineState& s, const ListLine& l) {
  std::string plain = l.str();
  plain.erase(0, plain.find_first_not_of(' '));
  stopForDeck(s.deckPath, l, plain);
}

}  // namespace

// The material of the second layer alone sets the value: mres 0.16 gives 6.25. Fewer than two
// layers, a number out of range or a zero resistance give 0.
float partitionConductance(const EngineState& s, int c) {
  if (c < 1 || c > limits::kConstructions || s.bss.nlay(c) < 2) return 0.0f;
  const int m = s.bss.lmat(c, 2);
  if (m < 1 || m > limits::kMaterials || s.cr.mres(m) == 0.0f) return 0.0f;
  return 1.0f / s.cr.mres(m);
}

bool zoneHasGlazing(const EngineState& s, int z) {
  for (int e = 1; e <= s.bss.nel(z); ++e) {
    const int c = s.bss.elcon(e, z);
    if (isWindow(c) || isRoofWindow(s, c)) return true;
  }
  return false;
}

void sizeZoneModelForDeck(EngineState& s) {
  constexpr int Z = limits::kZones, E = limits::kElementsPerZone;
  Bss& b = s.bss;
  b.nel.resize(1, Z);
  b.elcon.resize(1, E, 1, Z);
  b.elarea.resize(1, E, 1, Z);
  b.elabsi.resize(1, E, 1, Z);
  b.elshgf.resize(1, E, 1, Z);
  b.eladjz.resize(1, E, 1, Z);
  b.elpath.resize(1, E, 1, Z);
  b.elheight.resize(1, E, 1, Z);
  b.floorsum.resize(1, Z);
  b.ceilsum.resize(1, Z);
  b.estsg.resize(1, Z);
  b.ownslot.resize(1, Z);
  // A new object is assigned before the sizing, so that no entry of an earlier deck remains.
  s.specialzones = Specialzones{};
  for (auto* v : {&s.specialzones.botz, &s.specialzones.ceilz, &s.specialzones.roofz, &s.specialzones.grndz,
                  &s.specialzones.florz})
    v->resize(1, Z);
  s.roofspaces = Roofspaces{};
  for (auto* v : {&s.roofspaces.ac, &s.roofspaces.lc, &s.roofspaces.hc0, &s.roofspaces.ar, &s.roofspaces.hr0,
                  &s.roofspaces.hx0, &s.roofspaces.pitch, &s.roofspaces.lr, &s.roofspaces.sect,
                  &s.roofspaces.remis})
    v->resize(1, Z);
  s.subflspaces = Subflspaces{};
  for (auto* v : {&s.subflspaces.ag, &s.subflspaces.lg, &s.subflspaces.hg0, &s.subflspaces.af,
                  &s.subflspaces.lf, &s.subflspaces.hf0, &s.subflspaces.hx0, &s.subflspaces.sect,
                  &s.subflspaces.remis})
    v->resize(1, Z);
  s.wininf = Wininf{};
  s.wininf.infa.resize(1, Z);
  s.wininf.infb.resize(1, Z);
}

void setupSpecialZones(EngineState& s) {
  const Bss& b = s.bss;
  const int nz = s.zones.nzones;
  constexpr float kDegToRad = kDegRadSingle;
  for (int r = 1; r <= nz; ++r) {
    if (!typeIs(s, r, "RoofSA")) continue;
    Roofspaces& rs = s.roofspaces;
    const int c = s.specialzones.ceilz(r), t = s.specialzones.roofz(r);
    rs.ac(r) = rs.lc(r) = rs.hc0(r) = rs.ar(r) = rs.hr0(r) = rs.hx0(r) = 0.0f;
    for (int e = 1; e <= b.nel(r); ++e) {
      const int adj = b.eladjz(e, r);
      if (adj == 0) continue;
      if (adj == c) {
        rs.ac(r) += b.elarea(e, r);
        // The length follows the running sum, so after the last matching element it belongs to the
        // whole area: parts of 16 and 20 end in sqrt(36) = 6. The conductance is that of the last
        // matching element.
        rs.lc(r) = std::sqrt(rs.ac(r));
        rs.hc0(r) = partitionConductance(s, b.elcon(e, r));
      } else if (adj == t) {
        rs.ar(r) += b.elarea(e, r);
        rs.hr0(r) = partitionConductance(s, b.elcon(e, r));
      }
    }
    // hx0 comes from the partition that joins the roof zone directly to the ceiling zone. t serves
    // as an index here, so its range is checked first.
    if (t >= 1 && t <= nz)
      for (int e = 1; e <= b.nel(t); ++e)
        if (b.eladjz(e, t) == c) rs.hx0(r) = partitionConductance(s, b.elcon(e, t));

    // The roofs over the roof space: those of the roof zone and of the air gaps beside it.
    std::set<int> roofZones;
    if (t >= 1 && t <= nz) {
      // A set keeps a zone that is reached through several neighbours from having its roofs
      // counted twice.
      roofZones.insert(t);
      for (int e = 1; e <= b.nel(t); ++e) {
        const int y = b.eladjz(e, t);
        if (y < 1 || y > nz) continue;
        for (int g = 1; g <= b.nel(y); ++g) {
          const int a = b.eladjz(g, y);
          if (a >= 1 && a <= nz && typeIs(s, a, "AirGpT")) roofZones.insert(a);
        }
      }
    }
    double slopes = 0.0;
    int roofs = 0;
    for (int zone : roofZones)
      for (int e = 1; e <= b.nel(zone); ++e) {
        const int path = b.elpath(e, zone);
        // roofSlope is read only for a path within 1 to nroof. Other roofs take no part in the
        // mean, which goes by number and not by area.
        if (!kRoofs.contains(b.elcon(e, zone)) || path < 1 || path > s.shad.nroof) continue;
        slopes += s.shad.roofSlope(path);
        ++roofs;
      }
    if (roofs == 0) {
      ListLine l;
      l << "ZONE " << t << " HAS NO ROOFS";
      stopZone(s, l);
    }
    const float pitch = static_cast<float>(slopes / roofs);
    // From 90 degrees on, the cosine that lr divides by is no longer positive.
    if (pitch >= 90.0f) {
      ListLine l;
      l << "AVERAGE ROOF PITCH IN ZONE " << t << " IS 90 DEGREES OR GREATER!";
      stopZone(s, l);
    }
    rs.pitch(r) = pitch;
    const double lc = rs.lc(r), th = static_cast<double>(pitch * kDegToRad);
    rs.lr(r) = static_cast<float>(0.5 * lc / std::cos(th));
    // The section is a triangle over the base lc: with lc 8 and a pitch of 45 degrees the height
    // is 4 and the area 0.25 * 64 * 1 = 16. A flat roof would give 0, so it gets 1.5 * lc.
    rs.sect(r) = static_cast<float>(pitch <= 0.0f ? 1.5 * lc : 0.25 * lc * lc * std::tan(th));
  }

  for (int p = 1; p <= nz; ++p) {
    if (!typeIs(s, p, "SubFlA")) continue;
    Subflspaces& sf = s.subflspaces;
    const int f = s.specialzones.florz(p), g = s.specialzones.grndz(p);
    sf.ag(p) = sf.lg(p) = sf.hg0(p) = sf.af(p) = sf.lf(p) = sf.hf0(p) = sf.hx0(p) = 0.0f;
    for (int e = 1; e <= b.nel(p); ++e) {
      const int adj = b.eladjz(e, p);
      if (adj == 0) continue;
      if (adj == g) {
        sf.ag(p) += b.elarea(e, p);
        sf.lg(p) = std::sqrt(sf.ag(p));
        sf.hg0(p) = partitionConductance(s, b.elcon(e, p));
      } else if (adj == f) {
        // The floor length, like the ground length, comes from the summed area.
        sf.af(p) += b.elarea(e, p);
        sf.lf(p) = std::sqrt(sf.af(p));
        sf.hf0(p) = partitionConductance(s, b.elcon(e, p));
      }
    }
    if (f >= 1 && f <= nz)
      for (int e = 1; e <= b.nel(f); ++e)
        if (b.eladjz(e, f) == g) sf.hx0(p) = partitionConductance(s, b.elcon(e, f));
    // Without ground area the length is 0, and the section is set to 0 instead of dividing by it.
    sf.sect(p) = sf.lg(p) > 0.0f ? s.zones.zvol(p) / sf.lg(p) : 0.0f;
  }
}

void distributeSolar(EngineState& s) {
  Bss& b = s.bss;
  for (int z = 1; z <= s.zones.nzones; ++z) {
    // Zones left out here keep the elshgf values they already have.
    if (b.estsg(z) == 0 || !zoneHasGlazing(s, z)) continue;
    double heights = 0.0, aw = 0.0, ar = 0.0, walls = 0.0, wallAbs = 0.0, floors = 0.0, floorAbs = 0.0,
           ceilings = 0.0, ceilAbs = 0.0, perimeterWalls = 0.0, innerWalls = 0.0;
    int windows = 0;
    for (int e = 1; e <= b.nel(z); ++e) {
      const int c = b.elcon(e, z);
      const double a = b.elarea(e, z), abs = b.elabsi(e, z);
      if (isWindow(c)) {
        heights += b.elheight(e, z);
        ++windows;
        aw += a;
      }
      if (isRoofWindow(s, c)) ar += a;
      if (isSolarWall(c)) {
        walls += a;
        wallAbs += a * abs;
        if (kWallsWithinZone.contains(c)) innerWalls += a;
        else perimeterWalls += a;
      }
      if (isFloor(c)) {
        floors += a;
        floorAbs += a * abs;
      }
      if (isCeiling(c)) {
        ceilings += a;
        ceilAbs += a * abs;
      }
    }
    double hw = windows > 0 ? heights / windows : (ar > 0.0 ? std::sqrt(ar) : 0.0);
    double F = 0.0, C = 0.0;
    floorAndCeiling(s, z, F, C);
    const double V = s.zones.zvol(z);
    if (F == 0.0 || V == 0.0) {
      ListLine l;
      l << " Zone " << z << " HAS GLAZING BUT ZERO FLOOR AREA OR VOLUME. CALCULATION STOPPED";
      stopZone(s, l);
    }
    // The zone is replaced by a box with its floor area and volume. The perimeter comes from the
    // perimeter walls and windows, else from the inner walls, else from a square floor.
    const double H = V / F, side = 4.0 * std::sqrt(F);
    double P;
    if (perimeterWalls > 0.0) P = (perimeterWalls + aw) / H;
    else if (innerWalls > 0.0) P = innerWalls / H;
    else P = side;
    // Finds the sides of a rectangle with area F and perimeter P. For F = 12 and P = 14: q = 14 -
    // sqrt(196 - 192) = 12, so sb = 3 and sa = 4. A perimeter too short for the area would make
    // the root's argument negative; q = P then keeps the area but not the perimeter.
    const double q = P <= side ? P : P - std::sqrt(P * P - 16.0 * F);
    const double sa = 4.0 * F / q, sb = q / 4.0;
    const double l1 = std::min(sa, sb), l2 = std::max(sa, sb);
    const double aWall = walls > 0.0 ? wallAbs / walls : 0.0;
    const double aFloor = floors > 0.0 ? floorAbs / floors : 0.0;
    const double aCeil = ceilings > 0.0 ? ceilAbs / ceilings : 0.0;
    double ww = hw > 0.0 ? (aw + ar) / hw : 0.0;
    // Keeps the window smaller than the box. ww has already been taken from the height before this
    // cut.
    if (hw >= H) hw = 0.99 * H;
    if (ww >= l2) ww = 0.99 * l2;
    exchangefactors(s, static_cast<float>(l1), static_cast<float>(l2), static_cast<float>(H), static_cast<float>(ww),
                    static_cast<float>(hw), static_cast<float>(aFloor), static_cast<float>(aWall),
                    static_cast<float>(aCeil), 0.86f);
    // The call above leaves its result in s.exchange and the next zone's call replaces it, so B
    // has to be used up within this pass.
    const FMatrix& B = s.exchange.b;
    // The sun is taken to strike the floor first: the floor absorbs aFloor, and the rest spreads
    // by row 5 of B. With aFloor 0.6 and B(5, 5) 0.05 the floors get 0.4 * 0.05 + 0.6 = 0.62,
    // shared by area. B(5, 6) goes to no element.
    const double reflected = 1.0 - aFloor;
    const double toWalls = static_cast<double>(B(5, 1)) + B(5, 2) + B(5, 3) + B(5, 7);
    for (int e = 1; e <= b.nel(z); ++e) {
      const int c = b.elcon(e, z);
      const double a = b.elarea(e, z);
      if (isSolarWall(c)) {
        b.elshgf(e, z) = walls > 0.0 ? static_cast<float>(reflected * a * toWalls / walls) : 0.0f;
      } else if (isFloor(c)) {
        b.elshgf(e, z) = static_cast<float>((reflected * B(5, 5) + aFloor) * a / F);
      } else if (isCeiling(c)) {
        b.elshgf(e, z) = C > 0.0 ? static_cast<float>(reflected * a * B(5, 4) / C) : 0.0f;
      }
    }
  }
}

namespace {

struct Builder {
  ZonePath path;
  void add(int code, float weight) {
    path.codes.push_back(code);
    path.weights.push_back(weight);
  }
};

// The solar fraction of the element of zone j that faces element e of zone z from the other side.
float facingSolarFraction(const EngineState& s, int z, int e, int j) {
  const Bss& b = s.bss;
  const int c = b.elcon(e, z);
  Band facing{0, -1};
  if (kFloorsBetweenZones.contains(c)) facing = kCeilingsBetweenZones;
  else if (kCeilingsBetweenZones.contains(c)) facing = kFloorsBetweenZones;
  else if (kWallsBetweenZones.contains(c)) facing = kWallsBetweenZones;
  float found = 0.0f;  // no facing element: no share of the neighbour's sun
  for (int g = 1; g <= b.nel(j); ++g) {
    const int cg = b.elcon(g, j);
    // The two sides of a partition match only if their areas are exactly equal; with several
    // matches the last one counts.
    if (facing.contains(cg) && b.eladjz(g, j) == z && b.elarea(g, j) == b.elarea(e, z)) found = b.elshgf(g, j);
  }
  return found;
}

// The air exchange of zone z with outdoors as a conductance (W/K); 0 without infiltration data.
double infiltrationConductance(const EngineState& s, int z) {
  const double V = s.zones.zvol(z), A = s.wininf.infa(z);
  if (A == 0.0) return 0.0;
  const bool special = typeIs(s, z, "RoofSA") || typeIs(s, z, "SubFlA");
  // The divisor lowers the flow of ordinary zones as A grows: A = 2 counts as 2 / 1.05, about
  // 1.90. Roof spaces and subfloors use A unreduced.
  return special ? V * A * kAirCapacityPerHour : V * A / (0.025 * A + 1.0) * kAirCapacityPerHour;
}

// Slot 0, the zone itself: its air exchange, every element and the lumped capacities.
Builder ownPath(const EngineState& s, int z) {
  const Bss& b = s.bss;
  const double V = s.zones.zvol(z);
  Builder r;
  if (s.wininf.infa(z) != 0.0) r.add(kItemInfiltration, static_cast<float>(infiltrationConductance(s, z)));
  for (int e = 1; e <= b.nel(z); ++e) {
    const int c = b.elcon(e, z);
    const float a = b.elarea(e, z);
    if (a == 0.0f || c < 1 || c > limits::kConstructions) continue;
    // The tests form a ladder on the upper ends of the bands, so the bands must stay in ascending
    // order.
    const int offset = c <= kGlazing.last               ? kItemOwnGlazing
                       : c <= kWallsBetweenZones.last ? kItemOwnOpaque
                       : c <= kWallsWithinZone.last   ? kItemOwnWallWithin
                                                      : kItemOwnSurfaceWithin;
    r.add(c + offset, a);
  }
  // The code is the identifier that rndriv lists for the lumped capacity, and the weight is the
  // zone volume.
  if (V > 0.0) r.add(kLumpedCapacity1, static_cast<float>(V));
  if (typeIs(s, z, "RoofSA")) r.add(kLumpedCapacity2, static_cast<float>(V));
  return r;
}

// The outdoor air: air exchange, glazing and slabs on the ground.
Builder outdoorPath(const EngineState& s, int z) {
  const Bss& b = s.bss;
  Builder r;
  if (s.wininf.infa(z) != 0.0) r.add(kItemInfiltrationOutdoor, static_cast<float>(infiltrationConductance(s, z)));
  for (int e = 1; e <= b.nel(z); ++e) {
    const int c = b.elcon(e, z);
    const float a = b.elarea(e, z);
    if (a == 0.0f) continue;
    // Roofs and external walls are absent because solAirPath handles them in slots of their own.
    if (kGlazing.contains(c)) r.add(c + kItemOutdoorGlazing, a);
    else if (kGroundFloors.contains(c)) r.add(c + kItemArea, a);
  }
  return r;
}

// Sol-air path p of the roofs or the external walls.
Builder solAirPath(const EngineState& s, int z, Band band, int p) {
  const Bss& b = s.bss;
  Builder r;
  for (int e = 1; e <= b.nel(z); ++e)
    if (band.contains(b.elcon(e, z)) && b.elpath(e, z) == p) r.add(b.elcon(e, z) + kItemArea, b.elarea(e, z));
  return r;
}

// The zone's own solar gain, shared over its surfaces.
Builder ownSolarPath(const EngineState& s, int z) {
  const Bss& b = s.bss;
  Builder r;
  double F = 0.0, C = 0.0;
  floorAndCeiling(s, z, F, C);
  for (int e = 1; e <= b.nel(z); ++e) {
    const int c = b.elcon(e, z);
    const float a = b.elarea(e, z), sf = b.elshgf(e, z);
    if (a == 0.0f) continue;
    if (kSunlitOpaque.contains(c)) {
      r.add(c + kItemSolar, sf);
    } else if (kWallsWithinZone.contains(c)) {
      // Sun on a wall inside the zone is split evenly between its two faces, which both belong to
      // the zone.
      r.add(c + kItemSolarFirstHalf, sf / 2.0f);
      r.add(c + kItemSolarSecondHalf, sf / 2.0f);
    } else if (kFloorsWithinZone.contains(c)) {
      r.add(c + kItemSolarWithin, sf);
      // The other side of such a floor counts as ceiling and takes ceilsum by area: a = 10, C = 40
      // and ceilsum = 0.2 give 0.05. Ceilings within the zone do the same with floorsum and F.
      r.add(c + kItemSolarWithinOther, C > 0.0 ? static_cast<float>(a * b.ceilsum(z) / C) : 0.0f);
    } else if (kCeilingsWithinZone.contains(c)) {
      r.add(c + kItemSolarWithin, sf);
      r.add(c + kItemSolarWithinOther, F > 0.0 ? static_cast<float>(a * b.floorsum(z) / F) : 0.0f);
    } else if (kSurfacesWithinZone.contains(c)) {
      r.add(c + kItemSolarWithin, sf);
      r.add(c + kItemSolarWithinOther, sf);
    }
  }
  return r;
}

// The solar gain of neighbour j reaching zone z through their partitions.
Builder neighbourSolarPath(const EngineState& s, int z, int j) {
  // The weight is the solar share on j's side of the partition, so the shares of all zones must be
  // set before paths are built.
  const Bss& b = s.bss;
  Builder r;
  for (int e = 1; e <= b.nel(z); ++e) {
    const int c = b.elcon(e, z);
    if (kBetweenZones.contains(c) && b.elarea(e, z) != 0.0f && b.eladjz(e, z) == j)
      r.add(c + kItemNeighbourSolar, facingSolarFraction(s, z, e, j));
  }
  return r;
}

// Conduction between zone z and zone j through their partitions.
Builder couplingPath(const EngineState& s, int z, int j) {
  const Bss& b = s.bss;
  Builder r;
  for (int e = 1; e <= b.nel(z); ++e) {
    const int c = b.elcon(e, z);
    if (kBetweenZones.contains(c) && b.elarea(e, z) != 0.0f && b.eladjz(e, z) == j) r.add(c + kItemArea, b.elarea(e, z));
  }
  return r;
}

}  // namespace

std::vector<ZonePath> zonePaths(const EngineState& s) {
  const int nz = s.zones.nzones;
  std::vector<ZonePath> out;
  for (int z = 1; z <= nz; ++z) {
    const std::string name = recordName(s, z);
    // Closes each path it keeps with the end item. An empty path is dropped unless always is set,
    // so a zone without elements still gets its slot 0.
    auto emit = [&](Builder r, int slot, bool always) {
      if (r.path.codes.empty() && !always) return;
      r.add(kItemEnd, 0.0f);
      r.path.zone = z;
      r.path.name = name;
      r.path.slot = slot;
      out.push_back(std::move(r.path));
    };
    emit(ownPath(s, z), 0, true);
    emit(outdoorPath(s, z), kSlotOutdoor, false);
    for (int p = 1; p <= s.shad.nroof; ++p) emit(solAirPath(s, z, kRoofs, p), kSlotRoofPaths + p, false);
    for (int p = 1; p <= s.shad.nwall; ++p) emit(solAirPath(s, z, kExternalWalls, p), kSlotWallPaths + p, false);
    if (zoneHasGlazing(s, z)) emit(ownSolarPath(s, z), slotOfPath(solarPath(z)), false);
    for (int j = 1; j <= nz; ++j)
      if (j != z && zoneHasGlazing(s, j)) emit(neighbourSolarPath(s, z, j), slotOfPath(solarPath(j)), false);
    if (s.bss.ownslot(z) != 0) {
      Builder r;
      r.add(kItemHeatInput, 1.0f);
      emit(r, slotOfPath(heatPath(z)), false);
    }
    for (int j = 1; j <= nz; ++j)
      if (j != z) emit(couplingPath(s, z, j), kSlotCoupling + j, false);
  }
  // The end record repeats the last path under a blank name and slot 0; without zones it holds
  // just the end item. Its name is what marks the end.
  ZonePath end = out.empty() ? ZonePath{} : out.back();
  end.zone = nz;
  end.name = std::string(15, ' ');
  end.slot = 0;
  if (out.empty()) {
    end.codes = {kItemEnd};
    end.weights = {0.0f};
  }
  out.push_back(end);
  return out;
}

void writeZonePathRecords(EngineState& s) {
  const auto paths = zonePaths(s);
  for (const auto& p : paths) {
    writeZonePathRecord(s.files.tape52, p.zone, p.name, p.slot, p.codes, p.weights);
    // nb counts from 1, so slot 0 marks nb(1). The blank-named end record marks nothing.
    if (p.slot >= 0 && p.slot + 1 <= 752 && p.name != std::string(15, ' ')) s.common.nb(p.slot + 1) = 1;
  }
}

void buildDerivedTables(EngineState& s) {
  if (s.bss.inputerror != 0) return;
  rndriv(s);
  // rndriv stops at an input error without writing its end record, so the error is tested again
  // before zone paths go on the tape.
  if (s.bss.inputerror != 0) return;
  distributeSolar(s);
  writeZonePathRecords(s);
}

}  // namespace kelvra
