// The shipped lighting tables: each file reads back to its source, the rows the code relies on
// exist, and a new lighting object in a zone of each lit zone type finds every row it needs.
#include <gtest/gtest.h>

#include <cmath>

#include "building/modulehooks.h"
#include "emissions/co2emissions.h"
#include "houses.h"
#include "hotwatertestdata.h"
#include "lighting/lighting.h"
#include "lighting/lightingmodule.h"
#include "lighting/lightingtables.h"

using namespace zor;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The first row returned is the header, from which ExpectTable takes the property names; the data
// starts at index 1.
Rows Source(const std::string& name) { return zortest::CsvRows(std::string(ZOR_LIGHTING_SOURCES) + "/" + name); }

// Each row's columns, by the source's header, equal the loaded row's properties.
template <class Row>
void ExpectTable(const std::vector<std::unique_ptr<Row>>& table, const std::string& source) {
    const Rows rows = Source(source);
    // The extra 1 is the header, so a table of 8 rows needs 9 source rows. A mismatch ends this
    // comparison before rows[r + 1] could index past the source, and the caller goes on with the
    // next table.
    ASSERT_EQ(table.size() + 1, rows.size()) << source;
    // Both sides are walked by position, so the order of the rows counts as well as their content.
    // The source's column 0 is left out of the comparison.
    for (std::size_t r = 0; r < table.size(); ++r)
        for (std::size_t c = 1; c < rows[0].size(); ++c) {
            // The header text is the property's name. A column or property renamed on one side
            // gives null here and stops before the pointer is used.
            const PropInfo* p = table[r]->GetClassInfo().FindProperty(rows[0][c]);
            ASSERT_NE(p, nullptr) << source << " " << rows[0][c];
            const std::string& v = rows[r + 1][c];
            // The property's kind picks the getter and the text conversion. Floating values are
            // narrowed to float on both sides because the comparison is exact: a decimal such as
            // 0.55 has a different nearest value in float and in double.
            if (p->kind == PropKind::String)
                EXPECT_EQ(GetStrProp(*table[r], *p), v) << source << " row " << r;
            else if (p->kind == PropKind::Integer)
                EXPECT_EQ(GetOrdProp(*table[r], *p), TextToInt(v)) << source << " row " << r;
            else
                EXPECT_EQ(static_cast<float>(GetFloatProp(*table[r], *p)), static_cast<float>(TextToFloat(v)))
                    << source << " row " << r << " " << rows[0][c];
        }
}

class ShippedLighting : public zortest::HouseTest {
protected:
    ShippedLighting() {
        InstallLightingModule();
        LoadLightingLibrary();
        // The CO2 factors are a library of their own; the last test needs them for its electricity
        // factor and annual CO2.
        LoadCO2EmissionsLibrary();
    }
    // This initializer runs before the constructor's body, so the reference is bound while the
    // tables are still to be loaded. It names the library object and not a table, which is why the
    // tests see what the body loads afterwards.
    const LightingLibrary& t = LightingTables();
};

TEST_F(ShippedLighting, EveryFileReadsBackToItsSource) {
    ExpectTable(t.ZoneTypes->Rows, "zone_types.csv");
    ExpectTable(t.Surfaces->Rows, "surfaces.csv");
    ExpectTable(t.Luminations->Rows, "luminaires.csv");
    ExpectTable(t.Lamps->Rows, "lamps.csv");
    ExpectTable(t.Dimmings->Rows, "dimming.csv");
    ExpectTable(t.Switchings->Rows, "switching.csv");
    // These two tables are plain vectors behind their pointers, while the six above keep their
    // vector in a Rows member.
    ExpectTable(*t.UtilisationFactors, "utilisation_factors.csv");
    ExpectTable(*t.LuminousEfficacies, "efficacies.csv");
}

TEST_F(ShippedLighting, TheRowsTheCodeReliesOnExist) {
    // Zone types: the ID is the position; the page offers positions 3, 5, 6 and 7 to Other zones.
    const auto& zones = t.ZoneTypes->Rows;
    for (std::size_t i = 0; i < zones.size(); ++i) EXPECT_EQ(zones[i]->ID, static_cast<int>(i));
    // Stops the test here if the table is short, since rows 6 and 7 are indexed directly below.
    ASSERT_GT(zones.size(), 7u);
    // LightingSelectionIDByName also answers 0 when no row matches, so a zone type that was not
    // found lands on this row. Its two values have to be 0, or such a zone would take on real
    // figures.
    EXPECT_EQ(zones[0]->Value1, 0);
    EXPECT_EQ(zones[0]->Value2, 0);
    EXPECT_EQ(zones[6]->Description, "Other (daytime usage)");
    EXPECT_EQ(zones[7]->Description, "Other (night-time usage)");
    for (int id : {3, 5}) EXPECT_GT(zones[static_cast<std::size_t>(id)]->Value1, 0) << id;
    for (const char* name : {"Living", "Bedroom", "Kitchen", "Garage"})
        EXPECT_NE(LightingSelectionIDByName(t.ZoneTypes.get(), name), 0) << name;

    // The first surface is the one that offers "Indirect".
    EXPECT_NE(LightingSelectionIDByName(t.Luminations.get(), "Indirect"), 0);
    // The first argument pair is the ID, the result the position: the surface with ID 1 has to
    // stand at index 0.
    EXPECT_EQ(LightingSelectionIndexByID(t.Surfaces.get(), 1), 0);
    // The default IDs of a new object.
    auto fresh = TLighting::make(nullptr, true);
    EXPECT_NE(LightingSelectionByID(t.Luminations.get(), fresh->liLuminationType), nullptr);
    EXPECT_NE(LightingSelectionByID(t.Dimmings.get(), fresh->liDimming), nullptr);
    EXPECT_NE(LightingSelectionByID(t.Switchings.get(), fresh->liSwitching), nullptr);
    // The name is searched for a part, so either compact fluorescent lamp would do. An ID without
    // a row gives an empty name, in which nothing is found, and fails as well.
    EXPECT_NE(LightingSelectionNameByID(t.Lamps.get(), fresh->liLampType).find("Compact Fluorescent"),
              std::string::npos);
    EXPECT_EQ(fresh->GetliLampWattage(), 13);

    // The lamps the page gives default wattages, and an LED; each default lies in a range.
    const struct {
        const char* lamp;
        int watts;
    } defaults[] = {{"Incandescent GLS", 60},
                    {"Low Voltage Tungsten Halogen + Transformer", 20},
                    {"Mains Voltage Halogen", 75},
                    {"Compact Fluorescent (Integrated Ballast)", 13},
                    {"Compact Fluorescent + Electronic Ballast", 13}};
    for (const auto& d : defaults) {
        const int id = LightingSelectionIDByName(t.Lamps.get(), d.lamp);
        ASSERT_NE(id, 0) << d.lamp;
        // NearestLampWattage works from the object's current lamp type, so the type is set before
        // each question. Getting the asked wattage back unchanged shows that the lamp's ranges
        // contain it.
        fresh->liLampType = id;
        EXPECT_EQ(fresh->NearestLampWattage(d.watts), d.watts) << d.lamp;
    }
    bool led = false;
    for (const auto& lamp : t.Lamps->Rows) {
        led = led || lamp->Description.find("LED") != std::string::npos;
        // Lamps without a named default take 20 W.
        fresh->liLampType = lamp->ID;
        // This runs for each lamp in the table, the five named above included; the answer need not
        // be 20, but it may not be -1.
        EXPECT_NE(fresh->NearestLampWattage(20), -1) << lamp->Description;
    }
    EXPECT_TRUE(led);

    // A utilisation factor for every stepped room index, surface and luminaire, between 0 and 1.
    for (float index : {0.75f, 1.0f, 1.25f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f})
        for (const auto& surface : t.Surfaces->Rows)
            for (const auto& luminaire : t.Luminations->Rows) {
                // Counting instead of stopping at the first match lets the check below catch
                // duplicates too. Surfaces and luminaires are matched by Description, so a text
                // changed in one table must change in the factor table as well. The room indices
                // can be compared exactly because they are multiples of 0.25, which a float holds
                // without rounding.
                int found = 0;
                for (const auto& row : *t.UtilisationFactors)
                    if (row->RoomIndex == index && row->SurfaceReflectance == surface->Description &&
                        row->LuminaireType == luminaire->Description) {
                        ++found;
                        EXPECT_GT(row->Value, 0);
                        EXPECT_LT(row->Value, 1);
                    }
                // A count of 0 means a missing combination, 2 or more an ambiguous one.
                EXPECT_EQ(found, 1) << index << " " << surface->Description << " " << luminaire->Description;
            }
}

TEST_F(ShippedLighting, ANewObjectInEveryLitZoneTypeFindsItsRows) {
    zortest::HouseBuilder b = Builder();
    for (TZoneTypes type : {ztLiving, ztBedroom, ztLivingKitchen, ztOther, ztOtherNight, ztGarage}) {
        TZone* zone = b.Zone(gZoneTypeNames[type], type, 16);
        ASSERT_TRUE(zone->HasLighting()) << gZoneTypeNames[type];
        zone->CreateLighting();
        for (TBunObject* object : {zone->Lighting.get(), zone->KitchenLighting.get()}) {
            // A null object is passed over except in a living/kitchen zone, which needs both.
            // There it goes on to the cast, which gives null for null, and fails the assertion.
            if (!object && type != ztLivingKitchen) continue;
            SCOPED_TRACE(std::string(gZoneTypeNames[type]) + (object == zone->KitchenLighting.get() ? " kitchen" : ""));
            auto* l = dynamic_cast<TLighting*>(object);
            ASSERT_NE(l, nullptr);
            // As the lighting page fills a new object.
            l->liZoneArea = 16;
            l->liHeight = 2.4f;
            l->liPercentOfZoneArea = type == ztLivingKitchen ? 50 : 100;
            // Comes after the zone area and the share, from which the lit area follows: 100 % of
            // 16 gives a length of 4, 50 % gives 8 and a length of about 2.83.
            l->liLength = std::sqrt(l->GetliArea());
            EXPECT_GT(l->GetliZoneType(), 0);
            EXPECT_GT(l->GetRequiredIlluminance(), 0);
            EXPECT_GT(l->GetDailyHours(), 0);
            EXPECT_GT(l->GetliUtilisationFactor(), 0);
            EXPECT_GT(l->GetliMaintenanceFactor(), 0);
            // Gear wattage may be 0, unlike the figures around it. Checking the figures one by one
            // shows which of them found no row, where the annual energy alone would not.
            EXPECT_GE(l->GetliGearWattage(), 0);
            EXPECT_GT(l->GetliMaintainedLES(), 0);
            EXPECT_GT(l->GetElectricityCO2Factor(), 0);
            EXPECT_GT(l->GetliAnnualEnergyConsumed(), 0);
            // A plausible design: tens to a few hundred kWh a year.
            EXPECT_LT(l->GetliAnnualEnergyConsumed(), 1000);
            EXPECT_GT(l->GetliAnnualCO2Consumed(), 0);
        }
    }
    // The counterpart of the loop above: these zones must report no lighting, so no lighting
    // object is created for them.
    for (TZoneTypes type : {ztRoofspace, ztSubfloor}) {
        TZone* zone = b.Zone(gZoneTypeNames[type], type, 16);
        EXPECT_FALSE(zone->HasLighting()) << gZoneTypeNames[type];
    }
}

}  // namespace
