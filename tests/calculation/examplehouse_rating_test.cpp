// The example house rated end to end: both variations of the staged project file, in a copy of the
// staged program folder, by the headless road with the engine over the whole year. Each rating is
// checked against the rating worked out here from the engine's annual results and the staged
// rating tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "calculation/calculation.h"
#include "building/result.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "config/startup.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "reference/ratingtables.h"
#include "reference/referencetables.h"
#include "stagedprogramfolder.h"
#include "tempdir.h"

using namespace zor;
namespace fs = std::filesystem;

namespace zortest {
namespace {

class ExampleHouseRating : public StagedProgramFolder {
protected:
    // The three numbers at the start of the first three lines of the annual results.
    std::vector<double> AnnualResults() const {
        std::ifstream in(program.path() + "zorrep.dt2");
        std::vector<double> values;
        std::string line;
        for (int i = 0; i < 3 && std::getline(in, line); ++i) values.push_back(std::stod(line));
        return values;
    }

    // The rating as the rating rules give it: energies per m² of conditioned floor area, corrected
    // for the floor area (limited to 50 .. 1000 m²) and the share of the envelope, placed in the
    // half-star thresholds of the climate zone's record for the state.
    double ExpectedRating(const std::string& Variation, float FloorArea) {
        auto project = OpenProjectFile(house);
        for (int i = 0; i < project->DesignVariations->GetCount(); ++i)
            if (project->DesignVariations->GetItem(i)->boName == Variation) project->SetCurrentDV(i);
        TDesignVariation& dv = *project->Current();
        EXPECT_EQ(dv.boName, Variation);
        const double envelope = dv.EnvelopeArea(), neighbour = dv.NeighbourArea();
        const int zone = project->prClimateZone;
        const int state = StateNumber(project->prClientState);

        TAreaCorrectionList corrections;
        ReadAreaCorrectionFile(CheckedJoin(Program().LibraryDirectory, Program().ConfigLibrary->libAreaCorrection),
                               corrections);
        const TAreaCorrection* c = nullptr;
        for (const auto& [name, record] : corrections)
            if (!c && record->acClimateZone == zone) c = record.get();
        TStarBandsList bands;
        ReadStarBandsFile(CheckedJoin(Program().LibraryDirectory, Program().ConfigLibrary->libStarbands), bands);
        const TStarBands* first = nullptr;
        const TStarBands* forState = nullptr;
        for (const auto& [name, record] : bands) {
            if (record->sbClimateZone != zone) continue;
            if (!first) first = record.get();
            else if (first->sbStateCode == 1 && !forState && record->sbStateCode == state) forState = record.get();
        }
        if (!c || !first) {
            ADD_FAILURE() << "no rating tables for climate zone " << zone;
            return -1;
        }
        const TStarBands& b = forState ? *forState : *first;

        const std::vector<double> energies = AnnualResults();
        double total = 0;
        for (double e : energies) total += e == 0 ? 0.001 : e;
        const double A = std::clamp<double>(FloorArea, 50, 1000);
        const double P = c->acAHigh * std::pow(A, 5) + c->acBHigh * std::pow(A, 4) + c->acCHigh * std::pow(A, 3) +
                         c->acDHigh * A * A + c->acEHigh * A + c->acFHigh;
        const double E = total / FloorArea * (1 - P * envelope / (envelope + neighbour));
        int R = 0;
        for (int i = 1; i <= 20; ++i)
            if (b.T(i) > E) R = i;
        double rating = R;
        if (R > 0 && R < 20) rating += (b.T(R) - E) / (b.T(R) - b.T(R + 1));
        return rating / 2;
    }

};

TEST_F(ExampleHouseRating, BothVariationsAreRatedAndTheUninsulatedCeilingRatesLower) {
    double ratings[2] = {0, 0};
    const char* variations[2] = {"Base", "Ceiling uninsulated"};
    for (int v = 0; v < 2; ++v) {
        SCOPED_TRACE(variations[v]);
        const auto start = std::chrono::steady_clock::now();
        const CalculationOutcome outcome = RateProjectFile(house, variations[v]);
        const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << variations[v] << ": " << outcome.StarRating << " stars in " << took << " s\n";
        ASSERT_TRUE(outcome.Succeeded()) << outcome.Failure;
        EXPECT_TRUE(outcome.Errors.empty());
        EXPECT_TRUE(outcome.DeckWritten);
        EXPECT_TRUE(outcome.EngineRun);
        EXPECT_TRUE(outcome.ErrorReport.empty());
        EXPECT_GT(outcome.HeatEnergy, 0);
        EXPECT_GT(outcome.SenCoolEnergy, 0);
        EXPECT_GT(outcome.StarRating, 0);
        EXPECT_LT(outcome.StarRating, 10);
        EXPECT_NEAR(outcome.StarRating, ExpectedRating(variations[v], outcome.ConditionedFloorArea), 0.01);
        ratings[v] = outcome.StarRating;
    }
    EXPECT_LT(ratings[1], ratings[0]);
}

}  // namespace
}  // namespace zortest
