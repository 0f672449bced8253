// The Thermostat, Occupants, Ventilation and Shading tabs over the program folder's example
// project, and the pressure-coefficient dialog over its walls.
#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "config/startup.h"
#include "occupancy/occupantspage.h"
#include "occupancy/thermostatpage.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "shading/shadingpage.h"
#include "shots/shots.h"
#include "ventilation/footprintview.h"
#include "ventilation/pressurecoefdlg.h"
#include "ventilation/ventilationpage.h"

namespace zor {

namespace {

// Loads the example afresh on each call and returns a pointer that the static keeps alive. The
// next call replaces the project and destroys the old one, so a page from an earlier shot must not
// use its project after that. A failure in the libraries leads to the fallback just as one in the
// project file does.
TProject* exampleProject(const std::string& programFolder) {
    static std::unique_ptr<TProject> project;
    Program();
    ScopedRecordingUI quiet;
    const std::string folder = IncludeTrailingPathDelimiter(programFolder);
    InitializeConfiguration(folder);
    // Set after InitializeConfiguration, so that step cannot override it.
    Program().UsingThermostat = true;
    try {
        LoadProgramLibraries();
        project = OpenProjectFile(folder + "PROJECTS/ExampleHouse.PRO");
    } catch (const std::exception&) {
        // Without the example the tabs show an empty variation.
        project = TProject::make(nullptr, true);
        project->AddDesignVariation(true)->boName = "Base";
    }
    return project.get();
}

// The project is set before load because a page such as TfrmVentilationMain reads it there.
// ResizeContent takes the height first, the other way round from QWidget's resize.
template <class Page>
std::unique_ptr<QWidget> page(const std::string& programFolder, int height = 560) {
    TProject* project = exampleProject(programFolder);
    ScopedRecordingUI quiet;
    auto frame = std::make_unique<Page>();
    frame->resize(900, height);
    frame->setProject(project);
    frame->ResizeContent(height, 900);
    frame->load();
    return frame;
}

}  // namespace

// The lambdas hold their own copy of the folder, since they may run after this function has
// returned.
void RegisterThermalInputShots(const std::string& programFolder) {
    RegisterShot("thermostat-page", [programFolder] { return page<TfrmThermostatMain>(programFolder, 480); });
    RegisterShot("occupants-page", [programFolder] { return page<TfrmOccupantsMain>(programFolder, 300); });
    RegisterShot("ventilation-page", [programFolder] {
        auto frame = page<TfrmVentilationMain>(programFolder);
        // The footprint is drawn when its timer fires; the picture does not wait for it.
        static_cast<TfrmVentilationMain&>(*frame).frmVentilationContent->pnlBase->DrawFootprint();
        return frame;
    });
    RegisterShot("shading-page", [programFolder] { return page<TfrmShadingMain>(programFolder, 620); });
    RegisterShot("pressure-coefficients-dialog", [programFolder]() -> std::unique_ptr<QWidget> {
        TProject* project = exampleProject(programFolder);
        auto dialog = std::make_unique<TfrmVentPressureDlg>();
        dialog->setProject(project);
        // Fill returns at once without a project, so setProject comes first.
        dialog->Fill();
        return dialog;
    });
}

}  // namespace zor
