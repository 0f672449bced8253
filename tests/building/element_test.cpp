// The element base and the element lists: construction links and numbers, the card start, the
// responses to the element actions, the list dispatch, streams, clipboard and fresh codes.
#include <gtest/gtest.h>

#include <set>

#include "building/rounding.h"
#include "constructions/opaqueconstruction.h"
#include "deckfiles.h"
#include "platform/clipboard.h"
#include "config/globals.h"
#include "platform/userinterface.h"
#include "testelements.h"
#include "testutil.h"

using namespace zor;
using namespace zortest;

namespace {

// A fresh program state before the user-interface and clipboard seams below are installed in it.
struct FreshProgram {
    // ResetProgram puts the program-wide state back, so a test starts without the messages,
    // defaults or settings that an earlier test left behind.
    FreshProgram() {
        ResetProgram();
    }
    ~FreshProgram() {
        ResetProgram();
    }
};

// Fixture with one element list per test. The list is only handed the address of primary, so
// primary is declared before list and is destroyed after it.
class Elements : public ::testing::Test {
protected:
    // The list must know its construction list and its zone before elements are added: Add copies
    // zone 500 into elements that have none, and construction codes are looked up through the
    // owning list.
    void SetUp() override {
        list->PrimaryConstructions = primary.get();
        list->ParentZoneCode = 500;
    }
    // A construction of the primary (or another) list with an engine number in the external context.
    TCnsExternal* Construction(TCnsExternals& in, int engineNumber) {
        // Add takes the new object over and returns a base pointer, hence the cast. The caller
        // gets a plain pointer that is good only while the list holds the object.
        auto* c = static_cast<TCnsExternal*>(in.Add(in.NewItem(true)));
        c->EngineNumber[ucExternal] = engineNumber;
        return c;
    }
    // The setters also give the element its area, length x height, so a test that wants some other
    // area has to assign elArea after this call. The list owns the element.
    TTestElement* Element(float length, float height) {
        TTestElement* e = list->AddNew();
        e->SetelLength(length);
        e->SetelHeight(height);
        return e;
    }
    // What Write puts into both decks while the cards of zone ZoneNumber are written, and the
    // field errors it raises.
    struct Written {
        std::string deck, deck2;
        std::vector<std::string> errors;
    };
    // Runs write between opening and closing an in-memory deck. The zone number has to be set
    // first, because the start of a card takes it from the deck and not from the element.
    template <class Write>
    Written Cards(int ZoneNumber, Write write) {
        OpenMemoryDeck().CurrentZoneNumber = ZoneNumber;
        write();
        Written w;
        // Closing a deck hands back the text collected for it. Both decks are closed on each run,
        // so a test can also prove that a deck stayed empty.
        w.deck = CloseDeckFiles("scratch");
        w.deck2 = CloseDeckFiles("SCRATCH2");
        w.errors = Deck().DataCheckMessages;
        return w;
    }

    // The order of these members matters. They are built top to bottom, so the reset comes before
    // the recording interface and the clipboard are installed; they are destroyed bottom to top,
    // so the second reset comes after the lists and both seams are gone.
    FreshProgram fresh;
    ScopedRecordingUI ui;
    ScopedMemoryClipboard clipboard;
    std::unique_ptr<TCnsExternals> primary = TCnsExternals::make(nullptr);
    std::unique_ptr<TTestElements> list = TTestElements::make(nullptr);
};

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // The halves here are exact in binary, so they are true ties: 2.5 lies midway between 2 and 3
    // and goes to 2, while 3.5 goes to 4. The rows 2.49 and 2.51 show that other values go to the
    // nearest integer.
    const struct {
        double x;
        int expected;
    } cases[] = {{2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {-2.5, -2}, {-3.5, -4}, {2.49, 2}, {2.51, 3}, {7.0, 7}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.expected) << c.x;
    // 3e9 is above 2147483647, the largest 32-bit int, so the function raises an error instead of
    // returning an overflowed number.
    EXPECT_THROW(RoundHalfEven(3e9), RangeError);
}

TEST_F(Elements, CardStartsWithZoneAndConstructionNumber) {
    TTestElement* none = Element(1, 1);
    TTestElement* found = Element(1, 1);
    // The element stores the construction's boCode, not its engine number. Writing the card turns
    // the code into EngineNumber[ucExternal], here 23.
    found->elConstruction = Construction(*primary, 23)->boCode;
    // After the leading " 3" come the zone and the construction number, each right-aligned in
    // three columns: zone 4 gives "  4". An element without construction prints 0, and does so
    // without a message.
    EXPECT_EQ(Cards(4, [&] { none->WriteScratch(); }).deck, " 3  4  0");
    EXPECT_EQ(Cards(4, [&] { found->WriteScratch(); }).deck, " 3  4 23");
    EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(Elements, AFieldTooWideForItsColumnsIsRefusedNotShifted) {
    TTestElement* e = Element(1, 1);
    e->boName = "Roof 1";
    const Written w = Cards(1234, [&] { e->WriteScratch(); });
    // 1234 needs four columns and has three. The asterisks keep the width of the field, so the
    // construction number still stands in columns 6 to 8, where a reader with fixed columns looks
    // for it.
    EXPECT_EQ(w.deck, " 3***  0");
    ASSERT_EQ(w.errors.size(), 1u);
    EXPECT_EQ(w.errors[0], "Element card Roof 1: the value 1234 does not fit in 3 columns");
}

TEST_F(Elements, ConstructionIsLookedUpInThePrimaryThenTheSecondaryList) {
    auto secondary = TCnsExternals::make(nullptr);
    list->SecondaryConstructions = secondary.get();
    TTestElement* e = Element(1, 1);
    TCnsExternal* second = Construction(*secondary, 16);
    e->elConstruction = second->boCode;
    // The primary list is empty here, so the lookup has to go on to the secondary one.
    EXPECT_EQ(e->GetConstruct(), second);
    // The index is the engine number of the construction found, 16, and not its position in the
    // list, which would be 0.
    EXPECT_EQ(e->GetConstructIndex(), 16);
    EXPECT_TRUE(ui.ui.messages.empty());

    // In neither list: the secondary list complains and the element has no construction number.
    e->elConstruction = 9999;
    EXPECT_EQ(e->GetConstruct(), nullptr);
    EXPECT_EQ(e->GetConstructIndex(), 0);
    // Both calls above look the code up, so more than one message may have been recorded; only the
    // text of the first is compared.
    ASSERT_FALSE(ui.ui.messages.empty());
    EXPECT_EQ(ui.ui.messages[0].message, "Internal error: TConstructions.getByBoCode - boCode(9999) not on list");

    // Without a secondary list a miss is silent.
    ui.ui.messages.clear();
    list->SecondaryConstructions = nullptr;
    EXPECT_EQ(e->GetConstructIndex(), 0);
    EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(Elements, AnElementOutsideAnElementListIsAnInternalError) {
    auto loose = TTestElement::make(nullptr);
    EXPECT_EQ(loose->GetConstruct(), nullptr);  // no construction: nothing to look up
    // The owner matters only once a construction code is set. With the default of -1 the call
    // above returned null before it asked for a list.
    loose->elConstruction = 5;
    try {
        loose->GetConstruct();
        FAIL() << "no assertion";
    } catch (const InternalError& e) {
        EXPECT_STREQ(e.what(), "GetConstructIndex: Owner not a TElements");
    }
    try {
        loose->GetConstructExtAbsorbtance();
        FAIL() << "no assertion";
    } catch (const InternalError& e) {
        // The property getters make the same check of the owner, but this one puts its own name
        // into the message.
        EXPECT_STREQ(e.what(), "GetConstructExtAbsorbtance: Owner not a TElements");
    }
}

TEST_F(Elements, AreaSumRoundsHalvesToEven) {
    for (float area : {2.5f, 3.5f, 0.5f}) {
        TTestElement* e = Element(0, 0);
        e->elArea = area;
    }
    int sum = 0;
    list->IterateElements(eaAreaSum, ekRoofs, 1, sum);
    // 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0, so 6 in total. Rounding halves up would give 3 + 4
    // + 1 = 8, so the test tells the two rules apart.
    EXPECT_EQ(sum, 2 + 4 + 0);
}

TEST_F(Elements, CountActionAddsTheListCountForKindsOtherThanWindows) {
    Element(1, 1);
    Element(1, 1);
    // Starting from 10 shows that the action adds to the sum rather than overwriting it: 10 + 2 =
    // 12. A caller must therefore clear the sum itself, as is done before the next count.
    int sum = 10;
    list->IterateElements(eaCount, ekRoofs, 1, sum);
    EXPECT_EQ(sum, 12);
    // For kind 0 the elements answer themselves: an element adds nothing, an opening one.
    sum = 0;
    list->IterateElements(eaCount, ekWindows, 1, sum);
    EXPECT_EQ(sum, 0);
    auto openings = TTestOpenings::make(nullptr);
    auto* opening = static_cast<TTestOpening*>(openings->Add(TTestOpening::make(nullptr)));
    opening->IterateOpening(eaCount, sum, 1);
    opening->IterateOpening(eaAreaSum, sum, 1);
    // Counting adds 1 for the opening. The area action then adds nothing, since the opening was
    // given no length or height.
    EXPECT_EQ(sum, 1);
}

TEST_F(Elements, MarkModelledThenMarkUsedSetsTheInUseFlagOfTheElementsContext) {
    TCnsExternal* c = Construction(*primary, 21);
    auto read = list->NewItem(false);  // as read from a stream: not modelled
    // NewItem returns a pointer to a more general type than Add accepts, so ownership is released
    // and wrapped again at once as a TElement.
    auto* e = static_cast<TTestElement*>(list->Add(std::unique_ptr<TElement>(static_cast<TElement*>(read.release()))));
    e->elConstruction = c->boCode;
    int sum = 0;
    e->IterateAction(eaMarkConstructionUsed, sum, 1);
    // An element that is not modelled leaves its construction unmarked, so eaMarkModelled has to
    // run before eaMarkConstructionUsed.
    EXPECT_EQ(c->InUse, (std::array<bool, 4>{false, false, false, false}));
    list->IterateElements(eaMarkModelled, ekAll, 1, sum);
    list->IterateElements(eaMarkConstructionUsed, ekAll, 1, sum);
    EXPECT_TRUE(e->Modelled);
    // Only the flag at index 2, that of the element's own context, is set; the other three must
    // stay as they were.
    EXPECT_EQ(c->InUse, (std::array<bool, 4>{false, false, true, false}));
}

TEST_F(Elements, AreaInUseAddsEachElementsArea) {
    TCnsExternal* c = Construction(*primary, 21);
    for (float length : {2.0f, 3.0f}) Element(length, 2.5f)->elConstruction = c->boCode;
    // Its area of 100 must go nowhere, and the missing construction must not stop the run through
    // the list.
    Element(10, 10);  // no construction
    int sum = 0;
    list->IterateElements(eaAddAreaInUse, ekAll, 1, sum);
    // 2 x 2.5 + 3 x 2.5 = 12.5. The total is gathered in the construction's own float field and
    // not in the integer sum, so the half is kept.
    EXPECT_FLOAT_EQ(c->coAreaInUse, 12.5f);
}

TEST_F(Elements, DeleteTemporaryRemovesOnlyDerivedElements) {
    TTestElement* a = Element(1, 1);
    TTestElement* derived1 = Element(2, 1);
    TTestElement* b = Element(3, 1);
    TTestElement* derived2 = Element(4, 1);
    // The derived elements stand at positions 1 and 3, between and after the originals, so removal
    // must cope with the list closing up as it goes.
    derived1->Derived = derived2->Derived = true;
    // With the code shared, deleting by code could take the original a instead. The removal has to
    // pick the object itself.
    derived1->boCode = a->boCode;  // a derived element that took its original's code
    list->DeleteTemporary();
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetItem(0), a);
    EXPECT_EQ(list->GetItem(1), b);
}

TEST_F(Elements, AddGivesTheListsZoneAndParentOnlyWhenUnset) {
    auto openings = TTestOpenings::make(nullptr);
    openings->ParentZoneCode = 7;
    openings->ParentCode = 70;
    auto* fresh = static_cast<TTestOpening*>(openings->Add(TTestOpening::make(nullptr)));
    auto own = TTestOpening::make(nullptr);
    // These are set before Add, because Add is the moment at which the list fills in its zone and
    // parent code; values already present are left alone.
    own->elParentZone = 8;
    own->toParent = 80;
    auto* kept = static_cast<TTestOpening*>(openings->Add(std::move(own)));
    EXPECT_EQ(fresh->elParentZone, 7);
    EXPECT_EQ(fresh->toParent, 70);
    EXPECT_EQ(kept->elParentZone, 8);
    EXPECT_EQ(kept->toParent, 80);
    // AddNew follows the same rule and takes zone 500, set on the list in SetUp.
    EXPECT_EQ(list->AddNew()->elParentZone, 500);
}

TEST_F(Elements, NewElementDefaults) {
    TTestElement* e = list->AddNew();
    EXPECT_TRUE(e->Modelled);
    EXPECT_TRUE(e->elHasInsectScreens);
    EXPECT_TRUE(e->elOpeningIsControlled);
    EXPECT_FALSE(e->Removed || e->Derived);
    // -1 stands for "no construction", and likewise for "no shade"; 0 is not used for this in a
    // new element.
    EXPECT_EQ(e->elConstruction, -1);
    EXPECT_EQ(e->exFixedShade, -1);
    EXPECT_GT(e->boCode, 0);
    // Passing false makes an object that is about to be read from a stream. The modelled and
    // insect screen flags then start false, while elOpeningIsControlled starts true in both cases.
    auto read = TTestElement::make(nullptr, false);
    EXPECT_FALSE(read->Modelled);
    EXPECT_FALSE(read->elHasInsectScreens);
    EXPECT_TRUE(read->elOpeningIsControlled);
}

TEST_F(Elements, LengthOnlyElementKeepsItsAreaThroughStreamAndCopy) {
    TTestElement* e = Element(4, 0);
    e->elArea = 12.5f;  // the area of a roof or floor entered on its own
    e->boName = "Roof 1";
    const Bytes written = ObjectStream(*e, true);

    auto read = TTestElement::make(nullptr, false);
    MemoryStream s(written);
    read->ReadFromStream(s, true);
    // Length x height would be 4 x 0 = 0, so 12.5 can only come from a stored area. Reading must
    // not work it out again from the sizes.
    EXPECT_FLOAT_EQ(read->elArea, 12.5f);
    EXPECT_FLOAT_EQ(read->elLength, 4.0f);
    // Writing the object that was read and comparing bytes also covers the stored fields that the
    // test does not name.
    EXPECT_EQ(ObjectStream(*read, true), written);

    TTestElement* copy = Element(9, 9);
    // The target starts as 9 x 9 = 81, so a value of 12.5 afterwards must have come from the
    // source.
    copy->CopyFrom(*e, true);
    EXPECT_FLOAT_EQ(copy->elArea, 12.5f);
    EXPECT_EQ(copy->boName, "Roof 1");

    // A stored area of 0 reads back as 0 even with a length and a height.
    TTestElement* zero = Element(2, 3);
    zero->elArea = 0;
    copy->CopyFrom(*zero, true);
    // 2 x 3 would give 6. A stored 0 is a real value here and not a sign that the area should be
    // derived.
    EXPECT_FLOAT_EQ(copy->elArea, 0.0f);

    // An element whose area is length x height follows its length and height.
    auto opening = TTestOpening::make(nullptr);
    opening->SetelLength(1.5f);
    opening->SetelHeight(2.0f);
    auto openingRead = TTestOpening::make(nullptr, false);
    MemoryStream os(ObjectStream(*opening, true));
    openingRead->ReadFromStream(os, true);
    EXPECT_FLOAT_EQ(openingRead->GetelArea(), 3.0f);
}

TEST_F(Elements, WriteReadWriteIsByteIdentical) {
    auto host = TTestHost::make(nullptr);
    host->boName = "Wall";
    host->SetelLength(5);
    host->SetelHeight(2.4f);
    // The fields get values unlike those of a new object. A field that was written but not read
    // back would otherwise keep its default and could go unnoticed.
    host->elConstruction = 33;
    host->elMatched = true;
    host->elOpeningArea = 1.25f;
    host->elCloseable = true;
    host->exAzimuth = 270;
    host->exFixedShade = 4;
    host->exPitch = 90;
    for (int i = 0; i < 2; ++i) {
        auto* opening = static_cast<TTestOpening*>(host->Openings->Add(TTestOpening::make(nullptr)));
        opening->SetelLength(1.0f + i);
        opening->SetelHeight(1.2f);
    }
    const Bytes written = ObjectStream(*host, true);
    auto read = TTestHost::make(nullptr, false);
    MemoryStream s(written);
    read->ReadFromStream(s, true);
    EXPECT_EQ(read->Openings->GetCount(), 2);
    EXPECT_EQ(read->exAzimuth, 270);
    EXPECT_EQ(ObjectStream(*read, true), written);

    auto partition = TTestPartition::make(nullptr);
    partition->elArea = 7.5f;
    auto partitionRead = TTestPartition::make(nullptr, false);
    MemoryStream ps(ObjectStream(*partition, true));
    partitionRead->ReadFromStream(ps, true);
    EXPECT_EQ(ObjectStream(*partitionRead, true), ObjectStream(*partition, true));
}

TEST_F(Elements, RenewCodesLeavesNoCodeTwiceAndKeepsNestedReferences) {
    auto hosts = TTestHosts::make(nullptr);
    TTestHost* host = static_cast<TTestHost*>(hosts->Add(TTestHost::make(nullptr)));
    // The nested list needs the host's code before openings are added, since Add copies ParentCode
    // into toParent.
    host->Openings->ParentCode = host->boCode;
    for (int i = 0; i < 2; ++i) host->Openings->Add(TTestOpening::make(nullptr));
    hosts->CopyToClipboard(true);
    hosts->PasteFromClipboard(true);  // the pasted copy carries the original's codes
    ASSERT_EQ(hosts->GetCount(), 2);
    hosts->RenewCodes(1);

    std::set<int> codes;
    int total = 0;
    for (TBunObject* item : *hosts) {
        auto* h = static_cast<TTestHost*>(item);
        codes.insert(h->boCode);
        ++total;
        for (TBunObject* o : *h->Openings) {
            codes.insert(o->boCode);
            ++total;
            // When a host gets a new code, the references of its openings must change with it, or
            // they would point at the other host.
            EXPECT_EQ(static_cast<TTestOpening*>(o)->toParent, h->boCode);
        }
    }
    // Two hosts with two openings each make 2 + 4 = 6 objects. The set drops duplicates, so equal
    // sizes below mean that no code occurs twice.
    EXPECT_EQ(total, 6);
    EXPECT_EQ(static_cast<int>(codes.size()), total);
    EXPECT_EQ(hosts->GetItem(0), host);
    EXPECT_EQ(static_cast<TTestOpening*>(host->Openings->GetItem(0))->toParent, host->boCode);
}

TEST_F(Elements, ElementsAndListsTravelUnderTheirClipboardFormats) {
    TTestElement* e = Element(3, 0);
    e->elArea = 6;
    e->CopyToClipboard(true);
    // The clipboard format is the class name, so a single element and a whole list lie under
    // different names and are not mistaken for each other.
    EXPECT_TRUE(clipboard.clipboard().Has("TTestElement"));
    auto pasted = TTestElement::make(nullptr);
    pasted->PasteFromClipboard(true);
    EXPECT_FLOAT_EQ(pasted->elArea, 6.0f);
    list->CopyToClipboard(true);
    EXPECT_TRUE(clipboard.clipboard().Has("TTestElements"));
}

TEST_F(Elements, SecondDeckNamesTheSplitPartWhenTheConstructionHasNoNumber) {
    // Engine number 0 means that the construction has no number of its own, which sends the second
    // deck to its parts.
    TCnsExternal* whole = Construction(*primary, 0);
    TCnsExternal* upper = Construction(*primary, 37);
    TCnsExternal* lower = Construction(*primary, 38);
    whole->UpperPart = upper;
    whole->LowerPart = lower;
    TTestElement* e = Element(1, 1);
    e->elConstruction = whole->boCode;
    // With both parts present the upper one wins, so the card carries 37 and not 38; the lower
    // part is taken only when the upper is null.
    EXPECT_EQ(Cards(12, [&] { e->WriteScratch2(); }).deck2, " 3 12 37");
    whole->UpperPart = nullptr;
    EXPECT_EQ(e->GetSplitConstruct(), lower);

    // Without construction the user is told, and the part number is 0.
    e->elConstruction = -1;
    EXPECT_EQ(Cards(12, [&] { e->WriteScratch2(); }).deck2, " 3 12  0");
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message, "Missing element construction!");
}

TEST_F(Elements, ListWritesModelledElementsAndRoofsOnTheSecondDeck) {
    Element(1, 1)->elConstruction = Construction(*primary, 31)->boCode;
    TTestElement* notModelled = Element(1, 1);
    notModelled->elConstruction = Construction(*primary, 32)->boCode;
    notModelled->Modelled = false;
    // With the second deck switched on, its staying empty below is due to the kind of the elements
    // and not to the switch.
    Program().Scratch2Enabled = true;
    int sum = 0;
    const Written w = Cards(3, [&] { list->IterateElements(eaWriteCards, ekAll, 3, sum); });
    // Only the modelled element's 31 appears. The other element has a valid construction, 32, but
    // writes no card.
    EXPECT_EQ(w.deck, " 3  3 31");
    // The base second deck holds only roofs, and the list holds none.
    EXPECT_EQ(w.deck2, "");
}

TEST_F(Elements, PartitionWritesItsOwnCardsOnTheWriteAction) {
    auto partitions = TTestPartitions::make(nullptr);
    auto* p = static_cast<TElement*>(partitions->Add(TTestPartition::make(nullptr)));
    int sum = 0;
    const Written modelled = Cards(2, [&] { p->IterateAction(eaWriteCards, sum, 2); });
    EXPECT_EQ(modelled.deck, " 3  2 -1");  // a partition without construction has number -1
    EXPECT_EQ(modelled.deck2, "");
    // The Modelled flag decides which deck gets the partition's card: the first when it is set,
    // the second when it is not. The same card appears in one deck only.
    p->Modelled = false;
    Program().Scratch2Enabled = true;
    const Written second = Cards(2, [&] { p->IterateAction(eaWriteCards, sum, 2); });
    EXPECT_EQ(second.deck, "");
    EXPECT_EQ(second.deck2, " 3  2 -1");
}

TEST_F(Elements, ConstructionPropertiesOfExternalElements) {
    TCnsExternal* c = Construction(*primary, 21);
    c->ecAbsorptanceExternal = 60;
    c->ecAbsorptanceInternal = 50;
    c->ecEmissivity = 0.9f;
    c->ecColourExternal = 3;
    c->ecColourInternal = 4;
    TTestElement* e = Element(1, 1);
    e->elConstruction = c->boCode;
    EXPECT_EQ(e->GetConstructExtAbsorbtance(), 60);
    EXPECT_EQ(e->GetConstructIntAbsorbtance(), 50);
    EXPECT_FLOAT_EQ(static_cast<float>(e->GetConstructEmissivity()), 0.9f);
    EXPECT_EQ(e->GetConstructExtColour(), 3);
    EXPECT_EQ(e->GetConstructIntColour(), 4);
    EXPECT_TRUE(ui.ui.messages.empty());
    e->elConstruction = -1;
    // -1 as a result means "no value", and for an element without construction it comes without a
    // message, because there is nothing to look up.
    EXPECT_EQ(e->GetConstructExtAbsorbtance(), -1);
    EXPECT_TRUE(ui.ui.messages.empty());
    e->elConstruction = 4242;  // a dangling reference is reported
    EXPECT_EQ(e->GetConstructIntColour(), -1);
    EXPECT_EQ(ui.ui.messages.size(), 1u);
}

TEST_F(Elements, LookUpByCodeComplainsWithTheListsClassName) {
    TTestElement* e = Element(1, 1);
    EXPECT_EQ(list->getByBoCode(e->boCode, true), e);
    // Both misses return null; the second argument alone decides whether the user is told.
    EXPECT_EQ(list->getByBoCode(-5, false), nullptr);
    EXPECT_TRUE(ui.ui.messages.empty());
    EXPECT_EQ(list->getByBoCode(-5, true), nullptr);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message, "Internal error: TTestElements.getByBoCode - boCode(-5) not on list");
}

TEST(PseudoZones, NamesFollowTheirCodes) {
    EXPECT_STREQ(PseudoZoneName(pzCurrent), "Current");
    EXPECT_STREQ(PseudoZoneName(pzNeighbour), "Neighbour");
    EXPECT_STREQ(PseudoZoneName(pzOutdoorAir), "Outdoor Air");
    EXPECT_STREQ(PseudoZoneName(pzGround), "Ground");
    // A code that names no pseudo zone gives a null pointer and not an empty string, so a caller
    // must test the result before printing it.
    EXPECT_EQ(PseudoZoneName(-1), nullptr);
    EXPECT_EQ(PseudoZoneName(-104), nullptr);
}

}  // namespace
