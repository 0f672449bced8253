/*
 * Paints the product picture in code, reads the version text and shows both in a frame that the
 * about box wraps. The picture frame starts with its Close button hidden; the logo frame shows and
 * places it and takes the picture's size, and the about box sizes itself around the logo. A click
 * on Close runs the handler that the dialog passed down, which ends the dialog. The version source
 * is shared by the whole program and read when a frame is built, so it must be installed before
 * that.
 */
#include "common/splash.h"

#include <QLinearGradient>
#include <cmath>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVBoxLayout>

#include "platform/process.h"
#include "platform/userinterface.h"
#include "platform/dialogrunner.h"

namespace zor {

namespace {
// Built on the first call, so code that runs before main can install a source without meeting an
// unbuilt object.
VersionInfoSource& versionSource() {
    static VersionInfoSource source;
    return source;
}

constexpr int kPictureWidth = 501;
constexpr int kPictureHeight = 362;
}  // namespace

void SetVersionInfoSource(VersionInfoSource source) { versionSource() = std::move(source); }

QString ProductVersionText() {
    const VersionInfoSource& source = versionSource();
    // An empty std::function tests false, which is how nullptr brings back the program file's own
    // information.
    const std::string version = source ? source("FileVersion") : GetVersionInfoString("FileVersion");
    return QStringLiteral("v ") + QString::fromStdString(version);
}

QPixmap ProductPicture() {
    QPixmap picture(kPictureWidth, kPictureHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // Evening sky over a dark ground.
    QLinearGradient sky(0, 0, 0, kPictureHeight);
    // The stops at 0.62 and 0.63 lie close together to give a horizon: over 362 pixels they fall
    // at about y 224 and y 228, so blue turns to green within four pixels.
    sky.setColorAt(0.0, QColor(0x0B, 0x1F, 0x4B));
    sky.setColorAt(0.62, QColor(0x2E, 0x6C, 0xA8));
    sky.setColorAt(0.63, QColor(0x1D, 0x3A, 0x2A));
    sky.setColorAt(1.0, QColor(0x0E, 0x1E, 0x16));
    p.fillRect(picture.rect(), sky);

    // The sun, low in the west.
    QRadialGradient sun(QPointF(400, 95), 60);
    sun.setColorAt(0.0, QColor(0xFF, 0xE8, 0x9A));
    sun.setColorAt(0.45, QColor(0xFF, 0xC1, 0x45));
    // The same orange at alpha 0, at the 60-pixel radius of the ellipse drawn below, so the glow
    // fades into the sky with no visible rim.
    sun.setColorAt(1.0, QColor(0xFF, 0xC1, 0x45, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(400, 95), 60, 60);

    // A house: walls, a pitched roof with wide eaves, a lit window and a door.
    const QPolygonF roof({QPointF(58, 182), QPointF(160, 112), QPointF(262, 182)});
    p.setBrush(QColor(0x8C, 0x2F, 0x1F));
    p.drawPolygon(roof);
    p.setBrush(QColor(0xE9, 0xDC, 0xC4));
    // The walls start at y 180, two pixels above the roof's base at 182, and are painted after it,
    // so no gap of sky shows between them.
    p.drawRect(QRectF(78, 180, 164, 46));
    p.setBrush(QColor(0xFF, 0xD8, 0x70));
    p.drawRect(QRectF(98, 190, 46, 26));
    p.setBrush(QColor(0x5A, 0x3A, 0x22));
    p.drawRect(QRectF(190, 192, 28, 34));
    p.setPen(QPen(QColor(0xE9, 0xDC, 0xC4), 2));
    p.drawLine(QPointF(121, 190), QPointF(121, 216));

    // Heat leaving through the roof, as three rising waves.
    p.setPen(QPen(QColor(0xFF, 0x8A, 0x3D), 3, Qt::SolidLine, Qt::RoundCap));
    // Without this the door's brown brush would fill the open curves.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QPainterPath wave;
        const double x = 130 + 30 * i;
        wave.moveTo(x, 104);
        wave.cubicTo(x - 10, 92, x + 10, 82, x, 70);
        p.drawPath(wave);
    }

    // The rating stars and the product name.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD2, 0x3F));
    for (int s = 0; s < 5; ++s) {
        QPolygonF star;
        const QPointF c(305 + 34 * s, 268);
        for (int k = 0; k < 10; ++k) {
            // Ten points alternate between radius 14 and 6, 36 degrees apart. The first lies at
            // -90 degrees, which is straight up because y grows downwards.
            const double r = (k % 2) ? 6.0 : 14.0;
            const double a = -M_PI / 2 + k * M_PI / 5;
            star << c + QPointF(r * std::cos(a), r * std::sin(a));
        }
        p.drawPolygon(star);
    }
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.setFont(ProgramFont(44, true));
    p.drawText(QRectF(290, 150, 200, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zorvath"));
    p.setFont(ProgramFont(15));
    p.drawText(QRectF(292, 205, 200, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("House energy rating"));
    return picture;
}

TfrmSplashImage::TfrmSplashImage(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmSplashImage"));
    Image1 = new TZorImage(client());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->SetPicture(ProductPicture());
    lblProductVersion = new QLabel(client());
    lblProductVersion->setObjectName(QStringLiteral("lblProductVersion"));
    lblProductVersion->setGeometry(200, 343, 289, 16);
    lblProductVersion->setWordWrap(true);
    lblProductVersion->setAttribute(Qt::WA_TranslucentBackground);
    lblProductVersion->setFont(ProgramFont(13, true));
    QPalette white = lblProductVersion->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblProductVersion->setPalette(white);
    btnClose = new QPushButton(QStringLiteral("&Close"), client());
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->resize(75, 25);
    btnClose->move(kPictureWidth - 75 - closeMargins_.x(), kPictureHeight - 25 - closeMargins_.y());
    connect(btnClose, &QPushButton::clicked, this, &TfrmSplashImage::btnCloseClick);

    resize(kPictureWidth, kPictureHeight);
    // A frame not yet shown gets its resize event later, so the picture is sized here as well.
    Image1->setGeometry(0, 0, kPictureWidth, kPictureHeight);
    lblProductVersion->raise();
    btnClose->raise();
    SetVersionText(ProductVersionText());
    btnClose->hide();
}

void TfrmSplashImage::SetCloseHandler(CloseHandler handler) {
    // Set even for an empty handler, so CloseHandlerSet() tells that one was given, while
    // btnCloseClick still tests the function before calling it.
    closeHandlerSet_ = true;
    onCloseClick_ = std::move(handler);
}

void TfrmSplashImage::PlaceCloseButton(bool place) {
    // False leaves the button and its margins as they are; it does not bring back the earlier
    // place.
    if (!place) return;
    btnClose->move(width() - btnClose->width() - 5, height() - btnClose->height() - 5);
    closeMargins_ = QPoint(5, 5);
}

void TfrmSplashImage::resizeEvent(QResizeEvent* event) {
    TfrmZorBase::resizeEvent(event);
    Image1->setGeometry(0, 0, width(), height());
    btnClose->move(width() - btnClose->width() - closeMargins_.x(),
                   height() - btnClose->height() - closeMargins_.y());
}

void TfrmSplashImage::btnCloseClick() {
    if (closeHandlerSet_ && onCloseClick_) onCloseClick_(btnClose);
}

TfrmSplashLogo::TfrmSplashLogo(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmSplashLogo"));
    resize(478, 331);
    Image = new TfrmSplashImage(client());
    auto* layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image);
    Image->ShowCloseButton(true);
    Image->PlaceCloseButton(true);
    resize(Image->width(), Image->height());
}

TfrmHelpAboutDlg::TfrmHelpAboutDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmHelpAboutDlg"));
    setFont(ProgramFont(11));
    QPalette navy = palette();
    navy.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    setPalette(navy);
    setAutoFillBackground(true);
    pnlLogo = new QFrame(this);
    pnlLogo->setObjectName(QStringLiteral("pnlLogo"));
    pnlLogo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlLogo->setLineWidth(1);
    pnlLogo->setGeometry(4, 4, 501, 362);
    resize(513, 370);

    Logo = new TfrmSplashLogo(this);
    // The logo's size is read before the layout takes it over; at 501 x 362 the dialog becomes 511
    // x 372, which leaves a navy border round the panel.
    pnlLogo->resize(Logo->width(), Logo->height());
    resize(pnlLogo->width() + 10, pnlLogo->height() + 10);
    // The logo is a child of this dialog, so the captured pointer stays valid for as long as the
    // button can be clicked.
    Logo->SetCloseHandler([this](QObject* sender) { LogoCloseClick(sender); });
    Logo->setParent(pnlLogo);
    auto* layout = new QVBoxLayout(pnlLogo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Logo);
    Logo->SetVersionText(VersionText());
    CentreOnScreen(this);
}

void TfrmHelpAboutDlg::LogoCloseClick(QObject*) { done(mrCancel); }

void ShowHelpAbout(const QString& appTitle) {
    TfrmHelpAboutDlg dialog;
    dialog.setWindowTitle(appTitle);
    RunDialog(dialog);
}

}  // namespace zor
