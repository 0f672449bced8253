/*
 * Builds a complete program state on disk and in memory for each test and takes it down
 * afterwards. The constructor sets the folders, the configuration and the window history, writes
 * the libraries into those folders, and creates the project last because its variation depends on
 * what came before. The static helpers write and read libraries through objects of their own, so
 * what a test reads back comes from the file and not from a manager's memory. Much of this state
 * is global to the program, so the order of the members and of the clean-up matters.
 */
#pragma once
// A temporary program folder for the library manager's tests: one small library of every kind,
// written by the library writer, and a project with one design variation whose library names are
// the program INI's. The window library has a date header, items with and without manufacturer,
// two frame types and system U-values spread over 1 to 6.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "constructions/constructionlibrary.h"
#include "constructions/glazedconstruction.h"
#include "constructions/opaqueconstruction.h"
#include "constructions/windowlibrary.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "tempdir.h"

namespace zortest {

// Filled by position in braces, so a change in the order of the fields would silently swap texts
// or numbers in the tests' tables.
struct WindowItem {
    std::string Name, Manufacturer, FrameType;
    float SystemU, SystemSHGC;
};

// The version comes before the name here, whereas a library's file name has the name first:
// "Small" and "1.0.0.0.0.0" give Small_1.0.0.0.0.0.
struct HistoryRow {
    std::string Type, Version, Name;
};

class LibraryFolderTest : public ::testing::Test {
protected:
    LibraryFolderTest() {
        using namespace zor;
        // Must come first, since the lines below take their paths from the program's folders.
        InitializeFolders(dir.path());
        // Also creates the parent folder, into which the message texts and the opaque libraries
        // go.
        std::filesystem::create_directories(Program().WindowLibDirectory);
        std::filesystem::copy_file(std::string(ZOR_SOURCE_DIR) + "/data/config/ERRORS.TXT",
                                   Program().LibraryDirectory + "ERRORS.TXT");
        Program().Configuration = std::make_unique<TConfiguration>(dir.path() + "Kelvra.ini");
        // The position is the construction type's number, so this order must follow the
        // enumeration: index 1 is the window library because ctWindow is 1.
        const char* names[8] = {"Small.WLE", "Small_1.0.0.0.0.0.WIN", "Small.DOR", "Small.FLR",
                                "Small.WLI", "Small.ROF", "Small_1.0.0.0.0.0.SKY", "Small_1.0.0.0.0.0.RWI"};
        for (int t = 0; t < 8; ++t) Program().Configuration->LibraryNames[t] = names[t];
        InstallWindowHistory({{"G", "1.0.0.0.0.0", "Small"}});
        WriteOpaque(ctExternalWall, "Small.WLE", {"Weatherboard", "Brick veneer"});
        WriteOpaque(ctDoor, "Small.DOR", {"Solid door"});
        WriteOpaque(ctFloorCeiling, "Small.FLR", {"Concrete slab", "Timber floor"});
        WriteOpaque(ctInternalWall, "Small.WLI", {"Stud wall"});
        WriteOpaque(ctRoof, "Small.ROF", {"Tiled roof"});
        // The date lies far ahead so that the library doesn't count as expired. The values are
        // chosen for filter bounds, such as 3.0 beside 3.05, and the manufacturers and frame types
        // for grouping without case.
        WriteWindowLibrary("Small_1.0.0.0.0.0.WIN", EncodeLibDate(2099, 12, 31),
                           {{"Acme double 3.0", "Acme", "Timber", 3.0f, 0.5f},
                            {"Acme double 3.05", "Acme", "Timber", 3.05f, 0.55f},
                            {"Acme single", "ACME", "aluminium", 5.5f, 0.8f},
                            {"Bolt triple 1.0", "Bolt", "uPVC", 1.0f, 0.3f},
                            {"Bolt triple 4.5", "bolt", "uPVC", 4.5f, 0.2f},
                            {"Plain single", "", "", 5.9f, 0.7f}});
        WriteWindowLibrary("Small_1.0.0.0.0.0.RWI", EncodeLibDate(2099, 12, 31),
                           {{"Roof window clear", "", "", 5.0f, 0.7f}});
        WriteWindowLibrary("Small_1.0.0.0.0.0.SKY", EncodeLibDate(2099, 12, 31),
                           {{"Skylight clear", "", "", 5.0f, 0.7f}});
        project = TProject::make(nullptr);
        dv = project->AddDesignVariation(true);
        // Cleared after the set-up, so that a test which finds it set knows that its own steps did
        // it.
        Program().DataChanged = false;
    }
    ~LibraryFolderTest() override {
        // The project goes first, while the program state and the user interface it was built with
        // still exist.
        project.reset();
        zor::FreeLibraryHistories();
    }

    static zor::TConstruction* AddProjectConstructionTo(zor::TDesignVariation& dv, zor::TConstructionType Type,
                                                        const std::string& Name) {
        zor::TConstructions* list = dv.Constructions(Type);
        // The list owns the new construction; the pointer returned is for the test's use while the
        // project holds it.
        auto* c = static_cast<zor::TConstruction*>(list->Add(list->NewItem(true)));
        c->boName = Name;
        c->ConstructionType = Type;
        return c;
    }
    zor::TConstruction* AddProjectConstruction(zor::TConstructionType Type, const std::string& Name) {
        return AddProjectConstructionTo(*dv, Type, Name);
    }

    // The kind of library follows from the file name, and Type just picks the class of the items:
    // dividing for floors and internal walls, external for the rest.
    static void WriteOpaque(zor::TConstructionType Type, const std::string& File, const std::vector<std::string>& Names) {
        using namespace zor;
        auto lib = MakeLibraryFor(File, nullptr);
        for (const std::string& name : Names) {
            std::unique_ptr<TConstruction> c;
            if (Type == ctFloorCeiling || Type == ctInternalWall)
                c = TCnsDividing::make(nullptr, true);
            else
                c = TCnsExternal::make(nullptr, true);
            c->boName = name;
            lib->AddEntry(name, std::move(c));
        }
        lib->Save();
    }
    static std::vector<std::string> ReadOpaque(zor::TConstructionType Type, const std::string& File) {
        (void)Type;
        // A new library object is loaded from the file, so changes that a manager hasn't written
        // yet don't show. Names come back in library order.
        auto lib = zor::MakeLibraryFor(File, nullptr);
        lib->Load();
        std::vector<std::string> names;
        for (int i = 0; i < lib->Count(); ++i) names.push_back(lib->Name(i));
        return names;
    }
    static void WriteWindowLibrary(const std::string& File, double Date, const std::vector<WindowItem>& Items) {
        using namespace zor;
        TLibCnsGlazed lib(File, nullptr);
        // Has to be set before saving, as the date goes into the file with the items.
        lib.LibraryDate = Date;
        for (const WindowItem& item : Items) {
            auto g = TCnsGlazed::make(nullptr, true);
            g->boName = item.Name;
            g->coManufacturer = item.Manufacturer;
            g->gcFrameType = item.FrameType;
            g->gcSystemUValue = item.SystemU;
            g->gcSystemSHGC = item.SystemSHGC;
            g->gcVisionFraction2 = 0.75f;
            lib.AddEntry(item.Name, std::move(g));
        }
        lib.Save();
    }
    static std::string WindowLibraryPath() { return zor::Program().WindowLibDirectory + "Small_1.0.0.0.0.0.WIN"; }
    static void InstallWindowHistory(const std::vector<HistoryRow>& Rows) {
        auto history = std::make_unique<zor::LibraryHistory>();
        for (const HistoryRow& row : Rows) {
            auto ver = zor::TLibVer::make(nullptr, false);
            ver->LibraryType = row.Type;
            ver->Version = row.Version;
            ver->ExpiryDate = "20991231";
            ver->Names[0] = row.Name;
            // Parsing works on the texts assigned above, so it must follow them.
            ver->Parse();
            history->Entries.emplace_back(row.Name, std::move(ver));
        }
        // Hands the history over to the program. A test may call this again to put its own rows in
        // place of the constructor's.
        zor::SetWindowHistory(std::move(history));
    }

    // A new program context first, so that the user interface below is installed in it.
    struct FreshProgram {
        // Members are built in the order they are declared and destroyed in reverse, so the
        // program is also reset last, after the project, the user interface and the folder are
        // gone.
        FreshProgram() { zor::ResetProgram(); }
        ~FreshProgram() { zor::ResetProgram(); }
    } fresh;
    TempDir dir;
    zor::ScopedRecordingUI ui;
    std::unique_ptr<zor::TProject> project;
    // Owned by the project, so it must not be deleted or used once the project is reset.
    zor::TDesignVariation* dv = nullptr;
};

}  // namespace zortest
