/*
 * Computes a hot-water system's water use, demand, losses, savings, energy and emissions from its
 * stored fields, its parts, the table rows and the house that owns it. Daily figures build on one
 * another: occupants give water use, water use gives demand, and MonthlyHotwaterEnergy joins
 * demand, savings and storage loss by heater type. The annual figures sum twelve monthly runs, and
 * GethwEmissions applies the fuel factors to them. Daily methods take no month argument; they read
 * the system's active month, so a monthly method must open an ActiveMonthScope before it calls
 * them. The shower and solar parts reach the same month, zone and occupants through their owner.
 */
#include "hotwater/hotwater.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/zone.h"
#include "config/globals.h"
#include "emissions/co2emissions.h"
#include "hotwater/hotwaters.h"
#include "hotwater/hotwatertables.h"
#include "platform/calendar.h"
#include "platform/clock.h"
#include "platform/errors.h"

namespace zor {

// Indexed by THWHeaterType, so the order must follow the enum. MaintRateRow also searches the
// maintenance-rate table with these texts; rewording one here without the table makes Efficiency
// fall back to 0 for heaters that have no efficiency of their own.
const std::array<const char*, 7> gHWHeaterTypeNames = {
    "Electricity Heat Pump", "Electricity Instantaneous", "Electricity Storage", "Gas Instantaneous",
    "Gas Storage",           "Oil fired",                 "Solid fuel (coal or wood or pellets)"};
const std::array<const char*, 2> gHWTankLocationNames = {"Outdoors", "Indoors"};
const std::array<const char*, 2> gHWYesNoNames = {"Yes", "No"};
// FuelName returns these texts and the two fuel lists below as keys for the CO2 look-up, so they
// must match the names used there.
const std::array<const char*, 2> gHWGasSourceNames = {"Natural Gas", "LPG"};
const std::array<const char*, 1> gHWOilSourceNames = {"Oil"};
const std::array<const char*, 3> gHWSolidFuelSourceNames = {"Wood", "Pellets", "Coal"};
const std::array<const char*, 3> gHWTariffNames = {"Uncontrolled", "Controlled", "Off-Peak"};
// Together with gHWDistributionNames these form the two-part key of PipelossRow; each array is
// indexed directly by its enum value.
const std::array<const char*, 3> gHWInsulationNames = {"Insulated", "Partially Insulated", "Uninsulated"};
const std::array<const char*, 2> gHWDistributionNames = {"Non-circulating (normal)", "Circulating (Ring main)"};
const std::array<const char*, 3> gHWRateUnitNames = {"kW", "MJ/hr", "MJ/day"};
// Entry 0 is January while months run from 1 to 12, so look-ups subtract 1: month 3 reads entry 2,
// "Mar".
const std::array<const char*, 12> gHWMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<const char*, 2> gHWEnergyUnitNames = {"KWh per Year", "MJ per Year"};
const std::array<const char*, 10> gHWShowerPressureNames = {
    "Low", "Medium", "High", "0 Star (>16.0)", "1 Star (12.0-16.0)", "2 Star (9.0-12.0)", "3 Star (7.5-9.0)",
    "4 Star (6.0-7.5)", "5 Star (4.5-6.0)", "6 Star (4.5-6.0 & bonus water saving)"};
// Indexed by THWSWELSRating. Each entry is the upper end of the band named in
// gHWShowerPressureNames, except 0 stars, which has no upper end and uses 17: a 3-star shower
// (7.5-9.0) counts as 9 L/min.
const std::array<float, 7> gHWWELSFlowRates = {17.0f, 16.0f, 12.0f, 9.0f, 7.5f, 6.0f, 6.0f};
// Filled by position, so the groups must stay in the member order of HWSolarNames. The first two
// groups are indexed by the circulation and collector enums and form the key of FindSolarKRow.
const HWSolarNames gHWSolarNames = {{"Thermosiphon", "Pump Circulation"},
                                    {"Plate", "Vacuum Tube"},
                                    {"0", "20", "40", "60", "80", "90"},
                                    {"270", "300", "330", "0", "30", "60", "90"},
                                    {"", "Outdoors", "Indoors"},
                                    {"KWh per Year", "MJ per Year"}};

namespace {

// The registrations below pair these lists with enum fields. Each list spells the enumerators in
// their declared order, so a new enumerator needs its name at the same position.
const NameList kHeaterTypeValues = {"hwhtElecHeatPump", "hwhtElecInstant", "hwhtElecStorage", "hwhtGasInstant",
                                    "hwhtGasStorage",   "hwhtOil",         "hwhtSolidFuel"};
const NameList kDistributionValues = {"hwdtSinglePipe", "hwdtCirculating"};
const NameList kTankLocationValues = {"hwtlOutdoors", "hwtlIndoors"};
const NameList kGasSourceValues = {"hwgsNaturalGas", "hwgsLPG"};
const NameList kOilSourceValues = {"hwosOil"};
const NameList kSolidFuelValues = {"hwssWood", "hwssPellets", "hwssCoal"};
const NameList kTariffValues = {"hwttUncontrolled", "hwttControlled", "hwttOffPeak"};
const NameList kInsulationValues = {"hwitInsulated", "hwitPartiallyInsulated", "hwitBare"};
const NameList kRateUnitValues = {"hwrutkW", "hwrutMJh", "hwrutMJday"};
const NameList kEnergyUnitValues = {"hweKWh", "hweMJ"};
const NameList kPressureValues = {"hwsLow", "hwsMedium", "hwsHigh"};
const NameList kWELSValues = {"hws0Star", "hws1Star", "hws2Star", "hws3Star", "hws4Star", "hws5Star", "hws6Star"};
const NameList kCirculationValues = {"hwcThermosiphon", "hwcPumpCirculation"};
const NameList kCollectorPlateValues = {"hwcpPlate", "hwcpVacuumTube"};
const NameList kSolarLocationValues = {"hwslNone", "hwslOutdoors", "hwslIndoors"};

double Positive(double x) { return std::max(x, 0.0); }

// A tank's standing loss (MJ/day) for a temperature factor: small tanks lose more per litre.
double TankLoss(double Volume, double Factor) {
    // The factor scales the loss linearly, and 1 stands for 60 °C water in 20 °C surroundings. The
    // two lines nearly meet at 90 L, 1.152 against 1.156 before scaling. For 180 L and factor 1:
    // 3.6 * (0.864 + 0.72) = 5.70 MJ/day. A negative factor gives a negative loss, which the solar
    // caller cuts off at 0.
    return Volume > 90 ? 3.6 * (0.0048 * Volume + 0.72) * Factor : 3.6 * (0.0084 * Volume + 0.4) * Factor;
}

// The value of a month-and-zone table for a month (1..12) and hot-water zone; 0 without a row.
float ZoneTableValue(const HotwaterZoneTable& Table, int Month, int Zone) {
    // The range test must come before the name look-up, since month 0 would otherwise wrap to a
    // huge array index.
    if (Month < 1 || Month > 12) return 0.0f;
    const THotwaterZone* row = FindHotwaterZoneRow(Table, gHWMonthNames[static_cast<std::size_t>(Month - 1)]);
    return row ? row->GetZoneValue(Zone) : 0.0f;
}

// The floating-point text of the error message: up to 15 significant digits, as the platform's
// default format, independent of the locale.
std::string DefaultFloatText(double Value) {
    // With 15 significant digits the general format needs at most about two dozen characters, so
    // the buffer always holds the text and r.ptr marks its end.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, Value, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

template <class T>
const T* OwnerUp(const Component* c) {
    // The search starts with c itself, then climbs owner by owner, and the nearest match wins. It
    // therefore finds a T at any height, unlike OwnerList and System, which look at the direct
    // owner alone.
    for (; c; c = c->Owner())
        if (const T* t = dynamic_cast<const T*>(c)) return t;
    return nullptr;
}

}  // namespace

ZOR_REGISTER_CLASS(THotwaterShower) {
    p.Enumeration("hwsSystemPressure", &THotwaterShower::hwsSystemPressure, "THWSSystemPressureType", kPressureValues);
    p.Float("hwsFlowRate", &THotwaterShower::hwsFlowRate);
    p.Boolean("hwsHasHeatRecoverySystem", &THotwaterShower::hwsHasHeatRecoverySystem);
    p.Boolean("hwsHasTepidWaterReturn", &THotwaterShower::hwsHasTepidWaterReturn);
    p.Boolean("hwsIsWELSRated", &THotwaterShower::hwsIsWELSRated);
    p.Enumeration("hwsWELSRating", &THotwaterShower::hwsWELSRating, "THWSWELSRating", kWELSValues);
}

ZOR_REGISTER_CLASS(THotwaterSolar) {
    p.Boolean("hwsIsStandardRated", &THotwaterSolar::hwsIsStandardRated);
    p.Float("hwsAssumedLoad", &THotwaterSolar::hwsAssumedLoad);
    p.Float("hwsDisplacedEnergy", &THotwaterSolar::hwsDisplacedEnergy);
    p.Enumeration("hwsDisplacedEnergyUnit", &THotwaterSolar::hwsDisplacedEnergyUnit, "THWSEnergyUnit",
                  kEnergyUnitValues);
    p.Float("hwsCollectionArea", &THotwaterSolar::hwsCollectionArea);
    p.Enumeration("hwsCirculationType", &THotwaterSolar::hwsCirculationType, "THWSCirculationType",
                  kCirculationValues);
    p.Enumeration("hwsCollectorPlate", &THotwaterSolar::hwsCollectorPlate, "THWSCollectorPlateType",
                  kCollectorPlateValues);
    p.Enumeration("hwsLocation", &THotwaterSolar::hwsLocation, "THWSLocationType", kSolarLocationValues);
    p.Float("hwsStorageVolume", &THotwaterSolar::hwsStorageVolume);
    p.Float("hwsControlSystemWattage", &THotwaterSolar::hwsControlSystemWattage);
    p.Boolean("hwsIsPerformanceCalculated", &THotwaterSolar::hwsIsPerformanceCalculated);
    p.Float("hwsCollectorSlope", &THotwaterSolar::hwsCollectorSlope);
    p.Float("hwsCollectorBearing", &THotwaterSolar::hwsCollectorBearing);
}

// The two owned parts are not registered here; WriteExtras and ReadExtras carry them. The flags
// hwHasHotwaterShower and hwHasHotwaterSolar decide there whether a part is present, so they must
// have their stored values before the extras are read.
ZOR_REGISTER_CLASS(THotwater) {
    p.Integer("hwSystemNumber", &THotwater::hwSystemNumber);
    p.Enumeration("hwHeaterType", &THotwater::hwHeaterType, "THWHeaterType", kHeaterTypeValues);
    p.Enumeration("hwDistributionType", &THotwater::hwDistributionType, "THWDistributionType", kDistributionValues);
    p.Float("hwTankVolume", &THotwater::hwTankVolume);
    p.Enumeration("hwLocation", &THotwater::hwLocation, "THWTankLocationType", kTankLocationValues);
    p.Boolean("hwIsPerformanceCalculated", &THotwater::hwIsPerformanceCalculated);
    p.Float("hwConversionEfficiency", &THotwater::hwConversionEfficiency);
    // Written as its read accessor gives it: electric heaters store 5.
    p.Float("hwControlSystemWattage", &THotwater::GethwControlSystemWattage,
            [](THotwater& h, float v) { h.hwControlSystemWattage = v; });
    p.Enumeration("hwGasSource", &THotwater::hwGasSource, "THWGasSourceType", kGasSourceValues);
    p.Enumeration("hwOilSource", &THotwater::hwOilSource, "THWOilSourceType", kOilSourceValues);
    p.Enumeration("hwSolidFuelSource", &THotwater::hwSolidFuelSource, "THWSolidFuelSourceType", kSolidFuelValues);
    p.Enumeration("hwTariff", &THotwater::hwTariff, "THWTariffType", kTariffValues);
    p.Enumeration("hwInsulationGrade", &THotwater::hwInsulationGrade, "THWInsulationType", kInsulationValues);
    p.Integer("hwYearOfManufacture", &THotwater::hwYearOfManufacture);
    p.Boolean("hwHasCylinderWrapFitted", &THotwater::hwHasCylinderWrapFitted);
    p.Float("hwMaintenanceRate", &THotwater::hwMaintenanceRate);
    p.Enumeration("hwMaintenanceRateUnit", &THotwater::hwMaintenanceRateUnit, "THWRateUnitType", kRateUnitValues);
    p.Boolean("hwIsSolidFuelBoosted", &THotwater::hwIsSolidFuelBoosted);
    p.Enumeration("hwSolidFuelBoosterFuelSource", &THotwater::hwSolidFuelBoosterFuelSource, "THWSolidFuelSourceType",
                  kSolidFuelValues);
    p.Boolean("hwHasHotwaterShower", &THotwater::hwHasHotwaterShower);
    p.Boolean("hwHasHotwaterBath", &THotwater::hwHasHotwaterBath);
    p.Boolean("hwHasHotwaterSolar", &THotwater::hwHasHotwaterSolar);
    p.Boolean("hwIsConnectedToCentralHeating", &THotwater::hwIsConnectedToCentralHeating);
    p.Float("hwInstantHeaterStartupLossPerFiring", &THotwater::hwInstantHeaterStartupLossPerFiring);
    p.Boolean("hwsIsStandardRated", &THotwater::hwsIsStandardRated);
    p.Float("hwsAssumedLoad", &THotwater::hwsAssumedLoad);
    p.Float("hwsDisplacedEnergy", &THotwater::hwsDisplacedEnergy);
    p.Enumeration("hwsDisplacedEnergyUnit", &THotwater::hwsDisplacedEnergyUnit, "THWEnergyUnit", kEnergyUnitValues);
}

// ---- Shower part ----

void THotwaterShower::InitObject() {
    inherited::InitObject();
    hwsSystemPressure = hwsMedium;
    hwsFlowRate = 9.5f;
    hwsHasHeatRecoverySystem = false;
    hwsHasTepidWaterReturn = false;
    hwsIsWELSRated = false;
    hwsWELSRating = hws0Star;
}

// Looks at the direct owner only, which AfterCreate sets to the system. For any other owner it
// gives nullptr, and the methods below then work with zeros.
const THotwater* THotwaterShower::System() const { return dynamic_cast<const THotwater*>(Owner()); }

float THotwaterShower::GetFlowRate() const {
    // A rated shower ignores hwsFlowRate altogether; the stored rating has no effect until
    // hwsIsWELSRated is set.
    return hwsIsWELSRated ? gHWWELSFlowRates[static_cast<std::size_t>(hwsWELSRating)] : hwsFlowRate;
}

float THotwaterShower::GethwsDailyShowerWaterUse() const {
    // Minutes per day times litres per minute: 21.3 min at 9.5 L/min is about 202 L. The time
    // comes from the system, which returns 0 while its shower flag is clear, so the use is 0 then
    // too.
    return static_cast<float>(static_cast<double>(GetDailyShowerTime()) * GetFlowRate());
}

float THotwaterShower::GethwsHeatRecoverySavings() const {
    if (!hwsHasHeatRecoverySystem) return 0.0f;
    const THotwater* h = System();
    const double tc = h ? h->ColdWaterTemperature() : 0.0;
    // Half of the heat that lifts the shower water from cold to 30 °C counts as recovered; 0.0042
    // is the MJ needed to warm a litre by one degree. For 200 L and cold water at 14 °C: 200 * 0.5
    // * 16 * 0.0042 = 6.72 MJ/day.
    return static_cast<float>(GethwsDailyShowerWaterUse() * 0.5 * (30 - tc) * 0.0042);
}

float THotwaterShower::GethwsTepidWaterReturnSavings() const {
    if (!hwsHasTepidWaterReturn) return 0.0f;
    const THotwater* h = System();
    const double s = GetSystemCount();
    // Both factors are held at 1 or more, so a house with as many systems as occupants, or cold
    // water at 20 °C and above, still yields a small positive saving rather than zero or a
    // negative one.
    const double a = std::max(GetOccupants() - s, 1.0);
    const double b = std::max(20 - (h ? h->ColdWaterTemperature() : 0.0), 1.0);
    const THotwaterPipeloss* row = h ? h->PipelossRow() : nullptr;
    const double storage = s * (row ? row->Storage : 0.0f);
    // The divisor is 0 when the system is in no list, when the pipe-loss table has no matching row
    // or when the row holds 0; all of these give no saving instead of a division by zero.
    return storage == 0 ? 0.0f : static_cast<float>(0.0168 * a * b / storage);
}

float THotwaterShower::GetOccupants() const { return System() ? System()->GethwOccupants() : 0.0f; }
int THotwaterShower::GetHotwaterZone() const { return System() ? System()->GetHotwaterZone() : 0; }
int THotwaterShower::GetSystemCount() const { return System() ? System()->GetSystemCount() : 0; }
int THotwaterShower::GetDistributionType() const { return System() ? System()->hwDistributionType : 0; }
int THotwaterShower::GetInsulationGrade() const { return System() ? System()->hwInsulationGrade : 0; }
float THotwaterShower::GetDailyShowerTime() const { return System() ? System()->GethwDailyShowerTime() : 0.0f; }
int THotwaterShower::GetActiveMonth() const { return System() ? System()->GethwActiveMonth() : 0; }

// ---- Solar part ----

void THotwaterSolar::InitObject() {
    inherited::InitObject();
    hwsIsStandardRated = false;
    hwsAssumedLoad = 0;
    hwsDisplacedEnergy = 0;
    hwsDisplacedEnergyUnit = hweKWh;
    hwsCollectionArea = 4;
    hwsCirculationType = hwcThermosiphon;
    hwsCollectorPlate = hwcpPlate;
    hwsLocation = hwslNone;
    hwsStorageVolume = 0;
    // At 5 W GetControlLosses gives 5 * 0.0864 = 0.432 MJ/day, the same figure it uses for a
    // thermosiphon with no wattage.
    hwsControlSystemWattage = 5;
    hwsIsPerformanceCalculated = false;
    hwsCollectorSlope = 20;
    hwsCollectorBearing = 0;
}

const THotwater* THotwaterSolar::System() const { return dynamic_cast<const THotwater*>(Owner()); }

// Multiplies the month's absorbed solar value for the zone by the loss factor for the collector's
// direction, the K value of its type and its area. A missing month, zone or K row makes a factor
// 0, so the whole contribution becomes 0 instead of failing.
float THotwaterSolar::GetDailySolarContribution() const {
    const double absorbed = ZoneTableValue(HotwaterTables().AbsorbedSolar, GetActiveMonth(), GetHotwaterZone());
    const double loss = CollectorLossFactor(hwsCollectorBearing, hwsCollectorSlope);
    const THotwaterSolarK* k = FindSolarKRow(gHWSolarNames.Circulation[static_cast<std::size_t>(hwsCirculationType)],
                                             gHWSolarNames.CollectorPlate[static_cast<std::size_t>(hwsCollectorPlate)]);
    return static_cast<float>(absorbed * loss * (k ? k->Value : 0.0f) * hwsCollectionArea);
}

float THotwaterSolar::GetStorageTemperatureFactor() const {
    const THotwater* h = System();
    const double v = hwsStorageVolume;
    if (v <= 0) return 0.0f;
    // The temperature the tank would reach if it took up the whole day's contribution, starting
    // from cold. With 25.2 MJ in 300 L the rise is 25.2 / 1.26 = 20 degrees, so cold water at 15
    // °C ends at 35 °C. The early return above keeps v out of the divisor when it is 0.
    const double ts = GetDailySolarContribution() / (0.0042 * v) + (h ? h->ColdWaterTemperature() : 0.0f);
    // Every location other than indoors, hwslNone included, uses the outdoor temperature of the
    // month. Continuing the example, an indoor tank gives (35 - 20) / 40 = 0.375.
    const double surroundings = hwsLocation == hwslIndoors ? 20.0 : (h ? h->AmbientTemperature() : 0.0f);
    return static_cast<float>((ts - surroundings) / 40);
}

float THotwaterSolar::GetDailySolarStorageLoss() const {
    if (hwsStorageVolume <= 0) return 0.0f;
    // The factor is negative when the tank is colder than its surroundings; the cut at 0 keeps
    // that from being counted as a heat gain.
    return static_cast<float>(Positive(TankLoss(hwsStorageVolume, GetStorageTemperatureFactor())));
}

float THotwaterSolar::GetControlLosses() const {
    // 0.0864 turns watts into MJ per day (86,400 seconds over a million). A wattage of 0 means
    // unspecified, and the figures used then equal 10 W for a pumped system and 5 W for a
    // thermosiphon.
    if (hwsControlSystemWattage != 0) return static_cast<float>(hwsControlSystemWattage * 0.0864);
    return hwsCirculationType == hwcPumpCirculation ? 0.864f : 0.432f;
}

int THotwaterSolar::GetHotwaterZone() const { return System() ? System()->GetHotwaterZone() : 0; }
int THotwaterSolar::GetActiveMonth() const { return System() ? System()->GethwActiveMonth() : 0; }

// ---- The system ----

void THotwater::InitObject() {
    inherited::InitObject();
    hwSystemNumber = 0;
    hwHeaterType = hwhtGasStorage;
    hwDistributionType = hwdtSinglePipe;
    hwTankVolume = 180;
    hwLocation = hwtlIndoors;
    hwIsPerformanceCalculated = false;
    // 0 does not mean a useless heater: Efficiency then takes the value from the maintenance-rate
    // table. hwMaintenanceRate and hwInstantHeaterStartupLossPerFiring use 0 in the same way, to
    // ask for a table value or a computed one.
    hwConversionEfficiency = 0;
    hwControlSystemWattage = 5;
    hwGasSource = hwgsNaturalGas;
    hwOilSource = hwosOil;
    hwSolidFuelSource = hwssCoal;
    hwTariff = hwttUncontrolled;
    hwInsulationGrade = hwitInsulated;
    hwYearOfManufacture = Clock::now().year - 7;
    hwHasCylinderWrapFitted = false;
    hwMaintenanceRate = 0;
    hwMaintenanceRateUnit = hwrutMJday;
    hwIsSolidFuelBoosted = false;
    hwSolidFuelBoosterFuelSource = hwssWood;
    hwHasHotwaterShower = false;
    hwHasHotwaterBath = false;
    hwHasHotwaterSolar = false;
    hwIsConnectedToCentralHeating = false;
    hwInstantHeaterStartupLossPerFiring = 0;
    hwsIsStandardRated = false;
    hwsAssumedLoad = 0;
    hwsDisplacedEnergy = 0;
    hwsDisplacedEnergyUnit = hweKWh;
}

// Both parts are made with this system as owner, and that link is how their System methods find
// it. They must exist whatever the flags say, because the other methods test only the flag before
// they follow the pointer.
void THotwater::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    activeMonth_ = 0;
    // The parts start from their defaults whether or not the system is initialised: a stream that
    // lacks them leaves them so.
    Shower = THotwaterShower::make(this, true);
    Solar = THotwaterSolar::make(this, true);
}

// Nothing is written here to mark which parts follow. ReadExtras must therefore test the same
// flags in the same order, or it would read one part's data into the other.
void THotwater::WriteExtras(MemoryStream& Stream, bool Deep) {
    inherited::WriteExtras(Stream, Deep);
    if (hwHasHotwaterShower) Shower->WriteToStream(Stream, Deep);
    if (hwHasHotwaterSolar) Solar->WriteToStream(Stream, Deep);
}

void THotwater::ReadExtras(MemoryStream& Stream, bool Deep) {
    inherited::ReadExtras(Stream, Deep);
    if (hwHasHotwaterShower) Shower->ReadFromStream(Stream, Deep);
    if (hwHasHotwaterSolar) Solar->ReadFromStream(Stream, Deep);
}

const THotwaters* THotwater::OwnerList() const { return dynamic_cast<const THotwaters*>(Owner()); }

// Finds the project's climate zone, as text, in its lists of climate zones and returns the list's
// position counted from 1: a zone found in the second list gives 2. If several lists hold it the
// first wins. 0 means no project or no list with that zone.
int THotwater::GetHotwaterZone() const {
    const auto* project = dynamic_cast<const TProject*>(GetProject());
    if (!project) return 0;
    const std::string zone = std::to_string(project->prClimateZone);
    for (std::size_t k = 0; k < project->HotwaterClimateZones.size(); ++k) {
        const auto& list = project->HotwaterClimateZones[k];
        if (std::find(list.begin(), list.end(), zone) != list.end()) return static_cast<int>(k) + 1;
    }
    return 0;
}

float THotwater::CalcOccupants() const {
    // The zones of the variation that owns the system: a system of another variation than the
    // current one describes its own house.
    int bedrooms = 0;
    double area = 0;
    if (GetProject()) {
        if (const TDesignVariation* dv = OwnerUp<TDesignVariation>(this); dv && dv->Zones) {
            for (int i = 0; i < dv->Zones->GetCount(); ++i) {
                const TZone* z = dv->Zones->GetItem(i);
                if (z->znType == ztBedroom) ++bedrooms;
                if (z->znType != ztRoofspace && z->znType != ztSubfloor) area += z->FloorArea;
            }
        }
    }
    // The larger of a bedroom estimate and a floor-area estimate. Three bedrooms and 120 m² give
    // max(2.98, 2.4) = 2.98 persons, while the same bedrooms with 200 m² give 4. Without a
    // project, variation or zones the result is 1, so occupants are never 0. Roof space and
    // subfloor add no area.
    return static_cast<float>(std::max(1 + 0.66 * bedrooms, area / 50));
}

float THotwater::GethwOccupants() const { return CalcOccupants(); }

// 0 when the system is in no THotwaters list. Callers that share a house figure among the systems
// must test for this before dividing.
int THotwater::GetSystemCount() const { return OwnerList() ? OwnerList()->GetCount() : 0; }
int THotwater::GetShowerSystemCount() const { return OwnerList() ? OwnerList()->CountShowerSystems() : 0; }
int THotwater::GetBathSystemCount() const { return OwnerList() ? OwnerList()->CountBathSystems() : 0; }

std::string THotwater::GetEmissionsState() const {
    const auto* project = dynamic_cast<const TProject*>(GetProject());
    return project ? project->EmissionsState() : std::string();
}

// The single source of the month for all daily figures, including those of the parts. 0 in
// activeMonth_ means that no monthly computation is running.
int THotwater::GethwActiveMonth() const { return activeMonth_ != 0 ? activeMonth_ : Clock::now().month; }

// February has 28 or 29 days according to the clock's present year, so monthly figures can differ
// slightly from one year to the next.
int THotwater::DaysInActiveMonth() const { return DaysInMonth(Clock::now().year, GethwActiveMonth()); }

float THotwater::ColdWaterTemperature() const {
    return ZoneTableValue(HotwaterTables().ColdWaterTemp, GethwActiveMonth(), GetHotwaterZone());
}

float THotwater::AmbientTemperature() const {
    return ZoneTableValue(HotwaterTables().AmbientTemp, GethwActiveMonth(), GetHotwaterZone());
}

const THotwaterPipeloss* THotwater::PipelossRow() const {
    return FindPipelossRow(gHWDistributionNames[static_cast<std::size_t>(hwDistributionType)],
                           gHWInsulationNames[static_cast<std::size_t>(hwInsulationGrade)]);
}

// A house total of 7.1 minutes per occupant, 21.3 for three. The reference system and a system
// alone in its list take all of it; with several systems the list decides this system's time. The
// reference test comes before the list test, so a reference system needs no list.
float THotwater::GethwDailyShowerTime() const {
    if (!hwHasHotwaterShower) return 0.0f;
    const double perDwelling = static_cast<double>(GethwOccupants()) * 7.1;
    if (IsReference()) return static_cast<float>(perDwelling);
    const THotwaters* list = OwnerList();
    if (!list) return 0.0f;
    return list->GetCount() == 1 ? static_cast<float>(perDwelling) : list->GethwDailyShowerTime();
}

float THotwater::GethwDailyBathWaterUse() const {
    const int baths = GetBathSystemCount();
    // Baths count only if no system in the list has a shower. The house use of 135 L per occupant
    // is then shared equally: three occupants and two bath systems give 405 / 2 = 202.5 L each.
    // The first test also keeps the divisor above 0.
    if (baths < 1 || GetShowerSystemCount() != 0 || !hwHasHotwaterBath || hwHasHotwaterShower) return 0.0f;
    return static_cast<float>(static_cast<double>(GethwOccupants()) * 135 / baths);
}

float THotwater::GethwDailyOtherWaterUse() const {
    // The use of the whole house, 27.5 L for three occupants. The reference system carries all of
    // it; listed systems split it evenly, so two systems take 13.75 L each.
    const double use = static_cast<double>(GethwOccupants()) * 2.5 + 20;
    if (IsReference()) return static_cast<float>(use);
    const int s = GetSystemCount();
    return s == 0 ? 0.0f : static_cast<float>(use / s);
}

float THotwater::GethwDailyWaterUse() const {
    double use = GethwDailyOtherWaterUse();
    if (hwHasHotwaterBath) use += GethwDailyBathWaterUse();
    if (hwHasHotwaterShower) use += Shower->GethwsDailyShowerWaterUse();
    return static_cast<float>(use);
}

float THotwater::GethwDailyEnergyDemand() const {
    // Bath and shower water is heated to 40 °C, other water to 60 °C. With cold water at 15 °C,
    // 200 L warm and 27.5 L other: (200 * 25 + 27.5 * 45) * 0.0042 = 26.2 MJ/day. Losses and
    // savings are not included; the monthly energy adds them.
    const double tc = ColdWaterTemperature();
    const double warm = static_cast<double>(GethwDailyBathWaterUse()) +
                        (hwHasHotwaterShower ? Shower->GethwsDailyShowerWaterUse() : 0.0f);
    return static_cast<float>((warm * (40 - tc) + static_cast<double>(GethwDailyOtherWaterUse()) * (60 - tc)) * 0.0042);
}

float THotwater::GethwDailyEnergyDemandkWh() const { return static_cast<float>(GethwDailyEnergyDemand() * 0.2778); }

float THotwater::GethwDailySolarSavings() const { return hwHasHotwaterSolar ? Solar->GetDailySolarContribution() : 0.0f; }

// Spreads the table's monthly saving evenly over the days of the month. hwIsSolidFuelBoosted is
// not tested here; GethwDailySavings and GethwAnnualSolidFuelBoosterEmissions do that themselves,
// and a new caller must too.
float THotwater::GethwDailySolidFuelBoosterSavings() const {
    const int days = DaysInActiveMonth();
    if (days == 0) return 0.0f;
    const double monthly = ZoneTableValue(HotwaterTables().SolidFuelMonthlySaving, GethwActiveMonth(), GetHotwaterZone());
    return static_cast<float>(monthly / days);
}

float THotwater::GethwDailyHeatRecoverySavings() const {
    return hwHasHotwaterShower ? Shower->GethwsHeatRecoverySavings() : 0.0f;
}

float THotwater::GethwDailySolarStorageLosses() const {
    return hwHasHotwaterSolar ? Solar->GetDailySolarStorageLoss() : 0.0f;
}

float THotwater::GethwDailySavings() const {
    // Pipe loss enters as a negative saving, so the total can fall below 0 and then raises the
    // energy needed, since callers work with demand minus savings. Do not add the pipe loss again
    // elsewhere. Recovery of 6.72 against a pipe loss of 3 leaves 3.72 MJ/day.
    double savings = -static_cast<double>(GethwDailyPipeloss());
    if (hwHasHotwaterShower) savings += Shower->GethwsHeatRecoverySavings();
    if (hwIsSolidFuelBoosted) savings += GethwDailySolidFuelBoosterSavings();
    if (hwHasHotwaterSolar)
        savings += static_cast<double>(Solar->GetDailySolarContribution()) - Solar->GetDailySolarStorageLoss();
    if (hwHasHotwaterShower) savings += Shower->GethwsTepidWaterReturnSavings();
    return static_cast<float>(savings);
}

float THotwater::GethwDailyStorageLoss() const {
    const double n = GethwOccupants();
    // An instantaneous heater has no tank to lose heat, so its loss is that of its start-ups:
    // three occupants make 4 * 3 + 7 = 19 firings a day. A stored loss per firing of 50 kJ then
    // gives 19 * 50 / 1000 = 0.95 MJ/day.
    if (IsInstantaneous()) {
        // The start-up loss of the firings of a day.
        const double firings = 4 * n + 7;
        if (hwInstantHeaterStartupLossPerFiring != 0)
            return static_cast<float>(firings * hwInstantHeaterStartupLossPerFiring / 1000);
        const int month = GethwActiveMonth();
        const THotwaterColdWaterTemperature* row =
            month >= 1 && month <= 12 ? FindColdWaterTemperatureRow(gHWMonthNames[static_cast<std::size_t>(month - 1)])
                                      : nullptr;
        const double t = row ? row->GetValue(GetHotwaterZone()) : 0.0f;
        const double e = hwConversionEfficiency;
        // The heat per firing in kJ, divided by the efficiency and by 1000 to give MJ. At 15 °C
        // and efficiency 0.8: 19 * 378 / 800 = 8.98 MJ/day. Only the stored efficiency is used
        // here, and 0 gives no loss.
        return e > 0 ? static_cast<float>(firings * ((60 - t) * 4.2 * 2) / (e * 1000)) : 0.0f;
    }
    // Indoors equals surroundings of 20 °C, since (60 - 20) / 40 = 1. An outdoor tank at 10 °C
    // gets 1.25, a quarter more loss.
    const double f = hwLocation == hwtlIndoors ? 1.0 : (60 - static_cast<double>(AmbientTemperature())) / 40;
    return static_cast<float>(TankLoss(hwTankVolume, f));
}

// The pipe factor grows with occupants to the power 0.75, falls with each further system, is held
// at 1 or more and is then shared among the systems. For three occupants and a row value of 1, one
// system loses 0.168 * 4.28 = 0.72 MJ/day and each of two loses 0.168 * 3.28 / 2 = 0.28. The
// reference system is worked out as if it were the only one, whatever the list holds.
float THotwater::GethwDailyPipeloss() const {
    const THotwaterPipeloss* row = PipelossRow();
    const double p = row ? (IsInstantaneous() ? row->Instant : row->Storage) : 0.0f;
    const double n = GethwOccupants();
    if (IsReference()) return static_cast<float>(p * 0.0042 * 40 * std::max(std::pow(n, 0.75) + 3 - 1, 1.0));
    const int s = GetSystemCount();
    if (s == 0) return 0.0f;
    return static_cast<float>(p * 0.0042 * 40 * std::max(std::pow(n, 0.75) + 3 - s, 1.0) / s);
}

// Electric heaters report 5 W even if another value is stored; other heaters report the stored
// value, with 0 read as 5. Use this method rather than the field, so that the registered property
// and the control losses agree.
float THotwater::GethwControlSystemWattage() const {
    switch (hwHeaterType) {
        case hwhtElecHeatPump:
        case hwhtElecInstant:
        case hwhtElecStorage: return 5.0f;
        default: return hwControlSystemWattage != 0 ? hwControlSystemWattage : 5.0f;
    }
}

float THotwater::GethwDailyControlLosses() const {
    // 0.432 / 5 is the MJ per day of one watt, so 10 W costs 0.864 MJ/day. These losses are not
    // part of MonthlyHotwaterEnergy; GethwEmissions adds them separately, at the electricity
    // factor.
    double losses = static_cast<double>(GethwControlSystemWattage()) * 0.432 / 5;
    if (hwHasHotwaterSolar) losses += Solar->GetControlLosses();
    return static_cast<float>(losses);
}

const THotwaterMaintRate* THotwater::MaintRateRow() const {
    const std::string name = gHWHeaterTypeNames[static_cast<std::size_t>(hwHeaterType)];
    // Gas storage heaters have rows by tank size, so their key is built from the name and the
    // volume; the other types are found by name alone.
    return FindMaintRateRow(hwHeaterType == hwhtGasStorage ? GasStorageMaintRateKey(name, hwTankVolume) : name);
}

float THotwater::Efficiency() const {
    // The stored efficiency wins over the table. The result is 0 if neither has a value, so each
    // caller that divides by it must test for 0 first.
    if (hwConversionEfficiency != 0) return hwConversionEfficiency;
    const THotwaterMaintRate* row = MaintRateRow();
    return row ? row->Efficiency : 0.0f;
}

// What it takes to keep the tank hot for a day, as energy the heater uses, not heat lost.
// Instantaneous heaters have no tank and return 0. For the rest the order matters: a link to
// central heating overrides a stored rate, and a stored rate overrides the table.
float THotwater::GethwDailyMaintenanceRateCalc() const {
    switch (hwHeaterType) {
        case hwhtElecHeatPump: {
            const double h = ZoneTableValue(HotwaterTables().ElecHeatPumpHeating, GethwActiveMonth(), GetHotwaterZone());
            return h == 0 ? 0.0f : static_cast<float>(GethwDailyStorageLoss() / h);
        }
        case hwhtElecInstant:
        case hwhtGasInstant: return 0.0f;
        default: break;
    }
    if (hwIsConnectedToCentralHeating) {
        const double eta = Efficiency();
        return eta == 0 ? 0.0f : static_cast<float>(GethwDailyStorageLoss() / eta);
    }
    if (hwMaintenanceRate != 0) return static_cast<float>(static_cast<double>(hwMaintenanceRate) * 24);
    const THotwaterMaintRate* row = MaintRateRow();
    return row ? row->MJperDay : 0.0f;
}

float THotwater::MonthlyHotwaterEnergy(int Month) const {
    // Must stand before the daily calls: without it they would all use the clock's month. The
    // scope's end sets the month to 0, not back to an earlier value, so one monthly method must
    // not be called inside another's scope.
    const ActiveMonthScope scope(*this, Month);
    const double d = DaysInActiveMonth();
    const double q = GethwDailyEnergyDemand();
    const double sv = GethwDailySavings();
    const double l = GethwDailyStorageLoss();
    double energy = 0;
    switch (hwHeaterType) {
        case hwhtElecHeatPump: {
            const int zone = GetHotwaterZone();
            const double h = ZoneTableValue(HotwaterTables().ElecHeatPumpHeating, Month, zone);
            const double r = ZoneTableValue(HotwaterTables().ElecHeatPumpMaintRate, Month, zone);
            const double heating = h == 0 ? 0 : d * Positive(q - sv) / (1000 * h);
            double keeping = 0;
            // With savings below the demand, the tank's loss is met in full. Otherwise the surplus
            // first reduces that loss: q = 20, sv = 24, l = 8 and r = 2 leave (20 + 8 - 24) / 2 =
            // 2 MJ a day. Both forms agree where sv equals q.
            if (r != 0) keeping = sv < q ? d * l / (1000 * r) : d * Positive((q + l - sv) / r) / 1000;
            energy = heating + keeping;
            break;
        }
        case hwhtElecInstant:
        case hwhtGasInstant: {
            const double eta = Efficiency();
            // The loss l already includes the efficiency, so it is multiplied by eta before the
            // division and comes out unchanged. With l = 1, q = 26, sv = 2 and eta = 0.8: (0.8 +
            // 24) / 0.8 = 31 MJ a day, which is 1 + 30.
            energy = eta == 0 ? 0 : d * Positive(l * eta + q - sv) / (1000 * eta);
            break;
        }
        // All electricity becomes heat here, so no efficiency appears. With q = 26, l = 6 and sv =
        // 2 over 30 days: 30 * 30 / 1000 = 0.9 GJ.
        case hwhtElecStorage: energy = d * Positive(q + l - sv) / 1000; break;
        case hwhtGasStorage:
        case hwhtOil:
        case hwhtSolidFuel: {
            const double eta = Efficiency();
            const double m = GethwDailyMaintenanceRateCalc();
            const double heating = eta == 0 ? 0 : d * Positive(q - sv) / (1000 * eta);
            double keeping;
            // Savings pay for the demand first, and only the surplus reduces the maintenance. It
            // is divided by eta because m is fuel while sv and q are heat. With q = 20, sv = 24,
            // eta = 0.8 and m = 10 the surplus is worth 5, leaving 5 MJ a day.
            if (sv < q)
                keeping = d * m / 1000;
            else
                // Without an efficiency the savings beyond the demand cannot be set against the
                // maintenance: the term is 0, as the heating term is.
                keeping = eta == 0 ? 0 : d * Positive(m - (sv - q) / eta) / 1000;
            energy = Positive(heating) + keeping;
            break;
        }
    }
    const auto result = static_cast<float>(energy);
    // The cuts at 0 do not cover every term: a negative storage loss or maintenance rate can still
    // get here. The float is widened for the message, so -0.1 appears as -0.100000001490116.
    if (result < 0)
        throw ZorError("month = " + std::to_string(Month) + " energy = " + DefaultFloatText(result));
    return result;
}

float THotwater::MonthlySolidFuelBoosterSavings(int Month) const {
    const ActiveMonthScope scope(*this, Month);
    // Multiplies the daily saving by the same number of days it was divided by, which restores the
    // table's monthly value. The scope makes both steps use the same month.
    return static_cast<float>(static_cast<double>(GethwDailySolidFuelBoosterSavings()) * DaysInActiveMonth());
}

float THotwater::GethwAnnualEnergyDemand() const {
    float sum = 0;
    // Each call sets and clears its own active month, so this loop must not run inside another
    // scope. An error for one month ends the whole sum.
    for (int m = 1; m <= 12; ++m) sum += MonthlyHotwaterEnergy(m);
    return sum;
}

// One GJ is 277.8 kWh, so 10 GJ gives 2778.
float THotwater::GethwAnnualEnergyDemandkWh() const { return static_cast<float>(GethwAnnualEnergyDemand() * 277.8); }

float THotwater::GetAnnualControlLosses() const {
    // The daily figure over 365 days, in GJ: 0.432 MJ/day gives 0.158 GJ. The control losses do
    // not depend on the month, so no monthly sum is needed.
    return static_cast<float>(static_cast<double>(GethwDailyControlLosses()) * 365 / 1000);
}

float THotwater::GethwAnnualSolidFuelBoosterSavings() const {
    float sum = 0;
    // The monthly savings are in MJ; dividing by 1000 brings the sum to GJ, the unit the emission
    // factors are applied to.
    for (int m = 1; m <= 12; ++m) sum += MonthlySolidFuelBoosterSavings(m) / 1000;
    return sum;
}

std::string THotwater::FuelName() const {
    switch (hwHeaterType) {
        case hwhtElecHeatPump:
        case hwhtElecInstant:
        case hwhtElecStorage: return "Electricity";
        case hwhtGasInstant:
        case hwhtGasStorage: return gHWGasSourceNames[static_cast<std::size_t>(hwGasSource)];
        case hwhtOil: return gHWOilSourceNames[static_cast<std::size_t>(hwOilSource)];
        case hwhtSolidFuel: return gHWSolidFuelSourceNames[static_cast<std::size_t>(hwSolidFuelSource)];
    }
    // Reached only if the heater type holds a value outside the enum, since the switch covers
    // every enumerator.
    return std::string();
}

float THotwater::GethwAnnualSolidFuelBoosterEmissions() const {
    // The flag has to be tested here because the savings below are computed from the table whether
    // or not a booster is fitted.
    if (!hwIsSolidFuelBoosted) return 0.0f;
    const float factor = CO2FactorForState(
        FindCO2Emissions(gHWSolidFuelSourceNames[static_cast<std::size_t>(hwSolidFuelBoosterFuelSource)]),
        GetEmissionsState());
    return static_cast<float>(static_cast<double>(GethwAnnualSolidFuelBoosterSavings()) * factor);
}

float THotwater::GethwEmissions() const {
    const std::string state = GetEmissionsState();
    const double f = CO2FactorForState(FindCO2Emissions(FuelName()), state);
    const double e = CO2FactorForState(FindCO2Emissions("Electricity"), state);
    return static_cast<float>(static_cast<double>(GethwAnnualEnergyDemand()) * f +
                              static_cast<double>(GethwDailyControlLosses()) * 365 * e / 1000 +
                              GethwAnnualSolidFuelBoosterEmissions());
}

}  // namespace zor
