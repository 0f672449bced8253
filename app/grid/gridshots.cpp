/*
 * Builds sample grids off the core's own calls and saves each as a PNG. FillCellKinds loads the
 * same data each time, the caller then sorts or filters it through the core, and Save shows, grabs
 * and hides the widget. RenderGridViews stops at the first failure, so files written before it
 * stay on disk and in the list.
 */
#include "gridshots.h"

#include <QDir>
#include <QPixmap>

#include "sortgrid.h"

namespace zor {

namespace {

// A list page as the editors show it: a name column, a check column, a combo column and an
// ellipsis column, several rows selected, sorted by name.
void FillCellKinds(TSortGrid& grid) {
    auto& core = grid.Core();
    core.SetMultiSelect(true);
    core.SetDefaultRowHeight(18);
    core.BeginUpdate();
    core.SetColCount(5);
    core.SetRowCount(9);
    const char* headers[] = {"Name", "Shaded", "Construction", "Shading scheme", "Area (m2)"};
    for (int c = 0; c < 5; ++c) core.SetCells(c, 0, headers[c]);
    const char* names[] = {"Bed 1 East", "Bed 1 North", "Bed 2 West", "Kitchen North", "Living North",
                           "Living West", "Study South", "Utility East"};
    const char* constructions[] = {"Brick veneer", "Cavity brick", "Weatherboard", "Brick veneer",
                                   "Reverse brick veneer", "Weatherboard", "Cavity brick", "Brick veneer"};
    for (int r = 1; r <= 8; ++r) {
        core.SetCells(0, r, names[r - 1]);
        // Row 3 gets an empty check text, row 4 gets "true"; likewise odd rows carry "Eaves 600"
        // and even rows "None", so both states of each column appear.
        core.SetCells(1, r, r % 3 == 0 ? "" : "true");
        core.SetCells(2, r, constructions[r - 1]);
        core.SetCells(3, r, r % 2 ? "Eaves 600" : "None");
        // Areas run from 11.40 in row 1 to 32.40 in row 8.
        core.SetCells(4, r, std::to_string(8 + 3 * r) + ".40");
    }
    core.EndUpdate();
    core.SetColWidths(0, 110);
    core.SetColWidths(1, 56);
    core.SetColWidths(2, 150);
    core.SetColWidths(3, 110);
    core.SetColWidths(4, 70);
    core.OnGetCellFormat = [](int col, int row, TGridDrawState, TFormatOptions& f, bool& check, bool& combo,
                              bool& ellipsis) {
        // The header row keeps plain text; without this return its captions would be laid out as
        // check, combo and ellipsis cells.
        if (row == 0) return;
        check = col == 1;
        combo = col == 2;
        ellipsis = col == 3;
        if (col == 4) f.AlignmentHorz = TAlignment::taRightJustify;
    };
    core.SortOptions().SortCol = 0;
    core.FocusCell(2, 2);
    core.SelectRow(4, true);
    core.SelectRow(5, true);
}

bool Save(TSortGrid& grid, const QString& path, QStringList* written, QString* error) {
    // The columns add up to 496 pixels, so 520 shows all of them.
    grid.resize(520, 200);
    grid.show();
    const QPixmap shot = grid.grab();
    grid.hide();
    if (!shot.save(path, "PNG")) {
        if (error) *error = "Cannot write " + path;
        return false;
    }
    if (written) written->append(path);
    return true;
}

}  // namespace

bool RenderGridViews(const QString& folder, QStringList* written, QString* error) {
    if (!QDir().mkpath(folder)) {
        if (error) *error = "Cannot create " + folder;
        return false;
    }
    const QDir dir(folder);
    {
        // Each view gets a fresh grid, so sorting or filtering does not carry over to the next
        // picture.
        TSortGrid grid;
        FillCellKinds(grid);
        if (!Save(grid, dir.filePath("sortable-grid-cells.png"), written, error)) return false;
    }
    {
        // Sorted by area, largest first, as two clicks on that header leave it.
        TSortGrid grid;
        FillCellKinds(grid);
        grid.Core().HeaderClick(4, false);
        grid.Core().HeaderClick(4, false);
        if (!Save(grid, dir.filePath("sortable-grid-sorted.png"), written, error)) return false;
    }
    {
        // Only the walls without a shading scheme.
        TSortGrid grid;
        FillCellKinds(grid);
        // Column 3 reads "None" in rows 2, 4, 6 and 8, so four rows are accepted. The handler is
        // assigned before the filter is switched on.
        grid.Core().OnSetFilter = [](const std::vector<std::string>& row, bool& accept) { accept = row[3] == "None"; };
        grid.Core().SetFiltered(true);
        if (!Save(grid, dir.filePath("sortable-grid-filtered.png"), written, error)) return false;
    }
    return true;
}

}  // namespace zor
