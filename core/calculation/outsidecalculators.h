#pragma once
// The assessments done by programs outside the system: the feedback program in the program
// folder's "Feedback/" and the zero-emission tool fed through the Java mapper in "PelgroMapper/".
// Every program is started from an argument vector, never through a shell; failures are dialogs.
#include <optional>
#include <string>
#include <vector>

#include "platform/busywhile.h"
#include "platform/process.h"

namespace zor {

class TDesignVariation;

// Starts "Feedback/Feedback" of the program folder with the two arguments, without waiting (it
// outlives the rating program). The shell passes each argument enclosed in double quotes; one
// enclosing pair is taken off. Missing: path + " missing!!!".
void RunFeedbackProgram(TDesignVariation& Variation, const std::string& FirstArgument,
                        const std::string& SecondArgument);

// Runs "java -jar PelgroMapper.jar DeckFile XmlFile OutputName" in the program folder and waits
// (with Replace, "REPLACE" follows as an argument of its own: the output file may be replaced);
// then, unless the tool is running already, starts the tool named on the first line of
// "PelgroMapper/Pelgro.prop" without waiting, when that names an executable file.
void RunZeroEmissionModule(TDesignVariation& Variation, const std::string& DeckFile, const std::string& XmlFile,
                           const std::string& OutputName, bool Replace = false);

// RunZeroEmissionModule in three steps, so that a window can watch the mapper from its event loop.
class ZeroEmissionRun {
public:
    ZeroEmissionRun(TDesignVariation& Variation, std::string DeckFile, std::string XmlFile, std::string OutputName,
                    bool Replace);
    ZeroEmissionRun(const ZeroEmissionRun&) = delete;
    ZeroEmissionRun& operator=(const ZeroEmissionRun&) = delete;

    // The mapper's files checked (file + " missing!!!" for the first one missing); false when the
    // run ends here.
    bool Prepare();
    // Starts the mapper with the busy cursor on; false when it did not start (Finish reports it).
    bool Start();
    // Without blocking: true while the mapper runs.
    bool Running();
    void Wait();
    // Once the mapper has ended: its exit code judged, then the tool started unless it runs.
    void Finish();

private:
    std::string deck_, xml_, output_;
    bool replace_;
    ChildProcess mapper_;
    std::optional<BusyWhile> busy_;
};

// True when a file of the list is missing, after the error dialog file + " missing!!!" for the first
// one missing; false when all exist.
bool CheckFilesExist(const std::vector<std::string>& Files);

// A process of the outside zero-emission tool ("PELGRO.EXE") is running.
bool PelgroRunning();

// The program file that a bare program name stands for, searched in the folders of PATH as a
// command would be; empty when none is there.
std::string FindOnPath(const std::string& Name);

// Starts a program from its argument vector without waiting and without keeping it as a child:
// it goes on after the caller ends, and leaves nothing behind to be collected. False when it
// could not be started.
bool StartDetached(const std::vector<std::string>& Argv, const std::string& WorkingFolder);

}  // namespace zor
