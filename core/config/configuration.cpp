/*
 * Loads and saves the program's settings, reads the positional library index and takes the
 * engine's array limits from a Fortran source. Each INI-backed class lists its keys once, in a
 * template Keys that runs with an IniLoad when reading and an IniSave when writing, so both
 * directions share section, key and default. The library index has no such lookup: one key list,
 * expanded by macros into members, table and lookup, fixes which line belongs to which key.
 * LoadSettings and ReadEngineLimits both take file names from the index in
 * Program().ConfigLibrary, so the index has to be read before them.
 */
#include "config/configuration.h"

#include <fstream>
#include <sstream>

#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

// ---- program INI ----

const char* const TConfiguration::LibraryKeys[8] = {"LIB_ExternalWall", "LIB_Window",       "LIB_Door",
                                                    "LIB_FloorCeiling", "LIB_InternalWall", "LIB_Roof",
                                                    "LIB_Skylight",     "LIB_RoofWindow"};

TConfiguration::TConfiguration(std::string FileName) : fileName_(std::move(FileName)) {}

// The last argument of each call is the key's default. The same values stand as member
// initialisers in the class, so a changed default has to be changed in both places.
template <class Self, class Io>
void TConfiguration::Keys(Self& c, Io& io) {
    io.Integer("MainForm", "TopX", c.TopX, 68);
    io.Integer("MainForm", "TopY", c.TopY, 40);
    io.Integer("MainForm", "Width", c.Width, 875);
    io.Integer("MainForm", "Height", c.Height, 615);
    io.Integer("MainForm", "WindowState", c.WindowState, 2);
    // Key and member are paired by index alone: LibraryKeys[1], "LIB_Window", belongs to
    // LibraryNames[1]. Reordering one array without the other would give a construction type
    // another type's library.
    for (int i = 0; i < 8; ++i) io.String("LibraryNames_FULL", LibraryKeys[i], c.LibraryNames[i], "");
    io.String("GlazingFrames", "GlazingFramesWindows", c.GlazingFramesWindows, "window.frw");
    io.String("GlazingFrames", "GlazingFramesSkylights", c.GlazingFramesSkylights, "skylight.frs");
    io.Bool("Defaults", "WriteTemperatureFile", c.WriteTemperatureFile, true);
    io.String("Embodied", "LIB_EmbodiedCO2", c.LIB_EmbodiedCO2, "");
    io.Integer("LibraryUpdate", "MaxUnpackedKB", c.LibraryUpdateMaxKB, 8192);
    io.Integer("LibraryUpdate", "MaxFiles", c.LibraryUpdateMaxFiles, 64);
}

void TConfiguration::LoadSettings(WindowPlacement& MainWindow) {
    const IniFile ini(fileName_);
    IniLoad io(ini);
    Keys(*this, io);
    // With no embodied library in the INI, the first of the index's five names that is filled in
    // and exists in the library folder is taken. If File1 is empty, File2 names a missing file and
    // File3 exists, File3 wins; if none exists the name stays empty. The choice lands in the
    // member, so the next SaveSettings writes it as if it had been set.
    if (LIB_EmbodiedCO2.empty() && Program().ConfigLibrary) {
        const TConfigLibrary& lib = *Program().ConfigLibrary;
        // The list holds pointers because an initializer list of strings would copy all five
        // names.
        for (const std::string* f : {&lib.libEmbodiedCO2_File1, &lib.libEmbodiedCO2_File2, &lib.libEmbodiedCO2_File3,
                                     &lib.libEmbodiedCO2_File4, &lib.libEmbodiedCO2_File5}) {
            if (!f->empty() && FileExists(Program().LibraryDirectory + *f)) {
                LIB_EmbodiedCO2 = *f;
                break;
            }
        }
    }
    MainWindow.left = TopX;
    MainWindow.top = TopY;
    MainWindow.width = Width;
    MainWindow.height = Height;
    // Any value but 0 opens the window maximised.
    MainWindow.state = WindowState != 0 ? WindowPlacement::Maximised : WindowPlacement::Normal;
}

// The members have to take the window's values before Keys runs, since Keys writes the members and
// knows nothing of the window.
void TConfiguration::SaveSettings(const WindowPlacement& MainWindow) {
    TopX = MainWindow.left;
    TopY = MainWindow.top;
    Width = MainWindow.width;
    Height = MainWindow.height;
    // Both other states are stored as 2, so a window that was minimised when saved is maximised at
    // the next load.
    WindowState = MainWindow.state == WindowPlacement::Normal ? 0 : 2;
    IniFile ini(fileName_);
    IniSave io(ini);
    Keys(*this, io);
    ini.UpdateFile();
}

std::string TConfiguration::GetRecentFile(int Slot) const {
    (void)Slot;
    return std::string();
}

void TConfiguration::SetRecentFile(int Slot, const std::string& Name) {
    (void)Slot;
    (void)Name;
}

// ---- special settings ----

TSpecialConfig::TSpecialConfig(std::string FileName) : fileName_(std::move(FileName)) {}

// Self is deduced, so that one list serves both callers: from Load it is TSpecialConfig, from the
// const Save it is const TSpecialConfig, and the members are then read-only for the saver.
template <class Self, class Io>
void TSpecialConfig::Keys(Self& c, Io& io) {
    io.Integer("VentilationControlParameters", "OpeningStick", c.OpeningStick, 3);
    io.Float("VentilationControlParameters", "CoolingLeeway", c.CoolingLeeway, 2.5);
    io.Bool("VentilationControlParameters", "WriteFlowFile", c.WriteFlowFile, false);
    io.Bool("CeilingFanControl", "AddFanDeltaT", c.AddFanDeltaT, true);
    io.Bool("User", "Advanced", c.Advanced, false);
}

void TSpecialConfig::Load() {
    const IniFile ini(fileName_);
    IniLoad io(ini);
    Keys(*this, io);
}

void TSpecialConfig::Save() const {
    IniFile ini(fileName_);
    IniSave io(ini);
    Keys(*this, io);
    ini.UpdateFile();
}

// ---- assessor and client details ----

void TAssessorConfig::Clear() { *this = TAssessorConfig{}; }
void TAssessorConfig::Assign(const TAssessorConfig& Source) { *this = Source; }

template <class Self, class Io>
void TAssessorConfig::Keys(Self& c, Io& io) {
    io.String("AssessorDetails", "Name", c.Name, "");
    io.String("AssessorDetails", "Number", c.Number, "");
    io.String("AssessorDetails", "Phone", c.Phone, "");
    io.String("AssessorDetails", "Fax", c.Fax, "");
    io.String("AssessorDetails", "Email", c.Email, "");
}

void TAssessorConfig::Load(const std::string& FileName) {
    const IniFile ini(FileName);
    IniLoad io(ini);
    Keys(*this, io);
}

void TAssessorConfig::Save(const std::string& FileName) const {
    IniFile ini(FileName);
    IniSave io(ini);
    Keys(*this, io);
    ini.UpdateFile();
}

void TClientConfig::Clear() { *this = TClientConfig{}; }
void TClientConfig::Assign(const TClientConfig& Source) { *this = Source; }

template <class Self, class Io>
void TClientConfig::Keys(Self& c, Io& io) {
    io.String("ClientDetails", "Name", c.Name, "");
    io.String("ClientDetails", "Phone", c.Phone, "");
    io.String("ClientDetails", "Fax", c.Fax, "");
    io.String("ClientDetails", "Email", c.Email, "");
    io.String("ClientDetails-FullVersion", "PostalAddress", c.PostalAddress, "");
}

void TClientConfig::Load(const std::string& FileName) {
    const IniFile ini(FileName);
    IniLoad io(ini);
    Keys(*this, io);
}

void TClientConfig::Save(const std::string& FileName) const {
    IniFile ini(FileName);
    IniSave io(ini);
    Keys(*this, io);
    ini.UpdateFile();
}

// ---- Library.ini ----

ZOR_REGISTER_CLASS(TConfigLibrary) {
// In libraryini_keys.h, H is a key that follows a section header, K a plain key, and KN a key
// whose name in the file differs from its member's. All three must be defined before each include
// and undefined after it, because every expansion gives them another meaning. Properties are
// published under the member's name, so a KN key appears here as "lib" plus m, not under its name
// in the file.
#define H(k, section) p.String("lib" #k, &TConfigLibrary::lib##k);
#define K(k) p.String("lib" #k, &TConfigLibrary::lib##k);
#define KN(m, name) p.String("lib" #m, &TConfigLibrary::lib##m);
#include "config/libraryini_keys.h"
#undef H
#undef K
#undef KN
}

// The names are emptied whatever init says, after the base class has done its part.
void TConfigLibrary::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    ClearNames();
}

// Built on the first call and shared from then on. The order of the entries is the line order of
// the file, for reading and writing alike, so moving a line in libraryini_keys.h changes the file
// format.
const std::vector<TConfigLibrary::Key>& TConfigLibrary::Keys() {
    static const std::vector<Key> keys = {
#define H(k, section) {#k, section},
#define K(k) {#k, nullptr},
#define KN(m, name) {name, nullptr},
#include "config/libraryini_keys.h"
#undef H
#undef K
#undef KN
    };
    return keys;
}

void TConfigLibrary::ClearNames() {
    Path.clear();
#define H(k, section) lib##k.clear();
#define K(k) lib##k.clear();
#define KN(m, name) lib##m.clear();
#include "config/libraryini_keys.h"
#undef H
#undef K
#undef KN
}

// Expands to one comparison per key, with case respected, and returns a reference to the member
// itself, so that ReadLibraryIni can assign through it. A KN key is found by its name in the file
// only.
std::string& TConfigLibrary::ValueOf(const std::string& key) {
#define H(k, section) \
    if (key == #k) return lib##k;
#define K(k) \
    if (key == #k) return lib##k;
#define KN(m, name) \
    if (key == name) return lib##m;
#include "config/libraryini_keys.h"
#undef H
#undef K
#undef KN
    throw InternalError("Internal error: TConfigLibrary.ValueOf - key(" + key + ") not known");
}

// Path is set before the file is opened, so after a missing file it already holds the new name
// while the library names are still the old ones.
void TConfigLibrary::ReadLibraryIni(const std::string& FileName) {
    Path = FileName;
    std::ifstream in(ResolvePath(FileName), std::ios::binary);
    if (!in) throw ZorError(FileName + " is missing!!!");
    // The stream is binary, so the carriage return of a CRLF line end is still there and would
    // otherwise become the last character of a file name.
    auto nextLine = [&in](std::string& line) {
        if (!std::getline(in, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    };
    std::string line;
    bool eof = false;
    // The loop goes on after the end of the file so that the remaining keys are emptied and keep
    // nothing from an earlier read.
    for (const Key& key : Keys()) {
        std::string& value = ValueOf(key.name);
        value.clear();
        if (eof) continue;
        // The header line is only counted, not compared with key.section.
        if (key.section && !nextLine(line)) {
            eof = true;
            continue;
        }
        if (!nextLine(line)) {
            eof = true;
            continue;
        }
        // A line that does not fit is used up all the same. One misspelt key therefore costs one
        // value, but a missing line shifts the rest: the key after it meets its successor's line,
        // and so on to the end.
        if (!line.empty() && line[0] == '[') continue;        // a header where a key belongs: empty value
        if (line.find(key.name) == std::string::npos) continue;  // not this key's line: empty value
        // Only the first '=' separates, so "Key=a=b" gives "a=b"; without one the whole line is
        // the value. Blanks are kept.
        const size_t eq = line.find('=');
        value = eq == std::string::npos ? line : line.substr(eq + 1);
    }
}

// Mirrors ReadLibraryIni line for line, including the lines of empty names, because leaving one
// out would shift the keys behind it.
std::string TConfigLibrary::LibraryIniText() const {
    std::string out;
    // ValueOf exists only in a non-const form; the cast lets it be used for reading, and nothing
    // is changed through it.
    auto& self = const_cast<TConfigLibrary&>(*this);
    for (const Key& key : Keys()) {
        if (key.section) out += std::string("[") + key.section + "]\r\n";
        out += std::string(key.name) + "=" + self.ValueOf(key.name) + "\r\n";
    }
    return out;
}

// ---- library-update record ----

ZOR_REGISTER_CLASS(TLibraryInformation) {
    p.String("cfUpdatedDate", &TLibraryInformation::cfUpdatedDate);
    p.String("cfFileName", &TLibraryInformation::cfFileName);
}

void ReadObjectFile(TBunObject& Obj, const std::string& FileName) {
    MemoryStream stream(ReadFileBytes(FileName));
    MemoryStream backup;
    // The snapshot must be taken before the read, which may change some properties before it
    // fails. An error from ReadFileBytes comes earlier still and leaves Obj untouched.
    Obj.WriteToStream(backup, true);
    try {
        Obj.ReadFromStream(stream, true);
    } catch (const std::exception& e) {
        // The snapshot's stream stands at its end after writing. The reset clears what the failed
        // read left behind before the old state goes back in.
        backup.Rewind();
        Obj.ResetToDefaults(true);
        Obj.ReadFromStream(backup, true);
        // FileName can be a reference to a property of Obj, as in LoadFromFile, so the message is
        // built only after the old state is back.
        throw StreamError(FileName + ": " + e.what());
    }
}

void TLibraryInformation::LoadFromFile() {
    if (cfFileName.empty() || !FileExists(cfFileName)) return;
    ReadObjectFile(*this, cfFileName);
}

// The stream is completed in memory first, so an error while it is being made leaves the existing
// file as it was.
void TLibraryInformation::SaveToFile() {
    if (cfFileName.empty()) return;
    MemoryStream stream;
    WriteToStream(stream, true);
    WriteFileAtomically(cfFileName, stream.BytesAsString());
}

// ---- engine limits ----

void ParseEngineLimits(const std::string& text, EngineLimits& limits) {
    // Ties a Fortran name to the member it fills; a name without an entry here is ignored.
    struct Slot {
        const char* name;
        int EngineLimits::*field;
    };
    static const Slot slots[] = {
        {"MaxWin", &EngineLimits::MaxWin},           {"MaxSky", &EngineLimits::MaxSky},
        {"MaxEWall", &EngineLimits::MaxEWall},       {"MaxRoof", &EngineLimits::MaxRoof},
        {"MaxEFloor", &EngineLimits::MaxEFloor},     {"MaxFloor", &EngineLimits::MaxFloor},
        {"MaxCeil", &EngineLimits::MaxCeil},         {"MaxIZWall", &EngineLimits::MaxIZWall},
        {"MaxIntWall", &EngineLimits::MaxIntWall},   {"MaxFloorNeib", &EngineLimits::MaxFloorNeib},
        {"MaxCeilNeib", &EngineLimits::MaxCeilNeib}, {"MaxWallNeib", &EngineLimits::MaxWallNeib},
        {"MaxRoofPaths", &EngineLimits::MaxRoofPaths}, {"MaxWallPaths", &EngineLimits::MaxWallPaths},
        {"MaxZoneBS", &EngineLimits::MaxZoneBS},     {"MaxWindowNo", &EngineLimits::MaxWindowNo},
        {"MaxSkyNo", &EngineLimits::MaxSkyNo},       {"MaxOpenings", &EngineLimits::MaxOpenings},
    };
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // PARAMETER has to start at index 6, the seventh column, where a fixed-form Fortran
        // statement begins, and it ends at index 14, hence the least length of 15.
        if (line.size() < 15 || line.compare(6, 9, "PARAMETER") != 0) continue;
        size_t p = line.find('(', 14);
        if (p == std::string::npos) continue;
        ++p;
        // A blank must end the name. "      PARAMETER (MaxWin = 10)" gives "MaxWin", then " 10"
        // between '=' and ')', and so 10; "(MaxWin=10)" has no blank there and the line is
        // skipped.
        const size_t nameEnd = line.find(' ', p);
        const std::string name = line.substr(p, nameEnd == std::string::npos ? std::string::npos : nameEnd - p);
        if (nameEnd == std::string::npos) continue;
        const size_t eq = line.find('=', nameEnd);
        if (eq == std::string::npos) continue;
        const size_t close = line.find(')', eq + 1);
        std::string value = line.substr(eq + 1, close == std::string::npos ? std::string::npos : close - eq - 1);
        const size_t firstDigit = value.find_first_not_of(' ');
        value = firstDigit == std::string::npos ? std::string() : value.substr(firstDigit);
        int n = -1;
        try {
            n = TextToInt(value);
            // Leading blanks are gone by now, so a blank left inside or after the number, as in
            // "10 )", makes the value unreadable.
            if (value.find(' ') != std::string::npos) n = -1;
        } catch (const ConversionError&) {
            n = -1;
        }
        // An unreadable value is stored as -1 and not skipped, so CheckEngineLimits refuses it
        // where it tests that limit. If a name occurs twice, the later line wins.
        for (const Slot& s : slots)
            if (name == s.name) limits.*(s.field) = n;
    }
}

// Returns the first problem met, so a second one shows only when the first is gone.
std::string CheckEngineLimits(const EngineLimits& l) {
    // The rating program numbers constructions in bands that must coincide with the engine's fixed
    // ranges: windows 1-10, skylights and roof windows 11-20, opaque constructions 21-200.
    if (l.MaxWin != 10) return "MaxWin must be 10 (windows take engine numbers 1 to 10)";
    if (l.MaxSky != 10) return "MaxSky must be 10 (skylights and roof windows take engine numbers 11 to 20)";
    const struct {
        const char* name;
        int value;
    } opaque[] = {{"MaxEWall", l.MaxEWall},       {"MaxRoof", l.MaxRoof},         {"MaxEFloor", l.MaxEFloor},
                  {"MaxFloor", l.MaxFloor},       {"MaxCeil", l.MaxCeil},         {"MaxIZWall", l.MaxIZWall},
                  {"MaxIntWall", l.MaxIntWall},   {"MaxFloorNeib", l.MaxFloorNeib}, {"MaxCeilNeib", l.MaxCeilNeib},
                  {"MaxWallNeib", l.MaxWallNeib}};
    // The opaque bands follow one another from 21, so a sum of 180 puts the last number at 21 +
    // 180 - 1 = 200.
    int sum = 0;
    for (const auto& o : opaque) {
        if (o.value < 1) return std::string(o.name) + " must be at least 1";
        sum += o.value;
    }
    // With three numbers going to doors, 4 is the least that leaves one for a wall.
    if (l.MaxEWall < 4) return "MaxEWall must be at least 4 (doors take its last three numbers)";
    if (sum != 180)
        return "the opaque construction limits (MaxEWall to MaxWallNeib) must add up to 180, so that their bands end "
               "at engine number 200";
    // These limits are upper bounds, not exact values: MaxWindowNo may be 1 to 30, and 31 is
    // refused.
    const struct {
        const char* name;
        int value, max;
    } perZone[] = {{"MaxWindowNo", l.MaxWindowNo, 30}, {"MaxSkyNo", l.MaxSkyNo, 10},
                   {"MaxRoofPaths", l.MaxRoofPaths, 100}, {"MaxWallPaths", l.MaxWallPaths, 200},
                   {"MaxOpenings", l.MaxOpenings, 50}};
    for (const auto& z : perZone)
        if (z.value < 1 || z.value > z.max)
            return std::string(z.name) + " must lie between 1 and " + std::to_string(z.max);
    return std::string();
}

// Program().Limits is assigned only in the last statement, so each earlier return leaves it as it
// was before the call.
void ReadEngineLimits() {
    ProgramContext& p = Program();
    // A missing index and an empty name take the same way out as a missing file; the message then
    // shows the bare library folder.
    const std::string name = p.ConfigLibrary ? p.ConfigLibrary->libPARAM : std::string();
    const std::string path = p.LibraryDirectory + name;
    if (name.empty() || !FileExists(path)) {
        UI().MessageDlg("", path + " is missing!!!", MsgDlgType::Error, mbOK);
        return;
    }
    // Parsed into a local copy, so that values from a refused file do not reach the program.
    EngineLimits limits;
    ParseEngineLimits(ReadFileBytes(path), limits);
    const std::string problem = CheckEngineLimits(limits);
    if (!problem.empty()) {
        // Limits that do not fit the engine would number constructions into the wrong kind: keep every
        // limit at 0 so that the data check refuses every run.
        UI().MessageDlg("", path + ": " + problem, MsgDlgType::Error, mbOK);
        return;
    }
    p.Limits = limits;
}

}  // namespace zor
