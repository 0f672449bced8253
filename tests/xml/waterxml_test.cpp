// The WaterSystem element of the runtime XML and its water item elements: the classes against the
// element's tables, the fixture with every item type against a golden file and xmllint, round trips
// of the element and of a whole project, and the writer's and reader's particular cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "building/designvariation.h"
#include "config/globals.h"
#include "goldentext.h"
#include "objects/properties.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/toolkit.h"
#include "reportfixtures.h"
#include "tempdir.h"
#include "water/watermodule.h"
#include "water/watersystem.h"
#include "watertestdata.h"
#include "water/watertables.h"
#include "xml/runtimexml.h"
#include "xml/xmltext.h"
#include "xmlfiletest.h"

using namespace zor;
using namespace zortest;

namespace {

// ---- The classes written, as the element's tables give them

// i integer, f single, s string, b Boolean, e enumeration, o string list (not written); r after
// the kind: read-only.
std::string KindLetters(const PropInfo& p) {
    // The letter comes from the property's kind alone; read-only access is added at the end. The
    // expected tables hold neither "d" nor "?", so a property that turns into a double or into a
    // kind without a case here fails its class's comparison.
    std::string letters;
    switch (p.kind) {
        case PropKind::Integer: letters = "i"; break;
        case PropKind::Boolean: letters = "b"; break;
        case PropKind::Enumeration: letters = "e"; break;
        case PropKind::String: letters = "s"; break;
        // Single and double share PropKind::Float, so the float type is asked as well. A field
        // widened to double then shows as "d" where the table has "f".
        case PropKind::Float: letters = p.floatType == FloatType::Single ? "f" : "d"; break;
        case PropKind::StringList: letters = "o"; break;
        default: letters = "?"; break;
    }
    // A single that can't be written gives "f" + "r" = "fr", as inVolumeFill has in the indoor
    // spa's table.
    return p.writable ? letters : letters + "r";
}

// Each text is a list of "name kind" pairs joined by commas without a space, exactly as
// ExpectTable builds it. This one is also the whole table of TWaterSystem, which publishes nothing
// beyond the common properties.
const char* kBo = "boCode i,boName s,boExtCode i,boLocked b";
// Starts with the same four entries as kBo, since the common properties are published ahead of the
// water item's own. A new common property has to be entered in all three texts, at the same place.
const char* kWater = "boCode i,boName s,boExtCode i,boLocked b,waWaterSource o,waWaterType e,waWaterUsedTreatment e";
// The start of the table for the records that tie an occupant to a water item. The last two
// entries hold the codes of the two sides, and the reader finds a record by that pair.
const char* kRecord = "boCode i,boName s,boExtCode i,boLocked b,owOccupantWaterType e,owOccupantBOCode i,owWaterEntityBOCode i";

// Class, the properties of its element after the common ones.
const std::vector<std::pair<std::string, std::string>> kWaterClasses = {
    {"TWatDishwasher", "diPlaceSettings i,diFrequencyOfUse f,diEfficiencyRating s,diFrequencyOfUseUnit e"},
    {"TWatKitchenSinkTap",
     "kiFrequencyOfRinsing f,kiDurationOfRinsing i,kiLeakingTapRate f,kiFrequencyOfUse f,kiFilledVolume f,"
     "kiEfficiencyRating s,kiFrequencyOfUseUnit e,kiFrequencyOfRinsingUnit e"},
    {"TWatClothesWasher",
     "clRatedCapacity e,clFrequencyOfUse f,clEfficiencyRating s,clRinseCycleFactor f,clFrequencyOfUseUnit e"},
    {"TWatLaundryTubTap",
     "laDurationOfTapUse f,laLeakingTapRate f,laFrequencyOfTubUse f,laFilledVolume f,laEfficiencyRating s,"
     "laDurationOfTapUseUnit e,laFrequencyOfTubUseUnit e"},
    {"TWatShower", "shLeakingRoseRate f,shEfficiencyRating s"},
    {"TWatBath", "baLeakingTapRate f,baVolumePerUse f"},
    {"TWatIndoorSpa", "inFrequencyOfUse f,inVolumeType e,inVolumeFill fr,inLeakingTapRate f,inFrequencyOfUseUnit e"},
    {"TWatBathroomBasin", "baLeakingTapRate f,baFilledVolume f,baEfficiencyRating s"},
    {"TWatToilet", "toCisternLeak e,toToiletType e,toEfficiencyRating s"},
    {"TWatAirConditioner",
     "aiAirConType e,aiAirConCycle e,aiBleedRate f,aiLengthOfCoolingDay f,aiNumberOfSystems i,"
     "aiNumberOfCoolingDays i,aiNumberOfCoolingDaysUnit e"},
    {"TWatSwimmingPool",
     "swSurfaceArea f,swFrequencyOfFilling i,swFrequencyOfToppingUp i,swAverageDepth f,swNominalTopUp f,"
     "swFrequencyOfFillingUnit e,swFrequencyOfToppingUpUnit e"},
    {"TWatOutdoorSpa",
     "ouArea f,ouFrequencyOfFilling i,ouFrequencyOfToppingUp i,ouNominalTopUp f,ouAverageDepth f,"
     "ouFrequencyOfFillingUnit e,ouFrequencyOfToppingUpUnit e"},
    {"TWatWaterFeature",
     "feArea f,feFrequencyOfFilling i,feFrequencyOfToppingUp i,feAverageDepth f,feNominalTopUp f,"
     "feFrequencyOfFillingUnit e,feFrequencyOfToppingUpUnit e"},
    {"TWatGarden",
     "gaMethodOfWatering e,gaExposedArea f,gaApplicationRate f,gaLeakingTapRate f,gaFrequencyOfWateringSummer e,"
     "gaFrequencyOfWateringAutumn e,gaFrequencyOfWateringWinter e,gaFrequencyOfWateringSpring e,"
     "gaDurationOrBucketOfWateringSummer f,gaDurationOrBucketOfWateringAutumn f,"
     "gaDurationOrBucketOfWateringWinter f,gaDurationOrBucketOfWateringSpring f"},
    {"TWatCarWash",
     "caMethodOfWash e,caFrequencyOfWash f,caHoseWaterDischarged f,caDurationOfHoseUse f,caNumberOfBucketUse f,"
     "caBucketVolume f,caFrequencyOfWashUnit e"},
    {"TWatRainwaterTank",
     "raCapacity f,raFirstFlushVolume f,raPercentDirectToTankShedRoof i,raPercentDirectToTankHouseRoof i,"
     "raFirstFlushVolumeUnit e"},
    {"TWatOnsiteTreatmentSystem", "trDiurnalUsePatternCoefficient f,trCapacity f,trHas24HrEmptyCycle b"},
    {"TWatGreywaterDiversion", "grDiurnalUsePatternCoefficient f"},
    {"TWatWaterBore", "brWaterPump f,brWaterPumpUnit e"},
    {"TWatPotablewater", ""},
    {"TWatStormwater",
     "stAreaBrick f,stAreaPaving f,stAreaGravel f,stAreaConcrete f,stPercentDirectToDrainageShedRoof i,"
     "stPercentDirectToDrainageHouseRoof i,stPercentDirectToGardenLawnShedRoof i,"
     "stPercentDirectToGardenLawnHouseRoof i"},
};

// These texts are complete tables, unlike kWaterClasses, whose entries hold just the part after
// kWater. The test therefore passes them on without putting anything in front.
const std::vector<std::pair<std::string, std::string>> kOtherClasses = {
    {"TWaterSystem", kBo},
    {"TWatOccupant", std::string(kWater) + ",ocFullName s"},
    {"TWatOccupantShower", std::string(kRecord) + ",osUseFrequency f,osUseDuration f,osUseFrequencyUnit e"},
    {"TWatOccupantBath", std::string(kRecord) + ",obFillFrequency f,obFillFrequencyUnit e"},
    {"TWatOccupantBathroomBasin",
     std::string(kRecord) +
         ",obFillFrequency f,obTapUseFrequency f,obTapUseDuration f,obFillFrequencyUnit e,obTapUseFrequencyUnit e"},
    {"TWatOccupantToilet",
     std::string(kRecord) +
         ",otFullFlushFrequency f,otHalfFlushFrequency f,otFullFlushFrequencyUnit e,otHalfFlushFrequencyUnit e"},
};

// The value names of each enumeration type, in ordinal order.
const std::map<std::string, std::string> kWaterEnumerations = {
    {"TWAWaterType",
     "wawIndoorNone,wawDishwasher,wawKitchenSink,wawClothesWasher,wawLaundryTub,wawShower,wawBath,wawIndoorSpa,"
     "wawBathroomBasin,wawToilet,wawAirCon,wawOutdoorNone,wawSwimmingPool,wawOutdoorSpa,wawWaterFeature,wawGarden,"
     "wawLawn,wawCarWash,wawWatersourceNone,wawRainwaterTank,wawOnsiteTreatmentSystem,wawGreywaterDiversion,"
     "wawBore,wawPotable,wawStormwater"},
    {"TWAWaterUsedTreatment", "wawdNone,wawdSewerage,wawdOnSite,wawdGreywater"},
    {"TWAOccupantWaterType", "waoNone,waoShower,waoBath,waoBathroomBasin,waoToilet"},
    {"TWAUseUnit", "wafuDay,wafuWeek,wafuMonth,wafuYear"},
    {"TWAWaterClothesWasherCapacity", "waccSmall,waccMedium,waccLarge"},
    {"TWAWaterSpaSize", "wassSmall,wassMedium,wassLarge"},
    {"TWAWaterAirConType", "waatEntire,waatSingle"},
    {"TWAWaterAirConCycle", "waacEvaporative,waacRefrigerative"},
    {"TWAWaterToiletType", "wattDual,wattSingle,wattComposting"},
    {"TWAWaterToiletCisternLeak", "waclNone,waclNoNoise,waclNoise"},
    {"TWAWaterCarWashMethod", "wacwBucket,wacwHose"},
    {"TWAWaterGardenMethod",
     "wagmNone,wawmDripIrrigation,wawmHandBucket,wawmHandHose,wawmMicrosprayIrrigation,"
     "wawmSprinklerFixedConnections,wawmSprinklerHoseConnections"},
    {"TWAWaterGardenFrequency", "wagfNever,wagf2,wagf1,wagfEvery2,wagfEvery3,wagfWeekly,wagf2Weekly,wagf3Weekly"},
};

// Builds the table text of a class from its published properties and compares it with the expected
// one. The ASSERTs leave just this function, so a class that is unknown or has an unlisted
// enumeration is reported and the calling loop goes on with the next class.
void ExpectTable(const std::string& Class, const std::string& Expected) {
    const ClassInfo* info = FindClassInfo(Class);
    ASSERT_NE(info, nullptr) << Class;
    std::string table;
    for (const PropInfo& p : info->Properties()) {
        // Name and Tag are passed over, so the expected tables can begin with boCode.
        if (p.name == "Name" || p.name == "Tag") continue;
        // The comma goes in front of each entry but the first: "boCode i" after one property,
        // "boCode i,boName s" after two.
        table += (table.empty() ? "" : ",") + p.name + " " + KindLetters(p);
        if (p.kind != PropKind::Enumeration) continue;
        const auto names = kWaterEnumerations.find(p.typeName);
        // An enumeration type has to be listed in kWaterEnumerations, even when the property's
        // letter is right. Without an entry the check of this class ends here, before its table is
        // compared.
        ASSERT_NE(names, kWaterEnumerations.end()) << Class << "." << p.name << " " << p.typeName;
        std::string joined;
        // The names are joined in the order of their ordinals, so two values that swap places fail
        // although the set of names is the same.
        for (const std::string& n : p.valueNames) joined += (joined.empty() ? "" : ",") + n;
        EXPECT_EQ(joined, names->second) << Class << "." << p.name;
    }
    // One comparison of the whole text covers names, kinds, order, and missing or extra properties
    // together. A change to a class's published properties needs the same change in its table
    // above.
    EXPECT_EQ(table, Expected) << Class;
}

TEST(WaterXmlClasses, EveryClassPublishesTheTablesPropertiesInOrderWithTheirKinds) {
    // TWatPotablewater has no properties of its own. The comma is left out for it, as a trailing
    // one would never match the text ExpectTable builds.
    for (const auto& [name, own] : kWaterClasses) ExpectTable(name, std::string(kWater) + (own.empty() ? "" : ",") + own);
    for (const auto& [name, all] : kOtherClasses) ExpectTable(name, all);
}

// ---- The fixture: every item type, two occupants, records on two showers, a bath, a basin and a
// toilet, every supply source, over the report fixtures' synthetic rainfall.

class WaterXml : public ::testing::Test {
protected:
    // The order of the steps counts: the fixture first, then the hot-water shares, then a second
    // shower, and the records' figures last. The loop over the records would miss those of the
    // second shower if it ran before that shower was added.
    void SetUp() override {
        f = MakeReportFixture("water");
        // A plain pointer into the project that f owns, so it holds as long as f does. The
        // variation keeps the system under a more general type, hence the cast.
        system = &static_cast<TWaterSystem&>(*f.Project->Current()->WaterSystem);
        // The hot-water shares the cold and hot parts of the fixtures are split by.
        for (const auto& [appliance, hot] : {std::pair{"Bath Filling", 60.f}, {"Showers", 65.f}, {"Dishwashers", 40.f},
                                             {"Clothes Washers", 30.f}, {"Faucet Flow", 50.f}, {"Sink Filling", 70.f}})
            AddSplit(appliance, hot);
        // AddWater returns the general item type. The cast to TWatShower relies on wawShower
        // having been asked for, so the two must be changed together.
        auto& ensuite = static_cast<TWatShower&>(*system->AddWater(wawShower));
        ensuite.boName = "Ensuite shower";
        ensuite.shLeakingRoseRate = 0.5f;
        ensuite.waWaterSource = {"wawsGreywater", "wawsPotable"};
        // Every record its own figures, so that each one read back shows.
        int n = 0;
        // n counts the records from 1 over all their kinds, not per kind. The figures therefore
        // depend on the order of the list, and a change of that order changes the golden file too.
        for (TBunObject* item : *system->OccupantWaters) {
            ++n;
            // The list holds records of four classes under one base type; the dynamic_casts pick
            // the fields to fill.
            if (auto* s = dynamic_cast<TWatOccupantShower*>(item)) {
                s->osUseFrequency = static_cast<float>(4 + n);
                // The first record, if it is a shower's, gets a frequency of 4 + 1 = 5 and a
                // duration of 5 + 0.5 = 5.5. Halves are exact in a float, so no rounding blurs the
                // comparison after reading.
                s->osUseDuration = 5 + 0.5f * n;
            } else if (auto* b = dynamic_cast<TWatOccupantBath*>(item)) {
                b->obFillFrequency = static_cast<float>(n);
                b->obFillFrequencyUnit = wafuWeek;
            } else if (auto* basin = dynamic_cast<TWatOccupantBathroomBasin*>(item)) {
                basin->obFillFrequency = static_cast<float>(n);
                basin->obTapUseFrequency = static_cast<float>(2 * n);
                basin->obTapUseDuration = static_cast<float>(10 + n);
            } else if (auto* t = dynamic_cast<TWatOccupantToilet*>(item)) {
                // The remainder keeps the full flushes between 0 and 3, so two toilet records may
                // share that figure. The half flushes below take n itself and tell them apart.
                t->otFullFlushFrequency = static_cast<float>(n % 4);
                t->otHalfFlushFrequency = static_cast<float>(n);
                t->otHalfFlushFrequencyUnit = wafuWeek;
            }
        }
    }

    // Uses a new writer for each call, so no indentation or other state of the writer passes from
    // one text to the next.
    static std::string Write(const TWaterSystem& System, int Indent = 0) {
        TdmLibXML xml;
        xml.IndentLevel = Indent;
        return xml.WriteWaterSystem(&System);
    }
    // The element (or any text whose root is one) read into the system.
    static void Read(TWaterSystem& System, const std::string& Text) {
        const XmlDocument document(XmlText::FromString(Text, "water.xml"));
        TdmLibXML xml;
        xml.ReadWaterSystem(&System, document.Root());
    }
    // A new system, as a new design variation gets it, with the element read into it.
    static std::unique_ptr<TWaterSystem> ReadNew(const std::string& Text) {
        // The new system already holds a stormwater and a potable water item. Tests that count
        // items after a reading have to include these two.
        auto fresh = TWaterSystem::make(nullptr, true);
        Read(*fresh, Text);
        return fresh;
    }
    // The message of the reading's error, "no error" without one.
    static std::string ReadError(const std::string& Text) {
        // Catches XmlError alone; an exception of another type goes through and fails the calling
        // test. The system that was read is dropped, so a test that wants to see what is left
        // after an error has to call Read on a system of its own.
        try {
            ReadNew(Text);
        } catch (const XmlError& e) {
            return e.what();
        }
        return "no error";
    }
    // The value of the first element of that name in the text ("<none>" without one).
    static std::string Tag(const std::string& Text, const std::string& Name, std::size_t From = 0) {
        const std::size_t at = Text.find("<" + Name + ">", From);
        if (at == std::string::npos) return "<none>";
        // The 2 stands for the two brackets. In "<Value>9</Value>" the tag is at 0 and its name
        // has 5 characters, so the value starts at 7 and ends before the "<" at 8, giving "9". For
        // an element with children this is just the text ahead of the first child.
        const std::size_t start = at + Name.size() + 2;
        return Text.substr(start, Text.find('<', start) - start);
    }
    // The element of the item (the first of its element name when it has no code given).
    static std::string ItemElement(const std::string& Text, const std::string& Name, std::size_t From = 0) {
        const std::size_t at = Text.find("<" + Name + ">", From);
        if (at == std::string::npos) return {};
        return Text.substr(at, Text.find("</" + Name + ">", at) - at);
    }
    // A WaterSystem element of the given children.
    static std::string System(const std::string& Children) { return "<WaterSystem>\r\n" + Children + "</WaterSystem>\r\n"; }

    // Owns the project that system points into. GoogleTest makes a new fixture object and runs
    // SetUp for each test, so a test may change items without touching the others.
    ReportFixture f;
    TWaterSystem* system = nullptr;
};

// Finds an item by its kind, not by its class, since a garden and a lawn are both TWatGarden. T
// has to fit the item: the dynamic_cast to a reference throws std::bad_cast otherwise. The list
// holds pointers, so a const system still gives an item that can be changed.
template <class T>
T& Item(const TWaterSystem& System, int Type, int Nth = 0) {
    // Nth goes down just for items of the right kind, because && stops before it for the others.
    // With Nth = 1 the first match sees 1 and lowers it to 0, and the second match sees 0 and is
    // returned.
    for (TBunObject* i : *System.Waters)
        if (static_cast<TWater*>(i)->waWaterType == Type && Nth-- == 0) return dynamic_cast<T&>(*i);
    // A missing item ends the test with an exception, so callers can use the reference without a
    // check.
    throw std::runtime_error("no item of type " + std::to_string(Type));
}

// Compares the kind as Item does, so lawns aren't counted as gardens.
int CountOfType(const TWaterSystem& System, int Type) {
    return static_cast<int>(std::count_if(System.Waters->begin(), System.Waters->end(),
                                          [&](TBunObject* i) { return static_cast<TWater*>(i)->waWaterType == Type; }));
}

TEST_F(WaterXml, EveryItemTypeEqualsItsGoldenAndIsWellFormed) {
    // The element comes without an XML declaration. The golden comparison takes it as it is; the
    // file for xmllint gets the declaration further down.
    const std::string element = Write(*system);
    EXPECT_EQ(element, Golden("water_system.xml", element));
    TempDir folder;
    // The declaration names ISO-8859-1, so the element's UTF-8 text has to be converted to match
    // it. Left unconverted, characters outside ASCII would be read as the wrong ones.
    const std::string path =
        folder.file("water_system.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n" + Utf8ToXmlLatin1(element));
    // An empty path means that the build has no xmllint. The test then fails with a hint and isn't
    // skipped, so the check can't drop out unnoticed.
    ASSERT_STRNE(ZOR_XMLLINT, "") << "xmllint is missing: run scripts/install-deps.sh";
    // With --noout xmllint parses the file without printing it, and exit code 0 means that it is
    // well formed.
    EXPECT_EQ(RunProgram({ZOR_XMLLINT, "--noout", path}, folder.path()), 0);
}

TEST_F(WaterXml, TheElementStartsAtTheLevelItIsGivenAndLeavesItAsFound) {
    // Uses its own writer, not Write, because the writer's level has to be looked at after the
    // call.
    TdmLibXML xml;
    xml.IndentLevel = 4;
    const std::string element = xml.WriteWaterSystem(system);
    EXPECT_EQ(xml.IndentLevel, 4);
    // 17 is the 4 spaces of the level plus the 13 characters of "<WaterSystem>".
    EXPECT_EQ(element.substr(0, 17), "    <WaterSystem>");
    // A line with nothing but spaces passes too, as the search then gives npos, the largest value.
    for (const std::string& line : Lines(element)) EXPECT_GE(line.find_first_not_of(' '), 4u) << line;
    // 20 is 4 spaces, the 14 characters of "</WaterSystem>" and the 2 of the line end. The element
    // therefore closes its last line itself.
    EXPECT_EQ(element.substr(element.size() - 20), "    </WaterSystem>\r\n");
    // Nothing is written for an absent system.
    EXPECT_EQ(xml.WriteWaterSystem(nullptr), "");
}

TEST_F(WaterXml, TheDailyTotalIsTheSumOfTheFiveValuesNotOfTheirTexts) {
    const std::string element = Write(*system);
    // Adds up the five values as they stand in the file, each already rounded to two decimals.
    double sumOfTexts = 0;
    for (const char* tag : {"wsDailyGreywaterUse", "wsDailyTreatedWaterUse", "wsDailyRainWaterUse",
                            "wsDailyBoreWaterUse", "wsDailyPotableWaterUse"})
        sumOfTexts += TextToFloat(Tag(element, tag));
    // The first operand is turned into a double, and since the sum runs from left to right, each
    // addition is done in double. Adding in float could give other last digits than those
    // expected.
    const double sum = double(system->GetwsDailyGreywaterUse()) + system->GetwsDailyTreatedWaterUse() +
                       system->GetwsDailyRainWaterUse() + system->GetwsDailyBoreWaterUse() +
                       system->GetwsDailyPotableWaterUse();
    EXPECT_EQ(Tag(element, "wsDailyWaterUse"), FloatToStrDec2(sum));
    // Guards the fixture. Five values of 0.004 show the difference: their texts add up to 0.00,
    // while their sum 0.02 is what the total has to show. If a change to the fixture makes both
    // sums print alike, this fails and new figures are needed.
    EXPECT_NE(FloatToStrDec2(sumOfTexts), FloatToStrDec2(sum)) << "the fixture's texts add up: the case shows nothing";
}

TEST_F(WaterXml, ASystemWithoutASourceWritesZerosForIt) {
    // Built by hand, not taken from the fixture, whose system has every supply source.
    auto plain = TWaterSystem::make(nullptr, true);
    plain->AddOccupant();
    // The assignment replaces the whole source list of the shower, so its use falls on potable
    // water alone.
    plain->AddWater(wawShower)->waWaterSource = {"wawsPotable"};
    const std::string element = Write(*plain);
    for (const auto& [daily, list] : std::vector<std::pair<std::string, std::string>>{
             {"wsDailyGreywaterUse", "wsGreywaterUse"},
             {"wsDailyTreatedWaterUse", "wsTreatedwaterUse"},
             {"wsDailyRainWaterUse", "wsRainwaterUse"},
             {"wsDailyBoreWaterUse", "wsBorewaterUse"}}) {
        EXPECT_EQ(Tag(element, daily), "0.00") << daily;
        // The entries of the lists show a plain "0", while the daily values above show "0.00": the
        // two are written in different number formats.
        const std::string zero = "<" + list + ">0</" + list + ">";
        // The search is limited to one list's element, since the other lists can hold zeros of
        // their own.
        const std::size_t at = element.find("<" + list + "List>");
        ASSERT_NE(at, std::string::npos) << list;
        const std::string body = element.substr(at, element.find("</" + list + "List>") - at);
        std::size_t zeros = 0;
        for (std::size_t p = body.find(zero); p != std::string::npos; p = body.find(zero, p + 1)) ++zeros;
        // Four zeros are expected in each list, so a source that isn't there still gets its full
        // list and isn't left out.
        EXPECT_EQ(zeros, 4u) << list;
    }
    // The shower's use reaches the potable list in the general number format.
    EXPECT_NE(Tag(element, "wsPotablewaterUse"), "0");
    // An exponent in the text would show as an "E", so a small figure has to be written out in
    // digits.
    EXPECT_EQ(Tag(element, "wsPotablewaterUse").find("E"), std::string::npos);
}

TEST_F(WaterXml, TheElementReadIntoANewSystemWritesTheSameAfterTheFirstCycle) {
    const std::string t1 = Write(*system);
    auto second = ReadNew(t1);
    // A system read by itself has no variation to take the roof area from, so the fixture's 180 is
    // set by hand. The rainfall is updated after it, because the stormwater figures depend on the
    // area. Without both steps the second text would differ in its results.
    second->SetHouseRoofArea(180);
    second->UpdateStormwaterRainfall();
    const std::string t2 = Write(*second);
    auto third = ReadNew(t2);
    third->SetHouseRoofArea(180);
    third->UpdateStormwaterRainfall();
    // The comparison starts with the second text, not the first, as the first reading may put the
    // records in another order. From then on a further cycle has to give the same text to the
    // byte.
    EXPECT_EQ(Write(*third), t2);
    // The first cycle changes only the order of the records, which follow their occupants now.
    std::vector<std::string> a = Lines(t1), b = Lines(t2);
    // Makes sure that the fixture really has records whose order changes; with equal texts the
    // sorted comparison below would show nothing more.
    EXPECT_NE(a, b);
    // Sorting takes the order out of the comparison but keeps repeated lines, so a line that is
    // lost, doubled or altered still shows.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);

    // The occupants keep the file's names and codes; the items their codes; every record its figures.
    ASSERT_EQ(second->Occupants->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(second->Occupants->GetItem(i)->boCode, system->Occupants->GetItem(i)->boCode);
        EXPECT_EQ(second->Occupants->GetItem(i)->ocFullName, system->Occupants->GetItem(i)->ocFullName);
    }
    EXPECT_EQ(second->Occupants->GetItem(1)->ocFullName, "Sam Sample");
    ASSERT_EQ(second->Waters->GetCount(), system->Waters->GetCount());
    for (int i = 0; i < system->Waters->GetCount(); ++i)
        EXPECT_EQ(second->Waters->GetItem(i)->boCode, system->Waters->GetItem(i)->boCode) << i;
    EXPECT_EQ(CountOfType(*second, wawPotable), 1);
    EXPECT_EQ(CountOfType(*second, wawStormwater), 1);
    // Two occupants times five items with records: two showers, a bath, a basin and a toilet.
    ASSERT_EQ(second->OccupantWaters->GetCount(), 10);
    TdmLibXML xml;
    // The records can't be compared by position, because their order has changed. Each is looked
    // up by its pair of occupant code and item code.
    for (TBunObject* r : *system->OccupantWaters) {
        const auto* record = static_cast<TWatOccupantWater*>(r);
        const TWatOccupantWater* back = nullptr;
        for (TBunObject* s : *second->OccupantWaters) {
            const auto* candidate = static_cast<TWatOccupantWater*>(s);
            if (candidate->owOccupantBOCode == record->owOccupantBOCode &&
                candidate->owWaterEntityBOCode == record->owWaterEntityBOCode)
                back = candidate;
        }
        // Stops at a record without a partner, as the comparison after it would use a null
        // pointer.
        ASSERT_NE(back, nullptr) << record->boCode;
        // Comparing the written properties covers every published field of the record's class,
        // units included, without naming them one by one.
        EXPECT_EQ(xml.WritePublishedProperties(back), xml.WritePublishedProperties(record));
    }
}

TEST_F(WaterXml, AProjectExportedAndImportedKeepsItsWaterSystem) {
    TempDir folder;
    // Writes the project to the folder and returns the file's bytes. The file stays there, because
    // the import that follows reads it by the same name.
    const auto roundTrip = [&](TProject& project, const std::string& name) {
        ExportRuntimeXml(project, folder.path() + name);
        return ReadFileBytes(folder.path() + name);
    };
    const std::string t1 = roundTrip(*f.Project, "t1.xml");
    ASSERT_NE(t1.find("<WaterSystem>"), std::string::npos);
    auto p2 = ImportRuntimeXml(folder.path() + "t1.xml");
    const std::string t2 = roundTrip(*p2, "t2.xml");
    auto p3 = ImportRuntimeXml(folder.path() + "t2.xml");
    // As with the element alone, the second and third files are compared, not the first and
    // second.
    EXPECT_EQ(roundTrip(*p3, "t3.xml"), t2);
    // The first import is the one looked at, since that is where codes and names would get lost.
    const auto& read = static_cast<const TWaterSystem&>(*p2->Current()->WaterSystem);
    EXPECT_EQ(read.Occupants->GetItem(0)->ocFullName, "Alex Sample");
    EXPECT_EQ(read.Occupants->GetItem(0)->boCode, system->Occupants->GetItem(0)->boCode);
    EXPECT_EQ(read.Waters->GetCount(), system->Waters->GetCount());
    EXPECT_EQ(CountOfType(read, wawPotable), 1);
    EXPECT_EQ(Item<TWater>(read, wawStormwater).boCode, Item<TWater>(*system, wawStormwater).boCode);
}

// ---- Reading: the passes and what a file may leave out or bring twice

TEST_F(WaterXml, TheReadersCasesOfOccupantsAndTheirRecords) {
    // The codes 900 for the bath and 910 for the occupant are what the record elements refer to.
    // No other element in these cases uses them.
    const std::string bath = "<WatBath><boCode>900</boCode><baVolumePerUse>120</baVolumePerUse></WatBath>\r\n";
    const std::string occupant = "<Occupant><boCode>910</boCode><ocFullName>Kim</ocFullName></Occupant>\r\n";
    const auto record = [](const std::string& figures) {
        return "<OccupantWater><owOccupantBOCode>910</owOccupantBOCode><owWaterEntityBOCode>900</owWaterEntityBOCode>" +
               figures + "</OccupantWater>\r\n";
    };
    struct Case {
        const char* what;
        std::string children;
        int occupants, records;
        float fill;  // the bath record's fill frequency, when there is one
    };
    // The second case shows that the order in the file doesn't matter: the record's figures still
    // arrive when its element stands before the occupant and the item. An element doesn't create a
    // record; it fills the one that exists for its pair of codes, so two elements for one pair
    // leave one record, with 5 over 3.
    const std::vector<Case> cases = {
        {"occupant, then its record", bath + occupant + record("<obFillFrequency>3</obFillFrequency>"), 1, 1, 3},
        {"the record before its occupant and its item", record("<obFillFrequency>3</obFillFrequency>") + occupant + bath, 1,
         1, 3},
        {"two elements for one record, the later last",
         bath + occupant + record("<obFillFrequency>3</obFillFrequency>") + record("<obFillFrequency>5</obFillFrequency>"),
         1, 1, 5},
        {"no element for the record: AddOccupant's defaults", bath + occupant, 1, 1, 1},
        {"an element that matches no record",
         bath + occupant +
             "<OccupantWater><owOccupantBOCode>911</owOccupantBOCode><obFillFrequency>7</obFillFrequency></OccupantWater>\r\n",
         1, 1, 1},
        {"no occupant: no records", bath + record("<obFillFrequency>3</obFillFrequency>"), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto read = ReadNew(System(c.children));
        ASSERT_EQ(read->Occupants->GetCount(), c.occupants);
        // The number of records follows from the occupants and items, not from the OccupantWater
        // elements: the fourth case has no such element and still one record.
        ASSERT_EQ(read->OccupantWaters->GetCount(), c.records);
        if (c.occupants == 0) continue;
        EXPECT_EQ(read->Occupants->GetItem(0)->boCode, 910);
        EXPECT_EQ(read->Occupants->GetItem(0)->ocFullName, "Kim");
        // Throws if the record is of another class than the bath's, so the cast also checks the
        // kind.
        const auto& r = dynamic_cast<const TWatOccupantBath&>(*read->OccupantWaters->GetItem(0));
        EXPECT_EQ(r.owOccupantBOCode, 910);
        EXPECT_EQ(r.owWaterEntityBOCode, 900);
        EXPECT_EQ(r.obFillFrequency, c.fill);
    }
    // Without items the system keeps the two it was made with.
    auto empty = ReadNew(System(occupant));
    EXPECT_EQ(empty->Waters->GetCount(), 2);
    // The occupant gets no record, because neither of the two items present from the start is one
    // that occupants have records for.
    EXPECT_EQ(empty->OccupantWaters->GetCount(), 0);
}

TEST_F(WaterXml, ACodeThatIsNoWholeNumberStopsTheReadingWhereARecordMeetsIt) {
    const std::string items = "<WatBath><boCode>900</boCode><boName>B</boName></WatBath>\r\n<Occupant><boCode>910</boCode><boName>K</boName></Occupant>\r\n";
    struct Case {
        const char* what;
        std::string children;
        std::string error;  // parts the message holds; "no error"
    };
    // A code is converted when a record is compared with it, the occupant's first and the item's
    // after a match. So "1.5" stops the reading behind occupant 910 but goes unread behind 911,
    // and "9x" does no harm in a system without records. A missing code is taken as an empty text
    // and reported at the record's element, having no tag of its own.
    const std::vector<Case> cases = {
        {"a non-integer occupant code",
         items + "<OccupantWater><owOccupantBOCode>9x</owOccupantBOCode><owWaterEntityBOCode>900</owWaterEntityBOCode></OccupantWater>",
         "'9x' is not a valid integer value (element owOccupantBOCode, line 4 of water.xml)"},
        {"a missing occupant code names the record's element",
         items + "<OccupantWater><owWaterEntityBOCode>900</owWaterEntityBOCode><boName>R</boName></OccupantWater>",
         "'' is not a valid integer value (element OccupantWater, line 4 of water.xml)"},
        {"a non-integer item code behind a matching occupant code",
         items + "<OccupantWater><owOccupantBOCode>910</owOccupantBOCode><owWaterEntityBOCode>1.5</owWaterEntityBOCode></OccupantWater>",
         "'1.5' is not a valid integer value (element owWaterEntityBOCode, line 4 of water.xml)"},
        {"the item code is not looked at for another occupant",
         items + "<OccupantWater><owOccupantBOCode>911</owOccupantBOCode><owWaterEntityBOCode>1.5</owWaterEntityBOCode></OccupantWater>",
         "no error"},
        {"no record to compare with",
         "<OccupantWater><owOccupantBOCode>9x</owOccupantBOCode><boName>R</boName></OccupantWater>", "no error"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadError("<WaterSystem>\r\n" + c.children + "\r\n</WaterSystem>"), c.error) << c.what;
}

TEST_F(WaterXml, AFaultyRecordInAFileLoadsNothing) {
    TempDir folder;
    // Starts from a file that the exporter wrote, so the inserted letter is its one fault.
    ExportRuntimeXml(*f.Project, folder.path() + "good.xml");
    std::string text = ReadFileBytes(folder.path() + "good.xml");
    const std::size_t at = text.find("<owOccupantBOCode>");
    ASSERT_NE(at, std::string::npos);
    // 18 is the length of "<owOccupantBOCode>", so the "x" lands directly before the code's first
    // digit.
    text.insert(at + 18, "x");
    const std::string bad = folder.file("bad.xml", text);
    // Both values are taken after the export and right before the import, so a difference later on
    // can come from the import alone.
    const int lastCode = Program().gbLastCode;
    TDesignVariation* current = Program().CurrentDV;
    std::unique_ptr<TProject> imported;
    try {
        imported = ImportRuntimeXml(bad);
        // Reached when the import doesn't throw; without it a reader that accepts the file could
        // pass as far as the message is concerned.
        ADD_FAILURE() << "the file was read";
    } catch (const XmlError& e) {
        // The expected line is worked out from the text: the line breaks ahead of the tag, plus
        // one. The test doesn't depend on how long the exported file is.
        const std::string line = std::to_string(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n') + 1);
        EXPECT_NE(std::string(e.what()).find("(element owOccupantBOCode, line " + line + " of bad.xml)"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(imported, nullptr);
    // A failed import has to leave the program's last code and its current variation as they were,
    // or objects made afterwards would be numbered or placed differently.
    EXPECT_EQ(Program().gbLastCode, lastCode);
    EXPECT_EQ(Program().CurrentDV, current);
}

// A kind the element's class does not have would make the model take the item for another class
// and the project file write it as one: refused.
TEST_F(WaterXml, AKindThatDoesNotFitTheClassIsRefused) {
    EXPECT_EQ(ReadError(System("<WatBath><boCode>900</boCode><waWaterType>wawGarden</waWaterType></WatBath>\r\n")),
              "wawGarden does not fit element WatBath (element waWaterType, line 2 of water.xml)");
    EXPECT_EQ(ReadError(System("<WatPotablewater><waWaterType>wawBore</waWaterType><boName>P</boName></WatPotablewater>\r\n")),
              "wawBore does not fit element WatPotablewater (element waWaterType, line 2 of water.xml)");
    EXPECT_EQ(ReadError(System("<WatBath><boCode>900</boCode><boName>B</boName></WatBath>\r\n<Occupant><boCode>910</boCode><boName>K</boName></Occupant>\r\n"
                               "<OccupantWater><owOccupantBOCode>910</owOccupantBOCode><owWaterEntityBOCode>900</owWaterEntityBOCode>\r\n"
                               "<owOccupantWaterType>waoShower</owOccupantWaterType></OccupantWater>\r\n")),
              "waoShower does not fit a record of TWatOccupantBath (element owOccupantWaterType, line 5 of water.xml)");
    // What was read stays of its own kind.
    auto kept = TWaterSystem::make(nullptr, true);
    // The system is made outside the reading, so that it is still there to be looked at after the
    // exception.
    EXPECT_THROW(Read(*kept, System("<WatBath><boCode>900</boCode><waWaterType>wawGarden</waWaterType></WatBath>\r\n")),
                 XmlError);
    // The bath was added, and its code read, before the kind was refused. Item finds it under
    // wawBath, which shows that the refused kind was not stored.
    EXPECT_EQ(Item<TWatBath>(*kept, wawBath).boCode, 900);
}

// ---- The items

TEST_F(WaterXml, ALawnTravelsAsAGardenElementAndComesBackALawn) {
    const std::string element = Write(*system);
    const TWatGarden& lawn = Item<TWatGarden>(*system, wawLawn);
    // Garden and lawn share one element name, so the lawn is found by its code. From there rfind
    // goes back to the opening tag that the code belongs to.
    const std::size_t at = element.find("<boCode>" + std::to_string(lawn.boCode) + "</boCode>");
    ASSERT_NE(at, std::string::npos);
    const std::string written = ItemElement(element, "WatGarden", element.rfind("<WatGarden>", at));
    EXPECT_EQ(Tag(written, "waWaterType"), "wawLawn");
    // The search text has no closing bracket, so it covers each tag that begins this way, such as
    // the summer one looked for below.
    EXPECT_EQ(written.find("gaColdWaterUse"), std::string::npos);
    // Without a position ItemElement takes the first WatGarden element, which is the garden's and
    // does carry these tags.
    EXPECT_NE(ItemElement(element, "WatGarden").find("gaColdWaterUseSummer"), std::string::npos);

    // ItemElement leaves out the closing tag, so it is added again to make the element readable.
    auto read = ReadNew(System(written + "</WatGarden>\r\n"));
    const TWatGarden& back = Item<TWatGarden>(*read, wawLawn);
    EXPECT_EQ(back.boCode, lawn.boCode);
    EXPECT_EQ(back.gaExposedArea, 120);
    // A reader that went by the element's name would make a garden here; the kind in the file
    // decides.
    EXPECT_EQ(CountOfType(*read, wawGarden), 0);
}

TEST_F(WaterXml, SourcesAreWrittenJoinedAndAppendedOnReading) {
    const std::string element = Write(*system);
    // The tank lists no source: no tag; the kitchen sink lists two, in its order.
    EXPECT_EQ(Tag(ItemElement(element, "WatRainwaterTank"), "waWaterSource"), "<none>");
    // The list is written as one text with commas and no spaces, in the order the item holds it.
    EXPECT_EQ(Tag(ItemElement(element, "WatKitchenSinkTap"), "waWaterSource"), "wawsRain,wawsPotable");

    struct Case {
        const char* text;
        std::vector<std::string> sources;
    };
    // Each case starts with wawsBore in the item, so a result without it would mean that the
    // reading replaced the list. Spaces around a name are dropped, a comma at the end adds no
    // entry, and an empty element adds nothing.
    const std::vector<Case> cases = {
        {"wawsRain,wawsPotable", {"wawsBore", "wawsRain", "wawsPotable"}},
        {"  wawsRain ,  wawsPotable  ", {"wawsBore", "wawsRain", "wawsPotable"}},
        {"wawsRain,", {"wawsBore", "wawsRain"}},
        {",wawsRain", {"wawsBore", ",wawsRain"}},
        {"", {"wawsBore"}},
    };
    for (const Case& c : cases) {
        // Potable water is filled, not added: its present entry stays first.
        auto read = TWaterSystem::make(nullptr, true);
        // The reference stays good through the reading, because the potable item is filled in
        // place and not exchanged for a new one.
        TWater& potable = Item<TWater>(*read, wawPotable);
        potable.waWaterSource = {"wawsBore"};
        Read(*read, System(std::string("<WatPotablewater><waWaterSource>") + c.text + "</waWaterSource><boName>P</boName></WatPotablewater>\r\n"));
        EXPECT_EQ(potable.waWaterSource, c.sources) << c.text;
    }
}

TEST_F(WaterXml, ItemResultsFollowTheModel) {
    const std::string element = Write(*system);
    const TWatBath& bath = Item<TWatBath>(*system, wawBath);
    const std::string written = ItemElement(element, "WatBath");
    EXPECT_EQ(Tag(written, "waWaterUse"), FloatToStrDec2(bath.GetwaWaterUse()));
    // The two parts are floats, each rounded, so their sum is held to the whole within 1e-4 and
    // not exactly.
    EXPECT_NEAR(double(bath.GetbaColdWaterUse()) + bath.GetbaHotWaterUse(), bath.GetwaWaterUse(), 1e-4);
    // Relies on the share of 60 that SetUp gives "Bath Filling". With no hot part the sum above
    // could hold with everything counted as cold.
    EXPECT_GT(bath.GetbaHotWaterUse(), 0);
    EXPECT_EQ(Tag(written, "baColdWaterUse"), FloatToStrDec2(bath.GetbaColdWaterUse()));
    EXPECT_EQ(Tag(written, "baHotWaterUse"), FloatToStrDec2(bath.GetbaHotWaterUse()));

    const std::string tank = ItemElement(element, "WatRainwaterTank");
    EXPECT_NE(tank.find("<raDailyFlushFlush>"), std::string::npos);
    EXPECT_EQ(Tag(tank, "raAreaHouseRoof"), "180.00");
    // Every writing balances the sources afresh: a smaller tank gives less, whatever they kept.
    auto& source = Item<TWatRainwaterTank>(*system, wawRainwaterTank);
    source.raCapacity = 300;
    const std::string smaller = ItemElement(Write(*system), "WatRainwaterTank");
    EXPECT_LT(TextToFloat(Tag(smaller, "raDailyConsumption")), TextToFloat(Tag(tank, "raDailyConsumption")));
    // Asked after the writing, so the model's value is the one balanced for the smaller tank.
    EXPECT_EQ(Tag(smaller, "raDailyConsumption"), FloatToStrDec2(source.GetwaWaterUse()));

    // Whole-number results with two decimals.
    Item<TWatRainwaterTank>(*system, wawRainwaterTank).raPercentDirectToTankHouseRoof = 100;
    // The percentage was set on the tank but is looked for in the stormwater element, which
    // repeats the tank's setting as a result.
    const std::string storm = ItemElement(Write(*system), "WatStormwater");
    EXPECT_EQ(Tag(storm, "stPercentDirectToTankHouseRoof"), "100.00");
    EXPECT_EQ(Tag(storm, "stPercentDirectToTankShedRoof"), "0.00");
    // The stored percentages are plain integers.
    EXPECT_EQ(Tag(storm, "stPercentDirectToDrainageHouseRoof"), "20");
}

TEST_F(WaterXml, ARatingWithoutAStarRowWritesAnEmptyRatingAndZeros) {
    // Neither "7 star" nor an empty rating has a row in the tables; the two show an unknown and a
    // missing rating.
    Item<TWatDishwasher>(*system, wawDishwasher).diEfficiencyRating = "7 star";
    Item<TWatToilet>(*system, wawToilet).toEfficiencyRating = "";
    const std::string element = Write(*system);
    const std::string dishwasher = ItemElement(element, "WatDishwasher");
    // Compares the block as one text, so the order of its tags, their indentation and the line
    // ends are checked as well.
    EXPECT_NE(dishwasher.find("  <diCorrespondingValue>\r\n      <Rating></Rating>\r\n      <BaseValue>0.00</BaseValue>\r\n"
                              "      <Value>0.00</Value>\r\n    </diCorrespondingValue>\r\n"),
              std::string::npos)
        << dishwasher;
    const std::string toilet = ItemElement(element, "WatToilet");
    EXPECT_EQ(Tag(toilet, "Rating"), "");
    for (const char* tag : {"FullFlushValue", "HalfFlushValue", "AverageFlushValue"}) EXPECT_EQ(Tag(toilet, tag), "0.00");
    // With its row, the row's own figures.
    Item<TWatDishwasher>(*system, wawDishwasher).diEfficiencyRating = "3 star";
    const std::string rated = ItemElement(Write(*system), "WatDishwasher");
    EXPECT_EQ(Tag(rated, "Rating"), "3 star");
    EXPECT_EQ(Tag(rated, "BaseValue"), "2.00");
    EXPECT_EQ(Tag(rated, "Value"), "1.00");
}

TEST_F(WaterXml, TheReadersCasesOfItemProperties) {
    // One text brings the cases together: a fill that contradicts its size, results among the
    // properties, the two items present from the start, and elements that aren't items.
    auto read = ReadNew(System(
        "<WatIndoorSpa><boCode>800</boCode><inVolumeType>wassLarge</inVolumeType><inVolumeFill>1.0</inVolumeFill></WatIndoorSpa>\r\n"
        "<WatDishwasher><boCode>801</boCode><diFrequencyOfUse>6.0</diFrequencyOfUse><diCorrespondingValue><Rating>x</Rating>"
        "<Value>9</Value></diCorrespondingValue><waWaterUse>77</waWaterUse></WatDishwasher>\r\n"
        "<WatClothesWasher><boCode>802</boCode><clRatedCapacity>waccLarge</clRatedCapacity></WatClothesWasher>\r\n"
        "<WatStormwater><boCode>803</boCode><stAreaBrick>7.5</stAreaBrick></WatStormwater>\r\n"
        "<WatPotablewater><boCode>804</boCode><boName>Mains</boName></WatPotablewater>\r\n"
        "<wsWaterUse>5.00</wsWaterUse><Unknown><boCode>805</boCode><boName>U</boName></Unknown>\r\n"));
    // The fill follows the size, not the file.
    const auto& spa = Item<TWatIndoorSpa>(*read, wawIndoorSpa);
    EXPECT_EQ(spa.inVolumeType, wassLarge);
    EXPECT_EQ(spa.inVolumeFill, SpaBathVolume("Large"));
    // The file's 1.0 is not taken over: the size wassLarge sets the fill to 350.
    EXPECT_EQ(spa.inVolumeFill, 350);
    // Tags the file leaves out keep the type's defaults; results change nothing.
    const auto& dishwasher = Item<TWatDishwasher>(*read, wawDishwasher);
    EXPECT_EQ(dishwasher.boCode, 801);
    // Just the frequency comes from the file. The rating "x" and the water use of 77 are results,
    // and the rating below stays "0 star".
    EXPECT_EQ(dishwasher.diFrequencyOfUse, 6);
    EXPECT_EQ(dishwasher.diPlaceSettings, 13);
    EXPECT_EQ(dishwasher.diEfficiencyRating, "0 star");
    EXPECT_EQ(dishwasher.boName, "Dishwasher");
    // The rating isn't in the file; it follows from waccLarge, which stands for 9.
    EXPECT_EQ(Item<TWatClothesWasher>(*read, wawClothesWasher).GetclCapacityRating(), 9);
    // The two items a system holds from its creation are filled with the file's codes, not added.
    EXPECT_EQ(CountOfType(*read, wawStormwater), 1);
    EXPECT_EQ(CountOfType(*read, wawPotable), 1);
    EXPECT_EQ(Item<TWatStormwater>(*read, wawStormwater).boCode, 803);
    EXPECT_EQ(Item<TWatStormwater>(*read, wawStormwater).stAreaBrick, 7.5f);
    EXPECT_EQ(Item<TWater>(*read, wawPotable).boCode, 804);
    EXPECT_EQ(Item<TWater>(*read, wawPotable).boName, "Mains");
    // Other elements are no items.
    EXPECT_EQ(read->Waters->GetCount(), 5);
}

// The items that hold the house's roof get it from the variation they are read into, as they do
// when a project file is opened.
class WaterXmlHouse : public XmlFileTest {};

TEST_F(WaterXmlHouse, ATankReadIntoAVariationHoldsItsRoofArea) {
    // The module is installed before the variation gets its "mtWater" module, since the cast below
    // needs a real TWaterSystem behind dv->WaterSystem.
    InstallWaterModule();
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    dv->AddModule("mtWater", true);
    auto& water = static_cast<TWaterSystem&>(*dv->WaterSystem);
    water.AddWater(wawRainwaterTank);
    // With a roof area of 0 the comparisons at the end could hold without the area ever having
    // been handed over.
    ASSERT_GT(dv->HouseRoofArea(), 0);
    const std::string path = folder.path() + "house.xml";
    ExportRuntimeXml(*project, path);
    auto read = ImportRuntimeXml(path);
    const auto& system = static_cast<const TWaterSystem&>(*read->Current()->WaterSystem);
    // The expected area is that of the original variation, so both the house's geometry and the
    // handing over to the items have to come through the import.
    EXPECT_EQ(Item<TWatRainwaterTank>(system, wawRainwaterTank).HouseRoofArea, dv->HouseRoofArea());
    EXPECT_EQ(system.Stormwater()->HouseRoofArea, dv->HouseRoofArea());
}

}  // namespace
