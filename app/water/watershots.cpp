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

// The two tables below each drive a loop that registers one render function per entry. A picture
// gets its own project from makeProject, its own page and its own size, so no picture depends on
// what another one selected or calculated.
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
        // makeProject and the table entry are captured by value: both are locals of this function
        // and are gone by the time a picture is rendered.
        RegisterShot(s.name, [makeProject, s]() -> std::unique_ptr<QWidget> {
            TProject* project = makeProject();
            // The project's own rainfall stands for its climate zone's file, which a fixture has not.
            const std::vector<float> rainfall = RainfallSeries();
            ScopedRecordingUI quiet;
            auto page = std::make_unique<TfrmWaterMain>();
            page->resize(1180, 860);
            page->setProject(project);
            // ResizeContent takes the height first and the width second, the reverse of
            // QWidget::resize two lines up.
            page->ResizeContent(860, 1180);
            page->load();
            // The copy was taken after makeProject and before the page loaded the project, so this
            // puts the factory's series back over whatever the load left. It has to come before
            // the water system is told to recalculate below.
            RainfallSeries() = rainfall;
            // A variation whose water system is of another class, or missing, makes the cast null
            // and the recalculation is skipped. The project itself must have a current variation.
            if (auto* system = dynamic_cast<TWaterSystem*>(project->Current()->WaterSystem.get())) {
                system->SetSourcesRecalculate();
                system->UpdateStormwaterRainfall();
            }
            TfrmWaterContent* content = page->frmWaterContent;
            // The tab comes first because the item list is shared and moves into the tab shown;
            // the row number below counts within that tab's list.
            content->ShowTab(s.tab);
            // Rows count from 1. The Indoor picture asks for row 5, so with only four data rows
            // this line selects nothing and the picture is still made.
            if (s.row > 0 && s.row <= content->frmWaters->DataRows()) content->frmWaters->SelectRow(s.row);
            page->RefreshHeading();
            return page;
        });
    }
    // Each item's frame with the fixture's item of that type, on its tab: the fixture frames on the
    // Indoor and Outdoor tabs, the source frames on the Watersource tab's Detail, Potable Water on
    // its Calculations.
    const struct {
        const char* name;
        int type;
    } frames[] = {{"water-frame-dishwasher", wawDishwasher},       {"water-frame-kitchen-sink", wawKitchenSink},
                  {"water-frame-clothes-washer", wawClothesWasher}, {"water-frame-laundry-tub", wawLaundryTub},
                  {"water-frame-shower", wawShower},               {"water-frame-bath", wawBath},
                  {"water-frame-spa-bath", wawIndoorSpa},          {"water-frame-bathroom-basin", wawBathroomBasin},
                  {"water-frame-toilet", wawToilet},               {"water-frame-air-conditioner", wawAirCon},
                  {"water-frame-swimming-pool", wawSwimmingPool},  {"water-frame-outdoor-spa", wawOutdoorSpa},
                  {"water-frame-water-feature", wawWaterFeature},  {"water-frame-garden", wawGarden},
                  {"water-frame-lawn", wawLawn},                   {"water-frame-car-wash", wawCarWash},
                  {"water-source-tank", wawRainwaterTank},         {"water-source-bore", wawBore},
                  {"water-source-greywater", wawGreywaterDiversion}, {"water-source-treatment", wawOnsiteTreatmentSystem},
                  {"water-potable", wawPotable}};
    for (const auto& f : frames) {
        RegisterShot(f.name, [makeProject, f]() -> std::unique_ptr<QWidget> {
            TProject* project = makeProject();
            const std::vector<float> rainfall = RainfallSeries();
            ScopedRecordingUI quiet;
            // The tank's charts below its fields.
            const int height = f.type == wawRainwaterTank ? 1240 : 960;
            auto page = std::make_unique<TfrmWaterMain>();
            page->resize(1180, height);
            page->setProject(project);
            page->ResizeContent(height, 1180);
            page->load();
            RainfallSeries() = rainfall;
            if (auto* system = dynamic_cast<TWaterSystem*>(project->Current()->WaterSystem.get()))
                system->SetSourcesRecalculate();
            TfrmWaterContent* content = page->frmWaterContent;
            // The supply test is made first, and a type that is neither a supply source nor an
            // indoor fixture falls through to Outdoor.
            content->ShowTab(IsSupplySource(f.type)    ? TfrmWaterContent::Watersource
                             : IsIndoorFixture(f.type) ? TfrmWaterContent::Indoor
                                                       : TfrmWaterContent::Outdoor);
            // The type's value is the index into the name table, so the table must stay in the
            // order of the type values.
            const std::string name = gWaterTypeNames[static_cast<std::size_t>(f.type)];
            // The item is found by its type name in column 1. The first match wins, and with no
            // match the page is returned without a row being selected here.
            for (int row = 1; row <= content->frmWaters->DataRows(); ++row)
                if (content->frmWaters->Cell(1, row) == name) {
                    content->frmWaters->SelectRow(row);
                    break;
                }
            page->RefreshHeading();
            return page;
        });
    }
}

}  // namespace zor
