// Writes the sortable grid's views as PNG files into the folder given as the only argument.
#include <QApplication>
#include <cstdio>

#include "gridshots.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorgridshots <folder>\n");
        return 2;
    }
    QStringList written;
    QString error;
    if (!zor::RenderGridViews(QString::fromLocal8Bit(argv[1]), &written, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    for (const auto& path : written) std::printf("%s\n", qPrintable(path));
    return 0;
}
