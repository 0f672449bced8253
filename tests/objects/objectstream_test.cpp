/*
 * Checks the binary component stream byte by byte: expected streams are put together from small
 * byte builders and compared with what the writer produces, then read back. Tests of published
 * properties alone go through WriteComponent and ReadComponent, while the round-trip and damage
 * tests also cover extras and owned children. FullThing supplies the populated sample those tests
 * share. Objects to read into are made without initialisation, so a value found afterwards comes
 * from the stream or from a member initialiser. Bad input has to surface as StreamError, with a
 * message that tells where reading failed.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "config/globals.h"
#include "objects/objectstream.h"
#include "testclasses.h"
#include "testutil.h"

using namespace zortest;
using zor::MemoryStream;
using zor::StreamError;

namespace {

// The stream of a TTestThing made without initialisation, everything at its defaults: the
// properties without declared default (boCode, boExtCode, boLocked, ttInt) are stored anyway.
Bytes Header() { return Cat({S("TPF0"), Short("TTestThing"), B({0})}); }
// A value is a tag byte followed by its payload: 2 introduces a one-byte integer, here 0, and 8 is
// False with no payload. boExtCode is 0 because InitObject, which sets the version, has not run.
Bytes BaseProps() {
    return Cat({Short("boCode"), B({2, 0}), Short("boExtCode"), B({2, 0}), Short("boLocked"), B({8})});
}
Bytes IntZero() { return Cat({Short("ttInt"), B({2, 0})}); }
// The first zero ends the property list, the second the empty list of owned components.
Bytes Trailer() { return B({0, 0}); }

// Covers published properties only: extraNumbers and Children belong to WriteExtras and do not
// show up in these bytes.
Bytes PublishedStream(TTestThing& t) {
    MemoryStream s;
    zor::WriteComponent(s, t);
    return s.Bytes();
}

// Made with initialisation so that InitObject sets boExtCode to 1; at 0, WriteExtras would leave
// extraNumbers out and the round trip would lose them.
std::unique_ptr<TTestThing> FullThing() {
    auto t = TTestThing::make(nullptr, true);
    t->boName = "Wall 1";
    t->boLocked = true;
    t->Tag = 12;
    t->ttInt = -70000;
    // Differs from the declared default 7, so this zero has to be stored.
    t->ttIntDef = 0;
    t->ttByte = 200;
    t->ttKind = tkGamma;
    t->ttFlag = true;
    t->ttSingle = 0.1f;
    t->ttDouble = -1234.5678e-3;
    t->ttDate = 45000.75;
    t->ttText = "Living room 20°C";
    // Covers an empty line, a line too long for a one-byte length and one with a non-ASCII letter.
    t->ttLines = {"North", "", std::string(300, 'x'), "Süd"};
    t->ttOptions = 0b110;
    // Assigned directly, not through SetSide, so sideSets stays 0 here and a count of 1 after
    // reading comes from the reader alone.
    t->ttSide = 3.25f;
    t->extraNumbers = {1, -2, 300000};
    for (int i = 0; i < 3; ++i) {
        auto c = TTestChild::make(t->Children.get(), true);
        // The first child gets 0, its declared default, so chValue is left out of its stream. A
        // reader that initialised the child would leave 5 there, and the second stream would
        // differ from the first.
        c->chValue = i * 1000;
        c->boName = "child " + std::to_string(i);
        t->Children->Add(std::move(c));
    }
    return t;
}

}  // namespace

// Without initialisation the fields hold their member initialisers. ttIntDef is then 7, equal to
// its declared default, and is left out, while ttInt has no default and is stored as 0. Zero reals
// and empty texts and lists are left out as well.
TEST(ObjectStream, DefaultsAreOmitted) {
    auto t = TTestThing::make(nullptr, false);
    EXPECT_EQ(PublishedStream(*t), Cat({Header(), BaseProps(), IntZero(), Trailer()}));

    // Reading it into a fresh object gives zero reals, empty texts and lists.
    MemoryStream s(PublishedStream(*t));
    auto back = TTestThing::make(nullptr, false);
    zor::ReadComponent(s, *back);
    EXPECT_EQ(back->ttSingle, 0.0f);
    EXPECT_EQ(back->ttText, "");
    EXPECT_TRUE(back->ttLines.empty());
    EXPECT_TRUE(s.AtEnd());
}

// Each case changes one property of a fresh object and gives the exact bytes expected for it. The
// integer cases sit on the edges between widths: 127 takes one byte, 200 takes two (C8 00), and
// 32768 takes four because a signed 16-bit value ends at 32767. Text lengths count bytes, so
// "20°C" has length 5 in UTF-8. A set lists the names of its members and ends with an empty name:
// 0b101 gives toRed and toBlue.
TEST(ObjectStream, GoldenTaggedValues) {
    struct Case {
        const char* what;
        std::function<void(TTestThing&)> set;
        Bytes intPart;  // the ttInt property
        Bytes extra;    // the property that follows it
    };
    // Cases that leave ttInt alone still expect it in the stream, ahead of the changed property.
    const Bytes intZero = IntZero();
    const Case cases[] = {
        {"int 200 tag 3", [](TTestThing& t) { t.ttInt = 200; }, Cat({Short("ttInt"), B({3, 0xC8, 0x00})}), {}},
        {"int -129 tag 3", [](TTestThing& t) { t.ttInt = -129; }, Cat({Short("ttInt"), B({3, 0x7F, 0xFF})}), {}},
        {"int 40000 tag 4", [](TTestThing& t) { t.ttInt = 40000; },
         Cat({Short("ttInt"), B({4, 0x40, 0x9C, 0x00, 0x00})}), {}},
        {"int 127 tag 2", [](TTestThing& t) { t.ttInt = 127; }, Cat({Short("ttInt"), B({2, 0x7F})}), {}},
        {"int -128 tag 2", [](TTestThing& t) { t.ttInt = -128; }, Cat({Short("ttInt"), B({2, 0x80})}), {}},
        {"int -32768 tag 3", [](TTestThing& t) { t.ttInt = -32768; }, Cat({Short("ttInt"), B({3, 0x00, 0x80})}),
         {}},
        {"int 32768 tag 4", [](TTestThing& t) { t.ttInt = 32768; },
         Cat({Short("ttInt"), B({4, 0x00, 0x80, 0x00, 0x00})}), {}},
        {"declared default 7 left: 0 is stored", [](TTestThing& t) { t.ttIntDef = 0; }, intZero,
         Cat({Short("ttIntDef"), B({2, 0})})},
        {"Single 2.5 tag 5", [](TTestThing& t) { t.ttSingle = 2.5f; }, intZero,
         Cat({Short("ttSingle"), B({5, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0x40})})},
        {"255 characters tag 6", [](TTestThing& t) { t.ttText = std::string(255, 'a'); }, intZero,
         Cat({Short("ttText"), B({6, 255}), S(std::string(255, 'a'))})},
        {"256 characters tag 12", [](TTestThing& t) { t.ttText = std::string(256, 'a'); }, intZero,
         Cat({Short("ttText"), B({12, 0x00, 0x01, 0x00, 0x00}), S(std::string(256, 'a'))})},
        {"degree sign tag 20", [](TTestThing& t) { t.ttText = "20°C"; }, intZero,
         Cat({Short("ttText"), B({20, 5, 0, 0, 0, '2', '0', 0xC2, 0xB0, 'C'})})},
        {"enumeration tag 7", [](TTestThing& t) { t.ttKind = tkBeta; }, intZero,
         Cat({Short("ttKind"), B({7}), Short("tkBeta")})},
        {"Boolean tag 9", [](TTestThing& t) { t.ttFlag = true; }, intZero, Cat({Short("ttFlag"), B({9})})},
        {"string list tag 1", [](TTestThing& t) { t.ttLines = {"a", "bc"}; }, intZero,
         Cat({Short("ttLines.Strings"), B({1, 6, 1, 'a', 6, 2, 'b', 'c', 0})})},
        {"set tag 11", [](TTestThing& t) { t.ttOptions = 0b101; }, intZero,
         Cat({Short("ttOptions"), B({11}), Short("toRed"), Short("toBlue"), B({0})})},
        {"narrow integer 200", [](TTestThing& t) { t.ttByte = 200; }, intZero,
         Cat({Short("ttByte"), B({3, 0xC8, 0x00})})},
        {"read-only and object properties never", [](TTestThing& t) {
             // The object exists in memory, yet the stream is the same as without it: object
             // properties are not streamed.
             t.ttChild = TTestChild::make(&t, true);
         }, intZero, {}},
    };
    for (const Case& c : cases) {
        auto t = TTestThing::make(nullptr, false);
        c.set(*t);
        // The order of the parts follows the declaration order of the properties, inherited ones
        // first, so ttInt has to come before the extra part.
        EXPECT_EQ(PublishedStream(*t), Cat({Header(), BaseProps(), c.intPart, c.extra, Trailer()})) << c.what;
    }
}

// Two checks back each other up: equal bytes after a second write show that nothing in the stream
// was lost, and the field checks catch an error that writing and reading would share.
TEST(ObjectStream, EveryKindRoundTripsByteIdentical) {
    auto t = FullThing();
    const Bytes first = ObjectStream(*t, true);

    MemoryStream s(first);
    auto back = TTestThing::make(nullptr, false);
    // boExtCode starts at 0 in this object and has to come from the stream before ReadExtras runs,
    // or the number array would be skipped and its bytes taken for the children.
    back->ReadFromStream(s, true);
    EXPECT_TRUE(s.AtEnd());
    EXPECT_EQ(ObjectStream(*back, true), first);

    EXPECT_EQ(back->boCode, t->boCode);
    EXPECT_EQ(back->Tag, 12);
    EXPECT_EQ(back->ttInt, -70000);
    EXPECT_EQ(back->ttIntDef, 0);
    EXPECT_EQ(back->ttByte, 200);
    EXPECT_EQ(back->ttKind, tkGamma);
    EXPECT_TRUE(back->ttFlag);
    EXPECT_EQ(back->ttSingle, 0.1f);
    EXPECT_EQ(back->ttDouble, -1234.5678e-3);
    EXPECT_EQ(back->ttDate, 45000.75);
    EXPECT_EQ(back->ttText, "Living room 20°C");
    EXPECT_EQ(back->ttLines, t->ttLines);
    EXPECT_EQ(back->ttOptions, 0b110u);
    EXPECT_EQ(back->ttSide, 3.25f);
    EXPECT_EQ(back->sideSets, 1);  // the setter ran with its side effect
    EXPECT_EQ(back->extraNumbers, t->extraNumbers);
    ASSERT_EQ(back->Children->GetCount(), 3);
    EXPECT_EQ(back->Children->ItemAs<TTestChild>(2)->chValue, 2000);
    EXPECT_EQ(back->Children->GetItem(1)->boName, "child 1");
    // The list that read the children must also own them, as it would after creating them itself.
    EXPECT_EQ(back->Children->GetItem(1)->Owner(), back->Children.get());
}

// The properties come in another order than they are declared in (ttFlag before ttKind), so the
// reader has to find each by name. Tags 6 and 12 hold Windows-1252 bytes: 0x80 becomes the euro
// sign and 0xB0 the degree sign, both as UTF-8. The Boolean is given as a name under tag 7, and 10
// 27 is 0x2710, or 10000.
TEST(ObjectStream, ReadingMatchesNamesWithoutCaseAndDecodesOldTexts) {
    const Bytes stream = Cat({Header(), Short("TTINT"), B({2, 5}), Short("TTLINES.strings"), B({1, 6, 1, 0x80, 0}),
                              Short("ttText"), B({12, 3, 0, 0, 0, 'x', 0xB0, 'y'}), Short("TtFlag"), B({7}),
                              Short("tRUE"), Short("ttSingle"), B({3, 0x10, 0x27}), Short("ttkind"), B({7}),
                              Short("TKGAMMA"), Trailer()});
    MemoryStream s(stream);
    auto t = TTestThing::make(nullptr, false);
    t->ttDouble = 9;  // absent from the stream: kept
    zor::ReadComponent(s, *t);
    EXPECT_EQ(t->ttInt, 5);
    EXPECT_EQ(t->ttLines, std::vector<std::string>{"€"});
    EXPECT_EQ(t->ttText, "x°y");
    EXPECT_TRUE(t->ttFlag);
    EXPECT_EQ(t->ttSingle, 10000.0f);  // an integer tag is accepted for a real
    EXPECT_EQ(t->ttKind, tkGamma);
    EXPECT_EQ(t->ttDouble, 9.0);
}

// Each message has to contain the expected fragment, mostly class and property. Some numbers: 2C
// 01 is 300, above the Byte limit of 255; the Single case has exponent 0x4100 - 0x3FFF = 257, and
// 2^257 is beyond a float; FF FF FF 7F claims 2147483647 bytes of text where hardly any follow, so
// the length has to be checked against the stream before it is used.
TEST(ObjectStream, MalformedStreamsNameClassAndProperty) {
    struct Case {
        const char* what;
        Bytes stream;
        const char* expected;
    };
    // Wraps one property in an otherwise valid stream, so the error can only come from that
    // property.
    auto prop = [](std::string_view name, Bytes value) {
        return Cat({Header(), Short(name), value, Trailer()});
    };
    const Case cases[] = {
        {"signature", Cat({S("TPF1"), Short("TTestThing"), B({0, 0, 0})}), "Error reading TTestThing: invalid stream"},
        {"unknown property", prop("ttNothing", B({2, 0})), "TTestThing.ttNothing: the class has no property"},
        {"read-only", prop("ttArea", B({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})), "TTestThing.ttArea: property is read-only"},
        {"object property", prop("ttChild", B({2, 0})), "TTestThing.ttChild"},
        {"real tag for integer", prop("ttInt", B({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})), "TTestThing.ttInt"},
        {"unknown enumeration name", Cat({Header(), Short("ttKind"), B({7}), Short("tkDelta"), Trailer()}),
         "TTestThing.ttKind: \"tkDelta\" is not a value of TTestKind"},
        {"narrow integer out of range", prop("ttByte", B({3, 0x2C, 0x01})), "TTestThing.ttByte: value 300 out of range"},
        {"Single overflow", prop("ttSingle", B({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x41})), "TTestThing.ttSingle"},
        {"invalid UTF-8", prop("ttText", B({20, 2, 0, 0, 0, 0xC3, 0x28})), "TTestThing.ttText: text is not valid UTF-8"},
        {"huge text length", prop("ttText", B({12, 0xFF, 0xFF, 0xFF, 0x7F, 'a'})), "TTestThing.ttText: stream ends early"},
        {"negative text length", prop("ttText", B({20, 0xFF, 0xFF, 0xFF, 0xFF})), "TTestThing.ttText: negative"},
        {"string list without .Strings", prop("ttLines", B({1, 0})), "TTestThing.ttLines"},
        {".Strings on a text", prop("ttText.Strings", B({1, 0})), "TTestThing.ttText.Strings"},
        {"unknown set member", Cat({Header(), Short("ttOptions"), B({11}), Short("toPink"), B({0}), Trailer()}),
         "TTestThing.ttOptions"},
        {"owned component", Cat({Header(), B({0, 1})}), "owned components"},
        {"truncated", Cat({Header(), Short("ttInt"), B({4, 1, 2})}), "TTestThing.ttInt: stream ends early"},
    };
    for (const Case& c : cases) {
        MemoryStream s(c.stream);
        auto t = TTestThing::make(nullptr, false);
        try {
            zor::ReadComponent(s, *t);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const StreamError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// The damage sits in the last of three children, and the message must show the way there: the
// outer class first, then the list with the item's position counted from 1.
TEST(ObjectStream, ExtrasAndListErrorsNameWhereTheyFailed) {
    auto t = FullThing();
    Bytes bytes = ObjectStream(*t, true);
    bytes.resize(bytes.size() - 3);  // cut into the last child's trailer
    MemoryStream s(bytes);
    auto back = TTestThing::make(nullptr, false);
    try {
        back->ReadFromStream(s, true);
        FAIL() << "no error";
    } catch (const StreamError& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find("TTestThing"), std::string::npos) << msg;
        EXPECT_NE(msg.find("TTestChildren item 3 of 3"), std::string::npos) << msg;
    }
}

// Damaged streams: every prefix of a valid stream and random byte changes (fixed seed). Each read
// ends in a StreamError or, where the change still gives a valid stream, succeeds; none crashes,
// reads outside the bytes or allocates from a damaged count (the sanitizer build checks).
TEST(ObjectStream, TruncatedAndCorruptedStreamsEndInStreamError) {
    auto t = FullThing();
    const Bytes valid = ObjectStream(*t, true);
    auto list = TTestThings::make(nullptr);
    list->Add(FullThing());
    list->Add(FullThing());
    MemoryStream ls;
    list->WriteToStream(ls, true);
    const Bytes validList = ls.Bytes();

    // A new object for each call keeps what a failed read left behind out of the next one.
    auto readObject = [](const Bytes& bytes) {
        MemoryStream s(bytes);
        auto obj = TTestThing::make(nullptr, false);
        obj->ReadFromStream(s, true);
    };
    auto readList = [](const Bytes& bytes) {
        MemoryStream s(bytes);
        auto l = TTestThings::make(nullptr);
        l->ReadFromStream(s, true);
    };

    int errors = 0;
    // The full length is left out because it is the one prefix that reads without error. The
    // prefixes also count towards the total of errors checked at the end.
    for (std::size_t n = 0; n < valid.size(); ++n) {
        EXPECT_THROW(readObject(Bytes(valid.begin(), valid.begin() + static_cast<long>(n))), StreamError) << n;
        ++errors;
    }
    for (std::size_t n = 0; n < validList.size(); n += 3)
        EXPECT_THROW(readList(Bytes(validList.begin(), validList.begin() + static_cast<long>(n))), StreamError) << n;

    // The standard fixes the output of mt19937 for a given seed, so the same positions and changes
    // come up on each run.
    std::mt19937 rng(4711);
    int ok = 0;
    for (int i = 0; i < 4000; ++i) {
        // Odd rounds damage the object stream and even ones the list stream; the choice of reader
        // below has to follow the same parity.
        const Bytes& base = (i % 2) ? valid : validList;
        Bytes bytes = base;
        const int flips = 1 + static_cast<int>(rng() % 3);
        for (int f = 0; f < flips; ++f) {
            const std::size_t pos = rng() % bytes.size();
            // The mask lies between 1 and 255, never 0, so each step changes its byte. Two steps
            // on the same position can still cancel out, and the stream then reads normally.
            bytes[pos] ^= static_cast<std::uint8_t>(1 + rng() % 255);
        }
        try {
            if (i % 2)
                readObject(bytes);
            else
                readList(bytes);
            ++ok;
        } catch (const StreamError&) {
            // Only StreamError is caught: another exception type, such as a failed allocation,
            // ends the test as a failure.
            ++errors;
        }
    }
    EXPECT_GT(errors, 2000);
    EXPECT_GT(ok, 0);  // a changed value byte still reads
}

// The bytes 0x80 and 0x9F are where Windows-1252 departs from Latin-1, so a plain widening of
// bytes would fail here. Characters without a counterpart and incomplete sequences each become a
// question mark. The ANSI length is 4 for "20°C", since the degree sign takes one byte there.
TEST(ObjectStream, TextEncodings) {
    EXPECT_EQ(zor::Windows1252ToUtf8("\x80\xB0\x9F\xFF"), "€°Ÿÿ");
    EXPECT_EQ(zor::Utf8ToWindows1252("€°Ÿÿ"), "\x80\xB0\x9F\xFF");
    EXPECT_EQ(zor::Utf8ToWindows1252("a\xE2\x88\x9E"), "a?");  // infinity sign: not in Windows-1252
    EXPECT_EQ(zor::Utf8ToWindows1252("\xC3"), "?");
    EXPECT_TRUE(zor::IsValidUtf8("m² 20°C"));
    EXPECT_FALSE(zor::IsValidUtf8("\xC0\xAF"));        // overlong
    EXPECT_FALSE(zor::IsValidUtf8("\xED\xA0\x80"));    // surrogate
    MemoryStream s;
    s.WriteAnsiText("20°C");
    EXPECT_EQ(s.Bytes(), B({4, 0, 0, 0, '2', '0', 0xB0, 'C'}));
    s.Rewind();
    EXPECT_EQ(s.ReadAnsiText(), "20°C");
}

// The argument of ReadCount is the size of one item in bytes, which lets it refuse a count that
// the remaining bytes cannot hold. Four FF bytes read as -1, which is refused too, and position 5
// lies past the end of a four-byte stream.
TEST(ObjectStream, CheckedReads) {
    MemoryStream s(B({5, 0, 0, 0, 1, 2}));
    EXPECT_THROW(s.ReadCount(1), StreamError);  // 5 items, 2 bytes left
    s.Rewind();
    EXPECT_EQ(s.ReadInt32(), 5);
    EXPECT_THROW(s.ReadInt32(), StreamError);
    EXPECT_EQ(s.Position(), 4u);  // a failed read consumes nothing
    MemoryStream neg(B({0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_THROW(neg.ReadCount(1), StreamError);
    EXPECT_THROW(neg.Seek(5), StreamError);
}
