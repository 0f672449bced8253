#include "calculation/calculation.h"

#include "building/project.h"

namespace zor {

namespace {
CalculationOutcome NotBuilt() {
    CalculationOutcome outcome;
    outcome.Failure = "not built";
    return outcome;
}
}  // namespace

CalculationOutcome CheckData(TProject& Project) {
    (void)Project;
    return NotBuilt();
}

CalculationOutcome RunSimulation(TProject& Project) {
    (void)Project;
    return NotBuilt();
}

CalculationOutcome RateProjectFile(const std::filesystem::path& ProjectFile, const std::string& Variation) {
    (void)ProjectFile;
    (void)Variation;
    return NotBuilt();
}

}  // namespace zor
