// plotmira_shots OUTPUT_FOLDER: renders the viewer's windows, filled with a synthetic year of three
// zones, to PNG files in OUTPUT_FOLDER.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

#include "recordingdialogs.h"
#include "viewerprogram.h"

namespace {

// A mild southern climate: warm in January, cool in July, with a daily swing; the zones follow the
// outdoor air more or less closely.
double Temperature(int day, int hour, int column) {
    const double season = 17.5 + 6.5 * std::cos(2 * M_PI * (day - 20) / 365.0);
    const double swing = 4.5 * std::cos(2 * M_PI * (hour - 15) / 24.0) + 2.0 * std::sin(day * 0.7);
    if (column == 0) return season + swing;
    const double damping = 0.15 + 0.2 * column;
    return 21 + (season - 21) * (1 - damping * 0.8) + swing * damping;
}

bool Save(QWidget& w, const QString& path) {
    w.resize(w.size());
    QApplication::processEvents();
    if (!w.grab().save(path)) {
        std::fprintf(stderr, "plotmira_shots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: plotmira_shots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(out);
    QTemporaryDir folder;
    const QString tem = folder.filePath("house.tem");
    QFile file(tem);
    const std::string text = plotmira::FormatTemFile(
        -33.9, "CLIMAT01.TXT", {"Living", "Bedroom 1", "Bedroom 2"},
        plotmira::YearRows(false, 4, Temperature));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0) return 1;
    file.close();
    QFile presets(folder.filePath("extremes.txt"));
    if (!presets.open(QIODevice::WriteOnly) ||
        presets.write("CLIMAT01.TXT\n 1  7 17\n 2  8 19\n 3 12  1\n 4  1  2\n 5  3 20\n 6  3 28\n") < 0)
        return 1;
    presets.close();
    QDir::setCurrent(folder.path());

    plotmira::RecordingDialogs dialogs;
    dialogs.files << tem << tem;
    plotmira::ViewerProgram program(dialogs);
    plotmira::TTempDisplayForm& main = program.main;
    program.show();
    main.openProject(1);
    for (int row : {0, 1, 3}) main.listClicked(1, row);
    // A week (the cold week in winter) and a single day (the sunny day in March).
    main.choosePreset(0);
    bool ok = Save(main, out + "/plotmira-main.png");
    main.choosePreset(4);
    ok = Save(main, out + "/plotmira-profile-day.png") && ok;
    main.choosePreset(0);

    // The distribution of every column of the file, and two of them as histograms.
    plotmira::TBinDataForm& distribution = program.distribution;
    distribution.show();
    distribution.openFile();
    ok = Save(distribution, out + "/plotmira-distribution.png") && ok;
    program.top.show();
    program.bottom.show();
    program.bottom.list()->setCurrentIndex(1);
    program.bottom.chooseColumn(1);
    ok = Save(program.top, out + "/plotmira-histogram-top.png") && ok;
    ok = Save(program.bottom, out + "/plotmira-histogram-bottom.png") && ok;
    return ok ? 0 : 1;
}
