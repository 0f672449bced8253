/*
 * Checks materials and the list that holds them: stream round trips, library loading, pick lists,
 * lookups, derived numbering and the text of material cards. Two helpers serialize into memory, so
 * a test can compare bytes or write them to a temporary directory as a library file. Several tests
 * change settings on the shared Program() object or read messages collected there, which is why
 * the fixture resets it before each test.
 */
#include <gtest/gtest.h>

#include "constructions/material.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "objects/objectstream.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "tempdir.h"
#include "testlibrary.h"

using namespace zor;
using namespace zortest;

namespace {

class MaterialTest : public ::testing::Test {
protected:
    // Without this reset, the threshold of 0.5 set by one test or the data check message raised by
    // another could leak into the next and upset its counts.
    void SetUp() override { ResetProgram(); }
};

std::string StreamOf(TBunObject& obj) {
    MemoryStream s;
    obj.WriteToStream(s, true);
    return s.BytesAsString();
}

// A library file: int32 count, then the materials' streams.
std::string LibraryFile(TMaterials& list) {
    MemoryStream s;
    s.WriteInt32(list.GetCount());
    // Passes false where StreamOf passes true, so do not swap one helper's bytes for the other's.
    for (TBunObject* m : list) m->WriteToStream(s, false);
    return s.BytesAsString();
}

TEST_F(MaterialTest, NewMaterialHasItsDefaults) {
    auto m = TMaterial::make(nullptr, true);
    EXPECT_EQ(m->mtIndex, -1);
    EXPECT_TRUE(m->mtThickReq);
    EXPECT_FALSE(m->mtThickFixed);
    EXPECT_EQ(m->mtDensity, 0);
    EXPECT_EQ(m->boExtCode, 0);
}

// Equal bytes alone would not reveal a field that the writer leaves out, since both streams would
// lack it. The name and the downward resistance are therefore also compared directly. A new
// streamed field should get a non-default value here.
TEST_F(MaterialTest, StreamWriteReadWriteIsByteIdentical) {
    auto m = TMaterial::make(nullptr, true);
    m->boName = "Concrete: Standard (2400 kg/m\xC2\xB3)";
    m->mtIndex = 5;
    m->mtLevel_0_Name = "Concrete";
    m->mtLevel_1_Name = "Cast";
    m->mtCapacitance = 2112;
    m->mtResistanceUp = 0.6944f;
    m->mtResistanceDown = 0.7f;
    m->mtThickFixed = true;
    m->mtThickness = 100;
    m->mtDensity = 2400;
    m->mtCp = 880;
    m->mtVentilated = true;
    const std::string first = StreamOf(*m);
    auto back = TMaterial::make(nullptr, false);
    MemoryStream in(first);
    back->ReadFromStream(in, true);
    // Library materials follow one another with nothing in between, so a reader that stops short
    // or runs on would misread the next one.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(back->boName, m->boName);
    EXPECT_EQ(back->mtResistanceDown, 0.7f);
    EXPECT_EQ(StreamOf(*back), first);
}

TEST_F(MaterialTest, AnAirGapNeedsADownwardResistanceAboveTheUpwardOneByMoreThanTheThreshold) {
    struct Case {
        float up, down;
        bool gap;
    };
    // These rows bracket the threshold in force after a reset: 0.22 - 0.20 = 0.02 is too small a
    // difference, 0.16 - 0.10 = 0.06 is enough. A larger upward value gives no gap, whatever the
    // size of the difference.
    const Case cases[] = {{0.15f, 0.40f, true}, {0.20f, 0.22f, false}, {5.0f, 0.0f, false},
                          {0.10f, 0.16f, true}, {0.40f, 0.15f, false}};
    for (const Case& c : cases) {
        auto m = TMaterial::make(nullptr, true);
        m->mtResistanceUp = c.up;
        m->mtResistanceDown = c.down;
        EXPECT_EQ(m->ExceedsUpDownThreshold(), c.gap) << c.up << " " << c.down;
    }
    // The pair 0.15 and 0.40 counted as a gap above. Its difference of 0.25 is now below the
    // threshold, which shows that the setting is read from the program and not fixed in the
    // material.
    Program().UpDownResistanceThreshold = 0.5f;
    auto m = TMaterial::make(nullptr, true);
    m->mtResistanceUp = 0.15f;
    m->mtResistanceDown = 0.40f;
    EXPECT_FALSE(m->ExceedsUpDownThreshold());
}

TEST_F(MaterialTest, LibraryLoadsInFileOrderAndBuildsBothPickLists) {
    auto source = TMaterials::make(nullptr);
    AddMaterial(*source, 23, "Steel", 0.02f);
    AddMaterial(*source, 1, "None", 0, 0, false);
    AddMaterial(*source, 2, "Brick", 1.3f);
    AddMaterial(*source, 5, "Concrete: Standard (2400 kg/m\xC2\xB3)", 0.69f);
    AddMaterial(*source, 918, "SMALL AIR GAP - HEAT FLOW HORIZ.", 0.18f, 0, false);
    AddMaterial(*source, 25, "Aluminium", 0.00625f);
    AddMaterial(*source, 14, "Timber (Softwood)", 7.7f);
    AddMaterial(*source, 230, "Steel", 0.03f);  // a second material of the same name
    TempDir dir;
    Program().LibraryDirectory = dir.path() + "LIB/";
    dir.file("LIB/matdata.dat", LibraryFile(*source));
    Program().ConfigLibrary = TConfigLibrary::make(nullptr, true);
    // The configured name is in capitals while the file on disk is in lower case, so on a
    // case-sensitive file system the load depends on a lookup that ignores case.
    Program().ConfigLibrary->libMatdata = "MATDATA.DAT";

    auto lib = TMaterials::make(nullptr);
    lib->LoadMaterialLibrary();
    // Stops the test on a short list, before the indexed access below. Positions count from zero,
    // so GetMaterial(3) is the fourth material added.
    ASSERT_EQ(lib->GetCount(), 8);
    EXPECT_EQ(lib->GetMaterial(3)->boName, "Concrete: Standard (2400 kg/m\xC2\xB3)");
    // Entries pair a name with its mtIndex and keep file order, not numeric order: 918 comes
    // before 14. Both steels appear because selection goes by name. Brick and Aluminium are left
    // out.
    const MaterialPickList bridging = {{"Steel", 23},
                                       {"None", 1},
                                       {"Concrete: Standard (2400 kg/m\xC2\xB3)", 5},
                                       {"SMALL AIR GAP - HEAT FLOW HORIZ.", 918},
                                       {"Timber (Softwood)", 14},
                                       {"Steel", 230}};
    EXPECT_EQ(lib->BridgingMaterials, bridging);
    const MaterialPickList frames = {{"Steel", 23}, {"None", 1}, {"Aluminium", 25}, {"Steel", 230}};
    EXPECT_EQ(lib->FrameMaterials, frames);
    EXPECT_EQ(lib->getByMtIndex(14)->boName, "Timber (Softwood)");
    EXPECT_EQ(lib->getByMtIndex(777), nullptr);
}

TEST_F(MaterialTest, MaterialsOfOtherNamesGiveEmptyPickListsAndTheFirstOfTwoNumbersWins) {
    auto lib = TMaterials::make(nullptr);
    AddMaterial(*lib, 7, "Stainless steel", 0.06f);
    AddMaterial(*lib, 7, "Other", 0.5f);
    // Nothing is loaded from a file here, so the pick lists have to be built by hand. "Stainless
    // steel" must not be taken for "Steel": part of a name is not a match.
    lib->BuildPickLists();
    EXPECT_TRUE(lib->BridgingMaterials.empty());
    EXPECT_TRUE(lib->FrameMaterials.empty());
    EXPECT_EQ(lib->getByMtIndex(7)->boName, "Stainless steel");
}

TEST_F(MaterialTest, AMissingOrDamagedLibraryFileRaisesItsError) {
    TempDir dir;
    auto lib = TMaterials::make(nullptr);
    EXPECT_THROW(lib->LoadMaterialLibrary(dir.path() + "none.dat"), InOutError);
    MemoryStream s;
    // The count promises a million materials but no data follows. The load must raise an error and
    // leave the list empty.
    s.WriteInt32(1000000);
    EXPECT_THROW(lib->LoadMaterialLibrary(dir.file("big.dat", s.BytesAsString())), StreamError);
    EXPECT_EQ(lib->GetCount(), 0);
}

TEST_F(MaterialTest, DerivedMaterialsAreNumberedDownFrom899) {
    auto list = TMaterials::make(nullptr);
    // The counter is lowered before it is returned, so a start of 900 yields 899 first.
    list->DerivedIndex = 900;
    EXPECT_EQ(list->NextDerivedIndex(), 899);
    EXPECT_EQ(list->NextDerivedIndex(), 898);
    EXPECT_EQ(list->NextDerivedIndex(), 897);
}

TEST_F(MaterialTest, LookupsComplainOnlyWhenAsked) {
    ScopedRecordingUI ui;
    auto list = TMaterials::make(nullptr);
    TMaterial* m = AddMaterial(*list, 3, "Brick", 1.3f);
    EXPECT_EQ(list->getByBoCode(m->boCode, true), m);
    // Names match without regard to case: "BRICK" finds "Brick".
    EXPECT_EQ(list->getByBoName("BRICK", true), m);
    EXPECT_EQ(list->getByBoCode(-5, false), nullptr);
    EXPECT_TRUE(ui.ui.messages.empty());
    // A failed lookup returns null with either flag; the flag decides whether a message is shown
    // as well.
    EXPECT_EQ(list->getByBoCode(-5, true), nullptr);
    EXPECT_EQ(list->getByBoName("Glass", true), nullptr);
    ASSERT_EQ(ui.ui.messages.size(), 2u);
    EXPECT_EQ(ui.ui.messages[0].message, "Internal error: TMaterials.getByBoCode - boCode(-5) not on list");
    EXPECT_EQ(ui.ui.messages[1].message, "Internal error: TMaterials.getByBoName - boName(Glass) not on list");
}

TEST_F(MaterialTest, MaterialCardsMatchTheirGoldenText) {
    auto list = TMaterials::make(nullptr);
    std::ostringstream empty;
    list->WriteMaterialCards(empty);
    EXPECT_EQ(empty.str(), "");
    list->DerivedIndex = 900;
    TMaterial* a = AddMaterial(*list, 0, "", 0.15f, 0.40f, true);
    a->mtIndex = list->NextDerivedIndex();
    TMaterial* b = AddMaterial(*list, 0, "", 0.4245f, 0, true);
    b->mtIndex = list->NextDerivedIndex();
    // At three decimals 99.9994 prints as 99.999, which just fills the six columns; 100.000 would
    // need seven.
    TMaterial* c = AddMaterial(*list, 0, "", 12.0f, 99.9994f, true);
    c->mtIndex = 5;
    std::ostringstream out;
    list->WriteMaterialCards(out);
    EXPECT_EQ(out.str(), Golden("material_cards.txt"));
    EXPECT_TRUE(Program().DataCheckMessages.empty());
    // Through the deck being written, to a file and into memory.
    TempDir folder;
    // The overload without a stream writes to the current deck, so a deck must be opened first.
    // Closing it hands back the text for comparison.
    OpenDeckFiles(folder.path());
    list->WriteMaterialCards();
    EXPECT_EQ(CloseDeckFiles("scratch"), Golden("material_cards.txt"));
    OpenMemoryDeck();
    list->WriteMaterialCards();
    EXPECT_EQ(CloseDeckFiles("scratch"), Golden("material_cards.txt"));
    EXPECT_TRUE(Deck().DataCheckMessages.empty());
}

TEST_F(MaterialTest, AResistanceOf100OrMoreIsAnErrorNotAShiftedCard) {
    auto m = TMaterial::make(nullptr, true);
    m->mtIndex = 899;
    m->mtResistanceUp = 100.0f;
    m->mtResistanceDown = 0.5f;
    // The value that does not fit becomes six asterisks, exactly the width of its field, so 0.500
    // and what follows stay in their columns.
    EXPECT_EQ(m->MaterialCard(), " 2         899     0****** 0.500     0");
    ASSERT_EQ(Program().DataCheckMessages.size(), 1u);
    EXPECT_EQ(Program().DataCheckMessages[0], "Material card 899: the value 100.000 does not fit in 6 columns");
}

}  // namespace
