#pragma once
// Running the simulation engine on the deck of the current design variation
// (TDesignVariation::ExecuteEngine and RunEngine) and the files around a run.
#include <string>
#include <vector>

namespace zor {

class TProject;

// The engine program the switches choose, in the program folder: the NFRC variant over the
// thermostat variant over the zero-emission variant over the plain engine. A zero-emission variant
// that is missing is one warning, then the plain engine. The file may be missing.
std::string ChooseEngineProgram();

// The temperature file the user asked for: the project's when temperature files are written,
// else "temps.tem" in the temperature folder.
std::string UserTemperatureFile(const TProject& Project);
// Where the engine writes that file: the file itself when it lies inside the program folder
// (the engine writes nowhere else), else the same name in the program folder's "Temperatures/";
// the engine run moves it to the user's folder after a successful run.
std::string EngineTemperatureFile(const std::string& UserFile);

// The lines of "errorrpt.txt" in the program folder; empty when there is none.
std::vector<std::string> EngineErrorReport();

}  // namespace zor
