/*
 * Tests the layered constructions (external and dividing), their lists and the text cards they
 * write for the engine. A layer is held twice, as material and thickness words and as a layer
 * object, and many checks read both because editing, copying and loading must keep them in step.
 * Stream tests write, read and write again and compare the bytes, which would reveal a property
 * lost on the way. Card tests set the shared deck state (context, label, number offset) first,
 * since WriteConstructionData takes these from there and not from its arguments.
 */
#include <gtest/gtest.h>

#include "constructions/opaqueconstruction.h"
#include "objects/objectstream.h"
#include "platform/userinterface.h"
#include "testlibrary.h"

using namespace zor;
using namespace zortest;

namespace {

// Returns the bytes as a string, so that two objects can be compared through everything they
// write.
std::string StreamOf(TBunObject& obj) {
    MemoryStream s;
    obj.WriteToStream(s, true);
    return s.BytesAsString();
}

// T must be the class that was written. The check for the end of the stream catches a reader that
// consumes fewer bytes than the writer produced, which comparing properties would miss.
template <class T>
std::unique_ptr<T> ReadBack(const std::string& bytes) {
    auto obj = T::make(nullptr, false);
    MemoryStream in(bytes);
    obj->ReadFromStream(in, true);
    EXPECT_TRUE(in.AtEnd());
    return obj;
}

class ConstructionBaseTest : public ConstructionTest {
protected:
    // The common three-layer wall, 20 + 90 + 10 mm. The expected layer lists, thicknesses and
    // messages further down depend on these values and on the name.
    std::unique_ptr<TCnsExternal> Wall() {
        auto wall = TCnsExternal::make(nullptr, true);
        wall->boName = "Brick veneer";
        SetLayer(*wall, 1, Cladding, 20);
        SetLayer(*wall, 2, Batt, 90);
        SetLayer(*wall, 3, Board, 10);
        return wall;
    }
};

TEST_F(ConstructionBaseTest, NewConstructionsHaveTheirDefaultsAndTenLayerObjects) {
    auto ext = TCnsExternal::make(nullptr, true);
    EXPECT_EQ(ext->boExtCode, 2);
    EXPECT_EQ(ext->coFrameType, 3);
    EXPECT_EQ(ext->ecAbsorptanceExternal, 50);
    EXPECT_EQ(ext->ecColourExternal, 20);
    EXPECT_EQ(ext->ecAbsorptanceInternal, 50);
    EXPECT_EQ(ext->ecColourInternal, 12);
    EXPECT_FLOAT_EQ(ext->ecEmissivity, 0.9f);
    EXPECT_FALSE(ext->BridgingEnabled);
    // All ten layer objects exist from the start, with material -1 for an unused one, so code may
    // ask for a layer beyond coNumLayers and get an object, not null.
    for (int n = 1; n <= 10; ++n) {
        ASSERT_NE(ext->Layer(n), nullptr);
        EXPECT_EQ(ext->Layer(n)->clMaterial, -1);
        EXPECT_EQ(ext->Layer(n)->Owner(), ext.get());
    }
    auto div = TCnsDividing::make(nullptr, true);
    EXPECT_EQ(div->ecAbsorptanceFirst, 50);
    EXPECT_EQ(div->ecColourFirst, 12);
    EXPECT_EQ(div->ecAbsorptanceLast, 50);
    EXPECT_EQ(div->ecColourLast, 12);
    EXPECT_TRUE(div->UsesLayerObjects());
}

TEST_F(ConstructionBaseTest, WriteReadWriteOfBothKindsIsByteIdentical) {
    auto wall = Wall();
    // Values unlike the defaults, so that a property missing from the stream would come back
    // different. The fractions 12.5, 42.5 and 0.25 are exact in binary, which allows comparison
    // without a tolerance.
    wall->coManufacturer = "Acme";
    wall->coFrameType = 2;
    wall->coFixingLayerNo = 2;
    wall->coFixingNoPerSqM = 10;
    wall->coFixingCrossSectionArea = 12.5f;
    wall->coFixingMaterial = Steel;
    wall->coAreaInUse = 42.5f;
    wall->ecEmissivity = 0.25f;
    wall->Layer(2)->clBridged = true;
    wall->Layer(2)->clBridgeMaterial1 = Timber;
    wall->Layer(2)->Bridging1 = {600, 90, 45, 0, 1200, 90, 45, 0};
    const std::string first = StreamOf(*wall);
    auto back = ReadBack<TCnsExternal>(first);
    EXPECT_EQ(back->coNumLayers, 3);
    EXPECT_EQ(back->LayerMaterial(2), Batt);
    EXPECT_EQ(back->Layer(2)->clBridgeMaterial1, Timber);
    EXPECT_EQ(back->coAreaInUse, 42.5f);
    // Checks every written property at once: anything the reader dropped or changed would alter
    // the second stream.
    EXPECT_EQ(StreamOf(*back), first);

    auto floor = TCnsDividing::make(nullptr, true);
    floor->boName = "Slab";
    floor->ecColourLast = 3;
    SetLayer(*floor, 1, 44, 100);
    const std::string floorStream = StreamOf(*floor);
    EXPECT_EQ(StreamOf(*ReadBack<TCnsDividing>(floorStream)), floorStream);
}

TEST_F(ConstructionBaseTest, ListStreamsWriteReadWriteByteIdentically) {
    auto list = TCnsExternals::make(nullptr);
    list->Add(Wall());
    TCnsExternal* door = list->AddGenerated("Door");
    SetLayer(*door, 1, Timber, 35);
    MemoryStream first;
    list->WriteToStream(first, true);
    auto back = TCnsExternals::make(nullptr);
    // Writing leaves the position at the end, so the stream must be rewound before the same object
    // can be read.
    first.Rewind();
    back->ReadFromStream(first, true);
    ASSERT_EQ(back->GetCount(), 2);
    EXPECT_EQ(back->GetExternal(1)->Layer(1)->clThickness, 35);
    MemoryStream second;
    back->WriteToStream(second, true);
    EXPECT_EQ(second.Bytes(), first.Bytes());

    auto materials = TMaterials::make(nullptr);
    AddMaterial(*materials, 3, "Brick", 1.3f);
    // The index 910 lies far from the position in the list, so the lookup at the end must go by
    // material index and not by place.
    AddMaterial(*materials, 910, "Link", 0.17f, 0, false);
    MemoryStream m1;
    materials->WriteToStream(m1, false);
    auto materialsBack = TMaterials::make(nullptr);
    m1.Rewind();
    materialsBack->ReadFromStream(m1, false);
    MemoryStream m2;
    materialsBack->WriteToStream(m2, false);
    EXPECT_EQ(m2.Bytes(), m1.Bytes());
    EXPECT_EQ(materialsBack->getByMtIndex(910)->boName, "Link");
}

TEST_F(ConstructionBaseTest, ACopyHasNoLayersOfItsOwnBeyondTheSources) {
    auto wall = Wall();
    auto target = TCnsExternal::make(nullptr, true);
    // Five steel layers against the three of the source, so layers 4 and 5 would show up if the
    // copy only overwrote the first three.
    for (int n = 1; n <= 5; ++n) SetLayer(*target, n, Steel, 1);
    const int code = target->boCode;
    target->CopyFrom(*wall, true);
    // The copy takes the contents but not the identity: the target keeps its own code, by which
    // lists find it.
    EXPECT_EQ(target->boCode, code);
    EXPECT_EQ(Materials(*target), (std::vector<int>{Cladding, Batt, Board}));
    // An unused layer reads 0 in the words but -1 in its layer object.
    EXPECT_EQ(target->LayerMaterial(4), 0);
    EXPECT_EQ(target->Layer(4)->clMaterial, -1);
}

// A stream of an old version: the published properties, then only the material and thickness words.
std::string OldStream(int version) {
    auto old = TCnsDividing::make(nullptr, true);
    old->boName = "Old floor";
    // boExtCode doubles as the version of the stream, so setting it to 0 or 1 makes the reader
    // expect the old layout.
    old->boExtCode = version;
    old->coNumLayers = 2;
    MemoryStream s;
    // Writes the published properties only; WriteToStream would add the layer data in the present
    // layout.
    WriteComponent(s, *old);
    // One pair of material and thickness for each of the two layers announced by coNumLayers.
    s.WriteInt32(Board);
    s.WriteInt32(19);
    s.WriteInt32(Batt);
    s.WriteInt32(75);
    return s.BytesAsString();
}

TEST_F(ConstructionBaseTest, Version0And1StreamsReadIntoLayerObjectsAndAreWrittenAsVersion2) {
    for (int version : {0, 1}) {
        auto floor = ReadBack<TCnsDividing>(OldStream(version));
        EXPECT_EQ(floor->boExtCode, 2) << version;
        EXPECT_EQ(floor->Layer(1)->clMaterial, Board);
        EXPECT_EQ(floor->Layer(1)->clThickness, 19);
        EXPECT_EQ(floor->Layer(2)->clMaterial, Batt);
        EXPECT_EQ(floor->Layer(2)->clThickness, 75);
        EXPECT_EQ(floor->LayerThickness(2), 75);
        // Once read, the object is version 2, so writing it gives the new layout, which must then
        // survive a second round trip unchanged.
        const std::string upgraded = StreamOf(*floor);
        auto again = ReadBack<TCnsDividing>(upgraded);
        EXPECT_EQ(again->Layer(2)->clMaterial, Batt);
        EXPECT_EQ(StreamOf(*again), upgraded);
    }
    // The external kind leaves the upgrade to the base, which does the same.
    auto old = TCnsExternal::make(nullptr, true);
    old->boExtCode = 1;
    old->coNumLayers = 1;
    MemoryStream s;
    WriteComponent(s, *old);
    s.WriteInt32(Steel);
    s.WriteInt32(1);
    auto wall = ReadBack<TCnsExternal>(s.BytesAsString());
    EXPECT_EQ(wall->boExtCode, 2);
    EXPECT_EQ(wall->Layer(1)->clMaterial, Steel);
}

TEST_F(ConstructionBaseTest, ADamagedLayerCountIsAStreamError) {
    auto wall = TCnsExternal::make(nullptr, true);
    // One more than the ten layers a construction can hold. The reader has to refuse the count
    // before using it to reach layer objects.
    wall->coNumLayers = 11;
    MemoryStream s;
    WriteComponent(s, *wall);
    auto back = TCnsExternal::make(nullptr, false);
    s.Rewind();
    EXPECT_THROW(back->ReadFromStream(s, true), StreamError);
    // Drops the last four bytes, which are the thickness word of the second layer, so the stream
    // ends in the middle of a pair.
    MemoryStream truncated(OldStream(0).substr(0, OldStream(0).size() - 4));
    auto floor = TCnsDividing::make(nullptr, false);
    EXPECT_THROW(floor->ReadFromStream(truncated, true), StreamError);
}

TEST_F(ConstructionBaseTest, InsertDeleteAndRemoveLayers) {
    ScopedRecordingUI ui;
    auto wall = Wall();
    // Inserting at 2 moves the old layers 2 and 3 up by one, in the words as well as in the layer
    // objects.
    wall->InsertLayer(2, Steel, 1);
    EXPECT_EQ(Materials(*wall), (std::vector<int>{Cladding, Steel, Batt, Board}));
    // A new layer starts with its effective thickness equal to its real one; without bridging
    // there is nothing to change it.
    EXPECT_EQ(wall->Layer(2)->EffectiveThickness[hfDown], 1);
    EXPECT_EQ(wall->LayerMaterial(3), Batt);
    wall->InsertLayer(5, Timber, 5);  // after the last
    EXPECT_EQ(Materials(*wall), (std::vector<int>{Cladding, Steel, Batt, Board, Timber}));
    // The wall has five layers by now, so 6 would still append and 7 would leave a gap. This is
    // refused with a message, and the count stays at five.
    wall->InsertLayer(7, Timber, 5);  // beyond count + 1
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message, "Error: Cannot add layer to Brick veneer");
    EXPECT_EQ(wall->coNumLayers, 5);
    wall->DeleteLayer(2);
    EXPECT_EQ(Materials(*wall), (std::vector<int>{Cladding, Batt, Board, Timber}));
    // DeleteLayer also clears the place that became free at the end, unlike RemoveLayer below.
    EXPECT_EQ(wall->Layer(5)->clMaterial, -1);
    EXPECT_EQ(wall->LayerMaterial(5), 0);
    // The remaining layers are 20 + 90 + 10 + 5 = 125 mm, and the total is given in metres.
    EXPECT_NEAR(wall->GetTotalThickness(), 0.125, 1e-12);
    wall->RemoveLayer(1);
    EXPECT_EQ(Materials(*wall), (std::vector<int>{Batt, Board, Timber}));
    EXPECT_EQ(wall->Layer(4)->clMaterial, Timber);  // the vacated layer keeps its contents
    // Three layers are left, so 4 is past the end. Deleting there throws, as does inserting at
    // position 0, whereas inserting too far up only gives a message.
    EXPECT_THROW(wall->DeleteLayer(4), InternalError);
    EXPECT_THROW(wall->InsertLayer(0, Steel, 1), InternalError);
}

TEST_F(ConstructionBaseTest, AFullConstructionRefusesAnotherLayer) {
    ScopedRecordingUI ui;
    auto wall = Wall();
    // Fills layers 4 to 10, each with a different thickness, so a shift of the layers would show
    // in the stream comparison.
    for (int n = 4; n <= 10; ++n) SetLayer(*wall, n, Board, n);
    const std::string before = StreamOf(*wall);
    wall->InsertLayer(3, Steel, 1);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message, "Error: Cannot add layer to Brick veneer");
    // The refusal must come before any layer is moved; a check made after the shifting would lose
    // the last layer.
    EXPECT_EQ(StreamOf(*wall), before);
}

// The same cards, byte for byte, whether the deck goes to a file or into memory.
TEST_F(ConstructionBaseTest, ConstructionCardsMatchTheirGoldenText) {
  for (const bool toFile : {true, false}) {
    SCOPED_TRACE(toFile ? "file deck" : "memory deck");
    auto& state = toFile ? OpenDeck() : OpenMemoryDeck();
    // The context selects which entry of EngineNumber goes on the card, so it has to be set
    // together with the number of the construction.
    state.ConstructionContext = ucExternal;
    auto wall = Wall();
    wall->EngineNumber[ucExternal] = 41;
    wall->coAreaInUse = 25.04f;
    wall->Layer(2)->EffectiveThickness[hfMean] = 77.628f;  // a bridged layer's effective thickness
    state.ConstructionCardLabel = "EXTERNAL WALL: ";
    wall->WriteConstructionData(false);

    // A floor between zones: reversed layers, then the ceiling card with its number offset.
    auto floor = TCnsDividing::make(nullptr, true);
    floor->boName = "Timber floor";
    SetLayer(*floor, 1, Board, 19);
    SetLayer(*floor, 2, Batt, 90);
    SetLayer(*floor, 3, Board, 10);
    floor->EngineNumber[ucBetweenZones] = 95;
    // "12345.6" has seven characters and the area field six columns. The card is still written,
    // and the misfit is noted in the deck's data-check messages.
    floor->coAreaInUse = 12345.6f;  // too wide for its field
    state.ConstructionContext = ucBetweenZones;
    state.ConstructionCardLabel = "FLOOR:";
    // true writes the layers in reverse order, for the side of the floor seen from the other zone.
    floor->WriteConstructionData(true);
    // The offset belongs to the shared deck state and stays in force until it is set back, as is
    // done before the internal wall.
    state.ConstructionNumberOffset = 20;
    state.ConstructionCardLabel = "CEILING:";
    // This value fits its field, so the single message expected at the end is the one from the
    // floor card.
    floor->coAreaInUse = 8.25f;
    floor->WriteConstructionData(false);

    // A construction of layer words only (its layer objects hold no material).
    state.ConstructionNumberOffset = 0;
    state.ConstructionContext = ucBetweenZones;
    state.ConstructionCardLabel = "INTERNAL WALL: ";
    TCnsDividing* gap = host.walls->AddGapConstruction("Roofspace - ToAbove", 909);
    gap->EngineNumber[ucBetweenZones] = 121;
    gap->WriteConstructionData(false);
    EXPECT_EQ(Deck(), Golden("construction_cards.txt"));
    // The misfit is kept with the deck and must not appear in the program's own list.
    EXPECT_TRUE(Program().DataCheckMessages.empty());
    ASSERT_EQ(state.DataCheckMessages.size(), 1u);
    EXPECT_EQ(state.DataCheckMessages[0],
              "Construction card FLOOR:Timber floor: the value 12345.6 does not fit in 6 columns");
  }
}

TEST_F(ConstructionBaseTest, TheSecondDeckGetsWindowAndFloorCardsWhenEnabled) {
    // Set before the deck is opened, so that the second file is there when the cards are written.
    Program().Scratch2Enabled = true;
    auto& state = OpenDeck();
    auto floor = TCnsDividing::make(nullptr, true);
    floor->boName = "Slab";
    SetLayer(*floor, 1, 44, 100);
    floor->EngineNumber[ucExternal] = 61;
    floor->coAreaInUse = 100;
    // The label decides which cards are repeated in the second deck: FLOOR and WINDOW appear in
    // SCRATCH2, while ROOF goes to the main deck only.
    state.ConstructionCardLabel = "FLOOR: ";
    floor->WriteConstructionData(true);
    state.ConstructionCardLabel = "ROOF: ";
    floor->WriteConstructionData(false);
    state.ConstructionCardLabel = "WINDOW: ";
    floor->WriteConstructionData(false);
    EXPECT_EQ(Deck("SCRATCH2"), "C \nC 2N 61FLOOR: Slab  Area:  100.0\n"
                                " 2N 61WINDOW: Slab  Area:  100.0\nC        SystemU SysSHGC\n 2 61   ");
    // The floor is written reversed and the roof is not, yet their layer lines are equal, because
    // a single layer reads the same both ways.
    EXPECT_EQ(Deck(), " 2N 61FLOOR: Slab  Area:  100.0\n 2 61    44 100\n"
                      " 2N 61ROOF: Slab  Area:  100.0\n 2 61    44 100\n"
                      " 2N 61WINDOW: Slab  Area:  100.0\n"
                      "C                                             File     System FrameU FrameF FrameA\n"
                      " 2 61    44 100\n");
}

TEST_F(ConstructionBaseTest, AreaInUseGoesToThePartsOfASplitConstruction) {
    auto floor = TCnsDividing::make(nullptr, true);
    // Without an air gap the area is simply stored; the 12 remains as a marker for the check after
    // the split.
    floor->SetcoAreaInUse(12);
    EXPECT_EQ(floor->coAreaInUse, 12);
    auto upper = TCnsDividing::make(nullptr, true);
    auto lower = TCnsDividing::make(nullptr, true);
    floor->HasAirGap = true;
    floor->UpperPart = upper.get();
    floor->LowerPart = lower.get();
    floor->InUse[ucBetweenZones] = true;
    // Once split, the floor hands its area to both parts, each getting the full 30 and not a
    // share. Its in-use mark moves to them as well, so the floor itself no longer counts as used.
    floor->SetcoAreaInUse(30);
    EXPECT_EQ(floor->coAreaInUse, 12);
    EXPECT_FALSE(floor->InUse[ucBetweenZones]);
    EXPECT_EQ(upper->coAreaInUse, 30);
    EXPECT_EQ(lower->coAreaInUse, 30);
    EXPECT_TRUE(upper->InUse[ucBetweenZones]);
    EXPECT_TRUE(lower->InUse[ucBetweenZones]);
}

TEST_F(ConstructionBaseTest, ListsLookUpAndMakeGeneratedConstructions) {
    ScopedRecordingUI ui;
    // A generated construction belongs to the list and gets a code of its own, by which it can be
    // looked up at once.
    TCnsExternal* skin = host.roofs->AddGenerated("Tin-Skin");
    EXPECT_TRUE(skin->Generated);
    EXPECT_EQ(skin->Owner(), host.roofs.get());
    EXPECT_EQ(host.roofs->getBOByBoCode(skin->boCode, true), skin);
    // An unknown code gives null together with a message that names the list class, so external
    // and dividing lists can be told apart.
    EXPECT_EQ(host.roofs->getBOByBoCode(-3, true), nullptr);
    EXPECT_EQ(host.floors->getBOByBoCode(-4, true), nullptr);
    ASSERT_EQ(ui.ui.messages.size(), 2u);
    EXPECT_EQ(ui.ui.messages[0].message, "Internal error: TCnsExternals.getBOByBoCode - boCode(-3) not on list");
    EXPECT_EQ(ui.ui.messages[1].message, "Internal error: TCnsDividings.getBOByBoCode - boCode(-4) not on list");
    // The given material sits between two layers of material 999, and its own thickness is 0.
    TCnsDividing* gap = host.floors->AddGapConstruction("Subfloor - ToBelow", 912);
    EXPECT_EQ(gap->coNumLayers, 3);
    EXPECT_EQ(gap->LayerMaterial(1), 999);
    EXPECT_EQ(gap->LayerMaterial(2), 912);
    EXPECT_EQ(gap->LayerMaterial(3), 999);
    EXPECT_EQ(gap->LayerThickness(2), 0);
    // The list decides which class it makes, so callers need not know the kind of construction it
    // holds.
    auto made = host.floors->NewItem(false);
    EXPECT_EQ(made->ClassName(), "TCnsDividing");
}

}  // namespace
