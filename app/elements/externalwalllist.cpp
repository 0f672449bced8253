/*
 * Fills the grid of external walls and handles adding, cutting and pasting them. The constructor
 * tells the base which column holds what, and LoadRow lets the base write the shared cells before
 * adding the wall number, net area and check marks. A mouse release stores the current row in the
 * design variation, and cutting corrects that same row so that a remaining wall can be selected
 * again. New and pasted walls are made for OwnerList, which therefore has to be set first.
 */
#include "elements/externalwalllist.h"

#include "building/editrules.h"
#include "building/zone.h"
#include "platform/errors.h"

namespace zor {

namespace {
const char* const NewKind = "TElmExternalWall";
}  // namespace

TfrmElmExternalWalls::TfrmElmExternalWalls(QWidget* parent) : TfrmExternalElements(parent) {
    setObjectName(QStringLiteral("frmElmExternalWalls"));
    SortGridCore& g = grdMaster()->Core();
    g.SetColCount(ColumnCount);
    const struct {
        const char* caption;
        int width;
    } columns[ColumnCount] = {{"Zone", 115},          {"Wall", 30},        {"Construction", 200},
                              {"Azimuth (°)", 45},    {"Length (mm)", 40}, {"Height (mm)", 40},
                              {"Net Area (m²)", 55},  {"Gross Area (m²)", 65}, {"Fixed Shade", 100},
                              {"Opening", 50},        {"Wing Wall", 55},   {"Ext. Screens", 65},
                              {"Insect Screens", 80}};
    for (int c = 0; c < ColumnCount; ++c) {
        g.SetCells(c, 0, columns[c].caption);
        g.SetColWidths(c, columns[c].width);
    }
    // The base reaches its shared cells through these indices; −1 stands for a column this list
    // does not have.
    ZoneCol = colZone;
    ConstructionCol = colConstruction;
    AzimuthCol = colAzimuth;
    LengthCol = colLength;
    HeightCol = colHeight;
    AreaCol = colGrossArea;
    FixedShadeCol = colFixedShade;
    OpeningCol = colOpening;
    PitchCol = -1;
    CloseableCol = -1;

    g.OnGetCellFormat = [this](int col, int row, TGridDrawState, TFormatOptions&, bool& checkBox, bool&, bool&) {
        cellFormat(col, row, checkBox);
    };
    // The base remembers the row on every release; the wall list adds its right-click rule after it.
    auto baseMouseUp = g.OnMouseUp;
    // The earlier handler is captured by value because this assignment replaces it; calling
    // g.OnMouseUp from inside would call itself without end.
    g.OnMouseUp = [this, baseMouseUp](TMouseButton button, TShiftState shift, int x, int y) {
        if (baseMouseUp) baseMouseUp(button, shift, x, y);
        mouseUp(button, x, y);
    };
}

void TfrmElmExternalWalls::cellFormat(int col, int row, bool& checkBox) const {
    // Row 0 holds the captions, so it must stay text.
    if (row >= 1 && (col == WingWallCol || col == ScreensCol || col == InsectScreensCol)) checkBox = true;
}

void TfrmElmExternalWalls::mouseUp(TMouseButton button, int x, int y) {
    SortGridCore& g = grdMaster()->Core();
    if (button == TMouseButton::mbRight) {
        // The grid toggles a check cell on every release; set to the opposite of the wall's flag
        // first, a right click leaves it showing the flag.
        const int col = grdMaster()->columnAt(x);
        // Row 0 of the grid is the caption row, so the first wall is in row 1.
        const int row = grdMaster()->rowAt(y) + 1;
        auto* wall = dynamic_cast<TElmExternalWall*>(RowElement(row));
        if (wall && (col == WingWallCol || col == ScreensCol || col == InsectScreensCol)) {
            const bool flag = col == WingWallCol ? wall->ewHasWingWalls
                              : col == ScreensCol ? wall->ewAdjBuilding
                                                  : wall->elHasInsectScreens;
            // Empty text is unchecked and "true" is checked. For a wall with wing walls the cell
            // is emptied here, and the toggle checks it again.
            g.SetCells(col, row, flag ? "" : "true");
        }
    }
    // This runs for every button; a release on a wall also forgets the remembered opening row.
    if (TDesignVariation* variation = DesignVariation()) {
        variation->LastElementRow = g.Row();
        variation->LastOpeningRow = -1;
    }
}

// The number follows the order of the zone's own wall list, not the rows shown here, so with
// several zones listed it starts again at 1 in each. The third wall of a zone has index 2 and gets
// number 3.
int TfrmElmExternalWalls::WallNumber(const TElmExternalWall& wall) const {
    if (!Zones) return -1;
    const auto* zone = dynamic_cast<const TZone*>(Zones->getByBoCode(wall.elParentZone));
    if (!zone || !zone->ExternalWalls) return -1;
    const TBunObject* own = zone->ExternalWalls->getByBoCode(wall.boCode);
    if (!own) return -1;
    return zone->ExternalWalls->IndexOf(own) + 1;
}

void TfrmElmExternalWalls::LoadRow(TElement* element) {
    auto* wall = dynamic_cast<TElmExternalWall*>(element);
    if (!wall) throw InternalError("TfrmElmExternalWall.LoadRow error");
    TfrmExternalElements::LoadRow(element);
    SortGridCore& g = grdMaster()->Core();
    // CurrentIndex counts elements from 0, hence the shift past the caption row.
    const int row = CurrentIndex + 1;
    g.SetCells(WallCol, row, std::to_string(WallNumber(*wall)));
    g.SetCells(NetAreaCol, row, AreaText(wall->GetewNetArea()));
    g.SetChecked(WingWallCol, row, wall->ewHasWingWalls);
    g.SetChecked(ScreensCol, row, wall->ewAdjBuilding);
    g.SetChecked(InsectScreensCol, row, wall->elHasInsectScreens);
}

void TfrmElmExternalWalls::btnNewClick() {
    auto* walls = dynamic_cast<TElmExternalWalls*>(OwnerList);
    if (!walls) throw InternalError("TfrmElmExternalWalls.btnNewClick() error: An active Zone has not been set");
    // Fetched before SetLastNew below makes the new wall the remembered one. Only the construction
    // and the insect-screen flag are carried over.
    const TElement* previous = LastNew(NewKind);
    TElmExternalWall* wall = walls->AddNew();
    if (previous) {
        wall->elConstruction = previous->elConstruction;
        wall->elHasInsectScreens = previous->elHasInsectScreens;
    }
    SetLastNew(NewKind, *wall);
    ShowNewElement(*wall);
}

void TfrmElmExternalWalls::btnCutClick() {
    if (!Elements) return;
    // Counted before the base cuts, while the selection still exists.
    const int cut = static_cast<int>(SelectedElements().size());
    SortGridCore& g = grdMaster()->Core();
    if (TDesignVariation* variation = DesignVariation()) {
        // The row is lowered until it fits the shortened grid. With 5 walls RowCount is 6; cutting
        // 2 makes the limit 4, so a remembered row 5 drops to 3, the last wall left.
        int& remembered = variation->LastElementRow;
        while (remembered > 0 && remembered >= g.RowCount() - cut) --remembered;
    }
    TfrmExternalElements::btnCutClick();
    // Needs at least two remaining walls. The range check below skips a remembered row of 0, which
    // is the captions.
    if (g.RowCount() - 1 >= 2 && DesignVariation()) {
        const int row = DesignVariation()->LastElementRow;
        if (row >= 1 && row < g.RowCount()) {
            g.SelectRow(1, false);
            SelectOnly(row);
        }
    }
}

std::unique_ptr<TElements> TfrmElmExternalWalls::MakeKindList() const { return TElmExternalWalls::make(nullptr, false); }

std::unique_ptr<TElement> TfrmElmExternalWalls::CopyPasted(TElement& read) {
    auto copy = CreateCopy<TElmExternalWall>(OwnerList, read, true);
    // The shown zone: the only entry of the frame's zones while one zone is shown.
    const int zone = Zones && Zones->GetCount() > 0 ? Zones->GetItem(0)->boCode : OwnerList->ParentZoneCode;
    // The openings must point to the copy's code, not to that of the wall that was read.
    const int wall = copy->boCode;
    // The openings belong to the copy, unnamed, in the shown zone.
    auto adopt = [zone](TBunObject* item, int& parentWall, int wallCode) {
        // The parent code arrives by reference because each kind of opening keeps it in a field of
        // its own.
        auto* opening = static_cast<TElement*>(item);
        parentWall = wallCode;
        opening->boName.clear();
        opening->SetelParentZone(zone);
    };
    for (TBunObject* item : *copy->Windows) adopt(item, static_cast<TElmWindow*>(item)->wiParentWall, wall);
    for (TBunObject* item : *copy->Doors) adopt(item, static_cast<TElmDoor*>(item)->doParentWall, wall);
    for (TBunObject* item : *copy->OpaqueLouvres)
        adopt(item, static_cast<TElmOpaqueLouvre*>(item)->olParentWall, wall);
    // The opening lists carry the parent code too, and it has to agree with the code just given to
    // their items.
    copy->Windows->ParentCode = wall;
    copy->Doors->ParentCode = wall;
    copy->OpaqueLouvres->ParentCode = wall;
    copy->SetelParentZone(zone);
    return copy;
}

}  // namespace zor
