/*
 * Models the water items of a household and works out what each fixture uses on an average day. A
 * fixture class registers its stored properties, gets starting values in InitObject, is given its
 * item type in AfterCreate and computes its use on request; nothing computed is cached.
 * Frequencies are converted to one period and divided by the days of that period. Showers, baths,
 * basins and toilets take their use from occupant records in the owning water system, matched by
 * code, so they count nothing outside a system. Efficiency ratings and hot water shares come from
 * lookup tables.
 */
#include "water/water.h"

#include <algorithm>
#include <cmath>

#include "objects/objectstream.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "water/watersystem.h"
#include "water/watertables.h"

namespace zor {

// Indexed by the water type, in the same order as kWaterTypeValues. The empty entries 0, 11 and 18
// belong to the three "none" values that open the indoor, outdoor and source groups.
const std::array<const char*, WaterTypeCount> gWaterTypeNames = {
    "", "Dishwasher", "Kitchen Sink & Tap", "Clothes Washer", "Laundry Tub & Tap", "Shower", "Bath", "Spa Bath",
    "Bathroom Basin & Tap", "Toilet", "Air Conditioner", "", "Swimming Pool", "Outdoor Spa", "Water Feature",
    "Garden", "Lawn", "Car Wash", "", "Rainwater Tank", "On-site Treatment System", "Greywater Diversion",
    "Bore Water", "Potable Water", "Stormwater"};
// Runs parallel to gWaterSourceValueNames. Potable Water has to stay first, because SourceEnumName
// falls back on entry 0.
const std::array<const char*, 5> gWaterSourceNames = {"Potable Water", "Bore Water", "Rainwater Tank",
                                                      "On-site Treatment", "Greywater"};
// These are the strings an item's waWaterSource holds; ListsSource compares with them exactly.
const std::array<const char*, 5> gWaterSourceValueNames = {"wawsPotable", "wawsBore", "wawsRain", "wawsOnSite",
                                                           "wawsGreywater"};
const std::array<const char*, 4> gWaterTreatmentNames = {"", "Sewerage", "On-site Treatment System", "Greywater"};
// The order is also that of the rows and columns in UseUnitFactor.
const std::array<const char*, 4> gUseUnitNames = {"Day", "Week", "Month", "Year"};
// The texts are more than captions: SetinVolumeType passes them to SpaBathVolume to get the fill
// volume, so a changed text must still be understood there.
const std::array<const char*, 3> gSpaSizeNames = {"Small (200 L)", "Medium (275 L)", "Large (350 L)"};
const std::array<const char*, 2> gAirConTypeNames = {"Entire House", "Single Room"};
const std::array<const char*, 2> gAirConCycleNames = {"Evaporative", "Refrigerative"};
const std::array<const char*, 3> gToiletTypeNames = {"Dual Flush", "Single Flush", "Composting"};
const std::array<const char*, 3> gCisternLeakNames = {"No Leaks", "Leaks Without Noise", "Leaks With Noise"};
const std::array<const char*, 2> gCarWashMethodNames = {"Bucket", "Hose"};
const std::array<const char*, 7> gGardenMethodNames = {"Do Not Water",
                                                       "By Drip Irrigation",
                                                       "By Hand - Bucket",
                                                       "By Hand - Hose",
                                                       "By Micro-spray Irrigation",
                                                       "By Sprinkler - Fixed Connections",
                                                       "By Sprinkler - Hose Connections"};
// Twice a day stands before once a day, matching wagf2 and wagf1 in kGardenFrequencyValues.
// Sorting one list without the other would shift the meaning of stored values.
const std::array<const char*, 8> gGardenFrequencyNames = {"Do Not Water",      "Twice a Day",       "Once a Day",
                                                          "Once every 2 days", "Once every 3 days", "Once a Week",
                                                          "Twice a Week",      "Three Times a Week"};
const std::array<const char*, 4> gCarWashFrequencyNames = {"Do Not Wash", "Once a Week", "Twice a Month",
                                                           "Once Month"};
const std::array<const char*, 4> gSeasonNames = {"Summer", "Autumn", "Winter", "Spring"};

namespace {

// Value names of the published enumerations, as project files store them.
const NameList kWaterTypeValues = {
    "wawIndoorNone", "wawDishwasher", "wawKitchenSink", "wawClothesWasher", "wawLaundryTub", "wawShower", "wawBath",
    "wawIndoorSpa", "wawBathroomBasin", "wawToilet", "wawAirCon", "wawOutdoorNone", "wawSwimmingPool",
    "wawOutdoorSpa", "wawWaterFeature", "wawGarden", "wawLawn", "wawCarWash", "wawWatersourceNone",
    "wawRainwaterTank", "wawOnsiteTreatmentSystem", "wawGreywaterDiversion", "wawBore", "wawPotable",
    "wawStormwater"};
// In enumeration order, as are the lists below; a value's position is its number, so new names may
// not be slipped in between without changing the enumeration too.
const NameList kTreatmentValues = {"wawdNone", "wawdSewerage", "wawdOnSite", "wawdGreywater"};
const NameList kUseUnitValues = {"wafuDay", "wafuWeek", "wafuMonth", "wafuYear"};
const NameList kOccupantKindValues = {"waoNone", "waoShower", "waoBath", "waoBathroomBasin", "waoToilet"};
const NameList kCapacityValues = {"waccSmall", "waccMedium", "waccLarge"};
const NameList kSpaSizeValues = {"wassSmall", "wassMedium", "wassLarge"};
const NameList kAirConTypeValues = {"waatEntire", "waatSingle"};
const NameList kAirConCycleValues = {"waacEvaporative", "waacRefrigerative"};
const NameList kToiletTypeValues = {"wattDual", "wattSingle", "wattComposting"};
const NameList kCisternLeakValues = {"waclNone", "waclNoNoise", "waclNoise"};
const NameList kCarWashValues = {"wacwBucket", "wacwHose"};
// The first name starts with wagm and the others with wawm. Files carry them in this spelling, so
// they must not be made uniform.
const NameList kGardenMethodValues = {"wagmNone",
                                      "wawmDripIrrigation",
                                      "wawmHandBucket",
                                      "wawmHandHose",
                                      "wawmMicrosprayIrrigation",
                                      "wawmSprinklerFixedConnections",
                                      "wawmSprinklerHoseConnections"};
const NameList kGardenFrequencyValues = {"wagfNever",  "wagf2",       "wagf1",       "wagfEvery2",
                                         "wagfEvery3", "wagfWeekly", "wagf2Weekly", "wagf3Weekly"};

// Compares without regard to case. An empty part counts as contained in any text.
bool Contains(std::string_view text, std::string_view part) {
    return LowerCase(text).find(LowerCase(part)) != std::string::npos;
}

// A frequency converted from its period to P.
double Per(float Frequency, TWAUseUnit Unit, TWAUseUnit P) { return Frequency * TWater::UseUnitFactor(Unit, P); }

// The records of a fixture: those of class R in its system's record list that point at it.
template <class R, class F>
void ForEachRecord(const TWater& Fixture, F f) {
    // A fixture outside a system has no records, so f is not called at all.
    const TWaterSystem* system = Fixture.System();
    if (!system) return;
    // One list holds the records of all kinds and all fixtures: the cast selects the kind, the
    // code selects the fixture. The link is the code rather than a pointer, so a fixture whose
    // boCode changes loses its records unless they are changed with it.
    for (TBunObject* item : *system->OccupantWaters)
        if (auto* r = dynamic_cast<const R*>(item); r && r->owWaterEntityBOCode == Fixture.boCode) f(*r);
}

}  // namespace

// These tests compare ranges, so they depend on the enumeration keeping each group together. By
// the name table, indoor fixtures are 1 to 10, outdoor ones 12 to 17 and supply sources 19 to 23.
bool IsIndoorFixture(int Type) { return Type >= wawDishwasher && Type <= wawAirCon; }
bool IsOutdoorFixture(int Type) { return Type >= wawSwimmingPool && Type <= wawCarWash; }
bool IsFixture(int Type) { return IsIndoorFixture(Type) || IsOutdoorFixture(Type); }
bool IsSupplySource(int Type) { return Type >= wawRainwaterTank && Type <= wawPotable; }
// The three "none" values and numbers outside the enumeration fail this test.
bool IsItemType(int Type) { return IsFixture(Type) || IsSupplySource(Type) || Type == wawStormwater; }

// Looks for Text inside the type names, not the other way round, and takes the first hit. "Spa"
// therefore gives Spa Bath (7) and not Outdoor Spa (13), and "Tap" gives the kitchen sink.
// Reordering the name table changes such results.
TWAWaterType WaterTypeFromName(std::string_view Text) {
    for (int t = 1; t < WaterTypeCount; ++t)
        if (Contains(gWaterTypeNames[static_cast<std::size_t>(t)], Text)) return static_cast<TWAWaterType>(t);
    return wawIndoorNone;
}

// Needs the whole name, apart from case, unlike the partial search of WaterTypeFromName. Callers
// use -1 to tell a name that is no source.
int SourceIndexOfName(std::string_view DisplayName) {
    for (std::size_t i = 0; i < gWaterSourceNames.size(); ++i)
        if (AnsiSameText(gWaterSourceNames[i], DisplayName)) return static_cast<int>(i);
    return -1;
}

// Reports an unknown name as an empty string, where SourceEnumName would turn it into a real
// source.
std::string SourceDisplayToEnumName(std::string_view DisplayName) {
    const int i = SourceIndexOfName(DisplayName);
    return i < 0 ? std::string() : gWaterSourceValueNames[static_cast<std::size_t>(i)];
}

std::string SourceEnumName(std::string_view DisplayName) {
    // An unknown name gives -1, which max raises to 0, the entry of potable water.
    const int i = std::max(0, SourceIndexOfName(DisplayName));
    return gWaterSourceValueNames[static_cast<std::size_t>(i)];
}

// A partial search like that for the types, starting after the empty name of wawdNone. "Treatment"
// gives wawdOnSite; a text found nowhere counts as sewerage.
TWAWaterUsedTreatment TreatmentFromText(std::string_view Text) {
    for (int t = wawdSewerage; t <= wawdGreywater; ++t)
        if (Contains(gWaterTreatmentNames[static_cast<std::size_t>(t)], Text)) return static_cast<TWAWaterUsedTreatment>(t);
    return wawdSewerage;
}

// ---- TWater ----

ZOR_REGISTER_CLASS(TWater) {
    // The quoted name identifies the property to the streaming code, so the member may be renamed
    // but the string has to stay.
    p.StringList("waWaterSource", &TWater::waWaterSource);
    p.Enumeration("waWaterType", &TWater::waWaterType, "TWAWaterType", kWaterTypeValues);
    p.Enumeration("waWaterUsedTreatment", &TWater::waWaterUsedTreatment, "TWAWaterUsedTreatment", kTreatmentValues);
}

// The factor that turns a count per From into a count per To; rows are From and columns To. Day to
// week is 7, and week to day is 1/7.
double TWater::UseUnitFactor(TWAUseUnit From, TWAUseUnit To) {
    // A month is 30.44 days and a year 365.25, but month to year is exactly 12. Going from day to
    // year by way of month gives 365.28 instead of 365.25, so convert directly. The divisions use
    // a floating-point operand because 1 / 7 in integers would be 0.
    static const double table[4][4] = {
        {1, 7, 30.44, 365.25},
        {1 / 7.0, 1, 30.44 / 7, 365.25 / 7},
        {1 / 30.44, 7 / 30.44, 1, 12},
        {1 / 365.25, 7 / 365.25, 1 / 12.0, 1},
    };
    // A unit outside the enumeration is pulled to Day or Year instead of reading past the table.
    return table[std::clamp(static_cast<int>(From), 0, 3)][std::clamp(static_cast<int>(To), 0, 3)];
}

// A name that is no unit counts as a week.
TWAUseUnit TWater::UseUnitFromName(std::string_view Text) {
    for (std::size_t i = 0; i < gUseUnitNames.size(); ++i)
        if (AnsiSameText(gUseUnitNames[i], Text)) return static_cast<TWAUseUnit>(i);
    return wafuWeek;
}

// The sources are looked up by the display name of the type, so that text also serves as a key.
// Type indexes the name table unchecked and must be a valid type; SetItemType makes sure of that
// by testing IsFixture first.
void TWater::LoadAvailableSources(std::vector<std::string>& List, TWAWaterType Type) {
    EndUseSources(gWaterTypeNames[static_cast<std::size_t>(Type)], WaterTables().WaterSourcesTable, List);
}

// The system is two owners up: the item belongs to a list and the list to the system. Null comes
// back for an item in no list, or in a list owned by something else.
TWaterSystem* TWater::System() const {
    Component* list = Owner();
    return list ? dynamic_cast<TWaterSystem*>(list->Owner()) : nullptr;
}

// Compares value names with regard to case. A list holding "Rainwater Tank" in place of "wawsRain"
// would not match.
bool TWater::ListsSource(TWAWaterSource Source) const {
    const char* name = gWaterSourceValueNames[static_cast<std::size_t>(Source)];
    return std::find(waWaterSource.begin(), waWaterSource.end(), name) != waWaterSource.end();
}

void TWater::SetItemType(TWAWaterType Type) {
    waWaterType = Type;
    // Only indoor fixtures have a treatment for their used water. One already set on an indoor
    // fixture is kept, while for other types it is reset.
    if (!IsIndoorFixture(Type)) waWaterUsedTreatment = wawdNone;
    // For a type that is no fixture the list of available sources stays as it was.
    if (IsFixture(Type)) LoadAvailableSources(availableSources_, Type);
}

// ---- Occupants and records ----

ZOR_REGISTER_CLASS(TWatOccupant) { p.String("ocFullName", &TWatOccupant::ocFullName); }

// The inherited part goes first and the component after it. ReadExtras has to take them back in
// this same order, or it would read one part as the other.
void TWatOccupant::WriteExtras(MemoryStream& Stream, bool Deep) {
    inherited::WriteExtras(Stream, Deep);
    WriteComponent(Stream, *this);
}

void TWatOccupant::ReadExtras(MemoryStream& Stream, bool Deep) {
    inherited::ReadExtras(Stream, Deep);
    ReadComponent(Stream, *this);
}

namespace {
// Adds up one field over the records of kind R that name this occupant. It is the counterpart of
// ForEachRecord, which selects by fixture. Values are added as stored, without unit conversion,
// and an occupant with no such records gets 0.
template <class R, class F>
float OccupantSum(const TWatOccupant& o, F value) {
    const Component* list = o.Owner();
    const auto* system = list ? dynamic_cast<const TWaterSystem*>(list->Owner()) : nullptr;
    // The owning list must be the system's own Occupants list. An occupant held in some other list
    // gets 0, even if its code happens to match a record.
    if (!system || system->Occupants.get() != list) return 0.0f;
    float sum = 0;
    for (TBunObject* item : *system->OccupantWaters)
        if (auto* r = dynamic_cast<const R*>(item); r && r->owOccupantBOCode == o.boCode) sum += value(*r);
    return sum;
}
}  // namespace

// This getter and those after it differ only in the record class and the field they add up. They
// walk the whole record list on each call.
float TWatOccupant::GetocBathUse() const {
    return OccupantSum<TWatOccupantBath>(*this, [](const auto& r) { return r.obFillFrequency; });
}
float TWatOccupant::GetocBathroomBasinUse() const {
    return OccupantSum<TWatOccupantBathroomBasin>(*this, [](const auto& r) { return r.obFillFrequency; });
}
float TWatOccupant::GetocBathroomBasinTapUse() const {
    return OccupantSum<TWatOccupantBathroomBasin>(*this, [](const auto& r) { return r.obTapUseFrequency; });
}
float TWatOccupant::GetocBathroomBasinTapTime() const {
    return OccupantSum<TWatOccupantBathroomBasin>(*this, [](const auto& r) { return r.obTapUseDuration; });
}
float TWatOccupant::GetocToiletFullFlushUse() const {
    return OccupantSum<TWatOccupantToilet>(*this, [](const auto& r) { return r.otFullFlushFrequency; });
}
float TWatOccupant::GetocToiletHalfFlushUse() const {
    return OccupantSum<TWatOccupantToilet>(*this, [](const auto& r) { return r.otHalfFlushFrequency; });
}
float TWatOccupant::GetocShowerUse() const {
    return OccupantSum<TWatOccupantShower>(*this, [](const auto& r) { return r.osUseFrequency; });
}
float TWatOccupant::GetocShowerDuration() const {
    return OccupantSum<TWatOccupantShower>(*this, [](const auto& r) { return r.osUseDuration; });
}

// A record joins one occupant to one fixture by their two codes. OccupantSum and ForEachRecord
// each follow one of these links.
ZOR_REGISTER_CLASS(TWatOccupantWater) {
    p.Enumeration("owOccupantWaterType", &TWatOccupantWater::owOccupantWaterType, "TWAOccupantWaterType",
                  kOccupantKindValues)
        .Default(waoNone);
    p.Integer("owOccupantBOCode", &TWatOccupantWater::owOccupantBOCode).Default(0);
    p.Integer("owWaterEntityBOCode", &TWatOccupantWater::owWaterEntityBOCode).Default(0);
}

// The name is looked up through the occupant code each time, so a renamed occupant shows at once.
// It is empty without a system or when no occupant has that code.
std::string TWatOccupantWater::GetOccupantName() const {
    const Component* list = Owner();
    const auto* system = list ? dynamic_cast<const TWaterSystem*>(list->Owner()) : nullptr;
    if (!system) return {};
    const TWatOccupant* o = system->Occupants->getBOByBoCode(owOccupantBOCode, true);
    return o ? o->ocFullName : std::string();
}

// There are no properties to register at this level; what the class adds is the writing and
// reading of the component below.
ZOR_REGISTER_CLASS(TWatOccupantRecord) {}

// As with TWatOccupant, writing and reading must keep the same order: inherited part, then
// component.
void TWatOccupantRecord::WriteExtras(MemoryStream& Stream, bool Deep) {
    inherited::WriteExtras(Stream, Deep);
    WriteComponent(Stream, *this);
}

void TWatOccupantRecord::ReadExtras(MemoryStream& Stream, bool Deep) {
    inherited::ReadExtras(Stream, Deep);
    ReadComponent(Stream, *this);
}

ZOR_REGISTER_CLASS(TWatOccupantShower) {
    p.Float("osUseFrequency", &TWatOccupantShower::osUseFrequency);
    p.Float("osUseDuration", &TWatOccupantShower::osUseDuration);
    p.Enumeration("osUseFrequencyUnit", &TWatOccupantShower::osUseFrequencyUnit, "TWAUseUnit", kUseUnitValues);
}
// By default there are 6 showers a week of 7.1 each. TWatShower::GetwaWaterUse makes 6 * 7.1 / 7 =
// 6.09 times the flow per day of that.
void TWatOccupantShower::InitObject() {
    inherited::InitObject();
    osUseFrequency = 6;
    osUseDuration = 7.1f;
    osUseFrequencyUnit = wafuWeek;
}

ZOR_REGISTER_CLASS(TWatOccupantBath) {
    p.Float("obFillFrequency", &TWatOccupantBath::obFillFrequency);
    p.Enumeration("obFillFrequencyUnit", &TWatOccupantBath::obFillFrequencyUnit, "TWAUseUnit", kUseUnitValues);
}
// One fill a month, the period in which the bath does its sums.
void TWatOccupantBath::InitObject() {
    inherited::InitObject();
    obFillFrequency = 1;
    obFillFrequencyUnit = wafuMonth;
}

ZOR_REGISTER_CLASS(TWatOccupantBathroomBasin) {
    p.Float("obFillFrequency", &TWatOccupantBathroomBasin::obFillFrequency);
    p.Float("obTapUseFrequency", &TWatOccupantBathroomBasin::obTapUseFrequency);
    p.Float("obTapUseDuration", &TWatOccupantBathroomBasin::obTapUseDuration);
    p.Enumeration("obFillFrequencyUnit", &TWatOccupantBathroomBasin::obFillFrequencyUnit, "TWAUseUnit", kUseUnitValues);
    p.Enumeration("obTapUseFrequencyUnit", &TWatOccupantBathroomBasin::obTapUseFrequencyUnit, "TWAUseUnit",
                  kUseUnitValues);
}
// Filling is counted by the week and tap use by the day, so number and unit must be changed
// together. The tap part amounts to 5 * 15 / 60 = 1.25 times the flow per day.
void TWatOccupantBathroomBasin::InitObject() {
    inherited::InitObject();
    obFillFrequency = 3;
    obTapUseFrequency = 5;
    obTapUseDuration = 15;
    obFillFrequencyUnit = wafuWeek;
    obTapUseFrequencyUnit = wafuDay;
}

ZOR_REGISTER_CLASS(TWatOccupantToilet) {
    p.Float("otFullFlushFrequency", &TWatOccupantToilet::otFullFlushFrequency);
    p.Float("otHalfFlushFrequency", &TWatOccupantToilet::otHalfFlushFrequency);
    p.Enumeration("otFullFlushFrequencyUnit", &TWatOccupantToilet::otFullFlushFrequencyUnit, "TWAUseUnit",
                  kUseUnitValues);
    p.Enumeration("otHalfFlushFrequencyUnit", &TWatOccupantToilet::otHalfFlushFrequencyUnit, "TWAUseUnit",
                  kUseUnitValues);
}
// One full and three half flushes a day. The half flushes are counted for a dual flush toilet
// only.
void TWatOccupantToilet::InitObject() {
    inherited::InitObject();
    otFullFlushFrequency = 1;
    otHalfFlushFrequency = 3;
    otFullFlushFrequencyUnit = wafuDay;
    otHalfFlushFrequencyUnit = wafuDay;
}

// ---- Fixtures ----

ZOR_REGISTER_CLASS(TWatDishwasher) {
    p.Integer("diPlaceSettings", &TWatDishwasher::diPlaceSettings);
    p.Float("diFrequencyOfUse", &TWatDishwasher::diFrequencyOfUse);
    p.String("diEfficiencyRating", &TWatDishwasher::diEfficiencyRating);
    p.Enumeration("diFrequencyOfUseUnit", &TWatDishwasher::diFrequencyOfUseUnit, "TWAUseUnit", kUseUnitValues);
}
void TWatDishwasher::InitObject() {
    inherited::InitObject();
    diPlaceSettings = 13;
    diFrequencyOfUse = 4;
    diEfficiencyRating = "0 star";
    diFrequencyOfUseUnit = wafuWeek;
}
// The type is set whatever init says, so it follows from the class and not from loaded data. This
// also fills the list of available sources, which is derived from the type. The inherited step
// runs first so that it cannot undo this.
void TWatDishwasher::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawDishwasher);
}
// Points into the shared table, so the row is not the caller's to free. It is null when no row has
// this rating.
const TWatCorrespondingValueStarOthers* TWatDishwasher::GetdiCorrespondingValue() const {
    return FindStarRow(WaterTables().WaterDishwasherStarTable, diEfficiencyRating);
}
float TWatDishwasher::GetwaWaterUse() const {
    const auto* row = GetdiCorrespondingValue();
    // A rating that is missing from the table makes the use 0.
    if (!row) return 0.0f;
    // The row gives a part per place setting and a fixed part per wash. With the defaults this is
    // (Value * 13 + BaseValue) * 4 / 7 per day.
    return static_cast<float>((row->Value * diPlaceSettings + row->BaseValue) *
                              Per(diFrequencyOfUse, diFrequencyOfUseUnit, wafuWeek) / 7);
}
// Cold is whatever hot leaves, so the two parts add up to the total apart from rounding. The
// quoted name must be the one the fraction table knows.
float TWatDishwasher::GetdiColdWaterUse() const { return GetwaWaterUse() * (1 - HotwaterFraction("Dishwashers")); }
float TWatDishwasher::GetdiHotWaterUse() const { return GetwaWaterUse() * HotwaterFraction("Dishwashers"); }

namespace {
// The three terms of a tap's use (tap flow, fills, leak) and their split by the faucet and sink
// shares of hot water.
struct TapTerms {
    // All three are amounts per day, so they can be added directly.
    double tap = 0, fill = 0, leak = 0;
    double Use() const { return tap + fill + leak; }
    float Part(bool hot) const {
        // A leak runs through the tap and is split like tap flow; only the fills use the sink
        // share. With tap 10, fill 14, no leak, fF 0.5 and fS 0.75, hot is 5 + 10.5 = 15.5 and
        // cold 5 + 3.5 = 8.5, together the 24 of Use.
        const double fF = HotwaterFraction("Faucet Flow"), fS = HotwaterFraction("Sink Filling");
        return hot ? static_cast<float>(tap * fF + fill * fS + leak * fF)
                   : static_cast<float>(tap * (1 - fF) + fill * (1 - fS) + leak * (1 - fF));
    }
};

TapTerms KitchenTerms(const TWatKitchenSinkTap& k) {
    TapTerms t;
    // Rinses per day times seconds per rinse; the 60 brings the seconds to the minutes of the
    // flow. One rinse of 30 a day gives 0.5 times the flow.
    t.tap = k.GetkiCorrespondingValue() * Per(k.kiFrequencyOfRinsing, k.kiFrequencyOfRinsingUnit, wafuDay) *
            k.kiDurationOfRinsing / 60.0;
    // Seven uses a week fill the sink once a day on average.
    t.fill = Per(k.kiFrequencyOfUse, k.kiFrequencyOfUseUnit, wafuWeek) * k.kiFilledVolume / 7.0;
    t.leak = k.kiLeakingTapRate;
    return t;
}

TapTerms LaundryTerms(const TWatLaundryTubTap& l) {
    TapTerms t;
    // The stored figure is the running time of the tap within a period, not a number of uses, so
    // nothing else multiplies it. A time of 14 a week gives twice the flow per day.
    t.tap = l.GetlaCorrespondingValue() * Per(l.laDurationOfTapUse, l.laDurationOfTapUseUnit, wafuWeek) / 7.0;
    // Tub fills are brought to a month, so they are divided by the 30.44 days that UseUnitFactor
    // takes for one.
    t.fill = Per(l.laFrequencyOfTubUse, l.laFrequencyOfTubUseUnit, wafuMonth) * l.laFilledVolume / 30.44;
    t.leak = l.laLeakingTapRate;
    return t;
}

// A basin without a water system has no records, and then no leak either.
TapTerms BasinTerms(const TWatBathroomBasin& b) {
    TapTerms t;
    if (!b.System()) return t;
    // The rating belongs to the basin, so the flow is looked up once for all its records.
    const double flow = b.GetbaCorrespondingValue();
    ForEachRecord<TWatOccupantBathroomBasin>(b, [&](const TWatOccupantBathroomBasin& r) {
        t.tap += flow * Per(r.obTapUseFrequency, r.obTapUseFrequencyUnit, wafuDay) * r.obTapUseDuration / 60.0;
        t.fill += Per(r.obFillFrequency, r.obFillFrequencyUnit, wafuWeek) * b.baFilledVolume / 7.0;
    });
    // The leak belongs to the basin and not to its users, so it is added once, outside the loop. A
    // basin in a system still leaks when no record points at it.
    t.leak = b.baLeakingTapRate;
    return t;
}
}  // namespace

ZOR_REGISTER_CLASS(TWatKitchenSinkTap) {
    p.Float("kiFrequencyOfRinsing", &TWatKitchenSinkTap::kiFrequencyOfRinsing);
    p.Integer("kiDurationOfRinsing", &TWatKitchenSinkTap::kiDurationOfRinsing);
    p.Float("kiLeakingTapRate", &TWatKitchenSinkTap::kiLeakingTapRate);
    p.Float("kiFrequencyOfUse", &TWatKitchenSinkTap::kiFrequencyOfUse);
    p.Float("kiFilledVolume", &TWatKitchenSinkTap::kiFilledVolume);
    p.String("kiEfficiencyRating", &TWatKitchenSinkTap::kiEfficiencyRating);
    p.Enumeration("kiFrequencyOfUseUnit", &TWatKitchenSinkTap::kiFrequencyOfUseUnit, "TWAUseUnit", kUseUnitValues);
    p.Enumeration("kiFrequencyOfRinsingUnit", &TWatKitchenSinkTap::kiFrequencyOfRinsingUnit, "TWAUseUnit",
                  kUseUnitValues);
}
void TWatKitchenSinkTap::InitObject() {
    inherited::InitObject();
    kiFrequencyOfRinsing = 1;
    kiDurationOfRinsing = 30;
    kiLeakingTapRate = 0;
    kiFrequencyOfUse = 7;
    // With no volume the fill term stays 0, however often the sink is used.
    kiFilledVolume = 0;
    kiEfficiencyRating = "0 star";
    kiFrequencyOfUseUnit = wafuWeek;
    kiFrequencyOfRinsingUnit = wafuDay;
}
void TWatKitchenSinkTap::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawKitchenSink);
}
// Kitchen, laundry and basin taps share one star table; a change to it affects all three.
float TWatKitchenSinkTap::GetkiCorrespondingValue() const {
    return StarRatedValue(WaterTables().WaterTapStarTable, kiEfficiencyRating);
}
// The total and both parts go through KitchenTerms, so they cannot drift apart when the formula
// changes. Each call works the terms out again.
float TWatKitchenSinkTap::GetwaWaterUse() const { return static_cast<float>(KitchenTerms(*this).Use()); }
float TWatKitchenSinkTap::GetkiColdWaterUse() const { return KitchenTerms(*this).Part(false); }
float TWatKitchenSinkTap::GetkiHotWaterUse() const { return KitchenTerms(*this).Part(true); }

ZOR_REGISTER_CLASS(TWatClothesWasher) {
    p.Enumeration("clRatedCapacity", &TWatClothesWasher::clRatedCapacity, "TWAWaterClothesWasherCapacity",
                  kCapacityValues)
        .Setter(&TWatClothesWasher::SetclRatedCapacity);
    p.Float("clFrequencyOfUse", &TWatClothesWasher::clFrequencyOfUse);
    p.String("clEfficiencyRating", &TWatClothesWasher::clEfficiencyRating);
    p.Float("clRinseCycleFactor", &TWatClothesWasher::clRinseCycleFactor);
    p.Enumeration("clFrequencyOfUseUnit", &TWatClothesWasher::clFrequencyOfUseUnit, "TWAUseUnit", kUseUnitValues);
}
void TWatClothesWasher::InitObject() {
    inherited::InitObject();
    clRatedCapacity = waccMedium;
    clFrequencyOfUse = 4;
    clEfficiencyRating = "0 star";
    // The factor multiplies the whole product in GetwaWaterUse, so the use is 0 until a factor is
    // entered.
    clRinseCycleFactor = 0;
    clFrequencyOfUseUnit = wafuWeek;
}
void TWatClothesWasher::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawClothesWasher);
}
float TWatClothesWasher::GetclCorrespondingValue() const {
    return StarRatedValue(WaterTables().WaterClothesWasherStarTable, clEfficiencyRating);
}
float TWatClothesWasher::GetclCapacityRating() const {
    const auto& table = WaterTables().WaterClothesWasherCapacityTable;
    // The capacity value is used as a row number, so the first three rows of the table must stand
    // in the order small, medium, large. The same rows supply the choices in RatedCapacityNames.
    const auto index = static_cast<std::size_t>(clRatedCapacity);
    // The figure is taken from the row's description text. A table with too few rows gives 0, and
    // with it no water use.
    return index < table.size() ? ClothesWasherCapacity(table[index]->Description) : 0.0f;
}
float TWatClothesWasher::GetwaWaterUse() const {
    // Capacity times the rated value gives the water of one load, which the weekly loads and the
    // rinse factor scale before the week is spread over 7 days.
    return static_cast<float>(GetclCapacityRating() * GetclCorrespondingValue() *
                              Per(clFrequencyOfUse, clFrequencyOfUseUnit, wafuWeek) * clRinseCycleFactor / 7);
}
float TWatClothesWasher::GetclColdWaterUse() const { return GetwaWaterUse() * (1 - HotwaterFraction("Clothes Washers")); }
float TWatClothesWasher::GetclHotWaterUse() const { return GetwaWaterUse() * HotwaterFraction("Clothes Washers"); }

ZOR_REGISTER_CLASS(TWatLaundryTubTap) {
    p.Float("laDurationOfTapUse", &TWatLaundryTubTap::laDurationOfTapUse);
    p.Float("laLeakingTapRate", &TWatLaundryTubTap::laLeakingTapRate);
    p.Float("laFrequencyOfTubUse", &TWatLaundryTubTap::laFrequencyOfTubUse);
    p.Float("laFilledVolume", &TWatLaundryTubTap::laFilledVolume);
    p.String("laEfficiencyRating", &TWatLaundryTubTap::laEfficiencyRating);
    p.Enumeration("laDurationOfTapUseUnit", &TWatLaundryTubTap::laDurationOfTapUseUnit, "TWAUseUnit", kUseUnitValues);
    p.Enumeration("laFrequencyOfTubUseUnit", &TWatLaundryTubTap::laFrequencyOfTubUseUnit, "TWAUseUnit",
                  kUseUnitValues);
}
// Sets the rating and the two units; the amounts are not touched here.
void TWatLaundryTubTap::InitObject() {
    inherited::InitObject();
    laEfficiencyRating = "0 star";
    laDurationOfTapUseUnit = wafuWeek;
    laFrequencyOfTubUseUnit = wafuMonth;
}
void TWatLaundryTubTap::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawLaundryTub);
}
float TWatLaundryTubTap::GetlaCorrespondingValue() const {
    return StarRatedValue(WaterTables().WaterTapStarTable, laEfficiencyRating);
}
// Like the kitchen sink, the total and the two parts share one set of terms.
float TWatLaundryTubTap::GetwaWaterUse() const { return static_cast<float>(LaundryTerms(*this).Use()); }
float TWatLaundryTubTap::GetlaColdWaterUse() const { return LaundryTerms(*this).Part(false); }
float TWatLaundryTubTap::GetlaHotWaterUse() const { return LaundryTerms(*this).Part(true); }

ZOR_REGISTER_CLASS(TWatShower) {
    p.Float("shLeakingRoseRate", &TWatShower::shLeakingRoseRate);
    p.String("shEfficiencyRating", &TWatShower::shEfficiencyRating);
}
void TWatShower::InitObject() {
    inherited::InitObject();
    shEfficiencyRating = "0 star";
}
void TWatShower::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawShower);
}
float TWatShower::GetshCorrespondingValue() const {
    return StarRatedValue(WaterTables().WaterShowerStarTable, shEfficiencyRating);
}
float TWatShower::GetwaWaterUse() const {
    // Without a system the leak is not counted either, just as in BasinTerms.
    if (!System()) return 0.0f;
    const double flow = GetshCorrespondingValue();
    double use = 0;
    ForEachRecord<TWatOccupantShower>(*this, [&](const TWatOccupantShower& r) {
        // The duration is not divided by 60 as the tap durations are, so it has to be in minutes
        // to fit a flow per minute.
        use += flow * Per(r.osUseFrequency, r.osUseFrequencyUnit, wafuWeek) * r.osUseDuration / 7;
    });
    // The sum is kept in double and narrowed once at the end. The leak is added after the loop, so
    // it does not grow with the number of users.
    return static_cast<float>(use + shLeakingRoseRate);
}
// The share applies to the whole use, leak included; tap fixtures split their terms separately.
float TWatShower::GetshColdWaterUse() const { return GetwaWaterUse() * (1 - HotwaterFraction("Showers")); }
float TWatShower::GetshHotWaterUse() const { return GetwaWaterUse() * HotwaterFraction("Showers"); }

ZOR_REGISTER_CLASS(TWatBath) {
    p.Float("baLeakingTapRate", &TWatBath::baLeakingTapRate);
    p.Float("baVolumePerUse", &TWatBath::baVolumePerUse);
}
void TWatBath::InitObject() { inherited::InitObject(); }
void TWatBath::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawBath);
}
float TWatBath::GetwaWaterUse() const {
    if (!System()) return 0.0f;
    double use = 0;
    ForEachRecord<TWatOccupantBath>(*this, [&](const TWatOccupantBath& r) {
        // A volume of 150 filled once a month gives 150 / 30.44 = 4.93 a day. The records of
        // several occupants simply add up.
        use += baVolumePerUse * Per(r.obFillFrequency, r.obFillFrequencyUnit, wafuMonth) / 30.44;
    });
    return static_cast<float>(use + baLeakingTapRate);
}
float TWatBath::GetbaColdWaterUse() const { return GetwaWaterUse() * (1 - HotwaterFraction("Bath Filling")); }
float TWatBath::GetbaHotWaterUse() const { return GetwaWaterUse() * HotwaterFraction("Bath Filling"); }

ZOR_REGISTER_CLASS(TWatIndoorSpa) {
    p.Float("inFrequencyOfUse", &TWatIndoorSpa::inFrequencyOfUse);
    // Going through the setter matters here: it also works out inVolumeFill, which a plain
    // assignment would leave at its old value.
    p.Enumeration("inVolumeType", &TWatIndoorSpa::inVolumeType, "TWAWaterSpaSize", kSpaSizeValues)
        .Setter(&TWatIndoorSpa::SetinVolumeType);
    // The volume follows from the size, so it is published for reading only.
    p.Float("inVolumeFill", &TWatIndoorSpa::inVolumeFill).ReadOnly();
    p.Float("inLeakingTapRate", &TWatIndoorSpa::inLeakingTapRate);
    p.Enumeration("inFrequencyOfUseUnit", &TWatIndoorSpa::inFrequencyOfUseUnit, "TWAUseUnit", kUseUnitValues);
}
void TWatIndoorSpa::InitObject() {
    inherited::InitObject();
    inFrequencyOfUse = 4;
    // Calls the setter instead of assigning the field, so that the fill volume is right from the
    // start.
    SetinVolumeType(wassMedium);
    inFrequencyOfUseUnit = wafuMonth;
}
void TWatIndoorSpa::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawIndoorSpa);
}
void TWatIndoorSpa::SetinVolumeType(TWAWaterSpaSize Value) {
    inVolumeType = Value;
    const auto i = static_cast<std::size_t>(Value);
    // A size outside the names gives a volume of 0, which leaves only the leak in the use.
    inVolumeFill = i < gSpaSizeNames.size() ? SpaBathVolume(gSpaSizeNames[i]) : 0.0f;
}
// The spa keeps its own frequency and needs no occupant records, so it also counts outside a
// system. Four uses a month of a 275 fill give 4 * 275 / 30.44 = 36.1 a day, plus the leak.
float TWatIndoorSpa::GetwaWaterUse() const {
    return static_cast<float>(Per(inFrequencyOfUse, inFrequencyOfUseUnit, wafuMonth) * inVolumeFill / 30.44 +
                              inLeakingTapRate);
}
// Uses the same hot water share as the bath.
float TWatIndoorSpa::GetinColdWaterUse() const { return GetwaWaterUse() * (1 - HotwaterFraction("Bath Filling")); }
float TWatIndoorSpa::GetinHotWaterUse() const { return GetwaWaterUse() * HotwaterFraction("Bath Filling"); }

ZOR_REGISTER_CLASS(TWatBathroomBasin) {
    p.Float("baLeakingTapRate", &TWatBathroomBasin::baLeakingTapRate);
    p.Float("baFilledVolume", &TWatBathroomBasin::baFilledVolume);
    p.String("baEfficiencyRating", &TWatBathroomBasin::baEfficiencyRating);
}
void TWatBathroomBasin::InitObject() {
    inherited::InitObject();
    baEfficiencyRating = "0 star";
}
void TWatBathroomBasin::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawBathroomBasin);
}
float TWatBathroomBasin::GetbaCorrespondingValue() const {
    return StarRatedValue(WaterTables().WaterTapStarTable, baEfficiencyRating);
}
// BasinTerms walks the records on each call, so a changed record shows in the next result.
float TWatBathroomBasin::GetwaWaterUse() const { return static_cast<float>(BasinTerms(*this).Use()); }
float TWatBathroomBasin::GetbaColdWaterUse() const { return BasinTerms(*this).Part(false); }
float TWatBathroomBasin::GetbaHotWaterUse() const { return BasinTerms(*this).Part(true); }

ZOR_REGISTER_CLASS(TWatToilet) {
    p.Enumeration("toCisternLeak", &TWatToilet::toCisternLeak, "TWAWaterToiletCisternLeak", kCisternLeakValues);
    p.Enumeration("toToiletType", &TWatToilet::toToiletType, "TWAWaterToiletType", kToiletTypeValues);
    p.String("toEfficiencyRating", &TWatToilet::toEfficiencyRating);
}
void TWatToilet::InitObject() {
    inherited::InitObject();
    toCisternLeak = waclNone;
    toToiletType = wattDual;
    toEfficiencyRating = "0 star";
}
void TWatToilet::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawToilet);
}
// Null for a rating that is not in the table; GetwaWaterUse then counts the flushes as 0.
const TWatCorrespondingValueStarToilet* TWatToilet::GettoCorrespondingValue() const {
    return FindStarRow(WaterTables().WaterToiletStarTable, toEfficiencyRating);
}
// The quoted words are keys of the leakage table. A value other than the two leaking ones means no
// leak.
float TWatToilet::GettoLeakageRate() const {
    switch (toCisternLeak) {
        case waclNoNoise: return ToiletLeakageRate("slow");
        case waclNoise: return ToiletLeakageRate("fast");
        default: return 0.0f;
    }
}
float TWatToilet::GetwaWaterUse() const {
    if (!System()) return 0.0f;
    const auto* row = GettoCorrespondingValue();
    // Without a row both flush volumes are 0, but the cistern leak below still counts.
    const double full = row ? row->FullFlushValue : 0.0, half = row ? row->HalfFlushValue : 0.0;
    double use = 0;
    ForEachRecord<TWatOccupantToilet>(*this, [&](const TWatOccupantToilet& r) {
        // This return leaves the lambda for the current record, not the method. A composting
        // toilet thus adds no flushes and keeps only its leak.
        if (toToiletType == wattComposting) return;
        use += full * Per(r.otFullFlushFrequency, r.otFullFlushFrequencyUnit, wafuDay);
        // A single flush toilet ignores the half flushes its records may hold. With volumes of 6
        // and 3, one full and three half flushes give 6 + 9 = 15 a day for dual flush and 6 for
        // single flush.
        if (toToiletType == wattDual) use += half * Per(r.otHalfFlushFrequency, r.otHalfFlushFrequencyUnit, wafuDay);
    });
    return static_cast<float>(use + GettoLeakageRate());
}

ZOR_REGISTER_CLASS(TWatAirConditioner) {
    p.Enumeration("aiAirConType", &TWatAirConditioner::aiAirConType, "TWAWaterAirConType", kAirConTypeValues)
        .Setter(&TWatAirConditioner::SetaiAirConType);
    p.Enumeration("aiAirConCycle", &TWatAirConditioner::aiAirConCycle, "TWAWaterAirConCycle", kAirConCycleValues)
        .Setter(&TWatAirConditioner::SetaiAirConCycle);
    p.Float("aiBleedRate", &TWatAirConditioner::aiBleedRate);
    p.Float("aiLengthOfCoolingDay", &TWatAirConditioner::aiLengthOfCoolingDay);
    p.Integer("aiNumberOfSystems", &TWatAirConditioner::aiNumberOfSystems);
    p.Integer("aiNumberOfCoolingDays", &TWatAirConditioner::aiNumberOfCoolingDays);
    p.Enumeration("aiNumberOfCoolingDaysUnit", &TWatAirConditioner::aiNumberOfCoolingDaysUnit, "TWAUseUnit",
                  kUseUnitValues);
}
void TWatAirConditioner::InitObject() {
    inherited::InitObject();
    aiAirConType = waatEntire;
    aiAirConCycle = waacRefrigerative;
    aiLengthOfCoolingDay = 9.7f;
    aiNumberOfCoolingDays = 30;
    // The 30 days are per year. With another unit the same number would mean far more cooling.
    aiNumberOfCoolingDaysUnit = wafuYear;
}
void TWatAirConditioner::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawAirCon);
}
// The bleed rate enters twice: here as an input to the consumption rate, and again as an added
// amount in GetwaWaterUse.
float TWatAirConditioner::GetConsumptionRate() const {
    return AirConConsumptionRate(aiAirConType, aiAirConCycle, aiBleedRate);
}
float TWatAirConditioner::GetwaWaterUse() const {
    // The use on cooling days is spread over the whole year. The defaults give 9.7 * 30 / 365.25 =
    // 0.80 of running time per average day, for each system. The cast is there because Per takes a
    // float.
    return static_cast<float>((GetConsumptionRate() + aiBleedRate) * aiNumberOfSystems * aiLengthOfCoolingDay *
                              Per(static_cast<float>(aiNumberOfCoolingDays), aiNumberOfCoolingDaysUnit, wafuYear) /
                              365.25);
}

float FilledWaterUse(float Depth, float Area, int ToppingUp, TWAUseUnit ToppingUpUnit, float NominalTopUp, int Filling,
                     TWAUseUnit FillingUnit) {
    return static_cast<float>(Depth * 1000.0 * Area *
                              (Per(static_cast<float>(ToppingUp), ToppingUpUnit, wafuYear) * NominalTopUp +
                               Per(static_cast<float>(Filling), FillingUnit, wafuYear)) /
                              365.25);
}

ZOR_REGISTER_CLASS(TWatSwimmingPool) {
    p.Float("swSurfaceArea", &TWatSwimmingPool::swSurfaceArea);
    p.Integer("swFrequencyOfFilling", &TWatSwimmingPool::swFrequencyOfFilling);
    p.Integer("swFrequencyOfToppingUp", &TWatSwimmingPool::swFrequencyOfToppingUp);
    p.Float("swAverageDepth", &TWatSwimmingPool::swAverageDepth);
    p.Float("swNominalTopUp", &TWatSwimmingPool::swNominalTopUp);
    p.Enumeration("swFrequencyOfFillingUnit", &TWatSwimmingPool::swFrequencyOfFillingUnit, "TWAUseUnit", kUseUnitValues);
    p.Enumeration("swFrequencyOfToppingUpUnit", &TWatSwimmingPool::swFrequencyOfToppingUpUnit, "TWAUseUnit",
                  kUseUnitValues);
}
// Sets the units only. While depth or area is 0, the use is 0 too.
void TWatSwimmingPool::InitObject() {
    inherited::InitObject();
    swFrequencyOfFillingUnit = wafuYear;
    swFrequencyOfToppingUpUnit = wafuYear;
}
void TWatSwimmingPool::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawSwimmingPool);
}
float TWatSwimmingPool::GetwaWaterUse() const {
    // Topping up goes before filling. Both are a whole number with a unit, so the compiler would
    // not notice if they were swapped.
    return FilledWaterUse(swAverageDepth, swSurfaceArea, swFrequencyOfToppingUp, swFrequencyOfToppingUpUnit,
                          swNominalTopUp, swFrequencyOfFilling, swFrequencyOfFillingUnit);
}

ZOR_REGISTER_CLASS(TWatOutdoorSpa) {
    p.Float("ouArea", &TWatOutdoorSpa::ouArea);
    p.Integer("ouFrequencyOfFilling", &TWatOutdoorSpa::ouFrequencyOfFilling);
    p.Integer("ouFrequencyOfToppingUp", &TWatOutdoorSpa::ouFrequencyOfToppingUp);
    p.Float("ouNominalTopUp", &TWatOutdoorSpa::ouNominalTopUp);
    p.Float("ouAverageDepth", &TWatOutdoorSpa::ouAverageDepth);
    p.Enumeration("ouFrequencyOfFillingUnit", &TWatOutdoorSpa::ouFrequencyOfFillingUnit, "TWAUseUnit", kUseUnitValues);
    p.Enumeration("ouFrequencyOfToppingUpUnit", &TWatOutdoorSpa::ouFrequencyOfToppingUpUnit, "TWAUseUnit",
                  kUseUnitValues);
}
void TWatOutdoorSpa::InitObject() {
    inherited::InitObject();
    ouFrequencyOfFillingUnit = wafuYear;
    ouFrequencyOfToppingUpUnit = wafuYear;
}
void TWatOutdoorSpa::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawOutdoorSpa);
}
// Same sum as the pool, with the area under another name.
float TWatOutdoorSpa::GetwaWaterUse() const {
    return FilledWaterUse(ouAverageDepth, ouArea, ouFrequencyOfToppingUp, ouFrequencyOfToppingUpUnit, ouNominalTopUp,
                          ouFrequencyOfFilling, ouFrequencyOfFillingUnit);
}

ZOR_REGISTER_CLASS(TWatWaterFeature) {
    p.Float("feArea", &TWatWaterFeature::feArea);
    p.Integer("feFrequencyOfFilling", &TWatWaterFeature::feFrequencyOfFilling);
    p.Integer("feFrequencyOfToppingUp", &TWatWaterFeature::feFrequencyOfToppingUp);
    p.Float("feAverageDepth", &TWatWaterFeature::feAverageDepth);
    p.Float("feNominalTopUp", &TWatWaterFeature::feNominalTopUp);
    p.Enumeration("feFrequencyOfFillingUnit", &TWatWaterFeature::feFrequencyOfFillingUnit, "TWAUseUnit", kUseUnitValues);
    p.Enumeration("feFrequencyOfToppingUpUnit", &TWatWaterFeature::feFrequencyOfToppingUpUnit, "TWAUseUnit",
                  kUseUnitValues);
}
void TWatWaterFeature::InitObject() {
    inherited::InitObject();
    feFrequencyOfFillingUnit = wafuYear;
    feFrequencyOfToppingUpUnit = wafuYear;
}
void TWatWaterFeature::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawWaterFeature);
}
// A zero in both frequencies gives 0, since no leak is added for filled items.
float TWatWaterFeature::GetwaWaterUse() const {
    return FilledWaterUse(feAverageDepth, feArea, feFrequencyOfToppingUp, feFrequencyOfToppingUpUnit, feNominalTopUp,
                          feFrequencyOfFilling, feFrequencyOfFillingUnit);
}

ZOR_REGISTER_CLASS(TWatGarden) {
    p.Enumeration("gaMethodOfWatering", &TWatGarden::gaMethodOfWatering, "TWAWaterGardenMethod", kGardenMethodValues);
    p.Float("gaExposedArea", &TWatGarden::gaExposedArea);
    p.Float("gaApplicationRate", &TWatGarden::gaApplicationRate);
    p.Float("gaLeakingTapRate", &TWatGarden::gaLeakingTapRate);
    // These words become part of the property names, as in gaFrequencyOfWateringSummer. Their
    // order is the index into the season arrays, so it has to match gSeasonDays as well.
    static const char* const seasons[4] = {"Summer", "Autumn", "Winter", "Spring"};
    // Each array element is published as a property of its own. The lambdas take s by value,
    // because they are called after the loop variable is gone.
    for (std::size_t s = 0; s < 4; ++s)
        p.Enumeration(
            std::string("gaFrequencyOfWatering") + seasons[s],
            [s](const TWatGarden& g) { return g.gaFrequencyOfWatering[s]; },
            [s](TWatGarden& g, TWAWaterGardenFrequency v) { g.gaFrequencyOfWatering[s] = v; },
            "TWAWaterGardenFrequency", kGardenFrequencyValues);
    // A second loop, so that the four frequencies are registered ahead of the four durations.
    for (std::size_t s = 0; s < 4; ++s)
        p.Float(
            std::string("gaDurationOrBucketOfWatering") + seasons[s],
            [s](const TWatGarden& g) { return g.gaDurationOrBucketOfWatering[s]; },
            [s](TWatGarden& g, float v) { g.gaDurationOrBucketOfWatering[s] = v; });
}
void TWatGarden::InitObject() { inherited::InitObject(); }
void TWatGarden::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawGarden);
}
double TWatGarden::WateringsInSeason(TWAWaterGardenFrequency Frequency, int Days) {
    // Held as double so that the divisions below keep their fractions: 92 days at every third day
    // give 30.67 waterings, not 30.
    const double D = Days;
    switch (Frequency) {
        // Twice a day, not to be confused with wagf2Weekly: over 91 days the first gives 182
        // waterings and the second 26.
        case wagf2: return 2 * D;
        case wagf1: return D;
        case wagfEvery2: return D / 2;
        case wagfEvery3: return D / 3;
        case wagfWeekly: return D / 7;
        case wagf2Weekly: return 2 * D / 7;
        case wagf3Weekly: return 3 * D / 7;
        // No watering, and also any value outside the enumeration.
        default: return 0;
    }
}
float TWatGarden::SeasonalUse(int Season) const {
    // A season number outside 0 to 3 is taken as the nearest valid one.
    const auto s = static_cast<std::size_t>(std::clamp(Season, 0, 3));
    const int days = gSeasonDays[s];
    // Dividing by the days turns the season's total into a daily average, so the length cancels
    // out. Watering every second day at rate 10 for 20 gives 0.5 * 10 * 20 = 100 a day in any
    // season.
    return static_cast<float>(WateringsInSeason(gaFrequencyOfWatering[s], days) * gaApplicationRate *
                              gaDurationOrBucketOfWatering[s] / days);
}
float TWatGarden::GetwaWaterUse() const {
    double sum = 0;
    for (int s = 0; s < 4; ++s) sum += SeasonalUse(s);
    // The plain mean of four daily averages: each season weighs a quarter, whatever its length.
    // The leak is already a daily amount and is added outside the mean.
    return static_cast<float>(sum / 4 + gaLeakingTapRate);
}

ZOR_REGISTER_CLASS(TWatCarWash) {
    p.Enumeration("caMethodOfWash", &TWatCarWash::caMethodOfWash, "TWAWaterCarWashMethod", kCarWashValues);
    p.Float("caFrequencyOfWash", &TWatCarWash::caFrequencyOfWash);
    p.Float("caHoseWaterDischarged", &TWatCarWash::caHoseWaterDischarged);
    p.Float("caDurationOfHoseUse", &TWatCarWash::caDurationOfHoseUse);
    p.Float("caNumberOfBucketUse", &TWatCarWash::caNumberOfBucketUse);
    p.Float("caBucketVolume", &TWatCarWash::caBucketVolume);
    p.Enumeration("caFrequencyOfWashUnit", &TWatCarWash::caFrequencyOfWashUnit, "TWAUseUnit", kUseUnitValues);
}
// Both methods get usable figures, so switching between them gives a result at once. By bucket it
// is 3 * 3 * 10 / 30.44 = 2.96 a day, by hose 3 * 10 * 10 / 30.44 = 9.86.
void TWatCarWash::InitObject() {
    inherited::InitObject();
    caMethodOfWash = wacwBucket;
    caFrequencyOfWash = 3;
    caHoseWaterDischarged = 10;
    caDurationOfHoseUse = 10;
    caNumberOfBucketUse = 3;
    caBucketVolume = 10;
    caFrequencyOfWashUnit = wafuMonth;
}
void TWatCarWash::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawCarWash);
}
float TWatCarWash::GetwaWaterUse() const {
    const double washes = Per(caFrequencyOfWash, caFrequencyOfWashUnit, wafuMonth);
    // A method other than the hose is counted as buckets. The figures of the method not chosen
    // stay stored but have no effect.
    const double perWash = caMethodOfWash == wacwHose ? caHoseWaterDischarged * caDurationOfHoseUse
                                                      : caBucketVolume * caNumberOfBucketUse;
    return static_cast<float>(washes * perWash / 30.44);
}

}  // namespace zor
