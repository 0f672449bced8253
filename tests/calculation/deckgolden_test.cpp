// The whole deck of each fixture house, prepared for its calculation: against a golden deck
// (clock fixed, folders on a fixed root), and run by the engine in a copy of the staged program
// folder with two days of climate.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/deckcontext.h"
#include "calculation/prepare.h"
#include "constructions/construction.h"
#include "config/globals.h"
#include "deckfixture.h"
#include "driver.h"
#include "goldentext.h"
#include "reference/climatezones.h"
#include "reference/referencetables.h"
#include "response/response.h"
#include "state.h"
#include "tempdir.h"

using namespace zor;
using namespace zortest;
namespace fs = std::filesystem;

namespace {

struct House {
    const char* name;
    void (*build)(HouseBuilder&);
    bool second;   // with the second deck
    bool network;  // the network ventilation model
};

template <class Element>
Element& Named(TBunList& List, const std::string& Name) {
    for (TBunObject* item : List)
        if (item->boName == Name) return *static_cast<Element*>(item);
    throw std::runtime_error("no element " + Name);
}

// Every element kind with openings of every kind: the wall's own, a louvre, a door and windows
// (one beside a wing wall), a roof window, internal walls to a level and to a raised zone, a
// floor over outdoor air and a floor over the garage.
void BuildVentilatedEveryKind(HouseBuilder& b) {
    BuildEveryKind(b);
    TDesignVariation& dv = b.Variation();
    TZone& living = *b.ZoneNamed("Living");
    auto& north = Named<TElmExternalWall>(*living.ExternalWalls, "Living N");
    north.elOpeningArea = 1;
    Named<TElement>(*north.Windows, "Living N window").elOpeningArea = 50;
    Named<TElement>(*north.Doors, "Living N door").elOpeningArea = 100;
    Named<TElement>(*north.OpaqueLouvres, "Living N louvre").elOpeningArea = 80;
    auto& west = Named<TElmExternalWall>(*living.ExternalWalls, "Living W");
    Named<TElement>(*west.Windows, "Living W window").elOpeningArea = 40;
    auto wing = TWingWall::make(nullptr, true);
    wing->wwProjection = 0.9f;
    west.SetewWingWallRight(std::move(wing));
    west.ewHasWingWalls = true;
    auto& roof = Named<TElmRoof>(*living.Roofs, "Living roof");
    Named<TElement>(*roof.Skylights, "Living roof window").elOpeningArea = 60;
    auto& bedroomWall = Named<TElmExternalWall>(*b.ZoneNamed("Bedroom")->ExternalWalls, "Bedroom E");
    Named<TElement>(*bedroomWall.Windows, "Bedroom E window").elOpeningArea = 30;
    Named<TElement>(*dv.InternalWalls, "Living|Bedroom").elOpeningArea = 1.6f;
    Named<TElement>(*dv.InternalWalls, "Living|Garage").elOpeningArea = 1.9f;
    Named<TElement>(*dv.FloorCeilings, "Bedroom bay").elOpeningArea = 0.5f;
    Named<TElement>(*dv.FloorCeilings, "Loft floor").elOpeningArea = 0.4f;
}

const House kHouses[] = {
    {"box", BuildBoxOnSlab, false, false},
    {"roofspace", BuildTwoZonesUnderRoofSpace, false, false},
    {"subfloor", BuildBedroomWingOnSubfloor, false, false},
    {"airgap", BuildReflectiveRoof, false, false},
    {"everykind", BuildEveryKind, false, false},
    {"everykind2", BuildEveryKind, true, false},
    {"ventilated", BuildVentilatedEveryKind, false, true},
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PreparedDecks : public DeckWriterTest, public ::testing::WithParamInterface<House> {
protected:
    PreparedDecks() {
        project->boName = std::string("Fixture ") + GetParam().name;
        project->prClientPostcode = 2000;
        project->SetprClientState("NSW");
        project->SetprClimateZone(1);
        project->prLatitude = -33.9f;
        project->prLongitude = 151.2f;
        project->prRefLong = 150.0f;
        dv->Ventilation->veFootprintHeight = 10;
        dv->Ventilation->veFootprintWidth = 8;
        dv->dvVentilationModel = GetParam().network ? vmNetwork : vmSimple;
        Program().Scratch2Enabled = GetParam().second;
        ScopedRecordingUI quiet;
        auto zones = TLibClimateZones::make(nullptr);
        zones->LoadClimateZones();
        Reference().ClimateZones = std::move(zones);
        HouseBuilder b = Builder();
        GetParam().build(b);
        // The deck refuses roof spaces and subfloors whose infiltration is not chosen; some
        // fixtures leave it to the test.
        for (TBunObject* item : *dv->Zones) {
            auto& zone = *static_cast<TZone*>(item);
            if (zone.znType == ztRoofspace && zone.znIFrsVentType == inf3None) {
                zone.znIFrsFoilType = infUnsarked;
                zone.znIFrsSurfaceType = infTiles;
                zone.znIFrsVentType = infStandard;
            }
            if (zone.znType == ztSubfloor && zone.znIFsfType == infNone) zone.znIFsfType = infOpen;
        }
    }

    // Runs Write with the derived model in place; the clean-up follows.
    template <class Write>
    void Prepared(Write write) {
        Program().DataCheckMessages.clear();
        CalculationCleanup cleanup(*dv);
        dv->PrepareCalculation();
        ASSERT_TRUE(Program().DataCheckMessages.empty()) << Program().DataCheckMessages.front();
        write();
    }
};

TEST_P(PreparedDecks, MatchTheirGoldenDecksAndAreWrittenAlikeTwice) {
    std::string deck, second, again;
    Prepared([&] {
        FixedFolders();
        deck = Write();
        second = Second;
        again = Write();
    });
    for (const std::string& message : Program().DataCheckMessages) ADD_FAILURE() << message;
    EXPECT_EQ(deck, again);
    EXPECT_EQ(deck, Golden(std::string(GetParam().name) + ".scratch", deck));
    if (GetParam().second) {
        EXPECT_EQ(second, Golden(std::string(GetParam().name) + ".SCRATCH2", second));
    }
}

// The deck's element cards per zone and the numbers of its construction cards, as written.
struct DeckCounts {
    std::map<int, int> elements;  // zone -> element cards
    std::set<int> constructions;
    int zones = 0;
    std::vector<int> sets;                             // wind-pressure set numbers in order
    std::map<int, std::vector<std::string>> openings;  // zone -> its opening cards
};

DeckCounts Count(const std::string& deck) {
    DeckCounts counts;
    for (const std::string& line : DeckLines(deck)) {
        if (line.size() < 8 || line[0] == 'C') continue;
        if (line.rfind(" 2N", 0) == 0) counts.constructions.insert(std::stoi(line.substr(3, 3)));
        if (line.rfind(" 1 13", 0) == 0) counts.sets.push_back(std::stoi(line.substr(5, 3)));
        if (line.rfind(" 3", 0) != 0) continue;
        const int zone = std::stoi(line.substr(2, 3));
        const std::string item = line.substr(5, 3);
        if (item == "   ") ++counts.zones;
        else if (const int n = std::stoi(item); n >= 1 && n <= 200) ++counts.elements[zone];
        else if (n >= 301 && n <= 400) counts.openings[zone].push_back(line);
    }
    return counts;
}

TEST_P(PreparedDecks, TheEngineReadsThemAsWritten) {
    TempDir folder;
    TwoDayProgramFolder(folder.path());

    bool groundZone = false;
    Prepared([&] {
        project->WriteScratch();
        groundZone = dv->Calculation() && dv->Calculation()->GroundZone;
    });
    for (const std::string& message : Program().DataCheckMessages) ADD_FAILURE() << message;
    const std::string deck = ReadFile(folder.path() + "scratch");
    EXPECT_EQ(fs::exists(folder.path() + "SCRATCH2"), GetParam().second);

    kelvra::EngineState s(folder.path());
    kelvra::runEngine(s);
    for (const std::string& message : s.files.messages.lines())
        EXPECT_EQ(message.find("Illegal data"), std::string::npos) << message;
    EXPECT_EQ(s.bss.inputerror, 0);
    EXPECT_EQ(s.runstatus, 0);
    EXPECT_FALSE(fs::exists(folder.path() + "errorrpt.txt")) << ReadFile(folder.path() + "errorrpt.txt");

    const DeckCounts counts = Count(deck);
    EXPECT_EQ(s.zones.nzones, counts.zones);
    for (int z = 1; z <= counts.zones; ++z) {
        const auto it = counts.elements.find(z);
        EXPECT_EQ(s.bss.nel(z), it == counts.elements.end() ? 0 : it->second) << "zone " << z;
    }
    for (int c = 1; c <= 200; ++c) EXPECT_EQ(s.bss.iuse(c) == 1, counts.constructions.count(c) == 1) << c;

    // The wind-pressure sets and every zone's openings as written: width and set of each.
    EXPECT_EQ(GetParam().network, !counts.sets.empty());
    ASSERT_EQ(s.wind.ncpset, static_cast<int>(counts.sets.size()));
    for (std::size_t k = 0; k < counts.sets.size(); ++k)
        EXPECT_EQ(s.airflow.outdoor.cpsetno(static_cast<int>(k) + 1), counts.sets[k]) << "set " << k + 1;
    for (int z = 1; z <= counts.zones; ++z) {
        const auto found = counts.openings.find(z);
        const std::vector<std::string> cards = found == counts.openings.end() ? std::vector<std::string>{} : found->second;
        ASSERT_EQ(s.airflow.open1.nopen(z), static_cast<int>(cards.size())) << "zone " << z;
        for (std::size_t n = 0; n < cards.size(); ++n) {
            const int i = static_cast<int>(n) + 1;
            EXPECT_FLOAT_EQ(s.airflow.geo.owidth(z, i), std::stof(cards[n].substr(8, 6))) << cards[n];
            EXPECT_EQ(s.airflow.outdoor.ocpset(z, i), std::stoi(cards[n].substr(38, 6))) << cards[n];
        }
    }

    // Floors on the ground meet the ground model: some construction the engine reads starts on the
    // ground-contact marker.
    if (groundZone) {
        bool ground = false;
        for (int c = 41; c <= 50; ++c) ground = ground || (s.bss.iuse(c) == 1 && kelvra::startsOnTheGround(s, c));
        EXPECT_TRUE(ground);
    }
}

INSTANTIATE_TEST_SUITE_P(FixtureHouses, PreparedDecks, ::testing::ValuesIn(kHouses),
                         [](const ::testing::TestParamInfo<House>& info) { return std::string(info.param.name); });

}  // namespace
