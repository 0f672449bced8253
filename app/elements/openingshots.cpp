// The openings tab frame and its edit dialog over the report fixture with every element kind: the
// windows of the north wall of Living, the door and the opaque louvre of its east wall.
#include "building/designvariation.h"
#include "building/project.h"
#include "building/zone.h"
#include "config/globals.h"
#include "elements/openingdetails.h"
#include "elements/openingdlg.h"
#include "elements/openingstab.h"
#include "platform/dialogrunner.h"
#include "platform/userinterface.h"
#include "shots/shots.h"

namespace zor {

namespace {

// The house's wall at that index of its first zone; nullptr when the house has none.
TElmExternalWall* firstZoneWall(TDesignVariation* dv, int index) {
    if (!dv || !dv->Zones || dv->Zones->GetCount() == 0) return nullptr;
    const TElmExternalWalls* walls = static_cast<TZone*>(dv->Zones->GetItem(0))->ExternalWalls.get();
    if (!walls || index >= walls->GetCount()) return nullptr;
    return static_cast<TElmExternalWall*>(walls->GetItem(index));
}

// The wall content's load of one wall's openings into the tab's list.
void showWall(TfrmElmWindowsDoorsContent& tab, int tabIndex, TDesignVariation* dv, TElmExternalWall* wall) {
    tab.SetTabIndex(tabIndex);
    if (!dv || !wall) return;
    tab.SetZoneCode(wall->elParentZone);
    TfrmOpeningList& list = *tab.CurrentList();
    list.EnableNew(true);
    list.SetParentWall(wall);
    list.Elements = &list.WallOpenings(*wall);
    list.OwnList = true;
    list.SetDesignVariation(dv);
    list.Constructions = tabIndex == TfrmElmWindowsDoorsContent::tabWindows ? static_cast<TConstructions*>(dv->WindowConstructions())
                         : tabIndex == TfrmElmWindowsDoorsContent::tabDoors
                             ? static_cast<TConstructions*>(dv->DoorConstructions())
                             : static_cast<TConstructions*>(dv->ExternalWallConstructions());
    list.Shadings = dv->Shadings.get();
    list.Zones = dv->Zones.get();
    list.LoadRows();
}

struct ShownTab {
    std::unique_ptr<TfrmElmWindowsDoorsContent> tab;
    TDesignVariation* dv = nullptr;
};

ShownTab makeTab(const std::function<TProject*()>& makeProject, int tabIndex, int wallIndex) {
    ShownTab shown;
    ScopedRecordingUI quiet;
    TProject* project = makeProject();
    shown.dv = project ? project->Current() : nullptr;
    CurrentDV() = shown.dv;
    shown.tab = std::make_unique<TfrmElmWindowsDoorsContent>();
    shown.tab->resize(1000, 240);
    showWall(*shown.tab, tabIndex, shown.dv, firstZoneWall(shown.dv, wallIndex));
    return shown;
}

// The edit dialog of every row of the tab's list, as Edit shows it; the dialog is left open.
std::unique_ptr<QWidget> editDialog(ShownTab shown, TfrmOpeningList* selected, TfrmElement* detail,
                                    const QString& caption) {
    static std::unique_ptr<TfrmElmWindowsDoorsContent> keep;
    keep = std::move(shown.tab);
    TfrmOpeningList& list = *keep->CurrentList();
    list.SelectAllRows();
    auto dialog = std::make_unique<TfrmElmWindowDlg>();
    selected->resize(615, 75);
    // The picture is of the dialog as Edit fills it: it is left as shown, with nothing written.
    struct LeaveOpen : DialogRunner {
        int Run(QDialog&) override { return mrCancel; }
    } leaveOpen;
    SetDialogRunner(&leaveOpen);
    ScopedRecordingUI quiet;
    dialog->Edit(list, selected, detail, caption);
    SetDialogRunner(nullptr);
    return dialog;
}

}  // namespace

void RegisterOpeningShots(std::function<TProject*()> makeProject) {
    RegisterShot("openings-windows", [makeProject]() -> std::unique_ptr<QWidget> {
        return std::move(makeTab(makeProject, TfrmElmWindowsDoorsContent::tabWindows, 0).tab);
    });
    RegisterShot("openings-doors", [makeProject]() -> std::unique_ptr<QWidget> {
        return std::move(makeTab(makeProject, TfrmElmWindowsDoorsContent::tabDoors, 1).tab);
    });
    RegisterShot("openings-louvres", [makeProject]() -> std::unique_ptr<QWidget> {
        return std::move(makeTab(makeProject, TfrmElmWindowsDoorsContent::tabOpaqueLouvres, 1).tab);
    });
    // The two windows of the north wall: what they share shown, the rest blank.
    RegisterShot("opening-window-dialog", [makeProject]() -> std::unique_ptr<QWidget> {
        return editDialog(makeTab(makeProject, TfrmElmWindowsDoorsContent::tabWindows, 0), new TfrmElmWindows,
                          new TfrmElmWindow, QStringLiteral("Selected Windows"));
    });
    RegisterShot("opening-door-dialog", [makeProject]() -> std::unique_ptr<QWidget> {
        return editDialog(makeTab(makeProject, TfrmElmWindowsDoorsContent::tabDoors, 1), new TfrmElmDoors,
                          new TfrmElmDoor, QStringLiteral("Selected Doors"));
    });
    RegisterShot("opening-louvre-dialog", [makeProject]() -> std::unique_ptr<QWidget> {
        return editDialog(makeTab(makeProject, TfrmElmWindowsDoorsContent::tabOpaqueLouvres, 1),
                          new TfrmElmOpaqueLouvres, new TfrmElmOpaqueLouvre, QStringLiteral("Selected Opaque Louvres"));
    });
}

}  // namespace zor
