/*
 * Exercises the base object, its lists and their stream and clipboard transfer through small test
 * classes. The fixture gives a test a reset program, an in-memory clipboard and an empty creation
 * log before its body runs. Objects are usually built by ThingWithChildren, put through one
 * operation and compared by the bytes of their stream, which covers published values, extra data
 * and children together. Codes are drawn from the program's running counter, so creating an object
 * changes shared state, and whether an operation keeps, copies or renews a code is part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include "objects/bunobject.h"
#include "platform/clipboard.h"
#include "config/globals.h"
#include "testclasses.h"
#include "testutil.h"

using namespace zortest;
using zor::ComponentError;
using zor::MemoryStream;
using zor::Program;
using zor::StreamError;

namespace {

class ObjectsTest : public ::testing::Test {
protected:
    // Order matters: the member clipboard exists before SetUp runs, but it has to be installed
    // again after ResetProgram. The log is cleared last, so nothing logged during the reset can
    // reach a test's expectations.
    void SetUp() override {
        zor::ResetProgram();
        zor::SetClipboard(&clipboard.clipboard());  // the reset dropped it
        CreationLog().clear();
    }
    zor::ScopedMemoryClipboard clipboard;
};

// Fills the thing with recognisable values, so a copy that misses a field shows up in the stream
// bytes. Children get values counting up from 10: with two children, index 1 holds 11. The thing's
// own list is passed as owner to each child before the child is moved into it.
std::unique_ptr<TTestThing> ThingWithChildren(int children, const std::string& name) {
    auto t = TTestThing::make(nullptr, true);
    t->boName = name;
    t->ttText = "text of " + name;
    t->ttLines = {"a", "b"};
    t->ttKind = tkBeta;
    t->ttSingle = 1.5f;
    t->extraNumbers = {4, 5};
    for (int i = 0; i < children; ++i) {
        auto c = TTestChild::make(t->Children.get(), true);
        c->chValue = 10 + i;
        t->Children->Add(std::move(c));
    }
    return t;
}

// The object's stream with its code set aside, to compare everything but the code.
Bytes StreamWithCode(TTestThing& t, int code) {
    // The code is part of the stream, so two objects with equal content still differ in bytes
    // until both are written with the same code. The object's own code is put back afterwards,
    // which is why the parameter is not const.
    const int own = t.boCode;
    t.boCode = code;
    Bytes b = ObjectStream(t, true);
    t.boCode = own;
    return b;
}

}  // namespace

TEST_F(ObjectsTest, CreationRunsConstructorsThenInitObjectThenPostConstruction) {
    // Fixes the counter so the codes can be predicted: the first object gets 11, the plain one
    // takes none, the next gets 12 and NewBoCode then draws 13.
    Program().gbLastCode = 10;
    auto d = TTestDerived::make(nullptr, true);
    // Base InitObject runs before the derived one, so the derived class can build on or override
    // base values; AfterCreate follows in the same order once both are done.
    EXPECT_EQ(CreationLog(), (std::vector<std::string>{"TTestDerived()", "TTestThing.InitObject",
                                                        "TTestDerived.InitObject", "TTestThing.AfterCreate",
                                                        "TTestDerived.AfterCreate"}));
    EXPECT_EQ(d->boCode, 11);
    EXPECT_EQ(Program().gbLastCode, 11);
    EXPECT_EQ(d->boExtCode, TTestThing::CurrentVersion);
    EXPECT_EQ(d->tdExtra, 3);
    EXPECT_NE(d->Children, nullptr);

    CreationLog().clear();
    // With false, InitObject is skipped: no code is drawn and tdExtra stays 0 instead of 3. This
    // is the form used for reading, where a preset value would survive if the stream left the
    // property out. The Children list must exist even so, because reading fills it.
    auto plain = TTestDerived::make(nullptr, false);
    EXPECT_EQ(CreationLog(),
              (std::vector<std::string>{"TTestDerived()", "TTestThing.AfterCreate", "TTestDerived.AfterCreate"}));
    EXPECT_EQ(plain->boCode, 0);
    EXPECT_EQ(plain->tdExtra, 0);
    EXPECT_EQ(Program().gbLastCode, 11);
    EXPECT_NE(plain->Children, nullptr);

    auto base = zor::TBunObject::make(nullptr, true);
    EXPECT_EQ(base->boCode, 12);
    base->NewBoCode();
    EXPECT_EQ(base->boCode, 13);
}

TEST_F(ObjectsTest, CopyFromMakesAnExactCopyKeepingTheCode) {
    auto source = ThingWithChildren(2, "Source");
    source->ttText = "";       // at its default in the source ...
    source->ttLines.clear();
    source->ttKind = tkAlpha;
    source->ttSingle = 0;
    auto target = ThingWithChildren(3, "Target");  // ... but not in the target
    target->ttDouble = 7;
    const int targetCode = target->boCode;

    // Values at their default in the source must still overwrite the target's, so the text, lines,
    // kind and ttDouble all go back to their defaults here. CopyComponent, tested further down,
    // behaves differently.
    target->CopyFrom(*source, true);
    EXPECT_EQ(target->boCode, targetCode);
    // Both sides are written with code 1, so the comparison exempts just the top-level code; the
    // children have to match byte for byte.
    EXPECT_EQ(StreamWithCode(*target, 1), StreamWithCode(*source, 1));
    EXPECT_EQ(target->ttText, "");
    EXPECT_TRUE(target->ttLines.empty());
    EXPECT_EQ(target->ttKind, tkAlpha);
    EXPECT_EQ(target->ttDouble, 0.0);
    // Two, not five: a deep copy replaces the target's three children instead of appending to
    // them.
    EXPECT_EQ(target->Children->GetCount(), 2);
    EXPECT_EQ(target->Children->ItemAs<TTestChild>(1)->chValue, 11);

    // Without Deep the owned children are neither copied nor emptied.
    auto shallow = ThingWithChildren(1, "Shallow");
    shallow->CopyFrom(*source, false);
    EXPECT_EQ(shallow->boName, "Source");
    EXPECT_EQ(shallow->Children->GetCount(), 1);
}

// CopyFrom wants the same class on both sides. A derived source is refused by a base target and
// the reverse is refused too, and the byte snapshot shows that the refusal comes before any
// change.
TEST_F(ObjectsTest, CopyFromAnotherClassFailsAndChangesNothing) {
    auto thing = ThingWithChildren(1, "Thing");
    auto derived = TTestDerived::make(nullptr, true);
    const Bytes before = ObjectStream(*thing, true);
    try {
        thing->CopyFrom(*derived, true);
        FAIL() << "no error";
    } catch (const ComponentError& e) {
        EXPECT_STREQ(e.what(), "Object types are incompatible");
    }
    EXPECT_EQ(ObjectStream(*thing, true), before);
    EXPECT_THROW(derived->CopyFrom(*thing, true), ComponentError);
}

TEST_F(ObjectsTest, CreateCopyAndClone) {
    auto source = ThingWithChildren(2, "Source");
    auto owner = TTestThings::make(nullptr);

    // Unlike CopyFrom, which keeps the target's code, CreateCopy makes a new object with a code of
    // its own and the owner passed in.
    auto copy = zor::CreateCopy<TTestThing>(owner.get(), *source, true);
    EXPECT_NE(copy->boCode, source->boCode);
    EXPECT_GT(copy->boCode, 0);
    EXPECT_EQ(copy->Owner(), owner.get());
    EXPECT_EQ(copy->boName, "Source");
    EXPECT_EQ(copy->Children->GetCount(), 2);

    auto derived = TTestDerived::make(owner.get(), true);
    derived->tdExtra = 9;
    // Clone takes no owner and uses that of the original. It returns a base pointer, yet the
    // object has the run-time class of the original, which the static_cast below depends on.
    std::unique_ptr<zor::TBunObject> clone = derived->Clone(true, true);
    EXPECT_EQ(&clone->GetClassInfo(), &TTestDerived::StaticClassInfo());
    EXPECT_EQ(clone->Owner(), owner.get());
    EXPECT_NE(clone->boCode, derived->boCode);
    EXPECT_EQ(static_cast<TTestDerived&>(*clone).tdExtra, 9);
}

TEST_F(ObjectsTest, GetProjectWalksTheOwnerChain) {
    auto loose = TTestThing::make(nullptr, true);
    EXPECT_EQ(loose->GetProject(), nullptr);
    auto list = TTestThings::make(loose.get());
    // The owner given to make is a link for walking upwards; the item is not added to the list,
    // and the unique_ptr still holds it. The walk here goes from list to loose and then ends
    // without meeting a project.
    auto item = TTestThing::make(list.get(), true);
    EXPECT_EQ(item->GetProject(), nullptr);

    auto project = TProject::make(nullptr, true);
    auto things = TTestThings::make(project.get());
    auto inner = TTestThing::make(things.get(), true);
    auto child = TTestChild::make(inner->Children.get(), true);
    EXPECT_EQ(inner->GetProject(), project.get());
    // The longest walk: from the child to inner's Children list, then inner, things and finally
    // the project.
    EXPECT_EQ(child->GetProject(), project.get());
    EXPECT_EQ(project->GetProject(), nullptr);  // starts at the owner
}

TEST_F(ObjectsTest, ListLookups) {
    auto list = TTestThings::make(nullptr);
    for (const char* name : {"Zone 1", "Ärea", "Zone 1", "Bed"}) {
        auto t = TTestThing::make(nullptr, true);
        t->boName = name;
        list->Add(std::move(t));
    }
    EXPECT_EQ(list->GetCount(), 4);
    // Names compare without regard to case, including letters outside ASCII, and must match as a
    // whole. Of the two items named "Zone 1" the first in list order is returned.
    EXPECT_EQ(list->getByBoName("ZONE 1"), list->GetItem(0));
    EXPECT_EQ(list->getByBoName("äREA"), list->GetItem(1));
    EXPECT_EQ(list->getByBoName("Zone"), nullptr);
    // Names are decoded as strictly as the streams decode them: an overlong form or an encoded
    // surrogate never passes for the letters it spells.
    EXPECT_EQ(list->getByBoName("\xC1\x9Aone 1"), nullptr);        // overlong "Z"
    // Decoded loosely, these bytes give 3 * 64 + 4 = 0xC4, the code point of the letter they
    // imitate, and the lookup would find item 1.
    EXPECT_EQ(list->getByBoName("\xE0\x83\x84rea"), nullptr);    // overlong "Ä"
    EXPECT_FALSE(zor::AnsiSameText("\xE0\x81\x82", "b"));       // three-byte overlong "B"
    // The bytes would decode to the surrogate 0xD800. The extra "x" makes sure that two
    // undecodable texts are not taken as equal merely because both fail to decode.
    EXPECT_FALSE(zor::AnsiSameText("\xED\xA0\x80", "\xED\xA0\x80x"));
    EXPECT_TRUE(zor::AnsiSameText("\xED\xA0\x80", "\xED\xA0\x80"));  // invalid bytes compare as bytes
    EXPECT_EQ(list->getByBoCode(list->GetItem(3)->boCode), list->GetItem(3));
    EXPECT_EQ(list->getByBoCode(-1), nullptr);
    // The items were made without an owner, so Add is what sets it.
    EXPECT_EQ(list->GetItem(0)->Owner(), list.get());

    std::vector<std::string> names{"old"};
    // GetNames replaces the vector's content, so "old" is gone.
    list->GetNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Zone 1", "Ärea", "Zone 1", "Bed"}));

    // The code is read first because the delete destroys the item. Deleting an unknown code such
    // as 999999 does nothing and raises no error.
    const int code = list->GetItem(1)->boCode;
    list->DeleteByBoCode(code);
    list->DeleteByBoCode(999999);
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->getByBoCode(code), nullptr);

    list->Move(2, 0);
    list->GetNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Bed", "Zone 1", "Zone 1"}));
    // The comparison tells whether a goes before b, so using > sorts in descending order and "Bed"
    // ends up last.
    list->Sort([](const zor::TBunObject* a, const zor::TBunObject* b) { return a->boName > b->boName; });
    list->GetNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Zone 1", "Zone 1", "Bed"}));

    // Extract hands the item to the caller and takes it out of the list. Two items remain at
    // indexes 0 and 1, so asking for index 2 throws.
    std::unique_ptr<zor::TBunObject> taken = list->Extract(0);
    EXPECT_EQ(taken->boName, "Zone 1");
    EXPECT_EQ(list->GetCount(), 2);
    EXPECT_THROW(list->GetItem(2), zor::InternalError);
    list->Clear();
    EXPECT_EQ(list->GetCount(), 0);
}

TEST_F(ObjectsTest, NonOwningListLeavesItsItemsAlone) {
    auto a = TTestThing::make(nullptr, true);
    auto b = TTestThing::make(nullptr, true);
    {
        auto refs = TTestThings::make(nullptr);
        refs->SetOwnsObjects(false);
        refs->AddReference(a.get());
        refs->AddReference(b.get());
        // Add and Extract pass ownership in and out through a unique_ptr, which a list that merely
        // refers to its items can neither accept nor give. AddReference on an owning list is
        // refused below for the opposite reason.
        EXPECT_THROW(refs->Add(TTestThing::make(nullptr, true)), zor::InternalError);
        EXPECT_THROW(refs->Extract(0), zor::InternalError);
        refs->DeleteByBoCode(a->boCode);
        EXPECT_EQ(refs->GetCount(), 1);
    }
    a->boName = "still here";  // the sanitizer build catches a use after free
    b->boName = "still here";
    auto owning = TTestThings::make(nullptr);
    EXPECT_THROW(owning->AddReference(a.get()), zor::InternalError);
}

TEST_F(ObjectsTest, ListStreamAppendsAndKeepsCodes) {
    auto list = TTestThings::make(nullptr);
    list->Add(ThingWithChildren(1, "one"));
    list->Add(ThingWithChildren(0, "two"));
    MemoryStream s;
    list->WriteToStream(s, true);
    // The stream starts with the item count as four bytes, lowest first.
    EXPECT_EQ(Bytes(s.Bytes().begin(), s.Bytes().begin() + 4), B({2, 0, 0, 0}));

    auto target = TTestThings::make(nullptr);
    target->Add(ThingWithChildren(0, "existing"));
    s.Rewind();
    target->ReadFromStream(s, true);
    ASSERT_EQ(target->GetCount(), 3);
    // Reading appends: "existing" stays at index 0, and the items read follow with the codes they
    // were written with.
    EXPECT_EQ(target->GetItem(1)->boCode, list->GetItem(0)->boCode);
    EXPECT_EQ(target->GetItem(2)->boName, "two");
    EXPECT_EQ(target->ItemAs<TTestThing>(1)->Children->GetCount(), 1);

    MemoryStream empty(B({0, 0, 0, 0}));
    target->ReadFromStream(empty, true);
    EXPECT_EQ(target->GetCount(), 3);

    // Four 0xFF bytes read as a signed count give -1.
    MemoryStream negative(B({0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_THROW(target->ReadFromStream(negative, true), StreamError);
    // Lowest byte first this is 0x10000000, over 268 million items, with three bytes left to read
    // them from. The count must be refused, and the target still has its three items.
    MemoryStream tooMany(B({0x00, 0x00, 0x00, 0x10, 1, 2, 3}));
    EXPECT_THROW(target->ReadFromStream(tooMany, true), StreamError);
    EXPECT_EQ(target->GetCount(), 3);
}

TEST_F(ObjectsTest, ObjectClipboardTransfer) {
    auto source = ThingWithChildren(2, "Copied");
    source->ClipboardFormat = "TTestThing";
    source->CopyToClipboard(true);
    EXPECT_TRUE(clipboard.clipboard().Has("TTestThing"));

    auto target = ThingWithChildren(1, "Target");
    target->ClipboardFormat = "TTestThing";
    target->ttDouble = 5;
    // A paste replaces the whole state: ttDouble returns from 5 to 0 although the stream omits it,
    // and the single child gives way to the source's two.
    target->PasteFromClipboard(true);
    EXPECT_EQ(target->boCode, source->boCode);  // a paste takes the code too
    EXPECT_EQ(ObjectStream(*target, true), ObjectStream(*source, true));

    // Nothing under the format: no change.
    auto other = ThingWithChildren(1, "Other");
    other->ClipboardFormat = "TOtherFormat";
    const Bytes before = ObjectStream(*other, true);
    other->PasteFromClipboard(true);
    EXPECT_EQ(ObjectStream(*other, true), before);

    // A damaged block: StreamError, the object keeps its state.
    Bytes damaged = ObjectStream(*source, true);
    // Half a stream fails somewhere in the middle of reading, so the comparison below shows that
    // nothing read up to that point stays in the object.
    damaged.resize(damaged.size() / 2);
    clipboard.clipboard().Put("TOtherFormat", damaged);
    EXPECT_THROW(other->PasteFromClipboard(true), StreamError);
    EXPECT_EQ(ObjectStream(*other, true), before);

    auto noFormat = TTestThing::make(nullptr, true);
    EXPECT_THROW(noFormat->CopyToClipboard(true), zor::InternalError);
}

TEST_F(ObjectsTest, ListClipboardTransferAppends) {
    auto list = TTestThings::make(nullptr);
    list->ClipboardFormat = "TTestThings";
    list->Add(ThingWithChildren(1, "a"));
    list->Add(ThingWithChildren(2, "b"));
    list->CopyToClipboard(true);

    auto target = TTestThings::make(nullptr);
    target->ClipboardFormat = "TTestThings";
    target->Add(ThingWithChildren(0, "x"));
    target->PasteFromClipboard(true);
    ASSERT_EQ(target->GetCount(), 3);
    EXPECT_EQ(target->GetItem(2)->boName, "b");
    EXPECT_EQ(target->ItemAs<TTestThing>(2)->Children->GetCount(), 2);

    MemoryStream s;
    list->WriteToStream(s, true);
    Bytes damaged = s.Bytes();
    // The count still says 2 and the first item is complete, so a paste that added items as it
    // read them would leave four. The count of three shows that the list takes the whole block or
    // nothing.
    damaged.resize(damaged.size() - 5);  // the second item is cut short
    clipboard.clipboard().Put("TTestThings", damaged);
    EXPECT_THROW(target->PasteFromClipboard(true), StreamError);
    EXPECT_EQ(target->GetCount(), 3);
}

TEST_F(ObjectsTest, CopyComponentCopiesPublishedPropertiesThroughTheStream) {
    auto source = ThingWithChildren(2, "Source");
    auto dest = TTestThing::make(nullptr, true);
    dest->ttDouble = 3;  // the source holds 0, the default, which the stream omits
    zor::CopyComponent(*source, *dest);
    // The code is itself a published property and comes across with the rest, whereas CopyFrom
    // leaves the target its own.
    EXPECT_EQ(dest->boCode, source->boCode);
    EXPECT_EQ(dest->boName, "Source");
    EXPECT_EQ(dest->ttLines, source->ttLines);
    EXPECT_EQ(dest->ttDouble, 3.0);
    EXPECT_EQ(dest->Children->GetCount(), 0);  // published properties only

    auto derived = TTestDerived::make(nullptr, true);
    const Bytes before = ObjectStream(*derived, true);
    EXPECT_THROW(zor::CopyComponent(*source, *derived), ComponentError);
    EXPECT_EQ(ObjectStream(*derived, true), before);
}

TEST_F(ObjectsTest, OlderStreamVersionReadsWithoutTheNewerExtras) {
    auto old = ThingWithChildren(1, "Old");
    // The version decides what is written as well as what is read. The helper filled extraNumbers
    // with 4 and 5, but at version 0 they are left out; the reader must skip them too, or it would
    // take the bytes of the children for numbers and not finish exactly at the end.
    old->boExtCode = 0;  // as written before the numbers were added
    const Bytes bytes = ObjectStream(*old, true);
    MemoryStream s(bytes);
    auto back = TTestThing::make(nullptr, false);
    back->ReadFromStream(s, true);
    EXPECT_TRUE(s.AtEnd());
    EXPECT_TRUE(back->extraNumbers.empty());
    EXPECT_EQ(back->Children->GetCount(), 1);
}

TEST_F(ObjectsTest, PlainComponentRowsStreamTheSameWay) {
    auto row = TTestRow::make(nullptr);
    row->rowStars = 6;
    row->rowLimit = 42.5f;
    MemoryStream s;
    zor::WriteComponent(s, *row);
    // Names carry a length prefix, and the single 0 after the class name is an empty component
    // name. The byte 2 marks a one-byte integer and 5 an 80-bit real: 42.5 is 1.328125 * 2^5, so
    // the exponent is 16383 + 5 = 0x4004 and the mantissa's top byte is 0xAA. The last two zeros
    // close the property list and the child list.
    EXPECT_EQ(s.Bytes(), Cat({S("TPF0"), Short("TTestRow"), B({0}), Short("rowStars"), B({2, 6}), Short("rowLimit"),
                             B({5, 0, 0, 0, 0, 0, 0, 0, 0xAA, 0x04, 0x40}), B({0, 0})}));
    auto copy = TTestRow::make(nullptr);
    zor::CopyComponent(*row, *copy);
    EXPECT_EQ(copy->rowStars, 6);
    EXPECT_EQ(copy->rowLimit, 42.5f);
    auto thing = TTestThing::make(nullptr, true);
    EXPECT_THROW(zor::CopyComponent(*row, *thing), ComponentError);
}
