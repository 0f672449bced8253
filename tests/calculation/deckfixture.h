#pragma once
// A house of the building fixtures made ready for its deck by hand (construction areas and engine
// numbers, floor areas, an occupancy per occupied zone), with the clock fixed and the program's
// folders on a fixed root, and the deck written into memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/occupancy.h"
#include "config/deckcontext.h"
#include "houses.h"

namespace zortest {

class DeckWriterTest : public HouseTest {
protected:
    DeckWriterTest();
    ~DeckWriterTest() override;

    // Construction areas and engine numbers, floor areas and an occupancy for every occupied zone,
    // as the calculation's preparation leaves them (without its derived zones).
    void PrepareByHand();

public:
    // The construction areas and engine numbers again, after elements were added.
    void Renumber();

protected:
    // A living-zone occupancy with distinct hourly values.
    static std::unique_ptr<zor::TOccupancy> SampleOccupancy(zor::Component* Owner);
    // The deck (and with the second deck on, its text in Second) written into memory.
    std::string Write();
    // The program folders on "/kelvra/", as in the golden decks.
    static void FixedFolders();
    // The program folders on Folder, which gets a copy of the staged library folder with two days of
    // the climate of zone 1 (the climate-zone library loaded), so that the engine runs there briefly.
    static void TwoDayProgramFolder(const std::string& Folder);

    std::string Second;
};

std::vector<std::string> DeckLines(const std::string& text);
// The first card that starts with Prefix; empty when there is none.
std::string CardStarting(const std::string& text, const std::string& Prefix);
bool HasCard(const std::string& text, const std::string& Prefix);

}  // namespace zortest
