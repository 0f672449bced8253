// The shipped material library of the rating program and the engine's material file are generated
// from one table; they must agree on every material.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

#include "constructions/material.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "objects/objectstream.h"
#include "platform/paths.h"

using namespace zor;

namespace {

// Cuts blanks at the end only, because names stand in the engine's file at a fixed width of 60
// bytes. A text of nothing but blanks comes back empty.
std::string TrimTrailing(const std::string& t) {
    std::size_t n = t.size();
    while (n > 0 && t[n - 1] == ' ') --n;
    return t.substr(0, n);
}

// One material record of the engine's file. The tests compare mres and mres2 with the library's
// upward and downward resistances, and flag with mtThickReq.
struct EngineMaterial {
    std::string name;  // Windows-1252, blanks trimmed at the end
    float mcap = 0, mres = 0, mres2 = 0;
    char flag = 0;
};

// Reads the engine's file as its reader does: framed records, two skipped, then materials up to -1.
struct EngineFile {
    std::string title;
    int count = -1;
    std::map<int, EngineMaterial> materials;
    // Kept beside the map because the map sorts by number and would hide a different sequence in
    // the file.
    std::vector<int> order;
    int endRecordSize = 0;
};

// Checks the layout while it reads. The checks are EXPECT because ASSERT returns without a value
// and cannot stand in a function that returns one, so reading goes on after a failed check.
EngineFile ReadEngineFile(const std::string& path) {
    MemoryStream s(ReadFileBytes(path));
    // A record is its length, that many bytes, then the length again: the count record takes 4 + 4
    // + 4 = 12 bytes. Without reading the closing length the next record would start four bytes
    // early.
    auto record = [&s]() {
        const std::int32_t length = s.ReadInt32();
        EXPECT_GE(length, 0);
        std::string bytes = s.ReadRaw(static_cast<std::size_t>(length));
        EXPECT_EQ(s.ReadInt32(), length) << "framing";
        return bytes;
    };
    EngineFile f;
    f.title = record();
    const std::string countRecord = record();
    EXPECT_EQ(countRecord.size(), 4u);
    std::memcpy(&f.count, countRecord.data(), 4);
    while (true) {
        MemoryStream r(record());
        const int number = r.ReadInt32();
        // The end record is known by its number alone. It enters neither materials nor order; its
        // size is kept for comparison with a material record.
        if (number == -1) {
            f.endRecordSize = static_cast<int>(r.Size());
            break;
        }
        EXPECT_EQ(r.Size(), 4u + 60 + 15 + 15 + 4 * 3 + 1) << number;
        EngineMaterial m;
        m.name = TrimTrailing(r.ReadRaw(60));
        // Two blank fields of 15 bytes read as one, which brings the stream to the first of the
        // three floats.
        EXPECT_EQ(r.ReadRaw(30), std::string(30, ' '));
        m.mcap = r.ReadSingle();
        m.mres = r.ReadSingle();
        m.mres2 = r.ReadSingle();
        m.flag = static_cast<char>(r.ReadByte());
        // Of two materials with one number, emplace keeps the first, while order takes both.
        EXPECT_TRUE(f.materials.emplace(number, m).second) << "material " << number << " twice";
        f.order.push_back(number);
    }
    EXPECT_TRUE(s.AtEnd());
    return f;
}

class ShippedMaterials : public ::testing::Test {
protected:
    // The steps build on one another: the folders are set up before LibraryDirectory is used, and
    // the library ini is read before libMatdata names the engine's file.
    void SetUp() override {
        ResetProgram();
        InitializeFolders(std::string(ZOR_PROGRAM_DIR) + "/");
        Program().ConfigLibrary = TConfigLibrary::make(nullptr, true);
        Program().ConfigLibrary->ReadLibraryIni(Program().LibraryDirectory + "Library.ini");
        library = TMaterials::make(nullptr);
        library->LoadMaterialLibrary();
        // The deck names the engine's file by the library's name with the extension ".bin".
        engine = ReadEngineFile(
            ResolvePath(Program().LibraryDirectory + ChangeFileExt(Program().ConfigLibrary->libMatdata, ".bin")));
    }
    std::unique_ptr<TMaterials> library;
    EngineFile engine;
};

TEST_F(ShippedMaterials, TheEngineFileHoldsEveryLibraryMaterialWithTheSameValues) {
    EXPECT_EQ(TrimTrailing(engine.title), "Kelvra material data");
    ASSERT_EQ(engine.count, library->GetCount());
    // Fatal, because the loop below indexes order by the library's position and would run past its
    // end if the file held fewer materials.
    ASSERT_EQ(static_cast<int>(engine.order.size()), library->GetCount());
    EXPECT_EQ(engine.endRecordSize, 4 + 60 + 15 + 15 + 12 + 1);
    for (int i = 0; i < library->GetCount(); ++i) {
        const TMaterial& m = *library->GetMaterial(i);
        SCOPED_TRACE("material " + std::to_string(m.mtIndex));
        EXPECT_EQ(engine.order[static_cast<std::size_t>(i)], m.mtIndex);
        // at() throws for a number the engine's file lacks, which fails the test instead of
        // comparing with an empty material.
        const EngineMaterial& e = engine.materials.at(m.mtIndex);
        EXPECT_EQ(Windows1252ToUtf8(e.name), m.boName);
        // Compared exactly, without a tolerance: both sides are generated from one table and must
        // hold the same float.
        EXPECT_EQ(e.mcap, m.mtCapacitance);
        EXPECT_EQ(e.mres, m.mtResistanceUp);
        EXPECT_EQ(e.mres2, m.mtResistanceDown);
        // Any byte other than 'Y' counts as "needs no thickness".
        EXPECT_EQ(e.flag == 'Y', m.mtThickReq);
        EXPECT_GE(m.mtIndex, 1);
        // Numbers 800 to 899 stay free because merged air gaps get theirs there, the first being
        // 899.
        EXPECT_TRUE(m.mtIndex < 800 || m.mtIndex >= 900) << "in the range of merged materials";
    }
}

TEST_F(ShippedMaterials, TheMaterialsWithFixedMeaningsAreThere) {
    std::vector<int> fixed = {44, 998, 999};
    for (int n = 901; n <= 920; ++n) fixed.push_back(n);
    for (int n : fixed) EXPECT_NE(library->getByMtIndex(n), nullptr) << n;
    EXPECT_EQ(library->getByMtIndex(907)->mtResistanceUp, library->getByMtIndex(906)->mtResistanceUp);
    // With a resistance of 1 per metre, the thickness alone states the resistance: a layer of 250
    // mm gives 0.25.
    EXPECT_TRUE(library->getByMtIndex(901)->mtThickReq);
    EXPECT_FLOAT_EQ(library->getByMtIndex(901)->mtResistanceUp, 1.0f);  // 1000 x R mm give R
    EXPECT_EQ(library->getByMtIndex(902)->mtResistanceUp, 0);
    EXPECT_EQ(library->getByMtIndex(902)->mtCapacitance, 0);
    const float surfaces = library->getByMtIndex(903)->mtResistanceUp + library->getByMtIndex(906)->mtResistanceUp;
    EXPECT_GT(surfaces, 0.1f);
    EXPECT_LT(surfaces, 0.25f);
    // A material over this threshold counts as an air gap that splits its construction, which
    // these small gaps must not do.
    for (int n : {918, 919, 920}) EXPECT_FALSE(library->getByMtIndex(n)->ExceedsUpDownThreshold()) << n;
}

TEST_F(ShippedMaterials, BothPickListsAreComplete) {
    std::set<std::string> bridging, frames;
    // Lower case and a set make the comparison blind to spelling in capitals, order and repeats,
    // but a missing or an additional name still fails.
    for (const auto& [name, number] : library->BridgingMaterials) bridging.insert(LowerCase(name));
    for (const auto& [name, number] : library->FrameMaterials) frames.insert(LowerCase(name));
    EXPECT_EQ(bridging, (std::set<std::string>{"none", "concrete: standard (2400 kg/m\xC2\xB3)",
                                               "polystyrene expanded (k = 0.039)", "polystyrene extruded (k = 0.028)",
                                               "small air gap - heat flow horiz.", "small air gap - heat flow up",
                                               "small air gap - heat flow down", "steel", "timber (softwood)",
                                               "timber (hardwood)"}));
    EXPECT_EQ(frames, (std::set<std::string>{"aluminium", "none", "steel"}));
    // The calculation recognises the "None" bridge by its exact name.
    EXPECT_NE(library->getByBoName("None"), nullptr);
    EXPECT_EQ(library->getByBoName("None")->boName, "None");
}

TEST_F(ShippedMaterials, CommonMaterialsCarryTheirTableValues) {
    const TMaterial* steel = library->getByBoName("Steel", false);
    ASSERT_NE(steel, nullptr);
    EXPECT_FLOAT_EQ(steel->mtResistanceUp, 1.0f / 50);  // 50 W/(m K)
    // Density times specific heat, divided by 1000: 7800 x 450 / 1000 = 3510.
    EXPECT_FLOAT_EQ(steel->mtCapacitance, 7800 * 450 / 1000.0f);
    const TMaterial* concrete = library->getByBoName("Concrete: Standard (2400 kg/m\xC2\xB3)", false);
    ASSERT_NE(concrete, nullptr);
    EXPECT_FLOAT_EQ(concrete->mtDensity, 2400);
    int perMetre = 0, splitting = 0;
    for (TBunObject* item : *library) {
        const auto* m = static_cast<const TMaterial*>(item);
        if (m->mtThickReq && m->mtDensity > 0) ++perMetre;
        if (m->ExceedsUpDownThreshold()) ++splitting;
    }
    // Lower bounds rather than exact counts, so that the library can grow without a change here.
    EXPECT_GE(perMetre, 30);
    EXPECT_GE(splitting, 1);
}

// The construction lists' New makes one layer of a fixed material number and thickness; the
// shipped library holds at each number a material that makes such a layer.
TEST_F(ShippedMaterials, TheNewConstructionsDefaultLayersAreMaterialsOfTheirKind) {
    const struct {
        const char* kind;
        int number, thickness;
        const char* group;  // mtLevel_0_Name of a material that fits
    } defaults[] = {
        {"external wall", 1, 200, "Masonry"}, {"internal wall", 14, 10, "Linings"}, {"floor", 20, 19, "Timber"},
        {"roof", 39, 19, "Roofing"},          {"door", 49, 100, "Doors"},
    };
    for (const auto& d : defaults) {
        SCOPED_TRACE(d.kind);
        const TMaterial* m = library->getByMtIndex(d.number);
        // Fatal, since the pointer is used below; a missing material therefore also ends the
        // checks of the kinds after it.
        ASSERT_NE(m, nullptr);
        EXPECT_NE(m->boName, "None");
        EXPECT_EQ(m->mtLevel_0_Name, d.group) << m->boName;
        // A layer of the default thickness that a user would recognise: a real resistance, and a
        // thickness the material is not fixed against.
        EXPECT_TRUE(m->mtThickReq);
        EXPECT_FALSE(m->mtThickFixed);
        // The library's resistance is per metre and the thickness in millimetres: 0.8 per metre
        // over 200 mm gives 0.16. The bounds are wide and catch a wrong unit or a wrong kind of
        // material.
        const double r = m->mtResistanceUp * d.thickness / 1000.0;
        EXPECT_GT(r, 0.01) << m->boName;
        EXPECT_LT(r, 6.0) << m->boName;
    }
}

}  // namespace
