// The embodied inputs: their defaults, their CO2 from the factors of their own variation, the
// Summary attribution, the module block of the project file and the window look-up table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "config/startup.h"
#include "embodied/embodied.h"
#include "embodied/embodiedinput.h"
#include "golden.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "tempdir.h"

using namespace zor;

namespace {

// Tests the embodied inputs of a design variation, from their defaults and CO2 to their
// attribution and storage, and then the window look-up table. The fixture builds a project with
// one variation and gives that variation a list of material factors and a list of inputs. An input
// finds its factors by material name among the rows of its own variation, so the expected figures
// below are products of a quantity and a factor from SetUp. The list owns the inputs that the
// tests add, and the tests keep plain pointers to them. The window table tests use a fixture of
// their own with a temporary library folder.
class EmbodiedInputs : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        InitEmbodiedDefaults();
        project = TProject::make(nullptr);
        dv = project->AddDesignVariation(true);
        materials = TEmbodieds::make(dv);
        inputs = TEmbodiedInputs::make(dv);
        const std::pair<const char*, float> factors[] = {
            {"Timber (softwood)", 150},  {"Timber (hardwood)", 100}, {"Softboard", 50},
            {"Concrete: standard (2400 kg/m³)", 250}, {"Steel", 11000},
            {"Brickwork: generic extruded clay brick (typical density)", 400}};
        for (const auto& [name, factor] : factors) {
            auto row = TEmbodied::make(materials.get(), true);
            row->boName = name;
            row->emCO2EmissionFactor1 = factor;
            // Factor 2 is half of factor 1, so a result shows which of the two a mode has picked.
            row->emCO2EmissionFactor2 = factor / 2;
            materials->AddEmbodied(std::move(row));
        }
    }
    void TearDown() override {
        // The lists go before the project, since they were made on a variation that belongs to it.
        inputs.reset();
        materials.reset();
        project.reset();
        ResetProgram();
    }

    template <class T>
    T* Add() {
        // The list takes ownership, so the returned pointer is valid only while the list keeps the
        // input.
        auto input = T::make(inputs.get(), true);
        return static_cast<T*>(inputs->AddInput(std::move(input)));
    }
    float CO2(TEmbodiedInput& input, int mode = 0) {
        // CalcECO2 adds to the value, so without this reset a second call on the same input would
        // include the first result.
        input.eiECO2value = 0;
        input.CalcECO2(mode);
        return input.eiECO2value;
    }

    std::unique_ptr<TProject> project;
    TDesignVariation* dv = nullptr;
    std::unique_ptr<TEmbodieds> materials;
    std::unique_ptr<TEmbodiedInputs> inputs;
};

TEST_F(EmbodiedInputs, KindsStartWithTheirNamesAndDefaults) {
    for (int kind = eitFoundationSubfloor; kind <= eitNone; ++kind) {
        SCOPED_TRACE(kind);
        // Both ways of making an input must set its kind and leave it manual and without CO2. Kind
        // none has no class and gives a null pointer.
        for (bool init : {true, false}) {
            auto input = MakeEmbodiedInput(kind, inputs.get(), init);
            if (kind == eitNone) {
                EXPECT_EQ(input, nullptr);
                continue;
            }
            ASSERT_NE(input, nullptr);
            EXPECT_EQ(input->eiElement, kind);
            EXPECT_FALSE(input->eiIsAuto);
            EXPECT_EQ(input->eiECO2value, 0);
        }
    }
    EXPECT_EQ(Add<TEmbodiedInputSubfloor>()->boName, "Subfloor");
    EXPECT_EQ(Add<TEmbodiedInputSubfloor>()->eisfVolumePad, 0.032f);
    EXPECT_EQ(Add<TEmbodiedInputSlabOnGround>()->eisgIntSpacing, 5);
    EXPECT_EQ(Add<TEmbodiedInputFraming>()->boName, "");
    auto* floor = Add<TEmbodiedInputFramingFloor>();
    EXPECT_EQ(floor->boName, "Floor Framing");
    EXPECT_EQ(floor->eiffFloorLevel, 1);
    EXPECT_EQ(floor->eifrVolumePerUnitArea, 0.0128f);
    EXPECT_EQ(floor->eifrMaterialUsed, 100);
    auto* door = Add<TEmbodiedInputDoorInt>();
    EXPECT_EQ(door->boName, "Door Internal");
    EXPECT_EQ(door->eidoHeight, 2040);
    EXPECT_EQ(door->eiWidth, 820);
    EXPECT_EQ(door->eiThickness, 35);
    auto* stair = Add<TEmbodiedInputStaircase>();
    EXPECT_EQ(stair->eiWidth, 1);
    EXPECT_EQ(stair->eiscZone, -1);
    EXPECT_EQ(stair->eiscHeightStringer, 285);
    auto* window = Add<TEmbodiedInputWindow>();
    EXPECT_EQ(window->eiwiConstruction, -1);
    EXPECT_EQ(window->WindowDataCode, -1);
    EXPECT_EQ(Add<TEmbodiedInputOther>()->boName, "Other");
}

TEST_F(EmbodiedInputs, CO2FromTheVariationsFactors) {
    auto* hollow = Add<TEmbodiedInputDoorInt>();
    hollow->eidoQuantity = 0.5f;
    hollow->eidoHardwoodVolume = 0.01f;
    // The shares are part volume over door volume, so a volume of 0 has to give 0 and not a
    // division by zero.
    EXPECT_EQ(CO2(*hollow), 0) << "hollow door of volume 0";
    hollow->eidoVolume = 0.05f;
    hollow->eidoSoftboardVolume = 0.02f;
    hollow->eidoCardboardVolume = 0.02f;  // the core counts nothing
    // Hardwood is 0.01 / 0.05 = 0.2 of the door and softboard 0.02 / 0.05 = 0.4, so the sum is 10
    // + 10 = 20.
    EXPECT_NEAR(CO2(*hollow), 0.5 * 100 * 0.2 + 0.5 * 50 * 0.4, 1e-4);

    auto* solid = Add<TEmbodiedInputDoorInt>();
    solid->eidoMaterial = emdoTimberSolid;
    solid->eidoQuantity = 0.1f;
    // A solid door counts 0.7 of its quantity as hardwood: 0.1 × 0.7 × 100 = 7.
    EXPECT_NEAR(CO2(*solid), 7, 1e-5);

    auto* slab = Add<TEmbodiedInputSlabOnGround>();
    slab->eisgEdgeQuantity = 2;
    slab->eisgIntQuantity = 1;
    // The internal quantity of 1 is already set but counts only once the flag is on: 2 × 250 =
    // 500, then 3 × 250 = 750.
    EXPECT_NEAR(CO2(*slab), 500, 1e-3) << "no internal beams";
    slab->eisgHasInternalBeam = true;
    EXPECT_NEAR(CO2(*slab), 750, 1e-3);

    auto* subfloor = Add<TEmbodiedInputSubfloor>();
    subfloor->eisfMaterial = emsBrick;
    subfloor->eisfQuantity = 1;
    subfloor->eisfQuantityPad = 2;
    subfloor->eisfMaterialStrip = emfBrick;
    subfloor->eisfQuantityStrip = 3;
    // Stumps and strip use the brick factor of 400 and the pads the concrete factor of 250. The
    // strip belongs to heavy walls, so its 1200 goes when the flag is cleared, although its
    // quantity stays 3.
    EXPECT_NEAR(CO2(*subfloor), 400 + 500 + 1200, 1e-3);
    subfloor->eisfHeavyWallConstruction = false;
    EXPECT_NEAR(CO2(*subfloor), 400 + 500, 1e-3);

    auto* framing = Add<TEmbodiedInputFramingFloor>();
    framing->eifrQuantity = 2;
    EXPECT_NEAR(CO2(*framing), 300, 1e-3);
    framing->eifrMaterial = emfrSteel;
    // Mode 2 takes the second steel factor, 11000 / 2 = 5500, times the quantity of 2.
    EXPECT_NEAR(CO2(*framing, 2), 11000, 1e-2);

    auto* other = Add<TEmbodiedInputOther>();
    // The name is typed in lower case on purpose, because the look-up ignores letter case. An
    // empty name finds no row and gives 0.
    other->eiotMaterial = "steel";
    other->eiotQuantity = 0.5f;
    EXPECT_NEAR(CO2(*other, 1), 5500, 1e-2);
    other->eiotMaterial = "";
    EXPECT_EQ(CO2(*other), 0);

    // CalcECO2 adds; the value is reset by whoever totals.
    auto* window = Add<TEmbodiedInputWindow>();
    window->eiECO2value = 12;
    window->CalcECO2(0);
    EXPECT_EQ(window->eiECO2value, 12);
    window->WindowArea = 3;
    inputs->ResetValues();
    EXPECT_EQ(window->eiECO2value, 0);
    EXPECT_EQ(window->WindowArea, 0);
}

TEST_F(EmbodiedInputs, StaircaseIsValuedAndAttributedByItsMaterial) {
    auto* stair = Add<TEmbodiedInputStaircase>();
    stair->eiscQuantity = 0.4f;
    struct Case {
        TEmbodiedStaircaseMaterialTypes material;
        float co2;
        const char* attributed;
    };
    const Case cases[] = {{emstRiseTimber, 40, "Timber (hardwood)"},
                          {emstRiseMDF, 20, "Softboard"},
                          {emstGoingTimber, 20, "Timber (hardwood)"},
                          {emstGoingMDF, 20, "Softboard"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.material);
        stair->eiscMaterial = c.material;
        // For the rise materials the quantity of 0.4 gives 0.4 × 100 = 40 with timber and 0.4 × 50
        // = 20 with MDF, which is counted as softboard.
        EXPECT_NEAR(CO2(*stair), c.co2, 1e-4);
        const auto a = stair->Attribution();
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0].Material, c.attributed);
        EXPECT_EQ(a[0].Quantity, 0.4f);
    }
}

TEST_F(EmbodiedInputs, Attribution) {
    auto* door = Add<TEmbodiedInputDoorInt>();
    door->eidoQuantity = 1;
    door->eidoHardwoodVolume = 0.01f;
    EXPECT_EQ(door->Attribution()[0].Quantity, 0) << "volume 0";
    door->eidoVolume = 0.05f;
    // Attribution splits the quantity by the same shares as the CO2: 1 × 0.01 / 0.05 = 0.2 for a
    // hollow door, and 0.7 for a solid one.
    EXPECT_NEAR(door->Attribution()[0].Quantity, 0.2, 1e-6);
    door->eidoMaterial = emdoTimberSolid;
    ASSERT_EQ(door->Attribution().size(), 1u);
    EXPECT_NEAR(door->Attribution()[0].Quantity, 0.7, 1e-6);

    auto* subfloor = Add<TEmbodiedInputSubfloor>();
    // Stumps, pads and strip give one entry each, and the strip's entry goes with the heavy walls.
    // The entries are listed even though the quantities have not been set.
    EXPECT_EQ(subfloor->Attribution().size(), 3u);
    subfloor->eisfHeavyWallConstruction = false;
    EXPECT_EQ(subfloor->Attribution().size(), 2u);
    EXPECT_EQ(Add<TEmbodiedInputSlabOnGround>()->Attribution().size(), 1u);
    EXPECT_TRUE(Add<TEmbodiedInputWindow>()->Attribution().empty());
}

// A list of every kind with values of its own, and an entry of kind none.
void FillEveryKind(TEmbodiedInputs& list) {
    for (int kind = eitFoundationSubfloor; kind <= eitOther; ++kind) {
        auto input = MakeEmbodiedInput(kind, &list, true);
        // The length differs from kind to kind, so entries that were swapped or read into the
        // wrong object would show in the round trip.
        input->eiLength = static_cast<float>(kind) + 0.5f;
        input->eiIsAuto = kind % 2 == 0;
        if (auto* f = dynamic_cast<TEmbodiedInputFraming*>(input.get())) {
            // Plain framing starts without a name, so roof and wall get theirs here, while floor
            // framing keeps its default.
            f->boName = kind == eitRoofFraming ? "Roof Framing" : kind == eitWallFraming ? "Wall Framing" : f->boName;
            f->eifrMaterial = emfrSteel;
            f->eifrArea = 42.5f;
            f->eifrQuantity = 0.125f;
        }
        // Floor framing also passes the framing cast above, so it carries both the shared values
        // and a level that differs from its default of 1.
        if (auto* floor = dynamic_cast<TEmbodiedInputFramingFloor*>(input.get())) floor->eiffFloorLevel = 3;
        if (auto* o = dynamic_cast<TEmbodiedInputOther*>(input.get())) {
            o->eiotDescription = "Deck";
            o->eiotMaterial = "Timber (hardwood)";
            o->eiotUnit = 1;
        }
        list.AddInput(std::move(input));
    }
}

std::string Golden() { return std::string(ZOR_EMBODIED_GOLDEN) + "/inputs.bin"; }

TEST_F(EmbodiedInputs, TheModuleBlockRoundTrips) {
    FillEveryKind(*inputs);
    MemoryStream plain;
    // This copy is written before the entry of kind none is added. It serves below as the expected
    // result of reading the longer block and writing it again.
    inputs->WriteToStream(plain, true);
    auto none = TEmbodiedInputOther::make(inputs.get(), true);
    none->eiElement = eitNone;
    inputs->AddInput(std::move(none));
    MemoryStream stream;
    inputs->WriteToStream(stream, true);
    const std::string bytes = stream.BytesAsString();
    EXPECT_EQ(bytes, zortest::GoldenFile(Golden(), bytes));
    // The entry of kind none is its kind byte alone, at the end.
    EXPECT_EQ(bytes.substr(4, plain.Size() - 4) + '\x09', bytes.substr(4));

    auto back = TEmbodiedInputs::make(dv);
    stream.Rewind();
    back->ReadFromStream(stream, true);
    EXPECT_TRUE(stream.AtEnd());
    // Ten entries were written and nine come back, because the one of kind none makes no object.
    ASSERT_EQ(back->GetCount(), 9);
    MemoryStream again;
    back->WriteToStream(again, true);
    EXPECT_EQ(again.BytesAsString(), plain.BytesAsString());

    const auto* floor = dynamic_cast<TEmbodiedInputFramingFloor*>(back->GetInput(eitFloorFraming));
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->boName, "Floor Framing");
    EXPECT_EQ(floor->eiffFloorLevel, 3);
    EXPECT_EQ(floor->eifrMaterial, emfrSteel);
    EXPECT_EQ(floor->eifrArea, 42.5f);
    EXPECT_EQ(floor->eifrQuantity, 0.125f);
    EXPECT_EQ(back->GetInput(eitRoofFraming)->eiElement, eitRoofFraming);
    EXPECT_EQ(back->GetInput(eitWallFraming)->boName, "Wall Framing");
    EXPECT_EQ(back->GetInput(eitOther)->boCode, inputs->GetInput(eitOther)->boCode);

    // Two streams of the whole input for every kind, three for floor framing.
    for (int i = 0; i < back->GetCount(); ++i) {
        MemoryStream one;
        back->GetInput(i)->WriteToStream(one, true);
        const std::string s = one.BytesAsString();
        int streams = 0;
        // TPF0 is the signature that opens a binary component stream, so counting it counts the
        // streams.
        for (auto at = s.find("TPF0"); at != std::string::npos; at = s.find("TPF0", at + 1)) ++streams;
        EXPECT_EQ(streams, i == eitFloorFraming ? 3 : 2) << i;
    }

    // Reading is all or nothing: a block cut at any byte, even inside its last entry, must leave
    // the list empty and not partly filled.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        auto cut = TEmbodiedInputs::make(dv);
        MemoryStream s(bytes.substr(0, n));
        EXPECT_THROW(cut->ReadFromStream(s, true), StreamError) << n;
        EXPECT_EQ(cut->GetCount(), 0) << n;
    }
}

class EmbodiedWindowTable : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        // The folder is set after the reset, which would otherwise undo it. File names given to
        // the table are then looked up in the temporary folder.
        Program().LibraryDirectory = dir.path();
    }
    void TearDown() override { ResetProgram(); }
    zortest::TempDir dir;
};

TEST_F(EmbodiedWindowTable, LoadsReplacesAndReportsAMissingFile) {
    auto rows = TEmbodiedWindowDatas::make(nullptr);
    for (int i = 0; i < 2; ++i) {
        auto row = TEmbodiedWindowData::make(rows.get(), true);
        row->ewdFraming = emwfTimber;
        row->ewdFenestrationType = wtLouvre;
        row->ewdPanes = 2;
        row->ewdECO2value = 40.5f + static_cast<float>(i);
        rows->Add(std::move(row));
    }
    MemoryStream s;
    rows->WriteToStream(s, true);
    dir.file("windows.dat", s.BytesAsString());

    auto table = TEmbodiedWindowDatas::make(nullptr);
    // This row must be gone after loading. If the file's rows were appended, the count would be 3
    // and not 2.
    table->Add(TEmbodiedWindowData::make(nullptr, true));
    table->LoadFromFile("windows.dat");
    ASSERT_EQ(table->GetCount(), 2);
    EXPECT_EQ(table->GetWindowData(1)->ewdECO2value, 41.5f);
    EXPECT_EQ(table->GetWindowData(1)->ewdFenestrationType, wtLouvre);
    // The codes are stored with the rows, so a row can be found by the code it had when written.
    EXPECT_EQ(table->getByBoCode(rows->GetItem(0)->boCode), table->GetWindowData(0));
    EXPECT_EQ(table->GetWindowData(0)->AreaUnit, "m²");

    table->GetWindowData(0)->TotalArea = 3;
    table->GetWindowData(0)->InUse = true;
    table->ClearTotals();
    EXPECT_EQ(table->GetWindowData(0)->TotalArea, 0);
    EXPECT_FALSE(table->GetWindowData(0)->InUse);

    ScopedRecordingUI ui;
    // A missing file is reported to the user and does not throw, whereas the damaged file below
    // throws. In both cases the two rows loaded before stay in place.
    table->LoadFromFile("absent.dat");
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message, ResolvePath(dir.path() + "absent.dat") + " not found.");
    EXPECT_EQ(table->GetCount(), 2);

    dir.file("cut.dat", s.BytesAsString().substr(0, 20));
    EXPECT_THROW(table->LoadFromFile("cut.dat"), StreamError);
    EXPECT_EQ(table->GetCount(), 2);
}

}  // namespace
