/*
 * Decides which window library file to use and whether the custom libraries are still valid,
 * working from a history of library versions for windows and another for roof windows. The
 * histories live in the program context, are read from disk on the first check and give nullptr
 * until then. A check records the validity of each custom library there, and the name lookups fall
 * back to the generic library when it is not valid. Lookups split the file name into a base name,
 * pick the history by the extension and search its entries in order. Skylights have no history and
 * are matched against the files in the library directory.
 */
#include "constructions/windowlibrary.h"

#include "platform/clock.h"
#include "config/configuration.h"
#include "platform/errors.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

ZOR_REGISTER_CLASS(TLibVer) {
    p.String("LibraryType", &TLibVer::LibraryType);
    p.String("Version", &TLibVer::Version);
    p.String("ExpiryDate", &TLibVer::ExpiryDate);
}

// Derives Expiry and NameList from the stored texts, so it has to run again whenever Names or
// ExpiryDate change. Empty names are dropped, which keeps HoldsName from matching an empty name.
void TLibVer::Parse() {
    Expiry = LibDateToDateTime(ExpiryDate);
    NameList.clear();
    for (const std::string& name : Names)
        if (!name.empty()) NameList.push_back(name);
}

// Searches the list made by Parse, ignoring case; before Parse has run, nothing is found.
bool TLibVer::HoldsName(const std::string& Name) const {
    for (const std::string& n : NameList)
        if (SameText(n, Name)) return true;
    return false;
}

// Takes the last name before the first blank one: A, B and three blanks give B. With all five
// filled the fifth is used, and a blank first name gives an empty result even if later ones are
// filled.
std::string LibVerName(const TLibVer& Ver) {
    if (Trim(Ver.Names[0]).empty()) return {};
    for (std::size_t i = 1; i < Ver.Names.size(); ++i)
        if (Trim(Ver.Names[i]).empty()) return Ver.Names[i - 1];
    return Ver.Names[4];
}

namespace {

std::shared_ptr<LibraryHistory>& WindowSlot() { return Program().WindowHistory; }
std::shared_ptr<LibraryHistory>& RoofWindowSlot() { return Program().RoofWindowHistory; }

std::string ExtensionOf(const std::string& FileName) { return ExtractFileExt(FileName); }

// Skylight and unknown extensions give nullptr, which the callers treat as having no history.
const LibraryHistory* HistoryForExtension(const std::string& Extension) {
    if (IsWindowLibExt(Extension)) return WindowHistory();
    if (IsRoofWindowLibExt(Extension)) return RoofWindowHistory();
    return nullptr;
}

// The first match in history order wins. The entry stays owned by the history.
const TLibVer* FindEntryHolding(const LibraryHistory* History, const std::string& Name) {
    if (!History) return nullptr;
    for (const auto& [display, ver] : History->Entries)
        if (ver->HoldsName(Name)) return ver.get();
    return nullptr;
}

std::string HistoryFileName(bool Roof) {
    const TConfigLibrary* lib = Program().ConfigLibrary.get();
    const std::string name = lib ? (Roof ? lib->libRoofWindowHistory : lib->libWindowHistory) : std::string();
    return CheckedJoin(Program().WindowLibDirectory, name);
}

// Returns 3 for a usable custom library and 0 for an unusable one. The history is read only when
// the slot is empty.
int CheckCustomKind(std::shared_ptr<LibraryHistory>& Slot, bool Roof) {
    const std::string kind = Roof ? "roof windows" : "windows";
    if (!Slot) {
        const std::string path = HistoryFileName(Roof);
        const std::string found = ResolvePath(path);
        if (Trim(ExtractFileName(path)).empty() || !FileExists(found)) {
            UI().MessageDlg("", "Custom " + kind + " history file is missing...", MsgDlgType::Error, mbOK);
            return 0;
        }
        // Loaded into a local object first, so a failed read leaves the slot empty and the next
        // check tries again.
        auto history = std::make_unique<LibraryHistory>();
        try {
            LoadLibraryHistory(history.get(), found);
        } catch (const StreamError& e) {
            // A damaged history is as good as none: the custom library stays unusable until the
            // history is read again.
            UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
            return 0;
        }
        Slot = std::move(history);
    }
    // Without Show, expiry notices go to the warning list but open no dialog.
    return CheckCustomLibrary(Slot.get(), kind, false);
}

}  // namespace

LibraryHistory* WindowHistory() { return WindowSlot().get(); }
LibraryHistory* RoofWindowHistory() { return RoofWindowSlot().get(); }
void SetWindowHistory(std::unique_ptr<LibraryHistory> History) { WindowSlot() = std::move(History); }
void SetRoofWindowHistory(std::unique_ptr<LibraryHistory> History) { RoofWindowSlot() = std::move(History); }
void FreeLibraryHistories() {
    WindowSlot().reset();
    RoofWindowSlot().reset();
}

// A missing file is no error here and leaves the list as it was; damaged content raises
// StreamError with the path in front.
void LoadLibraryHistory(LibraryHistory* List, const std::string& Path) {
    if (!List || !FileExists(Path)) return;
    MemoryStream stream(ReadFileBytes(Path));
    // Entries are collected here and appended only after the whole file has been read, so a
    // damaged file adds nothing to List.
    std::vector<std::pair<std::string, std::unique_ptr<TLibVer>>> read;
    try {
        // A record holds at least five name lengths and an empty component stream.
        const std::int32_t count = stream.ReadCount(5 * 4 + 8);
        for (std::int32_t i = 0; i < count; ++i) {
            auto ver = TLibVer::make(nullptr, false);
            for (std::string& name : ver->Names) {
                // Names are stored as a length and Windows-1252 bytes, and held in memory as
                // UTF-8.
                const std::int32_t n = stream.ReadCount(1);
                name = Windows1252ToUtf8(stream.ReadRaw(static_cast<std::size_t>(n)));
            }
            ReadComponent(stream, *ver);
            ver->Parse();
            std::string display = LibVerName(*ver);
            read.emplace_back(std::move(display), std::move(ver));
        }
    } catch (const ZorError& e) {
        throw StreamError(Path + ": damaged library history (" + e.what() + ")");
    }
    for (auto& entry : read) List->Entries.push_back(std::move(entry));
}

// Writes the layout that LoadLibraryHistory reads: the count, then five names and the component
// for each entry. The display name is not stored, since loading derives it from the names again.
std::string LibraryHistoryBytes(const LibraryHistory& List) {
    MemoryStream stream;
    stream.WriteInt32(static_cast<std::int32_t>(List.Entries.size()));
    for (const auto& [display, ver] : List.Entries) {
        for (const std::string& name : ver->Names) {
            const std::string bytes = Utf8ToWindows1252(name);
            // The length must be that of the converted bytes: an accented letter can take two
            // bytes in UTF-8 but one in Windows-1252.
            stream.WriteInt32(static_cast<std::int32_t>(bytes.size()));
            stream.Write(bytes.data(), bytes.size());
        }
        WriteComponent(stream, *ver);
    }
    return stream.BytesAsString();
}

int CheckCustomWindowLibrary() { return CheckCustomKind(WindowSlot(), false); }
int CheckCustomRoofWindowLibrary() { return CheckCustomKind(RoofWindowSlot(), true); }

void CheckCustomLibraries() {
    ProgramContext& p = Program();
    // For an auditor nothing is read or checked, and both validity flags keep their values.
    if (p.IsAuditor) return;
    p.CustomWindowLibValid = CheckCustomWindowLibrary() == 3;
    p.CustomRoofWindowLibValid = CheckCustomRoofWindowLibrary() == 3;
}

// The first entry of type C decides, and later ones are not looked at. No history or no custom
// entry counts as valid, while a history without entries does not.
int CheckCustomLibrary(const LibraryHistory* History, const std::string& Kind, bool Show) {
    if (!History) return 3;
    if (History->Empty()) {
        UI().MessageDlg("", "Custom " + Kind + " library has no history...", MsgDlgType::Error, mbOK);
        return 0;
    }
    for (const auto& [display, ver] : History->Entries)
        if (ver->LibraryType == "C") return CheckLibraryExpiry(Kind, Show, ver->Expiry);
    return 3;
}

// Compares whole days, and the expiry day itself already counts as expired. An Expiry of 0, which
// stands for an unreadable date, therefore leads to expiry as well.
int CheckLibraryExpiry(const std::string& Kind, bool Show, double ExpiryDate) {
    const DateTimeParts now = Clock::now();
    const long today = DaysFromCivil(now.year, now.month, now.day);
    const long expiry = static_cast<long>(ExpiryDate);
    const long d = expiry - today;
    const std::string caption = "Custom " + Kind + " library verification";
    // The warning is recorded in either case; Show only governs the dialog.
    auto tell = [&](const std::string& text, MsgDlgType type) {
        AddWarningOnce(text);
        if (Show) UI().MessageDlg(caption, text, type, mbOK);
    };
    if (d <= 0) {
        tell("Custom " + Kind + " has expired. Reverting to generic " + Kind + " library...", MsgDlgType::Error);
        return 0;
    }
    // The last 15 days are a period of grace in which the library still counts as valid. Before
    // that the countdown runs to the start of this period: with 20 days left the text says 5.
    if (d <= 15)
        tell("Custom " + Kind + " has expired and needs to be updated within " + std::to_string(d) +
                 " days before reverting to generic " + Kind + " library.",
             MsgDlgType::Warning);
    else if (d <= 30)
        tell("Custom " + Kind + " library will be expiring in " + std::to_string(d - 15) + " days.",
             MsgDlgType::Information);
    return 3;
}

// Only windows and roof windows can expire; for skylights and unknown extensions the date is not
// looked at.
bool IsLibraryExpired(const std::string& FileName, bool Show, double Date) {
    const std::string kind = LibraryKindName(FileName);
    if (kind != "windows" && kind != "roof windows") return false;
    return CheckLibraryExpiry(kind, Show, Date) == 0;
}

// Expects four digits for the year, two for the month and two for the day; anything after the
// eighth character is ignored. Testing the digits first keeps std::stoi from throwing, and 0 means
// no usable date.
double LibDateToDateTime(const std::string& Text) {
    if (Text.size() < 8) return 0;
    for (std::size_t i = 0; i < 8; ++i)
        if (Text[i] < '0' || Text[i] > '9') return 0;
    return EncodeLibDate(std::stoi(Text.substr(0, 4)), std::stoi(Text.substr(4, 2)), std::stoi(Text.substr(6, 2)));
}

double EncodeLibDate(int Year, int Month, int Day) {
    if (!IsValidDate(Year, Month, Day)) return 0;
    return static_cast<double>(DaysFromCivil(Year, Month, Day));
}

bool IsWindowLibExt(const std::string& Extension) { return SameText(Extension, ".WIN") || SameText(Extension, ".BWG"); }
bool IsRoofWindowLibExt(const std::string& Extension) {
    return SameText(Extension, ".RWI") || SameText(Extension, ".BRG");
}
bool IsSkylightLibExt(const std::string& Extension) { return SameText(Extension, ".SKY") || SameText(Extension, ".BSG"); }

std::string LibraryKindName(const std::string& FileName) {
    const std::string ext = ExtensionOf(FileName);
    if (IsWindowLibExt(ext)) return "windows";
    if (IsRoofWindowLibExt(ext)) return "roof windows";
    if (IsSkylightLibExt(ext)) return "skylights";
    return "UNKNOWN";
}

// Scans from the end and accepts two forms: a plain name with one dot, and a name with an
// underscore and a version of six numbers. Both Name.WIN and Name_1.2.3.4.5.6.WIN give Name; any
// other count of dots gives an empty string.
std::string LibraryBaseName(const std::string& FileName) {
    int dots = 0;
    std::string candidate;
    for (std::size_t i = FileName.size(); i-- > 0;) {
        if (FileName[i] == '.') {
            ++dots;
            candidate = FileName.substr(0, i);
        } else if (FileName[i] == '_') {
            // An underscore cuts off a version only if more than the extension's dot was passed,
            // so My_Lib.WIN keeps its full name My_Lib.
            if (dots > 1) candidate = FileName.substr(0, i);
            break;
        }
    }
    return dots == 1 || dots == 6 ? candidate : std::string();
}

// The first entry of type G supplies the name, in the form display name, underscore, version.
std::string GenericLibraryName(const LibraryHistory* History, const std::string& Extension, bool WithoutExtension) {
    if (!History) return {};
    for (const auto& [display, ver] : History->Entries)
        if (ver->LibraryType == "G") return display + "_" + ver->Version + (WithoutExtension ? "" : Extension);
    return {};
}

std::string GenericLibraryFileName(const std::string& FileName, bool WithoutExtension) {
    const std::string ext = ExtensionOf(FileName);
    if (IsWindowLibExt(ext)) return GenericLibraryName(WindowHistory(), ext, WithoutExtension);
    if (IsRoofWindowLibExt(ext)) return GenericLibraryName(RoofWindowHistory(), ext, WithoutExtension);
    return {};
}

// While the custom library of this kind is not valid, the generic name is returned whatever
// BaseName was asked for.
std::string CurrentLibraryFileName(const LibraryHistory* History, const std::string& BaseName,
                                   const std::string& Extension, bool WithoutExtension) {
    if (!History || History->Empty()) return {};
    const ProgramContext& program = Program();
    if ((IsWindowLibExt(Extension) && !program.CustomWindowLibValid) ||
        (IsRoofWindowLibExt(Extension) && !program.CustomRoofWindowLibValid))
        return GenericLibraryName(History, Extension, WithoutExtension);
    const std::string suffix = WithoutExtension ? "" : Extension;
    // An exact display name, compared with case, takes precedence over the wider search below.
    for (const auto& [display, ver] : History->Entries)
        if (display == BaseName) return display + "_" + ver->Version + suffix;
    // Catches a custom library asked for by one of its other names; the result then carries the
    // entry's display name.
    for (const auto& [display, ver] : History->Entries)
        if (ver->LibraryType == "C" && ver->HoldsName(BaseName)) return display + "_" + ver->Version + suffix;
    return {};
}

// Default is returned both when the file name has no recognised form and when the search finds
// nothing.
std::string ResolveLibraryFileName(const std::string& FileName, const std::string& Default,
                                   const std::string& Extension, bool WithoutExtension) {
    const std::string base = LibraryBaseName(FileName);
    if (base.empty()) return Default;
    std::string result;
    if (IsWindowLibExt(Extension)) {
        result = CurrentLibraryFileName(WindowHistory(), base, Extension, WithoutExtension);
    } else if (IsRoofWindowLibExt(Extension)) {
        result = CurrentLibraryFileName(RoofWindowHistory(), base, Extension, WithoutExtension);
    } else if (IsSkylightLibExt(Extension)) {
        std::vector<std::string> files;
        // The version in the file name is unknown here, so the directory is searched by pattern.
        // Only a single match is taken; two or more are ambiguous and lead to Default.
        ListFiles(Program().WindowLibDirectory, base + "*" + Extension, files, WithoutExtension);
        if (files.size() == 1) result = files.front();
    }
    return result.empty() ? Default : result;
}

std::string LatestLibraryFileName(const std::string& FileName) {
    return ResolveLibraryFileName(FileName, "", ExtensionOf(FileName), false);
}

// Entry order matters: a generic entry holding the name ends the search with no result if it comes
// before the custom entry holding Archive.
std::string ArchiveLibraryName(const std::string& FileName) {
    const std::string ext = ExtensionOf(FileName);
    if (IsSkylightLibExt(ext)) return {};
    const LibraryHistory* history = HistoryForExtension(ext);
    if (!history) return {};
    const std::string base = LibraryBaseName(FileName);
    for (const auto& [display, ver] : history->Entries) {
        if (ver->LibraryType == "G" && ver->HoldsName(base)) return {};
        // The extension is normalised, so a .BWG file leads to a .WIN name and a .BRG file to a
        // .RWI name.
        if (ver->LibraryType == "C" && ver->HoldsName("Archive"))
            return "Archive_" + ver->Version + (IsWindowLibExt(ext) ? ".WIN" : ".RWI");
    }
    return {};
}

void ListCustomLibraries(std::vector<std::string>& Target, const LibraryHistory* History) {
    // Cleared before the test for a history, so without one the caller gets an empty list and no
    // leftovers.
    Target.clear();
    if (!History) return;
    for (const auto& [display, ver] : History->Entries)
        if (ver->LibraryType == "C") Target.push_back(display + "_" + ver->Version);
}

void ListCustomWindowLibraries(std::vector<std::string>& Target) { ListCustomLibraries(Target, WindowHistory()); }
void ListCustomRoofWindowLibraries(std::vector<std::string>& Target) {
    ListCustomLibraries(Target, RoofWindowHistory());
}

// The result -1 covers an unrecognised file name, an absent or empty history and a name that no
// entry holds.
int FindLibVerIndex(const std::string& FileName, const LibraryHistory* History) {
    const std::string base = LibraryBaseName(FileName);
    if (base.empty() || !History || History->Empty()) return -1;
    for (std::size_t i = 0; i < History->Entries.size(); ++i)
        if (History->Entries[i].second->HoldsName(base)) return static_cast<int>(i);
    return -1;
}

namespace {
// The index is negative whenever the history is null, so the access is reached only with a
// history. The pointer leads into Entries and must not be kept while that list changes.
const std::pair<std::string, std::unique_ptr<TLibVer>>* EntryOfFile(const std::string& FileName) {
    const LibraryHistory* history = HistoryForExtension(ExtensionOf(FileName));
    const int index = FindLibVerIndex(FileName, history);
    return index < 0 ? nullptr : &history->Entries[static_cast<std::size_t>(index)];
}
}  // namespace

std::string LibraryDisplayName(const std::string& FileName) {
    const auto* entry = EntryOfFile(FileName);
    return entry ? entry->first : std::string();
}

std::string LibraryExpiryDateText(const std::string& FileName) {
    const auto* entry = EntryOfFile(FileName);
    // An Expiry of 0 gives an empty text in place of a meaningless date.
    if (!entry || entry->second->Expiry == 0) return {};
    const DateTimeParts d = DecodeDateTime(entry->second->Expiry);
    const char sep = Program().DateSeparator;
    return std::to_string(d.day) + sep + std::to_string(d.month) + sep + std::to_string(d.year);
}

std::string LibraryVersionText(const std::string& FileName) {
    const auto* entry = EntryOfFile(FileName);
    return entry ? entry->second->Version : std::string();
}

// The history is chosen by Extension, not by the ending of FileName. The first entry holding the
// name settles the answer, even if a later custom entry holds it too.
bool IsCustomLibrary(const std::string& FileName, const std::string& Extension) {
    const LibraryHistory* history = HistoryForExtension(Extension);
    if (!history || history->Empty()) return false;
    const TLibVer* ver = FindEntryHolding(history, LibraryBaseName(FileName));
    return ver && ver->LibraryType == "C";
}

// Texts are compared exactly. Expiry warnings contain the number of days, so repeated checks on
// the same day add nothing, while a changed count adds a new line.
void AddWarningOnce(const std::string& Text) {
    auto& warnings = Program().DataCheckWarnings;
    if (std::find(warnings.begin(), warnings.end(), Text) == warnings.end()) warnings.push_back(Text);
}

}  // namespace zor
