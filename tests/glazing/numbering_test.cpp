// Engine numbers of the constructions in use within each context's band, glass-file numbers,
// the list operations of one calculation and the layer check.
#include "constructions/material.h"
#include "constructions/opaqueconstruction.h"
#include "glazingfixture.h"

using namespace zor;
using namespace zortest;

namespace {

// Builds the eight construction lists of one calculation and gives them their number bands before
// each test. The unique pointers own the lists; the array only refers to them.
class Numbering : public GlazingTest {
protected:
    Numbering() {
        limits.MaxWin = 20;
        limits.MaxSky = 21;
        limits.MaxEWall = 13;
        limits.MaxRoof = 10;
        limits.MaxEFloor = 5;
        limits.MaxFloor = 10;
        limits.MaxCeil = 10;
        limits.MaxIZWall = 10;
        limits.MaxIntWall = 10;
        limits.MaxFloorNeib = 4;
        limits.MaxCeilNeib = 4;
        limits.MaxWallNeib = 5;
        // The order matters: external walls, doors and roofs share one class, so their position in
        // the array tells them apart. The lists already exist at this point, because member
        // initialisers run before the constructor body.
        lists = {externals.get(), windows.get(), doors.get(), floors.get(),
                 walls.get(),     roofs.get(),   skylights.get(), roofWindows.get()};
        AssignConstructionNumberBands(lists, limits);
    }
    template <class List>
    static void Fill(List& list, int count, int context) {
        for (int i = 0; i < count; ++i) {
            // The list takes ownership and Add returns the stored object, which is then filled in
            // place.
            auto* c = static_cast<TConstruction*>(list.Add(list.NewItem(true)));
            c->boName = std::to_string(i + 1);
            c->boName.insert(c->boName.begin(), 'C');
            c->InUse[static_cast<std::size_t>(context)] = true;
        }
    }
    EngineLimits limits;
    std::unique_ptr<TCnsExternals> externals = TCnsExternals::make(nullptr), doors = TCnsExternals::make(nullptr),
                                   roofs = TCnsExternals::make(nullptr);
    std::unique_ptr<TCnsDividings> floors = TCnsDividings::make(nullptr), walls = TCnsDividings::make(nullptr);
    std::unique_ptr<TCnsGlazeds> windows = TCnsGlazeds::make(nullptr), skylights = TCnsGlazeds::make(nullptr),
                                 roofWindows = TCnsGlazeds::make(nullptr);
    std::array<TConstructions*, 8> lists{};
};

// Each band starts where the one before ends. Windows take 1 to 20; MaxSky 21 is divided into 10
// skylights from 21 and 11 roof windows from 31; MaxEWall 13 is divided into 10 walls from 42 and
// 3 doors from 52; roofs follow at 55 and external floors at 65. A first number of 0 means that
// the list has no band in that context.
TEST_F(Numbering, BandsFollowTheEngineLimits) {
    EXPECT_EQ(windows->FirstNumber, (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_EQ(skylights->FirstNumber[ucExternal], 21);
    EXPECT_EQ(roofWindows->FirstNumber[ucExternal], 31);
    EXPECT_EQ(externals->FirstNumber[ucExternal], 42);
    EXPECT_EQ(doors->FirstNumber[ucExternal], 52);
    EXPECT_EQ(roofs->FirstNumber[ucExternal], 55);
    // The index is the context: 65 is external, 70 between zones and 110 to a neighbour. The gaps
    // leave room for ceilings: 70 + 10 floors + 10 ceilings gives 90 for walls between zones, and
    // 110 + 4 + 4 gives 118 for walls to a neighbour.
    EXPECT_EQ(floors->FirstNumber, (std::array<int, 4>{0, 110, 65, 70}));
    EXPECT_EQ(walls->FirstNumber, (std::array<int, 4>{100, 118, 0, 90}));
    EXPECT_EQ(floors->BandWidth, (std::array<int, 4>{0, 4, 5, 10}));
    EXPECT_EQ(walls->BandWidth, (std::array<int, 4>{10, 5, 0, 10}));
    EXPECT_EQ(roofWindows->BandWidth[ucExternal], 11);
}

// Window n gets number n because the band starts at 1. Numbers past the limit are still handed
// out, so the 21st window receives 21, the first skylight number, and one message reports it
// however many are over.
TEST_F(Numbering, TooManyWindowsIsReportedOnceAndNumberingGoesOn) {
    for (int count : {20, 21, 25}) {
        SCOPED_TRACE(count);
        // The list and the messages would otherwise carry over from the pass before and spoil the
        // counts.
        windows->Clear();
        Program().DataCheckMessages.clear();
        Fill(*windows, count, ucExternal);
        windows->NumberConstructions(limits.MaxWin, "Window");
        EXPECT_EQ(windows->GetConstruction(count - 1)->EngineNumber[ucExternal], count);
        if (count == 20)
            EXPECT_TRUE(Program().DataCheckMessages.empty());
        else
            EXPECT_EQ(Program().DataCheckMessages, std::vector<std::string>{"Too many Window constructions. Limit is 20"});
    }
}

TEST_F(Numbering, EachContextIsCheckedAgainstItsOwnBand) {
    // Six floors on the ground fit the list's limit of MaxFloor (10), but the external band holds
    // only MaxEFloor (5): the sixth would take the first number of the between-zones band.
    Fill(*floors, 6, ucExternal);
    // A floor in use in several contexts is numbered separately in each: the third gets 70 + 2 =
    // 72 between zones, and the fifth gets 110 + 4 = 114 to a neighbour, one past that band of 4
    // (110 to 113).
    for (int i = 0; i < 3; ++i) floors->GetConstruction(i)->InUse[ucBetweenZones] = true;
    for (int i = 0; i < 5; ++i) floors->GetConstruction(i)->InUse[ucToNeighbour] = true;
    floors->NumberConstructions(limits.MaxFloor, "Floor/Ceiling");
    EXPECT_EQ(floors->GetConstruction(5)->EngineNumber[ucExternal], 70);
    EXPECT_EQ(floors->GetConstruction(2)->EngineNumber[ucBetweenZones], 72);
    EXPECT_EQ(floors->GetConstruction(4)->EngineNumber[ucToNeighbour], 114);
    // The messages come in index order of the contexts, to a neighbour before external. The three
    // floors between zones fit their band of 10 and give none.
    EXPECT_EQ(Program().DataCheckMessages,
              (std::vector<std::string>{"Too many Floor/Ceiling constructions (to a neighbour). Limit is 4",
                                        "Too many Floor/Ceiling constructions (external). Limit is 5"}));
}

TEST_F(Numbering, ContextWithoutFirstNumberAndEmptyListNumberNothing) {
    Fill(*windows, 2, ucBetweenZones);
    windows->NumberConstructions(limits.MaxWin, "Window");
    // Windows have no first number between zones, so their use there leaves the engine numbers at
    // 0 and does not count up from 0.
    EXPECT_EQ(windows->GetConstruction(1)->EngineNumber, (std::array<int, 4>{0, 0, 0, 0}));
    // An empty list gives no message even with a limit of 1.
    walls->NumberConstructions(1, "Internal Wall");
    EXPECT_TRUE(Program().DataCheckMessages.empty());
}

TEST_F(Numbering, GlassFilesNameTheSisterFiles) {
    auto add = [this](const std::string& library, float area) {
        auto g = Glazed(ctWindow, "GEN-W-DC-12", library);
        g->coAreaInUse = area;
        return static_cast<TCnsGlazed*>(windows->Add(std::move(g)));
    };
    TCnsGlazed* a = add("Generic_1.0.0.0.0.0.WIN", 2);
    TCnsGlazed* unused = add("Other_1.0.0.0.0.0.WIN", 0);
    TCnsGlazed* b = add("Maker_2.0.0.0.0.0.win", 1);
    TCnsGlazed* c = add("generic_1.0.0.0.0.0.WIN", 3);
    // A leftover number must go back to 0: a construction with no area in use needs no glass file,
    // and its library stays out of the list.
    unused->GlassFileNumber = 9;
    std::vector<std::string> files;
    windows->NumberGlassFiles(files);
    // Files are numbered from 1 in order of first use. Library names are compared without case, so
    // the last window shares number 1 with the first, and the list keeps the first spelling.
    EXPECT_EQ(files, (std::vector<std::string>{"Generic_1.0.0.0.0.0.BWG", "Maker_2.0.0.0.0.0.BWG"}));
    EXPECT_EQ(a->GlassFileNumber, 1);
    EXPECT_EQ(unused->GlassFileNumber, 0);
    EXPECT_EQ(b->GlassFileNumber, 2);
    EXPECT_EQ(c->GlassFileNumber, 1);
    EXPECT_EQ(GlassDataFileName("X.RWI"), "X.BRG");
    EXPECT_EQ(GlassDataFileName("X.sky"), "X.BSG");
}

TEST_F(Numbering, CardsOfTheConstructionsInUseInTheContext) {
    Fill(*windows, 3, ucExternal);
    // Cards are selected by the flag of the context, so C2 gets none although it stays in the
    // list.
    windows->GetConstruction(1)->InUse[ucExternal] = false;
    OpenDeck().ConstructionCardLabel = "WINDOW: ";
    windows->WriteConstructionCards(false);
    const std::string deck = Deck();
    // Searching backwards from position 0 can match only at the very start, so this checks what
    // the deck begins with.
    EXPECT_EQ(deck.rfind("C\n 2N", 0), 0u);
    EXPECT_NE(deck.find("WINDOW: C1 "), std::string::npos);
    EXPECT_EQ(deck.find("WINDOW: C2 "), std::string::npos);
    EXPECT_NE(deck.find("WINDOW: C3 "), std::string::npos);
}

TEST_F(Numbering, GeneratedConstructionsAreRemovedBackwards) {
    Fill(*floors, 4, ucExternal);
    floors->GetConstruction(1)->Generated = true;
    // Two generated constructions side by side are the case in which removal by rising index would
    // skip the second, because it moves into the place of the first.
    floors->GetConstruction(2)->Generated = true;
    floors->GetConstruction(3)->Split = true;
    // The target survives the removal, so the null pointer expected below comes from resetting the
    // split and not from the target being deleted.
    floors->GetConstruction(3)->UpperPart = floors->GetConstruction(0);
    floors->RemoveGeneratedConstructions();
    ASSERT_EQ(floors->GetCount(), 2);
    EXPECT_EQ(floors->GetConstruction(1)->boName, "C4");
    EXPECT_FALSE(floors->GetConstruction(1)->Split);
    EXPECT_EQ(floors->GetConstruction(1)->UpperPart, nullptr);
    floors->GetConstruction(0)->coAreaInUse = 3;
    EXPECT_TRUE(floors->AnyInUse());
    floors->ResetAreaInUse();
    EXPECT_FALSE(floors->AnyInUse());
    // The reset clears the context flags set by Fill along with the areas.
    EXPECT_FALSE(floors->GetConstruction(0)->InUse[ucExternal]);
}

TEST_F(Numbering, LayerCheck) {
    auto* floor = static_cast<TCnsDividing*>(floors->Add(floors->NewItem(true)));
    floor->boName = "Slab";
    floor->ConstructionType = ctFloorCeiling;
    // Ground contact may have thickness 0, so this floor gives no message.
    floor->InsertLayer(1, MaterialNumber::GroundContact, 0);
    floor->InsertLayer(2, 5, 100);
    auto* bad = static_cast<TCnsDividing*>(floors->Add(floors->NewItem(true)));
    bad->boName = "Bad";
    bad->ConstructionType = ctFloorCeiling;
    // Material 0 and thickness 0 are separate findings, so one layer gives two messages.
    bad->InsertLayer(1, 0, 0);
    auto* glazed = static_cast<TCnsGlazed*>(windows->Add(Glazed(ctSkylight, "GEN-S-SC-04", "G.SKY")));
    glazed->boName = "Sky";
    glazed->coNumLayers = 1;  // glazed constructions check their layer words
    floors->CheckLayers();
    windows->CheckLayers();
    EXPECT_EQ(Program().DataCheckMessages,
              (std::vector<std::string>{"Floor/Ceiling Construction ('Bad'): Has a layer with no material",
                                        "Floor/Ceiling Construction ('Bad'): Has a layer with thickness = 0mm",
                                        "Skylight Construction ('Sky'): Has a layer with no material",
                                        "Skylight Construction ('Sky'): Has a layer with thickness = 0mm"}));
}

}  // namespace
