// The external-wall pictures over the house a factory builds at render time: the content of its
// first zone with the wall that has wing walls and screens selected, and that wall's screens and
// another's wing walls in their dialogs.
#include "building/designvariation.h"
#include "building/project.h"
#include "building/zone.h"
#include "elements/externalscreensdlg.h"
#include "elements/externalwallcontent.h"
#include "elements/wingwalldlg.h"
#include "platform/userinterface.h"
#include "shots/shots.h"

namespace zor {

namespace {
// The first zone's wall with screens, else its first wall; none without walls.
TElmExternalWall* wallWith(TDesignVariation* dv, bool screens) {
    if (!dv || dv->Zones->GetCount() == 0) return nullptr;
    const auto& walls = *static_cast<TZone*>(dv->Zones->GetItem(0))->ExternalWalls;
    for (TBunObject* item : walls) {
        auto* wall = static_cast<TElmExternalWall*>(item);
        if (screens ? wall->HasScreens() : (wall->ewWingWallLeft && wall->ewWingWallRight)) return wall;
    }
    return walls.GetCount() > 0 ? walls.GetItem(0) : nullptr;
}
}  // namespace

void RegisterExternalWallShots(std::function<TProject*()> makeProject) {
    RegisterShot("external-walls-page", [makeProject]() -> std::unique_ptr<QWidget> {
        TProject* project = makeProject();
        ScopedRecordingUI quiet;
        TDesignVariation* dv = project->Current();
        auto content = std::make_unique<TfrmElmExternalWallsContent>();
        content->resize(1400, 680);
        content->setDesignVariation(dv);
        TElmExternalWall* wall = wallWith(dv, true);
        if (!wall) return content;
        // The house holds the wing walls and screens; the wall's boxes say so as a saved project's would.
        wall->ewHasWingWalls = wall->ewWingWallLeft || wall->ewWingWallRight;
        wall->ewAdjBuilding = true;
        content->ZoneCode = wall->elParentZone;
        dv->LastElementRow = static_cast<TZone*>(dv->Zones->GetItem(0))->ExternalWalls->IndexOf(wall) + 1;
        content->load();
        return content;
    });
    RegisterShot("external-screens-dialog", [makeProject]() -> std::unique_ptr<QWidget> {
        TProject* project = makeProject();
        auto dialog = std::make_unique<TfrmElmExternalScreensDlg>();
        if (TElmExternalWall* wall = wallWith(project->Current(), true))
            for (int n = 0; n < wall->Screens->GetCount() && n < TExternalScreens::Positions; ++n)
                dialog->frmScreens[n]->Screen = wall->Screens->GetItem(n);
        dialog->LoadScreens();
        return dialog;
    });
    RegisterShot("wing-walls-dialog", [makeProject]() -> std::unique_ptr<QWidget> {
        TProject* project = makeProject();
        auto dialog = std::make_unique<TfrmElmWingWallDlg>();
        if (TElmExternalWall* wall = wallWith(project->Current(), false)) {
            dialog->Left = wall->ewWingWallLeft.get();
            dialog->Right = wall->ewWingWallRight.get();
            dialog->cbxWallInCourtyard->setChecked(wall->ewWallInCourtyard);
        }
        dialog->LoadWingWalls();
        return dialog;
    });
}

}  // namespace zor
