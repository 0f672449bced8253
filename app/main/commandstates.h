#pragma once
// The enabled and visible states of the main window's commands, worked out from a snapshot of the
// program's state without any widget, so that the whole rule can be checked on its own; the main
// window applies the result to its menu items and buttons in one thin step.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zor {

struct CommandSnapshot {
    bool P = false;   // a project is open
    bool OK = false;  // P, and the current variation passed its last Check Data
    bool R = false;   // P, and the current variation has a result
    bool NR = false;  // P, and the current variation is in non-rating mode
    bool ProjectFeedback = false;
    bool ProjectHevzo = false;
    bool Advanced = false;  // the Advanced setting of the special settings
};

struct CommandState {
    std::string Name;  // the component name of the menu item or button
    bool Enabled = false;
    // Empty: the command's visibility is not touched.
    std::optional<bool> Visible;
};
using CommandStates = std::vector<CommandState>;

// The menu items in the order they are set; items not listed keep their state.
CommandStates MenuStates(const CommandSnapshot& s);
// The toolbar buttons, each from the state of its menu item(s).
CommandStates ToolbarStates(const CommandStates& menu);

// The commands disabled while the window waits for the engine or another program it started:
// every one that could change, close or save the project, or start another run. Menu items and
// buttons alike; the window gives each its state back when the program has ended.
const std::vector<std::string_view>& CommandsHeldWhileChildRuns();

// The state of one command; null when the list does not hold it.
const CommandState* FindCommand(const CommandStates& states, std::string_view name);

}  // namespace zor
