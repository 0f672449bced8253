/*
 * Prints the hot-water and lighting summaries of the full report, on the variation held in the
 * report's context. Each summary opens with a title bar and the house totals, which are 0 without
 * data, then walks its systems or zones and prints boxed rows for those that have something to
 * show. Coded inputs become text through name tables, and fractional numbers go through one
 * six-digit formatter. For a hot-water system the heater block must come first, because it alone
 * decides on a page break, with a line count that also covers the shower, booster and solar blocks
 * after it.
 */
#include "reports/modulesummaries.h"

#include <array>
#include <cstddef>

#include "building/designvariation.h"
#include "building/zone.h"
#include "hotwater/hotwaters.h"
#include "lighting/lighting.h"
#include "lighting/lightingtables.h"
#include "reports/fullreport.h"
#include "reports/reporttext.h"
#include "reports/waterreport.h"

namespace zor {

namespace {

constexpr const char* kTimes = "Times New Roman";
// The totals' rows span the whole body, and so do the block titles.
constexpr double kFullWidth = 160;

// Six significant digits are kept, whatever number of decimals is asked for: with 2 decimals
// 1234.567 gives 1234.57, but 123456.7 gives 123457.00, and a value with seven integer digits
// comes out in E notation.
std::string fixed(float Value, int Decimals) { return FormatFloatFixed(Value, 6, Decimals); }
const char* yesNo(bool Value) { return Value ? "Yes" : "No"; }

// A code's name in its table; empty for a code outside it, as a damaged file may hold.
template <std::size_t N>
std::string nameOf(const std::array<const char*, N>& Names, int Code) {
    // Codes count from 0, so a table of three names accepts 0 to 2 and gives an empty string for
    // -1 or 3.
    return Code >= 0 && static_cast<std::size_t>(Code) < N ? Names[static_cast<std::size_t>(Code)] : "";
}

// The label/value rows are the water summary's: bold labels, regular values, boxed stops from
// X 25 on.
void row(ReportCanvas& r, std::vector<double> Widths, std::vector<WaterCell> Cells) {
    PrintWaterRow(r, {std::move(Widths), std::move(Cells)});
}

// A page break inside a summary: the header leaves its own font behind, and the summary's rows go
// on in the size they were printed in.
void newPageKeepingFont(ReportCanvas& r) {
    // The size has to be read before the page break, since afterwards the canvas holds the
    // header's font; the face is not remembered but set again by name.
    const double size = r.Font().Size;
    r.NewPage();
    r.SetFont(kTimes, size);
}

// A section's or a block's title bar at 10 pt; its rows follow at 8 pt on the next line.
void titleBar(TfrmReportFull& Report, const std::string& Title) {
    Report.PrintSectionHeading(Title, "", false);
    Report.Report.SetFontSize(8);
    Report.Report.NewLine();
}

// The title line of a system's shower, booster or solar block: bold and centred in a lightly
// shaded box across the body.
void partTitle(ReportCanvas& r, const std::string& Title) {
    r.ClearTabs();
    // This single stop makes the box, and the leading tab in the printed text is what moves into
    // it.
    r.SetTab(25, pjCenter, kFullWidth, 2, BOXLINEALL, 5);
    r.SetBold(true);
    r.PrintLn("\t" + Title);
    r.SetBold(false);
}

}  // namespace

// The density is worked out from the house totals, not averaged over the zones' own densities, so
// large zones weigh more: 300 W over 60 m² gives 5 W/m². A zero area leaves it at 0 instead of
// dividing.
LightingTotals HouseLightingTotals(const TDesignVariation* DV) {
    LightingTotals t;
    if (!DV || !DV->Zones) return t;
    const TZones& zones = *DV->Zones;
    t.AnnualEnergy = zones.LightingAnnualEnergy();
    t.Power = zones.LightingPower();
    t.Area = zones.LightingArea();
    t.CO2 = zones.LightingCO2();
    t.PowerDensity = t.Area != 0 ? t.Power / t.Area : 0.0f;
    return t;
}

HotwaterTotals HouseHotwaterTotals(const TDesignVariation* DV) {
    HotwaterTotals t;
    // The cast gives null for a missing object as well as for one of another type, so the single
    // test below covers both, along with a null variation.
    const auto* systems = DV ? dynamic_cast<const THotwaters*>(DV->Hotwaters.get()) : nullptr;
    if (!systems) return t;
    // Keep this read ahead of the two annual ones: it depends on the active month, which they step
    // through.
    t.DailyEnergy = systems->GethwTotalDailyEnergyDemand();
    t.AnnualEnergy = systems->GethwTotalNetEnergyDemand();
    t.AnnualEmissions = systems->GethwTotalAnnualEmissions();
    return t;
}

// ---- hot water ----

int HotwaterSystemLines(const THotwater& h) {
    // The figures mirror what the print functions below put out, title line included, so a row
    // added there must be added here too. An electric storage heater with a shower and a solar
    // part but no booster takes 4 + 3 + 4 + 1 = 12 lines. A part that is absent still counts 1,
    // for its "Not installed" line.
    int heater = 5;
    switch (h.hwHeaterType) {
        case hwhtElecHeatPump: heater = 3; break;
        case hwhtElecInstant: heater = 2; break;
        case hwhtElecStorage: heater = 4; break;
        case hwhtGasInstant: heater = 3; break;
        default: break;
    }
    return heater + (h.hwHasHotwaterShower ? 3 : 1) + (h.hwHasHotwaterSolar ? 4 : 1) + (h.hwIsSolidFuelBoosted ? 2 : 1);
}

bool HotwaterNeedsNewPage(const TfrmReportFull& Report, const THotwater& System) {
    // A system that needs 12 lines stays on the page with exactly 12 left and moves to the next
    // one with 11.
    const int left = Report.Report.LinesLeft();
    return left == 0 || left < HotwaterSystemLines(System);
}

std::string HotwaterFuelSourceName(const THotwater& h) {
    // Gas, oil and solid fuel each have their own source field and name table, so the heater type
    // has to select both together; a code looked up in another fuel's table would give a wrong
    // name.
    switch (h.hwHeaterType) {
        case hwhtGasInstant:
        case hwhtGasStorage: return nameOf(gHWGasSourceNames, h.hwGasSource);
        case hwhtOil: return nameOf(gHWOilSourceNames, h.hwOilSource);
        case hwhtSolidFuel: return nameOf(gHWSolidFuelSourceNames, h.hwSolidFuelSource);
        default: return "";
    }
}

// Call this first for a system: the page test here reserves room for all its blocks, and the
// functions for the other three make no test of their own. The rows are defined as small lambdas
// and printed only by the switch at the end, which picks the set that applies to the heater type.
void PrintHotwaterMainHeater(TfrmReportFull& Report, const THotwater& h) {
    ReportCanvas& r = Report.Report;
    if (HotwaterNeedsNewPage(Report, h)) newPageKeepingFont(r);
    r.ClearTabs();
    r.NewLine();
    r.SetTab(25, pjLeft, 80, 2, BOXLINEALL, 10);
    r.SetTab(ReportCanvas::AfterPrevious, pjLeft, 80, 2, BOXLINEALL, 0);
    r.SetBold(true);
    r.Print("\tMain Heater Details");
    r.Print("\tMain Heater Type: ");
    r.SetBold(false);
    // There is no tab before the name, so it stays in the same box as its bold label.
    r.Print(nameOf(gHWHeaterTypeNames, h.hwHeaterType));
    r.NewLine();

    const std::vector<double> halves = {80, 80};
    auto rowA = [&] {
        row(r, halves,
            {WaterValue("Distribution Type: ", nameOf(gHWDistributionNames, h.hwDistributionType)),
             WaterValue("Grade Of Insulation: ", nameOf(gHWInsulationNames, h.hwInsulationGrade))});
    };
    auto rowB = [&] {
        row(r, halves,
            {WaterValue("Tank Volume: ", fixed(h.hwTankVolume, 1)),
             WaterValue("Tank Location: ", nameOf(gHWTankLocationNames, h.hwLocation))});
    };
    auto rowC = [&] {
        // The widths of a row add up to the 160 of the body, here 60 + 60 + 40, so that its right
        // edge lines up with the rows above and below.
        row(r, {60, 60, 40},
            {WaterValue("Tariff Used: ", nameOf(gHWTariffNames, h.hwTariff)),
             WaterValue("Year Of Manufacture: ", std::to_string(h.hwYearOfManufacture)),
             WaterValue("Cylinder Wrap Fitted: ", yesNo(h.hwHasCylinderWrapFitted))});
    };
    auto rowD = [&] {
        row(r, {50, 50, 60},
            {WaterValue("Conversion Efficiency: ", fixed(h.hwConversionEfficiency, 2)),
             WaterValue("Control System Wattage: ", fixed(h.GethwControlSystemWattage(), 1)),
             WaterValue("Fuel Source: ", HotwaterFuelSourceName(h))});
    };
    auto rowE = [&] {
        row(r, halves,
            {WaterValue("Conversion Efficiency: ", fixed(h.hwConversionEfficiency, 2)),
             WaterValue("Control System Wattage: ", fixed(h.GethwControlSystemWattage(), 1))});
    };
    auto rowF = [&] {
        row(r, halves,
            {WaterValue("Fuel Source: ", HotwaterFuelSourceName(h)),
             WaterValue("Maintenance Rate: ", fixed(h.hwMaintenanceRate, 4))});
    };
    rowA();
    // With the title line and the first row already printed, each case adds the rest of its count
    // in HotwaterSystemLines: electric storage adds two rows for 4 lines, and the default adds
    // three for 5. Gas storage, oil and solid fuel heaters take the default, as does an unknown
    // type.
    switch (h.hwHeaterType) {
        case hwhtElecHeatPump: rowB(); break;
        case hwhtElecInstant: break;
        case hwhtElecStorage: rowB(), rowC(); break;
        case hwhtGasInstant: rowD(); break;
        default: rowB(), rowE(), rowF(); break;
    }
}

void PrintHotwaterShower(TfrmReportFull& Report, const THotwater& h) {
    ReportCanvas& r = Report.Report;
    // Both the flag and the object are required, so a flag set without its object prints the
    // one-line form rather than reading through null.
    if (!h.hwHasHotwaterShower || !h.Shower) {
        partTitle(r, "Shower: Not installed");
        return;
    }
    const THotwaterShower& s = *h.Shower;
    partTitle(r, "Shower Details");
    row(r, {80, 80},
        {WaterValue("System Pressure: ", nameOf(gHWShowerPressureNames, s.hwsSystemPressure)),
         WaterValue("Flow Rate: ", fixed(s.hwsFlowRate, 1))});
    row(r, {80, 80},
        {WaterValue("Heat Recovery System: ", yesNo(s.hwsHasHeatRecoverySystem)),
         WaterValue("Tepid Water Return: ", yesNo(s.hwsHasTepidWaterReturn))});
}

void PrintHotwaterSolidFuelBoost(TfrmReportFull& Report, const THotwater& h) {
    ReportCanvas& r = Report.Report;
    // The flag alone decides here, because the booster's fuel is a field of the system itself and
    // not of a separate object that might be missing.
    if (!h.hwIsSolidFuelBoosted) {
        partTitle(r, "Solid Fuel Boost: Not installed");
        return;
    }
    partTitle(r, "Solid Fuel Boost Details");
    row(r, {kFullWidth}, {WaterValue("Fuel Used: ", nameOf(gHWSolidFuelSourceNames, h.hwSolidFuelBoosterFuelSource))});
}

void PrintHotwaterSolar(TfrmReportFull& Report, const THotwater& h) {
    ReportCanvas& r = Report.Report;
    // Same double test as for the shower: the details are read only when the flag is set and the
    // object exists.
    if (!h.hwHasHotwaterSolar || !h.Solar) {
        partTitle(r, "Solar System: Not installed");
        return;
    }
    const THotwaterSolar& s = *h.Solar;
    partTitle(r, "Solar System Details");
    row(r, {80, 80},
        {WaterValue("Collector Area: ", fixed(s.hwsCollectionArea, 0)),
         WaterValue("Circulation: ", nameOf(gHWSolarNames.Circulation, s.hwsCirculationType))});
    row(r, {80, 80},
        {WaterValue("Collector Plate: ", nameOf(gHWSolarNames.CollectorPlate, s.hwsCollectorPlate)),
         WaterValue("Storage Volume: ", fixed(s.hwsStorageVolume, 0))});
    row(r, {80, 80},
        {WaterValue("Location: ", nameOf(gHWSolarNames.TankLocation, s.hwsLocation)),
         WaterValue("Control System Wattage: ", fixed(s.hwsControlSystemWattage, 0))});
}

void PrintHotwaterSummary(TfrmReportFull& Report) {
    ReportCanvas& r = Report.Report;
    if (Report.IsPageFull()) r.NewPage();
    r.SetFontSize(10);
    r.NewLine();
    r.ClearTabs();
    titleBar(Report, "Hotwater Summary");

    const TDesignVariation* dv = Report.Context.DV;
    // The totals come before the check for systems, so a variation without any still gets its
    // three rows, filled with 0.00.
    const HotwaterTotals totals = HouseHotwaterTotals(dv);
    row(r, {kFullWidth}, {WaterValue("Home Daily Hot Water Energy Demand (MJ/day): ", fixed(totals.DailyEnergy, 2))});
    row(r, {kFullWidth}, {WaterValue("Home Annual Hot Water Energy Demand (GJ/year): ", fixed(totals.AnnualEnergy, 2))});
    row(r, {kFullWidth}, {WaterValue("Home Annual CO2-e Emissions (kg/year): ", fixed(totals.AnnualEmissions, 2))});
    const auto* systems = dv ? dynamic_cast<const THotwaters*>(dv->Hotwaters.get()) : nullptr;
    if (!systems) return;

    for (int i = 0; i < systems->GetCount(); ++i) {
        const THotwater* h = systems->GetHotwater(i);
        if (!h) continue;
        // The order matters only in that the heater comes first; the shared line count is a sum
        // and does not depend on how the other blocks follow.
        PrintHotwaterMainHeater(Report, *h);
        PrintHotwaterShower(Report, *h);
        PrintHotwaterSolidFuelBoost(Report, *h);
        PrintHotwaterSolar(Report, *h);
    }
}

// ---- lighting ----

namespace {

// A new page when the page is all but full (4 lines or fewer left), else an empty line.
void breakOrSkip(ReportCanvas& r) {
    r.SetFontSize(10);
    // With 4 lines left a new page starts; with 5 an empty line is printed and the block goes on
    // below it.
    if (r.LinesLeft() <= 4)
        r.NewPage();
    else
        r.NewLine();
    r.ClearTabs();
}

// The Description of a code's row in its lighting table; empty for an unknown code.
std::string selection(const std::unique_ptr<LightingSelections>& Table, int ID) {
    return LightingSelectionNameByID(Table.get(), ID);
}

// The title is built from the zone alone, so a zone with a second, kitchen lighting object gets
// two blocks under the same title.
void lightingBlock(TfrmReportFull& Report, const TZone& Zone, const TLighting& l) {
    ReportCanvas& r = Report.Report;
    const LightingLibrary& tables = LightingTables();
    breakOrSkip(r);
    titleBar(Report, Zone.boName + ": Lighting");
    row(r, {35, 50, 25, 25, 25},
        {WaterValue("Consumption: ", fixed(l.GetliAnnualEnergyConsumed(), 2)),
         WaterValue("Type: ", selection(tables.ZoneTypes, l.GetliZoneType())),
         WaterValue("Length: ", fixed(l.liLength, 2)), WaterValue("Width: ", fixed(l.GetliWidth(), 2)),
         WaterValue("Height: ", fixed(l.liHeight, 2))});
    row(r, {35, 45, 28, 26, 26},
        {WaterValue("Surface Reflection: ", selection(tables.Surfaces, l.liSurfaceReflection)),
         WaterValue("Lumination Type: ", selection(tables.Luminations, l.liLuminationType)),
         WaterValue("No. Luminations: ", std::to_string(l.liNumLumination)),
         WaterValue("Lamp Wattage: ", std::to_string(l.GetliLampWattage())),
         WaterValue("No. Lamps: ", std::to_string(l.liNumLamps))});
    row(r, {80, 40, 40},
        {WaterValue("Lamp Type: ", selection(tables.Lamps, l.liLampType)),
         WaterValue("Dimming: ", selection(tables.Dimmings, l.liDimming)),
         WaterValue("Switching: ", selection(tables.Switchings, l.liSwitching))});
}

}  // namespace

void PrintLightingSummary(TfrmReportFull& Report) {
    ReportCanvas& r = Report.Report;
    const TDesignVariation* dv = Report.Context.DV;
    breakOrSkip(r);
    titleBar(Report, "Lighting Summary");

    const LightingTotals totals = HouseLightingTotals(dv);
    row(r, {kFullWidth},
        {WaterValue("Total Home Annual Energy Consumed by Lighting (kWh): ", fixed(totals.AnnualEnergy, 2))});
    row(r, {kFullWidth},
        {WaterValue("Total Home Average Illumination Power Density (W/m²): ", fixed(totals.PowerDensity, 2))});
    row(r, {kFullWidth}, {WaterValue("Home Annual Lighting CO2-e Emissions (kg): ", fixed(totals.CO2, 2))});
    const TZones* zones = dv ? dv->Zones.get() : nullptr;
    if (!zones) return;

    for (int i = 0; i < zones->GetCount(); ++i) {
        const TZone* zone = zones->GetItem(i);
        // Roof spaces and subfloors are passed over before their lighting is looked at, even if
        // they hold a lighting object.
        if (!zone || zone->znType == ztRoofspace || zone->znType == ztSubfloor) continue;
        // A zone whose type is not lit has no lighting object, and so no block.
        if (const auto* main = dynamic_cast<const TLighting*>(zone->Lighting.get())) lightingBlock(Report, *zone, *main);
        // The kitchen's lighting is tested apart from the main one, so a living/kitchen zone
        // lacking a main lighting object can still print its kitchen block.
        if (!zone->IsLivingKitchen()) continue;
        if (const auto* kitchen = dynamic_cast<const TLighting*>(zone->KitchenLighting.get()))
            lightingBlock(Report, *zone, *kitchen);
    }
}

}  // namespace zor
