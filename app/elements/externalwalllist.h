#pragma once
// TfrmElmExternalWalls: the list of the external-wall content, one row per wall of the shown zone
// (or of every zone), with the wall's number within its zone, its net area and three check cells
// that show the wall's flags (the list never writes them back).
#include <memory>

#include "building/externalwall.h"
#include "elements/elementlist.h"

namespace zor {

class TfrmElmExternalWalls : public TfrmExternalElements {
    Q_OBJECT
public:
    enum Column {
        colZone, colWall, colConstruction, colAzimuth, colLength, colHeight, colNetArea, colGrossArea, colFixedShade,
        colOpening, colWingWall, colScreens, colInsectScreens, ColumnCount
    };
    // The clipboard format of a list of walls.
    static constexpr const char* ClipboardFormat = "TElmExternalWalls";

    explicit TfrmElmExternalWalls(QWidget* parent = nullptr);

    int WallCol = colWall, NetAreaCol = colNetArea, WingWallCol = colWingWall, ScreensCol = colScreens,
        InsectScreensCol = colInsectScreens;
    int ZoneCode = -1;  // the content's zone; -1 every zone

    // The wall's 1-based place in its zone's wall list; -1 when the zone or the wall is not found.
    int WallNumber(const TElmExternalWall& wall) const;

    void LoadRow(TElement* element) override;
    void btnNewClick() override;
    void btnCutClick() override;

protected:
    std::unique_ptr<TElements> MakeKindList() const override;
    std::unique_ptr<TElement> CopyPasted(TElement& read) override;

private:
    void cellFormat(int col, int row, bool& checkBox) const;
    void mouseUp(TMouseButton button, int x, int y);
};

}  // namespace zor
