/*
 * Runs the Qt dialogs, clipboard and file chooser without a person at the screen. A dialog test
 * first queues an answer in the scripted runner and then makes the call; the answer gets the open
 * dialog, checks what it shows and closes it, and the test compares the result. Other tests use an
 * object directly or install one through a global setter, which the fixture clears again.
 */
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/clipboard.h"
#include "objects/objectstream.h"
#include "objects/streamclipboard.h"
#include "platform/dialogrunner.h"
#include "platform/filechooser.h"
#include "platform/qtclipboard.h"
#include "platform/qtuserinterface.h"
#include "tempdir.h"
#include "uifixture.h"

using namespace zor;

class PlatformTest : public zortest::UiTest {
protected:
    // An installed clipboard or chooser is a local of the test body and is gone by now, so the
    // global pointers must not outlive it. This body runs before dialogs is destroyed and before
    // the base class resets the program.
    ~PlatformTest() override {
        SetClipboard(nullptr);
        SetFileChooser(nullptr);
    }
    ScopedScriptedDialogs dialogs;
};

TEST_F(PlatformTest, MessageBoxShowsBarsAsLineBreaksAndReturnsTheButtonPressed) {
    QtUserInterface ui;
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& box = static_cast<QMessageBox&>(d);
        EXPECT_EQ(box.text(), "a\nb");
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ui.MessageDlg("Save", "a|b", MsgDlgType::Confirmation, mbYesNo), mrNo);
    EXPECT_EQ(dialogs.runner.captions.back(), "Save");
}

TEST_F(PlatformTest, MessageBoxIconAndCaptionByKind) {
    QtUserInterface ui;
    struct Case {
        MsgDlgType type;
        QMessageBox::Icon icon;
        const char* caption;
    };
    for (const Case c : {Case{MsgDlgType::Warning, QMessageBox::Warning, "Warning"},
                         Case{MsgDlgType::Error, QMessageBox::Critical, "Error"},
                         Case{MsgDlgType::Information, QMessageBox::Information, "Information"}}) {
        dialogs.runner.answers.push_back([c](QDialog& d) {
            auto& box = static_cast<QMessageBox&>(d);
            EXPECT_EQ(box.icon(), c.icon);
            box.button(QMessageBox::Ok)->click();
        });
        // With an empty caption the box has to supply one from its kind, so a warning is titled
        // "Warning".
        EXPECT_EQ(ui.MessageDlg("", "text", c.type, mbOK), mrOk);
        EXPECT_EQ(dialogs.runner.captions.back(), c.caption);
    }
}

TEST_F(PlatformTest, BusyCursorBalances) {
    QtUserInterface ui;
    ui.SetBusy(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.SetBusy(false);
    ui.SetBusy(false);  // one too many changes nothing
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PlatformTest, FolderPickerStartsInTheGivenFolderAndEndsWithSlash) {
    zortest::TempDir dir;
    QtUserInterface ui;
    dialogs.runner.answers.push_back([&dir](QDialog& d) {
        auto& picker = static_cast<QFileDialog&>(d);
        // absolutePath has no slash at its end while the temporary folder's path has one, so it is
        // added before comparing.
        EXPECT_EQ(picker.directory().absolutePath() + "/", QString::fromStdString(dir.path()));
        // QFileDialog declares accept as protected, so the call goes through the base class, where
        // it is public; being virtual, it still runs the file dialog's version.
        static_cast<QDialog&>(picker).accept();
    });
    std::string folder;
    ASSERT_TRUE(ui.BrowseForFolder("Choose", dir.path(), folder));
    EXPECT_EQ(folder, dir.path());

    dialogs.runner.answers.push_back([](QDialog& d) { d.reject(); });
    folder = "unchanged";
    EXPECT_FALSE(ui.BrowseForFolder("Choose", dir.path(), folder));
    EXPECT_EQ(folder, "unchanged");
}

TEST_F(PlatformTest, ClipboardBlockIsFoundUnderItsFormatOnly) {
    QtClipboard clipboard;
    // The 0 in the middle and the 255 show that the block travels as raw bytes and is not cut off
    // as text.
    clipboard.Put("TElmWindows", {1, 2, 0, 255});
    EXPECT_TRUE(clipboard.Has("TElmWindows"));
    EXPECT_FALSE(clipboard.Has("TElmDoors"));
    std::vector<std::uint8_t> bytes = {9};
    // A failed Get must leave the output as it was, hence the 9 put in beforehand.
    EXPECT_FALSE(clipboard.Get("TElmDoors", bytes));
    EXPECT_EQ(bytes, std::vector<std::uint8_t>{9});
    ASSERT_TRUE(clipboard.Get("TElmWindows", bytes));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 0, 255}));

    clipboard.Put("TElmDoors", {7});  // a new block replaces the old one
    EXPECT_FALSE(clipboard.Has("TElmWindows"));
}

TEST_F(PlatformTest, ModelStreamsTravelThroughTheQtClipboard) {
    QtClipboard clipboard;
    SetClipboard(&clipboard);
    MemoryStream out;
    out.Write("abc", 3);
    PutStreamOnClipboard(out, "TElmRoofs");
    MemoryStream in;
    // Asking for the wrong format fails without using up the block, since the next call still
    // finds it.
    EXPECT_FALSE(TakeStreamFromClipboard(in, "TElmSkylights"));
    ASSERT_TRUE(TakeStreamFromClipboard(in, "TElmRoofs"));
    EXPECT_EQ(in.Bytes(), out.Bytes());
}

TEST_F(PlatformTest, FilterTextBecomesQtNameFilters) {
    // A pattern with letters is offered in both cases, first as written: *.txt;*.csv becomes *.txt
    // *.TXT *.csv *.CSV. The pattern in the label's own brackets is not repeated, and *.* turns
    // into a plain *.
    EXPECT_EQ(QtNameFilters("Project files (*.PRO)|*.PRO|Text|*.txt;*.csv|All files|*.*"),
              (QStringList{"Project files (*.PRO *.pro)", "Text (*.txt *.TXT *.csv *.CSV)", "All files (*)"}));
    EXPECT_TRUE(QtNameFilters("").isEmpty());
}

TEST_F(PlatformTest, SaveChooserProposesTheNameInTheFolderWithTheDefaultExtension) {
    zortest::TempDir dir;
    FileChooserRequest request{"Save project", "Projects|*.PRO", dir.path(), "house", "PRO"};
    dialogs.runner.answers.push_back([&](QDialog& d) {
        auto& chooser = static_cast<QFileDialog&>(d);
        EXPECT_EQ(chooser.windowTitle(), "Save project");
        EXPECT_EQ(chooser.nameFilters(), QStringList{"Projects (*.PRO *.pro)"});
        // Accepting without typing keeps the proposal, so the name house and the extension PRO
        // give house.PRO.
        static_cast<QDialog&>(chooser).accept();
    });
    std::string chosen;
    ASSERT_TRUE(QtFileChooser().ChooseSave(request, chosen));
    EXPECT_EQ(chosen, dir.path() + "house.PRO");

    dialogs.runner.answers.push_back([](QDialog& d) { d.reject(); });
    EXPECT_FALSE(QtFileChooser().ChooseOpen(request, chosen));
}

TEST_F(PlatformTest, ScriptedChooserRecordsRequestsAndAnswersFromItsQueue) {
    ScriptedFileChooser scripted;
    SetFileChooser(&scripted);
    // An empty answer stands for a cancelled dialog. The third call finds the queue used up and
    // also returns false, yet its request is still recorded.
    scripted.answers = {"/tmp/a.PRO", ""};
    std::string chosen;
    EXPECT_TRUE(FileChoosers().ChooseOpen({"Open", "Projects|*.PRO", "/tmp", "", "PRO"}, chosen));
    EXPECT_EQ(chosen, "/tmp/a.PRO");
    EXPECT_FALSE(FileChoosers().ChooseSave({"Save", "", "", "", ""}, chosen));
    EXPECT_FALSE(FileChoosers().ChooseOpen({"Again", "", "", "", ""}, chosen));
    ASSERT_EQ(scripted.requests.size(), 3u);
    EXPECT_EQ(scripted.requests[1].Title, "Save");
}
