#pragma once
// A fixture house with its project page filled in, ready to be checked and calculated, and the
// text of the data-check lists.
#include <string>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "houses.h"
#include "tempdir.h"

namespace zortest {

class CalculationHouse : public HouseTest {
protected:
    CalculationHouse() {
        project->prClientPostcode = 2000;
        project->SetprClientState("NSW");
        project->SetprClimateZone(1);
        dv->Ventilation->veFootprintHeight = 10;
        dv->Ventilation->veFootprintWidth = 8;
        // The temperature files go to a folder of the test's own.
        zor::Program().TemperatureDirectory = temps.path();
    }

    // Both lists cleared, then the check of the project.
    void Check() {
        zor::Program().DataCheckMessages.clear();
        zor::Program().DataCheckWarnings.clear();
        project->CheckProject();
    }

    // The two lists as text, one line each.
    static std::string Lists() {
        std::string text = "errors:\n";
        for (const std::string& line : zor::Program().DataCheckMessages) text += "  " + line + "\n";
        text += "warnings:\n";
        for (const std::string& line : zor::Program().DataCheckWarnings) text += "  " + line + "\n";
        return text;
    }

    TempDir temps;
};

}  // namespace zortest
