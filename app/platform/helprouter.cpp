/*
 * Turns a help request into a section name and opens the help file there through the current
 * router. The installed router is a pointer held in the shell context; while it is null, a browser
 * router created on first use serves instead.
 */
#include "platform/helprouter.h"

#include <QDesktopServices>
#include <QUrl>

#include "main/shellcontext.h"
#include "platform/userinterface.h"

namespace zor {

namespace {
BrowserHelpRouter& browserRouter() {
    static BrowserHelpRouter router;
    return router;
}
HelpRouter*& installed() { return Shell().InstalledHelp; }
}  // namespace

std::string HelpSection(const HelpRequest& request) {
    switch (request.Command) {
        case HelpCommand::Finder: return "contents";
        case HelpCommand::PartialKey: return "search";
        case HelpCommand::HelpOnHelp: return "using-help";
        case HelpCommand::Context: return "context-" + std::to_string(request.Context);
        case HelpCommand::Quit: break;
    }
    return std::string();
}

void BrowserHelpRouter::Help(const HelpRequest& request) {
    const std::string section = HelpSection(request);
    if (HelpFile.empty() || section.empty()) return;
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(HelpFile));
    // Set apart from the path, so a "#" in the file's own name stays part of the path.
    url.setFragment(QString::fromStdString(section));
    const bool started = OpenUrl ? OpenUrl(url.toString(QUrl::FullyEncoded).toStdString()) : QDesktopServices::openUrl(url);
    if (!started) UI().MessageDlg("", HelpBrowserFailedMessage(HelpFile), MsgDlgType::Warning, mbOK);
}

std::string HelpBrowserFailedMessage(const std::string& helpFile) {
    return "The help could not be shown: no web browser could be started.\rThe help file is " + helpFile + ".";
}

HelpRouter& Help() { return installed() ? *installed() : browserRouter(); }

void SetHelpRouter(HelpRouter* router) {
    // The file in use carries over, so a router installed after start-up opens the same file.
    if (router) router->HelpFile = Help().HelpFile;
    // Must come after the copy above, since Help() returns the outgoing router until this
    // assignment. With nullptr nothing is copied, and the browser router serves again with the
    // file it last held.
    installed() = router;
}

}  // namespace zor
