/*
 * Shows the wind pressure coefficients of a variation's external walls in an editable grid and
 * writes them back on OK. The constructor lays out the grid and buttons, setProject names the
 * project, and Fill, which must come after it, adds the rows and keeps a pointer to the wall in
 * each one. btnOkClick parses the cell texts into a buffer and follows those pointers to store it,
 * so the walls must outlive the dialog. Until OK the edits exist only as cell text.
 */
#include "ventilation/pressurecoefdlg.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "building/designvariation.h"
#include "building/externalwall.h"
#include "building/project.h"
#include "building/zone.h"
#include "common/controls.h"
#include "config/globals.h"
#include "grid/sortgrid.h"
#include "platform/errors.h"
#include "platform/toolkit.h"

namespace zor {

namespace {

struct GridColumn {
    const char* Heading;
    int Width;
};
// The order must match the Column enum: an entry's index is its grid column. Coefficient k stands
// in column colFirstCp + k and belongs to the direction k * 45, so Cp(225) is k = 5 in column 3 +
// 5 = 8.
const std::array<GridColumn, TfrmVentPressureDlg::ColumnCount> kColumns{{
    {"Zone", 150}, {"Wall", 55}, {"Azimuth (\xC2\xB0)", 55}, {"Cp(0)", 50}, {"Cp(45)", 50}, {"Cp(90)", 50},
    {"Cp(135)", 50}, {"Cp(180)", 50}, {"Cp(225)", 50}, {"Cp(270)", 50}, {"Cp(315)", 50},
}};

}  // namespace

TfrmVentPressureDlg::TfrmVentPressureDlg(QWidget* parent) : TfrmZorBaseDlg(parent) {
    setObjectName(QStringLiteral("frmVentPressureDlg"));
    SetCaption(QStringLiteral("Pressure Coefficents"));
    MatchScreenDpi();
    grdMaster = new TSortGrid(body());
    grdMaster->setObjectName(QStringLiteral("grdMaster"));
    SortGridCore& g = grdMaster->Core();
    g.SetColCount(ColumnCount);
    // One heading row and one empty row, which Fill takes for the first wall.
    g.SetRowCount(2);
    for (int c = 0; c < ColumnCount; ++c) {
        g.SetCells(c, 0, kColumns[static_cast<std::size_t>(c)].Heading);
        g.SetColWidths(c, kColumns[static_cast<std::size_t>(c)].Width);
    }
    g.SetOptions((g.Options() | goEditing) & ~goRowSelect);
    // Zone, wall and azimuth say which wall a row is; only the coefficients can be chosen.
    g.OnSelectCell = [](int col, int, bool& canSelect) { canSelect = col >= colFirstCp; };
    btnCopy = MakeButton(body(), "btnCopy", QStringLiteral("&Copy"));
    btnPaste = MakeButton(body(), "btnPaste", QStringLiteral("&Paste"));
    btnHelp = MakeButton(body(), "btnHelp", QStringLiteral("&Help"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnCopy, btnPaste, btnHelp}) buttons->addWidget(b);
    buttons->addStretch(1);
    auto* column = new QVBoxLayout(body());
    column->addWidget(grdMaster, 1);
    column->addLayout(buttons);
    resize(752, 431);
}

void TfrmVentPressureDlg::Fill() {
    TDesignVariation* dv = project_ ? project_->Current() : nullptr;
    if (!dv) return;
    UI().SetBusy(true);
    SortGridCore& g = grdMaster->Core();
    // Filling starts in the spare last row, and each wall adds a new spare below it. A new grid
    // with three walls grows from 2 rows to 5, with the walls in rows 1 to 3, and the trim below
    // leaves 4. With no walls the empty row 1 stays.
    int row = g.RowCount() - 1;
    for (int z = 0; z < dv->Zones->GetCount(); ++z) {
        TZone* zone = dv->Zones->GetItem(z);
        for (int w = 0; w < zone->ExternalWalls->GetCount(); ++w) {
            TElmExternalWall* wall = zone->ExternalWalls->GetItem(w);
            if (!wall) throw InternalError("TfrmVentPressureDlg.LoadRow error");
            g.SetRowCount(g.RowCount() + 1);
            g.SetCells(colZone, row, zone->boName);
            g.SetCells(colWall, row, std::to_string(w + 1));
            g.SetCells(colAzimuth, row, std::to_string(wall->GetexAzimuth()));
            for (int k = 0; k < 8; ++k)
                g.SetCells(colFirstCp + k, row, FloatToStrDec2(wall->WindPressureCoefficients[static_cast<std::size_t>(k)]));
            g.SetObjects(colZone, row, zone);
            g.SetObjects(colWall, row, wall);
            ++row;
        }
    }
    // The spare empty row goes again.
    if (g.RowCount() > 2) g.SetRowCount(g.RowCount() - 1);
    UI().SetBusy(false);
    if (g.RowCount() > 1) g.GotoCell(colFirstCp, 1, true);
}

void TfrmVentPressureDlg::btnOkClick() {
    TDesignVariation* dv = project_ ? project_->Current() : nullptr;
    SortGridCore& g = grdMaster->Core();
    int walls = 0;
    if (dv)
        for (int z = 0; z < dv->Zones->GetCount(); ++z) walls += dv->Zones->GetItem(z)->ExternalWalls->GetCount();
    // Limits the reading to rows the grid has, should the variation hold more walls than were
    // filled in.
    walls = std::min(walls, g.RowCount() - 1);
    std::vector<std::array<float, 8>> rows(static_cast<std::size_t>(walls));
    // Every cell is read before any wall changes, so a cell that holds no number stores nothing.
    for (int row = 1; row <= walls; ++row)
        for (int k = 0; k < 8; ++k) {
            const std::string& text = g.Cells(colFirstCp + k, row);
            try {
                rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(k)] = static_cast<float>(TextToFloat(text));
            } catch (const ZorError&) {
                UI().MessageDlg("", "'" + text + "' is not a valid floating point value", MsgDlgType::Error, mbOK);
                g.GotoCell(colFirstCp + k, row, true);
                SetModalResult(mrNone);
                return;
            }
        }
    // The wall comes from the row's own object rather than from a new walk through the zones, so a
    // row's numbers go to the wall it was filled from.
    for (int row = 1; row <= walls; ++row)
        if (auto* wall = static_cast<TElmExternalWall*>(g.Objects(colWall, row)))
            wall->WindPressureCoefficients = rows[static_cast<std::size_t>(row - 1)];
    Program().DialogResult = 1;
}

void TfrmVentPressureDlg::btnCancelClick() { Program().DialogResult = 2; }

}  // namespace zor
