// The command-line batch modes of the main window: the arguments checked into TParams, the hidden
// runs of FI, iS and FB with their exit codes, the visible ones started when the window shows, and
// the rule that names every output file.
#include "main/batchmodes.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace fs = std::filesystem;

namespace {

bool toInteger(const std::string& text, int& value) {
    try {
        value = TextToInt(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The input file (argument 2) of every mode: it must exist and bear one of the extensions.
bool takeInput(TParams& params, const std::vector<std::string>& args, std::initializer_list<const char*> extensions) {
    if (args.size() < 2 || !FileExists(args[1])) return false;
    const std::string ext = ExtractFileExt(args[1]);
    bool known = false;
    for (const char* e : extensions) known = known || SameText(ext, e);
    if (!known) return false;
    params.InputFile = args[1];
    params.InputExt = ext;
    return true;
}

bool checkImport(TParams& params, const std::vector<std::string>& args) {
    if (args.size() < 4 || !takeInput(params, args, {".XML"})) return false;
    params.OutputFile = args[2];
    params.OutputExt = ExtractFileExt(args[2]);
    int mode = -1;
    if (!toInteger(args[3], mode) || (mode != 0 && mode != 1)) return false;
    params.ImportMode = mode;
    if (args.size() == 5 && !toInteger(args[4], params.TabNumber)) return false;
    params.Hidden = params.ImportMode == 0;
    return true;
}

bool checkConvert(TParams& params, const std::vector<std::string>& args) {
    if (!takeInput(params, args, {".PRO", ".XML", ".BAT"})) return false;
    if (args.size() > 2) {
        params.OutputFile = args[2];
        params.OutputExt = ExtractFileExt(args[2]);
    }
    params.Hidden = true;
    return true;
}

bool checkFeedback(TParams& params, const std::vector<std::string>& args) {
    if (!takeInput(params, args, {".XML", ".PRO"})) return false;
    params.OutputFile = params.InputFile;
    params.OutputExt = params.InputExt;
    if (SameText(params.InputExt, ".PRO") && args.size() == 3 && !toInteger(args[2], params.TabNumber)) return false;
    params.Hidden = SameText(params.InputExt, ".XML");
    return true;
}

BatchRunState& batch() { return Shell().BatchRun; }

void fail(int code) {
    if (batch().code == ecSuccess) batch().code = code;
}

void showError(const std::string& message) { UI().MessageDlg("", message, MsgDlgType::Error, mbOK); }

// Ends an output step: a transcript that asked whether to replace a file says what became of it.
void reportReplaced(bool written) {
    std::string& file = batch().replacing;
    if (written && !file.empty()) std::cerr << file << " replaced.\n";
    file.clear();
}

// Run Simulation in a batch: true only when the engine ran and left its three annual energies,
// in either mode; otherwise the reason is the run's exit code.
bool simulate(TfrmMain& main, QObject* sender) {
    main.mnuRunSimulationClick(sender);
    const TDesignVariation* dv = CurrentProject ? CurrentProject->Current() : nullptr;
    if (!dv) {
        fail(ecFailed);
        return false;
    }
    if (Params().Success) {
        if (dv->Result && AnnualResultsPresent()) return true;
        showError("The engine left no annual results in " + Program().ProgramDirectory + "zorrep.dt2");
        Params().Success = false;
        fail(ecEngineFailed);
        return false;
    }
    if (dv->dvCheckedOK)
        fail(ecEngineFailed);
    else
        fail(Program().DataCheckMessages.empty() ? ecFailed : ecDataCheckErrors);
    return false;
}

// The key under which a list is remembered while it runs: its real path.
std::string listKey(const std::string& file) {
    std::error_code error;
    const fs::path path = fs::weakly_canonical(fs::absolute(ResolvePath(file), error), error);
    return error ? ResolvePath(file) : path.string();
}

}  // namespace

TParams ParseArguments(const std::vector<std::string>& args) {
    TParams params;
    params.ParamCount = static_cast<int>(args.size());
    params.HasParams = params.ParamCount > 0;
    if (!params.HasParams) return params;
    params.Mode = args[0];
    if (SameText(params.Mode, "FI"))
        params.Valid = checkImport(params, args);
    else if (SameText(params.Mode, "iS"))
        params.Valid = checkConvert(params, args);
    else if (SameText(params.Mode, "FB"))
        params.Valid = checkFeedback(params, args);
    return params;
}

std::string UsageText(const std::vector<std::string>& args) {
    std::string text;
    // The input file is the second argument of every mode; one that is not there is the likeliest slip.
    if (args.size() >= 2 && (SameText(args[0], "FI") || SameText(args[0], "iS") || SameText(args[0], "FB")) &&
        !FileExists(args[1]))
        text += "No such file: " + args[1] + "\n";
    text += "Usage: zorvath4 [FI file.XML OUT 0|1 [TAB] | iS file.PRO|file.XML|list.BAT [OUT] | FB file.XML | "
            "FB file.PRO [TAB]]\n";
    return text;
}

std::string InputFileError(const std::string& FileName, const std::string& What) {
    // Most errors of the readers name their file already; the others get it here.
    if (FileName.empty() || What.find(FileName) != std::string::npos) return What;
    return FileName + ": " + What;
}

bool AnnualResultsPresent() {
    const std::string path = ResolvePath(Program().ProgramDirectory + "zorrep.dt2");
    if (!FileExists(path)) return false;
    std::string bytes;
    try {
        bytes = ReadFileBytes(path);
    } catch (const std::exception&) {
        return false;
    }
    std::size_t start = 0;
    for (int line = 0; line < 3; ++line) {
        if (start >= bytes.size()) return false;
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        const std::string text = Trim(bytes.substr(start, end - start));
        char* after = nullptr;
        const double value = std::strtod(text.c_str(), &after);
        if (text.empty() || after == text.c_str() || !std::isfinite(value)) return false;
        start = end + 1;
    }
    return true;
}

// ---- the command line ----

void TfrmMain::ClearCommandLine() { Params() = TParams{}; }

void TfrmMain::ParseCommandLine() {
    TParams& params = Params();
    params = ParseArguments(ProgramArguments());
    if (params.HasParams && !params.Valid) {
        UI().MessageDlg("", "Invalid input parameters!\rApplication abort...", MsgDlgType::Information, mbOK);
        std::cerr << UsageText(ProgramArguments());
        TerminateProgram(ecInvalidArguments);
    }
}

void TfrmMain::RunCommandLine(QObject* sender) {
    const TParams& params = Params();
    if (!params.HasParams || !params.Hidden || !params.Valid) return;
    batch() = BatchRunState{};
    try {
        if (SameText(params.Mode, "FI"))
            RunImportBatch(sender);
        else if (SameText(params.Mode, "iS"))
            RunConvertBatch(sender);
        else if (SameText(params.Mode, "FB"))
            RunFeedbackBatch(sender);
    } catch (const std::exception& e) {
        showError(InputFileError(params.InputFile, e.what()));
        fail(ecFailed);
    }
    const int code = batch().code;
    batch() = BatchRunState{};
    TerminateProgram(code);
}

void TfrmMain::RunImportBatch(QObject* sender) {
    TParams& params = Params();
    if (params.ImportMode == 1) {
        mnuImportRuntimeClick(sender);
        ClearCommandLine();
    } else if (params.ImportMode == 0) {
        mnuImportRuntimeClick(sender);
        if (!params.Success) return fail(ecFailed);
        if (!simulate(*this, sender)) return;
        const bool printed = PrintSummaryToPdf(sender);
        reportReplaced(printed);
        if (!printed) fail(ecOutputNotWritten);
    }
}

void TfrmMain::RunConvertBatch(QObject* sender) {
    TParams& params = Params();
    if (SameText(params.InputExt, ".XML")) {
        mnuImportRuntimeClick(sender);
        if (!params.Success) return fail(ecFailed);
        mnuSaveProjectClick(sender);
        reportReplaced(params.Success);
        if (!params.Success) fail(ecOutputNotWritten);
    } else if (SameText(params.InputExt, ".PRO")) {
        mnuOpenProjectClick(sender);
        if (!params.Success) return fail(ecFailed);
        mnuExportFullRuntimeClick(sender);
        reportReplaced(params.Success);
        if (!params.Success) fail(ecOutputNotWritten);
    } else if (SameText(params.InputExt, ".BAT")) {
        const std::string list = params.InputFile;
        const std::string key = listKey(list);
        BatchRunState& run = batch();
        for (const std::string& running : run.lists)
            if (running == key) {
                showError(list + " is already being run: a list cannot run itself.");
                return fail(ecInvalidArguments);
            }
        std::string bytes;
        try {
            bytes = ReadFileBytes(ResolvePath(list));
        } catch (const std::exception& e) {
            showError(e.what());
            return fail(ecFailed);
        }
        run.lists.push_back(key);
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find('\n', start);
            if (end == std::string::npos) end = bytes.size();
            const std::string line = Trim(bytes.substr(start, end - start));
            start = end + 1;
            if (line.empty()) continue;
            params.InputFile = line;
            params.InputExt = ExtractFileExt(line);
            // One line that fails leaves the others to run; the list ends with its first failure's code.
            try {
                RunConvertBatch(sender);
            } catch (const std::exception& e) {
                showError(InputFileError(line, e.what()));
                fail(ecFailed);
            }
        }
        run.lists.pop_back();
        params.InputFile = list;
        params.InputExt = ExtractFileExt(list);
    }
}

void TfrmMain::RunFeedbackBatch(QObject* sender) {
    TParams& params = Params();
    if (SameText(params.InputExt, ".XML")) {
        mnuImportRuntimeClick(sender);
        if (!params.Success) return fail(ecFailed);
        if (!simulate(*this, sender)) return;
        // The output is the input file itself, wherever the program was started from.
        std::error_code error;
        const fs::path input = fs::absolute(ResolvePath(params.InputFile), error);
        if (!error) params.OutputFile = input.string();
        mnuExportFullRuntimeClick(sender);
        reportReplaced(params.Success);
        if (!params.Success) fail(ecOutputNotWritten);
    } else if (SameText(params.InputExt, ".PRO")) {
        mnuOpenProjectClick(sender);
        ClearCommandLine();
    }
}

// ---- the output rule ----

std::string TfrmMain::OutputFileName(const std::string& Extension) {
    TParams& params = Params();
    const std::string& output = params.OutputFile;
    // iS without an output argument writes where "-" does.
    const bool defaultFolder = output.empty() || output == "-";
    std::string folder = defaultFolder ? std::string("output/")
                         : !params.OutputExt.empty() ? ExtractFilePath(output)
                                                     : output;
    const bool drivePath = IsDrivePath(folder);
    folder = ToSlashes(folder);
    if (!drivePath && (folder.empty() || folder.front() != '/')) folder = Program().ProgramDirectory + folder;
    folder = IncludeTrailingPathDelimiter(folder);

    // A stored drive path names nothing on this system: it is a folder that cannot be made.
    if (drivePath || !(FolderExists(folder) || ForceFolder(folder))) {
        UI().MessageDlg("", folder + " - unable to create directory path!", MsgDlgType::Warning, mbYesNo);
        return std::string();
    }
    folder = IncludeTrailingPathDelimiter(ResolvePath(folder));
    // An output with an extension keeps its name; it lies in the folder the rule above chose, so
    // that a relative one is under the program folder as its folder is.
    const std::string file = ResolvePath(folder + (defaultFolder || params.OutputExt.empty()
                                                       ? ChangeFileExt(ExtractFileName(params.InputFile), Extension)
                                                       : ExtractFileName(output)));
    if (FileExists(file)) {
        if (UI().MessageDlg("", file + " already exists!\rDo you want to replace it?", MsgDlgType::Warning,
                            mbYesNo) != mrYes)
            return std::string();
        // A hidden run answers the question itself; what it answered is said once the file is written.
        if (params.Hidden) batch().replacing = file;
    }
    params.Success = true;
    return file;
}

}  // namespace zor
