#pragma once
// TfrmElmExternalWallsContent: the first content of the Elements tab. The wall list of the shown
// zone (or of every zone) above the wall detail, beside which the openings area lists the windows,
// doors and opaque louvres of the selected walls: one wall's own lists when one wall is selected,
// else lists gathered from every selected wall, whose cut or deleted openings are marked and
// deleted from their walls at the next selection change, addition of walls or leaving of the tab.
#include <memory>
#include <vector>

#include "building/externalwall.h"
#include "building/zone.h"
#include "elements/elementspage.h"
#include "elements/externalwalldetail.h"
#include "elements/externalwalllist.h"
#include "elements/openingstab.h"

namespace zor {

class TfrmElmExternalWallsContent : public TfrmElementsContent {
    Q_OBJECT
public:
    explicit TfrmElmExternalWallsContent(QWidget* parent = nullptr);
    ~TfrmElmExternalWallsContent() override;
    static TfrmElementsContent* Make(QWidget* parent) { return new TfrmElmExternalWallsContent(parent); }

    void load() override;
    void save() override;
    void ElementsDeleted(const std::vector<int>& codes) override;
    void ElementsAdded() override;
    void DetailApplied() override;
    // The detail's Apply, then the openings marked for removal leave their walls.
    void CommitPendingEdits() override;
    // The variation has no zones.
    void ShowNoZones() override;
    void ClearAll();

    void ChangeOfRatingMode(TfrmDatabook* databook) override;

    // The list's selection changed: the detail and the openings follow it.
    void WallsSelected();
    // Deletes from the zone's own list every wall that Elements no longer holds.
    void PruneZoneWalls(TZone& zone);

    // The list of the tab shown gets the openings of the one selected wall, or those of every
    // selected wall gathered, and loads its rows.
    void LoadOpeningsOfTab();
    void LoadWindows() { loadOpenings(TfrmElmWindowsDoorsContent::tabWindows); }
    void LoadDoors() { loadOpenings(TfrmElmWindowsDoorsContent::tabDoors); }
    void LoadLouvres() { loadOpenings(TfrmElmWindowsDoorsContent::tabOpaqueLouvres); }
    // With several walls selected, the gathered openings marked for removal leave their walls.
    void CommitRemovalsOfTab();
    void CommitWindowRemovals() { commitRemovals(TfrmElmWindowsDoorsContent::tabWindows); }
    void CommitDoorRemovals() { commitRemovals(TfrmElmWindowsDoorsContent::tabDoors); }
    void CommitLouvreRemovals() { commitRemovals(TfrmElmWindowsDoorsContent::tabOpaqueLouvres); }
    // The openings content's callbacks.
    void OpeningsChanged();
    void OpeningsTabChanged();
    // The wall may not use as its fixed shade a scheme its windows use.
    void WindowShadesChanged(TfrmElmWindows& windows);

    TfrmElmExternalWalls* frmWalls;
    TfrmElmExternalWall* frmWall;
    TfrmElmWindowsDoorsContent* frmOpenings;
    std::unique_ptr<TZones> Zones;  // the shown zone, or every zone (not owned)
    // The openings of several selected walls, one list per kind (not owning).
    std::unique_ptr<TElements> GatheredWindows, GatheredDoors, GatheredLouvres;
    // The one selected wall, whose own opening lists are shown; none with several or none selected.
    TElmExternalWall* SingleWall = nullptr;

protected:
    void RowSelected() override { WallsSelected(); }

private:
    TZone* shownZone() const;
    TElements& gathered(int tab) const;
    void loadOpenings(int tab);
    void commitRemovals(int tab);
    // Every opening list lets go of what it showed: before walls are freed, nothing may keep their
    // openings.
    void releaseOpenings();
    std::vector<TElmExternalWall*> selectedWalls() const;
};

}  // namespace zor
