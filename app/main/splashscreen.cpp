#include "main/splashscreen.h"

#include <chrono>
#include <thread>

#include "common/look.h"
#include "main/shellcontext.h"

namespace zor {

namespace {
SplashTiming& timing() { return Shell().Splash; }
}  // namespace

void SetSplashTiming(SplashTiming t) { timing() = std::move(t); }

std::uint32_t SplashTicks() {
    if (timing().Ticks) return timing().Ticks();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
}

void SplashSleep(int milliseconds) {
    if (timing().Sleep)
        timing().Sleep(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The ticks are taken before anything of the window is built, so that building it counts.
TfrmSplashScreen::TfrmSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), CreatedTicks(SplashTicks()) {
    setObjectName(QStringLiteral("frmSplashScreen"));
    Image = new TfrmSplashImage(this);
    Image->ShowCloseButton(false);
    Image->SetVersionText(ProductVersionText());
    setFixedSize(Image->size());
    Image->move(0, 0);
    CentreOnScreen(this);
}

void TfrmSplashScreen::WaitMinimumTime() {
    // Unsigned differences, so that a wrap of the tick counter does no harm.
    while (static_cast<std::uint32_t>(SplashTicks() - CreatedTicks) < MinimumMilliseconds) SplashSleep(100);
    hide();
}

}  // namespace zor
