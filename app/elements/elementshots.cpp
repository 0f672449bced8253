// The element list base over the walls of the program folder's example project.
#include "building/designvariation.h"
#include "building/project.h"
#include "config/startup.h"
#include "elements/plainwalllist.h"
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
}

}  // namespace zor
