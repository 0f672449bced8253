// The lighting and hot-water sections of the runtime XML on a house with the shipped module tables:
// the classes written against the elements' tables, the house against golden files (energy in GJ
// and MJ, and in kWh) and xmllint, the round trip, and the writers' and readers' particular cases.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "emissions/co2emissions.h"
#include "goldentext.h"
#include "hotwater/hotwatermodule.h"
#include "hotwater/hotwaters.h"
#include "hotwater/hotwatertables.h"
#include "houses.h"
#include "lighting/lighting.h"
#include "lighting/lightingmodule.h"
#include "lighting/lightingtables.h"
#include "objects/properties.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "xml/runtimexml.h"
#include "xml/xmltext.h"
#include "xmlfiletest.h"

using namespace zor;
using namespace zortest;

namespace {

// ---- The classes written, as the elements' tables list them (after the four bo properties)

// i integer, f single, b Boolean, e enumeration with its value names.
const std::map<std::string, std::string> kSectionClasses = {
    {"TLighting",
     "liZoneType i,liSurfaceReflection i,liLuminationType i,liNumLumination i,liLampType i,liLampWattage i,"
     "liNumLamps i,liDimming i,liSwitching i,liLength f,liWidth f,liHeight f,liZoneArea f,liPercentOfZoneArea i"},
    {"THotwater",
     "hwSystemNumber i,"
     "hwHeaterType e(hwhtElecHeatPump|hwhtElecInstant|hwhtElecStorage|hwhtGasInstant|hwhtGasStorage|hwhtOil|"
     "hwhtSolidFuel),"
     "hwDistributionType e(hwdtSinglePipe|hwdtCirculating),hwTankVolume f,hwLocation e(hwtlOutdoors|hwtlIndoors),"
     "hwIsPerformanceCalculated b,hwConversionEfficiency f,hwControlSystemWattage f,"
     "hwGasSource e(hwgsNaturalGas|hwgsLPG),hwOilSource e(hwosOil),"
     "hwSolidFuelSource e(hwssWood|hwssPellets|hwssCoal),hwTariff e(hwttUncontrolled|hwttControlled|hwttOffPeak),"
     "hwInsulationGrade e(hwitInsulated|hwitPartiallyInsulated|hwitBare),hwYearOfManufacture i,"
     "hwHasCylinderWrapFitted b,hwMaintenanceRate f,hwMaintenanceRateUnit e(hwrutkW|hwrutMJh|hwrutMJday),"
     "hwIsSolidFuelBoosted b,hwSolidFuelBoosterFuelSource e(hwssWood|hwssPellets|hwssCoal),"
     "hwHasHotwaterShower b,hwHasHotwaterBath b,hwHasHotwaterSolar b,hwIsConnectedToCentralHeating b,"
     "hwInstantHeaterStartupLossPerFiring f,hwsIsStandardRated b,hwsAssumedLoad f,hwsDisplacedEnergy f,"
     "hwsDisplacedEnergyUnit e(hweKWh|hweMJ)"},
    {"THotwaterShower",
     "hwsSystemPressure e(hwsLow|hwsMedium|hwsHigh),hwsFlowRate f,hwsHasHeatRecoverySystem b,"
     "hwsHasTepidWaterReturn b,hwsIsWELSRated b,"
     "hwsWELSRating e(hws0Star|hws1Star|hws2Star|hws3Star|hws4Star|hws5Star|hws6Star)"},
    {"THotwaterSolar",
     "hwsIsStandardRated b,hwsAssumedLoad f,hwsDisplacedEnergy f,hwsDisplacedEnergyUnit e(hweKWh|hweMJ),"
     "hwsCollectionArea f,hwsCirculationType e(hwcThermosiphon|hwcPumpCirculation),"
     "hwsCollectorPlate e(hwcpPlate|hwcpVacuumTube),hwsLocation e(hwslNone|hwslOutdoors|hwslIndoors),"
     "hwsStorageVolume f,hwsControlSystemWattage f,hwsIsPerformanceCalculated b,hwsCollectorSlope f,"
     "hwsCollectorBearing f"},
};

TEST(LightingHotwaterXmlClasses, EachClassPublishesTheElementsPropertiesInOrderWithTheirKinds) {
    for (const auto& [name, own] : kSectionClasses) {
        const ClassInfo* info = FindClassInfo(name);
        ASSERT_NE(info, nullptr) << name;
        std::string table;
        for (const PropInfo& p : info->Properties()) {
            if (p.name == "Name" || p.name == "Tag") continue;
            std::string kind = p.kind == PropKind::Integer       ? "i"
                               : p.kind == PropKind::Boolean     ? "b"
                               : p.kind == PropKind::String      ? "s"
                               : p.kind == PropKind::Enumeration ? "e("
                               : p.kind == PropKind::Float && p.floatType == FloatType::Single ? "f"
                                                                                              : "?";
            if (p.kind == PropKind::Enumeration) {
                for (std::size_t v = 0; v < p.valueNames.size(); ++v) kind += (v ? "|" : "") + p.valueNames[v];
                kind += ")";
            }
            // Every one is written and read back.
            if (!p.readable || !p.writable) kind += " read-only";
            table += (table.empty() ? "" : ",") + p.name + " " + kind;
        }
        EXPECT_EQ(table, "boCode i,boName s,boExtCode i,boLocked b," + own) << name;
    }
}

// ---- The house

// A figure of the lighting objects and the hot-water systems as the model reports it: every
// published property through its read accessor.
void DumpProperties(const std::string& Label, const Component& Object, std::ostream& Out) {
    Out << Label << " " << Object.ClassName() << "\n";
    for (const PropInfo& p : Object.GetClassInfo().Properties()) {
        if (p.name == "Name" || p.name == "Tag") continue;
        Out << "  " << p.name << " = ";
        switch (p.kind) {
            case PropKind::Float: Out << FloatText(GetFloatProp(Object, p)); break;
            case PropKind::String: Out << GetStrProp(Object, p); break;
            case PropKind::Enumeration: Out << GetEnumProp(Object, p); break;
            default: Out << GetOrdProp(Object, p); break;
        }
        Out << "\n";
    }
}

std::string DumpModules(const TDesignVariation& Variation) {
    std::ostringstream out;
    for (int i = 0; i < Variation.Zones->GetCount(); ++i) {
        const TZone& zone = *Variation.Zones->GetItem(i);
        out << "zone " << zone.boName << "\n";
        if (zone.Lighting) DumpProperties("lighting", *zone.Lighting, out);
        if (zone.KitchenLighting) DumpProperties("kitchen lighting", *zone.KitchenLighting, out);
    }
    const auto* systems = dynamic_cast<const THotwaters*>(Variation.Hotwaters.get());
    if (!systems) return out.str() + "no hot water\n";
    DumpProperties("reference system", systems->ReferenceSystem(), out);
    for (int i = 0; i < systems->GetCount(); ++i) {
        const THotwater& h = *systems->GetHotwater(i);
        DumpProperties("system " + std::to_string(i), h, out);
        // A part travels only while its flag is set.
        if (h.hwHasHotwaterShower) DumpProperties("shower", *h.Shower, out);
        if (h.hwHasHotwaterSolar) DumpProperties("solar", *h.Solar, out);
    }
    return out.str();
}

TLighting& AsLighting(const std::unique_ptr<TBunObject>& Object) { return dynamic_cast<TLighting&>(*Object); }

void SetRoom(TLighting& L, float Length, float Height, float ZoneArea, int PercentLit) {
    L.liLength = Length;
    L.liHeight = Height;
    L.liZoneArea = ZoneArea;
    L.liPercentOfZoneArea = PercentLit;
}

void SetLights(TLighting& L, int Surface, int Luminaire, int Luminaires, int Lamp, int Watts, int Lamps, int Dimming,
               int Switching) {
    L.liSurfaceReflection = Surface;
    L.liLuminationType = Luminaire;
    L.liNumLumination = Luminaires;
    L.liLampType = Lamp;
    L.SetliLampWattage(Watts);
    L.liNumLamps = Lamps;
    L.liDimming = Dimming;
    L.liSwitching = Switching;
}

class LightingHotwaterXml : public XmlFileTest {
protected:
    LightingHotwaterXml() {
        // The daily figures are those of the clock's month; the year of manufacture follows its year.
        Clock::setFixed({2023, 6, 15, 12, 0, 0, 0});
        InstallLightingModule();
        InstallHotwaterModule();
        LoadLightingLibrary();
        LoadHotwaterLibrary();
        LoadCO2EmissionsLibrary();
        Program().UsingLighting = Program().UsingHotwater = true;
    }
    ~LightingHotwaterXml() override { Clock::reset(); }

    THotwaters& Systems(TDesignVariation& Variation) { return dynamic_cast<THotwaters&>(*Variation.Hotwaters); }

    // A Living/Kitchen zone, a bedroom and a roof space, each with the lighting module; three hot-water
    // systems: electric storage with a shower, gas instantaneous with solar and no shower, solid fuel
    // with a booster.
    void BuildHouse() {
        HouseBuilder b = Builder();
        project->prProjectName = "Lighting and hot water";
        project->SetprClimateZone(3);  // the coolest hot-water zone: boosters save
        dv->boName = "Base";
        for (auto [name, type, area] : {std::tuple{"Open plan", ztLivingKitchen, 60.0f},
                                        std::tuple{"Bedroom", ztBedroom, 14.0f},
                                        std::tuple{"Roof space", ztRoofspace, 80.0f}})
            b.Zone(name, type, area)->AddModule("mtLighting", true);
        TZone& open = *b.ZoneNamed("Open plan");
        TLighting& living = AsLighting(open.Lighting);
        SetRoom(living, 6, 2.7f, 35, 100);
        SetLights(living, 1, 3, 8, 2, 35, 1, 1, 1);  // low-voltage halogen downlights, dimmed
        TLighting& kitchen = AsLighting(open.KitchenLighting);
        SetRoom(kitchen, 4, 2.7f, 25, 60);
        SetLights(kitchen, 2, 2, 4, 7, 12, 2, 0, 3);  // LEDs in diffusers on an occupancy sensor
        TLighting& bedroom = AsLighting(b.ZoneNamed("Bedroom")->Lighting);
        SetRoom(bedroom, 4, 2.4f, 14, 100);
        SetLights(bedroom, 2, 1, 1, 5, 13, 1, 0, 1);
        // A wattage the lamp type now chosen has no range for: it reports its nearest, 25 W.
        bedroom.liLampType = 1;
        bedroom.SetliWidth(3.3f);

        dv->AddModule("mtHotwater", true);
        THotwaters& systems = Systems(*dv);
        THotwater& electric = *systems.NewHotwater(true);
        electric.hwSystemNumber = 1;
        electric.hwHeaterType = hwhtElecStorage;
        electric.hwTankVolume = 250;
        electric.hwTariff = hwttOffPeak;
        electric.hwControlSystemWattage = 12;  // an electric heater reports 5
        electric.hwHasHotwaterShower = electric.hwHasHotwaterBath = true;
        electric.Shower->hwsIsWELSRated = true;
        electric.Shower->hwsWELSRating = hws3Star;
        electric.Shower->hwsHasHeatRecoverySystem = true;
        THotwater& gas = *systems.NewHotwater(true);
        gas.hwSystemNumber = 2;
        gas.hwHeaterType = hwhtGasInstant;
        gas.hwGasSource = hwgsLPG;
        gas.hwTankVolume = 0;  // no tank
        gas.hwConversionEfficiency = 0.8f;
        gas.hwControlSystemWattage = 0;  // reports 5
        gas.hwHasHotwaterSolar = true;
        gas.Solar->hwsCollectionArea = 2.5f;
        gas.Solar->hwsCirculationType = hwcPumpCirculation;
        gas.Solar->hwsCollectorPlate = hwcpVacuumTube;
        gas.Solar->hwsLocation = hwslOutdoors;
        gas.Solar->hwsStorageVolume = 300;
        gas.Solar->hwsCollectorBearing = 30;
        gas.Shower->hwsFlowRate = 12;  // no shower: kept in memory, not written
        THotwater& solid = *systems.NewHotwater(true);
        solid.hwSystemNumber = 3;
        solid.hwHeaterType = hwhtSolidFuel;
        solid.hwSolidFuelSource = hwssWood;
        solid.hwControlSystemWattage = 8;
        solid.hwDistributionType = hwdtCirculating;
        solid.hwInsulationGrade = hwitPartiallyInsulated;
        solid.hwIsSolidFuelBoosted = true;
        solid.hwSolidFuelBoosterFuelSource = hwssPellets;
        ASSERT_NE(electric.GetHotwaterZone(), 0);
        // The zones' and the variation's module lists, as an export makes them.
        project->CollectModules();
    }

    // The exported file's text.
    std::string Export(TProject& p, const std::string& name = "house.xml") {
        const std::string path = folder.path() + name;
        ExportRuntimeXml(p, path);
        return ReadFileBytes(path);
    }
    std::unique_ptr<TProject> read;
    TDesignVariation& ReadBack(const std::string& Text) {
        read = Import(Text);
        return *read->Current();
    }
};

// The text between <Tag> and </Tag> of each element of that name, in order.
std::vector<std::string> Values(const std::string& Text, const std::string& Tag) {
    std::vector<std::string> out;
    const std::string open = "<" + Tag + ">", close = "</" + Tag + ">";
    for (std::size_t at = 0; (at = Text.find(open, at)) != std::string::npos;) {
        at += open.size();
        out.push_back(Text.substr(at, Text.find(close, at) - at));
    }
    return out;
}

// The text with the first occurrence of From (after Start) replaced; the test fails without one.
std::string Replaced(std::string Text, const std::string& From, const std::string& To, std::size_t Start = 0) {
    const std::size_t at = Text.find(From, Start);
    EXPECT_NE(at, std::string::npos) << From;
    if (at != std::string::npos) Text.replace(at, From.size(), To);
    return Text;
}

TEST_F(LightingHotwaterXml, TheHouseEqualsItsGoldensInGigajoulesAndInKilowattHoursAndIsWellFormed) {
    BuildHouse();
    ASSERT_STRNE(ZOR_XMLLINT, "") << "xmllint is missing: run scripts/install-deps.sh";
    for (const bool kWh : {false, true}) {
        Program().ProjectHevzo = kWh;
        const std::string name = kWh ? "lighting_hotwater_runtime_kwh.xml" : "lighting_hotwater_runtime.xml";
        std::string text = Export(*project, name);
        // The rainfall file lies in the program folder, wherever that is.
        for (std::size_t at; (at = text.find(Program().ProgramDirectory)) != std::string::npos;)
            text.replace(at, Program().ProgramDirectory.size(), "PROGRAM/");
        EXPECT_EQ(text, Golden(name, text));
        EXPECT_EQ(RunProgram({ZOR_XMLLINT, "--noout", folder.path() + name}, folder.path()), 0) << name;
        const char* unit = kWh ? "kWh" : nullptr;
        EXPECT_EQ(Values(text, "hwTotalNetEnergyDemand_unit"), std::vector<std::string>{unit ? unit : "GJ"});
        EXPECT_EQ(Values(text, "hwDailyEnergyDemand_unit"), std::vector<std::string>(3, unit ? unit : "MJ"));
        EXPECT_EQ(Values(text, "hwAnnualEnergyDemand_unit"), std::vector<std::string>(3, unit ? unit : "GJ"));
    }
}

TEST_F(LightingHotwaterXml, TheLitZonesWriteTheirLightingAndTheSystemsTheirParts) {
    BuildHouse();
    const std::string text = TdmLibXML().WriteDesignVariation(dv);
    // Two in the Living/Kitchen zone, one in the bedroom, none in the roof space.
    EXPECT_EQ(Values(text, "liNumLumination"), (std::vector<std::string>{"8", "4", "1"}));
    EXPECT_EQ(Values(text, "liIsChangeableZoneType"), (std::vector<std::string>{"false", "false", "false"}));
    // The lamp wattage and the width as the objects report them.
    EXPECT_EQ(Values(text, "liLampWattage"), (std::vector<std::string>{"35", "12", "25"}));
    EXPECT_EQ(Values(text, "liWidth"), (std::vector<std::string>{"5.83333349227905", "3.75", "3.5"}));
    EXPECT_EQ(Values(text, "liZoneType"), (std::vector<std::string>{"1", "4", "2"}));
    // Each system's parts by its flags, before its figures.
    const std::vector<std::string> systems = Values(text, "Hotwater");
    ASSERT_EQ(systems.size(), 3u);
    const auto parts = [](const std::string& system) {
        std::string found;
        for (const char* part : {"<HotwaterShower>", "<HotwaterSolar>"})
            if (const std::size_t at = system.find(part); at != std::string::npos)
                found += std::string(part) + (at < system.find("<hwDailyShowerTime>") ? "" : " late");
        return found;
    };
    EXPECT_EQ(parts(systems[0]), "<HotwaterShower>");
    EXPECT_EQ(parts(systems[1]), "<HotwaterSolar>");
    EXPECT_EQ(parts(systems[2]), "");
    EXPECT_EQ(Values(text, "hwsCollectionArea"), std::vector<std::string>{"2.5"});
    EXPECT_EQ(Values(text, "hwsWELSRating"), std::vector<std::string>{"hws3Star"});
    // The control wattage as reported: 5 for the electric heater and for the gas heater storing 0.
    EXPECT_EQ(Values(text, "hwControlSystemWattage"), (std::vector<std::string>{"5", "5", "5", "8"}));
    // The system's shower time twice, the same; the storage losses those of the losses.
    const std::vector<std::string> showerTimes = Values(text, "hwDailyShowerTime");
    ASSERT_EQ(showerTimes.size(), 1u + 2 * 3);
    for (std::size_t system = 0; system < 3; ++system) EXPECT_EQ(showerTimes[1 + 2 * system], showerTimes[2 + 2 * system]);
    EXPECT_EQ(showerTimes[1], "11.79");  // 1.66 occupants x 7.1 minutes
    EXPECT_EQ(showerTimes[3], "0.00");
    EXPECT_EQ(Values(text, "hwTotalStorageLosses"), Values(text, "hwTotalLosses"));
    // The occupants with one decimal, the month the daily values are of (the clock's) with two.
    EXPECT_EQ(Values(text, "hwOccupants"), (std::vector<std::string>{"1.7", "1.7", "1.7", "1.7"}));
    EXPECT_EQ(Values(text, "hwActiveMonth"), (std::vector<std::string>{"6.00", "6.00", "6.00"}));

    // Without the module for the zones, or with its data dropped, no Lighting element.
    project->UnusedModules = {"mtLighting"};
    EXPECT_EQ(TdmLibXML().WriteDesignVariation(dv).find("<Lighting>"), std::string::npos);
}

TEST_F(LightingHotwaterXml, TheLightingFiguresHaveTwoDecimalsAndTheirSentinels) {
    BuildHouse();
    TLighting& bedroom = AsLighting(dv->Zones->GetItem(1)->Lighting);
    const auto figure = [&](const char* tag) {
        TdmLibXML xml;
        xml.IndentLevel = 4;
        const std::string text = xml.WriteLighting(bedroom);
        EXPECT_EQ(xml.IndentLevel, 4);
        EXPECT_EQ(text.substr(0, 16), "    <Lighting>\r\n");
        const std::vector<std::string> values = Values(text, tag);
        return values.size() == 1 ? values[0] : "not once";
    };
    // 25 W at 9.3 lm/W, one lamp, maintenance 0.8 x 0.95, utilisation of the table: far short of
    // 100 lux over 14 m², so the top-up is the whole shortfall.
    EXPECT_EQ(figure("liArea"), "14.00");
    EXPECT_EQ(figure("liAcceptableTMI"), "80.00");
    EXPECT_EQ(figure("liThresholdLMR"), "1120.00");
    EXPECT_EQ(figure("liGearWattage"), "0.00");
    EXPECT_EQ(figure("liMaintainedLES"), "9.30");
    bedroom.liPercentOfZoneArea = 0;
    EXPECT_EQ(figure("liMaintainedIlluminance"), "0.00");
    EXPECT_EQ(figure("liArea"), "0.00");
    bedroom.liLampType = 99;
    EXPECT_EQ(figure("liGearWattage"), "-1.00");
    EXPECT_EQ(figure("liMaintainedLES"), "-1.00");
    bedroom.liLuminationType = 99;
    EXPECT_EQ(figure("liMaintenanceFactor"), "-1.00");
    EXPECT_EQ(figure("liUtilisationFactor"), "-1.00");
}

TEST_F(LightingHotwaterXml, TheHouseTravelsBackUnchanged) {
    BuildHouse();
    const std::string t1 = Export(*project, "t1.xml");
    TDesignVariation& v2 = ReadBack(t1);
    std::unique_ptr<TProject> p2 = std::move(read);
    const std::string t2 = Export(*p2, "t2.xml");
    ReadBack(t2);
    EXPECT_EQ(Export(*read, "t3.xml"), t2);
    // The first import draws the codes of what the file does not describe above the file's.
    const auto withoutCounter = [](const std::string& text) {
        const std::size_t at = text.find("<gbLastCode>");
        return text.substr(0, at) + text.substr(text.find('\n', at));
    };
    EXPECT_EQ(withoutCounter(t1), withoutCounter(t2));

    // The model the reader makes reports what the writer's did; the bedroom's wattage is now stored
    // at the nearest the tables offer, and its width is that of its lit area.
    EXPECT_EQ(DumpModules(v2), DumpModules(*dv));
    const TLighting& bedroom = AsLighting(v2.Zones->GetItem(1)->Lighting);
    EXPECT_EQ(bedroom.StoredLampWattage(), 25);
    EXPECT_EQ(AsLighting(dv->Zones->GetItem(1)->Lighting).StoredLampWattage(), 13);
    EXPECT_EQ(Systems(v2).GetCount(), 3);
    // Read back as stored: what the electric heater reported.
    EXPECT_FLOAT_EQ(Systems(v2).GetHotwater(0)->hwControlSystemWattage, 5);
}

TEST_F(LightingHotwaterXml, TheReaderTakesInputsOnlyAndTheFirstTwoLightingElements) {
    BuildHouse();
    const std::string text = Export(*project);
    const std::string before = DumpModules(*dv);
    // Figures changed in the file change nothing.
    std::string changed = Replaced(text, "<liMaintainedIlluminance>", "<liMaintainedIlluminance>9");
    changed = Replaced(changed, "<liIsChangeableZoneType>false", "<liIsChangeableZoneType>true");
    changed = Replaced(changed, "<hwTotalNetEnergyDemand>", "<hwTotalNetEnergyDemand>9");
    changed = Replaced(changed, "<hwEmissions>", "<hwEmissions>9");
    changed = Replaced(changed, "<hwOccupants>", "<hwOccupants>9");
    EXPECT_EQ(DumpModules(ReadBack(changed)), before);

    // A third Lighting element in the Living/Kitchen zone, and one in the roof space, pass unread.
    const std::string stray = "<Lighting><boName>Stray</boName><liNumLumination>77</liNumLumination></Lighting>\r\n";
    std::string extra = Replaced(text, "</Zone>", stray + "</Zone>");
    extra = Replaced(extra, "<boName>Roof space</boName>", "<boName>Roof space</boName>" + stray);
    TDesignVariation& v = ReadBack(extra);
    EXPECT_EQ(DumpModules(v), before);
    EXPECT_EQ(v.Zones->GetItem(2)->Lighting, nullptr);

    // A property missing from the file leaves the value the zone reader's object had.
    const std::string missing = Replaced(text, "<liNumLamps>1</liNumLamps>", "");
    const int fresh = TLighting::make(nullptr, true)->liNumLamps;
    EXPECT_EQ(AsLighting(ReadBack(missing).Zones->GetItem(0)->Lighting).liNumLamps, fresh);
}

TEST_F(LightingHotwaterXml, WithoutSystemsTheTotalsAndTheReferenceSystemOnly) {
    dv->AddModule("mtHotwater", true);
    TdmLibXML xml;
    xml.IndentLevel = 4;
    const std::string text = xml.WriteHotwaterSystem(dv->Hotwaters.get());
    EXPECT_EQ(xml.IndentLevel, 4);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[0], "    <HotwaterSystem>\r");
    EXPECT_EQ(lines[1], "      <hwOccupants>0.0</hwOccupants>\r");
    EXPECT_EQ(lines[2], "      <hwDailyShowerTime>0.00</hwDailyShowerTime>\r");
    EXPECT_EQ(Values(text, "hwTotalNetEnergyDemand"), std::vector<std::string>{"0.0"});
    EXPECT_EQ(Values(text, "hwStarRating"), std::vector<std::string>{"10.00"});
    EXPECT_NE(text.find("      <ReferenceSystem>\r\n        <boCode>"), std::string::npos);
    EXPECT_EQ(Values(text, "hwHeaterType"), std::vector<std::string>{"hwhtGasStorage"});
    EXPECT_EQ(text.find("<Hotwater>"), std::string::npos);
    EXPECT_EQ(text.find("<HotwaterShower>"), std::string::npos);
    EXPECT_EQ(lines.back(), "    </HotwaterSystem>\r");
    EXPECT_EQ(xml.WriteHotwaterSystem(nullptr), "");
}

TEST_F(LightingHotwaterXml, AValueWithItsUnitHasOneDecimal) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.0f, "0.0"}, {12.345f, "12.3"}, {12.35f, "12.4"}, {1234.5f, "1234.5"}, {-2.25f, "-2.3"}};
    TdmLibXML xml;
    xml.IndentLevel = 2;
    for (const auto& c : cases)
        EXPECT_EQ(xml.WriteValueWithUnit("hwDemand", "GJ", c.value),
                  std::string("  <hwDemand>") + c.text + "</hwDemand>\r\n  <hwDemand_unit>GJ</hwDemand_unit>\r\n")
            << c.value;
}

TEST_F(LightingHotwaterXml, SystemsReadAreAppendedWithTheirPartsByEitherFlag) {
    BuildHouse();
    const std::string text = Export(*project);
    const XmlDocument document(XmlText::FromString(text));
    const XmlNode section = document.Root().Child("DesignVariation").Child("HotwaterSystem");
    ASSERT_TRUE(section);

    // Into a list that has a system already: the file's follow it, and nothing is cleared.
    auto other = TProject::make(nullptr);
    TDesignVariation& variation = *other->AddDesignVariation(true);
    variation.AddModule("mtHotwater", true);
    THotwaters& list = Systems(variation);
    list.NewHotwater(true)->hwTankVolume = 99;
    TdmLibXML().ReadHotwaterSystem(&list, section);
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_FLOAT_EQ(list.GetHotwater(0)->hwTankVolume, 99);
    EXPECT_EQ(list.GetHotwater(1)->hwHeaterType, hwhtElecStorage);
    EXPECT_EQ(list.GetHotwater(3)->hwSolidFuelBoosterFuelSource, hwssPellets);
    EXPECT_EQ(list.GetHotwater(1)->Owner(), &list);

    // A solar-only system's HotwaterShower child is read all the same; without the parts' flags
    // neither child is read; a part without its child keeps its defaults.
    const std::string shower = "<HotwaterShower><hwsFlowRate>7.25</hwsFlowRate><hwsIsWELSRated>true</hwsIsWELSRated>"
                               "</HotwaterShower>";
    const std::string solar = "<HotwaterSolar><hwsCollectionArea>6</hwsCollectionArea><hwsStorageVolume>80"
                              "</hwsStorageVolume></HotwaterSolar>";
    const struct {
        const char* flags;
        float flowRate, area;
    } cases[] = {
        {"<hwHasHotwaterSolar>true</hwHasHotwaterSolar>", 7.25f, 6},
        {"<hwHasHotwaterShower>true</hwHasHotwaterShower>", 7.25f, 6},
        {"<hwHasHotwaterShower>false</hwHasHotwaterShower>", 9.5f, 4},
    };
    for (const auto& c : cases) {
        const XmlDocument one(XmlText::FromString("<Hotwater><hwTankVolume>140</hwTankVolume>" + std::string(c.flags) +
                                                  shower + solar + "<hwEmissions>5</hwEmissions></Hotwater>"));
        auto system = THotwater::make(&list, true);
        TdmLibXML().ReadHotwater(*system, one.Root());
        EXPECT_FLOAT_EQ(system->hwTankVolume, 140) << c.flags;
        EXPECT_FLOAT_EQ(system->Shower->hwsFlowRate, c.flowRate) << c.flags;
        EXPECT_FLOAT_EQ(system->Solar->hwsCollectionArea, c.area) << c.flags;
    }
    const XmlDocument partless(XmlText::FromString(
        "<Hotwater><hwHasHotwaterShower>true</hwHasHotwaterShower><hwHasHotwaterSolar>true</hwHasHotwaterSolar>"
        "</Hotwater>"));
    auto system = THotwater::make(&list, true);
    TdmLibXML().ReadHotwater(*system, partless.Root());
    EXPECT_FLOAT_EQ(system->Shower->hwsFlowRate, 9.5f);
    EXPECT_FLOAT_EQ(system->Solar->hwsCollectionArea, 4);
}

TEST_F(LightingHotwaterXml, MissingInputsKeepTheReferenceSystemAndTheDefaultsOfANewSystem) {
    BuildHouse();
    const std::string text = Export(*project);
    const std::size_t open = text.find("<ReferenceSystem>"), close = text.find("</ReferenceSystem>");
    ASSERT_NE(open, std::string::npos);
    std::string edited = text.substr(0, text.rfind('\n', open) + 1) + text.substr(text.find('\n', close) + 1);
    // The gas system without its tank volume.
    edited = Replaced(edited, "<hwTankVolume>0.0</hwTankVolume>", "", edited.find("<hwSystemNumber>2<"));
    const XmlDocument document(XmlText::FromString(edited));
    const XmlNode section = document.Root().Child("DesignVariation").Child("HotwaterSystem");

    auto other = TProject::make(nullptr);
    TDesignVariation& variation = *other->AddDesignVariation(true);
    variation.AddModule("mtHotwater", true);
    THotwaters& list = Systems(variation);
    list.ReferenceSystem().hwTankVolume = 321;
    list.ReferenceSystem().hwHeaterType = hwhtOil;
    TdmLibXML().ReadHotwaterSystem(&list, section);
    EXPECT_FLOAT_EQ(list.ReferenceSystem().hwTankVolume, 321);
    EXPECT_EQ(list.ReferenceSystem().hwHeaterType, hwhtOil);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_FLOAT_EQ(list.GetHotwater(1)->hwTankVolume, THotwater::make(nullptr, true)->hwTankVolume);
    EXPECT_FLOAT_EQ(list.GetHotwater(0)->hwTankVolume, 250);

    // With its ReferenceSystem the file's reference values come back; no section, nothing read.
    const XmlDocument whole(XmlText::FromString(text));
    TdmLibXML().ReadHotwaterSystem(&list, whole.Root().Child("DesignVariation").Child("HotwaterSystem"));
    EXPECT_EQ(list.ReferenceSystem().hwHeaterType, hwhtGasStorage);
    EXPECT_EQ(list.GetCount(), 6);
    TdmLibXML().ReadHotwaterSystem(&list, XmlNode());
    TdmLibXML().ReadHotwaterSystem(nullptr, whole.Root());
    EXPECT_EQ(list.GetCount(), 6);
}

}  // namespace
