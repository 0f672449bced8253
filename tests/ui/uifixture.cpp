#include "uifixture.h"

#include <QStyleFactory>
#include <memory>

#include "common/look.h"

namespace zortest {

namespace {
int gArgc = 1;
char gName[] = "ui_tests";
char* gArgv[] = {gName, nullptr};
std::unique_ptr<QApplication> gApp;

// Deletes the application after the last test, so the toolkit and its font cache are released
// before the leak check runs.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void TearDown() override { gApp.reset(); }
};
const auto* const gEnvironment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);
}  // namespace

QApplication& TestApp() {
    if (!gApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        gApp = std::make_unique<QApplication>(gArgc, gArgv);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setFont(zor::ProgramFont(11));
    }
    return *gApp;
}

}  // namespace zortest
