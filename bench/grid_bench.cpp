// Times the sortable grid filling 10,000 rows of 8 columns inside the bulk-update bracket, with
// the widget shown offscreen, and counts the repaints it causes.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <string>

#include "sortgrid.h"

// Measures one grid twice over: first five bulk fills, then five sorts of the rows those fills
// left behind. Both timings run the event loop before the clock is read, so painting that is
// queued counts as part of the work. The best of five is kept, as the run least disturbed by the
// machine.
int main(int argc, char** argv) {
    // Must be set before the QApplication is constructed, which is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zor::TSortGrid grid;
    grid.resize(800, 600);
    grid.show();
    QApplication::processEvents();
    auto& core = grid.Core();
    double best = 1e9;
    int paints = 0;
    for (int run = 0; run < 5; ++run) {
        core.BeginUpdate();
        // Shrinks the grid so that every run grows it again; the events are processed before the
        // paint count is taken.
        core.SetRowCount(2);
        core.EndUpdate();
        QApplication::processEvents();
        const int before = grid.PaintCount();
        QElapsedTimer timer;
        timer.start();
        core.BeginUpdate();
        core.SetColCount(8);
        // Row 0 is left out of the fill, so 10,000 filled rows need 10,001.
        core.SetRowCount(10001);
        for (int r = 1; r <= 10000; ++r)
            for (int c = 0; c < 8; ++c) core.SetCells(c, r, "Cell " + std::to_string(r) + "." + std::to_string(c));
        core.EndUpdate();
        QApplication::processEvents();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        paints = grid.PaintCount() - before;
    }
    std::printf("fill 10000 x 8 inside the bracket: %.1f ms (best of 5), %d repaint(s)\n", best, paints);

    // Sort by a numeric column with one secondary key; the rows start in a scrambled order.
    double bestSort = 1e9;
    core.SortOptions().SecondaryIndex = std::to_string(2);
    for (int run = 0; run < 5; ++run) {
        core.BeginUpdate();
        for (int r = 1; r <= 10000; ++r) {
            // Unsigned wrap-around scrambles the order: row 1 of run 0 gives 30, written as "3.0".
            // Only 997 values exist for 10,000 rows, so ties are certain and the secondary key has
            // work to do.
            const unsigned v = (static_cast<unsigned>(r) * 2654435761u + run) % 997u;
            core.SetCells(1, r, std::to_string(v / 10) + "." + std::to_string(v % 10));
            core.SetCells(2, r, "Zone " + std::to_string((r * 7) % 13));
        }
        core.EndUpdate();
        QElapsedTimer timer;
        timer.start();
        core.SortByColumn(1);
        QApplication::processEvents();
        bestSort = std::min(bestSort, timer.nsecsElapsed() / 1e6);
    }
    std::printf("sort 10000 rows by a numeric column with one secondary key: %.1f ms (best of 5)\n", bestSort);
    return 0;
}
