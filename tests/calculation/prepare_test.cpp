// The calculation's derived model: what the preparation adds to a design variation, and the
// clean-up that leaves the user's model exactly as it was.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "building/occupancy.h"
#include "building/skylight.h"
#include "calculation/prepare.h"
#include "calculationhouse.h"
#include "constructions/constructionlist.h"
#include "config/configuration.h"
#include "constructions/glazedconstruction.h"
#include "constructions/material.h"
#include "goldentext.h"
#include "objects/objectstream.h"

using namespace zor;

namespace zortest {
namespace {

// Tests build a house, create a CalculationCleanup and then call Prepare; leaving the scope
// restores the house. The helpers turn the model into text or bytes so that whole states can be
// compared.
class Preparation : public CalculationHouse {
protected:
    // The hook is set through a free function and outlives a test, so one left behind would be
    // called by the next preparation.
    ~Preparation() override { SetPreparationStepHook(nullptr); }

    // Earlier messages are dropped first, so the tests compare exactly what this preparation
    // reported.
    void Prepare() {
        Program().DataCheckMessages.clear();
        dv->PrepareCalculation();
    }

    // The whole project as it would be saved: two equal results mean that nothing written to the
    // stream has changed.
    std::string ProjectBytes() {
        MemoryStream stream;
        project->WriteToStream(stream, true);
        return stream.BytesAsString();
    }

    // Codes of pseudo zones are tried first because they have no entry in the zone list. An
    // unknown code such as 57 becomes "?57", so a dangling link shows in the text instead of
    // ending the test.
    std::string ZoneName(int Code) const {
        if (const char* pseudo = PseudoZoneName(Code)) return pseudo;
        const TZone* zone = dv->Zones->getByBoCode(Code, false);
        return zone ? zone->boName : "?" + std::to_string(Code);
    }

    std::string ConstructionName(const TElement& e) const {
        const TConstruction* c = e.GetConstruct();
        return c ? c->boName : "none";
    }

    // The derived model as text: zones, partitions, roofs, the constructions of the three lists the
    // splits add to, the adjacency sums and the errors.
    std::string Dump() const {
        std::ostringstream out;
        out << "zones:\n";
        for (TBunObject* item : *dv->Zones) {
            const auto* z = static_cast<const TZone*>(item);
            out << "  " << z->EngineNumber << " " << z->boName << (z->Temporary ? " (temporary)" : "")
                << (z->AirGapTop ? " (air-gap top)" : "");
            // A negative code means no link. With just one of the two set, the other prints as
            // "-".
            if (z->DerivedZone1 >= 0 || z->DerivedZone2 >= 0)
                out << " links " << (z->DerivedZone1 >= 0 ? ZoneName(z->DerivedZone1) : "-") << ", "
                    << (z->DerivedZone2 >= 0 ? ZoneName(z->DerivedZone2) : "-");
            out << "\n";
            for (TBunObject* r : *z->Roofs) {
                const auto* roof = static_cast<const TElmRoof*>(r);
                out << "    roof " << roof->boName << ": " << ConstructionName(*roof) << ", " << roof->GetelArea()
                    << " m²" << (roof->Derived ? ", derived" : "") << (roof->Modelled ? "" : ", not modelled") << "\n";
            }
        }
        auto partitions = [&](const char* title, const TElmPartitions& list) {
            out << title << ":\n";
            for (TBunObject* item : list) {
                const auto* p = static_cast<const TElmPartition*>(item);
                out << "  " << p->boName << ": " << ZoneName(p->AdjZoneA) << " | " << ZoneName(p->AdjZoneB) << ", "
                    << ConstructionName(*p) << ", " << p->GetelArea() << " m²" << (p->Derived ? ", derived" : "")
                    << (p->Modelled ? "" : ", not modelled") << "\n";
            }
        };
        partitions("floors/ceilings", *dv->FloorCeilings);
        partitions("internal walls", *dv->InternalWalls);
        for (TConstructionType type : {ctFloorCeiling, ctInternalWall, ctRoof}) {
            out << gConstructionTypeNames[type] << " constructions:\n";
            for (TBunObject* item : *dv->Constructions(type)) {
                const auto* c = static_cast<const TConstruction*>(item);
                out << "  " << c->boName << (c->Generated ? " (generated)" : "") << ", layers";
                // Layers are counted from 1 but the arrays from 0, so layer 1 takes its thickness
                // from index 0.
                for (int n = 1; n <= c->coNumLayers; ++n)
                    out << " " << LayerMaterial(*c, n) << "/" << c->LayerThicknesses[static_cast<std::size_t>(n - 1)];
                out << ", numbers";
                // A construction has a separate number for each of four contexts. One used only in
                // the first, with number 12, prints as "12 - - -", so a number left in an unused
                // context does not appear.
                for (int context = 0; context < 4; ++context)
                    out << " " << (c->InUse[static_cast<std::size_t>(context)] ? std::to_string(c->EngineNumber[static_cast<std::size_t>(context)]) : "-");
                out << ", area " << c->coAreaInUse << "\n";
            }
        }
        // The sums belong to the running calculation, so Dump works only after Prepare and before
        // the clean-up, when Calculation() is null again.
        const FloorAdjacencySums& s = dv->Calculation()->Sums;
        out << "sums: " << s.FloorsOnGround << " " << s.FloorsAboveSubfloors << " " << s.FloorsAboveNeighbours << " "
            << s.CeilingsBelowRoofspaces << " " << s.CeilingsBelowNeighbours << " " << s.FloorsAboveZones << " "
            << s.CeilingsBelowZones << " " << s.FloorsAboveOutdoorAir << "\n";
        out << "errors:\n";
        for (const std::string& line : Program().DataCheckMessages) out << "  " << line << "\n";
        return out.str();
    }

    // The material a layer card names: the layer object's when it has one, else the layer word.
    static int LayerMaterial(const TConstruction& c, int n) {
        // Layer numbers start at 1, and a material of zero or less on the layer object counts as
        // none.
        const TConstructionLayer* layer = c.Layer(n);
        return layer && layer->clMaterial > 0 ? layer->clMaterial : c.LayerMaterials[static_cast<std::size_t>(n - 1)];
    }

    // Names come in list order, so comparing them also checks the order in which the derived zones
    // were added.
    std::vector<std::string> ZoneNames() const {
        std::vector<std::string> names;
        for (TBunObject* item : *dv->Zones) names.push_back(item->boName);
        return names;
    }
};

// ---- The derived model ----

TEST_F(Preparation, ARoofSpaceOverFloorsOnTheGroundGetsTheGroundZoneFirst) {
    HouseBuilder b = Builder();
    BuildTwoZonesUnderRoofSpace(b);
    // Created before Prepare, so that its destructor restores the model however the scope is left,
    // including by a failed ASSERT.
    CalculationCleanup cleanup(*dv);
    Prepare();
    EXPECT_EQ(ZoneNames(), (std::vector<std::string>{"Living", "Bedrooms", "Roof Space", "GroundZone",
                                                     "Underside of Roof", "Top of Ceilings"}));
    // The house has three zones of its own, so the first derived one takes number 4.
    EXPECT_EQ(dv->Calculation()->GroundZone->EngineNumber, 4);
    // Dump prints the engine numbers, so the zones are numbered over the finished list first.
    dv->Zones->NumberZones();
    EXPECT_EQ(Dump(), Golden("derived_roofspace.txt", Dump()));
}

TEST_F(Preparation, EachAirGapElementGetsItsOwnNumberedPairOfZones) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    TZone& living = *b.ZoneNamed("Living");
    // Both roofs share one construction, yet each must get its own pair; sharing a pair would
    // leave four zones instead of six.
    b.Roof(living, "Foil roof A", 20, 0, 15, "Tiled roof with reflective foil");
    b.Roof(living, "Foil roof B", 20, 180, 15, "Tiled roof with reflective foil");
    CalculationCleanup cleanup(*dv);
    Prepare();
    EXPECT_EQ(ZoneNames(), (std::vector<std::string>{"Living", "GroundZone", "Air Gap Top 1", "Air Gap Bot 1",
                                                     "Air Gap Top 2", "Air Gap Bot 2"}));
    dv->Zones->NumberZones();
    EXPECT_EQ(Dump(), Golden("derived_airgaps.txt", Dump()));
}

TEST_F(Preparation, ASubfloorGetsItsTwoZonesAndAFloorToTheGround) {
    HouseBuilder b = Builder();
    BuildBedroomWingOnSubfloor(b);
    CalculationCleanup cleanup(*dv);
    Prepare();
    // The ground zone again comes before the pair that belongs to the sub-floor.
    EXPECT_EQ(ZoneNames(), (std::vector<std::string>{"Living", "Bedroom Wing", "Sub-floor", "GroundZone",
                                                     "Underside of floors", "Top of ground"}));
    dv->Zones->NumberZones();
    EXPECT_EQ(Dump(), Golden("derived_subfloor.txt", Dump()));
}

// The host is a program-wide pointer to this variation. It must be set for the splits and cleared
// afterwards, or it would keep pointing at a variation that is no longer being calculated.
TEST_F(Preparation, TheVariationIsTheSplitsHostOnlyWhileItIsCalculated) {
    HouseBuilder b = Builder();
    BuildReflectiveRoof(b);
    EXPECT_EQ(Program().ConstructionHost, nullptr);
    {
        CalculationCleanup cleanup(*dv);
        Prepare();
        EXPECT_EQ(Program().ConstructionHost, static_cast<ConstructionCalculationHost*>(dv));
        EXPECT_LE(dv->CalculationMaterials()->DerivedIndex, 900);
        EXPECT_EQ(LayerMaterial(*dv->SplitConstruction("Subfloor - ToAbove"), 2), 913);
        EXPECT_FALSE(dv->HasGarageZone());
    }
    EXPECT_EQ(Program().ConstructionHost, nullptr);
    EXPECT_EQ(dv->Calculation(), nullptr);
    // Without a running calculation there is nowhere to keep a split construction, so the call
    // throws instead of returning null.
    EXPECT_THROW(dv->SplitConstruction("Roofspace - ToBelow"), InternalError);
}

TEST_F(Preparation, OnlyModelledElementsWhoseConstructionHoldsAnAirGapAreSplit) {
    HouseBuilder b = Builder();
    // The foil roof of the roof space moves to "Underside of Roof" as a modelled copy of its skin,
    // which still holds the foil's air gap: the copy is split, the roof that moved is not.
    BuildReflectiveRoof(b);
    // The user's own roof is remembered before the preparation, as the zones get other roofs
    // during it.
    TElmRoof* foil = b.ZoneNamed("Roof Space")->Roofs->GetItem(0);
    CalculationCleanup cleanup(*dv);
    Prepare();
    // Two roofs hold an air gap by now, the original and its copy, but only one pair of zones
    // appears.
    EXPECT_EQ(ZoneNames(), (std::vector<std::string>{"Living", "Roof Space", "GroundZone", "Underside of Roof",
                                                     "Top of Ceilings", "Air Gap Top 1", "Air Gap Bot 1"}));
    const TElmRoof* copy = b.ZoneNamed("Underside of Roof")->Roofs->GetItem(0);
    // Once split, the copy is represented by its parts. Leaving it modelled as well would count
    // the same surface twice.
    EXPECT_FALSE(copy->Modelled);
    EXPECT_EQ(b.ZoneNamed("Air Gap Top 1")->Roofs->GetItem(0)->GetConstruct()->boName,
              "Tiled roof with reflective foil-Skin-Upper");
    EXPECT_FALSE(foil->Modelled);
    // Called directly on a roof that is not modelled, the split must do nothing, so the count
    // stays at seven.
    dv->SplitAirGap(*foil);
    EXPECT_EQ(dv->Zones->GetCount(), 7);
}

// ---- Restoring the model ----

using Fixture = std::function<void(HouseBuilder&)>;

// For each house the test takes the saved bytes as a baseline, then makes the preparation fail at
// one step after another and compares the bytes each time. A new step that changes the model must
// be undone by the clean-up for this to hold.
TEST_F(Preparation, TheCleanUpLeavesTheModelExactlyAsItWasAlsoAfterAFailureAtAnyStep) {
    const std::vector<std::pair<std::string, Fixture>> fixtures = {
        {"box on slab", BuildBoxOnSlab},
        {"roof space", BuildTwoZonesUnderRoofSpace},
        {"subfloor", BuildBedroomWingOnSubfloor},
        {"reflective roof", BuildReflectiveRoof},
        {"every kind", BuildEveryKind},
    };
    for (const auto& [name, build] : fixtures) {
        SCOPED_TRACE(name);
        // All houses are built into the same variation, so the previous one has to go first.
        dv->Zones->Clear();
        dv->FloorCeilings->Clear();
        dv->InternalWalls->Clear();
        HouseBuilder b = Builder();
        build(b);
        const std::vector<std::string> zones = ZoneNames();
        const int partitions = dv->FloorCeilings->GetCount() + dv->InternalWalls->GetCount();
        // The first calculation settles what the preparation works out and keeps on purpose: the
        // family size, the neutral temperature and the constructions' areas in use.
        {
            CalculationCleanup cleanup(*dv);
            Prepare();
        }
        // After the first run only zones and partitions are compared, since the bytes may differ
        // by the values kept on purpose.
        EXPECT_EQ(ZoneNames(), zones);
        EXPECT_EQ(dv->FloorCeilings->GetCount() + dv->InternalWalls->GetCount(), partitions);
        // The baseline is taken after that first run; taken earlier, the kept values would look
        // like damage in every later comparison.
        const std::string before = ProjectBytes();
        // Derived objects use up codes too. The counter has to return to this value, or codes
        // given to later objects would depend on how often the house was calculated.
        const int lastCode = Program().gbLastCode;
        {
            CalculationCleanup cleanup(*dv);
            Prepare();
        }
        EXPECT_EQ(ProjectBytes(), before);
        // A failure injected after each step in turn, and in the middle of the first split (0).
        for (int failAt = 0; failAt <= 19; ++failAt) {
            SCOPED_TRACE("failure at step " + std::to_string(failAt));
            bool failed = false;
            // The hook holds references to failAt and failed, which end with this round of the
            // loop, so it must be removed before then.
            SetPreparationStepHook([&](int step) {
                // The flag limits the injection to one throw, even if the same step is reported
                // again.
                if (step == failAt && !failed) {
                    failed = true;
                    throw std::runtime_error("injected");
                }
            });
            try {
                // Declared inside the try block, so it is destroyed while the exception unwinds,
                // and the checks below see the model after the clean-up.
                CalculationCleanup cleanup(*dv);
                Prepare();
            } catch (const std::runtime_error&) {
            }
            SetPreparationStepHook(nullptr);
            // A house in which nothing is split does not reach step 0, so only there may the hook
            // stay unused. For 1 to 19 a step that was never reported fails the test, which
            // reveals a changed number of steps.
            EXPECT_TRUE(failed || failAt == 0);
            EXPECT_EQ(ProjectBytes(), before);
            EXPECT_EQ(Program().gbLastCode, lastCode);
            EXPECT_EQ(Program().ConstructionHost, nullptr);
        }
    }
}

// ---- Occupancy profiles ----

TEST_F(Preparation, AClimateZoneMissingFromTheProfilesIsOneErrorAndOneBox) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    // Zone 9 has no entry in the profile library.
    project->SetprClimateZone(9);
    CalculationCleanup cleanup(*dv);
    Prepare();
    // One line in all: the missing profiles must not bring further errors from the steps after
    // them.
    EXPECT_EQ(Program().DataCheckMessages, std::vector<std::string>{"Data for Occupancy Profile 9 not found."});
    // An ASSERT, because the next lines index the list.
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].caption, "Kelvra Check/Convert ERROR");
    EXPECT_EQ(ui.ui.messages[0].message,
              "Data for Occupancy Profile 9 not found. N=" + std::to_string(dv->LoadedOccupancyProfiles.size()));
    // The preparation carries on without profiles, so code that uses this pointer has to allow for
    // null.
    EXPECT_EQ(dv->LivingProfile, nullptr);
}

TEST_F(Preparation, AProfileWithoutItsBedroomAndAnEmptyLibraryAreNotFound) {
    auto profile = [](int zone, const std::string& state) {
        auto p = TOccupancy::make(nullptr, false);
        p->ocOccupCode = zone;
        p->ocStateStr = state;
        return p;
    };
    // A living profile is found only with its bedroom profile right after it. In the third case
    // entries 0 and 1 match the zone but not the state, so the pair is 2 and 3. In the fourth the
    // search for "NS" in zone 1 meets zone 2 at entry 2 and ends.
    const struct {
        std::vector<std::pair<int, std::string>> library;
        int zone;
        bool found;
    } cases[] = {
        {{{1, "DE"}, {1, "DE"}, {2, "DE"}}, 2, false},        // the last profile: no bedroom after it
        {{}, 1, false},                                        // no profiles at all
        {{{1, "VI"}, {1, "VI"}, {1, "NS"}, {1, "NS"}}, 1, true},  // the state's own pair
        {{{1, "VI"}, {1, "VI"}, {2, "NS"}, {2, "NS"}}, 1, false},  // stops at the next zone
    };
    Program().LibraryDirectory = temps.path();
    Program().ConfigLibrary->libOCCUP32 = "profiles.dat";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.library.size());
        OccupancyProfiles library;
        for (const auto& [zone, state] : c.library) library.push_back(profile(zone, state));
        // Each case writes the same file again, so the load below has to read it afresh and not
        // keep the earlier profiles.
        WriteOccupancyLibrary(temps.path() + "profiles.dat", library);
        project->SetprClimateZone(c.zone);
        ui.ui.messages.clear();
        Program().DataCheckMessages.clear();
        dv->LoadOccupancyProfiles();
        EXPECT_EQ(dv->LivingProfile != nullptr, c.found);
        EXPECT_EQ(Program().DataCheckMessages.size(), c.found ? 0u : 1u);
        EXPECT_EQ(ui.ui.messages.size(), c.found ? 0u : 1u);
        if (c.found) {
            EXPECT_EQ(dv->LivingProfile->ocStateStr, "NS");
            // The loaded list owns the profiles and the two pointers only refer into it, so they
            // are valid just as long as the list is unchanged.
            EXPECT_EQ(dv->BedroomProfile, dv->LoadedOccupancyProfiles[3].get());
        } else {
            EXPECT_EQ(ui.ui.messages[0].message, "Data for Occupancy Profile " + std::to_string(c.zone) +
                                                     " not found. N=" + std::to_string(c.library.size()));
        }
    }
    // A damaged library: its reading error in a box, then the profile is not found.
    temps.file("profiles.dat", "damaged");
    ui.ui.messages.clear();
    Program().DataCheckMessages.clear();
    dv->LoadOccupancyProfiles();
    // The last case of the loop left the climate zone at 1, hence the number in the message.
    EXPECT_EQ(Program().DataCheckMessages, std::vector<std::string>{"Data for Occupancy Profile 1 not found."});
    // Two boxes but one data check line: the reading error is shown only in a box.
    ASSERT_EQ(ui.ui.messages.size(), 2u);
    // N=0 shows that the four profiles of the last case are gone and not reused after the failed
    // reading.
    EXPECT_EQ(ui.ui.messages[1].message, "Data for Occupancy Profile 1 not found. N=0");
}

TEST_F(Preparation, TheThermostatEngineTakesItsHourlySettingsFromTheThermostat) {
    HouseBuilder b = Builder();
    BuildTwoZonesUnderRoofSpace(b);
    Program().UsingThermostat = true;
    TThermostat& t = *dv->Thermostat;
    // The six settings all differ, so a value taken from the wrong field shows up in the hours
    // below.
    t.thHeatingDaytimeUsage = 20;
    t.thHeatingNighttimeWakingUsage = 19;
    t.thHeatingNighttimeSleepingUsage = 16;
    t.thCoolingDaytimeUsage = 26;
    t.thCoolingNighttimeWakingUsage = 25;
    t.thCoolingNighttimeSleepingUsage = 27;
    CalculationCleanup cleanup(*dv);
    Prepare();
    ASSERT_NE(dv->BedroomProfile, nullptr);
    auto hours = [](const TOccupancy::Hours& h) { return std::vector<float>(h.begin(), h.end()); };
    // Index 0 is the first hour of the day. The bedroom has the sleeping value 27 in hours 0 to 6,
    // the waking value 25 in 7 and 8, zero in 9 to 15 and 25 again from 16 to 23.
    std::vector<float> bedroomCooling(24, 25);
    std::fill(bedroomCooling.begin(), bedroomCooling.begin() + 7, 27.0f);
    std::fill(bedroomCooling.begin() + 9, bedroomCooling.begin() + 16, 0.0f);
    EXPECT_EQ(hours(dv->BedroomProfile->Cooling), bedroomCooling);
    // Heating follows the same hours, with 16 for sleeping and 19 for waking.
    std::vector<float> bedroomHeating(24, 19);
    std::fill(bedroomHeating.begin(), bedroomHeating.begin() + 7, 16.0f);
    std::fill(bedroomHeating.begin() + 9, bedroomHeating.begin() + 16, 0.0f);
    EXPECT_EQ(hours(dv->BedroomProfile->Heating), bedroomHeating);
    // The living profile is zero in hours 0 to 6 and has the daytime value in the other 17,
    // evenings included; the night settings go to the bedroom profile alone.
    std::vector<float> livingCooling(24, 26);
    std::fill(livingCooling.begin(), livingCooling.begin() + 7, 0.0f);
    EXPECT_EQ(hours(dv->LivingProfile->Cooling), livingCooling);
    std::vector<float> livingHeating(24, 20);
    std::fill(livingHeating.begin(), livingHeating.begin() + 7, 0.0f);
    EXPECT_EQ(hours(dv->LivingProfile->Heating), livingHeating);
    // The zones' occupancy is built from the overwritten profiles.
    const TZone* bedrooms = b.ZoneNamed("Bedrooms");
    ASSERT_NE(bedrooms->Occupancy, nullptr);
    // Hour 12 lies in the bedroom's zero stretch from 9 to 15. Any other value would mean the
    // occupancy was built before the profiles were overwritten.
    EXPECT_EQ(bedrooms->Occupancy->Cooling[12], 0.0f);
}

// ---- Construction numbering ----

// Copies of a construction, each used by one more element.
template <class Make>
void UseCopies(TConstructions& List, TConstruction& Original, int Count, Make AddElement) {
    // Starts at 1 because the original already counts as one: a Count of 10 adds nine copies and
    // gives ten constructions in use.
    for (int i = 1; i < Count; ++i) {
        // NewItem returns an owner of the base type. Ownership is released and taken up again at
        // once as the derived type, then moves to the list below.
        auto copy = std::unique_ptr<TConstruction>(static_cast<TConstruction*>(List.NewItem(true).release()));
        copy->CopyFrom(Original, true);
        copy->boName = Original.boName + " " + std::to_string(i);
        // The list holds the copy before AddElement runs, so the new element can refer to it by
        // its code.
        AddElement(*List.AddConstruction(std::move(copy)));
    }
}

TEST_F(Preparation, MaxSky21AllowsTenSkylightAndTenRoofWindowConstructions) {
    Program().Limits.MaxSky = 21;
    std::array<TConstructions*, 8> lists{};
    for (std::size_t i = 0; i < lists.size(); ++i) lists[i] = dv->ConstructionLists[i].get();
    // The bands were worked out from the old limits, so they must be assigned again after MaxSky
    // changes and before the preparation numbers the constructions.
    AssignConstructionNumberBands(lists, Program().Limits);
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    TZone& living = *b.ZoneNamed("Living");
    TElmRoof& roof = *dv->Zones->GetItem(0)->Roofs->GetItem(0);
    // Ten is the largest count that fits and eleven the smallest that does not, so an error of one
    // in the band shows in either direction.
    for (int count : {10, 11}) {
        SCOPED_TRACE(count);
        // The elements of the previous round go before the constructions they refer to.
        roof.Skylights->Clear();
        dv->SkylightConstructions()->Clear();
        dv->RoofWindowConstructions()->Clear();
        TElmSkylight* skylight = b.Skylight(roof, "Skylight", 0.5f, living, "Skylight double clear 4/12/4");
        TElmSkylight* roofWindow = b.RoofWindow(roof, "Roof window", 0.5f, "Roof window double low-e 4/12/4");
        // The builder gives the new skylight the original construction, and the assignment then
        // points it at the copy. Only constructions in use are to be counted, so each copy needs
        // an element of its own.
        UseCopies(*dv->SkylightConstructions(), *skylight->GetConstruct(), count, [&](TConstruction& c) {
            b.Skylight(roof, "Skylight " + c.boName, 0.5f, living, "Skylight double clear 4/12/4")->elConstruction =
                c.boCode;
        });
        UseCopies(*dv->RoofWindowConstructions(), *roofWindow->GetConstruct(), count, [&](TConstruction& c) {
            b.RoofWindow(roof, "Roof window " + c.boName, 0.5f, "Roof window double low-e 4/12/4")->elConstruction =
                c.boCode;
        });
        // Inside the loop, so that each round is cleaned up before the next one changes the lists.
        CalculationCleanup cleanup(*dv);
        Prepare();
        // With eleven of each, both kinds are reported, once each: the first error does not hide
        // the second.
        const std::vector<std::string> expected =
            count == 10 ? std::vector<std::string>{}
                        : std::vector<std::string>{"Too many Skylight constructions. Limit is 10",
                                                   "Too many Roof Window constructions. Limit is 10"};
        EXPECT_EQ(Program().DataCheckMessages, expected);
    }
}

TEST_F(Preparation, ElevenFloorConstructionsAboveOutdoorAirExceedTheirBand) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    TZone& living = *b.ZoneNamed("Living");
    // Outdoor air on the other side puts this floor in the external band, which has its own limit
    // of ten.
    TElmFloorCeiling* floor = b.FloorCeiling("Bay", living.boCode, pzOutdoorAir, 2, "Suspended timber floor");
    // The original and ten copies make eleven, one more than the band holds.
    UseCopies(*dv->FloorCeilingConstructions(), *floor->GetConstruct(), 11, [&](TConstruction& c) {
        b.FloorCeiling("Bay " + c.boName, living.boCode, pzOutdoorAir, 2, "Suspended timber floor")->elConstruction =
            c.boCode;
    });
    CalculationCleanup cleanup(*dv);
    Prepare();
    EXPECT_EQ(Program().DataCheckMessages,
              std::vector<std::string>{"Too many Floor/Ceiling constructions (external). Limit is 10"});
}

TEST_F(Preparation, ARatingWithoutConditionedFloorAreaIsRefused) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    // The only zone is neither heated nor cooled, which leaves no conditioned floor area to rate.
    b.ZoneNamed("Living")->znIsHeated = b.ZoneNamed("Living")->znIsCooled = false;
    CalculationCleanup cleanup(*dv);
    Prepare();
    EXPECT_EQ(Program().DataCheckMessages, std::vector<std::string>{"Conditioned Floor Area = 0m²"});
    // The first preparation is undone by hand, so that the second starts from the user's model and
    // not from derived zones. The cleanup object then undoes the second.
    dv->CleanupCalculation();
    // The same house passes outside the rating mode, so the refusal depends on the mode and not on
    // the house alone.
    dv->dvRatingMode = rmNonRating;
    Prepare();
    EXPECT_TRUE(Program().DataCheckMessages.empty());
}

// A roof of two planes over a roof space goes to "Underside of Roof" as its skin, and the skin's
// air gap splits each plane again: every part of the construction counts each plane once, and
// the clean-up gives the user's construction the area of its two planes back.
TEST_F(Preparation, ASplitRoofCountsEachPlaneOnceInItsAreasInUse) {
    HouseBuilder b = Builder();
    BuildReflectiveRoof(b);
    // This plane brings 40 of the 102 m² expected below. Adding the area again at the second split
    // would give a larger figure.
    b.Roof(*b.ZoneNamed("Roof Space"), "Foil Roof S", 40, 180, 15, shipped::kFoilRoof);
    // Read before the preparation, because the names of the parts are built by adding suffixes to
    // it.
    const std::string name = b.ZoneNamed("Roof Space")->Roofs->GetItem(0)->GetConstruct()->boName;
    const auto area = [&](const std::string& suffix) {
        // All lists are searched, so the test does not depend on which of them receives the parts.
        for (auto& list : dv->ConstructionLists)
            for (TBunObject* item : *list)
                if (item->boName == name + suffix) return static_cast<TConstruction*>(item)->coAreaInUse;
        ADD_FAILURE() << "no construction " << name + suffix;
        // A negative area can't match the expected 102, and ADD_FAILURE lets the remaining parts
        // still be checked.
        return -1.0f;
    };
    {
        CalculationCleanup cleanup(*dv);
        Prepare();
        for (const char* part : {"-Skin-Upper", "-Skin-AirGap", "-Skin-Lower"}) EXPECT_FLOAT_EQ(area(part), 102) << part;
    }
    // Checked after the scope has ended, because the clean-up is what gives the original its area
    // back.
    EXPECT_FLOAT_EQ(area(""), 102);
}

TEST_F(Preparation, ConstructionAreasAreWorkedOutAlsoOutsideACalculation) {
    HouseBuilder b = Builder();
    BuildTwoZonesUnderRoofSpace(b);
    ASSERT_EQ(dv->Calculation(), nullptr);
    // With no calculation object the method must manage on the model alone, and the last check
    // makes sure that it leaves none behind.
    dv->CalcConstructionAreas();
    float total = 0;
    for (auto& list : dv->ConstructionLists)
        for (TBunObject* item : *list) total += static_cast<TConstruction*>(item)->coAreaInUse;
    // Only a positive total is asked for: the test is about the areas being filled in at all, not
    // about their figures.
    EXPECT_GT(total, 0.0f);
    EXPECT_EQ(dv->Calculation(), nullptr);
}

}  // namespace
}  // namespace zortest
