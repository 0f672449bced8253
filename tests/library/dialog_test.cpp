// The dialog "Library To Be Uploaded" end to end against a fake service on 127.0.0.1.
#include <QNetworkProxy>
#include <gtest/gtest.h>

#include <filesystem>

#include "config/configuration.h"
#include "config/globals.h"
#include "fakeservice.h"
#include "library/libraryinformation.h"
#include "library/ziparchive.h"
#include "platform/dialogrunner.h"
#include "platform/paths.h"
#include "tempdir.h"
#include "uifixture.h"

using namespace zor;
using zortest::FakeUpdateService;

namespace {

// Gives each test a program folder with a saved library record and an ini that points to the fake
// service. Members are built before SetUp runs, so the service already has its port when the ini
// is written. Tests queue what the user does in dialogs.runner.answers before they call
// ShowLibraryUpdater, and the message boxes are collected in ui.
class LibraryDialogTest : public zortest::UiTest {
protected:
    void SetUp() override {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // Comes first, because the paths taken from Program() below have to lie in the temporary
        // folder.
        InitializeFolders(dir.path());
        std::filesystem::create_directories(Program().WindowLibDirectory);
        Program().LibraryInformation = TLibraryInformation::make(nullptr, false);
        Program().LibraryInformation->cfFileName = Program().WindowLibDirectory + "libinfo.dat";
        Program().LibraryInformation->cfUpdatedDate = "01/02/2020 10:00:00";
        Program().LibraryInformation->SaveToFile();
        dir.file("Kelvra.ini", "[LibraryUpdater]\nEndpoint=" + service.Endpoint().toStdString() + "\n");
    }
    zortest::TempDir dir;
    FakeUpdateService service;
    ScopedRecordingUI ui;
    ScopedScriptedDialogs dialogs;
};

}  // namespace

TEST_F(LibraryDialogTest, EmptyDetailsOfferNothingToDownload) {
    // service.details is left empty, so the details call succeeds but lists nothing, and the
    // button stays off.
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& dialog = static_cast<TfrmLibraryInformation&>(d);
        EXPECT_EQ(dialog.UpdateDetail->text(), "No Files To Be Downloaded");
        EXPECT_FALSE(dialog.btnOk->isEnabled());
        EXPECT_EQ(dialog.btnOk->text(), "&Update");
        dialog.btnCancel->click();
    });
    EXPECT_EQ(ShowLibraryUpdater(nullptr), mrCancel);
    EXPECT_EQ(dialogs.runner.captions, std::vector<std::string>{"Library To Be Uploaded"});
    ASSERT_EQ(service.requests.size(), 1u);
    // The date saved by SetUp goes out unchanged as the time of the last update.
    EXPECT_NE(service.requests[0].body.indexOf("<timestr>01/02/2020 10:00:00</timestr>"), -1);
}

TEST_F(LibraryDialogTest, UpdateInstallsTheFilesAndFillsTheProgressBar) {
    dir.file("LIB/WINDOWS/winlib_2008.win", "old windows");
    service.details = "WinLib_2010.WIN: new windows";
    {
        // The archive is needed on disk only while it is built; its bytes are copied to the
        // service before the folder goes out of scope.
        zortest::TempDir zipDir;
        CreateArchiveFromBytes(zipDir.path() + "u.zip", {{"WinLib_2010.WIN", "new windows"}});
        service.file = QByteArray::fromStdString(ReadFileBytes(zipDir.path() + "u.zip"));
    }
    // Both the name of the backup archive and the new update date are made from the clock, so it
    // is fixed to make them predictable: 7 March 2026 gives 2026_03_07 in the one and 03/07/2026
    // in the other.
    Clock::setFixed({2026, 3, 7, 9, 5, 4, 0});
    dialogs.runner.answers.push_back([this](QDialog& d) {
        auto& dialog = static_cast<TfrmLibraryInformation&>(d);
        EXPECT_EQ(dialog.UpdateDetail->text(), "WinLib_2010.WIN: new windows");
        ASSERT_TRUE(dialog.btnOk->isEnabled());
        // While the download runs the dialog takes no input: its buttons are off and Escape is ignored.
        bool checked = false;
        // Set only now, when the details call is over, so it sees just the download. The service
        // runs in this thread and calls it before answering, that is, while the click below is
        // still waiting.
        service.onRequest = [&](const FakeUpdateService::Request&) {
            checked = true;
            EXPECT_FALSE(dialog.btnOk->isEnabled());
            EXPECT_FALSE(dialog.btnCancel->isEnabled());
            // Escape ends in reject(), so calling it directly tests the same path.
            dialog.reject();
            EXPECT_TRUE(dialog.isVisible());
        };
        dialog.FinishTickMs = 1;
        dialog.btnOk->click();
        // The handler refers to the local flag and to the dialog, so it is removed before either
        // goes away.
        service.onRequest = nullptr;
        EXPECT_TRUE(checked);
        EXPECT_EQ(dialog.DownloadBar->value(), 100);
    });
    EXPECT_EQ(ShowLibraryUpdater(nullptr), mrOk);
    Clock::reset();
    EXPECT_TRUE(ui.ui.messages.empty());
    const std::string lib = Program().WindowLibDirectory;
    EXPECT_EQ(ReadFileBytes(lib + "WinLib_2010.WIN"), "new windows");
    // The old file is moved, not lost: it leaves the folder but is found in the backup archive.
    EXPECT_FALSE(FileExists(lib + "winlib_2008.win"));
    EXPECT_EQ(ReadArchiveEntry(lib + "OldWindowLib_2026_03_07_09_05_04.zip", "winlib_2008.win"), "old windows");
    EXPECT_EQ(Program().LibraryInformation->cfUpdatedDate, "03/07/2026 09:05:04");
}

TEST_F(LibraryDialogTest, RefusedArchiveIsReportedAndInstallsNothing) {
    service.details = "one file";
    {
        zortest::TempDir zipDir;
        // Joined to the library folder, this entry name would lead one level up, to LIB/evil.WIN,
        // which is where the test looks for it below.
        CreateArchiveFromBytes(zipDir.path() + "u.zip", {{"../evil.WIN", "evil"}});
        service.file = QByteArray::fromStdString(ReadFileBytes(zipDir.path() + "u.zip"));
    }
    dialogs.runner.answers.push_back([](QDialog& d) { static_cast<TfrmLibraryInformation&>(d).btnOk->click(); });
    EXPECT_EQ(ShowLibraryUpdater(nullptr), mrCancel);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    // The message has to quote the offending entry.
    EXPECT_NE(ui.ui.messages[0].message.find("\"../evil.WIN\""), std::string::npos);
    EXPECT_FALSE(FileExists(dir.path() + "LIB/evil.WIN"));
    // The date stays as it was, so the next request asks for the same updates again.
    EXPECT_EQ(Program().LibraryInformation->cfUpdatedDate, "01/02/2020 10:00:00");
}

// The details are fetched before the dialog is shown, so a failure there gives a message and the
// result 0, distinct from mrCancel. No answer is queued, as no dialog may appear.
TEST_F(LibraryDialogTest, FailingDetailsCallShowsTheErrorAndNoDialog) {
    service.answer = [](const FakeUpdateService::Request&) {
        return FakeUpdateService::Answer{500, FakeUpdateService::Fault("Service closed for maintenance")};
    };
    EXPECT_EQ(ShowLibraryUpdater(nullptr), 0);
    EXPECT_TRUE(dialogs.runner.captions.empty());
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_NE(ui.ui.messages[0].message.find("Service closed for maintenance"), std::string::npos);
    EXPECT_NE(ui.ui.messages[0].message.find(service.Endpoint().toStdString()), std::string::npos);
}

TEST_F(LibraryDialogTest, WithoutAnEndpointTheDialogSaysSoAndOffersNoUpdate) {
    // Replaces the ini from SetUp.
    dir.file("Kelvra.ini", "[LibraryUpdater]\nEndpoint=\n");
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& dialog = static_cast<TfrmLibraryInformation&>(d);
        EXPECT_TRUE(dialog.UpdateDetail->text().startsWith("No library update service is set"));
        EXPECT_FALSE(dialog.btnOk->isEnabled());
        dialog.reject();
    });
    EXPECT_EQ(ShowLibraryUpdater(nullptr), mrCancel);
    // Without an endpoint no call is even tried.
    EXPECT_TRUE(service.requests.empty());
}
