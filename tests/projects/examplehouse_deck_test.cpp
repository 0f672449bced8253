// The example house's deck: its current variation prepared for its calculation, against a golden
// deck (clock fixed, folders on a fixed root), and run by the engine on two days of climate in a
// copy of the staged program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "calculation/prepare.h"
#include "config/globals.h"
#include "deckfixture.h"
#include "driver.h"
#include "goldentext.h"
#include "reference/climatezones.h"
#include "reference/referencetables.h"
#include "state.h"
#include "tempdir.h"

using namespace zor;
using namespace zortest;
namespace fs = std::filesystem;

namespace {

const std::string kStaged = ZOR_PROGRAM_DIR "/PROJECTS/ExampleHouse.PRO";

// The deck writer's fixture (clock fixed, folders on a fixed root, the deck written into memory)
// with the example house open in place of its new project.
class ExampleHouseDeck : public DeckWriterTest {
protected:
    ExampleHouseDeck() {
        LoadProgramLibraries();
        project = OpenProjectFile(kStaged);
        dv = project->Current();
    }

    // Runs Write with the derived model in place; the clean-up follows.
    template <class Write>
    void Prepared(Write write) {
        Program().DataCheckMessages.clear();
        CalculationCleanup cleanup(*dv);
        dv->PrepareCalculation();
        for (const std::string& message : Program().DataCheckMessages) ADD_FAILURE() << message;
        write();
    }
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(ExampleHouseDeck, MatchesItsGoldenDeck) {
    std::string deck;
    Prepared([&] {
        FixedFolders();
        deck = Write();
    });
    for (const std::string& message : Program().DataCheckMessages) ADD_FAILURE() << message;
    EXPECT_EQ(deck, Golden("ExampleHouse.scratch", deck));
}

// The pressure-coefficient sets (set number to its eight values) and the ventilation openings per
// zone that the deck holds.
struct Ventilation {
    std::map<int, std::vector<float>> sets;
    std::map<int, int> openings;  // zone -> opening cards 301..400
};

Ventilation Written(const std::string& deck) {
    Ventilation v;
    for (const std::string& line : DeckLines(deck)) {
        if (line.rfind(" 1 13", 0) == 0) {
            std::vector<float>& values = v.sets[std::stoi(line.substr(5, 3))];
            for (int k = 0; k < 8; ++k) values.push_back(std::stof(line.substr(8 + 6 * static_cast<std::size_t>(k), 6)));
        } else if (line.rfind(" 3", 0) == 0 && line.size() >= 8 && line.substr(5, 3) != "   ") {
            const int item = std::stoi(line.substr(5, 3));
            if (item >= 301 && item <= 400) ++v.openings[std::stoi(line.substr(2, 3))];
        }
    }
    return v;
}

TEST_F(ExampleHouseDeck, TheEngineRunsItOnTwoDays) {
    TempDir folder;
    fs::copy(ZOR_PROGRAM_DIR "/LIB", folder.path() + "LIB", fs::copy_options::recursive);
    fs::create_directories(folder.path() + "Temperatures");
    ProgramContext& p = Program();
    p.ProgramDirectory = folder.path();
    p.LibraryDirectory = folder.path() + "LIB/";
    p.WindowLibDirectory = folder.path() + "LIB/WINDOWS/";
    p.WeatherDirectory = folder.path() + "LIB/WEATHER/";
    p.TemperatureDirectory = folder.path() + "Temperatures/";
    // Two days of climate keep the run short.
    const std::string weather = Reference().ClimateZones->GetWeatherFileName(1);
    std::istringstream all(ReadFile(weather));
    std::string two, line;
    for (int n = 0; n < 48 && std::getline(all, line); ++n) two += line + "\n";
    std::ofstream(weather, std::ios::binary | std::ios::trunc) << two;

    Prepared([&] { project->WriteScratch(); });
    const std::string deck = ReadFile(folder.path() + "scratch");
    const Ventilation written = Written(deck);

    kelvra::EngineState s(folder.path());
    kelvra::runEngine(s);
    for (const std::string& message : s.files.messages.lines())
        EXPECT_EQ(message.find("Illegal data"), std::string::npos) << message;
    EXPECT_EQ(s.bss.inputerror, 0);
    EXPECT_EQ(s.runstatus, 0);
    EXPECT_FALSE(fs::exists(folder.path() + "errorrpt.txt")) << ReadFile(folder.path() + "errorrpt.txt");

    // The engine holds the sets and openings the writer wrote.
    ASSERT_EQ(s.wind.ncpset, static_cast<int>(written.sets.size()));
    for (int pos = 1; pos <= s.wind.ncpset; ++pos) {
        const int number = s.airflow.outdoor.cpsetno(pos);
        ASSERT_TRUE(written.sets.count(number)) << "set " << number;
        for (int k = 1; k <= 8; ++k) EXPECT_FLOAT_EQ(s.wind.cpval(pos, k), written.sets.at(number)[k - 1]) << number;
    }
    for (int z = 1; z <= s.zones.nzones; ++z) {
        const auto it = written.openings.find(z);
        EXPECT_EQ(s.airflow.open1.nopen(z), it == written.openings.end() ? 0 : it->second) << "zone " << z;
    }
}

}  // namespace
