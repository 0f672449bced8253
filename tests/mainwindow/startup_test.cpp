// Start-up: the main block on a copy of the staged folder, the checks and loads of the main
// window's creation, the splash wait and the argument peek.
#include <QApplication>
#include <filesystem>

#include "config/globals.h"
#include "main/localesettings.h"
#include "main/mainwindow.h"
#include "main/program.h"
#include "mainfixture.h"
#include "reference/referencetables.h"

using namespace zor;
using zortest::ReadText;

namespace {
class StartupTest : public zortest::MainWindowTest {
protected:
    // Runs the whole main block in this test's folder with the shared application object. The
    // block does not install its own dialog seams, so messages and dialogs still arrive in the
    // fixture's recorders. A run that should reach the event loop passes a hook that quits it; one
    // that should fail earlier can leave the hook empty.
    int Run(const std::vector<std::string>& args, std::function<void()> onLoop = {}) {
        ProgramOptions options;
        options.ProgramDirectory = Folder();
        options.InstallDialogSeams = false;
        options.OnEventLoop = std::move(onLoop);
        return RunZorvath(zortest::TestApp(), args, options);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : recording.ui.messages) texts.push_back(m.message);
        return texts;
    }
};
}  // namespace

TEST_F(StartupTest, StagedFolderStartsSilentlyAndWritesTheSettingsOnExit) {
    // With the old file gone, the INI found at the end must have been written by this run.
    std::filesystem::remove(Folder() + "Kelvra.ini");
    bool reachedLoop = false;
    const int code = Run({}, [&] {
        reachedLoop = true;
        ASSERT_NE(frmMain, nullptr);
        EXPECT_TRUE(frmMain->isVisible());
        EXPECT_EQ(frmMain->windowTitle(), AppTitle);
        EXPECT_TRUE(AppTitle.startsWith(QStringLiteral("Kelvra V")));
        EXPECT_NE(Reference().Postcodes, nullptr);
        EXPECT_NE(Reference().ClimateZones, nullptr);
        frmMain->mnuMainFrmExit->trigger();
        QCoreApplication::quit();
    });
    EXPECT_TRUE(reachedLoop);
    EXPECT_EQ(code, 0);
    // The visible start keeps its splash the minimum time.
    EXPECT_GT(slept, 0u);
    // The streamed front() is evaluated only when the check fails, that is, when there is at least
    // one message.
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_TRUE(dialogs.runner.captions.empty());
    // Closing wrote the program INI and the special settings.
    EXPECT_NE(ReadText(Folder() + "Kelvra.ini").find("[MainForm]"), std::string::npos);
    EXPECT_NE(ReadText(Folder() + "special.ini").find("[User]"), std::string::npos);
    // The global window pointer is valid only while the program runs, which is why the window is
    // examined inside the hook.
    EXPECT_EQ(frmMain, nullptr);
}

TEST_F(StartupTest, WithoutLibraryIniTheProgramSaysSoAndFails) {
    std::filesystem::remove(Folder() + "LIB/Library.ini");
    EXPECT_NE(Run({}), 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("Library.ini is missing!!!"), std::string::npos) << Messages()[0];
}

TEST_F(StartupTest, MissingHelpFileIsReportedAndTheProgramRuns) {
    std::filesystem::remove(Folder() + "HELP/kelvra.htm");
    // The file is removed before the configuration and the window, because creating the window
    // makes the check. No main block is needed here.
    Configure();
    TfrmMain window;
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].caption, "Online Help Error");
    EXPECT_EQ(recording.ui.messages[0].message, "Online Help file is missing. Please contact the distributors");
    EXPECT_EQ(recording.ui.messages[0].buttons, mbOK);
    EXPECT_TRUE(window.Created());
    EXPECT_FALSE(Application().Terminated);
    EXPECT_TRUE(help.HelpFile.empty());
}

// Unlike a missing help file, this error comes from a loader. The help file is still found and
// set, and the reference tables loaded later are filled.
TEST_F(StartupTest, MissingPostcodeFileGivesTheLoadersMessageAndStartUpGoesOn) {
    std::filesystem::remove(Folder() + "LIB/postcode.dat");
    Configure();
    TfrmMain window;
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_NE(recording.ui.messages[0].message.find("postcode.dat"), std::string::npos);
    EXPECT_EQ(recording.ui.messages[0].type, MsgDlgType::Error);
    EXPECT_TRUE(window.Created());
    // The loaders after it still ran.
    ASSERT_NE(Reference().ClimateZones, nullptr);
    EXPECT_GT(Reference().ClimateZones->GetCount(), 0);
    EXPECT_FALSE(help.HelpFile.empty());
}

TEST_F(StartupTest, LocaleSettingsDecideWhetherTheProgramRuns) {
    struct Case {
        char decimal;
        const char* dateFormat;
        bool runs;
    };
    // Each refused row breaks one condition: the first has a decimal comma with an acceptable
    // date, the other three have a decimal point but do not put the day first and the year last.
    // The last row shows that short forms such as d/M/yy are accepted, so the order of the parts
    // counts and not their length.
    const Case cases[] = {
        {',', "dd/MM/yyyy", false},
        {'.', "yyyy/MM/dd", false},
        {'.', "yyyy/dd/MM", false},
        {'.', "MM/dd/yyyy", false},
        {'.', "d/M/yy", true},
    };
    // The width serves both outcomes: a program that runs must show a window 777 wide, and a
    // refused start must leave exactly these bytes in the file.
    const std::string ini = "[MainForm]\r\nWidth=777\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.decimal) + " " + c.dateFormat);
        // A fresh folder for each case keeps settings written on exit in one case from reaching
        // the next. This is also why the options are filled in here instead of calling Run, which
        // uses the fixture's folder.
        zortest::TempDir copy;
        zortest::CopyProgramFolder(copy.path());
        std::filesystem::remove(copy.path() + "special.ini");
        const std::string iniFile = copy.file("Kelvra.ini", ini);
        recording.ui.messages.clear();
        dialogs.runner.captions.clear();
        // Only refused cases get an answer, since an accepted locale must open no dialog at all.
        if (!c.runs) dialogs.runner.answers.push_back([](QDialog& d) {
            auto& window = dynamic_cast<TfrmLocaleSettings&>(d);
            EXPECT_EQ(window.btnClose->text(), "&Close");
            EXPECT_TRUE(window.btnClose->isDefault());
            window.btnClose->click();
        });
        // Replaces the system's settings for this case and has to come before the main block,
        // which checks them during start-up.
        SetSystemFormatSettings([&c] {
            FormatSettings s;
            s.DecimalSeparator = c.decimal;
            s.ShortDateFormat = c.dateFormat;
            return s;
        });
        ProgramOptions options;
        options.ProgramDirectory = copy.path();
        options.InstallDialogSeams = false;
        bool looped = false;
        options.OnEventLoop = [&] {
            looped = true;
            EXPECT_EQ(frmMain->width(), 777);  // the program INI was read
            QCoreApplication::quit();
        };
        const int code = RunZorvath(zortest::TestApp(), {}, options);
        EXPECT_EQ(looped, c.runs);
        if (c.runs) {
            EXPECT_EQ(code, 0);
            EXPECT_TRUE(dialogs.runner.captions.empty());
            continue;
        }
        EXPECT_NE(code, 0);
        EXPECT_EQ(dialogs.runner.captions, std::vector<std::string>{"Incorrect environment settings"});
        ASSERT_EQ(recording.ui.messages.size(), 1u);
        EXPECT_EQ(recording.ui.messages[0].message, "Application will be terminated...");
        EXPECT_EQ(recording.ui.messages[0].type, MsgDlgType::Warning);
        // Neither settings file was written.
        EXPECT_EQ(ReadText(iniFile), ini);
        EXPECT_FALSE(std::filesystem::exists(copy.path() + "special.ini"));
    }
}

TEST_F(StartupTest, UnknownArgumentsEndTheProgramWithCodeTwo) {
    // Three ways to be invalid: an unknown word, iS followed by a file name, and FB with a .PRO
    // file and nothing after it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"XX"}, std::vector<std::string>{"iS", "x.PRO"}, std::vector<std::string>{"FB", "a.PRO"}}) {
        SCOPED_TRACE(args[0]);
        recording.ui.messages.clear();
        // The sleep total belongs to the fixture and outlives a run, so it is cleared to make the
        // zero below speak for this run alone.
        slept = 0;
        bool looped = false;
        EXPECT_EQ(Run(args, [&] {
                      looped = true;
                      QCoreApplication::quit();
                  }),
                  2);
        EXPECT_FALSE(looped);
        // A run for a script or a terminal shows no splash, so it waits for none.
        EXPECT_EQ(slept, 0u);
        ASSERT_EQ(recording.ui.messages.size(), 1u);
        EXPECT_EQ(recording.ui.messages[0].message, "Invalid input parameters!\rApplication abort...");
        EXPECT_EQ(recording.ui.messages[0].type, MsgDlgType::Information);
    }
}

TEST_F(StartupTest, ArgumentPeekDecidesAHiddenStart) {
    struct Case {
        std::vector<std::string> args;
        bool hidden;
    };
    // FI hides the window only when its fourth argument is "0", in either letter case; with "1" or
    // only three arguments the window shows. FB goes by the file's extension: an .xml file hides
    // the window, a .PRO or .pro file does not, with or without a number after it. The last row
    // shows that a fourth argument of "0" does nothing for an unknown word.
    const Case cases[] = {
        {{}, false},
        {{"FI", "a.xml", "-", "0"}, true},
        {{"fi", "a.xml", "-", "0"}, true},
        {{"FI", "a.xml", "-", "1"}, false},
        {{"FI", "a.xml", "-"}, false},
        {{"iS"}, true},
        {{"FB", "house.PRO"}, false},
        {{"FB", "house.pro", "3"}, false},
        {{"FB", "house.xml"}, true},
        {{"XX", "a", "b", "0"}, false},
    };
    for (const Case& c : cases) {
        std::string text;
        for (const std::string& a : c.args) text += a + " ";
        EXPECT_EQ(ArgumentsKeepMainWindowHidden(c.args), c.hidden) << text;
    }
}

TEST_F(StartupTest, SplashStaysAtLeastOneAndAHalfSeconds) {
    struct Case {
        std::uint32_t created, windowMade, expectedSleep;
    };
    // The minimum is 1500 ms from creation. In the first row 200 ms have gone and 1300 remain; in
    // the second 1600 have gone, so nothing remains. In the third, unsigned subtraction gives 0x64
    // - 0xFFFFFF00 = 356 despite the wrap, and the 1200 expected is the remaining 1144 taken up to
    // the next full hundred.
    const Case cases[] = {
        {1000, 1200, 1300},              // a window made in 0.2 s
        {1000, 2600, 0},                 // a slow start waits no more
        {0xFFFFFF00u, 0x00000064u, 1200},  // the counter wraps: 356 ms gone, 1144 to go
    };
    for (const Case& c : cases) {
        // Set before the splash is constructed, because the constructor records the tick count. It
        // is moved on to windowMade only just before the wait.
        ticks = c.created;
        slept = 0;
        TfrmSplashScreen splash;
        splash.show();
        EXPECT_EQ(splash.CreatedTicks, c.created);
        ticks = c.windowMade;
        splash.WaitMinimumTime();
        EXPECT_EQ(slept, c.expectedSleep) << c.created;
        EXPECT_FALSE(splash.isVisible());
    }
}

// Calls the runner directly, without a main block. No answer is queued: the runner itself returns
// mrCancel, and the dialog's caption is all that is printed.
TEST_F(StartupTest, HiddenStartDialogsGoToStandardErrorAndAreCancelled) {
    BatchDialogRunner runner;
    TfrmLocaleSettings window;
    testing::internal::CaptureStderr();
    EXPECT_EQ(runner.Run(window), mrCancel);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Incorrect environment settings\n");
    EXPECT_FALSE(window.isVisible());
}
