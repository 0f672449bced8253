/*
 * Registers four named shots, each a builder that returns a dialog filled with made-up data. The
 * updater shot talks to a canned service, while the two manager shots and the selector read a
 * temporary library folder that is written on first use and shared by them. For a manager shot,
 * the program-wide library directories point at that folder just while the dialog is built, then
 * get their former values back. The project behind the dialog is handed to a child object of it,
 * so both live equally long.
 */
#include <QTreeWidgetItemIterator>
#include <filesystem>
#include <unistd.h>

#include "building/designvariation.h"
#include "building/project.h"
#include "constructions/glazedconstruction.h"
#include "constructions/opaqueconstruction.h"
#include "constructions/windowlibrary.h"
#include "library/libraryinformation.h"
#include "library/librarymanager.h"
#include "platform/paths.h"
#include "shots/shots.h"

namespace zor {

namespace {
// The answer a library-update service gives when two window libraries wait.
class ShotService : public LibraryUpdater_phpPortType {
public:
    std::string getUpdateFile() override { return {}; }
    std::string getUpdateDetails(const std::string&) override {
        return "Window libraries updated since your last update:\n\n"
               "WinLib_2010.WIN  -  standard windows, 214 glazing systems (replaces WinLib_2008.WIN)\n"
               "RoofWin_2010.RWI  -  roof windows, 38 glazing systems (replaces RoofWin_2008.RWI)\n\n"
               "Press Update to download and install them. The files they replace are kept in a backup "
               "archive in the window library folder.";
    }
};
// A library folder of the manager's pictures, removed when zorshots ends.
struct ShotLibraryFolder {
    // Ends with "/", because file names are appended to it directly.
    std::string path;
    ShotLibraryFolder() {
        // The process id keeps two runs at the same time from sharing, and removing, one folder.
        path = (std::filesystem::temp_directory_path() / ("zorshots-library-" + std::to_string(::getpid()))).string() + "/";
        // Creates the parent folder as well, so the wall library can be saved beside WINDOWS.
        std::filesystem::create_directories(path + "WINDOWS");
        TLibCnsExternal walls("Walls.WLE", nullptr);
        walls.Folder = path;
        for (const char* name : {"Brick veneer 90 mm", "Cavity brick", "Weatherboard on timber frame",
                                 "Fibre cement on steel frame", "Autoclaved aerated concrete 200 mm", "Rammed earth 300 mm"}) {
            auto wall = TCnsExternal::make(nullptr, true);
            wall->boName = name;
            walls.AddEntry(name, std::move(wall));
        }
        walls.Save();
        TLibCnsGlazed windows("Makers_1.0.0.0.0.0.WIN", nullptr);
        windows.Folder = path + "WINDOWS/";
        windows.LibraryDate = EncodeLibDate(2099, 12, 31);
        struct Row {
            const char* name;
            const char* maker;
            const char* frame;
            float u, shgc, glassU, glassSHGC, frameU, vision;
        };
        // The last row has an empty maker and frame type, so the tree also gets a system without
        // either.
        const Row rows[] = {
            {"Awning double clear", "Acme Windows", "Timber", 3.0f, 0.55f, 2.7f, 0.70f, 2.4f, 0.72f},
            {"Awning double low-e", "Acme Windows", "Timber", 2.4f, 0.45f, 1.9f, 0.58f, 2.4f, 0.72f},
            {"Sliding single clear", "Acme Windows", "Aluminium", 6.3f, 0.70f, 5.8f, 0.82f, 7.0f, 0.78f},
            {"Sliding double clear", "Acme Windows", "Aluminium", 4.3f, 0.56f, 2.7f, 0.70f, 6.5f, 0.78f},
            {"Casement triple low-e", "Bolt Glazing", "uPVC", 1.3f, 0.38f, 0.9f, 0.48f, 1.6f, 0.70f},
            {"Fixed double low-e", "Bolt Glazing", "uPVC", 1.9f, 0.42f, 1.6f, 0.52f, 1.6f, 0.80f},
            {"Generic single clear", "", "", 6.0f, 0.75f, 5.8f, 0.82f, 5.9f, 0.80f},
        };
        for (const Row& r : rows) {
            auto w = TCnsGlazed::make(nullptr, true);
            w->boName = r.name;
            w->coManufacturer = r.maker;
            w->gcFrameType = r.frame;
            w->gcSystemUValue = r.u;
            w->gcSystemSHGC = r.shgc;
            w->gcGlassUValue = r.glassU;
            w->gcSHGC = r.glassSHGC;
            // These three are derived from the glass SHGC to give plausible values: 0.70 gives a
            // shading coefficient of about 0.80, a visible transmittance of 0.80 and a UV
            // transmittance of 0.42.
            w->gcSC = r.glassSHGC / 0.87f;
            w->gcTrVisible = r.glassSHGC + 0.1f;
            w->gcTrUV = r.glassSHGC * 0.6f;
            w->gcFrameUValue = r.frameU;
            w->gcVisionFraction2 = r.vision;
            windows.AddEntry(r.name, std::move(w));
        }
        windows.Save();
        for (const char* name : {"Generic_1.0.0.0.0.0.WIN", "Archive_Makers_0.9.0.0.0.0.WIN", "Bolt_2.1.0.0.0.0.WIN"})
            WriteFileAtomically(path + "WINDOWS/" + name, "");
        // The selector shot passes this as its history file. Entries carry no extension and end in
        // CRLF; the Archive_Makers and Bolt files are in the folder but not listed here.
        WriteFileAtomically(path + "WINDOWS/AllWindows.csv", "Generic_1.0.0.0.0.0\r\nMakers_1.0.0.0.0.0\r\n");
    }
    ~ShotLibraryFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The folder is built on the first call and removed at normal program exit, so later shots reuse
// the same files.
ShotLibraryFolder& ShotLibrary() {
    static ShotLibraryFolder folder;
    return folder;
}

// Keeps the shot's project as long as the dialog that shows it.
class ProjectHolder : public QObject {
public:
    // As a QObject child it is deleted by the dialog's base destructor, after the dialog's own
    // members, so the manager is gone before the project it refers to.
    ProjectHolder(QObject* parent, std::unique_ptr<TProject> project) : QObject(parent), project_(std::move(project)) {}

private:
    std::unique_ptr<TProject> project_;
};

// The manager on a project of two constructions of the type, reading the shot's library folder.
std::unique_ptr<TfrmLibraryEnhanced> ShotManager(TConstructionType type, const std::vector<std::string>& names) {
    ProgramContext& program = Program();
    // Copies, not references, since both settings are overwritten next.
    const std::string lib = program.LibraryDirectory, win = program.WindowLibDirectory;
    program.LibraryDirectory = ShotLibrary().path;
    program.WindowLibDirectory = ShotLibrary().path + "WINDOWS/";
    auto project = TProject::make(nullptr);
    TDesignVariation* dv = project->AddDesignVariation(true);
    dv->dvLastUsedLibraryFile[ctExternalWall] = "Walls.WLE";
    dv->dvLastUsedLibraryFile[ctWindow] = "Makers_1.0.0.0.0.0.WIN";
    TConstructions* list = dv->Constructions(type);
    for (const std::string& name : names) static_cast<TConstruction*>(list->Add(list->NewItem(true)))->boName = name;
    auto dialog = std::make_unique<TfrmLibraryEnhanced>(nullptr, *dv, type);
    // Moving the pointer changes the owner but not the address, so the variation the dialog refers
    // to stays valid.
    new ProjectHolder(dialog.get(), std::move(project));
    program.LibraryDirectory = lib;
    program.WindowLibDirectory = win;
    return dialog;
}

}  // namespace

void RegisterLibraryShots() {
    RegisterShot("library-updater", [] {
        // Static because the dialog gets a plain pointer and outlives this call.
        static ShotService service;
        return std::make_unique<TfrmLibraryInformation>(nullptr, &service);
    });
    // The manager on windows: the tree by manufacturer and frame type, the filter, and the values of
    // the chosen system.
    RegisterShot("library-manager-windows", [] {
        auto d = ShotManager(ctWindow, {"Awning double clear", "Generic single clear"});
        d->treeLibrary->expandAll();
        for (QTreeWidgetItemIterator it(d->treeLibrary); *it; ++it)
            if ((*it)->text(0) == QStringLiteral("Awning double low-e")) d->treeLibrary->setCurrentItem(*it);
        // Setting the current item emits no click signal, so the handler is called directly.
        d->treeLibraryClick();
        return d;
    });
    RegisterShot("library-manager-walls", [] {
        auto d = ShotManager(ctExternalWall, {"Brick veneer 90 mm", "Reverse brick veneer"});
        // Row 1 is the second entry, so the name list above needs at least two.
        d->lbProject->item(1)->setSelected(true);
        return d;
    });
    RegisterShot("library-selector", [] {
        // The folder is passed in directly, so the program's directories need no switching here.
        auto d = std::make_unique<TfrmLibrarySelector>(nullptr, ShotLibrary().path + "WINDOWS/", "AllWindows.csv", "WIN");
        d->resize(300, 240);
        return d;
    });
}

}  // namespace zor
