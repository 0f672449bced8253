#pragma once
// Where the main window's help requests go. The program opens its HTML help file in the system's
// browser, at the section of the request; tests install a recording router.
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
// program and stays open).
class BrowserHelpRouter : public HelpRouter {
public:
    void Help(const HelpRequest& request) override;
};

class RecordingHelpRouter : public HelpRouter {
public:
    void Help(const HelpRequest& request) override { requests.push_back(request); }
    std::vector<HelpRequest> requests;
};

// The installed router; the browser one until another is installed (nullptr restores it).
HelpRouter& Help();
void SetHelpRouter(HelpRouter* router);

}  // namespace zor
