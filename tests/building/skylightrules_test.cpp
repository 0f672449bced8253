// The skylight editor's rules without widgets: kinds and shafts from constructions, the default
// reflectance, a new element's kind, mixed selections, the remembered construction positions and
// what a type does to the detail.
#include <gtest/gtest.h>

#include "building/skylightrules.h"
#include "config/globals.h"
#include "constructions/glazedconstruction.h"

using namespace zor;

namespace {

// The remembered construction positions live in the global program state, so it is reset before a
// test to give known starting values and after it so that nothing carries over.
class SkylightRules : public ::testing::Test {
protected:
    SkylightRules() { ResetProgram(); }
    ~SkylightRules() override { ResetProgram(); }
};

TEST_F(SkylightRules, KindsAndShaftsFollowTheConstruction) {
    auto glazed = TCnsGlazed::make(nullptr, true);
    EXPECT_EQ(SkylightKindOfConstruction(nullptr), TSkylightType::stNone);
    EXPECT_EQ(ShaftKindOfConstruction(nullptr), stNoneShaft);
    const struct {
        TCnsSkylightType sky;
        TSkylightType kind;
    } kinds[] = {{stCnsNone, TSkylightType::stNone},
                 {stCnsNormal, TSkylightType::stNormal},
                 {stCnsRoofWindow, TSkylightType::stRoofWindow},
                 {static_cast<TCnsSkylightType>(3), TSkylightType::stNone}};
    for (const auto& k : kinds) {
        // One construction serves all rows, since the field is rewritten before each lookup. The
        // row with the cast 3 has no kind of its own and must give stNone, so an unexpected stored
        // value leaves the kind undecided.
        glazed->gcSkyType = k.sky;
        EXPECT_EQ(SkylightKindOfConstruction(glazed.get()), k.kind) << k.sky;
    }
    const struct {
        TCnsSkylightShaftType cns;
        TSkylightShaftType shaft;
        float reflectance;
    } shafts[] = {{stCnsNoneShaft, stNoneShaft, 0.0f},
                  {stCnsRectangularShaft, stRectangularShaft, 0.75f},
                  {stCnsTubularShaft, stTubularShaft, 0.9f},
                  {stCnsRoofWindowShaft, stRoofWindowShaft, 0.0f}};
    for (const auto& s : shafts) {
        glazed->gcSkyShaftType = s.cns;
        EXPECT_EQ(ShaftKindOfConstruction(glazed.get()), s.shaft) << s.cns;
        // The reflectance is looked up from the shaft kind just derived, not from the
        // construction, so both steps are checked as a chain: a tubular construction gives
        // stTubularShaft and then 0.9, while no shaft and a roof-window shaft give 0.
        EXPECT_FLOAT_EQ(DefaultShaftReflectance(ShaftKindOfConstruction(glazed.get())), s.reflectance) << s.cns;
    }
}

// A kind results only from counts of one and zero. With 1 and 1 either kind would be possible, and
// with 2 and 0 the kind is known but the answer is still stNone.
TEST(SkylightKindFromConstructions, OnlyASingleConstructionOfOneKindDecides) {
    const struct {
        int roofWindows, skylights;
        TSkylightType kind;
    } cases[] = {{1, 0, TSkylightType::stRoofWindow}, {0, 1, TSkylightType::stNormal},
                 {0, 0, TSkylightType::stNone},       {1, 1, TSkylightType::stNone},
                 {2, 0, TSkylightType::stNone},       {0, 2, TSkylightType::stNone}};
    for (const auto& c : cases)
        EXPECT_EQ(KindFromConstructionsAvailable(c.roofWindows, c.skylights), c.kind)
            << c.roofWindows << " roof-window and " << c.skylights << " skylight constructions";
}

TEST(SkylightMixedTypes, AnyTwoKindsMix) {
    using T = TSkylightType;
    EXPECT_FALSE(HasMixedTypes({}));
    EXPECT_FALSE(HasMixedTypes({T::stNormal}));
    EXPECT_FALSE(HasMixedTypes({T::stRoofWindow, T::stRoofWindow}));
    EXPECT_TRUE(HasMixedTypes({T::stNormal, T::stRoofWindow}));
    // stNone counts as a kind of its own here: two normal skylights and one without a type are
    // mixed, so untyped elements must not be skipped when comparing.
    EXPECT_TRUE(HasMixedTypes({T::stNormal, T::stNormal, T::stNone}));
}

TEST_F(SkylightRules, EachKindRemembersItsOwnConstructionPosition) {
    EXPECT_EQ(Program().gLastSkylightConstructionIndex, -1);
    EXPECT_EQ(Program().gLastRoofWindowConstructionIndex, -1);
    EXPECT_EQ(ConstructionPositionFor(TSkylightType::stNormal, 3), -1) << "nothing chosen yet";
    EXPECT_EQ(ConstructionPositionFor(TSkylightType::stRoofWindow, 1), 0) << "a single item is selected";
    RememberConstructionPosition(TSkylightType::stNormal, 2);
    RememberConstructionPosition(TSkylightType::stRoofWindow, 1);
    EXPECT_EQ(ConstructionPositionFor(TSkylightType::stNormal, 3), 2);
    EXPECT_EQ(ConstructionPositionFor(TSkylightType::stNone, 3), 2) << "no type offers the skylight list";
    EXPECT_EQ(ConstructionPositionFor(TSkylightType::stRoofWindow, 3), 1);
    // Position 2 is valid in a list of 3 but past the end of a list of 2, where the last position
    // is 1. The lookup answers -1 without erasing the stored 2, which is read again below.
    EXPECT_EQ(ConstructionPositionFor(TSkylightType::stNormal, 2), -1) << "a position the box no longer has";
    // stNone is read from the skylight position but stored to the roof-window one, so this -1 must
    // clear the roof-window 1 and leave the skylight 2.
    RememberConstructionPosition(TSkylightType::stNone, -1);
    EXPECT_EQ(Program().gLastRoofWindowConstructionIndex, -1) << "no type forgets the roof-window position";
    EXPECT_EQ(Program().gLastSkylightConstructionIndex, 2);
    ResetProgram();
    EXPECT_EQ(Program().gLastSkylightConstructionIndex, -1) << "a reset forgets both";
}

TEST(SkylightTypeState, EnablesFollowTheKind) {
    using T = TSkylightType;
    const struct {
        T type;
        bool roofWindowList, zoneLit, indoor, diffuser, insect, opening, shaft;
    } cases[] = {{T::stRoofWindow, true, false, true, false, true, true, false},
                 {T::stNormal, false, true, false, true, false, false, true},
                 {T::stNone, false, true, false, true, false, false, true}};
    for (const auto& c : cases) {
        // Loading must not change which fields are enabled, so both runs share one row of
        // expectations; the null element shows that the flags need none.
        for (bool loading : {true, false}) {
            const SkylightTypeState s = SetTypeState(c.type, loading, nullptr, 0.75f);
            SCOPED_TRACE(gSkylightTypeNames[static_cast<int>(c.type)] + std::string(loading ? " loading" : ""));
            EXPECT_EQ(s.RoofWindowConstructions, c.roofWindowList);
            EXPECT_EQ(s.ZoneLitEnabled, c.zoneLit);
            EXPECT_EQ(s.IndoorShadingEnabled, c.indoor);
            EXPECT_EQ(s.DiffuserVentedEnabled, c.diffuser);
            EXPECT_EQ(s.InsectScreensEnabled, c.insect);
            EXPECT_EQ(s.OpeningEnabled, c.opening);
            EXPECT_EQ(s.ShaftFieldsEnabled, c.shaft);
        }
    }
}

// The outcomes have an order of precedence: a roof window gives Empty even while loading, loading
// otherwise gives Keep, a missing element gives Empty, an element already of the chosen type gives
// FromElement and one of another type gives Defaults.
TEST(SkylightTypeState, AChangeOfTypeFillsTheShaftFromTheElementOrTheDefaults) {
    using T = TSkylightType;
    using V = SkylightTypeState::ShaftValues;
    auto sky = TElmSkylight::make(nullptr, true);
    sky->skType = T::stNormal;
    sky->skShaftType = stTubularShaft;
    sky->skShaftLength = 1.25f;
    sky->skShaftReflectance = 0.9f;
    sky->skShaftResistance = 1.5f;
    sky->skZoneLit = 42;
    auto window = TElmSkylight::make(nullptr, true);
    window->skType = T::stRoofWindow;

    EXPECT_EQ(SetTypeState(T::stNormal, true, sky.get(), 0).Values, V::Keep) << "loading writes nothing";
    EXPECT_EQ(SetTypeState(T::stRoofWindow, false, sky.get(), 0).Values, V::Empty);
    EXPECT_EQ(SetTypeState(T::stRoofWindow, true, sky.get(), 0).Values, V::Empty) << "a roof window has no shaft";
    EXPECT_EQ(SetTypeState(T::stNormal, false, nullptr, 0.75f).Values, V::Empty) << "no element after Cancel";

    const SkylightTypeState own = SetTypeState(T::stNormal, false, sky.get(), 0.75f);
    EXPECT_EQ(own.Values, V::FromElement);
    EXPECT_EQ(own.ShaftTypeText, "Tubular");
    // The text is a thousand times the stored length, so 1.25 reads 1250, while the two values
    // below keep their scale and get two decimals.
    EXPECT_EQ(own.ShaftLengthText, "1250");
    EXPECT_EQ(own.ReflectanceText, "0.90");
    EXPECT_EQ(own.ResistanceText, "1.50");
    EXPECT_EQ(own.ZoneLit, 42);

    const SkylightTypeState switched = SetTypeState(T::stNormal, false, window.get(), 0.75f);
    EXPECT_EQ(switched.Values, V::Defaults);
    EXPECT_EQ(switched.ShaftLengthText, "1000");
    // The reflectance passed in is used for defaults only: here 0.75 appears, whereas above the
    // element's own 0.90 won over the same argument.
    EXPECT_EQ(switched.ReflectanceText, "0.75");
    EXPECT_EQ(SetTypeState(T::stNone, false, window.get(), 0).ReflectanceText, "0.00");
}

}  // namespace
