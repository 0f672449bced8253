// Plotmira: charts the hourly temperature files of up to four simulation runs. It takes no
// arguments and works in the folder it is started in (the program folder).
#include <QApplication>
#include <QScreen>

#include "dialogs.h"
#include "profilewindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Plotmira");
    plotmira::QtViewerDialogs dialogs;
    plotmira::TTempDisplayForm main(dialogs);
    // Centred on the desktop.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = main.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        main.move(frame.topLeft());
    }
    main.show();
    return QApplication::exec();
}
