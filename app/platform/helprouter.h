#pragma once
// Where the main window's help requests go. The program opens its HTML help file in the system's
// browser, at the section of the request; tests install a recording router.
#include <functional>
#include <string>
#include <vector>

namespace zor {

enum class HelpCommand { Finder, PartialKey, HelpOnHelp, Context, Quit };

struct HelpRequest {
    HelpCommand Command;
    int Context = 0;      // HelpCommand::Context
    std::string Keyword;  // HelpCommand::PartialKey
};

class HelpRouter {
public:
    virtual ~HelpRouter() = default;
    // The help file in use (empty: none; requests then open nothing).
    std::string HelpFile;
    virtual void Help(const HelpRequest& request) = 0;
};

// The section of the help file that answers a request ("contents", "search", "context-1810", ...);
// empty for Quit.
std::string HelpSection(const HelpRequest& request);

// Opens HelpFile#section with the desktop's handler; Quit does nothing (the browser is another
// program and stays open). When no browser starts, a message says so and names the help file, so
// that the user can open it by hand.
class BrowserHelpRouter : public HelpRouter {
public:
    void Help(const HelpRequest& request) override;
    // Starts the browser on a URL; false when none could be started. The desktop's handler unless
    // replaced.
    std::function<bool(const std::string& url)> OpenUrl;
};

// The message shown when no browser could be started for the help file.
std::string HelpBrowserFailedMessage(const std::string& helpFile);

class RecordingHelpRouter : public HelpRouter {
public:
    void Help(const HelpRequest& request) override { requests.push_back(request); }
    std::vector<HelpRequest> requests;
};

// The installed router; the browser one until another is installed (nullptr restores it).
HelpRouter& Help();
void SetHelpRouter(HelpRouter* router);

}  // namespace zor
