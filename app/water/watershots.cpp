// The Water tab's pictures: one of each of its five tabs, over a project that a factory builds at
// render time.
#include <QApplication>

#include "building/designvariation.h"
#include "building/project.h"
#include "common/loadingscope.h"
#include "config/globals.h"
#include "platform/userinterface.h"
#include "shots/shots.h"
#include "water/waterpage.h"
#include "water/watersystem.h"
#include "water/watertables.h"

namespace zor {

void RegisterWaterPageShots(std::function<TProject*()> makeProject) {
    const struct {
        const char* name;
        TfrmWaterContent::Tab tab;
        int row;  // the list row shown in the host; 0 none
    } shots[] = {{"water-occupants", TfrmWaterContent::Occupants, 0},
                 {"water-watersource", TfrmWaterContent::Watersource, 2},
                 {"water-indoor", TfrmWaterContent::Indoor, 5},
                 {"water-outdoor", TfrmWaterContent::Outdoor, 5},
                 {"water-stormwater", TfrmWaterContent::Stormwater, 0}};
    for (const auto& s : shots) {
        RegisterShot(s.name, [makeProject, s]() -> std::unique_ptr<QWidget> {
            TProject* project = makeProject();
            // The project's own rainfall stands for its climate zone's file, which a fixture has not.
            const std::vector<float> rainfall = RainfallSeries();
            ScopedRecordingUI quiet;
            auto page = std::make_unique<TfrmWaterMain>();
            page->resize(1180, 860);
            page->setProject(project);
            page->ResizeContent(860, 1180);
            page->load();
            RainfallSeries() = rainfall;
            if (auto* system = dynamic_cast<TWaterSystem*>(project->Current()->WaterSystem.get())) {
                system->SetSourcesRecalculate();
                system->UpdateStormwaterRainfall();
            }
            TfrmWaterContent* content = page->frmWaterContent;
            content->ShowTab(s.tab);
            if (s.row > 0 && s.row <= content->frmWaters->DataRows()) content->frmWaters->SelectRow(s.row);
            page->RefreshHeading();
            return page;
        });
    }
}

}  // namespace zor
