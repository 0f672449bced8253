// The Hotwater tab over a house with three systems, one showing each family of heater frames, with
// the shower, solar and solid-fuel booster frames, and the reference system's dialog.
#include <QTabBar>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "hotwater/hotwaters.h"
#include "hotwater/hotwatershots.h"
#include "hotwater/hotwaterpage.h"
#include "platform/userinterface.h"
#include "shots/shots.h"

namespace zor {

namespace {

// The house's systems: the fixture's electric storage (shower) and gas storage (bath, solar,
// booster) and a heat pump; then one system of each other heater family for the frame shots.
THotwaters& systemsOf(TProject& project) {
    TDesignVariation& dv = *project.Current();
    if (!dv.Hotwaters) dv.AddModule("mtHotwater", true);
    return static_cast<THotwaters&>(*dv.Hotwaters);
}

std::unique_ptr<QWidget> pageShowing(const std::function<std::unique_ptr<TProject>()>& makeProject, int row,
                                     const std::function<void(THotwaters&)>& edit) {
    static std::unique_ptr<TProject> project;
    // Made first: a project maker may start the program afresh, seams and all.
    project = makeProject();
    ScopedRecordingUI quiet;
    THotwaters& systems = systemsOf(*project);
    edit(systems);
    auto page = std::make_unique<TfrmHotwaterMain>();
    page->resize(760, 1400);
    page->setProject(project.get());
    page->ResizeContent(1400, 760);
    page->load();
    page->frmHotwaterContent->frmHotwaters->SelectRowQuietly(row);
    page->frmHotwaterContent->ShowSelected();
    page->frmHotwaterContent->RefreshResults();
    return page;
}

void addSystem(THotwaters& systems, THWHeaterType type) {
    THotwater* system = systems.NewHotwater(true);
    system->hwHeaterType = type;
}

}  // namespace

void RegisterHotwaterPageShots(std::function<std::unique_ptr<TProject>()> makeProject) {
    RegisterShot("hotwater-page", [makeProject] {
        return pageShowing(makeProject, 2, [](THotwaters& s) { addSystem(s, hwhtElecHeatPump); });
    });
    const struct {
        const char* name;
        THWHeaterType type;
    } heaters[] = {{"hotwater-heater-heatpump", hwhtElecHeatPump},
                   {"hotwater-heater-elecinstant", hwhtElecInstant},
                   {"hotwater-heater-elecstorage", hwhtElecStorage},
                   {"hotwater-heater-gasinstant", hwhtGasInstant},
                   {"hotwater-heater-storage", hwhtSolidFuel}};
    for (const auto& heater : heaters) {
        const THWHeaterType type = heater.type;
        RegisterShot(heater.name, [makeProject, type] {
            return pageShowing(makeProject, 1, [type](THotwaters& s) {
                while (s.GetCount() > 0) s.DeleteByBoCode(s.GetHotwater(0)->boCode);
                addSystem(s, type);
                s.GetHotwater(0)->hwHasHotwaterShower = true;
            });
        });
    }
    RegisterShot("hotwater-reference", [makeProject]() -> std::unique_ptr<QWidget> {
        static std::unique_ptr<TProject> project;
        project = makeProject();
        ScopedRecordingUI quiet;
        auto dialog = std::make_unique<TfrmHotwaterReference>();
        dialog->LoadReference(systemsOf(*project));
        return dialog;
    });
}

}  // namespace zor
