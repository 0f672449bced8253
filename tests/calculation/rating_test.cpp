// The star rating: reading the engine's annual results, the area correction, the state and the
// selection and interpolation of the star bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/result.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "config/startup.h"
#include "platform/clock.h"
#include "platform/userinterface.h"
#include "reference/referencetables.h"
#include "tempdir.h"

using namespace zor;
using namespace zortest;

namespace {

std::unique_ptr<TStarBands> Bands(int zone, int state, int first, int step) {
    auto b = TStarBands::make(nullptr, false);
    b->sbClimateZone = zone;
    b->sbStateCode = state;
    for (int i = 1; i <= 20; ++i) b->SetT(i, first - step * (i - 1));
    return b;
}

// Gives the variation one zone whose envelope is one external wall of Envelope m² and whose share
// towards a neighbour is one internal wall of Neighbour m².
void BuildAreas(TDesignVariation& dv, int Envelope, int Neighbour) {
    dv.InternalWalls->Clear();
    dv.Zones->Clear();
    auto* zone = static_cast<TZone*>(dv.Zones->Add(dv.Zones->NewItem(true)));
    zone->znType = ztLiving;
    if (Envelope > 0) {
        TElmExternalWall* wall = zone->ExternalWalls->AddNew();
        wall->SetelLength(float(Envelope));
        wall->SetelHeight(1);
    }
    if (Neighbour > 0) {
        TElmInternalWall* wall = dv.InternalWalls->AddNew();
        wall->AdjZoneA = zone->boCode;
        wall->AdjZoneB = -101;
        wall->SetelLength(float(Neighbour));
        wall->SetelHeight(1);
    }
    ASSERT_EQ(dv.EnvelopeArea(), Envelope);
    ASSERT_EQ(dv.NeighbourArea(), Neighbour);
}

// A program folder of its own with small rating tables: zone 21 has a default record (state 1,
// thresholds falling by 10 from 200) and one for Victoria (falling by 10 from 300); zone 22 has
// one record, of no state in particular; the area correction of both is P(A) = 0.0001 A.
class Rating : public ::testing::Test {
protected:
    Rating() {
        ResetProgram();
        SetUserInterface(&ui.ui);  // the reset dropped the one installed before
        InitializeFolders(dir.path());
        Program().ConfigLibrary = TConfigLibrary::make(nullptr);
        Program().ConfigLibrary->libStarbands = "stars.dat";
        Program().ConfigLibrary->libAreaCorrection = "area.dat";
        auto z21 = Bands(21, 1, 200, 10), z21vic = Bands(21, 3, 300, 10), z22 = Bands(22, 6, 400, 20);
        WriteStarBandsFile(dir.file("LIB/stars.dat"), {z21.get(), z21vic.get(), z22.get()});
        WriteAreas({21, 22}, 0.0001f);
        Clock::setFixed({2009, 3, 7, 9, 5, 0, 0});
        project = TProject::make(nullptr);
        dv = project->AddDesignVariation(true);
        project->SetprClimateZone(21);
        project->SetprClientState("NSW");
        result = TResult::make(dv, true);
    }
    ~Rating() override {
        result.reset();
        project.reset();
        Clock::reset();
        ResetProgram();
    }
    void WriteAreas(std::vector<int> zones, float EHigh) {
        std::vector<std::unique_ptr<TAreaCorrection>> records;
        std::vector<const TAreaCorrection*> list;
        for (int z : zones) {
            records.push_back(TAreaCorrection::make(nullptr, false));
            records.back()->acClimateZone = z;
            records.back()->acEHigh = EHigh;
            list.push_back(records.back().get());
        }
        WriteAreaCorrectionFile(dir.path() + "LIB/area.dat", list);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& m : ui.ui.messages) out.push_back(m.message);
        return out;
    }

    TempDir dir;
    ScopedRecordingUI ui;
    std::unique_ptr<TProject> project;
    TDesignVariation* dv = nullptr;
    std::unique_ptr<TResult> result;
};

TEST(StateNumber, AbbreviationsInAnyCase) {
    ScopedRecordingUI ui;
    const std::pair<const char*, int> cases[] = {{"NSW", 2}, {"vic", 3}, {"Qld", 4}, {"SA", 5}, {"wa", 6},
                                                 {"TAS", 7}, {"act", 8}, {"NT", 9},  {"XXX", 2}};
    for (const auto& [text, number] : cases) EXPECT_EQ(StateNumber(text), number) << text;
    EXPECT_TRUE(ui.ui.messages.empty());
    EXPECT_EQ(StateNumber("nz"), -1);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message, "Invalid State abbreviation: NZ");
}

TEST(RatingFromThresholds, ContinuousWithinEachHalfBand) {
    auto bands = Bands(1, 1, 200, 10);  // 200, 190, ..., 10
    const std::pair<double, double> cases[] = {
        {175, 1.75},  // R = 3 + (180 - 175) / 10
        {180, 1.5},   // on a threshold: exactly that many half stars
        {200, 0.0},  {205, 0.0},   // at or above T(1): no star
        {199, 0.55},               // just below T(1): just over half a star
        {10, 10.0},  {5, 10.0},    // at or below T(20)
        {11, 9.95}};
    for (const auto& [E, stars] : cases) EXPECT_NEAR(RatingFromThresholds(*bands, E), stars, 1e-12) << E;
}

TEST(RatingFromThresholds, EqualThresholdsNeverDivideByZero) {
    auto bands = Bands(1, 1, 200, 10);
    bands->SetT(2, 190);
    bands->SetT(3, 190);  // 200, 190, 190, 170, ...
    bands->SetT(4, 170);
    // E on the repeated threshold: R = 1, T(2) = 190 <= E, so the band is 200 .. 190.
    EXPECT_DOUBLE_EQ(RatingFromThresholds(*bands, 190), 1.0);
    EXPECT_DOUBLE_EQ(RatingFromThresholds(*bands, 195), 0.75);
    // Just below it: R = 3, the band 190 .. 170.
    EXPECT_DOUBLE_EQ(RatingFromThresholds(*bands, 185), (3 + 5.0 / 20) / 2);
    for (double E = 150; E <= 210; E += 0.5) EXPECT_TRUE(std::isfinite(RatingFromThresholds(*bands, E))) << E;
}

// The records of zone 21: state 3 takes its own, any other state the zone's default.
TEST_F(Rating, BandsOfTheStateOrTheZoneDefault) {
    result->reTotalperM2Adjusted = 175;
    for (const auto& [state, stateCode, stars] :
         {std::tuple{3, 3, 6.75}, std::tuple{5, 1, 1.75}, std::tuple{1, 1, 1.75}}) {
        LoadStarBands();
        const std::optional<double> rating = result->StarRatingFromBands(21, state);
        ASSERT_TRUE(rating) << state;
        EXPECT_DOUBLE_EQ(*rating, stars) << state;
        EXPECT_EQ(result->StarBands->sbStateCode, stateCode) << state;
        EXPECT_EQ(result->StarBands->T(1), stateCode == 3 ? 300 : 200);
    }
    // A zone whose first record is no default record is used whatever the state.
    LoadStarBands();
    ASSERT_TRUE(result->StarRatingFromBands(22, 3));
    EXPECT_EQ(result->StarBands->sbStateCode, 6);
    EXPECT_TRUE(ui.ui.messages.empty());
}

// A zone without bands, or with a record whose first threshold is not above 0, gives no rating and
// a message; the program goes on.
TEST_F(Rating, AZoneWithoutUsableBandsIsNotRated) {
    auto empty = TStarBands::make(nullptr, false);
    empty->sbClimateZone = 23;
    empty->sbStateCode = 1;
    empty->Thresholds.fill(0);
    WriteStarBandsFile(dir.path() + "LIB/stars.dat", {empty.get()});
    WriteAreas({22, 23}, 0);
    result->reTotalperM2 = 100;
    for (int zone : {22, 23}) {
        ui.ui.messages.clear();
        project->SetprClimateZone(zone);
        EXPECT_FALSE(result->CalculateStarRating(100)) << zone;
        EXPECT_EQ(Messages(), std::vector<std::string>{"Rating Data not found for climate zone " + std::to_string(zone)});
        EXPECT_EQ(result->reStarRating, -9999.0f);
        // The corrected energies stand.
        EXPECT_FLOAT_EQ(result->reTotalperM2Adjusted, 100);
    }
}

TEST_F(Rating, MissingAreaCorrectionOrStateGivesNoRating) {
    result->reTotalperM2 = 100;
    project->SetprClimateZone(24);
    EXPECT_FALSE(result->CalculateStarRating(100));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Unable to find Climate Zone in area.dat"});

    ui.ui.messages.clear();
    project->SetprClimateZone(21);
    project->SetprClientState("NZ");
    EXPECT_FALSE(result->CalculateStarRating(100));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Invalid State abbreviation: NZ", "Unable to calculate state number"}));
    EXPECT_EQ(result->reStarRating, -9999.0f);
}

// What ReadResults makes of the annual results file.
TEST_F(Rating, ReadsTheFirstThreeLinesOfTheResultsFile) {
    struct Case {
        const char* contents;
        float floorArea;
        float heat, sensible, latent;
    };
    const Case cases[] = {
        {"   2484.9\n   2504.4\n   1142.4\n   1.3\n", 150, 2484.9f, 2504.4f, 1142.4f},
        {"0\n100.5 trailing text\n  50\n", 30, 0.001f, 100.5f, 50},  // a zero is kept as a trace
        {"1.5e3\r\n+20\r\n0.0\r\n", 1200, 1500, 20, 0.001f},
    };
    for (const Case& c : cases) {
        dir.file("zorrep.dt2", c.contents);  // the engine's spelling, looked up as ZORREP.DT2
        auto r = TResult::make(dv, true);
        EXPECT_TRUE(r->ReadResults(c.floorArea)) << c.contents;
        EXPECT_FLOAT_EQ(r->reHeatEnergy, c.heat);
        EXPECT_FLOAT_EQ(r->reSenCoolEnergy, c.sensible);
        EXPECT_FLOAT_EQ(r->reLatCoolEnergy, c.latent);
        const double total = double(c.heat) + c.sensible + c.latent;
        EXPECT_FLOAT_EQ(r->reTotalEnergy, float(total));
        // Per m² of the floor area as it is, however the correction limits it.
        EXPECT_FLOAT_EQ(r->reHeatperM2, c.heat / c.floorArea);
        EXPECT_FLOAT_EQ(r->reTotalperM2, float(total / c.floorArea));
        EXPECT_EQ(r->FloorArea, c.floorArea);
        EXPECT_EQ(r->reRunDate, "7/3/2009");
        EXPECT_EQ(r->reShortDate, "7/3/09");
        EXPECT_EQ(r->reTime, "9:05");
    }
    EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(Rating, FloorAreaOfTheCorrectionLimitedTo50To1000) {
    // With no envelope the ratio is 1 and the factor 1 - P(A), P(A) = 0.0001 A.
    for (const auto& [floorArea, A] : {std::pair{30.0f, 50.0}, std::pair{200.0f, 200.0}, std::pair{1200.0f, 1000.0}}) {
        result->reTotalperM2 = 180;
        result->reHeatperM2 = 100;
        result->reSenCoolperM2 = 60;
        result->reLatCoolperM2 = 20;
        ASSERT_TRUE(result->CalculateStarRating(floorArea));
        const double factor = 1 - 0.0001 * A;
        EXPECT_FLOAT_EQ(result->reTotalperM2Adjusted, float(180 * factor)) << floorArea;
        EXPECT_FLOAT_EQ(result->reHeatperM2Adjusted, float(100 * factor));
        EXPECT_FLOAT_EQ(result->reSenCoolperM2Adjusted, float(60 * factor));
        EXPECT_FLOAT_EQ(result->reLatCoolperM2Adjusted, float(20 * factor));
        EXPECT_FLOAT_EQ(result->reStarRating, float(RatingFromThresholds(*result->StarBands, result->reTotalperM2Adjusted)));
        EXPECT_EQ(result->FloorArea, floorArea);
    }
}

// The share of the envelope towards neighbours weighs the correction: factor 1 - P(A) x ratio.
TEST_F(Rating, NeighbourShareWeighsTheCorrection) {
    for (const auto& [envelope, neighbour, ratio] :
         {std::tuple{200, 0, 1.0}, std::tuple{150, 50, 0.75}, std::tuple{0, 80, 0.0}, std::tuple{0, 0, 1.0}}) {
        BuildAreas(*dv, envelope, neighbour);
        result->reTotalperM2 = 180;
        ASSERT_TRUE(result->CalculateStarRating(200));
        EXPECT_FLOAT_EQ(result->reTotalperM2Adjusted, float(180 * (1 - 0.0001 * 200 * ratio)))
            << envelope << " " << neighbour;
    }
}

TEST_F(Rating, AMissingResultsFileIsExplainedOnlyWithoutAnEngineErrorReport) {
    EXPECT_FALSE(result->ReadResults(100));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Unable to find " + dir.path() + "ZORREP.DT2"});
    ui.ui.messages.clear();
    dir.file("errorrpt.txt", "Climate file missing\n");
    EXPECT_FALSE(result->ReadResults(100));
    EXPECT_TRUE(ui.ui.messages.empty());
    EXPECT_EQ(result->reHeatEnergy, -9999.0f);
}

// An engine that stopped after opening its outputs leaves the file empty or short.
TEST_F(Rating, AResultsLineWithoutANumberIsAnInputOutputError) {
    for (const auto& [contents, line] : {std::pair{"", 1}, std::pair{"12.5\n", 2}, std::pair{"12.5\n7\n*******\n", 3},
                                         std::pair{"\n1\n2\n", 1}}) {
        dir.file("zorrep.dt2", contents);
        auto r = TResult::make(dv, true);
        try {
            r->ReadResults(100);
            ADD_FAILURE() << "no error for " << contents;
        } catch (const InOutError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(dir.path() + "zorrep.dt2"), std::string::npos) << what;
            EXPECT_NE(what.find("line " + std::to_string(line)), std::string::npos) << what;
        }
        EXPECT_EQ(r->reHeatEnergy, -9999.0f);
        EXPECT_EQ(r->reStarRating, -9999.0f);
    }
}

TEST_F(Rating, NoEnergyAtAllIsAnEngineFaultInRatingMode) {
    dir.file("zorrep.dt2", "0\n0.001\n0\n");
    EXPECT_FALSE(result->ReadResults(100));
    EXPECT_EQ(Messages(), std::vector<std::string>{"There has been an error in the engine. Please contact the distributors"});
    EXPECT_EQ(result->reStarRating, -9999.0f);
}

// The shipped tables rate as the formula says: E = per-m² total x (1 - P(A) x ratio), and the stars
// of E in the record of the zone and state.
TEST(ShippedRating, AgreesWithTheFormula) {
    ResetProgram();
    {
        ScopedRecordingUI ui;
        InitializeConfiguration(ZOR_PROGRAM_DIR);
        ASSERT_TRUE(ui.ui.messages.empty());
    }
    ScopedRecordingUI ui;
    auto project = TProject::make(nullptr);
    TDesignVariation* dv = project->AddDesignVariation(true);
    // The area-correction coefficients and thresholds, read independently of the rating code.
    TAreaCorrectionList corrections;
    ReadAreaCorrectionFile(Program().LibraryDirectory + Program().ConfigLibrary->libAreaCorrection, corrections);
    TStarBandsList bands;
    ReadStarBandsFile(Program().LibraryDirectory + Program().ConfigLibrary->libStarbands, bands);
    auto coefficients = [&](int zone) {
        for (const auto& e : corrections)
            if (e.object->acClimateZone == zone) return e.object.get();
        return static_cast<TAreaCorrection*>(nullptr);
    };
    auto thresholds = [&](int zone, int state) {
        const TStarBands* chosen = nullptr;
        for (const auto& e : bands)
            if (e.object->sbClimateZone == zone) {
                if (!chosen) chosen = e.object.get();
                else if (chosen->sbStateCode == 1 && e.object->sbStateCode == state) return e.object.get();
            }
        return const_cast<TStarBands*>(chosen);
    };
    struct Case {
        int zone;
        const char* state;
        int stateNumber;
        double total;  // MJ/m²
        float floorArea;
        int envelope, neighbour;  // m²
    };
    const Case cases[] = {{1, "NSW", 2, 150, 180, 300, 0},  {1, "NSW", 2, 9, 40, 120, 40},
                          {2, "QLD", 4, 600, 220, 350, 90}, {2, "WA", 6, 600, 220, 350, 0},
                          {3, "VIC", 3, 1300, 90, 200, 200}, {3, "vic", 3, 35, 650, 900, 10},
                          {4, "SA", 5, 300, 1500, 500, 0},  {4, "NT", 9, 20, 120, 0, 0}};
    for (const Case& c : cases) {
        BuildAreas(*dv, c.envelope, c.neighbour);
        project->SetprClimateZone(c.zone);
        project->SetprClientState(c.state);
        auto r = TResult::make(dv, true);
        r->reTotalperM2 = static_cast<float>(c.total);
        ASSERT_TRUE(r->CalculateStarRating(c.floorArea)) << c.zone << c.state;
        const TAreaCorrection* ac = coefficients(c.zone);
        ASSERT_NE(ac, nullptr);
        const double A = std::min(1000.0, std::max(50.0, double(c.floorArea)));
        const double P = ac->acAHigh * std::pow(A, 5) + ac->acBHigh * std::pow(A, 4) + ac->acCHigh * std::pow(A, 3) +
                         ac->acDHigh * A * A + ac->acEHigh * A + ac->acFHigh;
        const double ratio =
            c.envelope + c.neighbour == 0 ? 1 : double(c.envelope) / (c.envelope + c.neighbour);
        const double E = float(float(c.total) * (1 - P * ratio));
        EXPECT_NEAR(r->reTotalperM2Adjusted, E, 1e-3 * E) << c.zone << c.state;
        const TStarBands* t = thresholds(c.zone, c.stateNumber);
        ASSERT_NE(t, nullptr);
        double stars = 0;
        if (E < t->T(20)) {
            stars = 10;
        } else {
            for (int i = 1; i < 20; ++i)
                if (E < t->T(i) && E >= t->T(i + 1)) stars = (i + (t->T(i) - E) / (t->T(i) - t->T(i + 1))) / 2;
        }
        EXPECT_NEAR(r->reStarRating, stars, 1e-4) << c.zone << c.state << " E=" << E;
        EXPECT_EQ(r->StarBands->T(1), t->T(1));
    }
    EXPECT_TRUE(ui.ui.messages.empty());
    project.reset();
    ResetProgram();
}

}  // namespace
