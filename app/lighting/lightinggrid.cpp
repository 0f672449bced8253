#include <QApplication>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "building/designvariation.h"
#include "building/zone.h"
#include "common/loadingscope.h"
#include "config/globals.h"
#include "grid/sortgrid.h"
#include "lighting/lighting.h"
#include "lighting/lightingpage.h"
#include "lighting/lightingrows.h"

namespace zor {

namespace {

constexpr int kColumns = 14;
constexpr int kEnergyColumn = 2;

const struct {
    const char* Heading;
    int Width;
} kGridColumns[kColumns] = {
    {"Zone Name", 200},         {"Zone Type", 150},      {"Consumption (kWhr/yr)", 110},
    {"Length (mm)", 70},        {"Width (mm)", 70},      {"Height (mm)", 70},
    {"Surface Reflection", 90}, {"Lumination Type", 90}, {"No. Luminaires", 90},
    {"Lamp Type", 200},         {"Lamp(W)", 70},         {"No. Lamps", 70},
    {"Dimming", 70},            {"Switching", 70},
};

// The rows the grid shows for the variation: every lit zone's main object and, for a
// Living/Kitchen zone, its kitchen object, each made ready first.
std::vector<TfrmLightings::Row> LitRows(TDesignVariation* dv) {
    std::vector<TfrmLightings::Row> rows;
    if (!dv) return rows;
    for (int i = 0; i < dv->Zones->GetCount(); ++i) {
        TZone* zone = dv->Zones->GetItem(i);
        if (!zone->HasLighting()) continue;
        const ZoneLightings l = LightingsOf(*zone);
        // A lit zone of a variation whose module is off has no object to show.
        if (!l.Main) continue;
        PrepareZoneLighting(*zone);
        rows.push_back({zone, l.Main});
        if (l.Kitchen) rows.push_back({zone, l.Kitchen});
    }
    return rows;
}

}  // namespace

TfrmLightings::TfrmLightings(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmLightings"));
    grdMaster = new TSortGrid(client());
    grdMaster->setObjectName(QStringLiteral("grdMaster"));
    auto* layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grdMaster);
    SortGridCore& g = grdMaster->Core();
    g.SetColCount(kColumns);
    g.SetRowCount(2);
    for (int c = 0; c < kColumns; ++c) {
        g.SetCells(c, 0, kGridColumns[c].Heading);
        g.SetColWidths(c, kGridColumns[c].Width);
    }
    g.SetOptions(g.Options() & ~goEditing);
    g.SetMultiSelect(true);
    g.OnGetCellFormat = [](int col, int row, TGridDrawState, TFormatOptions& format, bool&, bool&, bool&) {
        if (col == kEnergyColumn && row > 0) format.Font.Color = clRed;
    };
    // The zone's name and type pick whole rows; any other column a single cell. Never edited in place.
    g.OnSelectCell = [this](int col, int, bool&) {
        SortGridCore& core = grdMaster->Core();
        const TGridOptions options = col <= 1 ? (core.Options() | goRowSelect) : (core.Options() & ~goRowSelect);
        core.SetOptions(options & ~goEditing);
    };
    g.OnMouseUp = [](TMouseButton, TShiftState shift, int, int) { Program().CtrlClicked = (shift & ssCtrl) != 0; };
    g.OnRowSelected = [this] {
        if (OnRowSelected) OnRowSelected();
    };
    resize(DesignSize());
}

void TfrmLightings::FillRow(int gridRow, const Row& row) {
    if (!row.Zone) throw std::logic_error("TfrmLightings LoadRow error");
    SortGridCore& g = grdMaster->Core();
    const LightingRowCells cells = LightingRowTexts(*row.Zone, *row.Lighting);
    for (int c = 0; c < kColumns; ++c) g.SetCells(c, gridRow, cells[static_cast<std::size_t>(c)]);
    // The row carries its zone and its object, so a sorted grid still knows them.
    g.SetObjects(0, gridRow, row.Zone);
    g.SetObjects(1, gridRow, row.Lighting);
}

void TfrmLightings::LoadRows() {
    SortGridCore& g = grdMaster->Core();
    // The selection is kept by object: the rows come back in zone order even after a sort.
    std::vector<const TLighting*> remembered;
    for (const Row& row : SelectedRows()) remembered.push_back(row.Lighting);
    auto callback = std::move(g.OnRowSelected);
    g.OnRowSelected = nullptr;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        LoadingScope loading;
        g.BeginUpdate();
        g.SetRowCount(2);
        for (int c = 0; c < kColumns; ++c) {
            g.SetCells(c, 1, "");
            g.SetObjects(c, 1, nullptr);
        }
        rows_ = LitRows(Variation);
        g.SetRowCount(std::max<int>(2, static_cast<int>(rows_.size()) + 1));
        for (std::size_t i = 0; i < rows_.size(); ++i) FillRow(static_cast<int>(i) + 1, rows_[i]);
        g.EndUpdate();

        grdMaster->setEnabled(Variation && Variation->Zones->GetCount() > 0);
        g.ClearSelection();
        bool first = true;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (std::find(remembered.begin(), remembered.end(), rows_[i].Lighting) == remembered.end()) continue;
            const int row = static_cast<int>(i) + 1;
            if (first) g.GotoCell(g.Col(), row, true);
            g.SelectRow(row, true);
            first = false;
        }
        if (first) {
            g.GotoCell(g.Col(), 1, true);
            g.SelectRow(1, true);
        }
        if (isVisible() && grdMaster->isEnabled()) grdMaster->setFocus(Qt::OtherFocusReason);
    }
    QApplication::restoreOverrideCursor();
    g.OnRowSelected = std::move(callback);
}

std::vector<TfrmLightings::Row> TfrmLightings::SelectedRows() const {
    const SortGridCore& g = grdMaster->Core();
    std::vector<const void*> objects;
    for (int row : g.SelectedRows())
        if (row >= 1 && row < g.RowCount()) objects.push_back(g.Objects(1, row));
    // In zone order, whatever order the grid shows them in.
    std::vector<Row> selected;
    for (const Row& row : rows_)
        if (std::find(objects.begin(), objects.end(), row.Lighting) != objects.end()) selected.push_back(row);
    return selected;
}

}  // namespace zor
