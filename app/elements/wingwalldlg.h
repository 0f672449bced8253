#pragma once
// The wing walls of a wall: projection and offset of the left and the right one, in millimetres,
// and whether the wall is part of a courtyard. The dialog shows and writes the wall detail's two
// holder wing walls only; −999 in a holder stands for a value not set or differing among walls.
#include <QCheckBox>
#include <QGroupBox>

#include "common/spinfield.h"
#include "common/zorbasedlg.h"

namespace zor {

class TWingWall;

class TfrmElmWingWallDlg : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    explicit TfrmElmWingWallDlg(QWidget* parent = nullptr);

    // The holders (not owned); an unset one is neither shown nor written.
    TWingWall* Left = nullptr;
    TWingWall* Right = nullptr;

    void LoadWingWalls();
    void SaveWingWalls();
    // Two projections make a courtyard: the box is then checked and locked; otherwise it is free
    // and keeps its state.
    void ApplyCourtyardRule();

    QGroupBox *grpLeft, *grpRight;
    TSpinField *spnProjectionLeft, *spnOffsetLeft, *spnProjectionRight, *spnOffsetRight;
    QCheckBox* cbxWallInCourtyard;

protected:
    // Refused, with one line for each empty field, while a field is empty.
    void btnOkClick() override;
};

}  // namespace zor
