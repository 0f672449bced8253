/*
 * Picks the interface that answers dialogs and implements the batch and recording ones. UI() looks
 * up the current seams on each call, so an installed interface belongs to the set in use at that
 * time and has no effect while another set is in use. Both implementations fall back on the same
 * choice among the offered buttons.
 */
#include "platform/userinterface.h"

#include <iostream>

#include "platform/seams.h"

namespace zor {

namespace {
// The order of the tests decides, not the order of the flags: Retry with Cancel gives mrRetry. A
// set with none of these buttons, such as mbAbort alone, gives mrOk.
int policyAnswer(MsgDlgButtons buttons) {
    if (buttons & mbOK) return mrOk;
    if (buttons & mbYes) return mrYes;
    if (buttons & mbIgnore) return mrIgnore;
    if (buttons & mbRetry) return mrRetry;
    if (buttons & mbNo) return mrNo;
    if (buttons & mbCancel) return mrCancel;
    return mrOk;
}
}  // namespace

UserInterface& UI() {
    PlatformSeams& s = Seams();
    return s.InstalledUI ? *s.InstalledUI : s.BatchUI;
}

void SetUserInterface(UserInterface* ui) { Seams().InstalledUI = ui; }

std::string DefaultCaption(MsgDlgType type) {
    switch (type) {
        case MsgDlgType::Warning: return "Warning";
        case MsgDlgType::Error: return "Error";
        case MsgDlgType::Information: return "Information";
        case MsgDlgType::Confirmation: return "Confirm";
        case MsgDlgType::Custom: break;
    }
    return "";
}

int BatchUserInterface::MessageDlg(const std::string& caption, const std::string& message, MsgDlgType type,
                                   MsgDlgButtons buttons, int) {
    // "|" and the message texts' carriage returns both stand for a line break.
    std::string text;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const char c = message[i];
        // The line feed that follows supplies the break, so "\r\n" gives one line break and not
        // two.
        if (c == '\r' && i + 1 < message.size() && message[i + 1] == '\n') continue;
        text += c == '|' || c == '\r' ? '\n' : c;
    }
    std::cerr << (caption.empty() ? DefaultCaption(type) : caption) << ": " << text << '\n';
    return fixedAnswer != mrNone ? fixedAnswer : policyAnswer(buttons);
}

// Acts like a cancelled picker and also empties the caller's folder.
bool BatchUserInterface::BrowseForFolder(const std::string&, const std::string&, std::string& folder) {
    folder.clear();
    return false;
}

int RecordingUserInterface::MessageDlg(const std::string& caption, const std::string& message, MsgDlgType type,
                                       MsgDlgButtons buttons, int) {
    messages.push_back({caption, message, type, buttons});
    // Queued answers are returned as they are, without a check that the dialog offers that button.
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    return policyAnswer(buttons);
}

bool RecordingUserInterface::BrowseForFolder(const std::string&, const std::string&, std::string& folder) {
    // An exhausted queue leaves the caller's folder as it was, while a queued empty text
    // overwrites it; both return false.
    if (folders.empty()) return false;
    folder = folders.front();
    folders.pop_front();
    return !folder.empty();
}

void RecordingUserInterface::SetBusy(bool b) {
    ++busyChanges;
    busy = b;
}

}  // namespace zor
