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

    // The list's selection changed: the detail and the openings follow it.
    void WallsSelected();
    // Deletes from the zone's own list every wall that Elements no longer holds.
    void PruneZoneWalls(TZone& zone);

    TfrmElmExternalWalls* frmWalls;
    TfrmElmExternalWall* frmWall;
    std::unique_ptr<TZones> Zones;  // the shown zone, or every zone (not owned)
    // The one selected wall, whose own opening lists are shown; none with several or none selected.
    TElmExternalWall* SingleWall = nullptr;

protected:
    void RowSelected() override { WallsSelected(); }

private:
    TZone* shownZone() const;
};

}  // namespace zor
