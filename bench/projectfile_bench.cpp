// Times the project file of a 16-zone house: saved into a file, and that file opened into a new
// project (the open reads every variation and its constructions back).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/configuration.h"
#include "houses.h"
#include "platform/userinterface.h"

using namespace zor;

// Keeps one project in memory and, 30 times over, saves it to the same temporary path and opens
// that file again. Each open therefore reads what the save just before it wrote, and the clock
// reading between them ends one sample and starts the other. The source project is not changed
// between rounds, so the samples can be compared.
int main() {
    ScopedRecordingUI ui;
    zortest::LoadProgramFolder(ZOR_PROGRAM_DIR);
    Program().Configuration->WriteTemperatureFile = false;

    auto project = TProject::make(nullptr);
    TDesignVariation* dv = project->AddDesignVariation(true);
    project->SetprClimateZone(1);
    zortest::HouseBuilder builder(*dv);
    // Two rounds of the fixture come first, then plain bedrooms fill up to 16 zones; the loop
    // below only adds, so a larger fixture would leave more than 16.
    for (int i = 0; i < 2; ++i) zortest::BuildEveryKind(builder);
    while (dv->Zones->GetCount() < 16) builder.Zone("Extra " + std::to_string(dv->Zones->GetCount()), ztBedroom, 12);

    const std::string path = (std::filesystem::temp_directory_path() / "projectfile_bench.PRO").string();
    using Clock = std::chrono::steady_clock;
    std::vector<double> saves, opens;
    for (int run = 0; run < 30; ++run) {
        const auto start = Clock::now();
        SaveProjectFile(*project, path);
        const auto saved = Clock::now();
        // The opened project lives until the end of the round, after the last clock reading, so
        // destroying it is not timed.
        const std::unique_ptr<TProject> opened = OpenProjectFile(path);
        const auto open = Clock::now();
        saves.push_back(std::chrono::duration<double, std::milli>(saved - start).count());
        opens.push_back(std::chrono::duration<double, std::milli>(open - saved).count());
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        // Index 15 of the 30 sorted samples; the vector is a copy, so the caller's order is kept.
        return v[v.size() / 2];
    };
    std::printf("16 zones, %zu bytes: save %.2f ms, open %.2f ms (medians of 30)\n",
                static_cast<std::size_t>(std::filesystem::file_size(path)), median(saves), median(opens));
    std::filesystem::remove(path);
    return 0;
}
