#pragma once
// The rating program's answers to the model's dialog seam: message boxes, the folder picker and
// the busy cursor on Qt. Message boxes and the picker are shown through the dialog runner.
#include <QString>

#include "platform/userinterface.h"

namespace zor {

class QtUserInterface : public UserInterface {
public:
    ~QtUserInterface() override;
    // Icon by the kind; buttons by the flags; an empty caption gives the kind's own caption.
    int MessageDlg(const std::string& caption, const std::string& message, MsgDlgType type, MsgDlgButtons buttons,
                   int helpContext = 0) override;
    // Folders only, starting at the given folder when it exists; the chosen folder ends with "/".
    bool BrowseForFolder(const std::string& caption, const std::string& root, std::string& folder) override;
    // The wait cursor over the whole program while busy; nested calls balance.
    void SetBusy(bool busy) override;
    void Beep() override;

private:
    int busyDepth_ = 0;
};

// The text of a message as a message box shows it: "|" and carriage returns become line breaks.
QString MessageBoxText(const std::string& message);

}  // namespace zor
