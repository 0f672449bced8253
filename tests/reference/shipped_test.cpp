// The reference tables of the staged program folder: each file reads back to the rows of its readable
// source, and the look-ups answer from them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "csvrows.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "config/projectdefaults.h"
#include "config/startup.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"
#include "reference/referencetables.h"

using namespace zor;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The rows of a source CSV as the generator reads them.
Rows source(const std::string& name) {
    // A trailing comma counts as an empty last field, so a row with a blank last value keeps its
    // columns. The tests index columns by position, and the postcode test also derives a count
    // from the row's length.
    return zortest::CsvRows(std::string(ZOR_REFERENCE_SOURCES) + "/" + name, zortest::TrailingComma::EmptyField);
}

// Narrowing to float lets the tests compare exactly with fields stored as float: 0.1 as a double
// is not equal to 0.1f.
float single(const std::string& text) { return static_cast<float>(TextToFloat(text)); }

// Points the program at the staged folder and leaves the loading of the tables to the tests. The
// state is reset before and after, so a table loaded by one test is not there for the next.
class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        // Records during set-up alone. A test that wants to check messages creates its own
        // recorder.
        ScopedRecordingUI ui;
        InitializeConfiguration(ZOR_PROGRAM_DIR);
        // A fatal failure here makes the framework skip the test body. The first message is read
        // just when the check fails, so an empty list is not indexed.
        ASSERT_TRUE(ui.ui.messages.empty()) << ui.ui.messages[0].message;
    }
    void TearDown() override { ResetProgram(); }
};

}  // namespace

TEST_F(ShippedTables, ClimateZonesReadBackAndTheirClimateFilesShip) {
    auto zones = TLibClimateZones::make(nullptr);
    ScopedRecordingUI ui;
    zones->LoadClimateZones();
    const Rows rows = source("climatezones.csv");
    // Fatal on purpose: the loop uses one index for both lists.
    ASSERT_EQ(zones->GetCount(), static_cast<int>(rows.size()));
    // Keeps an empty or shortened source from passing the loop with nothing compared.
    ASSERT_GE(rows.size(), 4u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto* z = zones->ItemAs<TLibClimateZone>(static_cast<int>(i));
        const auto& r = rows[i];
        EXPECT_EQ(z->boName, r[0]);
        EXPECT_EQ(z->czBCA_CZ, TextToInt(r[1]));
        EXPECT_EQ(z->czACDB_Interim_CZ, TextToInt(r[2]));
        // This column is compared as text, unlike the two zone numbers before it.
        EXPECT_EQ(z->czACDB_2008_CZ, r[3]);
        EXPECT_EQ(z->czACDBname, r[4]);
        EXPECT_EQ(z->cz2LA, r[5]);
        EXPECT_EQ(z->czState, r[6]);
        EXPECT_EQ(z->czWeatherFile, r[7]);
        EXPECT_EQ(z->czRainfallFile, r[8]);
    }
    const struct {
        int zone;
        const char* weather;
        const char* rainfall;
        const char* state;
    } expected[] = {{1, "CLIMAT01.TXT", "RAINFL01.DAT", "NSW"},
                    {2, "CLIMAT02.TXT", "RAINFL02.DAT", "NT"},
                    {3, "CLIMAT03.TXT", "RAINFL03.DAT", "VIC"},
                    {4, "CLIMAT04.TXT", "RAINFL04.DAT", "NT"}};
    for (const auto& e : expected) {
        const std::string weather = zones->GetWeatherFileName(e.zone);
        // The weather look-up returns a full path, while the rainfall look-up below returns the
        // bare file name.
        EXPECT_EQ(weather, Program().WeatherDirectory + e.weather);
        EXPECT_TRUE(FileExists(weather)) << weather;
        EXPECT_EQ(zones->GetRainfallFileName(e.zone), e.rainfall);
        EXPECT_EQ(zones->FindByZone(e.zone)->czState, e.state);
    }
    EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(ShippedTables, StarBandsReadBackFallAndSelectByState) {
    LoadStarBands();
    const TStarBandsList& list = Reference().StarBandsList;
    const Rows rows = source("starbands.csv");
    ASSERT_EQ(list.Count(), static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TStarBands& b = *list.At(static_cast<int>(i)).object;
        // The list's key is the zone number as text, so a zone with bands for several states has
        // several entries under the same key.
        EXPECT_EQ(list.At(static_cast<int>(i)).name, rows[i][0]);
        EXPECT_EQ(b.sbClimateZone, TextToInt(rows[i][0]));
        EXPECT_EQ(b.sbStateCode, TextToInt(rows[i][1]));
        EXPECT_EQ(b.sbComment, rows[i][2]);
        EXPECT_EQ(b.sbNumHalfBands, 20);
        // Thresholds count from 1 and follow three leading columns: T(1) is column 3 counted from
        // zero and T(20) is column 22.
        for (int k = 1; k <= 20; ++k) EXPECT_EQ(b.T(k), TextToInt(rows[i][static_cast<std::size_t>(2 + k)]));
        // Strictly falling, so two equal neighbouring thresholds fail as well.
        for (int k = 2; k <= 20; ++k) EXPECT_LT(b.T(k), b.T(k - 1));
    }
    // Every zone has its default record; Queensland has its own bands in the hot humid zone.
    for (int zone = 1; zone <= 4; ++zone) {
        // State 2 has no bands of its own in these zones, so the look-up has to fall back on the
        // default record, whose state code is 1.
        const TStarBands* def = SelectStarBands(list, zone, 2);
        ASSERT_NE(def, nullptr) << zone;
        EXPECT_EQ(def->sbStateCode, 1);
    }
    EXPECT_EQ(SelectStarBands(list, 2, 4)->sbStateCode, 4);
    // State 9 has no record in zone 2, so it gets the default although the zone also holds one for
    // state 4.
    EXPECT_EQ(SelectStarBands(list, 2, 9)->sbStateCode, 1);
    // Five stars need less energy in the mild climate than in the hot humid and hot dry ones.
    const int mild = SelectStarBands(list, 1, 2)->T(10);
    EXPECT_GT(SelectStarBands(list, 2, 9)->T(10), mild);
    EXPECT_GT(SelectStarBands(list, 4, 9)->T(10), mild);
}

TEST_F(ShippedTables, AreaCorrectionsReadBackWithPlausibleFactors) {
    LoadAreaCorrections();
    const TAreaCorrectionList& list = Reference().AreaCorrectionList;
    const Rows rows = source("areacorrection.csv");
    ASSERT_EQ(list.Count(), static_cast<int>(rows.size()));
    bool fifthDegree = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TAreaCorrection& a = *list.At(static_cast<int>(i)).object;
        // The order is that of the source's columns 1 to 10, which is why k + 1 picks the matching
        // text below.
        const float values[] = {a.acALow,   a.acBLow,  a.acMJPerM50, a.acMJPerM100, a.acAHigh,
                                a.acBHigh,  a.acCHigh, a.acDHigh,    a.acEHigh,     a.acFHigh};
        EXPECT_EQ(a.acClimateZone, TextToInt(rows[i][0]));
        for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(values[k], single(rows[i][k + 1])) << i << " " << k;
        // acAHigh multiplies the fifth power of the area. At least one record must use it, or that
        // term would go untested on the shipped data.
        fifthDegree = fifthDegree || a.acAHigh != 0;
        // Small houses are corrected down, large ones up, by a few tens of per cent at most.
        EXPECT_GT(a.Polynomial(50), 0.05);
        EXPECT_LT(a.Polynomial(1000), 0.0);
        // Walks from 50 to 1000 in steps of 10, since a curve of high degree can swing far out
        // between two reasonable end points.
        for (double A = 50; A <= 1000; A += 10) EXPECT_LT(std::abs(a.Polynomial(A)), 0.4) << A;
    }
    EXPECT_TRUE(fifthDegree);
    for (int zone = 1; zone <= 4; ++zone) EXPECT_GE(list.IndexOf(std::to_string(zone)), 0) << zone;
}

TEST_F(ShippedTables, PostcodesReadBackAndAnswerLookUps) {
    LoadPostcodeLibrary();
    const TPostcodeList& list = *Reference().Postcodes;
    const Rows rows = source("postcodes.csv");
    ASSERT_EQ(list.Count(), static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TPostCode& p = *list.At(static_cast<int>(i)).object;
        const auto& r = rows[i];
        // The key is rebuilt from the number, so it carries no leading zeros and matches the text
        // of an integer postcode.
        EXPECT_EQ(list.At(static_cast<int>(i)).name, std::to_string(TextToInt(r[0])));
        EXPECT_EQ(p.pcPostCode, TextToInt(r[0]));
        EXPECT_EQ(p.pcLocality, r[1]);
        EXPECT_EQ(p.pcState, r[2]);
        EXPECT_EQ(p.pcComments, r[3]);
        EXPECT_EQ(p.pcLatitude, single(r[4]));
        EXPECT_EQ(p.pcLongitude, single(r[5]));
        // Six fixed columns come first and the rest are climate zones, so a row of 8 columns has 2
        // zones.
        EXPECT_EQ(p.pcNumClimateZones, static_cast<int>(r.size()) - 6);
        // All five slots are checked, not just those in use. With 8 columns, slots 0 and 1 come
        // from the row and slots 2 to 4 must be -1.
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(p.ClimateZones[static_cast<std::size_t>(k)],
                      6 + static_cast<std::size_t>(k) < r.size() ? TextToInt(r[6 + static_cast<std::size_t>(k)]) : -1);
    }
    // Every climate zone has postcodes.
    for (int zone = 1; zone <= 4; ++zone) {
        bool found = false;
        // Looks at the first slot alone, so a zone that appears merely as a postcode's second
        // choice does not count as covered.
        for (const auto& e : list) found = found || e.object->ClimateZones[0] == zone;
        EXPECT_TRUE(found) << zone;
    }
    const TPostCode* katherine = FindPostcode(852);
    ASSERT_NE(katherine, nullptr);
    EXPECT_EQ(katherine->pcNumClimateZones, 2);
    EXPECT_EQ(katherine->ClimateZones[0], 2);
    EXPECT_EQ(katherine->ClimateZones[1], 4);
    EXPECT_EQ(FindPostcode(870)->pcLocality, "ALICE SPRINGS");  // the first of two records
    EXPECT_EQ(FindPostcode(2000)->pcState, "NSW");
    // An unknown postcode gives null rather than an exception.
    EXPECT_EQ(FindPostcode(9999), nullptr);
}

TEST_F(ShippedTables, ColoursReadBackWithAbsorptancesThatMatchTheirNames) {
    ScopedRecordingUI ui;
    InitColourLibraries();
    EXPECT_TRUE(ui.ui.messages.empty());
    const ReferenceTables& t = Reference();
    // Built after the libraries are initialised, because it takes the raw list pointers at that
    // moment.
    const struct {
        const TColourList* list;
        const char* file;
        int atLeast;
    } lists[] = {{t.ExternalColours.get(), "colours_external.csv", 21},
                 {t.InternalColours.get(), "colours_internal.csv", 13},
                 {t.FrameColours.get(), "colours_frame.csv", 10}};
    for (const auto& l : lists) {
        const Rows rows = source(l.file);
        ASSERT_EQ(l.list->Count(), static_cast<int>(rows.size())) << l.file;
        EXPECT_GE(l.list->Count(), l.atLeast) << l.file;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(l.list->At(static_cast<int>(i)).name, rows[i][0]);
            // Here the entry's object is the number itself, not a pointer to a record as in the
            // other tables.
            EXPECT_EQ(l.list->At(static_cast<int>(i)).object, static_cast<TColour>(TextToInt(rows[i][1])));
        }
        // "Not Specified" has to stay the first row of each source.
        EXPECT_EQ(l.list->IndexOf("Not Specified"), 0) << l.file;
        const int white = l.list->IndexOf("White"), black = l.list->IndexOf("Black");
        ASSERT_GE(white, 0);
        ASSERT_GE(black, 0);
        // The values are percentages: white may lie between 20 and 30, black between 92 and 98.
        EXPECT_NEAR(l.list->At(white).object, 25, 5);
        EXPECT_NEAR(l.list->At(black).object, 95, 3);
    }
}

TEST_F(ShippedTables, ProjectDefaultsFileHoldsTheFactoryValues) {
    // Two separate objects: this one keeps the built-in values for comparison, the other is
    // overwritten from the file.
    const auto factory = TConfigProjectDefaults::make(nullptr, false);
    auto read = TConfigProjectDefaults::make(nullptr, false);
    // Folders the file leaves empty keep what the object holds.
    for (std::string* f : read->FolderProperties()) *f = "kept/";
    read->FileName = Program().LibraryDirectory + Program().ConfigLibrary->libProjectDefaults;
    ASSERT_TRUE(FileExists(read->FileName));
    read->LoadFromFile();
    for (const PropInfo& p : factory->GetClassInfo().Properties()) {
        // Leaves out properties that are not streamed, those inherited from a base class, and the
        // folders, which are checked on their own below.
        if (!p.IsStreamed() || p.declaredIn != &factory->GetClassInfo() || p.name.find("Directory") != std::string::npos)
            continue;
        if (p.kind == PropKind::Boolean)
            EXPECT_EQ(GetOrdProp(*read, p), GetOrdProp(*factory, p)) << p.name;
        else
            EXPECT_EQ(GetStrProp(*read, p), GetStrProp(*factory, p)) << p.name;
    }
    // The marker text must survive the loading; an empty value written over it would show here.
    for (std::string* f : read->FolderProperties()) EXPECT_EQ(*f, "kept/");
    // And every row of the source.
    const Rows rows = source("projectdefaults.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto& r : rows) {
        const PropInfo* p = read->GetClassInfo().FindProperty(r[0]);
        ASSERT_NE(p, nullptr) << r[0];
        // A row with a name and no second column stands for an empty value.
        const std::string value = r.size() > 1 ? r[1] : std::string();
        // Booleans are compared by their names without regard to case, so the source may spell
        // them either way.
        if (p->kind == PropKind::Boolean)
            EXPECT_TRUE(SameText(GetEnumProp(*read, *p), value)) << r[0];
        else
            EXPECT_EQ(GetStrProp(*read, *p), value) << r[0];
    }
    // Start-up read it: the program keeps its own folders.
    EXPECT_EQ(Program().ProjectDirectory, Program().ProgramDirectory + "PROJECTS/");
    EXPECT_EQ(Program().ConfigProjectDefaults->cfEavesProjectionValue, "450");
    EXPECT_EQ(Program().ConfigProjectDefaults->cfLibraryDirectory, Program().LibraryDirectory);
}
