#pragma once
// The open project as the main window's commands hold it: which project is open, who frees it,
// and the date and time texts the commands stamp on it.
#include <memory>
#include <string>

#include "platform/clock.h"

namespace zor {

class TProject;

// Makes Project the open project (CurrentProject), owned by the program; the project it replaces
// is freed when the program owned it.
void SetCurrentProject(std::unique_ptr<TProject> Project);
// Frees the open project when the program owns it; CurrentProject is null afterwards. A project
// installed from outside (CurrentProject set directly) stays with its owner.
void FreeCurrentProject();

// Frees the project the program owns (when the main window goes), leaving one installed from
// outside alone.
void FreeOwnedProject();

// The program's short date ("17/12/2026") and long time ("09:05:03") texts.
std::string ShortDateText(const DateTimeParts& t);
std::string LongTimeText(const DateTimeParts& t);

// What a project read from a file needs before it is edited: the current variation's partitions
// numbered and the project's climate zone handed to every variation again.
void PrepareLoadedProject(TProject& Project);
// After an import has made Project the open project: its climate zone's rainfall and every
// variation's stormwater years from it (TProject::LoadImportedRainfall); an unreadable rainfall
// file is shown and leaves the series empty.
void LoadImportedRainfall(TProject& Project);

// Puts the busy cursor up for a scope, also when the scope is left by an exception.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The filter of the project file choosers.
inline constexpr const char* kProjectFileFilter = "Kelvra project files (*.pro)|*.PRO|All files (*.*)|*.*";

}  // namespace zor
