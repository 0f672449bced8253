// The embodied-CO2 take-off on small houses built from the shipped libraries: which automatic
// inputs the building gets, floor levels, staircases and windows kept in step, the construction
// take-off, and a two-storey house whose inputs and totals were checked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "building/window.h"
#include "config/globals.h"
#include "constructions/constructionlist.h"
#include "constructions/material.h"
#include "embodied/embodied.h"
#include "embodied/embodiedinput.h"
#include "embodied/embodiedmodule.h"
#include "embodied/embodiedtakeoff.h"
#include "goldentext.h"
#include "houses.h"

using namespace zor;

namespace {

using namespace zortest::shipped;

const char* const kBrickBare = "Brick veneer uninsulated";

class Takeoff : public zortest::HouseTest {
protected:
    Takeoff() {
        InstallEmbodiedModule();
        dv->AttachModules();
        inputs = EmbodiedInputsOf(*dv);
        materials = EmbodiedMaterialsOf(*dv);
    }

    // Each input as "name" with "*" for an automatic one, in list order.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (TBunObject* item : *inputs) {
            const auto* input = static_cast<TEmbodiedInput*>(item);
            names.push_back(input->boName + (input->eiIsAuto ? "*" : ""));
        }
        return names;
    }
    template <class T>
    std::vector<T*> All(const char* Name) const {
        std::vector<T*> found;
        for (TBunObject* item : *inputs)
            if (auto* input = dynamic_cast<T*>(item); input && input->boName == Name) found.push_back(input);
        return found;
    }
    // A zone of the floor height with a timber floor over outdoor air of the given area.
    TZone* Storey(zortest::HouseBuilder& b, const std::string& Name, float FloorHeight, float Area) {
        TZone* zone = b.Zone(Name, ztBedroom, Area, 2.4f, FloorHeight);
        b.FloorCeiling(Name + " floor", zone->boCode, pzOutdoorAir, Area, kTimberFloor);
        return zone;
    }

    TEmbodiedInputs* inputs = nullptr;
    TEmbodieds* materials = nullptr;
};

TEST_F(Takeoff, TheModuleGivesEveryVariationItsLists) {
    ASSERT_NE(inputs, nullptr);
    ASSERT_NE(materials, nullptr);
    ASSERT_NE(EmbodiedWindowDatasOf(*dv), nullptr);
    EXPECT_GT(materials->GetCount(), 30);
    EXPECT_EQ(dv->EmbodiedInputKind, eitNone);
}

// One storey on a suspended floor over outdoor air, under its own roof, without windows.
TEST_F(Takeoff, AHouseWithoutFoundationsRoofSpaceOrWindowsGetsFramingAndDoors) {
    zortest::HouseBuilder b = Builder();
    TZone& living = *b.Zone("Living", ztLiving, 40);
    b.Wall(living, "Living N", 8, 2.4f, 0, kBrick);
    b.Wall(living, "Living S", 8, 2.4f, 180, kBrick);
    b.FloorCeiling("Living floor", living.boCode, pzOutdoorAir, 40, kTimberFloor);
    b.Roof(living, "Living roof", 41, 0, 5, kMetalRoof);
    CalcEmbodiedInputs(*dv);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Floor Framing*", "Wall Framing*", "Door Internal*"}));
    EXPECT_EQ(All<TEmbodiedInputFramingFloor>("Floor Framing")[0]->eiffFloorLevel, 1);
    // The page shows the first input's kind.
    EXPECT_EQ(dv->EmbodiedInputKind, eitFloorFraming);
    EXPECT_EQ(Program().gEmbodiedFactorMode, 0);
    // Running it again changes nothing.
    CalcEmbodiedInputs(*dv);
    EXPECT_EQ(Listed().size(), 3u);
}

TEST_F(Takeoff, TheTotalOnAnEmptyListBuildsTheInputsOnce) {
    zortest::HouseBuilder b = Builder();
    zortest::BuildBoxOnSlab(b);
    const float first = CalcEmbodiedTotal(*dv);
    const std::vector<std::string> built = Listed();
    EXPECT_EQ(built, (std::vector<std::string>{"SlabOnGround*", "Floor Framing*", "Wall Framing*", "Door Internal*",
                                               "Window*", "Window*"}));
    EXPECT_GT(first, 0);
    // The page deleted every input: the next total builds the automatic ones again.
    inputs->Clear();
    EXPECT_FLOAT_EQ(CalcEmbodiedTotal(*dv), first);
    EXPECT_EQ(Listed(), built);
}

TEST_F(Takeoff, RoofSpacesAndSubfloorsAloneHaveNoLevels) {
    zortest::HouseBuilder b = Builder();
    TZone& roof = *b.Zone("Roof Space", ztRoofspace, 40, 1.2f, 2.4f);
    TZone& subfloor = *b.Zone("Sub-floor", ztSubfloor, 40, 0.6f);
    b.Window(*b.Wall(subfloor, "Sub-floor N", 8, 0.6f, 0, kBrick), "Vent", 0.4f, 0.3f, kSingleClear);
    b.FloorCeiling("Sub-floor earth", subfloor.boCode, pzOutdoorAir, 40, kTimberFloor);
    b.Roof(roof, "Roof", 44, 0, 23, kTiledRoof);
    EXPECT_EQ(FloorLevelCount(*dv), 0);
    CalcEmbodiedInputs(*dv);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Subfloor*", "Roof Framing*", "Wall Framing*", "Door Internal*"}));
    EXPECT_EQ(All<TEmbodiedInputDoorInt>("Door Internal")[0]->eidoNumDoors, 0);
}

struct LevelCase {
    std::vector<float> heights;  // floor heights of the storeys, m
    int levels;
};

TEST_F(Takeoff, FloorLevelsStartMoreThan600mmAboveTheLast) {
    const LevelCase cases[] = {
        {{0.0f, 0.3f, 2.7f}, 2},
        {{0.0f, 2.7f, 5.4f, 10.8f}, 4},
        {{0.0f, 0.6f}, 1},   // 0.6 m is not more than 0.6 m above
        {{0.0f, 0.61f}, 2},
        {{0.0f, 0.5f, 1.0f}, 2},  // 1.0 is measured from 0.0, which started the level
        {{0.004f, 0.0f}, 1},      // to two decimals these are one height
        {{2.7f, 2.7f, 0.0f}, 2},
    };
    for (const LevelCase& c : cases) {
        auto project = TProject::make(nullptr);
        TDesignVariation& v = *project->AddDesignVariation(true);
        zortest::HouseBuilder b(v);
        int n = 0;
        for (float h : c.heights) b.Zone("Zone " + std::to_string(++n), ztBedroom, 10, 2.4f, h);
        b.Zone("Roof Space", ztRoofspace, 10, 1.0f, 20.0f);
        EXPECT_EQ(FloorLevelCount(v), c.levels) << "first height " << c.heights.front() << ", " << c.heights.size();
    }
}

TEST_F(Takeoff, FloorsCountToTheLevelThatHoldsTheirZone) {
    zortest::HouseBuilder b = Builder();
    TZone& ground = *Storey(b, "Ground", 0.0f, 30);
    Storey(b, "Step", 0.3f, 20);
    Storey(b, "Upper", 2.7f, 10);
    // A floor with a heavy layer holds no framing.
    b.FloorCeiling("Ground slab", ground.boCode, pzGround, 5, kSlab);
    EXPECT_EQ(FloorLevelCount(*dv), 2);
    EXPECT_FLOAT_EQ(FloorLevelFramingArea(*dv, 1), 50);
    EXPECT_FLOAT_EQ(FloorLevelFramingArea(*dv, 2), 10);
    EXPECT_FLOAT_EQ(FloorLevelFramingArea(*dv, 3), 0);
    EXPECT_FLOAT_EQ(FloorLevelFramingArea(*dv, 11), 0);

    CalcEmbodiedInputs(*dv);
    const auto floors = All<TEmbodiedInputFramingFloor>("Floor Framing");
    ASSERT_EQ(floors.size(), 2u);
    EXPECT_EQ(floors[0]->eiffFloorLevel, 1);
    EXPECT_FLOAT_EQ(floors[0]->eifrVolumePerUnitArea, 0.0128f);
    EXPECT_NEAR(floors[0]->eifrQuantity, 50 * 0.0128, 1e-6);
    EXPECT_EQ(floors[1]->eiffFloorLevel, 2);
    EXPECT_FLOAT_EQ(floors[1]->eifrVolumePerUnitArea, 0.02372f);
    EXPECT_NEAR(floors[1]->eifrQuantity, 10 * 0.02372, 1e-6);

    // The upper storey gone, its automatic floor framing goes; a manual one of that level stays.
    CalcEmbodiedFloorFraming(*dv, false);
    ASSERT_EQ(All<TEmbodiedInputFramingFloor>("Floor Framing").size(), 4u);
    b.ZoneNamed("Upper")->znFloorHeight = 0.2f;
    CalcEmbodiedInputs(*dv);
    const auto after = All<TEmbodiedInputFramingFloor>("Floor Framing");
    ASSERT_EQ(after.size(), 3u);
    EXPECT_TRUE(after[0]->eiIsAuto);
    EXPECT_FALSE(after[1]->eiIsAuto);
    EXPECT_FALSE(after[2]->eiIsAuto);
    EXPECT_EQ(after[2]->eiffFloorLevel, 2);
    EXPECT_NEAR(after[0]->eifrArea, 60, 1e-4);
}

TEST_F(Takeoff, StaircasesFollowTheLevelsOneRunAtATime) {
    zortest::HouseBuilder b = Builder();
    TZone& living = *b.Zone("Living", ztLiving, 30, 2.4f, 0.0f);
    b.FloorCeiling("Living floor", living.boCode, pzOutdoorAir, 30, kTimberFloor);
    Storey(b, "First", 2.7f, 30);
    TZone& second = *Storey(b, "Second", 5.4f, 30);
    const auto automatic = [&] {
        int n = 0;
        for (const auto* s : All<TEmbodiedInputStaircase>("Staircase")) n += s->eiIsAuto ? 1 : 0;
        return n;
    };
    CalcEmbodiedInputs(*dv);
    ASSERT_EQ(automatic(), 1);
    const TEmbodiedInputStaircase& stair = *All<TEmbodiedInputStaircase>("Staircase")[0];
    EXPECT_EQ(stair.eiscZone, living.boCode);
    EXPECT_FLOAT_EQ(stair.eiscCeilingHeight, 2.4f);
    EXPECT_NEAR(stair.eiscTotalRise, 2.65, 1e-6);
    EXPECT_NEAR(stair.eiscTotalRun, 5.83, 1e-5);
    CalcEmbodiedInputs(*dv);
    EXPECT_EQ(automatic(), 2);
    CalcEmbodiedInputs(*dv);
    EXPECT_EQ(automatic(), 2);

    // A manual staircase is recomputed from its own fields and never removed.
    CalcEmbodiedStaircases(*dv, false);
    TEmbodiedInputStaircase& manual = *All<TEmbodiedInputStaircase>("Staircase").back();
    EXPECT_FALSE(manual.eiIsAuto);
    manual.eiscCeilingHeight = 3.0f;
    second.znFloorHeight = 2.8f;  // two levels now
    CalcEmbodiedInputs(*dv);
    EXPECT_EQ(automatic(), 1);
    ASSERT_EQ(All<TEmbodiedInputStaircase>("Staircase").size(), 2u);
    EXPECT_NEAR(manual.eiscTotalRise, 3.25, 1e-6);
    EXPECT_NEAR(manual.eiscTotalRun, 7.15, 1e-5);
}

TEST_F(Takeoff, AManualSubfloorSurvivesAndTheAutomaticOneGoes) {
    zortest::HouseBuilder b = Builder();
    zortest::BuildBedroomWingOnSubfloor(b);
    CalcEmbodiedInputs(*dv);
    ASSERT_EQ(All<TEmbodiedInputSubfloor>("Subfloor").size(), 1u);
    EXPECT_EQ(dv->EmbodiedInputKind, eitFoundationSubfloor);
    CalcEmbodiedSubfloors(*dv, false);
    ASSERT_EQ(All<TEmbodiedInputSubfloor>("Subfloor").size(), 2u);

    // The subfloor becomes a garage: the automatic input goes, the manual one stays.
    b.ZoneNamed("Sub-floor")->znType = ztGarage;
    CalcEmbodiedInputs(*dv);
    const auto left = All<TEmbodiedInputSubfloor>("Subfloor");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_FALSE(left[0]->eiIsAuto);
}

TEST_F(Takeoff, TheFirstSubfloorInputIsUpdatedEvenWhenManual) {
    zortest::HouseBuilder b = Builder();
    zortest::BuildBedroomWingOnSubfloor(b);
    CalcEmbodiedSubfloors(*dv, false);
    auto& manual = *All<TEmbodiedInputSubfloor>("Subfloor")[0];
    manual.eisfHeavyWallConstruction = false;  // stumps under the walls too
    manual.eisfSpacing = 2.0f;
    CalcEmbodiedInputs(*dv);
    ASSERT_EQ(All<TEmbodiedInputSubfloor>("Subfloor").size(), 1u);
    EXPECT_FALSE(manual.eiIsAuto);
    EXPECT_FLOAT_EQ(manual.eisfArea, 40);
    EXPECT_FLOAT_EQ(manual.eisfHeight, 600);
    // sqrt(40) / 2 + 1 = 4.16 rounds to 4 in each direction; no strip without heavy walls.
    EXPECT_EQ(manual.eisfNumStumps, 16);
    EXPECT_FLOAT_EQ(manual.eisfQuantityStrip, 0);
}

TEST_F(Takeoff, WindowInputsFollowTheConstructionsInUse) {
    zortest::HouseBuilder b = Builder();
    zortest::BuildTwoZonesUnderRoofSpace(b);
    CalcEmbodiedInputs(*dv);
    const int single = b.Construction(ctWindow, kSingleClear)->boCode;
    const int lowE = b.Construction(ctWindow, kDoubleLowE)->boCode;
    auto windows = All<TEmbodiedInputWindow>("Window");
    ASSERT_EQ(windows.size(), 2u);
    std::vector<int> codes = {windows[0]->eiwiConstruction, windows[1]->eiwiConstruction};
    EXPECT_EQ(codes, ListWindowConstructions(*dv));
    EXPECT_TRUE((codes == std::vector<int>{single, lowE} || codes == std::vector<int>{lowE, single}));

    // Every single-glazed window becomes low-e: its input goes once the codes are fewer.
    for (TBunObject* z : *dv->Zones)
        for (TBunObject* w : *static_cast<TZone*>(z)->ExternalWalls)
            for (TBunObject* window : *static_cast<TElmExternalWall*>(w)->Windows)
                static_cast<TElement*>(window)->elConstruction = lowE;
    CalcEmbodiedInputs(*dv);
    windows = All<TEmbodiedInputWindow>("Window");
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->eiwiConstruction, lowE);
    EXPECT_NEAR(windows[0]->WindowArea, 3.0 * 1.5 + 2 * 1.5 * 1.2, 1e-5);
}

TEST(EmbodiedWindowFrame, ByTheLastCharacterOfTheFirstTwenty) {
    const std::pair<const char*, TEmbodiedWindowFrameMaterialTypes> cases[] = {
        {"Double clear W", emwfTimber},
        {"Double clear I", emwfAluminiumSkinned},
        {"Double clear A", emwfAluminium},
        {"  Timber sash W   ", emwfTimber},
        {"Casement 1200 x 900W", emwfTimber},       // the twentieth character
        {"Casement 1200 x 90 W", emwfTimber},       // blanks around removed
        {"Casement 1200 x 900 W", emwfAluminium},   // the W is the twenty-first
        {"Casement 1200 x 90  W", emwfAluminium},
        {"w", emwfAluminium},                       // letter case counts
        {"", emwfAluminium},
    };
    for (const auto& [name, frame] : cases) EXPECT_EQ(WindowFrameMaterial(name), frame) << '"' << name << '"';
}

TEST_F(Takeoff, PanesAreTheGlassLayers) {
    TCnsGlazeds& list = *dv->WindowConstructions();
    const auto glazed = [&](std::vector<int> layers) {
        auto* c = static_cast<TConstruction*>(list.Add(list.NewItem(true)));
        c->coNumLayers = static_cast<int>(layers.size());
        for (std::size_t n = 0; n < layers.size(); ++n) c->LayerMaterial(static_cast<int>(n + 1)) = layers[n];
        return c->boCode;
    };
    EXPECT_EQ(WindowPaneCount(*dv, glazed({25, 998, 25})), 2);
    EXPECT_EQ(WindowPaneCount(*dv, glazed({25})), 1);
    EXPECT_EQ(WindowPaneCount(*dv, glazed({26})), 0);
    EXPECT_EQ(WindowPaneCount(*dv, glazed({25, 998, 25, 998, 25})), 3);
    EXPECT_EQ(WindowPaneCount(*dv, -1), 1);
}

TEST_F(Takeoff, LayersAddTheirVolumeToTheMaterialOfTheirRow) {
    zortest::HouseBuilder b = Builder();
    TConstruction& batts = *b.Construction(ctExternalWall, kBrick);
    TConstruction& bare = *b.Construction(ctExternalWall, kBrickBare);
    TConstruction& boards = *b.Construction(ctExternalWall, kWeatherboard);
    TConstruction& unused = *b.Construction(ctExternalWall, "Brick veneer steel frame R2.0 batts");
    TConstruction& glass = *b.Construction(ctWindow, kSingleClear);
    batts.coAreaInUse = 10;
    bare.coAreaInUse = 20;
    boards.coAreaInUse = 135;
    unused.coAreaInUse = 0;
    glass.coAreaInUse = 50;  // windows are valued by their own inputs
    const std::string timber = MaterialLibrary()->getByMtIndex(boards.LayerMaterialNumber(1))->boName;
    const std::string brick = MaterialLibrary()->getByMtIndex(52)->boName;
    CalcEmbodiedMaterialTotals(*dv, *materials, 0);

    // The weatherboards are 20 mm of softwood: 135 m² make 2.7 m³; the unused wall adds none.
    const TEmbodied& cladding = *materials->Find(timber);
    EXPECT_TRUE(cladding.InUse);
    EXPECT_NEAR(cladding.Quantity, 2.7, 1e-5);
    EXPECT_NEAR(cladding.CO2, 2.7 * cladding.FactorForMode(0), 1e-3);
    EXPECT_NEAR(materials->Find(brick)->Quantity, 0.11 * 30, 1e-6);
    int used = 0;
    for (TBunObject* item : *materials) used += static_cast<TEmbodied*>(item)->InUse ? 1 : 0;
    EXPECT_EQ(used, 4);  // brick, softwood, batts, plasterboard: the air spaces have no row

    // Factor mode 2 values the same quantities with the second factor; a new pass starts afresh.
    CalcEmbodiedMaterialTotals(*dv, *materials, 2);
    EXPECT_NEAR(cladding.Quantity, 2.7, 1e-5);
    EXPECT_NEAR(cladding.CO2, 2.7 * cladding.emCO2EmissionFactor2, 1e-3);
    EXPECT_LT(cladding.CO2, 0);
    // The wait cursor was shown and put back each time.
    EXPECT_EQ(ui.ui.busyChanges, 4);
    EXPECT_FALSE(ui.ui.busy);
}

TEST_F(Takeoff, EachVariationIsValuedOnItsOwnBuilding) {
    zortest::HouseBuilder first = Builder();
    zortest::BuildBoxOnSlab(first);
    TDesignVariation* box = dv;
    TDesignVariation* other = project->AddDesignVariation(true);
    zortest::HouseBuilder second(*other);
    zortest::BuildTwoZonesUnderRoofSpace(second);
    ASSERT_EQ(CurrentDV(), other);
    other->CalcFloorAreas();

    CalcEmbodiedInputs(*box);
    EXPECT_EQ(CurrentDV(), other);
    const auto* slab = dynamic_cast<TEmbodiedInputSlabOnGround*>(EmbodiedInputsOf(*box)->getByBoName("SlabOnGround"));
    ASSERT_NE(slab, nullptr);
    EXPECT_FLOAT_EQ(slab->eisgFloorArea, 80);
    EXPECT_FLOAT_EQ(slab->eisgEdgePerimeter, 36);
    // The current variation's floor areas were left as they were.
    EXPECT_FLOAT_EQ(second.ZoneNamed("Living")->FloorArea, 48);
    EXPECT_EQ(EmbodiedInputsOf(*other)->GetCount(), 0);
    EXPECT_FLOAT_EQ(box->CalcEmbodiedTotal(), CalcEmbodiedTotal(*box));
}

std::string Fixed(double value, int decimals = 4) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The inputs with the quantities the take-off fills, the materials in use and the three totals.
// Like the Embodied page's heading, the totals in factor modes 1, 2 and then 0, which leaves every
// figure listed in mode 0.
std::string Listing(TDesignVariation& dv) {
    float totals[3];
    for (int mode : {1, 2, 0}) {
        EmbodiedFactorModeScope scope(static_cast<unsigned char>(mode));
        totals[mode] = CalcEmbodiedTotal(dv);
    }
    std::string out;
    const auto line = [&](const std::string& text) { out += text + "\n"; };
    for (TBunObject* item : *EmbodiedInputsOf(dv)) {
        const auto& in = *static_cast<TEmbodiedInput*>(item);
        std::string text = in.boName + (in.eiIsAuto ? " (auto)" : "") + ": kind " + std::to_string(in.eiElement);
        if (const auto* s = dynamic_cast<const TEmbodiedInputSubfloor*>(&in))
            text += ", area " + Fixed(s->eisfArea) + ", height " + Fixed(s->eisfHeight) + ", side " +
                    Fixed(s->eiLength) + ", stumps " + std::to_string(s->eisfNumStumps) + " " +
                    Fixed(s->eisfQuantity) + ", pads " + std::to_string(s->eisfNumStumpsPad) + " " +
                    Fixed(s->eisfQuantityPad) + ", strip " + Fixed(s->eisfPerimeterStrip) + " " +
                    Fixed(s->eisfQuantityStrip);
        if (const auto* g = dynamic_cast<const TEmbodiedInputSlabOnGround*>(&in))
            text += ", area " + Fixed(g->eisgFloorArea) + ", side " + Fixed(g->eisgFloorLength) + ", edge " +
                    Fixed(g->eisgEdgePerimeter) + " " + Fixed(g->eisgEdgeQuantity) + ", beams " +
                    Fixed(g->eisgIntLength) + " " + Fixed(g->eisgIntQuantity);
        if (const auto* f = dynamic_cast<const TEmbodiedInputFraming*>(&in)) {
            if (const auto* floor = dynamic_cast<const TEmbodiedInputFramingFloor*>(f))
                text += ", level " + std::to_string(floor->eiffFloorLevel);
            text += ", area " + Fixed(f->eifrArea) + ", volume per m2 " + Fixed(f->eifrVolumePerUnitArea, 5) +
                    ", quantity " + Fixed(f->eifrQuantity);
        }
        if (const auto* d = dynamic_cast<const TEmbodiedInputDoorInt*>(&in))
            text += ", doors " + std::to_string(d->eidoNumDoors) + ", leaf " + Fixed(d->eidoVolume, 6) +
                    ", quantity " + Fixed(d->eidoQuantity, 6);
        if (const auto* s = dynamic_cast<const TEmbodiedInputStaircase*>(&in))
            text += ", ceiling " + Fixed(s->eiscCeilingHeight) + ", rise " + Fixed(s->eiscTotalRise) + ", run " +
                    Fixed(s->eiscTotalRun) + ", quantity " + Fixed(s->eiscQuantity, 6);
        if (const auto* w = dynamic_cast<const TEmbodiedInputWindow*>(&in)) {
            const TConstruction* c = dv.WindowConstructions()->getByBoCode(w->eiwiConstruction, false);
            text += ", " + (c ? c->boName : std::string("?")) + ", frame " + std::to_string(w->eiwiFrameMaterial) +
                    ", panes " + std::to_string(w->eiwiNumPanes) + ", area " + Fixed(w->WindowArea);
        }
        line(text + ", CO2 " + Fixed(in.eiECO2value, 3));
    }
    for (TBunObject* item : *EmbodiedMaterialsOf(dv)) {
        const auto& row = *static_cast<TEmbodied*>(item);
        if (row.InUse) line("material " + row.boName + ": " + Fixed(row.Quantity) + " m3, " + Fixed(row.CO2, 3) + " kg");
    }
    for (int mode : {0, 1, 2}) line("total in factor mode " + std::to_string(mode) + ": " + Fixed(totals[mode], 3) + " kg");
    return out;
}

TEST_F(Takeoff, TheTwoStoreyHouseMatchesItsHandCheckedListing) {
    zortest::HouseBuilder b = Builder();
    zortest::BuildTwoStoreyHouse(b);
    CalcEmbodiedInputs(*dv);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Subfloor*", "SlabOnGround*", "Roof Framing*", "Floor Framing*",
                                                  "Floor Framing*", "Wall Framing*", "Door Internal*", "Staircase*",
                                                  "Window*", "Window*"}));

    // Worked out by hand from the walls, roofs and floors above.
    const auto& sub = *All<TEmbodiedInputSubfloor>("Subfloor")[0];
    EXPECT_FLOAT_EQ(sub.eisfArea, 40);
    EXPECT_FLOAT_EQ(sub.eisfHeight, 600);
    // sqrt(40) / 1.6 - 1 = 2.95 rounds to 3 each way: 9 stumps of 0.6 m x 0.01 m², 9 pads.
    EXPECT_EQ(sub.eisfNumStumps, 9);
    EXPECT_NEAR(sub.eisfQuantity, 0.054, 1e-6);
    EXPECT_NEAR(sub.eisfQuantityPad, 9 * 0.032, 1e-6);
    EXPECT_NEAR(sub.eisfQuantityStrip, 18 * 0.15, 1e-5);
    const auto& slab = *All<TEmbodiedInputSlabOnGround>("SlabOnGround")[0];
    EXPECT_FLOAT_EQ(slab.eisgEdgePerimeter, 22);
    EXPECT_NEAR(slab.eisgEdgeQuantity, 22 * 0.09, 1e-5);
    // Eaves 24 m x 0.45 m and the two tiled roofs (one heavy layer each).
    const auto& roof = *All<TEmbodiedInputFraming>("Roof Framing")[0];
    EXPECT_NEAR(roof.eifrArea, 10.8 + 100, 1e-4);
    EXPECT_NEAR(roof.eifrQuantity, 110.8 * 0.02372, 1e-5);
    // Level 1 holds the wing's timber floor (the living slab is heavy), level 2 the upstairs floor.
    const auto floors = All<TEmbodiedInputFramingFloor>("Floor Framing");
    EXPECT_FLOAT_EQ(floors[0]->eifrArea, 40);
    EXPECT_FLOAT_EQ(floors[1]->eifrArea, 48);
    // Every external wall is framed: 168.99 m² net; the stud wall 9.6 m², the brick one is not.
    const auto& walls = *All<TEmbodiedInputFraming>("Wall Framing")[0];
    EXPECT_NEAR(walls.eifrArea, 168.99 + 9.6, 1e-3);
    EXPECT_NEAR(walls.eifrQuantity, 178.59 * 0.00988, 1e-5);
    const auto& doors = *All<TEmbodiedInputDoorInt>("Door Internal")[0];
    EXPECT_EQ(doors.eidoNumDoors, 3);
    EXPECT_NEAR(doors.eidoVolume, 0.058548, 1e-6);
    EXPECT_NEAR(doors.eidoQuantity, 3 * 0.058548, 1e-6);
    // Living's 2.7 m ceiling: rise 2.95 m, run 6.49 m, stringers along the 7.129 m diagonal.
    const auto& stair = *All<TEmbodiedInputStaircase>("Staircase")[0];
    EXPECT_NEAR(stair.eiscQuantity,
                0.02 * 2.95 + 0.02 * 6.49 + 2 * 0.025 * std::sqrt(2.95 * 2.95 + 6.49 * 6.49) * 0.285, 1e-6);
    const auto windows = All<TEmbodiedInputWindow>("Window");
    const int lowE = b.Construction(ctWindow, kDoubleLowE)->boCode;
    for (const TEmbodiedInputWindow* w : windows)
        EXPECT_NEAR(w->WindowArea, w->eiwiConstruction == lowE ? 3.6 + 2.88 : 1.44 + 1.8, 1e-5);

    // The window table values every window, and the timber in the walls stores carbon.
    for (const TEmbodiedInputWindow* w : windows) EXPECT_GT(w->eiECO2value, 0);
    float totals[3];
    for (int mode : {0, 1, 2}) {
        EmbodiedFactorModeScope scope(static_cast<unsigned char>(mode));
        totals[mode] = CalcEmbodiedTotal(*dv);
    }
    EXPECT_GT(totals[1], totals[2]);
    EXPECT_FLOAT_EQ(totals[0], totals[1]);  // every shipped row uses its first factor

    // Layer volumes: the slabs' 100 mm of concrete (88 m²), 150 mm of batts in the ceilings (88 m²)
    // and 90 mm in the walls' gross areas (70.2 m² of brick veneer, 110.4 m² of weatherboard), 19 mm
    // of hardwood boards in the timber floors (88 m²) and 40 mm of the solid door (1.89 m²).
    EXPECT_NEAR(materials->Find("Concrete: standard (2400 kg/m³)")->Quantity, 8.8, 1e-5);
    EXPECT_NEAR(materials->Find("Glass Fibre Batt (k = 0.044)")->Quantity, 13.2 + 180.6 * 0.09, 1e-4);
    EXPECT_NEAR(materials->Find("Timber (hardwood)")->Quantity, 88 * 0.019 + 1.89 * 0.04, 1e-5);

    const std::string listing = Listing(*dv);
    EXPECT_EQ(listing, zortest::Golden("two_storey_takeoff.txt", listing));
    EXPECT_EQ(Program().gEmbodiedFactorMode, 0);
}

TEST_F(Takeoff, TheSummaryAttributesInputsToMaterialsAndWindowRows) {
    zortest::HouseBuilder b = Builder();
    zortest::BuildTwoStoreyHouse(b);
    CalcEmbodiedInputs(*dv);
    TEmbodiedWindowDatas& rows = *EmbodiedWindowDatasOf(*dv);
    CalcEmbodiedMaterialTotals(*dv, *materials, 0);
    const TEmbodied& softwood = *materials->Find("Timber (softwood)");
    const float constructions = softwood.Quantity;
    SumEmbodiedInputMaterials(*dv, *materials, rows, *inputs);

    // The roof, floor and wall framing are softwood.
    float framing = 0;
    for (TBunObject* item : *inputs)
        if (const auto* f = dynamic_cast<const TEmbodiedInputFraming*>(item)) framing += f->eifrQuantity;
    EXPECT_NEAR(softwood.Quantity, constructions + framing, 1e-4);
    EXPECT_NEAR(softwood.CO2, softwood.Quantity * softwood.FactorForMode(0), 1e-4 * std::fabs(softwood.CO2));
    float area = 0, co2 = 0, used = 0;
    for (TBunObject* item : rows) {
        const auto& row = *static_cast<TEmbodiedWindowData*>(item);
        if (!row.InUse) continue;
        ++used;
        area += row.TotalArea;
        co2 += row.TotalCO2;
    }
    float inputsCO2 = 0;
    for (const TEmbodiedInputWindow* w : All<TEmbodiedInputWindow>("Window")) inputsCO2 += w->eiECO2value;
    EXPECT_GE(used, 1);
    EXPECT_NEAR(area, 6.48 + 3.24, 1e-4);
    EXPECT_NEAR(co2, inputsCO2, 1e-3);
}

}  // namespace
