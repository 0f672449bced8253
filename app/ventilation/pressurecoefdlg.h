#pragma once
// The wind pressure-coefficient dialog: one row per external wall of the current variation (its
// zone, its place in the zone's wall list, its azimuth) with the wall's eight coefficients, one per
// wind direction in steps of 45 degrees, which can be typed in place. OK stores them in the walls.
#include <QPushButton>

#include "common/zorbasedlg.h"

namespace zor {

class TProject;
class TSortGrid;

class TfrmVentPressureDlg : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    explicit TfrmVentPressureDlg(QWidget* parent = nullptr);

    enum Column { colZone, colWall, colAzimuth, colFirstCp, ColumnCount = 11 };

    void setProject(TProject* project) { project_ = project; }
    // One row per external wall of the project's current variation, zone by zone.
    void Fill();

    TSortGrid* grdMaster;
    QPushButton* btnCopy;
    QPushButton* btnPaste;
    QPushButton* btnHelp;

protected:
    // Stores the rows' coefficients; a cell that holds no number keeps the dialog open and stores
    // nothing.
    void btnOkClick() override;
    void btnCancelClick() override;

private:
    TProject* project_ = nullptr;
};

}  // namespace zor
