#include "shots/shots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

namespace zor {

std::vector<Shot>& Shots() {
    static std::vector<Shot> shots;
    return shots;
}

void RegisterShot(std::string name, std::function<std::unique_ptr<QWidget>()> make) {
    Shots().push_back({std::move(name), std::move(make)});
}

void RegisterAllShots() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterCommonShots();
    RegisterMainWindowShots();
    RegisterLibraryShots();
    RegisterSettingsShots();
    RegisterEmbodiedShots();
    RegisterZoneShots();
}

std::vector<std::string> RenderShots(const std::string& folder, std::vector<std::string>& failures) {
    std::vector<std::string> written;
    const QDir dir(QString::fromStdString(folder));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        failures.push_back("cannot create the folder " + folder);
        return written;
    }
    for (const Shot& shot : Shots()) {
        std::unique_ptr<QWidget> widget = shot.make();
        widget->setAttribute(Qt::WA_DontShowOnScreen);
        // A window shown at no size of its own gets at most two thirds of the screen, which would
        // crop pages and pictures larger than that: it gets its whole size hint instead.
        if (!widget->testAttribute(Qt::WA_Resized) && widget->sizeHint().isValid()) widget->resize(widget->sizeHint());
        widget->show();
        QApplication::processEvents();
        const QString file = dir.filePath(QString::fromStdString(shot.name) + QStringLiteral(".png"));
        if (widget->grab().save(file, "PNG"))
            written.push_back(shot.name);
        else
            failures.push_back("cannot write " + file.toStdString());
        widget->hide();
    }
    return written;
}

}  // namespace zor
