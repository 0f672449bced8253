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

// The example project of the program folder, opened once for the pictures that show its walls.
struct ExampleWalls {
    std::unique_ptr<TProject> project;
    std::unique_ptr<TElmExternalWalls> shown;
    TDesignVariation* dv = nullptr;
};

// Opens the example and gathers the walls of its first zone, or of every zone; false (the
// picture then shows its empty frame) when the example does not open.
bool openExampleWalls(ExampleWalls& example, const std::string& programFolder, bool firstZoneOnly) {
    const std::string folder = IncludeTrailingPathDelimiter(programFolder);
    InitializeConfiguration(folder);
    try {
        LoadProgramLibraries();
        example.project = OpenProjectFile(folder + "PROJECTS/ExampleHouse.PRO");
    } catch (const std::exception&) {
        return false;
    }
    example.dv = example.project->Current();
    example.shown = TElmExternalWalls::make(nullptr, false);
    example.shown->SetOwnsObjects(false);
    for (TBunObject* zone : *example.dv->Zones) {
        for (TBunObject* wall : *static_cast<TZone*>(zone)->ExternalWalls) example.shown->AddReference(wall);
        if (firstZoneOnly) break;
    }
    return true;
}

// The list shows the gathered walls; New and Paste stay disabled.
void showWalls(TPlainWallList& list, const ExampleWalls& example) {
    TDesignVariation* dv = example.dv;
    list.SetDesignVariation(dv);
    list.Elements = example.shown.get();
    list.Zones = dv->Zones.get();
    list.Constructions = dv->ExternalWallConstructions();
    list.Shadings = dv->Shadings.get();
    list.LoadRows();
}
}  // namespace

void RegisterElementListShots(const std::string& programFolder) {
    RegisterShot("element-list-base", [programFolder]() -> std::unique_ptr<QWidget> {
        Program();
        ScopedRecordingUI quiet;
        static ExampleWalls example;
        auto list = std::make_unique<TPlainWallList>();
        list->resize(860, 380);
        if (!openExampleWalls(example, programFolder, false)) return list;
        example.dv->LastElementRow = 2;
        showWalls(*list, example);
        return list;
    });
    // The detail base under the first zone's list: two walls selected, what they share shown, the
    // rest blank.
    RegisterShot("element-detail-base", [programFolder]() -> std::unique_ptr<QWidget> {
        Program();
        ScopedRecordingUI quiet;
        static ExampleWalls example;
        static std::unique_ptr<TPlainWallList> list;
        auto detail = std::make_unique<PlainWallDetail>();
        detail->resize(600, 250);
        if (!openExampleWalls(example, programFolder, true)) return detail;
        list = std::make_unique<TPlainWallList>();
        showWalls(*list, example);
        list->grdMaster()->Core().SelectRow(1, true);
        list->grdMaster()->Core().SelectRow(2, true);
        detail->SetDesignVariation(example.dv);
        detail->Elements = example.shown.get();
        detail->Constructions = example.dv->ExternalWallConstructions();
        detail->Shadings = example.dv->Shadings.get();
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
