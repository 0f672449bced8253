#pragma once
// Model code asks the user through this seam and never blocks on a dialog that a test or a batch
// run cannot answer. The rating program installs a Qt implementation; tests install the recording
// one; batch modes the non-interactive one.
#include <deque>
#include <string>
#include <vector>

namespace zor {

enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };

// Button set of a message dialog, as flags.
enum MsgDlgButton : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
};
using MsgDlgButtons = unsigned;
constexpr MsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr MsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr MsgDlgButtons mbOKCancel = mbOK | mbCancel;

// Which button closed a dialog.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

class UserInterface {
public:
    virtual ~UserInterface() = default;
    // A message dialog with a title; "|" in the message stands for a line break.
    virtual int MessageDlg(const std::string& caption, const std::string& message, MsgDlgType type,
                           MsgDlgButtons buttons, int helpContext = 0) = 0;
    // The system's folder picker; true and the chosen folder when the user chose one.
    virtual bool BrowseForFolder(const std::string& caption, const std::string& root, std::string& folder) = 0;
    // The busy cursor while the program waits (for a child program, a long calculation).
    virtual void SetBusy(bool busy) { (void)busy; }
    // The system's warning sound, for an entry that was corrected rather than refused.
    virtual void Beep() {}
};

// The installed implementation; the non-interactive one until another is installed.
UserInterface& UI();
// Installs an implementation (not owned); nullptr restores the non-interactive one.
void SetUserInterface(UserInterface* ui);

// Default caption of a message dialog of the given type ("Warning", "Error", "Information", "Confirm").
std::string DefaultCaption(MsgDlgType type);

// Writes messages to standard error and answers every question by a fixed policy: the first of
// OK, Yes, Ignore, Retry, No, Cancel that the dialog offers (or the configured answer).
class BatchUserInterface : public UserInterface {
public:
    int MessageDlg(const std::string& caption, const std::string& message, MsgDlgType type,
                   MsgDlgButtons buttons, int helpContext = 0) override;
    bool BrowseForFolder(const std::string& caption, const std::string& root, std::string& folder) override;
    int fixedAnswer = mrNone;  // mrNone: the policy above
};

// Records every dialog and answers from a queue (then the batch policy): for tests.
class RecordingUserInterface : public UserInterface {
public:
    struct Entry {
        std::string caption;
        std::string message;
        MsgDlgType type;
        MsgDlgButtons buttons;
    };
    int MessageDlg(const std::string& caption, const std::string& message, MsgDlgType type,
                   MsgDlgButtons buttons, int helpContext = 0) override;
    bool BrowseForFolder(const std::string& caption, const std::string& root, std::string& folder) override;
    void SetBusy(bool busy) override;
    void Beep() override { ++beeps; }

    std::vector<Entry> messages;
    int beeps = 0;
    std::deque<int> answers;          // answers to the next dialogs, in order
    std::deque<std::string> folders;  // folders the next pickers choose; empty: cancelled
    int busyChanges = 0;
    bool busy = false;
};

// Installs a recording interface for the lifetime of a scope.
class ScopedRecordingUI {
public:
    ScopedRecordingUI() { SetUserInterface(&ui); }
    ~ScopedRecordingUI() { SetUserInterface(nullptr); }
    ScopedRecordingUI(const ScopedRecordingUI&) = delete;
    ScopedRecordingUI& operator=(const ScopedRecordingUI&) = delete;
    RecordingUserInterface ui;
};

}  // namespace zor
