// The internal walls, floors and ceilings pages over the Living/Kitchen of the program folder's
// example project, the first partition of each selected.
#include "building/designvariation.h"
#include "building/project.h"
#include "config/startup.h"
#include "elements/ceilings.h"
#include "elements/floors.h"
#include "elements/internalwalls.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "shots/shots.h"

namespace zor {

namespace {

// The example project, opened once for the three pictures; nullptr when it does not open (the
// pictures then show their empty pages).
TDesignVariation* exampleVariation(const std::string& programFolder) {
    static std::unique_ptr<TProject> project;
    if (project) return project->Current();
    const std::string folder = IncludeTrailingPathDelimiter(programFolder);
    InitializeConfiguration(folder);
    try {
        LoadProgramLibraries();
        project = OpenProjectFile(folder + "PROJECTS/ExampleHouse.PRO");
    } catch (const std::exception&) {
        return nullptr;
    }
    return project->Current();
}

template <class Content>
std::unique_ptr<QWidget> partitionPage(const std::string& programFolder) {
    Program();
    ScopedRecordingUI quiet;
    auto page = std::make_unique<Content>();
    page->resize(980, 560);
    TDesignVariation* dv = exampleVariation(programFolder);
    if (!dv) return page;
    const TZone* living = dv->Zones->getByBoName("Living/Kitchen", false);
    dv->LastElementRow = 1;
    page->setDesignVariation(dv);
    page->ZoneCode = living ? living->boCode : -1;
    page->load();
    return page;
}

}  // namespace

void RegisterPartitionPageShots(const std::string& programFolder) {
    RegisterShot("elements-internal-walls", [programFolder] {
        return partitionPage<TfrmElmInternalWallsContent>(programFolder);
    });
    RegisterShot("elements-floors", [programFolder] { return partitionPage<TfrmElmFloorsContent>(programFolder); });
    RegisterShot("elements-ceilings", [programFolder] { return partitionPage<TfrmElmCeilingsContent>(programFolder); });
}

}  // namespace zor
