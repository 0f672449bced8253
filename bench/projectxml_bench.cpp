// Times the project XML of a 16-zone house with every module (lighting in every lit zone, two
// hot-water systems with their parts, a water system with occupants, items and records): the
// export into a file and the import of that file into a new project; then the runtime XML of the
// same house, written and read back.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/configuration.h"
#include "houses.h"
#include "hotwater/hotwatermodule.h"
#include "hotwater/hotwaters.h"
#include "lighting/lightingmodule.h"
#include "lighting/lightingtables.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "water/watermodule.h"
#include "water/watersystem.h"
#include "xml/projectxml.h"
#include "xml/runtimexml.h"

using namespace zor;

// Sets up the modules, builds one house that uses them all, and then measures two round trips of
// it. The first goes through a file on disk, the second through a string in memory, so only the
// first includes file access. Both read into a new project and leave the source project as the
// input of the next round. The modules are installed and switched on before the house is built,
// since the code below adds their parts to it.
int main() {
    ScopedRecordingUI ui;
    zortest::LoadProgramFolder(ZOR_PROGRAM_DIR);
    Program().Configuration->WriteTemperatureFile = false;
    InstallHotwaterModule();
    InstallWaterModule();
    InstallLightingModule();
    LoadLightingZoneTypes();
    Program().UsingLighting = Program().UsingHotwater = Program().UsingWater = true;

    auto project = TProject::make(nullptr);
    TDesignVariation* dv = project->AddDesignVariation(true);
    project->SetprClimateZone(1);
    zortest::HouseBuilder builder(*dv);
    // The fixture is built twice and the loop below tops it up with bedrooms until there are 16
    // zones.
    for (int i = 0; i < 2; ++i) zortest::BuildEveryKind(builder);
    while (dv->Zones->GetCount() < 16) builder.Zone("Extra " + std::to_string(dv->Zones->GetCount()), ztBedroom, 12);
    // Runs after the last zone has been added, so the added bedrooms are covered as well.
    for (TBunObject* zone : *dv->Zones) static_cast<TZone*>(zone)->CreateLighting();
    dv->AddModule("mtHotwater", true);
    // The reference is taken only after AddModule, as the cast dereferences the variation's
    // hot-water object. The water system below follows the same order.
    auto& hotwaters = static_cast<THotwaters&>(*dv->Hotwaters);
    THotwater& solar = *hotwaters.NewHotwater(true);
    // Only the first system gets the shower and solar parts; the second stays as it was created,
    // so the file holds both a full and a plain one.
    solar.hwHasHotwaterShower = solar.hwHasHotwaterSolar = true;
    hotwaters.NewHotwater(true);
    dv->AddModule("mtWater", true);
    auto& water = static_cast<TWaterSystem&>(*dv->WaterSystem);
    for (int o = 0; o < 4; ++o) water.AddOccupant();
    for (int type : {wawDishwasher, wawKitchenSink, wawClothesWasher, wawShower, wawBath, wawBathroomBasin, wawToilet,
                     wawGarden, wawLawn, wawRainwaterTank, wawGreywaterDiversion})
        water.AddWater(type);
    // Comes after every module has been added and filled, and before the first export.
    project->CollectModules();

    const std::string path = (std::filesystem::temp_directory_path() / "projectxml_bench.xml").string();
    using Clock = std::chrono::steady_clock;
    std::vector<double> exports, imports;
    for (int run = 0; run < 30; ++run) {
        const auto start = Clock::now();
        ExportProjectXml(path, project.get(), "Project", " name=\"bench.xml\"");
        const auto written = Clock::now();
        // The imported project is destroyed at the end of the round, after the last clock reading,
        // so its destruction is not counted.
        const std::unique_ptr<TProject> back = ImportProjectXmlFile(path);
        const auto read = Clock::now();
        exports.push_back(std::chrono::duration<double, std::milli>(written - start).count());
        imports.push_back(std::chrono::duration<double, std::milli>(read - written).count());
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("16 zones with every module, %zu bytes: export %.2f ms, import %.2f ms (medians of 30)\n",
                static_cast<std::size_t>(std::filesystem::file_size(path)), median(exports), median(imports));
    // The file can go here because the size has been printed and the runtime XML below never
    // touches the disk.
    std::filesystem::remove(path);

    std::vector<double> writes, reads;
    std::size_t bytes = 0;
    for (int run = 0; run < 30; ++run) {
        const auto start = Clock::now();
        const std::string text = TdmLibXML().WriteRuntimeXml(project.get());
        const auto written = Clock::now();
        // Making the empty project falls inside the read time, as does joining the lines of the
        // text.
        auto back = TProject::make(nullptr, false);
        TdmLibXML().ReadRuntimeXml(*back, JoinRuntimeXmlLines(text, "").Text);
        const auto read = Clock::now();
        // Overwritten in each round, so the size printed is that of the last text.
        bytes = text.size();
        writes.push_back(std::chrono::duration<double, std::milli>(written - start).count());
        reads.push_back(std::chrono::duration<double, std::milli>(read - written).count());
    }
    std::printf("runtime XML of the same house, %zu bytes: write %.2f ms, read %.2f ms (medians of 30)\n", bytes,
                median(writes), median(reads));
    return 0;
}
