#pragma once
// Window-library versions. Generic libraries ship with the program; custom libraries of window
// makers are valid until an expiry date. Two history files of the window-library folder (windows,
// roof windows) list every version; from them the program decides whether a custom library may be
// used, warns ahead of expiry, and maps a stored library name to the file that is current now.
// Expiry only switches projects to the generic library and adds warnings.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "objects/bunobject.h"

namespace zor {

// One version record of a history file.
class TLibVer : public Component {
    ZOR_CLASS(TLibVer, Component)
public:
    std::string LibraryType;  // "C" custom, "G" generic
    std::string Version;      // library files are named <name>_<Version><extension>
    std::string ExpiryDate;   // eight digits: year, month, day

    std::array<std::string, 5> Names;  // manufacturer names 1..5, read before the component stream
    double Expiry = 0;                 // ExpiryDate parsed
    std::vector<std::string> NameList; // the non-empty names in order

    // Derives Expiry and NameList from the fields.
    void Parse();
    bool HoldsName(const std::string& Name) const;
};

// The display name of a record: the name before the first empty one (the fifth when none is
// empty), untrimmed; empty when the first is empty.
std::string LibVerName(const TLibVer& Ver);

// A history list: display name to record, in file order.
struct LibraryHistory {
    std::vector<std::pair<std::string, std::unique_ptr<TLibVer>>> Entries;
    bool Empty() const { return Entries.empty(); }
};

// The two program-wide histories; nullptr until loaded.
LibraryHistory* WindowHistory();
LibraryHistory* RoofWindowHistory();
// Installs a history (tests, and the checks that load them on first use).
void SetWindowHistory(std::unique_ptr<LibraryHistory> History);
void SetRoofWindowHistory(std::unique_ptr<LibraryHistory> History);
void FreeLibraryHistories();

// Reads the history file into List when both exist. A damaged file raises StreamError naming it;
// the list then keeps none of its records.
void LoadLibraryHistory(LibraryHistory* List, const std::string& Path);
// The history file layout, for the shipped files and tests.
std::string LibraryHistoryBytes(const LibraryHistory& List);

// 3 when the custom library of the kind may be used, 0 when not.
int CheckCustomWindowLibrary();
int CheckCustomRoofWindowLibrary();
// Re-validates both custom libraries into CustomWindowLibValid and CustomRoofWindowLibValid; an
// auditor installation keeps its flags as they are.
void CheckCustomLibraries();
int CheckCustomLibrary(const LibraryHistory* History, const std::string& Kind, bool Show);
// 0 on or after the expiry date, else 3; warns 30 days ahead and from 15 days ahead (see the source).
int CheckLibraryExpiry(const std::string& Kind, bool Show, double ExpiryDate);
bool IsLibraryExpired(const std::string& FileName, bool Show, double Date);

// "yyyymmdd" to a date; 0 when the text holds no valid date.
double LibDateToDateTime(const std::string& Text);
// The date of year, month and day, independent of the system's date format; 0 when invalid.
double EncodeLibDate(int Year, int Month, int Day);

bool IsWindowLibExt(const std::string& Extension);
bool IsRoofWindowLibExt(const std::string& Extension);
bool IsSkylightLibExt(const std::string& Extension);
// "windows", "roof windows", "skylights" or "UNKNOWN" by the file's extension.
std::string LibraryKindName(const std::string& FileName);

std::string LibraryBaseName(const std::string& FileName);
std::string GenericLibraryName(const LibraryHistory* History, const std::string& Extension, bool WithoutExtension);
std::string GenericLibraryFileName(const std::string& FileName, bool WithoutExtension);
std::string CurrentLibraryFileName(const LibraryHistory* History, const std::string& BaseName,
                                   const std::string& Extension, bool WithoutExtension);
std::string ResolveLibraryFileName(const std::string& FileName, const std::string& Default,
                                   const std::string& Extension, bool WithoutExtension);
std::string LatestLibraryFileName(const std::string& FileName);
std::string ArchiveLibraryName(const std::string& FileName);

void ListCustomLibraries(std::vector<std::string>& Target, const LibraryHistory* History);
void ListCustomWindowLibraries(std::vector<std::string>& Target);
void ListCustomRoofWindowLibraries(std::vector<std::string>& Target);
int FindLibVerIndex(const std::string& FileName, const LibraryHistory* History);
std::string LibraryDisplayName(const std::string& FileName);
std::string LibraryExpiryDateText(const std::string& FileName);
std::string LibraryVersionText(const std::string& FileName);
bool IsCustomLibrary(const std::string& FileName, const std::string& Extension);
void AddWarningOnce(const std::string& Text);

}  // namespace zor
