// What the construction editors, the reports and the runtime XML rely on of the hot-water,
// lighting and embodied-CO2 modules: every entry exists with the type they read, and the embodied
// total they ask the variation for is the module's.
#include <gtest/gtest.h>

#include <type_traits>

#include "embodied/embodiedmodule.h"
#include "embodied/embodiedtakeoff.h"
#include "hotwater/hotwater.h"
#include "hotwater/hotwaters.h"
#include "houses.h"
#include "lighting/lighting.h"
#include "lighting/lightingtables.h"

using namespace zor;

namespace {

// A figure the callers print: a const getter without arguments giving a number.
template <class T, class R>
constexpr bool Figure(R (T::*)() const) {
    // R is deduced from the getter, so a bool or an integer passes as well as a float, while an
    // enum, a string or a reference gives false. A getter that takes arguments or is not const
    // fails the deduction itself, and the build stops there.
    return std::is_arithmetic_v<R>;
}

// Checked while compiling, so a renamed or removed getter breaks the build of this test rather
// than a test run. A getter inherited from a base class still passes, because T is then deduced as
// that base.
static_assert(Figure(&THotwater::GethwActiveMonth) && Figure(&THotwater::GethwAnnualEnergyDemand) &&
              Figure(&THotwater::GethwAnnualEnergyDemandkWh) && Figure(&THotwater::GethwAnnualSolidFuelBoosterEmissions) &&
              Figure(&THotwater::GethwAnnualSolidFuelBoosterSavings) && Figure(&THotwater::GethwControlSystemWattage) &&
              Figure(&THotwater::GethwDailyBathWaterUse) && Figure(&THotwater::GethwDailyControlLosses) &&
              Figure(&THotwater::GethwDailyEnergyDemand) && Figure(&THotwater::GethwDailyEnergyDemandkWh) &&
              Figure(&THotwater::GethwDailyHeatRecoverySavings) && Figure(&THotwater::GethwDailyMaintenanceRateCalc) &&
              Figure(&THotwater::GethwDailyOtherWaterUse) && Figure(&THotwater::GethwDailyPipeloss) &&
              Figure(&THotwater::GethwDailySavings) && Figure(&THotwater::GethwDailyShowerTime) &&
              Figure(&THotwater::GethwDailySolarSavings) && Figure(&THotwater::GethwDailySolarStorageLosses) &&
              Figure(&THotwater::GethwDailySolidFuelBoosterSavings) && Figure(&THotwater::GethwDailyStorageLoss) &&
              Figure(&THotwater::GethwDailyWaterUse) && Figure(&THotwater::GethwEmissions) &&
              Figure(&THotwater::GethwOccupants) && Figure(&THotwater::GethwStarRating));
// GethwDailyShowerTime, GethwOccupants and GethwStarRating are required here on the list as well
// as on the single THotwater, so dropping either one stops the build.
static_assert(Figure(&THotwaters::GethwDailyShowerTime) && Figure(&THotwaters::GethwOccupants) &&
              Figure(&THotwaters::GethwStarRating) && Figure(&THotwaters::GethwTotalAnnualEmissions) &&
              Figure(&THotwaters::GethwTotalControlLosses) && Figure(&THotwaters::GethwTotalDailyEnergyDemand) &&
              Figure(&THotwaters::GethwTotalDailyShowerWaterUse) && Figure(&THotwaters::GethwTotalDailyBathWaterUse) &&
              Figure(&THotwaters::GethwTotalDailyOtherWaterUse) && Figure(&THotwaters::GethwTotalDailyWaterUse) &&
              Figure(&THotwaters::GethwTotalDailyPipeLosses) && Figure(&THotwaters::GethwTotalSolarSavings) &&
              Figure(&THotwaters::GethwTotalSolidFuelBoosterSavings) &&
              Figure(&THotwaters::GethwTotalHeatRecoverySavings) &&
              Figure(&THotwaters::GethwTotalShowerTepidWaterReturnSavings) &&
              Figure(&THotwaters::GethwTotalSolarStorageLosses) && Figure(&THotwaters::GethwTotalLosses) &&
              Figure(&THotwaters::GethwTotalMaintenanceRate) && Figure(&THotwaters::GethwTotalNetEnergyDemand) &&
              Figure(&THotwaters::GethwTotalNetEnergyDemandkWh) &&
              Figure(&THotwaters::GethwTotalReferenceAnnualEmissions) && Figure(&THotwaters::GethwTotalSavings));
// GetliIsChangeableZoneType may return bool, which counts as arithmetic. GetliZoneType must give a
// plain number: changing it to an enum type would fail here.
static_assert(Figure(&TLighting::GetliAcceptableTMI) && Figure(&TLighting::GetliAnnualCO2Consumed) &&
              Figure(&TLighting::GetliAnnualEnergyConsumed) && Figure(&TLighting::GetliArea) &&
              Figure(&TLighting::GetliEffectiveZoneWattage) && Figure(&TLighting::GetliGearWattage) &&
              Figure(&TLighting::GetliIsChangeableZoneType) && Figure(&TLighting::GetliLampWattage) &&
              Figure(&TLighting::GetliLumenTopUp) && Figure(&TLighting::GetliMaintainedIlluminance) &&
              Figure(&TLighting::GetliMaintainedLES) && Figure(&TLighting::GetliMaintainedLumensProvided) &&
              Figure(&TLighting::GetliMaintenanceFactor) && Figure(&TLighting::GetliPlannedAnnualEnergyConsumed) &&
              Figure(&TLighting::GetliPlannedWattage) && Figure(&TLighting::GetliThresholdLMR) &&
              Figure(&TLighting::GetliTopUpWattage) && Figure(&TLighting::GetliUtilisationFactor) &&
              Figure(&TLighting::GetliWidth) && Figure(&TLighting::GetliZoneType) && Figure(&TLighting::RoomIndex));
// Any parameter type an int converts to is accepted, and the return type is not looked at.
static_assert(std::is_invocable_v<decltype(&TLighting::SetliLampWattage), TLighting&, int>);
// The call stands inside decltype and is not run, so the null pointer is harmless. The result must
// be a std::string by value; a const reference would be a different type and fail.
static_assert(std::is_same_v<decltype(LightingSelectionNameByID(nullptr, 0)), std::string>);
// The result must convert to a raw THotwater pointer. Returning a unique_ptr would fail, since it
// does not convert implicitly.
static_assert(std::is_invocable_r_v<THotwater*, decltype(&THotwaters::NewHotwater), THotwaters&, bool>);
static_assert(std::is_invocable_r_v<THotwater*, decltype(&THotwaters::GetHotwater), THotwaters&, int>);
// The unique_ptr is offered as an rvalue, so a parameter taken by value fits and a non-const
// lvalue reference does not.
static_assert(std::is_invocable_v<decltype(&THotwaters::AddHotwater), THotwaters&, std::unique_ptr<THotwater>>);
// declval supplies a variation without constructing one. The type has to be exactly float: a
// double would fail even though it converts.
static_assert(std::is_same_v<decltype(std::declval<TDesignVariation&>().CalcEmbodiedTotal()), float>);
// The name tables, and the lighting tables the reports look their names up in.
static_assert(gHWHeaterTypeNames.size() == 7 && gHWShowerPressureNames.size() > 0 &&
              gHWSolarNames.Circulation.size() == 2);
// decltype of a member access gives the member's declared type, so both tables must be held by
// exactly this unique_ptr.
static_assert(std::is_same_v<decltype(LightingTables().ZoneTypes), std::unique_ptr<LightingSelections>> &&
              std::is_same_v<decltype(LightingTables().Switchings), std::unique_ptr<LightingSelections>>);

// The variation dv and Builder() come from HouseTest; nothing is added to them here.
class ModuleServices : public zortest::HouseTest {};

TEST_F(ModuleServices, TheVariationsEmbodiedTotalIsTheModules) {
    EXPECT_FLOAT_EQ(dv->CalcEmbodiedTotal(), 0);  // before the module is installed
    // The fixture's dv exists before the module does, so installing alone is not enough:
    // AttachModules then gives this variation its embodied lists. The house is built after both.
    InstallEmbodiedModule();
    dv->AttachModules();
    zortest::HouseBuilder b = Builder();
    zortest::BuildTwoZonesUnderRoofSpace(b);
    const float total = dv->CalcEmbodiedTotal();
    // Keeps the comparison below from passing on two zeros, which is what a variation without the
    // module gives.
    EXPECT_GT(total, 0);
    // The call above found an empty input list and filled it, while this one finds it filled.
    // Equality therefore also needs a repeated total to stay the same.
    EXPECT_FLOAT_EQ(total, CalcEmbodiedTotal(*dv));
}

}  // namespace
