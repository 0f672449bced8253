/*
 * Lists external walls, one per row, by telling the external-element base which column holds which
 * value. The base fills those columns, LoadRow() adds the wall's name, and New and Paste both work
 * on OwnerList.
 */
#include "elements/plainwalllist.h"

#include "platform/errors.h"

namespace zor {

TPlainWallList::TPlainWallList(QWidget* parent) : TfrmExternalElements(parent) {
    SortGridCore& g = grdMaster()->Core();
    g.SetColCount(colCount);
    const struct {
        const char* caption;
        int width;
    } columns[] = {{"Zone", 110},  {"Name", 110}, {"Construction", 190}, {"Length", 60}, {"Height", 60},
                   {"Area", 60},   {"Azimuth", 60}, {"Pitch", 50},        {"Fixed Shade", 90}};
    for (int c = 0; c < colCount; ++c) {
        g.SetCells(c, 0, columns[c].caption);
        g.SetColWidths(c, columns[c].width);
    }
    ZoneCol = colZone;
    ConstructionCol = colConstruction;
    LengthCol = colLength;
    HeightCol = colHeight;
    AreaCol = colArea;
    AzimuthCol = colAzimuth;
    PitchCol = colPitch;
    FixedShadeCol = colShade;
}

void TPlainWallList::LoadRow(TElement* element) {
    TfrmExternalElements::LoadRow(element);
    // Row 0 holds the captions, so element 0 goes to row 1.
    grdMaster()->Core().SetCells(colName, CurrentIndex + 1, element->boName);
}

void TPlainWallList::btnNewClick() {
    auto* walls = dynamic_cast<TElmExternalWalls*>(OwnerList);
    // A null OwnerList fails the cast too, so New without a zone ends here.
    if (!walls) throw InternalError("TPlainWallList: no zone to add a wall to");
    ShowNewElement(*walls->AddNew());
}

std::unique_ptr<TElements> TPlainWallList::MakeKindList() const { return TElmExternalWalls::make(nullptr, false); }

std::unique_ptr<TElement> TPlainWallList::CopyPasted(TElement& read) {
    auto copy = CreateCopy<TElmExternalWall>(OwnerList, read, true);
    // The copy takes the zone being pasted into, whichever zone it was copied from.
    copy->SetelParentZone(OwnerList->ParentZoneCode);
    return copy;
}

}  // namespace zor
