// Plotmira: charts the hourly temperature files of up to four simulation runs. It takes no
// arguments and works in the folder it is started in (the program folder).
#include <QApplication>

#include "dialogs.h"
#include "viewerprogram.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Plotmira");
    plotmira::QtViewerDialogs dialogs;
    plotmira::ViewerProgram program(dialogs);
    program.show();
    return QApplication::exec();
}
