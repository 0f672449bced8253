// Zone cards of the deck (data type 3): zones, elements, ventilation openings, schedules, controls,
// ceiling fans and temperature-distribution requests; the end card's checks.
#include "deck/zones_deck.h"

#include <algorithm>

#include "deck/deck.h"
#include "deck/decktables.h"
#include "base/pathnumbers.h"

namespace kelvra {

namespace {

// A number on a card that selects an optional table entry: 0 means none, 1..limit an entry.
int optionalIndex(float value, int limit) {
  const int v = cutToInteger(value);
  if (v < 0 || v > limit) throw IllegalData("index " + std::to_string(v) + " outside 0.." + std::to_string(limit));
  return v;
}

// Fields are six columns wide from column 9: field 0 is columns 9 to 14, field 14 is columns 93 to
// 98. The caller's array must hold count values.
void readFields(const Card& c, int count, float* out) {
  for (int k = 0; k < count; ++k) out[k] = c.real(9 + 6 * k, 14 + 6 * k);
}

// The text must end in a blank, because the zone number is joined directly to it in the second
// message.
[[noreturn]] void stopWithZone(const EngineState& s, const std::string& text, int z) {
  ListLine l;
  l << text << z;
  stopForDeck(s.deckPath, l, text + std::to_string(z));
}

// The type doubles as the mark of a zone card: zoneCard stores it only after isZoneType has
// accepted it, so it stays empty until then.
bool hasZoneCard(const EngineState& s, int z) { return !s.names.zoneType(z).empty(); }

// The match is exact, capitals included. Each of the four names fills the six columns of the
// field, so no padding has to be cut.
bool isZoneType(const std::string& t) { return t == "Normal" || t == "AirGpT" || t == "RoofSA" || t == "SubFlA"; }

// Zone 0 stands for no zone and is passed over, so callers can hand on an optional zone number
// without testing it.
void markHeatSlot(EngineState& s, int z) {
  if (z >= 1) s.bss.ownslot(z) = 1;
}

// Everything is read and checked before the first value is stored, so a refused card leaves the
// zone as it was. A second card for the same zone overwrites the first, except that wsredMax keeps
// the larger factor.
void zoneCard(EngineState& s, int z, const Card& c) {
  std::string name = c.text(9, 23);
  const float vol = c.real(24, 29), a = c.real(30, 35), b = c.real(36, 41), wsred = c.real(42, 47);
  const std::string type = c.text(48, 53);
  const int estsg = c.integer(54, 59);
  const float v1 = c.real(60, 65), v2 = c.real(66, 71), v3 = c.real(72, 77);
  const int tempFlag = c.integer(78, 83);
  if (vol < 0.0f || a < 0.0f || b < 0.0f) throw IllegalData("negative volume or infiltration");
  if (!isZoneType(type)) stopWithZone(s, "Zone type not recognised: zone ", z);
  auto& sp = s.specialzones;
  // The meaning of the last three values depends on the type: AirGpT names one zone, RoofSA and
  // SubFlA name two and use the third value as remis. A Normal zone names none, and both entries
  // stay 0.
  int named[2] = {0, 0};
  if (type == "AirGpT") {
    named[0] = optionalIndex(v1, limits::kZones);
  } else if (type == "RoofSA" || type == "SubFlA") {
    named[0] = optionalIndex(v1, limits::kZones);
    named[1] = optionalIndex(v2, limits::kZones);
  }

  // Nine blanks, ZON and a three-column number make up the 15 characters of a zone name.
  if (name.find_first_not_of(' ') == std::string::npos) name = "         ZON" + fmtI(z, 3);
  s.names.zoneName(z) = name;
  s.names.zoneType(z) = type;
  s.zones.zvol(z) = vol;
  s.wininf.infa(z) = a;
  s.wininf.infb(z) = b;
  s.wind.wsred(z) = wsred;
  s.wind.wsredMax = std::max(s.wind.wsredMax, wsred);
  if (type == "AirGpT") {
    sp.botz(z) = named[0];
  } else if (type == "RoofSA") {
    sp.ceilz(z) = named[0];
    sp.roofz(z) = named[1];
    s.roofspaces.remis(z) = v3;
  } else if (type == "SubFlA") {
    sp.florz(z) = named[0];
    sp.grndz(z) = named[1];
    s.subflspaces.remis(z) = v3;
  }
  if (tempFlag == 0) {
    auto& p = s.prin2;
    bool listed = false;
    // A repeated card must not list its zone twice: tempz has one entry per zone, and duplicates
    // could run past its end.
    for (int k = 1; k <= p.ntempz; ++k) listed = listed || p.tempz(k) == z;
    if (!listed) p.tempz(++p.ntempz) = z;
  }
  s.bss.estsg(z) = estsg;
  s.zn.infiltration(z) = a != 0.0f ? 1 : 0;
  // A Normal zone with B equal to 0 gets no slot here but may still get one from its other cards.
  // For the special types the zones they name are marked as well.
  if (b != 0.0f || type != "Normal") markHeatSlot(s, z);
  if (type != "Normal") {
    markHeatSlot(s, named[0]);
    markHeatSlot(s, named[1]);
  }
}

// One entry of the zone's element table; returns its position.
int addElement(EngineState& s, int z, int c, float area, float absI, float solar, int adj = 0, int path = 0) {
  // The caller must have checked that the zone has room for another element; elementCard does so
  // once for all kinds. Positions start at 1, and nzones rises to cover the zone even if its zone
  // card has not come yet.
  auto& b = s.bss;
  const int e = ++b.nel(z);
  b.elcon(e, z) = c;
  b.elarea(e, z) = area;
  b.elabsi(e, z) = absI;
  b.elshgf(e, z) = solar;
  b.eladjz(e, z) = adj;
  b.elpath(e, z) = path;
  s.zones.nzones = std::max(s.zones.nzones, z);
  return e;
}

// The construction number selects the kind of element. The bands are tested in ascending order and
// each one returns, so a test needs only its upper bound and the order must be kept. Optional
// indexes and table limits are checked before a counter is raised.
void elementCard(EngineState& s, int z, int c, const Card& card) {
  // The same field means different things in each band: the area is field 0 for a roof but field 2
  // for a wall, where fields 0 and 1 are height and width.
  float f[15];
  readFields(card, 15, f);
  // Only the first card is kept, cut to 80 characters, for checkZoneCards to quote if the zone
  // card never comes.
  if (s.names.firstElementCard(z).empty()) s.names.firstElementCard(z) = card.image().substr(0, 80);
  // Areas and their dimensions are never negative: the first field of every element, and the
  // width and area of windows and walls.
  const bool sized = c <= limits::kWindowConstructions || (c > limits::kWindowConstructions + limits::kSkylightConstructions && c <= 30);
  // Field 1 of skylights and field 2 of windows are azimuths, which may be negative, so they are
  // left out of the test.
  if (f[0] < 0.0f || (sized && (f[1] < 0.0f || (c > limits::kWindowConstructions && f[2] < 0.0f))))
    throw IllegalData("negative area or dimension");
  auto& h = s.shad;
  auto& zn = s.zn;
  if (s.bss.nel(z) >= limits::kElementsPerZone)
    throw IllegalData("more than " + std::to_string(limits::kElementsPerZone) + " element cards in zone " + std::to_string(z));

  if (c <= limits::kWindowConstructions) {
    int sch[6];
    for (int k = 0; k < 6; ++k) sch[k] = optionalIndex(f[3 + k], limits::kSchemes);
    const int curtain = optionalIndex(f[9], limits::kCurtains), blind = optionalIndex(f[10], limits::kBlinds);
    if (h.nwin(z) >= limits::kWindowsPerZone) stopWithZone(s, "TOO MANY WINDOWS IN ZONE ", z);
    // The card gives height and width, not the area. The product is formed in double and rounded
    // once to float.
    const int e = addElement(s, z, c, static_cast<float>(static_cast<double>(f[0]) * f[1]), 0.0f, 0.0f);
    // Two positions are in play: e counts all elements of the zone, w below only its windows. If a
    // wall card comes first, the first window has e = 2 and w = 1.
    s.bss.elheight(e, z) = f[0];
    const int w = ++h.nwin(z);
    h.winCons(z, w) = c;
    h.winHeight(z, w) = f[0];
    h.winWidth(z, w) = f[1];
    h.winArea(z, w) = static_cast<float>(static_cast<double>(f[0]) * f[1]);
    h.winAzim(z, w) = f[2];
    h.winHSSch1(z, w) = sch[0];
    h.winHSSch2(z, w) = sch[1];
    h.winVShSch(z, w) = sch[2];
    h.winScSch1(z, w) = sch[3];
    h.winScSch2(z, w) = sch[4];
    h.winScSch3(z, w) = sch[5];
    h.winCurtn(z, w) = curtain;
    h.winBlind(z, w) = blind;
    zn.glazed(z) = 1;
    markHeatSlot(s, z);
    return;
  }
  if (c <= limits::kWindowConstructions + limits::kSkylightConstructions) {
    // The kind is looked up at once, so the construction must be known before the element card;
    // until its kind is 3 the element is taken for a skylight.
    const bool roofWindow = s.skylight.kind(c - limits::kWindowConstructions) == 3;
    const int curtain = optionalIndex(f[3], limits::kCurtains), blind = optionalIndex(f[4], limits::kBlinds);
    int zonlit = 0, diff = 0, vtype = 0;
    // Zone lit, diffuser and shaft values apply to skylights only. For a roof window those fields
    // are neither checked nor used, and zeros are stored.
    if (!roofWindow) {
      zonlit = optionalIndex(f[5], limits::kZones);
      diff = cutToInteger(f[10]);
      vtype = cutToInteger(f[12]);
    }
    if (h.nsky(z) >= limits::kSkylightsPerZone) stopWithZone(s, "TOO MANY SKYLIGHTS IN ZONE ", z);
    addElement(s, z, c, f[0], 0.0f, 0.0f);
    const int k = ++h.nsky(z);
    h.skyCons(z, k) = c;
    h.skyArea(z, k) = f[0];
    h.skyAzim(z, k) = f[1];
    h.skySlope(z, k) = f[2];
    h.skyShadI(z, k) = curtain;
    h.skyShadE(z, k) = blind;
    h.skyZonlit(z, k) = zonlit;
    h.skyDiff(z, k) = diff;
    h.skyVType(z, k) = vtype;
    h.skyShLen(z, k) = roofWindow ? 0.0f : f[6];
    h.skyShArea(z, k) = roofWindow ? 0.0f : f[7];
    h.skyShRefl(z, k) = roofWindow ? 0.0f : f[8];
    h.skyShRes(z, k) = roofWindow ? 0.0f : f[9];
    h.skyVArea(z, k) = roofWindow ? 0.0f : f[11];
    if (roofWindow) zn.glazed(z) = 1;
    markHeatSlot(s, z);
    return;
  }
  if (c <= 30) {  // external walls, doors and opaque louvres
    int sch[5];
    for (int k = 0; k < 5; ++k) sch[k] = optionalIndex(f[7 + k], limits::kSchemes);
    const int louvre = cutToInteger(f[13]);
    if (h.nwall >= limits::kWallPaths) stopForDeck(s.deckPath, "TOO MANY WALL SOL-AIR PATHS");
    // Each wall card gets a sol-air path of its own, even if it repeats an earlier wall, because
    // the path also holds its size and shading schemes.
    const int p = ++h.nwall;
    h.wallHeight(p) = f[0];
    h.wallWidth(p) = f[1];
    h.wallAzim(p) = f[3];
    h.wallAbsE(p) = f[4];
    h.wallEmiss(p) = f[6];
    h.wallHShSch(p) = sch[0];
    h.wallVShSch(p) = sch[1];
    h.wallScSch1(p) = sch[2];
    h.wallScSch2(p) = sch[3];
    h.wallScSch3(p) = sch[4];
    addElement(s, z, c, f[2], f[5], f[12], 0, p);
    // The louvre keeps its path and construction so that openingCard can later bind an opening to
    // it.
    if (louvre == 1) {
      const int i = ++h.nlouvre(z);
      h.louvrePath(z, i) = p;
      h.louvreCons(z, i) = c;
    }
    return;
  }
  if (c <= 40) {  // roofs share a path with roofs of the same orientation and surface
    int p = 0;
    // The first path with exactly equal azimuth, slope, outside absorptance and emissivity is
    // reused; area and construction do not matter. Two roofs with slope 20 and otherwise equal
    // values share path 1, and a third with slope 25 gets path 2.
    for (int q = 1; q <= h.nroof && p == 0; ++q)
      if (h.roofAzim(q) == f[1] && h.roofSlope(q) == f[2] && h.roofAbsE(q) == f[3] && h.roofEmiss(q) == f[5]) p = q;
    if (p == 0) {
      if (h.nroof >= limits::kRoofPaths) stopForDeck(s.deckPath, "TOO MANY ROOF SOL-AIR PATHS");
      p = ++h.nroof;
      h.roofAzim(p) = f[1];
      h.roofSlope(p) = f[2];
      h.roofAbsE(p) = f[3];
      h.roofEmiss(p) = f[5];
    }
    addElement(s, z, c, f[0], f[4], f[6], 0, p);
    s.bss.ceilsum(z) += f[6];
    return;
  }
  if (c <= 50) {  // floors on the ground
    addElement(s, z, c, f[0], f[1], f[2]);
    s.bss.floorsum(z) += f[2];
    return;
  }
  if (c <= 140) {  // floors, ceilings and walls between zones
    const int adj = optionalIndex(f[2], limits::kZones);
    addElement(s, z, c, f[0], f[1], f[3], adj);
    // Numbers 51 to 80 count towards the floor sum and 81 to 110 towards the ceiling sum; 111 to
    // 140 are walls and count towards neither.
    if (c <= 80) s.bss.floorsum(z) += f[3];
    else if (c <= 110) s.bss.ceilsum(z) += f[3];
    // The air gap's data come from the element that faces the zone named on the AirGpT card. That
    // zone card, the construction and its material must therefore be read before this card. The
    // resistances are those of the second layer, or 0 if its material number is outside the table.
    if (s.names.zoneType(z) == "AirGpT" && adj == s.specialzones.botz(z)) {
      const int m = s.bss.lmat(c, 2);
      const bool known = m >= 1 && m <= limits::kMaterials;
      s.airgaps.res1(z) = known ? s.cr.mres(m) : 0.0f;
      s.airgaps.res2(z) = known ? s.cr.mres2(m) : 0.0f;
      s.airgaps.area(z) = f[0];
    }
    return;
  }
  addElement(s, z, c, f[0], f[1], f[2]);  // surfaces within the zone
  // Other surfaces within the zone add to neither sum.
  if (kFloorsWithinZone.contains(c)) s.bss.floorsum(z) += f[2];
  else if (kCeilingsWithinZone.contains(c)) s.bss.ceilsum(z) += f[2];
}

void generalVentilationCard(EngineState& s, int z, const Card& card) {
  float f[13];
  readFields(card, 13, f);
  auto& g = s.airflow.geo;
  // A floor at 3.0 with a height of 2.4 gives a ceiling at 5.4, a half height of 1.2 and a middle
  // at 4.2.
  g.zfloor(z) = f[0];
  g.zheight(z) = f[1];
  g.zceil(z) = f[0] + f[1];
  g.zhalf(z) = 0.5f * f[1];
  g.zmid(z) = f[0] + 0.5f * f[1];
  s.airflow.flow.msupply(z) = f[2];
  // Exhaust is kept with the opposite sign to supply, so that a positive number on the card
  // becomes a negative flow.
  s.airflow.flow.mexhaust(z) = -f[3];
  auto& p = s.airflow.pressure;
  // The reference zone is the one with the lowest middle so far. The comparison is strict, so
  // among equal heights the zone read first stays.
  if (g.zmid(z) < p.lowestMid) {
    p.lowestMid = g.zmid(z);
    p.irefz = z;
  }
  markHeatSlot(s, z);
}

void openingCard(EngineState& s, int z, int item, const Card& card) {
  float f[13];
  readFields(card, 13, f);
  const int cpIndx = cutToInteger(f[5]), type = cutToInteger(f[6]), adj = optionalIndex(f[8], limits::kZones);
  const int conTyp = cutToInteger(f[9]), contrl = cutToInteger(f[11]), louvre = cutToInteger(f[12]);
  auto& a = s.airflow;
  // Checked before any counter or list changes, as the opening tables have a fixed number of
  // places per zone.
  if (a.open1.nopen(z) >= limits::kOpeningsPerZone) {
    ListLine l;
    l << "TOO MANY VENTILATION OPENINGS IN ZONE " << z << ", MAX. = " << limits::kOpeningsPerZone;
    stopForDeck(s.deckPath, l,
                "TOO MANY VENTILATION OPENINGS IN ZONE " + std::to_string(z) + ", MAX. = " +
                    std::to_string(limits::kOpeningsPerZone));
  }
  auto& v = a.ventzones;
  if (item == 301) {
    // Item 301 alone enters the zone in the list of ventilated zones, and the search keeps a zone
    // with several such openings from being listed again.
    bool listed = false;
    for (int k = 1; k <= v.nvzone; ++k) listed = listed || v.vzone(k) == z;
    if (!listed) v.vzone(++v.nvzone) = z;
    v.venton(z) = 1;
  }
  const int n = ++a.open1.nopen(z);
  a.geo.owidth(z, n) = f[0];
  a.open1.ocd(z, n) = f[1];
  // The card gives a percentage: 50 becomes 0.5.
  a.open1.ofrac(z, n) = static_cast<float>(static_cast<double>(f[2]) / 100.0);
  a.geo.olow(z, n) = f[3];
  a.geo.ohigh(z, n) = f[4];
  a.outdoor.ocpset(z, n) = cpIndx;
  a.type.otype(z, n) = type;
  a.open1.oexp(z, n) = f[7];
  a.type.oadj(z, n) = adj;
  a.type.oconn(z, n) = conTyp;
  // Without a positive height on the card the opening sits at the middle of its zone. That value
  // comes from card 300, which must then precede the opening cards.
  a.geo.omid(z, n) = f[10] > 1e-20f ? f[10] : a.geo.zmid(z);
  if (type > 1) a.horizontalopenings.present = 1;
  if (adj == 0) v.extvent(z) = 1;
  // A control number other than 0 clears ooper for this opening and marks the whole zone as
  // controlled.
  a.type.ooper(z, n) = contrl == 0 ? 1 : 0;
  if (contrl != 0) {
    a.type.zfixed(z) = 1;
    a.type.controlled(z) = 1;
  }
  if (louvre == 1) {
    // The opening belongs to the next opaque louvre of the zone; none left binds nothing.
    auto& h = s.shad;
    // The count of bound openings picks the louvre: the second louvre opening takes the zone's
    // second louvre. Wall cards must come first, since a louvre read later is not given to an
    // opening already read. The count rises even when no louvre is left.
    const int i = ++h.louvreBound(z);
    a.type.olouvrePath(z, n) = i <= h.nlouvre(z) ? h.louvrePath(z, i) : 0;
    a.type.olouvreConstruction(z, n) = i <= h.nlouvre(z) ? h.louvreCons(z, i) : 0;
    if (a.type.olouvrePath(z, n) != 0) a.type.zlouvre(z) = 1;
  }
}

// Twelve hourly values of cards 401 to 504: hours 1-12 or 13-24, hour 24 kept as hour 0.
template <class Store>
void hourlyCard(const Card& card, bool secondHalf, Store store) {
  float f[12];
  readFields(card, 12, f);
  // On a first-half card k = 0 is hour 1 and k = 11 is hour 12. On a second-half card k = 0 is
  // hour 13 and k = 11 is 24 % 24 = 0.
  for (int k = 0; k < 12; ++k) store((k + 1 + (secondHalf ? 12 : 0)) % 24, f[k]);
}

// Fills four rows of the control table from the given first row: 1 to 4 for card 601, 5 to 8 for
// card 602. Only an hour other than 0 earns the zone its heat-input slot; temperature and solar
// limits alone do not.
void coveringCard(EngineState& s, int z, int first, const Card& card) {
  const int closeHour = card.integer(9, 14), openHour = card.integer(15, 20);
  const float temp = card.real(21, 26), solar = card.real(27, 32);
  s.var.v(first, z) = static_cast<float>(closeHour);
  s.var.v(first + 1, z) = static_cast<float>(openHour);
  s.var.v(first + 2, z) = temp;
  s.var.v(first + 3, z) = solar;
  if (closeHour != 0 || openHour != 0) markHeatSlot(s, z);
}

void fanCard(EngineState& s, int z, const Card& card) {
  const float v = card.real(9, 14), power = card.real(15, 20);
  const int flag = card.integer(21, 26);
  if (v > limits::kMaxFanSpeed) {
    ListLine l;
    l << "ERROR: Ceiling fan air speed for zone " << z << " too large. Max. value = 1.5";
    stopForDeck(s.deckPath, l, "ERROR: Ceiling fan air speed for zone " + std::to_string(z) + " too large. Max. value = 1.5");
  }
  auto& f = s.ceilingfans;
  f.speed(z) = v;
  f.power(z) = power;
  f.coolFlag(z) = flag;
  // The benefit starts from 0 at a speed of 0.2 and rises ever more slowly: at 1.2, d is 1.0 and
  // the benefit about 6.0 - 1.6 = 4.4. At or below 0.2 the fan counts as not effective.
  if (v > 0.2f) {
    const double d = static_cast<double>(v) - 0.2;
    f.effective(z) = 1;
    f.benefit(z) = static_cast<float>(6.0 * d - 1.6 * d * d);
  } else {
    f.effective(z) = 0;
    f.benefit(z) = 0.0f;
  }
}

void requestCard(EngineState& s, int z, const Card& card) {
  const int first = card.realAsInteger(9, 14);
  int last = card.realAsInteger(15, 20);
  // Only the last hour may be written as 24. A request from 20 to 24 is kept as 20 and 0, so the
  // last hour can be smaller than the first.
  if (last == 24) last = 0;
  if (first < 0 || first > 23 || last < 0 || last > 23)
    throw IllegalData("temperature-distribution hours outside 0..24");
  auto& p = s.prin2;
  if (p.ndist >= limits::kTempDistRequests)
    throw IllegalData("more than " + std::to_string(limits::kTempDistRequests) + " temperature-distribution requests");
  const int r = ++p.ndist;
  p.distZone(r) = z;
  p.distFirst(r) = first;
  p.distLast(r) = last;
}

}  // namespace

// Returns false for an item number outside the known ranges, leaving the response to the caller,
// and true for cards that are used or deliberately passed over. The bands that are passed over are
// sorted out before the zone number is checked, so a bad zone number on them does not stop the
// run.
bool readZoneCard(EngineState& s, const Card& card) {
  const int zoneNumber = card.integer(3, 5);
  const int item = card.integer(6, 8);
  const bool known = (item >= 0 && item <= limits::kConstructions) || (item >= 300 && item <= 700) || item == 701 ||
                     item == 801;
  if (!known) return false;
  if ((item >= 405 && item <= 500) || (item >= 505 && item <= 600)) {
    // Their values are not used, but any card of the gains and thermostat bands gives the zone
    // its heat-input slot, as the used ones do.
    if (zoneNumber >= 1 && zoneNumber <= limits::kZones) markHeatSlot(s, zoneNumber);
    return true;
  }
  if (item >= 606 && item <= 700) return true;
  // Gain cards for zones above the limit are ignored, while a zone number below 1 still fails the
  // check that follows.
  if (item >= 401 && item <= 404 && zoneNumber > limits::kZones) return true;
  // From here on z is a valid index for the per-zone tables, and the card functions rely on it
  // without testing again.
  const int z = checkedIndex(zoneNumber, limits::kZones);

  if (item == 0) zoneCard(s, z, card);
  else if (item <= limits::kConstructions) elementCard(s, z, item, card);
  else if (item == 300) generalVentilationCard(s, z, card);
  else if (item <= 400) openingCard(s, z, item, card);
  else if (item <= 404) {
    // Cards 401 and 402 hold sensible gains, 403 and 404 latent ones; the even number of each pair
    // is the second half of the day.
    Vec2<float>& table = item <= 402 ? s.zn.gainS : s.zn.gainL;
    hourlyCard(card, item % 2 == 0, [&](int hour, float v) { table(hour, z) = v; });
    markHeatSlot(s, z);
  } else if (item <= 502) {
    // A 0 on the card means no limit and becomes -99, so a heating limit of exactly 0 cannot be
    // asked for. Cooling does the same with 99.
    hourlyCard(card, item == 502, [&](int hour, float v) { s.sysa.heat(hour, z) = v == 0.0f ? -99.0f : v; });
    s.sysa.heated(z) = 1;
    s.sysa.hvac = 1;
    markHeatSlot(s, z);
  } else if (item <= 504) {
    hourlyCard(card, item == 504, [&](int hour, float v) { s.sysa.cool(hour, z) = v == 0.0f ? 99.0f : v; });
    s.sysa.cooled(z) = 1;
    s.sysa.hvac = 1;
    markHeatSlot(s, z);
  } else if (item == 601) coveringCard(s, z, 1, card);
  else if (item == 602) coveringCard(s, z, 5, card);
  else if (item == 603 || item == 604) {
    const float temp = card.real(9, 14), solar = card.real(15, 20);
    const int first = item == 603 ? 9 : 11;
    s.var.v(first, z) = temp;
    s.var.v(first + 1, z) = solar;
  } else if (item == 605) {
    const int on = card.integer(9, 14), off = card.integer(15, 20);
    float f[4];
    for (int k = 0; k < 4; ++k) f[k] = card.real(21 + 6 * k, 26 + 6 * k);
    // Rows 13 and 14 take the hours and rows 15 to 18 the four numbers. endOfDeckChecks looks at
    // the last two, rows 17 and 18.
    s.var.v(13, z) = static_cast<float>(on);
    s.var.v(14, z) = static_cast<float>(off);
    for (int k = 0; k < 4; ++k) s.var.v(15 + k, z) = f[k];
    if (on != 0 || off != 0) markHeatSlot(s, z);
  } else if (item == 701) fanCard(s, z, card);
  else requestCard(s, z, card);
  return true;
}

namespace {

// The tables are sized for every zone the deck names, by a zone card or an element card.
void countNamedZones(EngineState& s) {
  // Element cards have already raised nzones in addElement; this adds zones that have only a zone
  // card. It can run repeatedly, as the maximum never falls.
  for (int z = 1; z <= limits::kZones; ++z)
    if (hasZoneCard(s, z)) s.zones.nzones = std::max(s.zones.nzones, z);
}

}  // namespace

void checkZoneCards(EngineState& s) {
  // Every zone up to the last one needs its zone card: its name, volume and type.
  countNamedZones(s);
  // A separate first pass, so that a missing zone card is reported with the element card that
  // needs it. If zones 1 and 4 are complete, 2 has no cards and 3 has only elements, the stop
  // names zone 3 and quotes its card.
  for (int z = 1; z <= s.zones.nzones; ++z) {
    const std::string& card = s.names.firstElementCard(z);
    if (hasZoneCard(s, z) || card.empty()) continue;
    ListLine l;
    l << "ELEMENT CARD FOR ZONE" << z << " WHICH HAS NO ZONE CARD: " << card;
    stopForDeck(s.deckPath, l, "Element card for zone " + std::to_string(z) + ", which has no zone card: " + card);
  }
  // What remains are gaps in the numbering. As nzones is at least 1, a deck without any zone card
  // stops here for zone 1.
  for (int z = 1; z <= s.zones.nzones; ++z)
    if (!hasZoneCard(s, z)) stopWithZone(s, "NO ZONE CARD FOR ZONE ", z);
}

void endOfDeckChecks(EngineState& s) {
  countNamedZones(s);
  // At least one zone card must have had the temperature flag 0.
  if (s.prin2.ntempz == 0) stopForDeck(s.deckPath, "NO ZONES AVAILABLE FOR TEMPERATURE OUTPUT. RUN STOPPED");
  for (int z = 1; z <= s.zones.nzones; ++z) {
    // Openings and the last two values of card 605 exclude each other within a zone.
    if (s.airflow.open1.nopen(z) > 0 && (s.var.v(17, z) != 0.0f || s.var.v(18, z) != 0.0f))
      stopWithZone(s, "CONFLICTING VENTILATION DATA, ZONE ", z);
  }
  auto& y = s.sysa;
  // The list is rebuilt from the start, in ascending zone order, with each zone that has a heating
  // or a cooling thermostat card entered once.
  y.ncondz = 0;
  for (int z = 1; z <= s.zones.nzones; ++z)
    if (y.heated(z) != 0 || y.cooled(z) != 0) y.condz(++y.ncondz) = z;
}


}  // namespace kelvra
