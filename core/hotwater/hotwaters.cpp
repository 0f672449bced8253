/*
 * Manages the hot-water systems of a design variation and derives the dwelling's totals and star
 * rating from them. Totals are recomputed from the list on each call, so nothing needs refreshing
 * after an edit. The rating sets the summed emissions against a scaled figure from a separate
 * reference system, which AfterCreate builds.
 */
#include "hotwater/hotwaters.h"

#include <cmath>

#include "config/globals.h"

namespace zor {

ZOR_REGISTER_CLASS(THotwaters) {}

float HotwaterStarRating(float E, float R, float c) {
    if (E <= 0) return 10.0f;
    // A coefficient of 1 or less would divide by a logarithm of 0 or turn the scale over, and a
    // reference without emissions gives no ratio: no stars rather than no number.
    if (c <= 1 || R <= 0) return 0.0f;
    // Emissions equal to R give 8, or 4 stars. With c = 1.16, E at twice R gives about 3.33,
    // floored to 3 and halved to 1.5 stars; E at half of R gives about 12.67, which becomes 6
    // stars.
    const double x = 8 - std::log(static_cast<double>(E) / R) / std::log(static_cast<double>(c));
    double n = std::floor(x);
    n = std::min(n, 20.0);
    n = std::max(n, 0.0);
    return static_cast<float>(n / 2);
}

// The reference system is held by reference_ and not added to the list, so the counts and totals
// leave it out.
void THotwaters::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    coefficient_ = DefaultStarRatingCoefficient;
    reference_ = THotwater::make(this, true);
    SetReferenceDefaults();
}

// Overwrites just the fields set below. Calling it again on an edited reference system leaves the
// other fields as they were.
void THotwaters::SetReferenceDefaults() {
    THotwater& r = *reference_;
    r.hwSystemNumber = 0;
    r.hwHeaterType = hwhtGasStorage;
    r.hwDistributionType = hwdtSinglePipe;
    r.hwTankVolume = 180;
    r.hwLocation = hwtlIndoors;
    r.hwIsPerformanceCalculated = false;
    r.hwConversionEfficiency = 0.75f;
    r.hwControlSystemWattage = 5;
    r.hwGasSource = hwgsLPG;
    r.hwInsulationGrade = hwitInsulated;
    r.hwYearOfManufacture = 2002;
    r.hwHasCylinderWrapFitted = true;
    r.hwMaintenanceRate = 0.972f;  // MJ per hour: 23.328 MJ a day
    r.hwMaintenanceRateUnit = hwrutMJday;
    r.hwIsSolidFuelBoosted = false;
    r.hwHasHotwaterSolar = false;
    r.hwIsConnectedToCentralHeating = false;
    r.hwsIsStandardRated = false;
    r.hwHasHotwaterShower = true;
    r.Shower->hwsSystemPressure = hwsMedium;
    r.Shower->hwsFlowRate = 7.5f;
    r.Shower->hwsHasHeatRecoverySystem = false;
    r.Shower->hwsHasTepidWaterReturn = false;
    r.Shower->hwsIsWELSRated = false;
}

THotwater* THotwaters::NewHotwater(bool AInit) {
    return static_cast<THotwater*>(Add(THotwater::make(this, AInit)));
}

void THotwaters::AddHotwater(std::unique_ptr<THotwater> System) { Add(std::move(System)); }

int THotwaters::CountShowerSystems() const {
    int n = 0;
    for (int i = 0; i < GetCount(); ++i) n += GetHotwater(i)->hwHasHotwaterShower ? 1 : 0;
    return n;
}

int THotwaters::CountBathSystems() const {
    int n = 0;
    for (int i = 0; i < GetCount(); ++i) n += GetHotwater(i)->hwHasHotwaterBath ? 1 : 0;
    return n;
}

// Values below 1 are stored as given, and the rating is then 0 for positive emissions.
void THotwaters::SetStarRatingCoefficient(float Value) { coefficient_ = Value == 1.0f ? 1.01f : Value; }

namespace {
// Adds in float and in list order, so changing the order or the accumulator type can alter the
// last digits of a total.
template <class F>
float Sum(const THotwaters& list, F figure) {
    float sum = 0;
    for (int i = 0; i < list.GetCount(); ++i) sum += figure(*list.GetHotwater(i));
    return sum;
}
}  // namespace

// Read from the first system rather than summed, so adding systems does not raise it.
float THotwaters::GethwOccupants() const { return GetCount() > 0 ? GetHotwater(0)->GethwOccupants() : 0.0f; }

// Shares 7.1 per occupant equally among the systems with a shower: 4 occupants and 2 such systems
// give 14.2. The early return keeps the division from meeting a zero count.
float THotwaters::GethwDailyShowerTime() const {
    const int showers = CountShowerSystems();
    if (GetCount() == 0 || showers == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(GetHotwater(0)->GethwOccupants()) * 7.1 / showers);
}

float THotwaters::GethwTotalDailyEnergyDemand() const {
    return Sum(*this, [](const THotwater& h) { return h.GethwDailyEnergyDemand(); });
}

float THotwaters::GethwTotalControlLosses() const {
    return Sum(*this, [](const THotwater& h) { return h.GetAnnualControlLosses(); });
}

float THotwaters::GethwTotalControlLosseskWh() const {
    return static_cast<float>(static_cast<double>(GethwTotalControlLosses()) * 277.8);
}

float THotwaters::GethwTotalNetEnergyDemand() const {
    return Sum(*this, [](const THotwater& h) { return h.GethwAnnualEnergyDemand(); });
}

float THotwaters::GethwTotalNetEnergyDemandkWh() const {
    return static_cast<float>(static_cast<double>(GethwTotalNetEnergyDemand()) * 277.8);
}

float THotwaters::GethwTotalAnnualEmissions() const {
    return Sum(*this, [](const THotwater& h) { return h.GethwEmissions(); });
}

// The 0.81 lowers the bar the dwelling is measured against. Emissions equal to the unscaled
// reference therefore give 8 - 1.42 = 6.58 at the default coefficient, which is 3 stars and not 4.
float THotwaters::GethwTotalReferenceAnnualEmissions() const {
    return static_cast<float>(static_cast<double>(reference_->GethwEmissions()) * 0.81);
}

// An empty list sums to 0 and so rates 10.
float THotwaters::GethwStarRating() const {
    const float e = GethwTotalAnnualEmissions();
    if (e <= 0) return 10.0f;
    return HotwaterStarRating(e, GethwTotalReferenceAnnualEmissions(), coefficient_);
}

// Messages are appended and the list is not cleared here, so a second call adds the text again.
void THotwaters::CheckShowerOrBath(const THotwaters* List) {
    ProgramContext& p = Program();
    if (!p.UsingHotwater || !List || List->GetCount() == 0) return;
    if (List->CountShowerSystems() + List->CountBathSystems() == 0)
        p.DataCheckMessages.push_back("Dwelling does not have a hotwater system that connects to the shower or bath!");
}

}  // namespace zor
