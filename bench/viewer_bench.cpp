// Reading a year of 150 zones in the engine's layout into the viewer's store, and filling one
// chart series of a leap year's 8784 points. Prints the figures.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "temfile.h"

namespace {

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> zones;
    for (int z = 1; z <= 150; ++z) zones.push_back("ZONE " + std::to_string(z));
    const auto rows = plotmira::YearRows(false, 151, [](int d, int h, int c) {
        return 18 + 6 * std::sin(d * 0.0172) + 3 * std::sin(h * 0.26) + c * 0.01;
    });
    const std::string path = (std::filesystem::temp_directory_path() / "viewer_bench_150.tem").string();
    {
        std::ofstream out(path, std::ios::binary);
        out << plotmira::FormatTemFile(-33.9, "CLIMAT01.TXT", zones, rows);
    }
    const auto bytes = std::filesystem::file_size(path);

    plotmira::TemperatureStore store;
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        auto file = plotmira::ReadTemFile(path);
        store.replace(1, std::move(*file));
        best = std::min(best, Seconds(std::chrono::steady_clock::now() - t0));
    }
    const auto& f = store.project(1);
    const double stored = static_cast<double>(f.columns.size() * f.rows() * sizeof(double) + f.rows() * sizeof(double));
    std::printf("read %.1f MB, %zu rows of %zu columns into the store: %.3f s (best of 5); store %.1f MB\n",
                bytes / 1e6, f.rows(), f.columns.size(), best, stored / 1e6);
    std::filesystem::remove(path);

    QApplication app(argc, argv);
    const auto leap = plotmira::YearRows(true, 1, [](int d, int h, int) { return 18 + 0.01 * d + 0.1 * h; });
    std::vector<double> days, temperatures;
    for (std::size_t i = 0; i < leap.size(); ++i) {
        days.push_back(i / 24.0);
        temperatures.push_back(leap[i].temperatures[0]);
    }
    // The series on a chart on screen, as in the window: the fill includes the chart's redraw.
    auto* chart = new QChart;
    auto* lines = new QLineSeries;
    chart->addSeries(lines);
    chart->createDefaultAxes();
    chart->axes(Qt::Horizontal).first()->setRange(0, 366);
    chart->axes(Qt::Vertical).first()->setRange(0, 45);
    QChartView view(chart);
    view.resize(1200, 500);
    view.show();
    QApplication::processEvents();
    QLineSeries& series = *lines;
    double fill = 1e9;
    for (int i = 0; i < 20; ++i) {
        // As the window fills a slot's series: the points built from the slot's copy, then one replace.
        const auto t0 = std::chrono::steady_clock::now();
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(days.size()));
        for (std::size_t j = 0; j < days.size(); ++j) points.append(QPointF(days[j], temperatures[j]));
        series.replace(points);
        view.grab();
        fill = std::min(fill, Seconds(std::chrono::steady_clock::now() - t0));
    }
    std::printf("filled a series of %lld points and redrew the chart: %.2f ms (best of 20)\n", static_cast<long long>(series.count()),
                fill * 1e3);
    return 0;
}
