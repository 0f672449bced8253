#pragma once
// A checked house in a program folder of the test's own (the shipped libraries copied in), with
// its temperature folder outside the program folder, and stand-in engines: small scripts that do
// what the test tells them, or the real engine built beside the tests.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calculationhouse.h"
#include "config/globals.h"
#include "reference/climatezones.h"
#include "reference/referencetables.h"

namespace zortest {

class EngineRunHouse : public CalculationHouse {
protected:
    EngineRunHouse() {
        namespace fs = std::filesystem;
        const std::string staged = ZOR_PROGRAM_DIR "/";
        fs::copy(staged + "LIB", program.path() + "LIB", fs::copy_options::recursive);
        fs::create_directories(program.path() + "Temperatures");
        zor::ProgramContext& p = zor::Program();
        p.ProgramDirectory = program.path();
        p.LibraryDirectory = program.path() + "LIB/";
        p.WindowLibDirectory = program.path() + "LIB/WINDOWS/";
        p.WeatherDirectory = program.path() + "LIB/WEATHER/";
        auto zones = zor::TLibClimateZones::make(nullptr);
        zones->LoadClimateZones();
        zor::Reference().ClimateZones = std::move(zones);
        project->boName = "Engine run";
        project->prLatitude = -33.9f;
        project->prLongitude = 151.2f;
        project->prRefLong = 150.0f;
        project->FileName = program.path() + "PROJECTS/House.PRO";
        dv->boName = "Base";
        HouseBuilder b = Builder();
        BuildTwoZonesUnderRoofSpace(b);
    }

    // The program "KelvraEngine" (or another name) in the program folder: a shell script whose body
    // runs in the program folder.
    void FakeEngine(const std::string& Body, const std::string& Name = "KelvraEngine") const {
        const std::string path = program.file(Name, "#!/bin/sh\n" + Body + "\n");
        ::chmod(path.c_str(), 0755);
    }
    // A script body that writes annual results of the three energies and exits with Code.
    static std::string Results(const std::string& Heating = "  4500.0", const std::string& Cooling = "  3200.0",
                               const std::string& Latent = "   400.0", int Code = 0) {
        return "printf '" + Heating + "\\n" + Cooling + "\\n" + Latent + "\\n' > zorrep.dt2\nexit " +
               std::to_string(Code);
    }
    // The engine built with the tests, run on the climate's first Days days (short runs).
    void RealEngine(int Days) const {
        namespace fs = std::filesystem;
        fs::create_symlink(ZOR_PROGRAM_DIR "/KelvraEngine", program.path() + "KelvraEngine");
        const std::string weather = zor::Reference().ClimateZones->GetWeatherFileName(1);
        std::ifstream in(weather, std::ios::binary);
        std::string days, line;
        for (int n = 0; n < 24 * Days && std::getline(in, line); ++n) days += line + "\n";
        in.close();
        std::ofstream(weather, std::ios::binary | std::ios::trunc) << days;
    }

    std::string Read(const std::string& name) const {
        std::ifstream in(program.path() + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(program.path() + name); }

    // The messages shown so far.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& entry : ui.ui.messages) shown.push_back(entry.message);
        return shown;
    }

    TempDir program;
};

}  // namespace zortest
