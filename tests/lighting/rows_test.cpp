// The Lighting tab's rules without widgets: how a lit zone's objects are made ready to be shown,
// the grid's cells, the read-outs derived while the user types, the lamp's default wattage and the
// zone types offered.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "building/designvariation.h"
#include "building/element.h"
#include "building/floorceiling.h"
#include "hotwatertestdata.h"
#include "houses.h"
#include "lighting/lighting.h"
#include "lighting/lightingmodule.h"
#include "lighting/lightingrows.h"
#include "lighting/lightingtables.h"
#include "lightingtestdata.h"
#include "platform/toolkit.h"

using namespace zor;
using namespace zortest;

namespace {

class LightingRows : public HouseTest {
protected:
    LightingRows() {
        InstallLightingModule();
        InstallSmallLightingTables();
        InstallSmallCO2Factors();
    }

    // A lit zone standing on a floor of that area, so the variation's floor areas give it that.
    TZone& Lit(const std::string& name, TZoneTypes type, float floorArea, float ceiling = 2.4f) {
        HouseBuilder b = Builder();
        TZone* zone = b.Zone(name, type, floorArea, ceiling);
        b.FloorCeiling(name + " floor", zone->boCode, pzGround, floorArea, shipped::kSlab);
        zone->CreateLighting();
        return *zone;
    }
};

TEST_F(LightingRows, AFullZoneTakesTheZonesSizeOnce) {
    TZone& bedroom = Lit("Bed", ztBedroom, 16, 2.7f);
    TLighting& l = *LightingsOf(bedroom).Main;
    PrepareZoneLighting(bedroom);
    EXPECT_FLOAT_EQ(l.liZoneArea, 16);
    EXPECT_FLOAT_EQ(l.liHeight, 2.7f);
    EXPECT_EQ(l.liPercentOfZoneArea, 100);
    EXPECT_FLOAT_EQ(l.liLength, 4);
    EXPECT_EQ(l.StoredZoneType(), 2);

    // What the user set stays; the zone area follows the zone every time.
    l.liHeight = 3;
    l.liLength = 5;
    l.liPercentOfZoneArea = 80;
    bedroom.znCeilingHeight = 2.4f;
    dv->FloorCeilings->GetItem(0)->elArea = 20;
    PrepareZoneLighting(bedroom);
    EXPECT_FLOAT_EQ(l.liZoneArea, 20);
    EXPECT_FLOAT_EQ(l.liHeight, 3);
    EXPECT_FLOAT_EQ(l.liLength, 5);
    EXPECT_EQ(l.liPercentOfZoneArea, 80);
}

TEST_F(LightingRows, ALivingKitchenZoneSharesItsArea) {
    TZone& zone = Lit("Open plan", ztLivingKitchen, 32);
    const ZoneLightings l = LightingsOf(zone);
    ASSERT_TRUE(l.Main && l.Kitchen);
    // Without shares: half each, each length the side of its half.
    PrepareZoneLighting(zone);
    EXPECT_EQ(l.Main->liPercentOfZoneArea, 50);
    EXPECT_EQ(l.Kitchen->liPercentOfZoneArea, 50);
    EXPECT_FLOAT_EQ(l.Main->liLength, 4);
    EXPECT_FLOAT_EQ(l.Kitchen->liLength, 4);
    EXPECT_FLOAT_EQ(l.Kitchen->liZoneArea, 32);
    EXPECT_FLOAT_EQ(l.Kitchen->liHeight, 2.4f);

    // The kitchen's share gives the living object the rest; both lengths follow their areas.
    const struct {
        int kitchen, living;
    } cases[] = {{30, 70}, {100, 0}, {150, 0}, {-20, 50}};
    for (const auto& c : cases) {
        l.Kitchen->liPercentOfZoneArea = c.kitchen;
        PrepareZoneLighting(zone);
        EXPECT_EQ(l.Main->liPercentOfZoneArea, c.living) << c.kitchen;
        EXPECT_GE(l.Kitchen->liPercentOfZoneArea, 0) << c.kitchen;
        EXPECT_LE(l.Kitchen->liPercentOfZoneArea, 100) << c.kitchen;
        EXPECT_FLOAT_EQ(l.Main->liLength, std::sqrt(c.living / 100.0f * 32)) << c.kitchen;
        EXPECT_FLOAT_EQ(l.Kitchen->liLength, std::sqrt(l.Kitchen->GetliArea())) << c.kitchen;
        EXPECT_FALSE(std::isnan(l.Main->GetliWidth())) << c.kitchen;
    }
}

TEST_F(LightingRows, AZoneTypeNeverSetIsTakenFromTheZonesTypeName) {
    TZone& zone = Lit("Open plan", ztLivingKitchen, 20);
    TLighting& main = *LightingsOf(zone).Main;
    main.SetliZoneType(-1);
    // No zone-type row is described "Living/Kitchen": none found reads 0.
    PrepareZoneLighting(zone);
    EXPECT_EQ(main.StoredZoneType(), 0);
    AddSelection(*LightingTables().ZoneTypes, 12, "Living/Kitchen", 150, 4);
    main.SetliZoneType(-1);
    PrepareZoneLighting(zone);
    EXPECT_EQ(main.StoredZoneType(), 12);
    // A type the zone gave it stays.
    main.SetliZoneType(1);
    PrepareZoneLighting(zone);
    EXPECT_EQ(main.StoredZoneType(), 1);
}

TEST_F(LightingRows, TheCellsShowTheFiguresInTheGridsUnits) {
    TZone& bedroom = Lit("Bed", ztBedroom, 10.8f);
    TLighting& l = *LightingsOf(bedroom).Main;
    PrepareZoneLighting(bedroom);
    l.liLength = 3.6f;
    l.liNumLamps = 2;
    l.liLuminationType = 2;
    const LightingRowCells cells = LightingRowTexts(bedroom, l);
    const LightingRowCells expected = {"Bed",  "Bedroom", FormatFixed(l.GetliAnnualEnergyConsumed(), 2),
                                       "3600", "3000",    "2400",
                                       "Light", "Indirect", "2",
                                       "CFL",  "13",      "2",
                                       "None", "Manual"};
    EXPECT_EQ(cells, expected);
    // A row that is missing reads empty.
    l.liDimming = 9;
    EXPECT_EQ(LightingRowTexts(bedroom, l)[12], "");
}

TEST_F(LightingRows, TheDerivedReadOuts) {
    // Width = lit area / length, with the length in millimetres.
    EXPECT_DOUBLE_EQ(LightingWidthForLength(12, 4000), 3000);
    EXPECT_DOUBLE_EQ(LightingWidthForLength(12, 0), 0);
    EXPECT_DOUBLE_EQ(LightingWidthForLength(12, -5), 0);

    const struct {
        double percent, zoneArea, area, side;
    } shares[] = {{25, 64, 16, 4000},
                  {100, 9, 9, 3000},
                  {0, 64, 0, 0},
                  {std::numeric_limits<double>::quiet_NaN(), 64, 0, 0},
                  {-10, 64, 0, 0},
                  {50, 0, 0, 0}};
    for (const auto& s : shares) {
        const LightingShareSize size = LightingSizeForShare(s.percent, s.zoneArea);
        EXPECT_DOUBLE_EQ(size.Area, s.area) << s.percent;
        EXPECT_DOUBLE_EQ(size.SideMm, s.side) << s.percent;
    }
}

TEST_F(LightingRows, ALampStartsWithItsDefaultWattage) {
    const struct {
        const char* lamp;
        int watts;
    } lamps[] = {{"Incandescent GLS", 60},
                 {"LOW VOLTAGE TUNGSTEN HALOGEN + TRANSFORMER", 20},
                 {"Mains Voltage Halogen", 75},
                 {"compact fluorescent (integrated ballast)", 13},
                 {"Compact Fluorescent + Electronic Ballast", 13},
                 {"LED (Integrated Driver)", 20},
                 {"", 20}};
    for (const auto& l : lamps) EXPECT_EQ(DefaultLampWattage(l.lamp), l.watts) << l.lamp;
}

TEST_F(LightingRows, AChangeableZoneTypeOffersFourRows) {
    auto descriptions = [](const std::vector<const TLightingSelection*>& rows) {
        std::vector<std::string> d;
        for (const TLightingSelection* row : rows) d.push_back(row->Description);
        return d;
    };
    EXPECT_EQ(descriptions(OfferedLightingZoneTypes(true)),
              (std::vector<std::string>{"Laundry", "Study", "Other (daytime usage)", "Other (night-time usage)"}));
    EXPECT_EQ(OfferedLightingZoneTypes(false).size(), LightingTables().ZoneTypes->Rows.size());
    // A short table offers what it has.
    LightingTables().ZoneTypes->Rows.resize(6);
    EXPECT_EQ(descriptions(OfferedLightingZoneTypes(true)), (std::vector<std::string>{"Laundry", "Study"}));
    FreeLightingLibrary();
    EXPECT_TRUE(OfferedLightingZoneTypes(false).empty());
}

}  // namespace
