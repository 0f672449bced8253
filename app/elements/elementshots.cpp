// The element list base over the walls of the program folder's example project; the Elements tab
// of a variation without zones, and in the main window over the example project.
#include <QTabBar>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/startup.h"
#include "databook/databook.h"
#include "elements/elementspage.h"
#include "elements/plainwalllist.h"
#include "main/mainwindow.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "shots/shots.h"

namespace zor {

void RegisterElementListShots(const std::string& programFolder) {
    RegisterShot("element-list-base", [programFolder]() -> std::unique_ptr<QWidget> {
        Program();
        ScopedRecordingUI quiet;
        const std::string folder = IncludeTrailingPathDelimiter(programFolder);
        InitializeConfiguration(folder);
        static std::unique_ptr<TProject> project;
        static std::unique_ptr<TElmExternalWalls> shown;
        auto list = std::make_unique<TPlainWallList>();
        list->resize(860, 380);
        try {
            LoadProgramLibraries();
            project = OpenProjectFile(folder + "PROJECTS/ExampleHouse.PRO");
        } catch (const std::exception&) {
            // Without the example the list shows its one empty row.
            return list;
        }
        TDesignVariation* dv = project->Current();
        shown = TElmExternalWalls::make(nullptr, false);
        shown->SetOwnsObjects(false);
        for (TBunObject* zone : *dv->Zones)
            for (TBunObject* wall : *static_cast<TZone*>(zone)->ExternalWalls) shown->AddReference(wall);
        // Every zone's walls: New and Paste stay disabled.
        list->SetDesignVariation(dv);
        list->Elements = shown.get();
        list->Zones = dv->Zones.get();
        list->Constructions = dv->ExternalWallConstructions();
        list->Shadings = dv->Shadings.get();
        dv->LastElementRow = 2;
        list->LoadRows();
        return list;
    });

    RegisterShot("elements-tab-no-zones", []() -> std::unique_ptr<QWidget> {
        Program();
        static std::unique_ptr<TProject> project;
        project = TProject::make(nullptr, true);
        TDesignVariation* dv = project->AddDesignVariation(true);
        auto page = std::make_unique<TfrmElementsMain>();
        page->resize(860, 560);
        page->setDesignVariation(dv);
        page->load();
        return page;
    });
    // The tab as the user first sees it after opening the example project.
    RegisterShot("elements-tab-example", [programFolder]() -> std::unique_ptr<QWidget> {
        Program();
        ScopedRecordingUI quiet;
        const std::string folder = IncludeTrailingPathDelimiter(programFolder);
        InitializeConfiguration(folder);
        auto window = std::make_unique<TfrmMain>();
        window->setWindowState(Qt::WindowNoState);
        window->resize(1000, 760);
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
        if (window->DoFileOpen(folder + "PROJECTS/ExampleHouse.PRO", window.get()) && window->Databook) {
            TfrmDatabook& book = *window->Databook;
            book.pgcDesign->tabBar()->setCurrentIndex(book.TabIndex(dpElements));
        }
        return window;
    });
}

}  // namespace zor
