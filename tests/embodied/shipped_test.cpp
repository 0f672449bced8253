// The shipped embodied-CO2 library files, read from the staged program folder, and the module
// installed into the building model.
#include <gtest/gtest.h>

#include <set>

#include "building/designvariation.h"
#include "building/modulehooks.h"
#include "building/project.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "config/startup.h"
#include "constructions/material.h"
#include "embodied/embodied.h"
#include "embodied/embodiedinput.h"
#include "embodied/embodiedmodule.h"
#include "platform/paths.h"
#include "platform/userinterface.h"

using namespace zor;

namespace {

// Starts the program configuration from the staged folder for each test, so the tests read the
// real library files and the names set for them.
class ShippedEmbodied : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        // Lives until the end of SetUp, so it covers the start-up and the loading of the settings
        // but not the test bodies.
        ScopedRecordingUI ui;
        InitializeConfiguration(ZOR_PROGRAM_DIR);
        // The main window's creation loads the program INI, which names the data file.
        WindowPlacement placement;
        // Has to follow InitializeConfiguration, which sets up the configuration used here. The
        // placement is just an argument the call needs and is dropped afterwards.
        Program().Configuration->LoadSettings(placement);
    }
    void TearDown() override { ResetProgram(); }
};

TEST_F(ShippedEmbodied, StartUpPicksTheDataFile) {
    // A mask rather than a full name, so a data file with another ending after the common part
    // still passes.
    EXPECT_TRUE(MatchesMask(EmbodiedDataFileName(), "EmbodiedCO2QUELM*.lib"));
    // Folder and name are joined without a separator, so LibraryDirectory has to end with one.
    EXPECT_TRUE(FileExists(Program().LibraryDirectory + EmbodiedDataFileName()));
}

// Checks both directions: first that each row is well formed, then that each building material of
// the material library finds its row.
TEST_F(ShippedEmbodied, EveryMaterialHasARowWithAFactor) {
    auto rows = TEmbodieds::make(nullptr);
    rows->LoadEmbodiedData(EmbodiedDataFileName(), true);
    std::set<int> codes;
    for (TBunObject* item : *rows) {
        const auto& row = *static_cast<TEmbodied*>(item);
        SCOPED_TRACE(row.boName);
        EXPECT_GE(row.boCode, 900001);
        // insert reports false when the code is already in the set, which is how a duplicate
        // shows.
        EXPECT_TRUE(codes.insert(row.boCode).second) << "code twice";
        EXPECT_LE(row.emIndex, 300);
        EXPECT_EQ(row.emUnit, "m3");
        EXPECT_EQ(row.emCO2FactorUsed, 1);
        // The first factor is the chosen one, so this needs a positive first factor in each row.
        EXPECT_GT(row.FactorInUse, 0);
        // Only wood stores carbon.
        const bool wood = row.emCO2EmissionFactor2 < row.emCO2EmissionFactor1;
        // With wood defined as a smaller second factor, this fails for a row whose second factor
        // is larger than its first.
        EXPECT_TRUE(row.emCO2EmissionFactor2 == row.emCO2EmissionFactor1 || wood);
    }

    auto library = TMaterials::make(nullptr);
    library->LoadMaterialLibrary(Program().LibraryDirectory + "MATDATA.DAT");
    int building = 0;
    for (int i = 0; i < library->GetCount(); ++i) {
        const TMaterial& m = *library->GetMaterial(i);
        // The empty choice, air spaces and the system's own materials hold nothing to make.
        if (m.boName == "None" || m.mtIndex >= 900 || m.mtLevel_0_Name == "Air Spaces") continue;
        // Counts the materials that were not skipped. The check after the loop keeps the test from
        // passing because the library was empty or everything was skipped.
        ++building;
        const TEmbodied* row = rows->Find(m.boName);
        // Stops the test at a missing row, since the next lines read through the pointer.
        ASSERT_NE(row, nullptr) << m.boName;
        // Compares the name again, so a match by Find that is not letter for letter would fail.
        EXPECT_EQ(row->boName, m.boName);
        EXPECT_EQ(row->emIndex, m.mtIndex);
    }
    EXPECT_GT(building, 30);
    for (const char* name : {"Timber (softwood)", "Timber (hardwood)", "Concrete: standard (2400 kg/m³)",
                             "Brickwork: generic extruded clay brick (typical density)", "Steel", "Softboard"})
        EXPECT_GT(rows->GetCO2Factor(name, 0), 0) << name;
    // Mode 2 takes the second factor, which is below zero for softwood because of the carbon it
    // stores.
    EXPECT_LT(rows->GetCO2Factor("Timber (softwood)", 2), 0);
}

TEST_F(ShippedEmbodied, WindowTableAndNotes) {
    const TConfigLibrary& lib = *Program().ConfigLibrary;
    auto table = TEmbodiedWindowDatas::make(nullptr);
    table->LoadFromFile(lib.libEmbodiedWindowLookUpTable);
    // An empty table would let the loop below pass without checking a row.
    ASSERT_GT(table->GetCount(), 0);
    std::set<int> frames;
    for (int i = 0; i < table->GetCount(); ++i) {
        frames.insert(table->GetWindowData(i)->ewdFraming);
        EXPECT_GT(table->GetWindowData(i)->ewdECO2value, 0);
    }
    // The set keeps each framing once, so this counts the different framings and not the rows.
    EXPECT_EQ(frames.size(), 4u);

    for (const std::string* name : {&lib.libEmbodiedImportantNoticeFile, &lib.libEmbodiedAssumptionSubFloorFile,
                                    &lib.libEmbodiedAssumptionSlabOnGroundFile, &lib.libEmbodiedAssumptionRoofFramingFile,
                                    &lib.libEmbodiedAssumptionFloorFramingFile, &lib.libEmbodiedAssumptionWallFramingFile,
                                    &lib.libEmbodiedAssumptionDoorInternalFile, &lib.libEmbodiedAssumptionStaircaseFile}) {
        std::vector<std::string> lines;
        LoadEmbodiedAssumptions(Program().LibraryDirectory + *name, lines);
        // Also guards the access to the first line below.
        ASSERT_GE(lines.size(), 2u) << *name;
        EXPECT_NE(lines[0], "No assumptions");
    }
}

TEST_F(ShippedEmbodied, AFreshVariationHasTheShippedFactors) {
    // Must come before the installation: it shows that the module is available because of that
    // call and was not there already.
    EXPECT_FALSE(ModuleAvailable(mtEmbodied));
    InstallEmbodiedModule();
    ASSERT_TRUE(ModuleAvailable(mtEmbodied));
    auto project = TProject::make(nullptr);
    TDesignVariation* dv = project->AddDesignVariation(true);

    std::unique_ptr<TBunList> made = MakeEmbodieds(dv);
    // The maker returns the general list type. The cast gives null if the list is not the embodied
    // module's own.
    auto* materials = dynamic_cast<TEmbodieds*>(made.get());
    ASSERT_NE(materials, nullptr);
    const int rows = materials->GetCount();
    EXPECT_GT(rows, 30);
    EXPECT_GT(materials->GetCO2Factor("Steel", 0), 0);
    // Reading a project loads the file again: the rows are replaced, not doubled.
    ModuleHooks().LoadEmbodiedData(*made, EmbodiedDataFileName(), 1, true);
    ModuleHooks().LoadEmbodiedData(*made, EmbodiedDataFileName(), 0, true);
    EXPECT_EQ(materials->GetCount(), rows);

    std::unique_ptr<TBunList> windows = MakeEmbodiedWindowDatas(dv);
    EXPECT_GT(windows->GetCount(), 0);
    ModuleHooks().LoadEmbodiedWindowDatas(*windows, Program().ConfigLibrary->libEmbodiedWindowLookUpTable, true);
    // Compares with a freshly made list, so loading the table a second time must not add its rows
    // again.
    EXPECT_EQ(windows->GetCount(), MakeEmbodiedWindowDatas(dv)->GetCount());

    // The window take-off reads and writes the inputs through the hooks.
    std::unique_ptr<TBunList> inputs = MakeEmbodiedInputs(dv);
    auto* list = dynamic_cast<TEmbodiedInputs*>(inputs.get());
    ASSERT_NE(list, nullptr);
    // The list takes over the new input and returns a pointer to it, so window lives as long as
    // inputs.
    auto* window = static_cast<TEmbodiedInputWindow*>(list->AddInput(MakeEmbodiedInput(eitWindow, list, true)));
    window->eiwiConstruction = 77;
    window->eiwiNumPanes = 2;
    // f is a separate set of values: changing it leaves the window as it is until SetEmbodiedInput
    // writes it back.
    EmbodiedInputFields f = ModuleHooks().GetEmbodiedInput(*window);
    EXPECT_EQ(f.Element, eitWindow);
    EXPECT_EQ(f.Construction, 77);
    EXPECT_EQ(f.NumPanes, 2);
    f.ECO2value = 12.5f;
    f.WindowArea = 2;
    f.WindowDataCode = 910003;
    ModuleHooks().SetEmbodiedInput(*window, f);
    // 12.5 is exact in binary and is passed through without arithmetic, so plain equality is
    // enough.
    EXPECT_EQ(window->eiECO2value, 12.5f);
    EXPECT_EQ(window->WindowArea, 2);
    EXPECT_EQ(window->WindowDataCode, 910003);
    const EmbodiedWindowDataFields row = ModuleHooks().GetEmbodiedWindowData(*windows->GetItem(0));
    EXPECT_EQ(row.Code, windows->GetItem(0)->boCode);
    EXPECT_GT(row.ECO2value, 0);

    // Inputs value with the factors of their own variation.
    auto* framing = static_cast<TEmbodiedInputFraming*>(list->AddInput(MakeEmbodiedInput(eitWallFraming, list, true)));
    // With a quantity of 1 the input's value is the factor itself.
    framing->eifrQuantity = 1;
    framing->CalcECO2(1);
    // Both sides use mode 1. The list behind materials was not attached to dv, but it was made
    // from the same data file, so the softwood factors agree.
    EXPECT_EQ(framing->eiECO2value, materials->GetCO2Factor("Timber (softwood)", 1));
}

}  // namespace
