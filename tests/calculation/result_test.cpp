// The result of an engine run: its values and stream.
#include <gtest/gtest.h>

#include "building/result.h"
#include "config/globals.h"
#include "testutil.h"

using namespace zor;
using namespace zortest;

namespace {

// Checks a result's starting values and its passage through a stream, using results made without
// an owner and filled in by hand, so no engine run is needed. Each test writes one object to
// bytes, reads them into a fresh one and compares, or looks at the fresh one directly. The
// program-wide state is reset before and after every test so that none depends on another.
class ResultTest : public ::testing::Test {
protected:
    ResultTest() { ResetProgram(); }
    ~ResultTest() override { ResetProgram(); }
};

TEST_F(ResultTest, ANewResultHoldsNoValues) {
    auto r = TResult::make(nullptr, true);
    for (float v : {r->reHeatEnergy, r->reSenCoolEnergy, r->reLatCoolEnergy, r->reTotalEnergy, r->reHeatperM2,
                    r->reSenCoolperM2, r->reLatCoolperM2, r->reTotalperM2, r->reHeatperM2Adjusted,
                    r->reSenCoolperM2Adjusted, r->reLatCoolperM2Adjusted, r->reTotalperM2Adjusted,
                    r->reStarRating})
        EXPECT_EQ(v, -9999.0f);
    // The floor area has its own unset mark, -1 instead of -9999.
    EXPECT_EQ(r->FloorArea, -1.0f);
    EXPECT_EQ(r->boExtCode, 0);
    EXPECT_EQ(r->StarBands->sbNumHalfBands, 20);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(r->StarBands->T(i), -1);
    // A result read from a stream is made without initialisation and starts the same way.
    EXPECT_EQ(TResult::make(nullptr, false)->reStarRating, -9999.0f);
}

TEST_F(ResultTest, StreamRoundTripIsByteIdenticalAndKeepsZeros) {
    auto r = TResult::make(nullptr, true);
    r->reHeatEnergy = 2484.9f;
    r->reSenCoolEnergy = 2504.4f;
    r->reLatCoolEnergy = 0.001f;
    // The sum of the three energies above: 2484.9 + 2504.4 + 0.001.
    r->reTotalEnergy = 4989.301f;
    // A result of a variation without floor area: every per-m² value 0, and 0 stars.
    r->reHeatperM2 = r->reSenCoolperM2 = r->reLatCoolperM2 = r->reTotalperM2 = 0;
    r->reHeatperM2Adjusted = r->reSenCoolperM2Adjusted = r->reLatCoolperM2Adjusted = r->reTotalperM2Adjusted = 0;
    r->reRunDate = "7/3/2009";
    r->reShortDate = "7/3/09";
    r->reTime = "9:05";
    r->reStarRating = 0;
    const Bytes first = ObjectStream(*r, true);

    auto back = TResult::make(nullptr, false);
    MemoryStream in(first);
    back->ReadFromStream(in, true);
    // A reader that skipped a trailing field would leave bytes over here.
    EXPECT_EQ(in.Position(), in.Size());
    EXPECT_EQ(ObjectStream(*back, true), first);
    EXPECT_EQ(back->boCode, r->boCode);
    // The fresh object started at -9999, so a 0 here can only have come from the stream.
    EXPECT_EQ(back->reStarRating, 0.0f);
    EXPECT_EQ(back->reTotalperM2Adjusted, 0.0f);
    EXPECT_EQ(back->reHeatEnergy, 2484.9f);
    EXPECT_EQ(back->reTime, "9:05");
}

TEST_F(ResultTest, UnsetValuesSurviveTheStream) {
    auto r = TResult::make(nullptr, true);
    r->reStarRating = -1;  // a non-rating run
    auto back = TResult::make(nullptr, false);
    MemoryStream in(ObjectStream(*r, true));
    back->ReadFromStream(in, true);
    // -1 and -9999 are distinct marks and must not be merged by the stream.
    EXPECT_EQ(back->reStarRating, -1.0f);
    EXPECT_EQ(back->reHeatEnergy, -9999.0f);
    EXPECT_EQ(back->reTotalperM2Adjusted, -9999.0f);
}

}  // namespace
