// Construction library files: opaque and glazed round trips, the glazed header and its expiry,
// damaged files, the glazing-frame library.
#include "constructions/opaqueconstruction.h"
#include "platform/errors.h"
#include "glazingfixture.h"

using namespace zor;
using namespace zortest;

namespace {

using Libraries = GlazingTest;

// The walls are added out of order, so the sorted order after reading is the library's doing and
// not that of the calls.
TEST_F(Libraries, OpaqueRoundTripInSortedOrder) {
    {
        TLibCnsExternal library("Walls.WLE", nullptr);
        for (const char* name : {"weatherboard", "Brick veneer", "Acrylic render"}) {
            auto c = TCnsExternal::make(nullptr, true);
            c->boName = name;
            c->ecAbsorptanceExternal = 70;
            // The arguments are position, material number and thickness, with positions counted
            // from 1: the second call makes layer 2 of material 11, 10 thick.
            c->InsertLayer(1, 2, 110);
            c->InsertLayer(2, 11, 10);
            c->Layer(1)->clBridged = true;
            library.AddEntry(name, std::move(c));
        }
        library.Save();
    }
    TLibCnsExternal read("Walls.WLE", nullptr);
    // Set beforehand, so the check below shows that Load itself clears the flag.
    read.Modified = true;
    read.Load();
    EXPECT_FALSE(read.Modified);
    ASSERT_EQ(read.Count(), 3);
    EXPECT_EQ(read.Name(0), "Acrylic render");
    EXPECT_EQ(read.Name(1), "Brick veneer");
    EXPECT_EQ(read.Name(2), "weatherboard");
    // The cast shows that reading recreates the derived class. The field checks dereference the
    // result, hence the ASSERT on null.
    auto* wall = dynamic_cast<TCnsExternal*>(read.Entry(1));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->ecAbsorptanceExternal, 70);
    EXPECT_EQ(wall->coNumLayers, 2);
    EXPECT_EQ(wall->LayerMaterial(1), 2);
    EXPECT_EQ(wall->LayerThickness(2), 10);
    EXPECT_TRUE(wall->Layer(1)->clBridged);
    // Look-up by name ignores case and returns the stored object itself, not a copy.
    EXPECT_EQ(read.Find("BRICK VENEER"), wall);

    // Floors make the same round trip through another library class, whose entries have
    // ecAbsorptanceLast to carry.
    TLibCnsDividing floors("Floors.FLR", nullptr);
    auto f = TCnsDividing::make(nullptr, true);
    f->boName = "Slab";
    f->ecAbsorptanceLast = 30;
    f->InsertLayer(1, 5, 100);
    floors.AddEntry("Slab", std::move(f));
    floors.Save();
    TLibCnsDividing floorsRead("Floors.FLR", nullptr);
    floorsRead.Load();
    ASSERT_EQ(floorsRead.Count(), 1);
    EXPECT_EQ(static_cast<TCnsDividing*>(floorsRead.Entry(0))->ecAbsorptanceLast, 30);
}

// A library file that does not exist is no error: Load returns normally and the count stays 0. A
// damaged file, in contrast, throws.
TEST_F(Libraries, MissingFileLeavesTheLibraryEmpty) {
    TLibCnsDividing library("None.WLI", nullptr);
    library.Load();
    EXPECT_EQ(library.Count(), 0);
}

TEST_F(Libraries, DamagedFilesNameTheFileAndKeepNothing) {
    // Written to memory to get the exact bytes of a valid library with one entry, which are then
    // damaged at known places.
    MemoryStream good;
    {
        TLibCnsExternal library("Good.ROF", nullptr);
        auto c = TCnsExternal::make(nullptr, true);
        c->boName = "Tiles";
        c->InsertLayer(1, 21, 15);
        library.AddEntry("Tiles", std::move(c));
        library.WriteToStream(good);
    }
    const std::string bytes = good.BytesAsString();
    // The bytes start with a 4-byte entry count and the 4-byte length of the first name, low byte
    // first. The second case therefore claims 2147483647 entries and the third a name of
    // 1073741824 characters, and both must end in a StreamError. The explicit length 4 is needed
    // because a plain literal would end at its first zero byte.
    const std::vector<std::string> damaged = {
        bytes.substr(0, bytes.size() - 5),                               // cut short
        std::string("\xff\xff\xff\x7f", 4) + bytes.substr(4),            // a huge count
        bytes.substr(0, 4) + std::string("\x00\x00\x00\x40", 4) + bytes.substr(8),  // a huge name length
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        folder.file("Bad.ROF", damaged[i]);
        TLibCnsExternal library("Bad.ROF", nullptr);
        try {
            library.Load();
            FAIL() << "no error";
        } catch (const StreamError& e) {
            EXPECT_NE(std::string(e.what()).find("Bad.ROF"), std::string::npos) << e.what();
        }
        // A failed Load leaves no half-read entries behind.
        EXPECT_EQ(library.Count(), 0);
    }
}

TEST_F(Libraries, GlazedRoundTripCarriesTheHeaderDate) {
    std::vector<std::unique_ptr<TCnsGlazed>> entries;
    entries.push_back(Glazed(ctWindow, "GEN-W-DC-12", "Generic_1.0.0.0.0.0.WIN"));
    entries.push_back(Glazed(ctWindow, "GEN-W-SC-03", "Generic_1.0.0.0.0.0.WIN", "Obsolete entry"));
    // The date lies far beyond the fixed clock, so the expiry check lets the entries load.
    WriteGlazedLibrary("Generic_1.0.0.0.0.0.WIN", EncodeLibDate(2099, 12, 31), std::move(entries));
    TLibCnsGlazed library("Generic_1.0.0.0.0.0.WIN", nullptr);
    library.CheckExpiry = true;
    library.Load();
    EXPECT_FALSE(library.Expired);
    EXPECT_EQ(library.LibraryDate, EncodeLibDate(2099, 12, 31));
    ASSERT_EQ(library.Count(), 2);
    auto* g = static_cast<TCnsGlazed*>(library.Find("System GEN-W-SC-03"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->gcFrameType, "Obsolete entry");
    // The entry takes its date from the file header; the helper gave it none of its own.
    EXPECT_EQ(g->LibraryDate, library.LibraryDate);
    EXPECT_EQ(g->boExtCode, TCnsGlazed::GlazedVersion);
    EXPECT_FLOAT_EQ(g->gcVisionFraction2, 0.8f);
}

TEST_F(Libraries, HeaderDigitsGiveTheDateWhateverTheDateFormat) {
    MemoryStream s;
    // The header is three short strings for year, month and day, here 1 July 2009, followed by a
    // 32-bit count of 0 entries.
    for (const char* part : {"09", "07", "01"}) s.WriteShortString(part);
    s.WriteInt32(0);
    folder.file("WINDOWS/Old.SKY", s.BytesAsString());
    TLibCnsGlazed library("Old.SKY", nullptr);
    library.Load();
    EXPECT_EQ(library.LibraryDate, EncodeDateTime({2009, 7, 1}));
    // The literal is split because \x02 followed directly by 9 would be read as one longer hex
    // escape. The length byte 2 announces the text 9x, whose x is not a digit, so Load throws.
    folder.file("WINDOWS/Bad.SKY", std::string("\x02" "9x", 3) + std::string(8, '\0'));
    TLibCnsGlazed bad("Bad.SKY", nullptr);
    EXPECT_THROW(bad.Load(), StreamError);
}

TEST_F(Libraries, ExpiredGlazedLibraryLoadsNoEntries) {
    std::vector<std::unique_ptr<TCnsGlazed>> entries;
    entries.push_back(Glazed(ctWindow, "MAK-W-DC-12", "Maker_1.0.0.0.0.0.WIN"));
    // One month before the fixed clock, hence expired.
    WriteGlazedLibrary("Maker_1.0.0.0.0.0.WIN", EncodeLibDate(2024, 5, 1), std::move(entries));
    ScopedRecordingUI ui;
    TLibCnsGlazed library("Maker_1.0.0.0.0.0.WIN", nullptr);
    library.CheckExpiry = true;
    // The expired library still loads empty, but no message box may open.
    library.ShowExpiryMessages = false;
    library.Load();
    EXPECT_TRUE(library.Expired);
    EXPECT_EQ(library.Count(), 0);
    EXPECT_TRUE(ui.ui.messages.empty());
    // Without CheckExpiry the same file loads in full and is not marked as expired.
    TLibCnsGlazed unchecked("Maker_1.0.0.0.0.0.WIN", nullptr);
    unchecked.Load();
    EXPECT_FALSE(unchecked.Expired);
    EXPECT_EQ(unchecked.Count(), 1);
}

TEST_F(Libraries, GlazingFrames) {
    auto frames = TCnsGlazingFrames::make(nullptr);
    auto frame = TCnsGlazingFrame::make(frames.get(), true);
    frame->boName = "Timber";
    frame->gfUValue = 2.4f;
    frame->gfWinFrameProportion = 25;
    frames->Add(std::move(frame));
    // Frame libraries lie directly in the library folder, not in WINDOWS/ like the glazed ones.
    folder.file("test.frw", frames->FramesLibraryBytes());
    auto read = TCnsGlazingFrames::make(nullptr);
    read->LoadFramesLibrary("test.frw");
    ASSERT_EQ(read->GetCount(), 1);
    EXPECT_FLOAT_EQ(read->GetFrame(0)->gfUValue, 2.4f);
    EXPECT_EQ(read->GetFrame(0)->gfWinFrameProportion, 25);

    // A missing frame file is reported in a message box and not thrown.
    ScopedRecordingUI ui;
    auto missing = TCnsGlazingFrames::make(nullptr);
    missing->LoadFramesLibrary("none.frs");
    EXPECT_EQ(missing->GetCount(), 0);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message, folder.path() + "none.frs is missing!");

    // A count of 5 with no frames after it: the read runs out of bytes and throws, and no frame is
    // kept.
    folder.file("bad.frs", std::string("\x05\0\0\0", 4));
    EXPECT_THROW(missing->LoadFramesLibrary("bad.frs"), StreamError);
    EXPECT_EQ(missing->GetCount(), 0);
}

}  // namespace
