/*
 * Turns a house built by a test into the text of the engine's input deck and picks single cards
 * out of it. The fixture fixes the clock and the project's names; PrepareByHand then numbers the
 * constructions and gives zones their occupancy, which has to happen before Write. Write runs the
 * deck through memory and leaves the second deck in Second until the next call. The folder helpers
 * repoint the global program settings, either to invented paths or to a real copy with shortened
 * weather.
 */
#include "deckfixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "building/designvariation.h"
#include "building/element.h"
#include "config/globals.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "reference/climatezones.h"
#include "reference/referencetables.h"

using namespace zor;

namespace zortest {

DeckWriterTest::DeckWriterTest() {
    Clock::setFixed({2009, 3, 7, 9, 5, 0, 0});
    project->boName = "Deck test";
    project->prLocation = "SYDNEY";
}

// Drops a deck that a test left installed when it broke off inside Write, then lets the clock run
// again.
DeckWriterTest::~DeckWriterTest() {
    AbandonDeck();
    Clock::reset();
}

void DeckWriterTest::FixedFolders() {
    ProgramContext& p = Program();
    const std::string root = "/kelvra/";
    p.ProgramDirectory = root;
    p.LibraryDirectory = root + "LIB/";
    p.WindowLibDirectory = root + "LIB/WINDOWS/";
    p.WeatherDirectory = root + "LIB/WEATHER/";
    p.TemperatureDirectory = root + "Temperatures/";
}

// Folder must end in a slash, as names are appended to it directly. The LIB tree is copied so that
// the weather file can be cut down without touching the original.
void DeckWriterTest::TwoDayProgramFolder(const std::string& Folder) {
    std::filesystem::copy(ZOR_PROGRAM_DIR "/LIB", Folder + "LIB", std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(Folder + "Temperatures");
    ProgramContext& p = Program();
    p.ProgramDirectory = Folder;
    p.LibraryDirectory = Folder + "LIB/";
    p.WindowLibDirectory = Folder + "LIB/WINDOWS/";
    p.WeatherDirectory = Folder + "LIB/WEATHER/";
    p.TemperatureDirectory = Folder + "Temperatures/";
    const std::string weather = Reference().ClimateZones->GetWeatherFileName(1);
    // The file is read completely before it is opened again below, where trunc empties it.
    std::istringstream all(ReadFileBytes(weather));
    std::string two, line;
    for (int n = 0; n < 48 && std::getline(all, line); ++n) two += line + "\n";
    std::ofstream(weather, std::ios::binary | std::ios::trunc) << two;
}

// The loads rise with the hour, Sensible from 100 to 330 and Latent from 50 to 73, so a shifted
// hour shows in the cards. Hours 7 to 22 have the day settings.
std::unique_ptr<TOccupancy> DeckWriterTest::SampleOccupancy(Component* Owner) {
    auto oc = TOccupancy::make(Owner, true);
    for (int h = 0; h < 24; ++h) {
        oc->Sensible[static_cast<std::size_t>(h)] = static_cast<float>(100 + 10 * h);
        oc->Latent[static_cast<std::size_t>(h)] = static_cast<float>(50 + h);
        oc->Heating[static_cast<std::size_t>(h)] = h >= 7 && h < 23 ? 20.0f : 15.0f;
        oc->Cooling[static_cast<std::size_t>(h)] = h >= 7 && h < 23 ? 25.5f : 27.0f;
    }
    oc->ocCurtainClose = 18;
    oc->ocCurtainOpen = 7;
    oc->ocCurtainTemp = 20;
    oc->ocCurtainSolar = 250;
    oc->ocBlindsDrawnTemp = 27;
    oc->ocBlindsDrawnSolar = 300;
    oc->ocVentOnTime = 7;
    oc->ocVentOffTime = 22;
    oc->ocVentOnTemp = 25;
    oc->ocVentOffTemp = 23.5f;
    oc->ocBaseAirChanges = 0.5f;
    return oc;
}

void DeckWriterTest::PrepareByHand() {
    Renumber();
    for (TBunObject* item : *dv->Zones) {
        auto* zone = static_cast<TZone*>(item);
        // The range test relies on the order of the zone types in their enum.
        if (zone->znType >= ztLiving && zone->znType <= ztGarage) zone->Occupancy = SampleOccupancy(zone);
    }
}

// Areas are reset before they are added up, so repeated calls do not double them, and numbering
// comes last because it builds on the use found before.
void DeckWriterTest::Renumber() {
    for (auto& list : dv->ConstructionLists) list->ResetAreaInUse();
    int sum = 0;
    dv->IterateElements(ekAll, eaAddAreaInUse, sum);
    dv->IterateElements(ekAll, eaMarkConstructionUsed, sum);
    dv->CalcFloorAreas();
    const EngineLimits& l = Program().Limits;
    // External walls leave three numbers of MaxEWall to the doors; skylights and roof windows each
    // get half of MaxSky.
    dv->ExternalWallConstructions()->NumberConstructions(l.MaxEWall - 3, "External Wall");
    dv->DoorConstructions()->NumberConstructions(3, "Door");
    dv->WindowConstructions()->NumberConstructions(l.MaxWin, "Window");
    dv->FloorCeilingConstructions()->NumberConstructions(l.MaxFloor, "Floor/Ceiling");
    dv->InternalWallConstructions()->NumberConstructions(l.MaxIntWall, "Internal Wall");
    dv->RoofConstructions()->NumberConstructions(l.MaxRoof, "Roof");
    dv->SkylightConstructions()->NumberConstructions(l.MaxSky / 2, "Skylight");
    dv->RoofWindowConstructions()->NumberConstructions(l.MaxSky / 2, "Roof Window");
}

std::string DeckWriterTest::Write() {
    DeckContext& deck = InstallDeck(DeckContext::InMemory(Program().Scratch2Enabled));
    project->WriteScratchCards();
    deck.Close();
    Second = deck.SecondText();
    // The texts are copied out after Close and before AbandonDeck, which gives up the deck that
    // the reference points to.
    std::string text = deck.Text();
    AbandonDeck();
    return text;
}

std::vector<std::string> DeckLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Gives the first matching line, or an empty string when there is none, which HasCard takes as
// absent.
std::string CardStarting(const std::string& text, const std::string& Prefix) {
    for (const std::string& line : DeckLines(text))
        if (line.rfind(Prefix, 0) == 0) return line;
    return {};
}

bool HasCard(const std::string& text, const std::string& Prefix) { return !CardStarting(text, Prefix).empty(); }

}  // namespace zortest
