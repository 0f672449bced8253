// The generator of the opaque construction libraries: a framed layer as the tables give it becomes
// the bridged layer the layer editor would make, and a table it cannot honour writes no library.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/globals.h"
#include "constructions/constructionlibrary.h"
#include "constructions/material.h"
#include "constructions/opaqueconstruction.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/userinterface.h"
#include "tempdir.h"

using namespace zor;

namespace {

#ifdef ZOR_ZORGEN_EXE
class ConstructionGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        SetUserInterface(&ui);
        // The generator checks layers and frames against the material library beside its output.
        std::filesystem::copy_file(ZOR_PROGRAM_DIR "/LIB/MATDATA.DAT", folder.path() + "MATDATA.DAT");
    }
    void TearDown() override {
        SetUserInterface(nullptr);
        ResetProgram();
    }
    // Runs the generator on one row of layers; the library's path when it was written.
    bool Generate(const std::string& Layers) {
        const std::string source = folder.file("walls.csv", "Wall,60,20,50,12,0.9," + Layers + "\n");
        std::filesystem::remove(output);
        return RunProgram({ZOR_ZORGEN_EXE, "construction-library", source, output}, "") == 0 && FileExists(output);
    }
    // The library written, its entries read as the library manager reads them.
    std::unique_ptr<TLibCnsExternal> Load() {
        auto library = std::make_unique<TLibCnsExternal>(ExtractFileName(output), list.get());
        library->Folder = folder.path();
        library->Load();
        return library;
    }

    std::unique_ptr<TCnsExternals> list = TCnsExternals::make(nullptr);
    RecordingUserInterface ui;
    zortest::TempDir folder;
    std::string output = folder.path() + "Walls.WLE";
};

TEST_F(ConstructionGenerator, AFramedLayerIsBridgedByItsStuds) {
    ASSERT_TRUE(Generate("52x110 227x90~201:45@600 203x1 227x92~203:0.75@600:41 11x10"));
    auto library = Load();
    ASSERT_EQ(library->Count(), 1);
    const TConstruction& c = *library->Entry(0);
    ASSERT_EQ(c.coNumLayers, 5);
    const TConstructionLayer& timber = *c.Layer(2);
    EXPECT_TRUE(timber.clBridged);
    EXPECT_EQ(timber.clMaterial, 227);
    EXPECT_EQ(timber.clFrameType, ftTimber);
    EXPECT_EQ(timber.clBridgeMaterial1, 201);
    EXPECT_EQ(timber.Bridging1.StudThickness, 45);
    EXPECT_EQ(timber.Bridging1.StudSpacing, 600);
    EXPECT_EQ(timber.Bridging1.StudDepth, 90);  // as deep as the layer it bridges
    EXPECT_DOUBLE_EQ(timber.BridgedFraction1(), 0.075);
    const TConstructionLayer& steel = *c.Layer(4);
    EXPECT_EQ(steel.clFrameType, ftSteel);  // by the frame's conductivity
    EXPECT_EQ(steel.Bridging1.StudFlangeWidth, 41);
    EXPECT_EQ(steel.Bridging1.StudDepth, 92);
    for (int n : {1, 3, 5}) EXPECT_FALSE(c.Layer(n)->clBridged) << n;
}

TEST_F(ConstructionGenerator, RefusesWhatItCannotHonour) {
    for (const char* layers : {
             "52x110 227x90~201:45",           // no spacing
             "52x110 227x90~201@600",          // no stud thickness
             "52x110 227x90~201:45@0",         // a spacing of nothing
             "52x110 227x90~201:700@600",      // studs wider than their spacing
             "52x110 227x90~203:0.75@600",     // a steel frame without its flange
             "52x110 227x90~555:45@600",       // a frame of no material
             "52x110 555x90",                  // a layer of no material
         }) {
        SCOPED_TRACE(layers);
        EXPECT_FALSE(Generate(layers));
    }
}
#endif

}  // namespace
