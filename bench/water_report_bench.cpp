// Times the full report's water summary of the fixture with every water item type over its
// ten-year rainfall: each report starts the sources' balances afresh, and the summary's figures
// then read their kept results.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "building/designvariation.h"
#include "reportfixtures.h"
#include "reports/fullreport.h"
#include "water/watersystem.h"
#include "water/watertables.h"

int main() {
    zortest::ReportFixture f = zortest::MakeReportFixture("water");
    const auto& system = static_cast<const zor::TWaterSystem&>(*f.Project->Current()->WaterSystem);
    using clock = std::chrono::steady_clock;
    constexpr int runs = 20;
    double best = 1e9, total = 0, balances = 1e9;
    size_t pages = 0;
    for (int run = 0; run < runs; ++run) {
        zor::TfrmReportFull report(f.Context);
        const auto t0 = clock::now();
        pages = report.Execute().Pages.size();
        const double s = std::chrono::duration<double>(clock::now() - t0).count();
        best = std::min(best, s);
        total += s;
        // The balances alone, for comparison: every flag set, the five daily means.
        system.SetSourcesRecalculate();
        const auto t1 = clock::now();
        system.GetwsDailyGreywaterUse();
        system.GetwsDailyTreatedWaterUse();
        system.GetwsDailyRainWaterUse();
        system.GetwsDailyBoreWaterUse();
        system.GetwsDailyPotableWaterUse();
        balances = std::min(balances, std::chrono::duration<double>(clock::now() - t1).count());
    }
    std::printf("water summary, %zu pages, %zu rainfall days: best %.4f s, mean %.4f s; the balances alone %.4f s\n",
                pages, zor::RainfallSeries().size(), best, total / runs, balances);
    return 0;
}
