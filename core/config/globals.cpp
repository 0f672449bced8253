/*
 * Owns the single ProgramContext behind Program() and the helpers that fill or read it. The
 * context is built on first use and replaced by ResetProgram, so a reference taken from the old
 * one must not be kept across a reset. InitializeFolders derives the working folders, which
 * TemperatureFileName relies on. LoadModuleLibraries and FreeModuleLibraries run the loaders held
 * in the context according to its module switches, and the remaining functions list files and
 * handle dates.
 */
#include "config/globals.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "platform/clock.h"
#include "config/configuration.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "config/projectdefaults.h"
#include "config/deckcontext.h"
#include "platform/userinterface.h"

namespace zor {

const std::array<const char*, 8> gConstructionTypeNames = {
    "External Wall", "Window", "Door", "Floor/Ceiling", "Internal Wall", "Roof", "Skylight", "Roof Window"};
const std::array<const char*, 4> gSimpleRoofTypeNames = {"", "Hip", "Gable", "Single Slope"};
const std::array<const char*, 2> gNoYesNames = {"No", "Yes"};
const std::array<const char*, 12> gMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

namespace {
// The static is built inside this function, so Program() works even during static initialisation
// of other sources. The ProgramContext constructor must not call Program(), since that would enter
// this initialisation again before it ends.
std::unique_ptr<ProgramContext>& contextSlot() {
    static std::unique_ptr<ProgramContext> ctx = std::make_unique<ProgramContext>();
    return ctx;
}

// Calling an empty std::function throws std::bad_function_call, hence the test.
void callIf(const std::function<void()>& f) {
    if (f) f();
}
}  // namespace

ProgramContext::ProgramContext() { InstallSeams(&Seams); }
// The destructor body runs before the members are destroyed, so the seams are uninstalled while
// Seams still exists.
ProgramContext::~ProgramContext() { UninstallSeams(&Seams); }

ModuleLibraryLoaders& ModuleLoaders() { return Program().ModuleLoaders; }

ProgramContext& Program() { return *contextSlot(); }

TDesignVariation*& CurrentDV() { return Program().CurrentDV; }

// The slot is null from the reset until the new context is stored, so nothing destroyed with the
// old context may call Program().
void ResetProgram() {
    // The old context goes first, so that what it owns (an open deck, libraries) is released
    // before the new one installs its seams.
    contextSlot().reset();
    contextSlot() = std::make_unique<ProgramContext>();
}

std::string RunningProgramFolder() {
    char buf[4096];
    // readlink writes no terminating zero, so the string below is built from the returned count.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "./";
    return ExtractFilePath(std::string(buf, static_cast<size_t>(n)));
}

void InitializeFolders(const std::string& programDirectory) {
    ProgramContext& p = Program();
    // This comes first because every other folder is built from it: "/opt/zor" becomes
    // "/opt/zor/", which leads to "/opt/zor/LIB/WINDOWS/".
    p.ProgramDirectory = IncludeTrailingPathDelimiter(programDirectory.empty() ? RunningProgramFolder() : programDirectory);
    p.LibraryDirectory = p.ProgramDirectory + "LIB/";
    p.WindowLibDirectory = p.LibraryDirectory + "WINDOWS/";
    p.WeatherDirectory = p.LibraryDirectory + "WEATHER/";
    p.RainfallDirectory = p.LibraryDirectory + "RAINFALL/";
    p.ProjectDirectory = p.ProgramDirectory + "PROJECTS/";
    p.ReportDirectory = p.ProgramDirectory + "REPORTS/";
    p.TemperatureDirectory = p.ProgramDirectory + "Temperatures/";
    p.HelpDirectory = p.ProgramDirectory + "HELP/";
    p.ClientDetailsDirectory = p.ProjectDirectory;
    p.SiteDetailsDirectory = p.ProjectDirectory;
    p.AssessorDetailsDirectory = p.ProjectDirectory;
    p.OutputDirectory = p.ProgramDirectory + "OUTPUT/";
    p.DebugDirectory = p.ProgramDirectory + "DEBUG/";
    p.DataCheckMessages.clear();
    p.DataCheckWarnings.clear();
    p.NewInternalWallPending = false;
    p.UpDownResistanceThreshold = 0.05f;
    p.IsLoading = false;
}

// Empties the program's lists only; messages collected by an installed deck stay with that deck.
void FreeDataCheckLists() {
    Program().DataCheckMessages.clear();
    Program().DataCheckWarnings.clear();
}

// For "/work/House.v2.prj" and the variation "A/B" the name is cut to "House", joined to
// "House_A/B" and cleaned to "House_A_B", then placed in the temperature folder with ".tem".
std::string TemperatureFileName(const std::string& ProjectFile, const std::string& VariationName) {
    std::string name = ExtractFileName(ProjectFile);
    const size_t dot = name.find('.');
    if (dot != std::string::npos) name.resize(dot);
    // The variation name comes from the project file or an XML import, where nothing filtered it:
    // a separator or a character no file name may hold would lead the engine's file out of the
    // temperature folder or make it impossible to write.
    std::string file = name + "_" + VariationName;
    for (char& c : file)
        if (std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos) c = '_';
    return Program().TemperatureDirectory + file + ".tem";
}

void ListFiles(const std::string& Folder, const std::string& Mask, std::vector<std::string>& Strings,
               bool WithoutExtension) {
    const std::string folder = ResolvePath(IncludeTrailingPathDelimiter(Folder));
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    std::vector<std::string> found;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        // stat follows symbolic links, so a link to a folder is left out like a folder, and so is
        // a link whose target is gone.
        if (::stat((folder + name).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        if (!MatchesMask(name, Mask)) continue;
        found.push_back(name);
    }
    ::closedir(d);
    // Directory order is arbitrary here; a stable order keeps pick lists the same from run to run.
    std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        // Names equal but for case are ordered by their exact bytes, so "A.lib" comes before
        // "a.lib" in every run.
        const std::string la = LowerCase(a), lb = LowerCase(b);
        return la != lb ? la < lb : a < b;
    });
    for (std::string& name : found) {
        if (WithoutExtension) {
            // Only the last extension goes: "a.b.lib" becomes "a.b".
            const size_t dot = name.rfind('.');
            if (dot != std::string::npos) name.resize(dot);
        }
        Strings.push_back(std::move(name));
    }
}

void GetDateTimeStrings(std::string& Time, std::string& Date, std::string& ShortDate) {
    const DateTimeParts t = Clock::now();
    auto twoDigits = [](int n) {
        std::string s = std::to_string(n);
        if (s.size() < 2) s.insert(s.begin(), '0');
        return s;
    };
    Time = std::to_string(t.hour);
    Time += ':';
    Time += twoDigits(t.minute);
    Date = std::to_string(t.day);
    Date += '/';
    Date += std::to_string(t.month);
    // Copied while Date holds just day and month, so that each can add its own form of the year.
    ShortDate = Date;
    Date += '/';
    Date += std::to_string(t.year);
    ShortDate += '/';
    // The remainder of a negative year is negative in C++; adding 100 brings it into 0 to 99. The
    // year 2009 gives 9, written "09".
    ShortDate += twoDigits(((t.year % 100) + 100) % 100);
}

FormatSettings ProgramFormatSettings() { return FormatSettings{}; }

int GetDateOrder(const FormatSettings& settings) {
    Program().DateSeparator = settings.DateSeparator;
    const std::string format = UpperCase(settings.ShortDateFormat);
    auto trim = [](std::string s) {
        const size_t a = s.find_first_not_of(' ');
        if (a == std::string::npos) return std::string();
        const size_t b = s.find_last_not_of(' ');
        return s.substr(a, b - a + 1);
    };
    // Only the first letters of the first two parts decide. "yyyy. MM. dd" with the separator '.'
    // gives "YYYY" and, once trimmed, "MM. DD", hence 2. Without a separator the whole format is
    // the first part and the second is empty, so a format starting with the year gives 3.
    const size_t sep = format.find(settings.DateSeparator);
    const std::string first = trim(format.substr(0, sep));
    const std::string second = sep == std::string::npos ? std::string() : trim(format.substr(sep + 1));
    if (!first.empty() && first[0] == 'Y') return (!second.empty() && second[0] == 'M') ? 2 : 3;
    if (!first.empty() && first[0] == 'M') return 0;
    if (!first.empty() && first[0] == 'D') return 1;
    UI().MessageDlg("Date Format", format + " is an invalid date format", MsgDlgType::Error, mbOK);
    return 1;
}

bool CheckWindowsVersion() {
    const WindowsVersionFlags f = WindowsVersionFlagsFor(0, 0, 0);
    ProgramContext& p = Program();
    p.IsWin95 = f.IsWin95;
    p.IsWin98 = f.IsWin98;
    p.IsWinNT4 = f.IsWinNT4;
    p.IsWin2000 = f.IsWin2000;
    p.IsWinXP = f.IsWinXP;
    return p.IsWin2000;
}

void LoadModuleLibraries() {
    const ProgramContext& p = Program();
    const ModuleLibraryLoaders& m = ModuleLoaders();
    if (p.UsingLighting) callIf(m.LoadLightingLibrary);
    if (p.UsingHotwater) callIf(m.LoadHotwaterLibrary);
    if (p.UsingWater) callIf(m.LoadWaterLibrary);
    if (p.UsingLighting || p.UsingHotwater || p.UsingZEH_Lighting || p.UsingZEH_Cooling || p.UsingHeating)
        callIf(m.LoadCO2EmissionsLibrary);
    // These three tables are loaded singly only when the lighting switch is off, as
    // LoadLightingLibrary was then not called above.
    if (p.UsingZEH_Lighting && !p.UsingLighting) {
        callIf(m.LoadLightingZoneTypes);
        callIf(m.LoadLightingLampTypes);
        callIf(m.LoadLightingLuminousEfficacies);
    }
}

// Tests the same switches as LoadModuleLibraries, and nothing records what was loaded. A switch
// changed between the two calls would leave a library unreleased or call the release of one never
// loaded.
void FreeModuleLibraries() {
    const ProgramContext& p = Program();
    const ModuleLibraryLoaders& m = ModuleLoaders();
    if (p.UsingLighting) callIf(m.FreeLightingLibrary);
    if (p.UsingHotwater) callIf(m.FreeHotwaterLibrary);
    if (p.UsingWater) callIf(m.FreeWaterLibrary);
    if (p.UsingLighting || p.UsingHotwater || p.UsingZEH_Lighting || p.UsingZEH_Cooling || p.UsingHeating)
        callIf(m.FreeCO2EmissionsLibrary);
    if (p.UsingZEH_Lighting && !p.UsingLighting) {
        callIf(m.FreeLightingZoneTypes);
        callIf(m.FreeLightingLampTypes);
        callIf(m.FreeLightingLuminousEfficacies);
    }
}

}  // namespace zor
