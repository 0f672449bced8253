// Shading schemes: defaults from the project defaults, the monthly factors in the stream, look-ups.
#include <gtest/gtest.h>

#include "building/shading.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "platform/userinterface.h"
#include "testutil.h"

using namespace zor;
using namespace zortest;

namespace {

// The program is reset before and after a test, so defaults set in one do not reach the next. The
// list is made with the fixture, before SetUp runs, but its schemes are added in the test bodies
// and so see the defaults in force then.
class Shadings : public ::testing::Test {
protected:
    void SetUp() override { ResetProgram(); }
    void TearDown() override { ResetProgram(); }
    // Project defaults with the eaves given in mm as the defaults dialog stores them.
    void Defaults(const std::string& projection, const std::string& offset) {
        // Call this before making a scheme, because the eaves are taken over when the scheme is
        // created. The scheme holds metres, so "450" becomes 0.45.
        Program().ConfigProjectDefaults = TConfigProjectDefaults::make(nullptr, false);
        Program().ConfigProjectDefaults->cfEavesProjectionValue = projection;
        Program().ConfigProjectDefaults->cfEavesOffsetValue = offset;
    }
    std::unique_ptr<TShadings> list = TShadings::make(nullptr);
};

TEST_F(Shadings, NewSchemeTakesTheEavesOfTheProjectDefaults) {
    Defaults("450", "300");
    TShading* s = list->AddNew();
    EXPECT_FLOAT_EQ(s->shEavesProjection, 0.45f);
    EXPECT_FLOAT_EQ(s->shEavesOffset, 0.30f);
    EXPECT_EQ(s->shPergolaOffset, 0.0f);
    EXPECT_EQ(s->shPergolaProjection, 0.0f);
    EXPECT_EQ(s->shPergolaWidth, 0.0f);
    for (int f : s->BlockingFactors) EXPECT_EQ(f, 100);
    EXPECT_GT(s->boCode, 0);
}

TEST_F(Shadings, DefaultsThatAreNotNumbersGiveNoEaves) {
    // Text that is not wholly a number counts as 0, so "12x" gives 0 and not 12 mm. Surrounding
    // spaces are ignored, and a negative offset is kept: -100 mm becomes -0.1 m.
    const struct {
        std::string projection, offset;
        float expectedProjection, expectedOffset;
    } cases[] = {{"", "300", 0.0f, 0.3f}, {"abc", "12x", 0.0f, 0.0f}, {" 600 ", "-100", 0.6f, -0.1f}};
    for (const auto& c : cases) {
        Defaults(c.projection, c.offset);
        auto s = TShading::make(nullptr);
        EXPECT_FLOAT_EQ(s->shEavesProjection, c.expectedProjection) << c.projection;
        EXPECT_FLOAT_EQ(s->shEavesOffset, c.expectedOffset) << c.offset;
    }
}

TEST_F(Shadings, WithoutProjectDefaultsTheFactoryEavesApply) {
    // Defaults is not called here, so the scheme is made from the state right after the reset.
    auto s = TShading::make(nullptr);
    EXPECT_FLOAT_EQ(s->shEavesProjection, 0.45f);
    EXPECT_FLOAT_EQ(s->shEavesOffset, 0.0f);
}

TEST_F(Shadings, FactorsKeepTheirMonthOrderThroughTheStream) {
    TShading* s = list->AddNew();
    s->boName = "Scheme 1";
    s->shPergolaProjection = 1.2f;
    s->shPergolaOffset = 0.5f;
    s->shPergolaWidth = 3.0f;
    // A different value for each month, 10 to 21, makes a swapped or shifted month show up.
    for (int m = 0; m < 12; ++m) s->BlockingFactors[static_cast<std::size_t>(m)] = 10 + m;
    list->AddNew()->BlockingFactors[11] = 0;

    const Bytes written = ObjectStream(*list, true);
    // The factors follow the published properties as twelve 32-bit integers, January first.
    const Bytes single = ObjectStream(*s, true);
    for (int m = 0; m < 12; ++m) {
        // January starts 48 bytes before the end and December 4 bytes before it. The low byte
        // comes first, and values under 256 leave the other three bytes 0.
        const std::size_t at = single.size() - 48 + 4 * static_cast<std::size_t>(m);
        EXPECT_EQ(single[at], 10 + m);
        EXPECT_EQ(single[at + 1] | single[at + 2] | single[at + 3], 0);
    }

    auto read = TShadings::make(nullptr);
    MemoryStream stream(written);
    read->ReadFromStream(stream, true);
    ASSERT_EQ(read->GetCount(), 2);
    EXPECT_EQ(read->GetItem(0)->BlockingFactors, s->BlockingFactors);
    EXPECT_EQ(read->GetItem(1)->BlockingFactors[11], 0);
    EXPECT_FLOAT_EQ(read->GetItem(0)->shPergolaWidth, 3.0f);
    // Writing the list again must give the same bytes, which also covers properties not compared
    // one by one above.
    EXPECT_EQ(ObjectStream(*read, true), written);

    // A copy carries the factors too.
    auto copy = TShading::make(nullptr);
    copy->CopyFrom(*s, true);
    EXPECT_EQ(copy->BlockingFactors, s->BlockingFactors);
}

TEST_F(Shadings, TruncatedFactorsAreAStreamError) {
    TShading* s = list->AddNew();
    Bytes bytes = ObjectStream(*s, true);
    // Six bytes less leaves 42 of the 48: ten whole months and half of November, so the reader
    // runs out in the middle of a number.
    bytes.resize(bytes.size() - 6);
    auto read = TShading::make(nullptr, false);
    MemoryStream stream(bytes);
    EXPECT_THROW(read->ReadFromStream(stream, true), StreamError);
}

TEST_F(Shadings, LookUpsComplainWithTheirTexts) {
    ScopedRecordingUI ui;
    TShading* s = list->AddNew();
    s->boName = "North Eaves";
    EXPECT_EQ(list->getByBoCode(s->boCode, true), s);
    // The name is found although its case differs.
    EXPECT_EQ(list->getByBoName("north eaves", true), s);
    EXPECT_TRUE(ui.ui.messages.empty());
    // The second argument decides whether a miss is reported; the result is null either way.
    EXPECT_EQ(list->getByBoCode(77, false), nullptr);
    EXPECT_EQ(list->getByBoName("South", false), nullptr);
    EXPECT_TRUE(ui.ui.messages.empty());
    EXPECT_EQ(list->getByBoCode(77, true), nullptr);
    EXPECT_EQ(list->getByBoName("South", true), nullptr);
    ASSERT_EQ(ui.ui.messages.size(), 2u);
    EXPECT_EQ(ui.ui.messages[0].message, "Internal error: TShadings.getByBoCode - boCode(77) not on list");
    EXPECT_EQ(ui.ui.messages[1].message, "Internal error: TShadings.getByBoName - boName(South) not on list");
}

}  // namespace
