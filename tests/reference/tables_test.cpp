// The reference tables on small fixtures: record streams, file readers, look-ups and their messages.
#include <gtest/gtest.h>

#include <filesystem>

#include "config/configuration.h"
#include "config/elmdefs.h"
#include "platform/errors.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "reference/referencetables.h"
#include "tempdir.h"

using namespace zor;

namespace {

// Gives each test an empty library folder of its own under a temporary directory. A test writes
// the files it needs with the library's writers or byte by byte, then calls the loaders, which
// find them through the names set here. A file that a test does not write is a missing file to the
// loader.
class ReferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        InitializeFolders(dir.path());
        // The reset comes first and the configuration is made after it, so the names below are set
        // on the object the loaders will consult.
        Program().ConfigLibrary = TConfigLibrary::make(nullptr);
        TConfigLibrary& lib = *Program().ConfigLibrary;
        lib.libStarbands = "starband.dat";
        lib.libAreaCorrection = "areacorr.dat";
        lib.libZorpostcode = "postcode.dat";
        lib.libClimatezones = "climzone.dat";
        lib.libColourExternal = "colext.dat";
        lib.libColourInternal = "colint.dat";
        lib.libFrameColour = "colframe.dat";
        // The tests write their files straight into this folder, so it has to exist beforehand.
        std::filesystem::create_directories(dir.path() + "LIB");
    }
    void TearDown() override { ResetProgram(); }
    std::string lib(const std::string& name) const { return dir.path() + "LIB/" + name; }

    // Builds a record whose thresholds fall by 10 a step from t1: with 200, T(1) is 200, T(4) is
    // 170 and T(20) is 10. Different t1 values let a test tell from T(1) which record it was
    // given.
    std::unique_ptr<TStarBands> bands(int zone, int state, int t1) {
        auto r = TStarBands::make(nullptr, true);
        r->sbClimateZone = zone;
        r->sbStateCode = state;
        for (int i = 1; i <= 20; ++i) r->SetT(i, t1 - 10 * (i - 1));
        return r;
    }

    zortest::TempDir dir;
};

}  // namespace

TEST_F(ReferenceTest, StarBandRecordsAndFiles) {
    auto fresh = TStarBands::make(nullptr, false);
    EXPECT_EQ(fresh->sbNumHalfBands, 20);
    // -1 marks a threshold that has not been set.
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(fresh->T(i), -1);

    auto a = bands(21, 1, 200);
    a->sbComment = "default";
    auto b = bands(21, 3, 150);
    b->sbNumHalfBands = 4;  // only the first four thresholds are stored
    // The writer takes plain pointers; a and b stay owned by the test, which uses both again
    // below.
    WriteStarBandsFile(lib("starband.dat"), {a.get(), b.get()});
    LoadStarBands();
    const TStarBandsList& list = Reference().StarBandsList;
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(0).name, "21");
    EXPECT_EQ(list.At(0).object->sbComment, "default");
    EXPECT_EQ(list.At(0).object->Thresholds, a->Thresholds);
    // The fourth threshold is 150 - 30 = 120. The fifth was 110 in memory but lay beyond the count
    // of 4, so it comes back as -1.
    EXPECT_EQ(list.At(1).object->T(4), 120);
    EXPECT_EQ(list.At(1).object->T(5), -1);

    // Loading again replaces the table.
    WriteStarBandsFile(lib("starband.dat"), {b.get()});
    LoadStarBands();
    EXPECT_EQ(Reference().StarBandsList.Count(), 1);
}

TEST_F(ReferenceTest, StarBandRecordWithMoreThanTwentyHalfBandsCannotBeRead) {
    auto a = bands(1, 1, 300);
    MemoryStream s;
    // The stream is put together by hand in the file's order: the number of records, the
    // component, the number of thresholds, then the thresholds. Both counts of 21 agree, so the
    // limit of 20 is what the reader objects to.
    s.WriteInt32(1);
    a->sbNumHalfBands = 21;
    WriteComponent(s, *a);
    s.WriteInt32(21);
    for (int i = 0; i < 21; ++i) s.WriteInt32(100 - i);
    WriteFileAtomically(lib("starband.dat"), s.BytesAsString());
    TStarBandsList list;
    EXPECT_THROW(ReadStarBandsFile(lib("starband.dat"), list), StreamError);
    // A failed read leaves no half-read record behind; the loader is held to the same below.
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(LoadStarBands(), StreamError);
    EXPECT_EQ(Reference().StarBandsList.Count(), 0);
}

TEST_F(ReferenceTest, MissingRatingFilesGiveEmptyTablesWithoutMessages) {
    ScopedRecordingUI ui;
    // Entered beforehand to show that a missing file empties the table instead of leaving the old
    // rows.
    Reference().StarBandsList.Add("1", bands(1, 1, 100));
    LoadStarBands();
    LoadAreaCorrections();
    EXPECT_EQ(Reference().StarBandsList.Count(), 0);
    EXPECT_EQ(Reference().AreaCorrectionList.Count(), 0);
    EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(ReferenceTest, StarBandSelectionByZoneAndState) {
    // The order of entries matters: records of a zone stand together. Zone 20 has no default
    // record, and zone 22 comes last so that the search also runs into the end of the list.
    TStarBandsList list;
    list.Add("20", bands(20, 5, 900));
    list.Add("21", bands(21, 1, 200));
    list.Add("21", bands(21, 3, 210));
    list.Add("22", bands(22, 1, 300));
    list.Add("22", bands(22, 3, 310));
    struct Case {
        int zone, state, t1;
    } cases[] = {
        {21, 3, 210},  // the zone's record for the state
        {21, 5, 200},  // no record for the state: the default
        {21, 1, 200},
        {20, 9, 900},  // the zone's first record is not a default: taken for every state
        {22, 3, 310},  // the walk stops at the zone's last record
        {22, 4, 300},
    };
    for (const Case& c : cases) {
        const TStarBands* r = SelectStarBands(list, c.zone, c.state);
        ASSERT_NE(r, nullptr) << c.zone;
        EXPECT_EQ(r->T(1), c.t1) << c.zone << " " << c.state;
    }
    // A zone without records gives null, not another zone's bands.
    EXPECT_EQ(SelectStarBands(list, 23, 1), nullptr);
}

TEST_F(ReferenceTest, AreaCorrectionRoundTripAndPolynomial) {
    auto r = TAreaCorrection::make(nullptr, true);
    r->acClimateZone = 7;
    r->acMJPerM50 = 12.5f;
    r->acAHigh = 1e-14f;
    r->acEHigh = -0.002f;
    r->acFHigh = 0.4f;
    WriteAreaCorrectionFile(lib("areacorr.dat"), {r.get()});
    LoadAreaCorrections();
    const TAreaCorrectionList& list = Reference().AreaCorrectionList;
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.IndexOf("7"), 0);
    const TAreaCorrection& back = *list.At(0).object;
    EXPECT_EQ(back.acMJPerM50, 12.5f);
    EXPECT_EQ(back.acAHigh, 1e-14f);
    // A coefficient that was not set is stored and read back as zero.
    EXPECT_EQ(back.acBLow, 0.0f);
    const double A = 100;
    // The terms are 1e-14 * 100^5 = 0.0001, -0.002 * 100 = -0.2 and 0.4, together about 0.2001.
    // The constants pass through float because the fields do: 0.4f differs from 0.4 by about 6e-9,
    // far more than the tolerance.
    EXPECT_NEAR(back.Polynomial(A), double(1e-14f) * 1e10 + double(-0.002f) * A + double(0.4f), 1e-12);
}

TEST_F(ReferenceTest, PostcodeWithTwoZonesAndDuplicatePostcodes) {
    auto a = TPostCode::make(nullptr, true);
    a->pcPostCode = 2600;
    a->pcLocality = "FIRST";
    a->pcLatitude = -35.3f;
    a->pcNumClimateZones = 2;
    a->ClimateZones = {5, 6, -1, -1, -1};
    auto b = TPostCode::make(nullptr, true);
    b->pcPostCode = 2600;
    b->pcLocality = "SECOND";
    auto c = TPostCode::make(nullptr, true);
    c->pcPostCode = 800;
    c->pcNumClimateZones = 1;
    c->ClimateZones = {2, 7, 8, 9, 10};  // entries beyond the count are kept as they are
    WritePostcodeFile(lib("postcode.dat"), {a.get(), b.get(), c.get()});
    LoadPostcodeLibrary();
    ASSERT_TRUE(Reference().Postcodes);
    const TPostcodeList& list = *Reference().Postcodes;
    ASSERT_EQ(list.Count(), 3);
    // The list keeps the order of the file: 800 was written last and stays last.
    EXPECT_EQ(list.At(2).name, "800");
    // With the postcode present twice, the look-up settles on the first record, and FindPostcode
    // below agrees.
    EXPECT_EQ(list.IndexOf("2600"), 0);
    const TPostCode* found = FindPostcode(2600);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->pcLocality, "FIRST");
    EXPECT_EQ(found->pcNumClimateZones, 2);
    EXPECT_EQ(found->ClimateZones, (std::array<std::int32_t, 5>{5, 6, -1, -1, -1}));
    EXPECT_FLOAT_EQ(found->pcLatitude, -35.3f);
    EXPECT_EQ(FindPostcode(800)->ClimateZones, (std::array<std::int32_t, 5>{2, 7, 8, 9, 10}));
    EXPECT_EQ(FindPostcode(801), nullptr);
    auto fresh = TPostCode::make(nullptr, false);
    EXPECT_EQ(fresh->ClimateZones, (std::array<std::int32_t, 5>{-1, -1, -1, -1, -1}));
}

TEST_F(ReferenceTest, MissingOrDamagedPostcodeFileLeavesPostcodesEmpty) {
    // Caught by hand rather than with EXPECT_THROW so that the message can be checked for the
    // file's name.
    try {
        LoadPostcodeLibrary();
        FAIL();
    } catch (const InOutError& e) {
        EXPECT_NE(std::string(e.what()).find("postcode.dat"), std::string::npos);
    }
    // The list object exists even after the failed load, so look-ups answer null instead of
    // needing a check of their own.
    ASSERT_TRUE(Reference().Postcodes);
    EXPECT_EQ(Reference().Postcodes->Count(), 0);
    EXPECT_EQ(FindPostcode(2000), nullptr);

    auto a = TPostCode::make(nullptr, true);
    a->pcPostCode = 2000;
    WritePostcodeFile(lib("postcode.dat"), {a.get(), a.get()});
    std::string bytes = ReadFileBytes(lib("postcode.dat"));
    // The first record is still whole, yet the load must drop it too: the table is either complete
    // or empty.
    bytes.resize(bytes.size() - 3);  // the second record's zones end early
    WriteFileAtomically(lib("postcode.dat"), bytes);
    EXPECT_THROW(LoadPostcodeLibrary(), StreamError);
    EXPECT_EQ(Reference().Postcodes->Count(), 0);
}

TEST_F(ReferenceTest, ClimateZoneLookUpsAndTheirMessages) {
    auto zones = TLibClimateZones::make(nullptr);
    auto fresh = TLibClimateZone::make(nullptr, true);
    EXPECT_EQ(fresh->czWeatherFile, "");
    for (int n : {3, 7}) {
        auto z = TLibClimateZone::make(zones.get(), true);
        z->boName = "Zone " + std::to_string(n);
        z->czACDB_Interim_CZ = n;
        z->czWeatherFile = "CLIMAT0" + std::to_string(n) + ".TXT";
        z->czRainfallFile = "RAINFL0" + std::to_string(n) + ".DAT";
        zones->Add(std::move(z));
    }
    MemoryStream s;
    zones->WriteToStream(s, false);
    WriteFileAtomically(lib("climzone.dat"), s.BytesAsString());

    // A second list, so that what is checked has come from the file and not from the objects built
    // above.
    auto list = TLibClimateZones::make(nullptr);
    ScopedRecordingUI ui;
    list->LoadClimateZones();
    // Unlike the star bands, a second load adds to the list: the zones are now 3, 7, 3, 7.
    list->LoadClimateZones();  // appends
    ASSERT_EQ(list->GetCount(), 4);
    EXPECT_EQ(list->ItemAs<TLibClimateZone>(3)->czState, "");
    // Zone 7 stands at positions 1 and 3, and the first one is returned.
    EXPECT_EQ(list->FindByZone(7), list->GetItem(1));
    EXPECT_EQ(list->FindByZone(5), nullptr);
    EXPECT_EQ(list->GetWeatherFileName(3), Program().WeatherDirectory + "CLIMAT03.TXT");
    EXPECT_EQ(list->GetRainfallFileName(7), "RAINFL07.DAT");
    EXPECT_EQ(list->GetRainfallFileName(5), "");
    // The name is stored as "Zone 7", so the look-up ignores case.
    EXPECT_EQ(list->getBOByBoName("zone 7", true), list->GetItem(1));
    EXPECT_EQ(list->getBOByBoCode(list->GetItem(0)->boCode, true), list->GetItem(0));
    EXPECT_TRUE(ui.ui.messages.empty());

    // From here on messages are expected. A zone of -1 gets the text without a number, while 5 is
    // named in its message.
    EXPECT_EQ(list->GetWeatherFileName(-1), "");
    EXPECT_EQ(list->GetWeatherFileName(5), "");
    // The flag decides whether a miss is reported: this call stays silent, and the next one with
    // the same code adds a message.
    EXPECT_EQ(list->getBOByBoCode(999, false), nullptr);
    EXPECT_EQ(list->getBOByBoCode(999, true), nullptr);
    EXPECT_EQ(list->getBOByBoName("Zone 9", true), nullptr);
    std::filesystem::remove(lib("climzone.dat"));
    list->LoadClimateZones();
    // A missing file leaves the four zones loaded earlier in place.
    EXPECT_EQ(list->GetCount(), 4);
    const std::vector<std::string> expected = {
        "Missing climate zone!",
        "Missing climate zone (id: 5) !",
        "Internal error: TLibClimateZones.getBOByBoCode - boCode(999) not on list",
        "Internal error: TLibClimateZones.getBOByBoName - boName(Zone 9) not on list",
        Program().LibraryDirectory + "climzone.dat is missing!",
    };
    // Fatal, because the loop below indexes both lists. It also proves that the silent look-ups
    // added nothing.
    ASSERT_EQ(ui.ui.messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(ui.ui.messages[i].message, expected[i]);
    EXPECT_EQ(ui.ui.messages[0].type, MsgDlgType::Error);
    EXPECT_EQ(ui.ui.messages[4].type, MsgDlgType::Error);
}

TEST_F(ReferenceTest, ColourFiles) {
    const std::string thirty = "Very Long Colour Name 30 chars";
    // 30 bytes is the longest name the field can hold.
    ASSERT_EQ(thirty.size(), 30u);
    WriteColourFile(lib("colext.dat"), {{"Not Specified", 50}, {thirty, 72}, {"Black", 95}});
    // The bytes after a shorter name have no meaning: fill them with something.
    std::string bytes = ReadFileBytes(lib("colext.dat"));
    // After the 4-byte count, a record has a length byte, 30 bytes of name and 4 bytes of value,
    // 35 in all. "Not Specified" takes 13 bytes, so the unused part of the first name runs from
    // offset 18 to 34.
    for (std::size_t i = 4 + 1 + 13; i < 4 + 31; ++i) bytes[i] = 'x';
    WriteFileAtomically(lib("colext.dat"), bytes);
    EXPECT_EQ(bytes.size(), 4u + 3 * 35);
    // No frame colour file is written, which is what produces the one message expected below.
    WriteColourFile(lib("colint.dat"), {{"Not Specified", 50}, {"Crème", 30}});

    ScopedRecordingUI ui;
    InitColourLibraries();
    const ReferenceTables& t = Reference();
    ASSERT_TRUE(t.ExternalColours && t.InternalColours && t.FrameColours);
    ASSERT_EQ(t.ExternalColours->Count(), 3);
    EXPECT_EQ(t.ExternalColours->At(0).name, "Not Specified");
    EXPECT_EQ(t.ExternalColours->At(1).name, thirty);
    EXPECT_EQ(t.ExternalColours->At(1).object, 72u);
    EXPECT_EQ(t.ExternalColours->IndexOf("BLACK"), 2);
    EXPECT_EQ(t.InternalColours->At(1).name, "Crème");
    // The list is created although its file is missing; it is merely empty.
    EXPECT_EQ(t.FrameColours->Count(), 0);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message, Program().LibraryDirectory + "colframe.dat is missing!");
    // A missing colour file is reported as information, whereas the missing climate zone file
    // above is an error.
    EXPECT_EQ(ui.ui.messages[0].type, MsgDlgType::Information);

    // Reloading empties the lists first.
    InitColourLibraries();
    // Still 3 and not 6.
    EXPECT_EQ(t.ExternalColours->Count(), 3);
    FreeColourLibraries();
    // t refers to the live tables, so it sees the list released.
    EXPECT_FALSE(t.ExternalColours);

    // One character over the field's length is refused when writing, not cut off.
    EXPECT_THROW(WriteColourFile(lib("bad.dat"), {{thirty + "!", 1}}), InternalError);
    // Offset 4 is the length byte of the first record, just after the count.
    bytes[4] = 31;  // a name longer than its field
    WriteFileAtomically(lib("colext.dat"), bytes);
    TColourList list;
    EXPECT_THROW(ReadColourFile(lib("colext.dat"), list), StreamError);
    EXPECT_EQ(list.Count(), 0);
}

TEST(ElementTypes, DisplayNames) {
    // The enumeration values index the table directly, so a change in the order of either one
    // shows up here as a wrong name.
    EXPECT_STREQ(gElementTypeNames[etExternalWalls], "External Wall");
    EXPECT_STREQ(gElementTypeNames[etInternalWalls], "Internal Wall");
    EXPECT_STREQ(gElementTypeNames[etFloors], "Floor");
    EXPECT_STREQ(gElementTypeNames[etCeilings], "Ceiling");
    EXPECT_STREQ(gElementTypeNames[etRoofs], "Roof");
}
