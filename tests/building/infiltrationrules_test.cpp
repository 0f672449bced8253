// The sub-floor infiltration editor's rules: which questions are asked, the answer a newly asked
// question starts with, and the vent area shown.
#include <gtest/gtest.h>

#include "building/infiltrationrules.h"

using namespace zor;

namespace {

constexpr int Enclosed = 0, Open = 1, VeryOpen = 2;
constexpr CavityAnswer None = CavityAnswer::None, Yes = CavityAnswer::Yes, No = CavityAnswer::No;

struct Case {
    const char* what;
    SubfloorInputs in;
    SubfloorControls out;
};

}  // namespace

TEST(SubfloorRules, AskTheQuestionsOfTheOpennessAndStartFromTheDefaultAnswer) {
    // in: openness, answer, answer differs, vent area, vent area differs, remembered vent area
    // out: cavity enabled, cavity visible, answer, vent enabled, vent visible, vent area
    const Case cases[] = {
        {"a new zone: Enclosed, No, 6000", {Enclosed, No, false, VentArea6000, false, VentArea6000},
         {true, true, No, true, true, VentArea6000}},
        {"Open asks neither question and drops the answer shown", {Open, No, false, 2, false, VentArea6000},
         {false, false, None, false, false, NoPosition}},
        {"Very Open likewise", {VeryOpen, Yes, false, NoPosition, false, VentArea6000},
         {false, false, None, false, false, NoPosition}},
        {"no openness (zones that differ) likewise", {NoPosition, No, false, 3, false, VentArea6000},
         {false, false, None, false, false, NoPosition}},
        {"Yes hides the vent area and shows none", {Enclosed, Yes, false, 2, false, VentArea6000},
         {true, true, Yes, false, false, NoPosition}},
        {"No shows the vent area last chosen", {Enclosed, No, false, NoPosition, false, 1},
         {true, true, No, true, true, 1}},
        {"No keeps a vent area shown", {Enclosed, No, false, 2, false, VentArea6000},
         {true, true, No, true, true, 2}},
        {"Enclosed again: the question asked anew starts at No", {Enclosed, None, false, NoPosition, false, 3},
         {true, true, No, true, true, 3}},
        {"... and at Yes after the smallest vent area was chosen",
         {Enclosed, None, false, NoPosition, false, VentArea1000}, {true, true, Yes, false, false, NoPosition}},
        {"zones with different answers: none shown, none defaulted", {Enclosed, None, true, 2, false, VentArea6000},
         {true, true, None, false, false, NoPosition}},
        {"zones with different vent areas: none shown, none filled in", {Enclosed, No, false, NoPosition, true, 2},
         {true, true, No, true, true, NoPosition}},
        {"different answers under Open: nothing asked", {Open, None, true, NoPosition, true, VentArea6000},
         {false, false, None, false, false, NoPosition}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SubfloorControls got = SubfloorRules(c.in);
        EXPECT_EQ(got.CavityEnabled, c.out.CavityEnabled);
        EXPECT_EQ(got.CavityVisible, c.out.CavityVisible);
        EXPECT_EQ(got.Answer, c.out.Answer);
        EXPECT_EQ(got.VentAreaEnabled, c.out.VentAreaEnabled);
        EXPECT_EQ(got.VentAreaVisible, c.out.VentAreaVisible);
        EXPECT_EQ(got.VentArea, c.out.VentArea);
    }
}
