// The shipped glazing and construction libraries as the rating program reads them, and the glass
// data computed for them.
#include <cstring>

#include "constructions/material.h"
#include "constructions/opaqueconstruction.h"
#include "config/configuration.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "glazingfixture.h"

using namespace zor;
using namespace zortest;

namespace {

// Works on the program folder itself and not on a temporary one, so these tests fail when a
// shipped data file is damaged, out of date or inconsistent with the others.
class Shipped : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        // Histories are loaded on first use and then kept, so they are freed before and after each
        // test; otherwise a history set by another test would answer the look-ups here.
        FreeLibraryHistories();
        InitializeFolders(ZOR_PROGRAM_DIR);
    }
    void TearDown() override { FreeLibraryHistories(); }
    static std::string Lib(const std::string& name) { return std::string(ZOR_PROGRAM_DIR) + "/LIB/" + name; }
};

// The framed records of a glass data file.
std::vector<std::string> Records(const std::string& path) {
    // A record is framed by its length on both sides: a 4-byte count n, n bytes of data, and n
    // again. The next record therefore starts 8 + n bytes further on; a record of 40 bytes takes
    // up 48.
    const std::string bytes = ReadFileBytes(path);
    std::vector<std::string> records;
    std::size_t at = 0;
    // Copied byte by byte because a record can start at an offset that is not aligned for a 32-bit
    // integer.
    auto int32 = [&bytes](std::size_t p) {
        std::int32_t v;
        std::memcpy(&v, bytes.data() + p, 4);
        return v;
    };
    while (at + 4 <= bytes.size()) {
        const auto n = static_cast<std::size_t>(int32(at));
        EXPECT_LE(at + 8 + n, bytes.size());
        records.push_back(bytes.substr(at + 4, n));
        // A closing length that differs from the opening one means the position has slipped, and
        // the records after it would be nonsense.
        EXPECT_EQ(static_cast<std::size_t>(int32(at + 4 + n)), n);
        at += 8 + n;
    }
    return records;
}

// The index counts floats from 0, not bytes: index 5 reads bytes 20 to 23 of the record.
float FloatAt(const std::string& record, std::size_t index) {
    float v;
    std::memcpy(&v, record.data() + 4 * index, 4);
    return v;
}

TEST_F(Shipped, SingleClearGlassFromStandardOptics) {
    const auto records = Records(Lib("WINDOWS/Generic_1.0.0.0.0.0.BWG"));
    ASSERT_GE(records.size(), 6u);
    // The checks below hold only for single clear glass, so the test ends here if another system
    // comes first in the file.
    ASSERT_EQ(records[0].substr(0, 11), "GEN-W-SC-03");
    const float ucg = FloatAt(records[1], 0);
    // Record 4 holds the transmittance at ten angles of incidence, starting with the normal one at
    // index 0 and ending at index 9, where nothing passes.
    const float t0 = FloatAt(records[4], 0);
    EXPECT_GT(t0, 0.82f);
    EXPECT_LT(t0, 0.86f);
    // The U-value fixes the sum of the two resistances in record 2: at 5.8, for example, they have
    // to add up to about 0.172.
    EXPECT_GT(ucg, 5.7f);
    EXPECT_LT(ucg, 6.0f);
    // The node resistances add up to the U-value; transmittance falls with the incidence to 0.
    EXPECT_NEAR(1.0f / (FloatAt(records[2], 0) + FloatAt(records[2], 1)), ucg, 1e-3);
    for (int k = 1; k < 10; ++k) EXPECT_LE(FloatAt(records[4], k), FloatAt(records[4], k - 1));
    EXPECT_EQ(FloatAt(records[4], 9), 0.0f);
    // Reference solar value: the normal-incidence solar heat gain coefficient, above the transmittance.
    EXPECT_GT(FloatAt(records[1], 5), t0);
    // The gain exceeds the transmittance because part of the absorbed heat also flows inwards, but
    // it stays below 1 since some is reflected or lost outwards.
    EXPECT_LT(FloatAt(records[1], 5), 0.9f);
}

TEST_F(Shipped, GlazingLibrariesReadWithElevenCharacterCodes) {
    struct Case {
        const char* file;
        TConstructionType type;
    };
    for (const Case& c : std::vector<Case>{{"Generic_1.0.0.0.0.0.WIN", ctWindow},
                                           {"Generic_1.0.0.0.0.0.RWI", ctRoofWindow},
                                           {"Generic_1.0.0.0.0.0.SKY", ctSkylight}}) {
        SCOPED_TRACE(c.file);
        TLibCnsGlazed library(c.file, nullptr);
        // An expired library loads no entries, so a shipped file past its date fails both the flag
        // and the count below.
        library.CheckExpiry = true;
        library.Load();
        EXPECT_FALSE(library.Expired);
        ASSERT_GE(library.Count(), 3);
        for (int i = 0; i < library.Count(); ++i) {
            auto* g = static_cast<TCnsGlazed*>(library.Entry(i));
            EXPECT_EQ(g->gcType, c.type);
            // The glass data files begin a system with a code of this same width, so a shorter or
            // longer code could not be matched there.
            EXPECT_EQ(g->gcSystemCode.size(), 11u);
            // The name of the glass data file is derived from this field, so it has to match the
            // file the entry came from.
            EXPECT_EQ(g->gcFromLibrary, c.file);
            if (c.type != ctSkylight) {
                EXPECT_GE(g->gcVisionFraction4, 1.0f);  // never taken for an old library
            }
            EXPECT_GT(g->gcSystemUValue, 1.0f);
            EXPECT_LT(g->gcSystemUValue, 7.0f);
        }
    }
}

TEST_F(Shipped, HistoriesResolveToTheShippedLibraries) {
    auto lib = TConfigLibrary::make(nullptr, true);
    lib->ReadLibraryIni(Lib("Library.ini"));
    // The checks below take the names of the history files from here, so the settings must be in
    // place before the first call.
    Program().ConfigLibrary = std::move(lib);
    EXPECT_EQ(CheckCustomWindowLibrary(), 3);
    EXPECT_EQ(CheckCustomRoofWindowLibrary(), 3);
    // A version older than the shipped one must lead to the shipped file. The default is empty, so
    // a failed look-up shows up as an empty name.
    EXPECT_EQ(ResolveLibraryFileName("Generic_0.1.0.0.0.0.WIN", "", ".WIN", false), "Generic_1.0.0.0.0.0.WIN");
    EXPECT_EQ(ResolveLibraryFileName("Generic_0.1.0.0.0.0.RWI", "", ".RWI", false), "Generic_1.0.0.0.0.0.RWI");
    EXPECT_EQ(ResolveLibraryFileName("Generic_0.1.0.0.0.0.SKY", "", ".SKY", false), "Generic_1.0.0.0.0.0.SKY");
}

TEST_F(Shipped, ProgramIniNamesLibrariesThatExistAndHoldKnownMaterials) {
    TConfiguration config(std::string(ZOR_PROGRAM_DIR) + "/Kelvra.ini");
    WindowPlacement placement;
    config.LoadSettings(placement);
    auto materials = TMaterials::make(nullptr);
    materials->LoadMaterialLibrary(Lib("MATDATA.DAT"));
    for (int type = 0; type < 8; ++type) {
        const std::string& name = config.LibraryNames[type];
        SCOPED_TRACE(name);
        ASSERT_FALSE(name.empty());
        std::unique_ptr<TLibrary> library = MakeLibraryFor(name, nullptr);
        // The name alone decides which library class is made, so an unknown kind of file would
        // give null here.
        ASSERT_NE(library, nullptr);
        library->Load();
        EXPECT_GE(library->Count(), 2);
        // Glazed entries are described by their system code and not by material layers, so the
        // material check is left out for them.
        if (dynamic_cast<TLibCnsGlazed*>(library.get())) continue;
        for (int i = 0; i < library->Count(); ++i) {
            TConstruction* c = library->Entry(i);
            EXPECT_EQ(c->boName, library->Name(i));
            // Layers count from 1. Each material number must exist in the material library, or the
            // construction could not be calculated.
            for (int n = 1; n <= c->coNumLayers; ++n)
                EXPECT_NE(materials->getByMtIndex(c->LayerMaterial(n)), nullptr) << c->boName << " layer " << n;
        }
    }
    // The settings read above are in a local object, so they are loaded once more into the program
    // context before the glazing frames are loaded.
    Program().Configuration = std::make_unique<TConfiguration>(config.FileName());
    Program().Configuration->LoadSettings(placement);
    LoadGlazingFrames();
    EXPECT_GE(WindowFrames().GetCount(), 3);
    EXPECT_GE(SkylightFrames().GetCount(), 2);
    EXPECT_EQ(SkylightFrames().GetFrame(0)->gfType, gtSkylight);
    // The frames live outside the fixture, and TearDown does not release them.
    FreeGlazingFrames();
}

}  // namespace
