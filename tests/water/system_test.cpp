// The water system: its lists and editing operations, its totals and its stored block.
#include <gtest/gtest.h>

#include "config/globals.h"
#include "platform/errors.h"
#include "platform/userinterface.h"
#include "water/watersystem.h"
#include "watertestdata.h"

using namespace zor;

namespace {

// Builds water systems directly, with no widgets and no project behind them. The program's global
// state is reset before and after each test, because the small tables installed here and the
// rainfall one test fills are shared and would otherwise reach the next test.
class WaterSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        zortest::InstallSmallTables();
    }
    void TearDown() override { ResetProgram(); }
};

// The types in list order, so comparing two results checks the order of the items as well as what
// they are.
std::vector<int> Types(const TWaterSystem& s) {
    std::vector<int> types;
    for (TBunObject* i : *s.Waters) types.push_back(static_cast<TWater*>(i)->waWaterType);
    return types;
}

// (kind, occupant code, fixture code) of every record, in list order.
std::vector<std::tuple<int, int, int>> Records(const TWaterSystem& s) {
    std::vector<std::tuple<int, int, int>> r;
    for (TBunObject* i : *s.OccupantWaters) {
        auto* w = static_cast<TWatOccupantWater*>(i);
        r.emplace_back(w->owOccupantWaterType, w->owOccupantBOCode, w->owWaterEntityBOCode);
    }
    return r;
}

// The system makes its first two items itself. A second stormwater item and the three placeholder
// types are refused with a null result, and the count is checked each time to show that nothing
// was added on the way.
TEST_F(WaterSystemTest, ANewSystemHoldsPotableWaterThenStormwater) {
    const auto s = TWaterSystem::make(nullptr, true);
    EXPECT_EQ(Types(*s), (std::vector<int>{wawPotable, wawStormwater}));
    EXPECT_EQ(s->Waters->GetItem(0)->boName, "Potable Water");
    EXPECT_EQ(s->Occupants->GetCount(), 0);
    EXPECT_EQ(s->OccupantWaters->GetCount(), 0);
    EXPECT_EQ(s->GetwsWaterUse(), 0.0f);
    EXPECT_EQ(s->AddWater(wawStormwater), nullptr);
    EXPECT_EQ(s->Waters->GetCount(), 2);
    for (int placeholder : {wawIndoorNone, wawOutdoorNone, wawWatersourceNone}) EXPECT_EQ(s->AddWater(placeholder), nullptr);
    EXPECT_EQ(s->Waters->GetCount(), 2);
}

// Records come about from both sides: a new fixture gets one for each occupant already there, a
// new occupant one for each fixture that keeps records. Three occupants and a shower give three;
// in the second system two showers and a toilet give three, and the dishwasher none.
TEST_F(WaterSystemTest, RecordsFollowOccupantsAndFixtures) {
    const auto s = TWaterSystem::make(nullptr, true);
    const int a = s->AddOccupant()->boCode, b = s->AddOccupant()->boCode, c = s->AddOccupant()->boCode;
    const int shower = s->AddWater(wawShower)->boCode;
    EXPECT_EQ(Records(*s), (std::vector<std::tuple<int, int, int>>{
                               {waoShower, a, shower}, {waoShower, b, shower}, {waoShower, c, shower}}));

    const auto t = TWaterSystem::make(nullptr, true);
    const int s1 = t->AddWater(wawShower)->boCode, dish = t->AddWater(wawDishwasher)->boCode;
    const int s2 = t->AddWater(wawShower)->boCode, toilet = t->AddWater(wawToilet)->boCode;
    (void)dish;
    const int o = t->AddOccupant()->boCode;
    EXPECT_EQ(Records(*t), (std::vector<std::tuple<int, int, int>>{
                               {waoShower, o, s1}, {waoShower, o, s2}, {waoToilet, o, toilet}}));
    // The record holds only the occupant's code, so the name has to be looked up through it.
    EXPECT_EQ(t->OccupantWaters->GetItem(2)->GetOccupantName(), "Occupant 1");
}

// Two occupants and two fixtures make four records, of which the two of the remaining occupant
// must be left. The expected list is filtered from the one before the deletion, so their order is
// checked too.
TEST_F(WaterSystemTest, DeletingAnOccupantTakesOnlyItsRecords) {
    const auto s = TWaterSystem::make(nullptr, true);
    s->AddWater(wawShower);
    s->AddWater(wawBathroomBasin);
    const int a = s->AddOccupant()->boCode, b = s->AddOccupant()->boCode;
    const auto before = Records(*s);
    s->DeleteOccupant(a);
    EXPECT_EQ(s->Occupants->GetCount(), 1);
    std::vector<std::tuple<int, int, int>> kept;
    for (const auto& r : before)
        if (std::get<1>(r) == b) kept.push_back(r);
    EXPECT_EQ(Records(*s), kept);
}

// The lowest free number is taken: 1, 3 and 4 give 2. Upper and lower case do not matter, so
// "OCCUPANT 4" and "occupant 1" count as taken and give 2 as well. With no numbered names the
// number of occupants decides, so Ann and Bob are followed by 3.
TEST_F(WaterSystemTest, NewOccupantNamesFillTheFirstGap) {
    const struct {
        std::vector<const char*> names;
        const char* next;
    } cases[] = {
        {{}, "Occupant 1"},
        {{"Occupant 1", "Occupant 3", "Occupant 4"}, "Occupant 2"},
        {{"Ann", "Bob"}, "Occupant 3"},
        {{"OCCUPANT 4", "occupant 1", "Zoe"}, "Occupant 2"},
    };
    for (const auto& c : cases) {
        const auto s = TWaterSystem::make(nullptr, true);
        // The text replaces the name AddOccupant gave, so only the names of the case are in the
        // list when the next one is asked for.
        for (const char* name : c.names) s->AddOccupant()->ocFullName = name;
        EXPECT_EQ(s->NewOccupantName(), c.next);
    }
}

// Adds up the items by hand and compares that with the system's totals, then does the same season
// by season. Only the gardens and the lawn vary with the season; the indoor fixtures and the car
// wash count the same in all four.
TEST_F(WaterSystemTest, TotalsAndTheSeasonalDemandOfTwoGardens) {
    const auto s = TWaterSystem::make(nullptr, true);
    s->AddOccupant();
    s->AddWater(wawShower);
    auto* dish = s->AddWater(wawDishwasher);
    auto* car = s->AddWater(wawCarWash);
    auto* g1 = static_cast<TWatGarden*>(s->AddWater(wawGarden));
    auto* g2 = static_cast<TWatGarden*>(s->AddWater(wawGarden));
    auto* lawn = static_cast<TWatGarden*>(s->AddWater(wawLawn));
    // A lawn is held in the same class as a garden, so its type is the only thing that tells the
    // two apart.
    EXPECT_EQ(lawn->waWaterType, wawLawn);
    for (TWatGarden* g : {g1, g2, lawn}) {
        g->gaApplicationRate = 10;
        g->gaLeakingTapRate = 2;
        // Each season gets its own frequency and duration, so a total that mixes up two seasons
        // shows. The third has no watering at all.
        g->gaFrequencyOfWatering = {wagf1, wagfWeekly, wagfNever, wagf2Weekly};
        g->gaDurationOrBucketOfWatering = {10, 7, 0, 7};
    }
    g2->gaApplicationRate = 20;
    // Items without sources count all the same.
    ASSERT_TRUE(dish->waWaterSource.empty());
    const float indoor = s->GetwsShowerWaterUse() + s->GetwsDishwasherWaterUse();
    const float outdoor = car->GetwaWaterUse() + g1->GetwaWaterUse() + g2->GetwaWaterUse() + lawn->GetwaWaterUse();
    EXPECT_NEAR(s->GetwsIndoorWaterUse(), indoor, 1e-3);
    EXPECT_NEAR(s->GetwsOutdoorWaterUse(), outdoor, 1e-3);
    EXPECT_NEAR(s->GetwsWaterUse(), indoor + outdoor, 1e-3);
    // The lawn is left out here although it belongs to the outdoor total.
    EXPECT_NEAR(s->GetwsGardenWaterUse(), g1->GetwaWaterUse() + g2->GetwaWaterUse(), 1e-4);
    std::array<float, 4> demand{};
    s->GetwsWaterDemand(demand);
    const double rest = indoor + car->GetwaWaterUse();
    for (int season = 0; season < 4; ++season)
        EXPECT_NEAR(demand[static_cast<std::size_t>(season)],
                    rest + g1->SeasonalUse(season) + g2->SeasonalUse(season) + lawn->SeasonalUse(season), 1e-3)
            << season;
    // In the first season 10 of duration at a rate of 10 gives 100 for the first garden and for
    // the lawn, and at a rate of 20 gives 200 for the second garden. The leaking tap rate of 2
    // does not come into it.
    EXPECT_NEAR(demand[0], rest + 100 + 200 + 100, 1e-3);
}

// Names are matched without regard to case, and each conversion has its own answer for a name it
// does not know: the indoor placeholder, an empty text, potable water or sewerage. Callers have to
// know which one they get.
TEST_F(WaterSystemTest, NameConversionsAndRemovingASource) {
    EXPECT_EQ(WaterTypeFromName("Spa"), wawIndoorSpa);
    EXPECT_EQ(WaterTypeFromName("lawn"), wawLawn);
    EXPECT_EQ(WaterTypeFromName("Sauna"), wawIndoorNone);
    EXPECT_EQ(SourceDisplayToEnumName("bore water"), "wawsBore");
    EXPECT_EQ(SourceDisplayToEnumName("Stormwater"), "");
    EXPECT_EQ(SourceEnumName("Stormwater"), "wawsPotable");
    EXPECT_EQ(TreatmentFromText("Grey"), wawdGreywater);
    EXPECT_EQ(TreatmentFromText("Septic"), wawdSewerage);

    const auto s = TWaterSystem::make(nullptr, true);
    auto* toilet = s->AddWater(wawToilet);
    auto* garden = s->AddWater(wawGarden);
    toilet->waWaterSource = {"wawsRain", "wawsPotable"};
    garden->waWaterSource = {"wawsRain"};
    // The toilet has a second source and loses the rain; the garden has no other and keeps it, so
    // neither is left without a source.
    s->RemoveSourceFromWaters(wawRainwaterTank);
    EXPECT_EQ(toilet->waWaterSource, std::vector<std::string>{"wawsPotable"});
    EXPECT_EQ(garden->waWaterSource, std::vector<std::string>{"wawsRain"});
}

// Setting a group limits First, Next and GetGroupItem to the items of that group, and setting
// another starts afresh. Past the last item they give null, and the list then has no current item.
TEST_F(WaterSystemTest, FilteredIteration) {
    const auto s = TWaterSystem::make(nullptr, true);
    s->AddWater(wawShower);
    s->AddWater(wawGarden);
    s->AddWater(wawBore);
    TWaters& w = *s->Waters;
    w.SetGroup(3);
    EXPECT_EQ(w.GroupCount(), 1);
    EXPECT_EQ(w.First()->waWaterType, wawGarden);
    EXPECT_EQ(w.Next(), nullptr);
    EXPECT_FALSE(w.HasCurrent());
    w.SetGroup(4);
    // The bore and one of the two items the system makes itself, which comes first as it was in
    // the list earlier.
    EXPECT_EQ(w.GroupCount(), 2);
    EXPECT_EQ(w.GetGroupItem(1)->waWaterType, wawBore);
    EXPECT_EQ(w.GetGroupItem(2), nullptr);
}

// With true as the second argument a failed look-up shows an internal error naming the list and
// the code, and still returns null. The recording interface takes the messages for as long as it
// is in scope.
TEST_F(WaterSystemTest, LookUpsThatComplainShowTheInternalError) {
    const auto s = TWaterSystem::make(nullptr, true);
    ScopedRecordingUI ui;
    EXPECT_EQ(s->Waters->getByBoCode(999999, true), nullptr);
    EXPECT_EQ(s->Occupants->getBOByBoCode(999999, true), nullptr);
    ASSERT_EQ(ui.ui.messages.size(), 2u);
    EXPECT_EQ(ui.ui.messages[0].message, "Internal error: TWaters.getByBoCode - boCode(999999) not on list");
    EXPECT_EQ(ui.ui.messages[1].message, "Internal error: TWatOccupants.getBOByBoCode - boCode(999999) not on list");
}

// A system with an item of every type, two occupants and their records.
std::unique_ptr<TWaterSystem> FullSystem() {
    auto s = TWaterSystem::make(nullptr, true);
    s->boName = "Water";
    // One occupant comes before the items and one after them, so the block holds records made in
    // both ways.
    s->AddOccupant()->ocFullName = "Ann";
    // Passes over the placeholder types, and over the two items the system already has.
    for (int t = 1; t < WaterTypeCount; ++t)
        if (IsItemType(t) && t != wawPotable && t != wawStormwater) s->AddWater(t);
    s->AddOccupant();
    // Zeros and empty texts are set on purpose: a reader that filled in defaults for them would go
    // unnoticed with ordinary values.
    static_cast<TWatShower*>(s->FindWaterByType(wawShower))->shEfficiencyRating = "";
    static_cast<TWatDishwasher*>(s->FindWaterByType(wawDishwasher))->diFrequencyOfUse = 0;
    // The cast relies on the first record being a shower record, which follows from the order in
    // which the items were added.
    static_cast<TWatOccupantShower*>(s->OccupantWaters->GetItem(0))->osUseDuration = 0;
    s->FindWaterByType(wawToilet)->waWaterSource = {"wawsGreywater", "wawsPotable"};
    static_cast<TWatStormwater*>(s->FindWaterByType(wawStormwater))->stAreaConcrete = 42.5f;
    static_cast<TWatRainwaterTank*>(s->FindWaterByType(wawRainwaterTank))->raCapacity = 5000;
    return s;
}

std::string Bytes(TWaterSystem& s) {
    MemoryStream m;
    s.WriteToStream(m, true);
    return m.BytesAsString();
}

// Writing what was read must give the same bytes, which covers every stored field without naming
// it. The single checks after it show that the values arrived in the right items, since two equal
// blocks alone would not tell of a field that is never written.
TEST_F(WaterSystemTest, TheBlockWritesReadsAndWritesAgainByteForByte) {
    const auto s = FullSystem();
    ASSERT_EQ(s->Occupants->GetCount(), 2);
    // Two occupants with four fixtures that keep records.
    ASSERT_EQ(s->OccupantWaters->GetCount(), 8);
    const std::string first = Bytes(*s);
    MemoryStream in(first);
    const auto read = TWaterSystem::make(nullptr, false);
    read->ReadFromStream(in, true);
    // Nothing may be left over, or whatever follows the block in a file would be read from the
    // wrong place.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(Bytes(*read), first);
    // What the stream holds, and no more: zeros and empty texts stay so, Potable Water and
    // Stormwater were read into the system's own two.
    EXPECT_EQ(Types(*read), Types(*s));
    EXPECT_EQ(read->Waters->GetCount(), s->Waters->GetCount());
    EXPECT_EQ(static_cast<TWatDishwasher*>(read->FindWaterByType(wawDishwasher))->diFrequencyOfUse, 0.0f);
    EXPECT_EQ(static_cast<TWatShower*>(read->FindWaterByType(wawShower))->shEfficiencyRating, "");
    EXPECT_EQ(static_cast<TWatOccupantShower*>(read->OccupantWaters->GetItem(0))->osUseDuration, 0.0f);
    EXPECT_EQ(read->Stormwater()->stAreaConcrete, 42.5f);
    EXPECT_EQ(read->Occupants->GetItem(0)->ocFullName, "Ann");
    EXPECT_EQ(read->FindWaterByType(wawLawn)->waWaterType, wawLawn);
    EXPECT_EQ(Records(*read), Records(*s));
    EXPECT_NEAR(read->GetwsWaterUse(), s->GetwsWaterUse(), 1e-4);
}

// The block holds each occupant's component twice in a row, and the reader relies on that, so the
// repetition must not be tidied away. The test finds the component's bytes in the block and
// compares the same length right after them.
TEST_F(WaterSystemTest, AnOccupantsStreamStandsTwice) {
    const auto s = TWaterSystem::make(nullptr, true);
    s->AddOccupant()->ocFullName = "Ann";
    MemoryStream one;
    WriteComponent(one, *s->Occupants->GetItem(0));
    const std::string block = Bytes(*s), single = one.BytesAsString();
    const std::size_t at = block.find(single);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(block.substr(at + single.size(), single.size()), single);
}

TEST_F(WaterSystemTest, EveryPrefixOfTheBlockIsAStreamError) {
    const std::string block = Bytes(*FullSystem());
    // Goes from the empty block to one byte short of the whole, so every possible cut is tried.
    // Each gets a system of its own, as a read that failed halfway may have filled part of it.
    for (std::size_t n = 0; n < block.size(); ++n) {
        MemoryStream in(block.substr(0, n));
        const auto read = TWaterSystem::make(nullptr, false);
        EXPECT_THROW(read->ReadFromStream(in, true), StreamError) << n;
    }
}

// Overwrites one byte of a good block at a time and expects the reader to refuse it and to say
// which entry was at fault, counting from 1. The offsets are worked out from the sizes of the
// parts, so they follow when a part changes its length.
TEST_F(WaterSystemTest, PlaceholderTypesAndKindsInABlockAreStreamErrors) {
    const auto s = TWaterSystem::make(nullptr, true);
    s->AddOccupant();
    s->AddWater(wawBath);
    const std::string block = Bytes(*s);
    MemoryStream header;
    WriteComponent(header, *s);
    // The byte after the occupants and the item count: the first item's type.
    MemoryStream occupant;
    s->Occupants->GetItem(0)->WriteToStream(occupant, true);
    // The system's own component, four bytes of count, the one occupant as it writes itself, and
    // four more bytes of count stand before the first item.
    const std::size_t typeAt = header.Size() + 4 + occupant.Size() + 4;
    // Confirms the offset before anything is damaged; otherwise the test might spoil some other
    // byte and pass for the wrong reason.
    ASSERT_EQ(static_cast<unsigned char>(block[typeAt]), wawPotable);
    // WaterTypeCount is the first value past the last type, and 255 the largest a byte can hold.
    for (int bad : {0, 11, 18, WaterTypeCount, 255}) {
        std::string damaged = block;
        damaged[typeAt] = static_cast<char>(bad);
        MemoryStream in(damaged);
        const auto read = TWaterSystem::make(nullptr, false);
        // Caught by hand and not with EXPECT_THROW, because the text of the error is checked as
        // well.
        try {
            read->ReadFromStream(in, true);
            ADD_FAILURE() << bad;
        } catch (const StreamError& e) {
            EXPECT_NE(std::string(e.what()).find("water system block, item 1"), std::string::npos) << e.what();
        }
    }
    // The one record's kind byte.
    MemoryStream record;
    s->OccupantWaters->GetItem(0)->WriteToStream(record, true);
    // The bath's record is the last thing in the block and its kind is the single byte before it,
    // so the place is counted from the end.
    const std::size_t kindAt = block.size() - record.Size() - 1;
    ASSERT_EQ(static_cast<unsigned char>(block[kindAt]), waoBath);
    std::string damaged = block;
    damaged[kindAt] = 0;
    MemoryStream in(damaged);
    const auto read = TWaterSystem::make(nullptr, false);
    try {
        read->ReadFromStream(in, true);
        ADD_FAILURE();
    } catch (const StreamError& e) {
        EXPECT_NE(std::string(e.what()).find("water system block, record 1"), std::string::npos) << e.what();
    }
}

// The target has an occupant of its own, which must be gone after the copy. Its code is kept, and
// as the code is part of the stream it is set equal by hand before the bytes are compared.
TEST_F(WaterSystemTest, ACopyIsExactAndKeepsItsCode) {
    const auto s = FullSystem();
    const auto copy = TWaterSystem::make(nullptr, true);
    copy->AddOccupant();
    const int code = copy->boCode;
    copy->CopyFrom(*s, true);
    EXPECT_EQ(copy->boCode, code);
    copy->boCode = s->boCode;
    EXPECT_EQ(Bytes(*copy), Bytes(*s));
}

TEST_F(WaterSystemTest, RoofAreaAndStormwaterRainfall) {
    const auto s = TWaterSystem::make(nullptr, true);
    auto* tank = static_cast<TWatRainwaterTank*>(s->AddWater(wawRainwaterTank));
    s->SetHouseRoofArea(180.5f);
    EXPECT_EQ(tank->HouseRoofArea, 180.5f);
    EXPECT_EQ(s->Stormwater()->HouseRoofArea, 180.5f);
    // Two years of 365 days with 1 on each day, except 11 on the very last. The second year
    // therefore comes to 364 + 11 = 375, which shows that the last day is counted and goes to the
    // right year.
    RainfallSeries().assign(730, 1.0f);
    RainfallSeries()[729] = 11.0f;
    s->UpdateStormwaterRainfall();
    EXPECT_EQ(s->Stormwater()->AnnualRainfall, (std::vector<float>{365, 375}));
    EXPECT_EQ(s->Stormwater()->DaysInYear, (std::vector<int>{365, 365}));
    // An empty series changes nothing.
    RainfallSeries().clear();
    s->UpdateStormwaterRainfall();
    EXPECT_EQ(s->Stormwater()->AnnualRainfall.size(), 2u);
}

}  // namespace
