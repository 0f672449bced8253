/*
 * Checks the splash picture, the logo around it and the about box: the version label, the close
 * button's visibility and handler, and how the sizes fit. The version comes from a global source
 * that a test can install before making the picture, and the fixture removes it afterwards. The
 * about box runs through the scripted dialogs, whose answer measures it and then clicks its close
 * button.
 */
#include <QPushButton>

#include "common/splash.h"
#include "platform/dialogrunner.h"
#include "uifixture.h"

using namespace zor;

class SplashTest : public zortest::UiTest {
protected:
    void TearDown() override { SetVersionInfoSource(nullptr); }
};

TEST_F(SplashTest, SplashPictureShowsVersionAndNoClose) {
    SetVersionInfoSource([](const std::string& name) { return name == "FileVersion" ? "4.2.1" : ""; });
    TfrmSplashImage picture;
    picture.show();
    EXPECT_EQ(picture.lblProductVersion->text(), "v 4.2.1");
    EXPECT_FALSE(picture.btnClose->isVisible());
    EXPECT_FALSE(picture.CloseHandlerSet());
    EXPECT_EQ(picture.size(), QSize(501, 362));
}

TEST_F(SplashTest, NoFileVersionGivesTheBarePrefix) {
    SetVersionInfoSource([](const std::string&) { return std::string(); });
    TfrmSplashImage picture;
    EXPECT_EQ(picture.lblProductVersion->text(), "v ");
    EXPECT_EQ(TfrmHelpAboutDlg::VersionText(), "v ");
}

TEST_F(SplashTest, LogoCloseDoesNothingUntilAHandlerIsGiven) {
    TfrmSplashLogo logo;
    int clicks = 0;
    // This click comes before a handler is set and must not count, so the total is 1 after the
    // second click.
    logo.Image->btnClose->click();
    logo.SetCloseHandler([&clicks](QObject*) { ++clicks; });
    logo.Image->btnClose->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(logo.size(), logo.Image->size());
}

TEST_F(SplashTest, AboutBoxFitsThePictureAndItsCloseButtonClosesIt) {
    ScopedScriptedDialogs dialogs;
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& about = static_cast<TfrmHelpAboutDlg&>(d);
        QApplication::processEvents();
        EXPECT_EQ(about.width(), about.pnlLogo->width() + 10);
        EXPECT_EQ(about.height(), about.pnlLogo->height() + 10);
        TfrmSplashImage* picture = about.Logo->Image;
        QPushButton* close = picture->btnClose;
        ASSERT_TRUE(close->isVisible());
        // QRect::right() is the last pixel inside the button, so in a picture 501 wide a value of
        // 495 leaves 501 - 495 - 1 = 5 pixels.
        EXPECT_EQ(picture->width() - close->geometry().right() - 1, 5);
        EXPECT_EQ(picture->height() - close->geometry().bottom() - 1, 5);
        EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
        close->click();
    });
    ShowHelpAbout("Zorvath 4");
    EXPECT_EQ(dialogs.runner.captions, std::vector<std::string>{"Zorvath 4"});
}

TEST_F(SplashTest, PlacedCloseButtonKeepsItsCornerWhenThePictureResizes) {
    TfrmSplashLogo logo;
    TfrmSplashImage* picture = logo.Image;
    logo.show();
    logo.resize(300, 200);
    QApplication::processEvents();
    ASSERT_EQ(picture->size(), QSize(300, 200));
    // The button keeps 5 pixels from the far edges: at 300 by 200 it ends at 295 and 195.
    EXPECT_EQ(picture->btnClose->geometry().right() + 1, 300 - 5);
    EXPECT_EQ(picture->btnClose->geometry().bottom() + 1, 200 - 5);
}
