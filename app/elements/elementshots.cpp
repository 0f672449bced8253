// The element list base and the detail base over the walls of the program folder's example
// project; the Elements tab of a variation without zones, and in the main window over the example.
#include <QTabBar>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/startup.h"
#include "databook/databook.h"
#include "elements/elementdetail.h"
#include "elements/elementspage.h"
#include "elements/plainwalllist.h"
#include "main/mainwindow.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "shots/shots.h"

namespace zor {

namespace {
// The base's controls over external walls, for the picture: the kinds come with their own pages.
class PlainWallDetail : public TfrmExternalElement {
public:
    PlainWallDetail() { grpDetail->setTitle(QStringLiteral("Common Properties of Selected External Walls")); }
    bool OpeningAllowed() override { return true; }
};
}  // namespace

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
    // The detail base under that list: two walls selected, what they share shown, the rest blank.
    RegisterShot("element-detail-base", [programFolder]() -> std::unique_ptr<QWidget> {
        Program();
        ScopedRecordingUI quiet;
        const std::string folder = IncludeTrailingPathDelimiter(programFolder);
        InitializeConfiguration(folder);
        static std::unique_ptr<TProject> project;
        static std::unique_ptr<TElmExternalWalls> shown;
        static std::unique_ptr<TPlainWallList> list;
        auto detail = std::make_unique<PlainWallDetail>();
        detail->resize(600, 250);
        try {
            LoadProgramLibraries();
            project = OpenProjectFile(folder + "PROJECTS/ExampleHouse.PRO");
        } catch (const std::exception&) {
            return detail;
        }
        TDesignVariation* dv = project->Current();
        shown = TElmExternalWalls::make(nullptr, false);
        shown->SetOwnsObjects(false);
        TZone* zone = dv->Zones->GetItem(0);
        for (TBunObject* wall : *zone->ExternalWalls) shown->AddReference(wall);
        list = std::make_unique<TPlainWallList>();
        list->SetDesignVariation(dv);
        list->Elements = shown.get();
        list->Zones = dv->Zones.get();
        list->Constructions = dv->ExternalWallConstructions();
        list->Shadings = dv->Shadings.get();
        list->LoadRows();
        list->grdMaster()->Core().SelectRow(1, true);
        list->grdMaster()->Core().SelectRow(2, true);
        detail->SetDesignVariation(dv);
        detail->Elements = shown.get();
        detail->Constructions = dv->ExternalWallConstructions();
        detail->Shadings = dv->Shadings.get();
        detail->MasterGrid = list->grdMaster();
        detail->LoadFromMaster();
        return detail;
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
