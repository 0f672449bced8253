#pragma once
// TfrmElmExternalWall: the detail of the external-wall content. It edits the common properties of
// the selected walls, opens the wing-wall and external-screens dialogs for a single wall, keeps the
// fixed-shade choice apart from the schemes the wall's windows use, and gives no opening to a wall
// of a roof space or sub-floor. Wing walls and screens travel between the walls and the dialogs in
// holders the frame owns; −999 in a holder is a value not set or differing among the walls.
#include <QCheckBox>
#include <QPushButton>
#include <array>
#include <memory>
#include <string>

#include "building/externalscreen.h"
#include "building/externalwall.h"
#include "building/wingwall.h"
#include "elements/elementdetail.h"

namespace zor {

class TfrmElmExternalWall : public TfrmExternalElement {
    Q_OBJECT
public:
    explicit TfrmElmExternalWall(QWidget* parent = nullptr);

    static constexpr float NotSet = -999;

    int LoadedCount = 0;                    // walls the last LoadFromMaster loaded
    TElmExternalWall* LastLoaded = nullptr;  // the last of them
    int ZoneCode = -1;                      // the content's zone; -1 every zone
    std::array<std::unique_ptr<TWingWall>, 2> WingWallHolders;         // left, right
    std::array<std::unique_ptr<TExternalScreen>, 3> ScreenHolders;     // screens 1 to 3

    void EnableDetail() override;
    void DisableDetail() override;
    void LoadDetail(TElement* element) override;
    void SaveDetail(TElement* element) override;
    void ClearDetail() override;
    void EnableOpening(bool flag) override;
    bool OpeningAllowed() override;

    // The content's clear: nothing shown, no pending edit; disabled when the variation has no zones.
    void ClearWall();
    // Takes a scheme out of the fixed-shade list (after rebuilding it, when refill is set).
    void ExcludeFixedShade(const std::string& name, bool refill);
    // With the Wing Walls box unchecked, the selected walls lose their wing walls.
    void DropWingWallsIfUnchecked();

    void btnApplyClick() override;
    void btnCancelClick() override;
    void btnWingWallsClick();
    void btnExternalScreensClick();
    void chkWingWallsClick();
    void chkExternalScreensClick();

    QCheckBox *chkWingWalls, *chkExternalScreens;
    QPushButton *btnWingWalls, *btnExternalScreens;

protected:
    void LoadKindSteps() override;

private:
    void resetWingWallHolders();
    std::vector<TElmExternalWall*> selectedWalls() const;
    static bool grey(const QCheckBox* box) { return box->checkState() == Qt::PartiallyChecked; }

    // Set while walls are loaded, so that a box checked by loading opens no dialog.
    bool loading_ = false;
};

}  // namespace zor
