/*
 * Keeps the saved working folders and the initial element values, and moves the folders between
 * the defaults object and the program context. At start-up the object first takes the program's
 * folders, then the saved file is read over it, its folders are made absolute, and those found on
 * disk are applied to the program. Saving goes the other way and turns the folders relative only
 * while the file is written. Two tables of member pointers pair each program folder with its
 * property, so loading, copying and saving work through the same pairs.
 */
#include "config/projectdefaults.h"

#include "config/configuration.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "platform/userinterface.h"

namespace zor {

// Ties each stream name to its member. A new member is saved only if it gets a line here, and
// renaming a quoted name affects files already written. FileName is left out because it tells
// where the object is stored and is not part of its data.
ZOR_REGISTER_CLASS(TConfigProjectDefaults) {
    using T = TConfigProjectDefaults;
    p.String("cfOutputDirectory", &T::cfOutputDirectory);
    p.String("cfProjectDirectory", &T::cfProjectDirectory);
    p.String("cfClientDetailsDirectory", &T::cfClientDetailsDirectory);
    p.String("cfSiteDetailsDirectory", &T::cfSiteDetailsDirectory);
    p.String("cfAssessorDetailsDirectory", &T::cfAssessorDetailsDirectory);
    p.String("cfTemperatureDirectory", &T::cfTemperatureDirectory);
    p.String("cfReportDirectory", &T::cfReportDirectory);
    p.String("cfLibraryDirectory", &T::cfLibraryDirectory);
    p.String("cfWindowLibDirectory", &T::cfWindowLibDirectory);
    p.String("cfHelpDirectory", &T::cfHelpDirectory);
    p.String("cfWeatherDirectory", &T::cfWeatherDirectory);
    p.String("cfRainfallDirectory", &T::cfRainfallDirectory);
    p.String("cfDebugDirectory", &T::cfDebugDirectory);
    p.Boolean("cfCO2EmissionsByState", &T::cfCO2EmissionsByState);
    p.Boolean("cfDisplayECO2Changes", &T::cfDisplayECO2Changes);
    p.String("cfEavesProjectionValue", &T::cfEavesProjectionValue);
    p.String("cfEavesOffsetValue", &T::cfEavesOffsetValue);
    p.String("cfWindowHeadHeightValue", &T::cfWindowHeadHeightValue);
    p.String("cfWindowHeightValue", &T::cfWindowHeightValue);
    p.String("cfWindowWidthValue", &T::cfWindowWidthValue);
    p.String("cfWindowType", &T::cfWindowType);
    p.String("cfWindowWeatherStrippedChk", &T::cfWindowWeatherStrippedChk);
    p.String("cfWindowInsectScreensChk", &T::cfWindowInsectScreensChk);
    p.String("cfDoorWeatherStrippedChk", &T::cfDoorWeatherStrippedChk);
    p.String("cfDoorInsectScreensChk", &T::cfDoorInsectScreensChk);
    p.String("cfDoorHeightValue", &T::cfDoorHeightValue);
    p.String("cfDoorWidthValue", &T::cfDoorWidthValue);
    p.String("cfOpaqueInsectScreensChk", &T::cfOpaqueInsectScreensChk);
    p.String("cfInternalWallHeightValue", &T::cfInternalWallHeightValue);
    p.String("cfExternalWallInsectScreenChk", &T::cfExternalWallInsectScreenChk);
    p.String("cfExternalWallHeightValue", &T::cfExternalWallHeightValue);
}

namespace {

// The factory values of the element defaults.
struct TextDefault {
    // A pointer to member, so that one table serves whichever object SetDefaults runs on.
    std::string TConfigProjectDefaults::*property;
    const char* value;
};
// Holds each text member that is neither a folder nor FileName. A new one must be added here too,
// or SetDefaults leaves its old value standing. Check marks are kept as the text "false", not as a
// bool.
const TextDefault kTextDefaults[] = {
    {&TConfigProjectDefaults::cfEavesProjectionValue, "450"},
    {&TConfigProjectDefaults::cfEavesOffsetValue, "0"},
    {&TConfigProjectDefaults::cfWindowHeadHeightValue, "2000"},
    {&TConfigProjectDefaults::cfWindowHeightValue, "0"},
    {&TConfigProjectDefaults::cfWindowWidthValue, "0"},
    {&TConfigProjectDefaults::cfWindowType, ""},
    {&TConfigProjectDefaults::cfWindowWeatherStrippedChk, "false"},
    {&TConfigProjectDefaults::cfWindowInsectScreensChk, "false"},
    {&TConfigProjectDefaults::cfDoorWeatherStrippedChk, "false"},
    {&TConfigProjectDefaults::cfDoorInsectScreensChk, "false"},
    {&TConfigProjectDefaults::cfDoorHeightValue, "2100"},
    {&TConfigProjectDefaults::cfDoorWidthValue, "820"},
    {&TConfigProjectDefaults::cfOpaqueInsectScreensChk, "false"},
    {&TConfigProjectDefaults::cfInternalWallHeightValue, "2400"},
    {&TConfigProjectDefaults::cfExternalWallInsectScreenChk, "false"},
    {&TConfigProjectDefaults::cfExternalWallHeightValue, "2400"},
};

}  // namespace

// Also run by the constructor, so FileName has to be assigned after the object is created.
void TConfigProjectDefaults::SetDefaults() {
    FileName.clear();
    for (std::string* folder : FolderProperties()) folder->clear();
    cfCO2EmissionsByState = true;
    cfDisplayECO2Changes = true;
    for (const TextDefault& d : kTextDefaults) this->*(d.property) = std::string(d.value);
}

// Returns pointers into this object, so writing through them changes the properties; they are
// valid only as long as the object lives. A folder missing from this list would be neither cleared
// nor converted between relative and absolute.
std::array<std::string*, 13> TConfigProjectDefaults::FolderProperties() {
    return {&cfOutputDirectory,      &cfProjectDirectory,         &cfClientDetailsDirectory,
            &cfSiteDetailsDirectory, &cfAssessorDetailsDirectory, &cfTemperatureDirectory,
            &cfReportDirectory,      &cfLibraryDirectory,         &cfWindowLibDirectory,
            &cfHelpDirectory,        &cfWeatherDirectory,         &cfRainfallDirectory,
            &cfDebugDirectory};
}

void TConfigProjectDefaults::LoadFromFile() {
    // No name or no file is not an error: the object simply keeps the values it has.
    if (FileName.empty() || !FileExists(FileName)) return;
    ReadObjectFile(*this, FileName);
}

void TConfigProjectDefaults::SaveToFile() {
    if (FileName.empty()) return;
    // The object is streamed to memory first, so a failure while streaming happens before the file
    // on disk is touched.
    MemoryStream stream;
    WriteToStream(stream, true);
    WriteFileAtomically(FileName, stream.BytesAsString());
}

std::string TConfigProjectDefaults::MakeRelativePath(const std::string& Base, const std::string& Path) {
    // Only a folder inside Base loses it: "/opt/app/" is not a prefix of "/opt/application/", and a
    // path that merely contains Base somewhere further on is left alone.
    if (Base.empty()) return Path;
    // The delimiter makes the comparison stop at a folder boundary. With Base "/opt/app/", the
    // path "/opt/app/PROJECTS/" becomes "PROJECTS/", and Base itself becomes an empty text, which
    // MakeAbsolutePath turns back into Base.
    const std::string base = IncludeTrailingPathDelimiter(Base);
    if (Path.compare(0, base.size(), base) == 0) return Path.substr(base.size());
    // Catches a Base given without its trailing delimiter and a Path equal to it; the prefix test
    // above misses that case because base is then one character longer than Path.
    if (Path == Base) return std::string();
    return Path;
}

std::string TConfigProjectDefaults::MakeAbsolutePath(const std::string& Base, const std::string& Path) {
    // compare with a length of 2 accepts shorter texts, so an empty or one-character Path needs no
    // check of its own. Drive and share paths count as absolute so that Base is not put in front
    // of them.
    const bool absolute = (!Path.empty() && Path[0] == '/') || Path.compare(0, 2, "\\\\") == 0 ||
                          (Path.size() >= 2 && Path[1] == ':' &&
                           ((Path[0] >= 'A' && Path[0] <= 'Z') || (Path[0] >= 'a' && Path[0] <= 'z')));
    if (absolute) return Path;
    // A relative folder stored by the Windows program ("PROJECTS\") becomes one of ours.
    return Base + ToSlashes(Path);
}

void TConfigProjectDefaults::MakeDirectoriesRelative(const std::string& Base) {
    for (std::string* folder : FolderProperties()) *folder = MakeRelativePath(Base, *folder);
}

// Base is joined as it stands, so it must already end with its delimiter: "/opt/app/" and
// "PROJECTS/" give "/opt/app/PROJECTS/". Folders that are already absolute stay unchanged, so a
// second call does no harm.
void TConfigProjectDefaults::MakeDirectoriesAbsolute(const std::string& Base) {
    for (std::string* folder : FolderProperties()) *folder = MakeAbsolutePath(Base, *folder);
}

namespace {

// The program folder that each folder property stands for.
struct FolderPair {
    std::string ProgramContext::*program;
    std::string TConfigProjectDefaults::*property;
};

// The folders that fall back to the program's default when the saved one is gone (the property then
// takes the default), in the order they are applied.
const FolderPair kMainFolders[] = {
    {&ProgramContext::ProjectDirectory, &TConfigProjectDefaults::cfProjectDirectory},
    {&ProgramContext::ReportDirectory, &TConfigProjectDefaults::cfReportDirectory},
    {&ProgramContext::TemperatureDirectory, &TConfigProjectDefaults::cfTemperatureDirectory},
    {&ProgramContext::LibraryDirectory, &TConfigProjectDefaults::cfLibraryDirectory},
    {&ProgramContext::WindowLibDirectory, &TConfigProjectDefaults::cfWindowLibDirectory},
    {&ProgramContext::HelpDirectory, &TConfigProjectDefaults::cfHelpDirectory},
    {&ProgramContext::WeatherDirectory, &TConfigProjectDefaults::cfWeatherDirectory},
    {&ProgramContext::RainfallDirectory, &TConfigProjectDefaults::cfRainfallDirectory},
};
// The folders that are taken only when the saved one exists.
const FolderPair kOtherFolders[] = {
    {&ProgramContext::ClientDetailsDirectory, &TConfigProjectDefaults::cfClientDetailsDirectory},
    {&ProgramContext::SiteDetailsDirectory, &TConfigProjectDefaults::cfSiteDetailsDirectory},
    {&ProgramContext::AssessorDetailsDirectory, &TConfigProjectDefaults::cfAssessorDetailsDirectory},
    {&ProgramContext::DebugDirectory, &TConfigProjectDefaults::cfDebugDirectory},
    {&ProgramContext::OutputDirectory, &TConfigProjectDefaults::cfOutputDirectory},
};

// Fills all thirteen folder properties, eight from the first table and five from the second.
void CopyProgramFolders(const ProgramContext& p, TConfigProjectDefaults& d) {
    for (const FolderPair& f : kMainFolders) d.*(f.property) = p.*(f.program);
    for (const FolderPair& f : kOtherFolders) d.*(f.property) = p.*(f.program);
}

}  // namespace

void CreateProjectDefaults() {
    ProgramContext& p = Program();
    p.ConfigProjectDefaults = TConfigProjectDefaults::make(nullptr, false);
    p.LibraryInformation = TLibraryInformation::make(nullptr, false);
    TConfigProjectDefaults& d = *p.ConfigProjectDefaults;
    // Without a library index the name is empty, and no saved defaults are looked for.
    const std::string libName = p.ConfigLibrary ? p.ConfigLibrary->libProjectDefaults : std::string();
    d.FileName = p.LibraryDirectory + libName;
    // Done before loading, so that the object holds the program's own folders when there is no
    // file or the file is damaged.
    CopyProgramFolders(p, d);
    // With an empty name FileName is just the library folder, so the name is tested as well as the
    // path.
    bool loaded = !libName.empty() && FileExists(d.FileName);
    if (loaded) {
        try {
            d.LoadFromFile();
        } catch (const StreamError& e) {
            // A damaged file is reported and treated as missing: the program starts with its own
            // folders rather than with half of the saved ones.
            UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
            loaded = false;
        }
    }
    if (loaded) {
        // Must come before the DirectoryExists tests: a stored "PROJECTS/" would otherwise be
        // looked for under the current directory, not the program folder.
        d.MakeDirectoriesAbsolute(p.ProgramDirectory);
        // Afterwards property and program folder agree for each main folder, whichever side won.
        for (const FolderPair& f : kMainFolders) {
            if (DirectoryExists(d.*(f.property)))
                p.*(f.program) = d.*(f.property);
            else
                d.*(f.property) = p.*(f.program);
        }
        // Here a folder that is gone stays in the property, while the program keeps its own; the
        // two may differ from then on.
        for (const FolderPair& f : kOtherFolders)
            if (DirectoryExists(d.*(f.property))) p.*(f.program) = d.*(f.property);
    }
    const std::string infoName = p.ConfigLibrary ? p.ConfigLibrary->libInformation : std::string();
    // Comes last because cfWindowLibDirectory may have been replaced by the saved folder above.
    p.LibraryInformation->cfFileName = d.cfWindowLibDirectory + infoName;
}

void SaveProjectDefaults() {
    ProgramContext& p = Program();
    if (!p.ConfigProjectDefaults) return;
    TConfigProjectDefaults& d = *p.ConfigProjectDefaults;
    // The object is the source here: its folders go to the program context without a test that
    // they exist. This must happen while they are still absolute.
    for (const FolderPair& f : kMainFolders) p.*(f.program) = d.*(f.property);
    for (const FolderPair& f : kOtherFolders) p.*(f.program) = d.*(f.property);
    d.MakeDirectoriesRelative(p.ProgramDirectory);
    // The object is shared through the program context, so its folders must be absolute again even
    // when the write fails. The error is passed on after they are restored.
    try {
        d.SaveToFile();
    } catch (...) {
        d.MakeDirectoriesAbsolute(p.ProgramDirectory);
        throw;
    }
    d.MakeDirectoriesAbsolute(p.ProgramDirectory);
}

}  // namespace zor
