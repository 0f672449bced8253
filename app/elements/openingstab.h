#pragma once
// The openings area beside the wall detail: three tabs, "Windows in Wall/s", "Doors in Wall/s" and
// "Opaque Louvres in Wall/s", each holding the list of that kind of opening of the selected walls
// (openinglists.h). The tab frame owns the three lists and lives as long as the wall content; the
// wall content fills the list of the tab shown whenever the wall selection, the zone or the tab
// changes, and reads and sets the lists and the tab index directly.
#include <QTabWidget>
#include <functional>

#include "common/zorbase.h"
#include "elements/openinglists.h"

namespace zor {

class TfrmElmWindowsDoorsContent : public TfrmZorBase {
    Q_OBJECT
public:
    enum { tabWindows, tabDoors, tabOpaqueLouvres };

    explicit TfrmElmWindowsDoorsContent(QWidget* parent = nullptr);

    // Receives the window list after each of its loads and edits (the wall detail then leaves out
    // the schemes the windows use).
    void SetOnWindowsNotify(std::function<void(TfrmElmWindows&)> callback) { onWindowsNotify_ = std::move(callback); }
    // Called when the user changes the tab; the host then fills and loads the new tab's list.
    void SetOnTabChange(std::function<void()> callback) { onTabChange_ = std::move(callback); }
    bool HasOnTabChange() const { return static_cast<bool>(onTabChange_); }

    // The window list's rating-mode rule.
    void ChangeOfRatingMode();
    // Each list's grid emptied, New and Edit disabled.
    void ClearLists();
    // The largest width (height) of the three lists, at least -1.
    int MaxListWidth() const;
    int MaxListHeight() const;
    // Called by the host after it applied the wall detail; nothing to do here.
    void WallApplied() {}

    // 0 windows, 1 doors, 2 opaque louvres.
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int index);
    // The zone shown in the wall list (-1 every zone), handed on to the lists.
    int ZoneCode() const { return zoneCode_; }
    void SetZoneCode(int code);

    // The list of a tab, and of the tab shown.
    TfrmOpeningList* List(int tab) const;
    TfrmOpeningList* CurrentList() const { return List(tabIndex_); }

    QTabWidget* pgcMain;
    QWidget *tbsWindows, *tbsDoors, *tbsOpaqueLouvres;
    TfrmElmWindows* frmWindows;
    TfrmElmDoors* frmDoors;
    TfrmElmOpaqueLouvres* frmOpaqueLouvres;

private:
    void pgcMainChange();

    std::function<void(TfrmElmWindows&)> onWindowsNotify_;
    std::function<void()> onTabChange_;
    int tabIndex_ = tabWindows;
    int zoneCode_ = -1;
};

}  // namespace zor
