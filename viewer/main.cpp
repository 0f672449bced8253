// Plotmira: charts the hourly temperature files of up to four simulation runs. It takes no
// arguments and works in the folder it is started in (the program folder).
#include <QApplication>
#include <QScreen>

#include "dialogs.h"
#include "distributionwindow.h"
#include "profilewindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Plotmira");
    plotmira::QtViewerDialogs dialogs;
    // The four windows, the main one first.
    plotmira::TTempDisplayForm main(dialogs);
    plotmira::TBinDataForm distribution(dialogs, main, &main);
    plotmira::THistForm top(dialogs, distribution, main, false);
    plotmira::THistForm bottom(dialogs, distribution, main, true);
    distribution.setHistograms(&top, &bottom);
    main.showDistribution = [&distribution] { distribution.exec(); };
    // Centred on the desktop.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = main.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        main.move(frame.topLeft());
    }
    main.show();
    return QApplication::exec();
}
