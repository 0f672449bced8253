#pragma once
// What an editor page or dialog may ask of the shell around it. The data book hands every page a
// host with the project and the variation; pages and the dialogs they open reach the main window,
// the status line, the help and the data book only through it, so a page knows no window but its
// own and a test can stand in for the shell.
#include <string>

#include "platform/helprouter.h"

namespace zor {

class EditorHost {
public:
    virtual ~EditorHost() = default;

    // The project holds unsaved edits: the current variation is no longer checked.
    virtual void DataChanged() = 0;
    // As DataChanged, and the current variation's results are gone with the commands that need them.
    virtual void InvalidateResults() = 0;

    // Whether the rating mode is ticked (else the non-rating mode is).
    virtual bool RatingModeTicked() const = 0;
    // The ticks and every window follow the rating mode of the current variation.
    virtual void ApplyVariationRatingMode() = 0;
    // The menu items and buttons follow the project's state.
    virtual void UpdateCommandStates() = 0;

    // Panel 0 (messages) or 1 (the rating mode) of the status line.
    virtual void SetStatusText(int panel, const std::string& text) = 0;
    virtual void ShowHelp(const HelpRequest& request) = 0;

    // The data book's pages follow the variation at that index of the project, which its caption names.
    virtual void ShowDesignVariation(int index) = 0;
    // The Project page, when it is the page shown, shows this temperature file.
    virtual void ShowTemperatureFile(const std::string& name) = 0;
};

// A host that does nothing (help goes to the installed router): a page outside any shell.
EditorHost& DetachedEditorHost();

}  // namespace zor
