#pragma once
// The product picture with its version label (bare in the splash window, with a Close button in
// the about box), the logo frame that wraps it, and the about box.
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <string>

#include "common/look.h"
#include "common/zorbase.h"

namespace zor {

// Where the picture reads the program's version information; the program file's own by default.
// Tests install another (nullptr restores the default).
using VersionInfoSource = std::function<std::string(const std::string& name)>;
void SetVersionInfoSource(VersionInfoSource source);
// "v " followed by the version's "FileVersion" value (nothing after it when there is none).
QString ProductVersionText();

// The 501 x 362 product picture, drawn by the program.
QPixmap ProductPicture();

class TfrmSplashImage : public TfrmZorBase {
    Q_OBJECT
public:
    using CloseHandler = std::function<void(QObject* sender)>;

    explicit TfrmSplashImage(QWidget* parent = nullptr);

    void SetCloseHandler(CloseHandler handler);
    void SetVersionText(const QString& text) { lblProductVersion->setText(text); }
    void ShowCloseButton(bool visible) { btnClose->setVisible(visible); }
    // Puts the Close button 5 pixels in from the right and bottom edges; like its first place, it
    // keeps those distances when the frame is resized.
    void PlaceCloseButton(bool place);

    bool CloseHandlerSet() const { return closeHandlerSet_; }

    TZorImage* Image1;
    QLabel* lblProductVersion;
    QPushButton* btnClose;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void btnCloseClick();

    CloseHandler onCloseClick_;
    bool closeHandlerSet_ = false;
    // The Close button keeps this distance from the frame's right and bottom edges.
    QPoint closeMargins_{8, 8};
};

class TfrmSplashLogo : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmSplashLogo(QWidget* parent = nullptr);

    // Until a handler is given, Close does nothing.
    void SetCloseHandler(TfrmSplashImage::CloseHandler handler) { Image->SetCloseHandler(std::move(handler)); }
    void SetVersionText(const QString& text) { Image->SetVersionText(text); }

    TfrmSplashImage* Image;
};

// Borderless, navy, centred; the picture's Close button closes it.
class TfrmHelpAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHelpAboutDlg(QWidget* parent = nullptr);

    static QString VersionText() { return ProductVersionText(); }
    void LogoCloseClick(QObject* sender);

    QFrame* pnlLogo;
    TfrmSplashLogo* Logo;
};

// Help > About: the about box named after the program (it shows no caption bar), shown modally.
void ShowHelpAbout(const QString& appTitle);

}  // namespace zor
