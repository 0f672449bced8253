// The tables of the water items in the full report's water summary, one builder per item type.
// The literals are the report's own, misspellings included ("Coresponding Value", "Full Flash:",
// "Previous Area:"): assessors and their tools know the printed report by them.
#include "platform/toolkit.h"
#include "reports/waterreport.h"
#include "water/watersystem.h"
#include "water/watertables.h"

namespace zor {

namespace {

using Widths = std::vector<double>;
using Rows = std::vector<WaterRow>;

// Plain numbers with no, one or two decimals; the unit is added by the caller as part of the
// cell's text.
std::string f0(double v) { return FormatFixed(v, 0); }
std::string f1(double v) { return FormatFixed(v, 1); }
std::string f2(double v) { return FormatFixed(v, 2); }
std::string perDay(double v) { return f2(v) + " litres / day"; }
// Joins a count with the name of its period, so 2 becomes "2.0 times / " followed by the unit's
// name.
std::string timesPer(double v, int unit) { return f1(v) + " times / " + WaterUnitName(unit); }

// Turns a stored type code into its printed name.
template <std::size_t N>
std::string nameOf(const std::array<const char*, N>& names, int value) {
    // The sign is tested before the conversion to an unsigned type. A code outside the table gives
    // an empty text, so a bad value leaves a gap in the report and never reads past the array.
    return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)] : "";
}

// A label is a cell with text alone, while cell() pairs a caption with a value.
WaterCell label(std::string text) { return WaterLabel(std::move(text)); }
WaterCell cell(std::string text, std::string value) { return WaterValue(std::move(text), std::move(value)); }
// Takes up a column without printing anything, so that the cells after it line up with those of
// the row above.
const WaterCell kEmpty = WaterLabel("");

// Used as the first cell of nearly all tables. Braced lists are evaluated from left to right, so
// the getter called here runs before the getters of the cells that follow it in the same list.
WaterCell waterUse(const TWater& item) { return cell("Water Use: ", perDay(item.GetwaWaterUse())); }
WaterCell leakage(double rate) { return cell("Leakage: ", perDay(rate)); }
WaterCell efficiency(const std::string& rating) { return cell("Efficiency Rating: ", rating); }

// The seasonal row of a source: demand or consumption in summer, autumn, winter and spring.
WaterRow seasonal(const char* name, const Seasons& values) {
    // The name takes 20 and the four seasons 35 each, 160 in all. Values are printed in the order
    // of gSeasonNames, whose index has to match that of the Seasons array.
    WaterRow row{{20, 35, 35, 35, 35}, {label(name)}};
    for (std::size_t s = 0; s < 4; ++s) row.Cells.push_back(cell(std::string(gSeasonNames[s]) + ": ", perDay(values[s])));
    return row;
}

// Every per-occupant record of Kind R that points at the item and whose occupant still exists,
// in the order of the record list.
template <class R, class F>
void forEachOccupantRecord(const TWaterSystem& system, const TWater& item, F f) {
    // OccupantWaters mixes records of several classes, so each is tested three times: by class, by
    // the item's code and by its occupant. The list itself is dereferenced without a test and has
    // to exist.
    for (const TBunObject* i : *system.OccupantWaters) {
        const auto* record = dynamic_cast<const R*>(i);
        // A record of another class makes the cast null, and the test stops there before the code
        // is compared.
        if (!record || record->owWaterEntityBOCode != item.boCode) continue;
        // A record whose occupant can no longer be found is passed over, so the tables have no
        // rows without a name.
        if (const TWatOccupant* occupant = FindWaterOccupant(system, record->owOccupantBOCode))
            f(*record, *occupant);
    }
}

WaterCell occupantCell(const TWatOccupant& o) { return cell("Occupant: ", o.ocFullName); }

// ---- Indoor fixtures ----

Rows dishwasher(const TWatDishwasher& d) {
    const Widths w = {50, 50, 60};
    Rows rows{{w,
               {waterUse(d), cell("Place Settings: ", std::to_string(d.diPlaceSettings)),
                cell("Frequency Of Use: ", f1(d.diFrequencyOfUse) + " loads / " + WaterUnitName(d.diFrequencyOfUseUnit))}}};
    // A rating missing from the star table has no figures: its labels stand alone.
    const TWatCorrespondingValueStarOthers* star = d.GetdiCorrespondingValue();
    rows.push_back({w,
                    {efficiency(d.diEfficiencyRating),
                     star ? cell("Baseline: ", f2(star->BaseValue) + " litres") : label("Baseline: "),
                     star ? cell("Coresponding Value: ", f2(star->Value) + " litres / place settings")
                          : label("Coresponding Value: ")}});
    return rows;
}

// The sink and the tap get a row each, with one efficiency row below for both.
Rows kitchenSink(const TWatKitchenSinkTap& k) {
    const bool leaking = k.kiLeakingTapRate > 0;
    Rows rows{{{35, 15, 40, 70},
               {waterUse(k), label("Sink Use: "), cell("Frequency: ", timesPer(k.kiFrequencyOfUse, k.kiFrequencyOfUseUnit)),
                cell("Filled Volume: ", f0(k.kiFilledVolume) + " litres")}}};
    // A leak needs a fourth and a fifth column to be told apart from the duration, so the last 70
    // are split into 35 + 35. The total stays 160 either way, and the empty first cell keeps the
    // tap row under the sink row.
    WaterRow tap{leaking ? Widths{35, 15, 40, 35, 35} : Widths{35, 15, 40, 70},
                 {kEmpty, label("Tap Use: "), cell("Frequency: ", timesPer(k.kiFrequencyOfRinsing, k.kiFrequencyOfRinsingUnit)),
                  cell("Duration: ", f1(k.kiDurationOfRinsing) + " seconds")}};
    // The condition is the one that chose the widths; testing something else here would leave
    // cells and columns out of step.
    if (leaking) tap.Cells.push_back(leakage(k.kiLeakingTapRate));
    rows.push_back(std::move(tap));
    rows.push_back({{50, 110},
                    {efficiency(k.kiEfficiencyRating),
                     cell("Coresponding Value: ", f2(k.GetkiCorrespondingValue()) + " litres / minute")}});
    return rows;
}

// Both rows are printed in every case: four columns of 40 + 35 + 35 + 50, then the rating and its
// value on 50 + 110.
Rows clothesWasher(const TWatClothesWasher& c) {
    return {{{40, 35, 35, 50},
             {waterUse(c), cell("Capacity: ", f1(c.GetclCapacityRating()) + " kg"),
              cell("Rinse cycle factor: ", f1(c.clRinseCycleFactor)),
              cell("Frequency Of Use: ", f1(c.clFrequencyOfUse) + " loads / " + WaterUnitName(c.clFrequencyOfUseUnit))}},
            {{50, 110},
             {efficiency(c.clEfficiencyRating),
              cell("Coresponding Value: ", f2(c.GetclCorrespondingValue()) + " litres / kg")}}};
}

Rows laundryTub(const TWatLaundryTubTap& l) {
    const bool leaking = l.laLeakingTapRate > 0;
    Rows rows{{{40, 20, 60, 40},
               {waterUse(l), label("Tub Use: "), cell("Frequency: ", timesPer(l.laFrequencyOfTubUse, l.laFrequencyOfTubUseUnit)),
                cell("Filled Volume: ", f0(l.laFilledVolume) + " litres")}}};
    // Without a leak the last two columns are joined, 60 + 40 becoming 100. The cell captioned
    // "Frequency: " holds a duration here, in minutes per period, and not a number of times.
    WaterRow tap{leaking ? Widths{40, 20, 60, 40} : Widths{40, 20, 100},
                 {kEmpty, label("Tap Use: "),
                  cell("Frequency: ", f1(l.laDurationOfTapUse) + " minutes / " + WaterUnitName(l.laDurationOfTapUseUnit))}};
    if (leaking) tap.Cells.push_back(leakage(l.laLeakingTapRate));
    rows.push_back(std::move(tap));
    rows.push_back({{50, 110},
                    {efficiency(l.laEfficiencyRating),
                     cell("Coresponding Value: ", f2(l.GetlaCorrespondingValue()) + " litres / minute")}});
    return rows;
}

// The order is use and leak, one row for each occupant record of this shower, then the rating. A
// shower that no occupant uses has just the first and the last row.
Rows shower(const TWaterSystem& system, const TWatShower& s) {
    const bool leaking = s.shLeakingRoseRate > 0;
    Rows rows{{leaking ? Widths{50, 110} : Widths{160}, {waterUse(s)}}};
    if (leaking) rows[0].Cells.push_back(leakage(s.shLeakingRoseRate));
    // The record type given to the template selects the class of record, so baths or basins linked
    // to the same system do not show up here. The lambda adds to rows by reference, and adding may
    // move the rows in memory, so no reference to a row may be kept across this call.
    forEachOccupantRecord<TWatOccupantShower>(system, s, [&](const TWatOccupantShower& r, const TWatOccupant& o) {
        rows.push_back({{40, 20, 60, 40},
                        {occupantCell(o), label("Shower Use: "), cell("Frequency: ", timesPer(r.osUseFrequency, r.osUseFrequencyUnit)),
                         cell("Duration: ", f1(r.osUseDuration) + " minutes")},
                        true});
    });
    rows.push_back({{50, 110},
                    {efficiency(s.shEfficiencyRating),
                     cell("Coresponding Value: ", f2(s.GetshCorrespondingValue()) + " litres / minute")}});
    return rows;
}

// Like the shower's table but without a rating row; the filled volume stands in the first row as
// it belongs to the bath and not to an occupant.
Rows bath(const TWaterSystem& system, const TWatBath& b) {
    const bool leaking = b.baLeakingTapRate > 0;
    Rows rows{{leaking ? Widths{50, 70, 40} : Widths{50, 110},
               {waterUse(b), cell("Filled Volume: ", f0(b.baVolumePerUse) + " litres")}}};
    if (leaking) rows[0].Cells.push_back(leakage(b.baLeakingTapRate));
    // Several occupants using one bath give several rows, each with its own frequency and period.
    forEachOccupantRecord<TWatOccupantBath>(system, b, [&](const TWatOccupantBath& r, const TWatOccupant& o) {
        rows.push_back({{40, 20, 100},
                        {occupantCell(o), label("Bath: "), cell("Frequency: ", timesPer(r.obFillFrequency, r.obFillFrequencyUnit))},
                        true});
    });
    return rows;
}

// The frequency belongs to the spa itself, so no occupant records are read and the water system is
// not needed.
Rows indoorSpa(const TWatIndoorSpa& s) {
    const bool leaking = s.inLeakingTapRate > 0;
    Rows rows{{leaking ? Widths{40, 20, 60, 40} : Widths{40, 20, 100},
               {waterUse(s), label("Spa Use: "), cell("Frequency: ", timesPer(s.inFrequencyOfUse, s.inFrequencyOfUseUnit))}}};
    if (leaking) rows[0].Cells.push_back(leakage(s.inLeakingTapRate));
    // Two empty cells, 20 and 40 wide, move the volume under the frequency of the first row.
    rows.push_back({{40, 20, 60, 40},
                    {kEmpty, kEmpty, cell("Volume type: ", nameOf(gSpaSizeNames, s.inVolumeType)),
                     cell("Filled Volume: ", f0(s.inVolumeFill) + " litres")}});
    return rows;
}

// Each occupant takes two rows, one for filling the basin and one for the running tap, both read
// from the same record.
Rows bathroomBasin(const TWaterSystem& system, const TWatBathroomBasin& b) {
    const bool leaking = b.baLeakingTapRate > 0;
    Rows rows{{leaking ? Widths{50, 70, 40} : Widths{50, 110},
               {waterUse(b), cell("Filled Volume: ", f0(b.baFilledVolume) + " litres")}}};
    if (leaking) rows[0].Cells.push_back(leakage(b.baLeakingTapRate));
    forEachOccupantRecord<TWatOccupantBathroomBasin>(system, b, [&](const TWatOccupantBathroomBasin& r, const TWatOccupant& o) {
        // The trailing true is given on the row that names the occupant; the tap row after it
        // leaves that member at its default, so the pair must stay in this order.
        rows.push_back({{40, 20, 100},
                        {occupantCell(o), label("Basin Use: "), cell("Frequency: ", timesPer(r.obFillFrequency, r.obFillFrequencyUnit))},
                        true});
        rows.push_back({{40, 20, 60, 40},
                        {kEmpty, label("Tap Use: "), cell("Frequency: ", timesPer(r.obTapUseFrequency, r.obTapUseFrequencyUnit)),
                         cell("Duration: ", f1(r.obTapUseDuration) + " seconds")}});
    });
    rows.push_back({{50, 110},
                    {efficiency(b.baEfficiencyRating),
                     cell("Coresponding Value: ", f2(b.GetbaCorrespondingValue()) + " litres / minute")}});
    return rows;
}

Rows toilet(const TWaterSystem& system, const TWatToilet& t) {
    // The leakage is read once, so the choice of widths and the extra cell below rest on the same
    // number. It is a computed rate; the name in the cell's caption comes from the cistern leak
    // code instead.
    const float leak = t.GettoLeakageRate();
    Rows rows{{leak > 0 ? Widths{50, 40, 70} : Widths{50, 110},
               {waterUse(t), cell("Toilet Type: ", nameOf(gToiletTypeNames, t.toToiletType))}}};
    if (leak > 0) rows[0].Cells.push_back(cell("Leakage (" + nameOf(gCisternLeakNames, t.toCisternLeak) + "): ", perDay(leak)));
    forEachOccupantRecord<TWatOccupantToilet>(system, t, [&](const TWatOccupantToilet& r, const TWatOccupant& o) {
        rows.push_back({{40, 30, 45, 45},
                        {occupantCell(o), label("Frequency: "),
                         cell("Full Flush: ", timesPer(r.otFullFlushFrequency, r.otFullFlushFrequencyUnit)),
                         cell("Half Flush: ", timesPer(r.otHalfFlushFrequency, r.otHalfFlushFrequencyUnit))},
                        true});
    });
    // May be null when there are no figures for the rating. The captions are then printed without
    // values, which keeps the four columns of 40 + 30 + 45 + 45 in place.
    const TWatCorrespondingValueStarToilet* star = t.GettoCorrespondingValue();
    rows.push_back({{40, 30, 45, 45},
                    {efficiency(t.toEfficiencyRating), label("Coresponding Value: "),
                     star ? cell("Full Flash: ", f2(star->FullFlushValue) + " litres / flush") : label("Full Flash: "),
                     star ? cell("Half Flash: ", f2(star->HalfFlushValue) + " litres / flush") : label("Half Flash: ")}});
    return rows;
}

// The two upper rows decide separately between the wide and the narrow layout. With one system and
// no consumption rate, the first has four cells and the second three.
Rows airConditioner(const TWatAirConditioner& a) {
    const bool systems = a.aiNumberOfSystems >= 1;
    const float rate = a.GetConsumptionRate();
    // Both layouts are 160 wide: 40 + 25 + 40 + 55, or the last two joined to 95.
    const Widths wide = {40, 25, 40, 55}, narrow = {40, 25, 95};
    Rows rows{{systems ? wide : narrow,
               {waterUse(a), label("Air Conditioner: "), cell("Type: ", nameOf(gAirConTypeNames, a.aiAirConType))}}};
    if (systems) rows[0].Cells.push_back(cell("Number of Systems: ", std::to_string(a.aiNumberOfSystems)));
    rows.push_back({rate > 0 ? wide : narrow, {kEmpty, kEmpty, cell("Cycle: ", nameOf(gAirConCycleNames, a.aiAirConCycle))}});
    if (rate > 0) rows[1].Cells.push_back(cell("Water Consumption Rate: ", f1(rate) + " litres / hour"));
    // The bleed rate has a row of its own and appears only above zero. Three empty cells put it in
    // the 55 wide column, under the number of systems and the consumption rate.
    if (a.aiBleedRate > 0)
        rows.push_back({wide, {kEmpty, kEmpty, kEmpty, cell("Bleed Rate: ", f1(a.aiBleedRate) + " litres / hour")}});
    rows.push_back({{80, 80},
                    {cell("Number of Cooling Days: ",
                          std::to_string(a.aiNumberOfCoolingDays) + " days / " + WaterUnitName(a.aiNumberOfCoolingDaysUnit)),
                     cell("Length of Cooling: ", f1(a.aiLengthOfCoolingDay) + " hours / day")}});
    return rows;
}

// ---- Outdoor uses ----

// Swimming pools, outdoor spas and water features: the same table over each one's own fields.
struct Filled {
    // Positional initialisation sets these members, and neighbours share a type, so swapping two
    // values compiles without complaint. Both counts come before both units.
    float Area, Depth, NominalTopUp;
    int Filling, ToppingUp, FillingUnit, ToppingUpUnit;
};

// The volume is not stored but worked out as area times depth, in double: 32 m² at 1.5 m give
// 48.00 m³. A basin of varying depth is covered by its average depth only.
Rows filled(const TWater& item, const Filled& f) {
    return {{{40, 40, 40, 40},
             {waterUse(item), cell("Surface Area: ", f2(f.Area) + " m²"), cell("Average Depth: ", f2(f.Depth) + " m"),
              cell("Volume: ", f2(double(f.Area) * f.Depth) + " m³")}},
            {{20, 45, 45, 50},
             {label("Frequency: "),
              cell("Filling: ", std::to_string(f.Filling) + " times / " + WaterUnitName(f.FillingUnit)),
              cell("Topping Up: ", std::to_string(f.ToppingUp) + " times / " + WaterUnitName(f.ToppingUpUnit)),
              cell("Nominal Top Up: ", f0(double(f.NominalTopUp) * 100) + " %")}}};
}

// Gardens and lawns share this table. The leak stands beside the method and the application rate
// in the second row, whose 110 wide column is then split into 55 + 55.
Rows garden(const TWatGarden& g) {
    const bool leaking = g.gaLeakingTapRate > 0;
    Rows rows{{{40, 60, 60}, {waterUse(g), cell("Exposed Area: ", f2(g.gaExposedArea) + " m²")}}};
    rows.push_back({leaking ? Widths{50, 55, 55} : Widths{50, 110},
                    {cell("Method of Watering: ", nameOf(gGardenMethodNames, g.gaMethodOfWatering)),
                     cell("Application Rate: ", f2(g.gaApplicationRate) + " litres / minute")}});
    if (leaking) rows[1].Cells.push_back(leakage(g.gaLeakingTapRate));
    // Four rows, one per season, each with its own frequency and amount. The amount is one stored
    // number with two meanings: 3 is printed as "#Buckets: 3" for watering by hand bucket and as
    // "Duration: 3 minutes" for the other methods.
    for (std::size_t s = 0; s < 4; ++s) {
        const float amount = g.gaDurationOrBucketOfWatering[s];
        rows.push_back({{40, 60, 60},
                        {label(std::string(gSeasonNames[s]) + ": "),
                         cell("Frequency: ", nameOf(gGardenFrequencyNames, g.gaFrequencyOfWatering[s])),
                         g.gaMethodOfWatering == wawmHandBucket ? cell("#Buckets: ", f0(amount))
                                                                 : cell("Duration: ", f0(amount) + " minutes")}});
    }
    return rows;
}

// The second row depends on the method: a hose adds its duration and discharge, a bucket adds the
// number and the volume. With another method the name stands alone, since no further figures
// belong to it.
Rows carWash(const TWatCarWash& c) {
    Rows rows{{{40, 120},
               {waterUse(c), cell("Frequency: ", f0(c.caFrequencyOfWash) + " times / " + WaterUnitName(c.caFrequencyOfWashUnit))}}};
    WaterRow method{{40, 50, 70}, {cell("Method of Wash: ", nameOf(gCarWashMethodNames, c.caMethodOfWash))}};
    if (c.caMethodOfWash == wacwHose) {
        method.Cells.push_back(cell("Duration: ", f0(c.caDurationOfHoseUse) + " minutes"));
        method.Cells.push_back(cell("Hose Water Discharged: ", f0(c.caHoseWaterDischarged) + " litres / minute"));
    } else if (c.caMethodOfWash == wacwBucket) {
        method.Cells.push_back(cell("#Buckets: ", f0(c.caNumberOfBucketUse)));
        method.Cells.push_back(cell("Bucket Volume: ", f0(c.caBucketVolume) + " litres"));
    }
    rows.push_back(std::move(method));
    return rows;
}

// ---- Water sources ----
// Each table reads the source's use first: that brings its balance up to date, so the seasonal
// figures after it belong to the same inputs.

Rows rainwaterTank(const TWatRainwaterTank& t) {
    // The first two rows share these widths, so capacity stands above the roof area and the first
    // flush above the share of the roof.
    const Widths w = {50, 50, 60};
    Rows rows{{w,
               {waterUse(t), cell("Capacity: ", f0(t.raCapacity) + " litres"),
                cell("First Flush: ", f0(t.raFirstFlushVolume) + " litres / " + WaterUnitName(t.raFirstFlushVolumeUnit))}},
              {w,
               {cell("Roof Runoff coefficient: ", f2(t.GetraRunoffCoefficientRoof())),
                cell("Roof Area: ", f1(t.HouseRoofArea) + " m²"),
                cell("Roof directed to rainwater tank: ", f1(t.raPercentDirectToTankHouseRoof) + " %")}}};
    // These rows are added after the first braces are complete, so the use has been read by the
    // time the arrays are copied into texts.
    rows.push_back(seasonal("Demand: ", t.gRainwaterSeasonalDemand));
    rows.push_back(seasonal("Consumption: ", t.gRainwaterSeasonalConsumption));
    return rows;
}

// The widths depend on the same flag as the fourth cell: four columns of 40 with the 24 hour
// cycle, otherwise 50 + 50 + 60.
Rows treatmentSystem(const TWatOnsiteTreatmentSystem& t) {
    Rows rows{{t.trHas24HrEmptyCycle ? Widths{40, 40, 40, 40} : Widths{50, 50, 60},
               {waterUse(t), cell("Capacity: ", f0(t.trCapacity) + " litres"), cell("Inflow: ", perDay(t.GettrInflow()))}}};
    // The cell is built in place, with a text and an empty value, because it states a fact and has
    // no figure to show.
    if (t.trHas24HrEmptyCycle) rows[0].Cells.push_back({"Has 24 Hour Empty Cycle", {}, false});
    rows.push_back(seasonal("Demand: ", t.gTreatedSeasonalDemand));
    rows.push_back(seasonal("Consumption: ", t.gTreatedSeasonalConsumption));
    return rows;
}

// The inflow stands in the same braces as the use but after it, so it is read from the updated
// balance, as are the two seasonal rows.
Rows greywaterDiversion(const TWatGreywaterDiversion& g) {
    Rows rows{{{50, 50, 60},
               {waterUse(g), cell("Diurnal use pattern co-efficient: ", f1(g.grDiurnalUsePatternCoefficient)),
                cell("Inflow: ", perDay(g.GetgrInflow()))}}};
    rows.push_back(seasonal("Demand: ", g.gGreywaterSeasonalDemand));
    rows.push_back(seasonal("Consumption: ", g.gGreywaterSeasonalConsumption));
    return rows;
}

Rows bore(const TWatWaterBore& b) {
    Rows rows{{{80, 80},
               {waterUse(b), cell("Volume pumped: ", f0(b.brWaterPump) + " litres / " + WaterUnitName(b.brWaterPumpUnit))}}};
    // Demand and consumption are printed in this order for bores, tanks, treatment systems and
    // diversions alike, so the sources can be compared line by line.
    rows.push_back(seasonal("Demand: ", b.gBoreSeasonalDemand));
    rows.push_back(seasonal("Consumption: ", b.gBoreSeasonalConsumption));
    return rows;
}

Rows potableWater(const TWatPotablewater& p) {
    Rows rows{{{160}, {waterUse(p)}}};
    // Mains water has one seasonal row where the other sources have two: it is captioned as
    // consumption and filled from gPotableSeasonalDemand.
    rows.push_back(seasonal("Consumption: ", p.gPotableSeasonalDemand));
    return rows;
}

// Everything is returned as one braced list, evaluated from top to bottom, so the runoff in the
// first cell is read before the volumes and areas further down.
Rows stormwater(const TWatStormwater& s) {
    auto area = [](double v) { return f1(v) + " m²"; };
    auto share = [](double v) { return f1(v) + " %"; };
    // Differs from perDay in both the number of decimals and the wording: 12.5 is "12.5 litre /
    // day" here and "12.50 litres / day" there.
    auto volume = [](double v) { return f1(v) + " litre / day"; };
    // Shared by the last three rows, which hold nine coefficients, three to a row. Only the first
    // carries the caption; the other two start with an empty cell of 30 to stay aligned.
    const Widths coefficients = {30, 40, 45, 45};
    return {
        {{80, 80}, {cell("Runoff: ", perDay(s.GetwaWaterUse())), cell("Annual Rainfall: ", f2(s.GetstRainfallAnnual()) + " mm")}},
        {{30, 25, 25, 25, 30, 25},
         {label("Previous Area: "), cell("Brick: ", area(s.stAreaBrick)), cell("Paving: ", area(s.stAreaPaving)),
          cell("Gravel: ", area(s.stAreaGravel)), cell("Concrete: ", area(s.stAreaConcrete)),
          cell("Roof: ", area(s.HouseRoofArea))}},
        {{30, 25, 105},
         {label("Impervious Area: "), cell("Lawn: ", area(s.GetstAreaLawn())), cell("Garden: ", area(s.GetstAreaGarden()))}},
        {{30, 50, 40, 40},
         {label("Roof directed to: "), cell("Stormwater drainage: ", share(s.stPercentDirectToDrainageHouseRoof)),
          cell("Garden / Lawn: ", share(s.stPercentDirectToGardenLawnHouseRoof)),
          cell("Rainwater Tank: ", share(s.GetstPercentDirectToTankHouseRoof()))}},
        {{40, 40, 40, 40},
         {label("Volume of water used on: "), cell("Lawn: ", volume(s.GetstVolumeUsedLawn())),
          cell("Garden: ", volume(s.GetstVolumeUsedGarden())), cell("Car Wash: ", volume(s.GetstVolumeUsedCarwash()))}},
        {{80, 80},
         {cell("Overflow from Rainwater Tank: ", volume(s.GetstVolumeRainwaterTankOverflow())),
          cell("First Flush Volume: ", volume(s.GetstVolumeRainwaterFirstflush()))}},
        {coefficients,
         {label("Runoff coefficient: "), cell("Car Wash: ", f2(s.GetstRunoffCoefficientCarwash())),
          cell("Brick / Tiles: ", f2(s.GetstRunoffCoefficientBricksTiles())),
          cell("Paving: ", f2(s.GetstRunoffCoefficientPaving()))}},
        {coefficients,
         {kEmpty, cell("Gravel: ", f2(s.GetstRunoffCoefficientGravel())),
          cell("Concrete: ", f2(s.GetstRunoffCoefficientConcrete())), cell("Lawn: ", f2(s.GetstRunoffCoefficientLawn()))}},
        {coefficients,
         {kEmpty, cell("Garden: ", f2(s.GetstRunoffCoefficientGarden())),
          cell("First Flush: ", f2(s.GetstRunoffCoefficientFirstFlush())), cell("Roof: ", f2(s.GetstRunoffCoefficientRoof()))}},
    };
}

// The table of an item of class T; none when the item is of another class, so that a type code
// that does not match its object never reads fields the object does not have.
template <class T, class F>
Rows tableOf(const TWater& item, F table) {
    // The cast also accepts classes derived from T. When it fails, the builder is not called and
    // the result is an empty table.
    const auto* t = dynamic_cast<const T*>(&item);
    return t ? table(*t) : Rows{};
}

}  // namespace

// Picks the builder by the item's type code and checks the code against the object's real class
// before any field is read. An unknown code and a mismatched class look the same to the caller:
// both give no rows. A new item type needs a builder and a case here.
std::vector<WaterRow> WaterItemTable(const TWaterSystem& System, const TWater& Item) {
    // Builders that list occupants take the water system as well, while tableOf passes only the
    // item. This wraps them into functions of one argument; System is held by reference, which is
    // enough because the wrapper is used up within the same return statement.
    auto withSystem = [&System](auto table) { return [&System, table](const auto& item) { return table(System, item); }; };
    // Lets three unrelated classes use one table: fields copies the members of the given class
    // into a Filled, and the item itself is still passed on for its water use.
    auto filledOf = [](auto fields) { return [fields](const auto& item) { return filled(item, fields(item)); }; };
    switch (Item.waWaterType) {
        case wawDishwasher: return tableOf<TWatDishwasher>(Item, dishwasher);
        case wawKitchenSink: return tableOf<TWatKitchenSinkTap>(Item, kitchenSink);
        case wawClothesWasher: return tableOf<TWatClothesWasher>(Item, clothesWasher);
        case wawLaundryTub: return tableOf<TWatLaundryTubTap>(Item, laundryTub);
        case wawShower: return tableOf<TWatShower>(Item, withSystem(shower));
        case wawBath: return tableOf<TWatBath>(Item, withSystem(bath));
        case wawIndoorSpa: return tableOf<TWatIndoorSpa>(Item, indoorSpa);
        case wawBathroomBasin: return tableOf<TWatBathroomBasin>(Item, withSystem(bathroomBasin));
        case wawToilet: return tableOf<TWatToilet>(Item, withSystem(toilet));
        case wawAirCon: return tableOf<TWatAirConditioner>(Item, airConditioner);
        case wawSwimmingPool:
            // The order follows the members of Filled: area, depth, top up, the two counts, then
            // their two units.
            return tableOf<TWatSwimmingPool>(Item, filledOf([](const TWatSwimmingPool& p) {
                return Filled{p.swSurfaceArea, p.swAverageDepth, p.swNominalTopUp, p.swFrequencyOfFilling,
                              p.swFrequencyOfToppingUp, p.swFrequencyOfFillingUnit, p.swFrequencyOfToppingUpUnit};
            }));
        case wawOutdoorSpa:
            return tableOf<TWatOutdoorSpa>(Item, filledOf([](const TWatOutdoorSpa& o) {
                return Filled{o.ouArea, o.ouAverageDepth, o.ouNominalTopUp, o.ouFrequencyOfFilling,
                              o.ouFrequencyOfToppingUp, o.ouFrequencyOfFillingUnit, o.ouFrequencyOfToppingUpUnit};
            }));
        case wawWaterFeature:
            return tableOf<TWatWaterFeature>(Item, filledOf([](const TWatWaterFeature& f) {
                return Filled{f.feArea, f.feAverageDepth, f.feNominalTopUp, f.feFrequencyOfFilling,
                              f.feFrequencyOfToppingUp, f.feFrequencyOfFillingUnit, f.feFrequencyOfToppingUpUnit};
            }));
        // Both codes are expected on a TWatGarden object; the table does not tell them apart.
        case wawGarden:
        case wawLawn: return tableOf<TWatGarden>(Item, garden);
        case wawCarWash: return tableOf<TWatCarWash>(Item, carWash);
        case wawRainwaterTank: return tableOf<TWatRainwaterTank>(Item, rainwaterTank);
        case wawOnsiteTreatmentSystem: return tableOf<TWatOnsiteTreatmentSystem>(Item, treatmentSystem);
        case wawGreywaterDiversion: return tableOf<TWatGreywaterDiversion>(Item, greywaterDiversion);
        case wawBore: return tableOf<TWatWaterBore>(Item, bore);
        case wawPotable: return tableOf<TWatPotablewater>(Item, potableWater);
        case wawStormwater: return tableOf<TWatStormwater>(Item, stormwater);
        default: return {};
    }
}

}  // namespace zor
