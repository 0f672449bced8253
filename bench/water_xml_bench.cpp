// Times the runtime XML's WaterSystem element of the report fixture with every water item type
// and a second shower over its ten-year rainfall: each writing runs the sources' balances afresh.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "building/designvariation.h"
#include "reportfixtures.h"
#include "water/watersystem.h"
#include "water/watertables.h"
#include "xml/runtimexml.h"

int main() {
    zortest::ReportFixture f = zortest::MakeReportFixture("water");
    auto& system = static_cast<zor::TWaterSystem&>(*f.Project->Current()->WaterSystem);
    system.AddWater(zor::wawShower)->waWaterSource = {"wawsGreywater", "wawsPotable"};
    using clock = std::chrono::steady_clock;
    constexpr int runs = 20;
    double best = 1e9, total = 0;
    std::size_t bytes = 0;
    for (int run = 0; run < runs; ++run) {
        zor::TdmLibXML xml;
        const auto t0 = clock::now();
        bytes = xml.WriteWaterSystem(&system).size();
        const double s = std::chrono::duration<double>(clock::now() - t0).count();
        best = std::min(best, s);
        total += s;
    }
    std::printf("water-system element, %d items, %d records, %zu rainfall days: best %.4f s, mean %.4f s (%zu bytes)\n",
                system.Waters->GetCount(), system.OccupantWaters->GetCount(), zor::RainfallSeries().size(), best,
                total / runs, bytes);
    return 0;
}
