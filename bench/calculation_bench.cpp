// Times the data check, the preparation of the derived model and its clean-up on the largest
// fixture house (every element kind and every pseudo-zone).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "calculation/prepare.h"
#include "config/configuration.h"
#include "houses.h"
#include "platform/userinterface.h"

using namespace zor;

// Builds one project with one design variation and puts it through 200 rounds, reading the clock
// three times in each: before the data check, after it, and after the preparation and its
// clean-up. The same variation serves every round, so each preparation is cleaned up before the
// next check. The samples are reduced to medians, which a few slow rounds barely move.
int main() {
    ScopedRecordingUI ui;
    zortest::LoadProgramFolder(ZOR_PROGRAM_DIR);
    Program().Configuration->WriteTemperatureFile = false;
    auto project = TProject::make(nullptr);
    TDesignVariation* dv = project->AddDesignVariation(true);
    project->prClientPostcode = 2000;
    project->SetprClientState("NSW");
    project->SetprClimateZone(1);
    zortest::HouseBuilder builder(*dv);
    zortest::BuildEveryKind(builder);

    using Clock = std::chrono::steady_clock;
    std::vector<double> checks, preparations;
    for (int run = 0; run < 200; ++run) {
        // Emptied before the clock starts, so the clearing is not counted in the check.
        Program().DataCheckMessages.clear();
        Program().DataCheckWarnings.clear();
        const auto start = Clock::now();
        project->CheckProject();
        const auto checked = Clock::now();
        {
            // The inner braces end this object's life before the last clock reading, so its
            // destructor is timed too.
            CalculationCleanup cleanup(*dv);
            dv->PrepareCalculation();
        }
        const auto done = Clock::now();
        checks.push_back(std::chrono::duration<double, std::milli>(checked - start).count());
        preparations.push_back(std::chrono::duration<double, std::milli>(done - checked).count());
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        // With 200 samples this is index 100, the upper of the two middle values.
        return v[v.size() / 2];
    };
    std::printf("every-kind house, %zu zones: data check %.3f ms, preparation and clean-up %.3f ms (medians of 200)\n",
                static_cast<std::size_t>(dv->Zones->GetCount()), median(checks), median(preparations));
    return 0;
}
