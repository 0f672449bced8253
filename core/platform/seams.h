#pragma once
// The platform's replaceable parts: the clock hook, the clipboard and the user-interface seam.
// The program context owns one set and installs it (config/globals.h), so resetting the context
// resets them; until a context exists a built-in set serves.
#include <functional>

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/userinterface.h"

namespace zor {

struct PlatformSeams {
    std::function<DateTimeParts()> ClockSource;  // empty: the system clock
    MemoryClipboard ProgramClipboard;            // used while no other clipboard is installed
    Clipboard* InstalledClipboard = nullptr;     // not owned
    BatchUserInterface BatchUI;                  // used while no other interface is installed
    UserInterface* InstalledUI = nullptr;        // not owned
};

// The set in use.
PlatformSeams& Seams();
// Makes a set the one in use (not owned); nullptr returns to the built-in one. Uninstalling a set
// that is not in use does nothing.
void InstallSeams(PlatformSeams* seams);
void UninstallSeams(PlatformSeams* seams);

}  // namespace zor
