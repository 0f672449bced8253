#pragma once
// The splash window of start-up: the product picture, borderless and centred, kept on the screen
// until the main window exists and at least 1.5 seconds after the splash itself was made.
#include <QWidget>
#include <cstdint>
#include <functional>

#include "common/splash.h"
#include "main/shellcontext.h"

namespace zor {

// nullptr-equivalent (empty functions) restores the system's.
void SetSplashTiming(SplashTiming timing);
std::uint32_t SplashTicks();
void SplashSleep(int milliseconds);

class TfrmSplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSplashScreen(QWidget* parent = nullptr);

    static constexpr std::uint32_t MinimumMilliseconds = 1500;

    // Sleeps in steps of 100 ms, without handling events, until the minimum time has passed since
    // the splash was made; then hides the splash.
    void WaitMinimumTime();

    std::uint32_t CreatedTicks;
    TfrmSplashImage* Image;
};

}  // namespace zor
