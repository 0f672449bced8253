#pragma once
// The rating program driven from its command line: FI imports a runtime XML file, simulates it and
// prints the summary as a PDF (or opens it); iS converts between project files and runtime XML,
// also for a list of files; FB imports, simulates and writes the XML back for the feedback program
// (or opens a project file on a tab). The hidden runs never wait on a dialog and end with a code.
#include <string>
#include <vector>

#include "main/mainwindow.h"

namespace zor {

// How a hidden run ended, as the program's exit code.
enum BatchExitCode : int {
    ecSuccess = 0,
    // An error was raised; its message, naming the file, went to standard error.
    ecFailed = 1,
    ecInvalidArguments = 2,
    // The data check found errors; they are in "ErrorList.txt" beside the program.
    ecDataCheckErrors = 3,
    // The engine failed or left no annual results.
    ecEngineFailed = 4,
    // An output (project file, runtime XML, PDF) was not written.
    ecOutputNotWritten = 5,
};

// The parameters the arguments (after the program's name) give, validated; no message is shown.
TParams ParseArguments(const std::vector<std::string>& Arguments);

// Whether the engine's annual results "zorrep.dt2" in the program folder hold a number on each of
// their first three lines (heating, sensible and latent cooling).
bool AnnualResultsPresent();

// The message of an error met while a command worked on FileName: What, with the file's name put
// in front unless What names it already.
std::string InputFileError(const std::string& FileName, const std::string& What);

}  // namespace zor
