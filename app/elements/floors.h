#pragma once
// The floors page of the Elements tab: the floor/ceilings whose zone above is the shown zone (with
// "<All>" every one under a real zone), over the detail of what lies under them, their edge
// insulation, construction, area and opening. The same objects are the ceilings of the zone below
// (elements/ceilings.h).
#include "elements/partitionpage.h"

namespace zor {

class TfrmElmFloors : public TfrmPartitionList {
    Q_OBJECT
public:
    enum { colZone, colFloor, colConstruction, colArea, colUnderFloor, colEdgeInsulation, colOpeningArea, colCount };
    explicit TfrmElmFloors(QWidget* parent = nullptr);

    void LoadRow(TElement* element) override;
    // A floor of the shown zone with nothing set under it, with the construction and insect screens
    // of the floor New made last while it exists.
    void btnNewClick() override;
    void LoadSelectedRows() override {}
    void SaveSelectedRows() override {}
};

class TfrmElmFloor : public TfrmPartitionDetail {
    Q_OBJECT
public:
    explicit TfrmElmFloor(QWidget* parent = nullptr);

    void EnableDetail() override;
    void DisableDetail() override;
    void LoadDetail(TElement* element) override;
    void SaveDetail(TElement* element) override;
    void ClearDetail() override;
    // The opening rule, then edge insulation, insect screens and the "Under the Floor" box rule.
    void UpdateOpening() override;
    void EnableOpening(bool flag) override;
    bool OpeningAllowed() override;

    // The construction chosen is one on the ground.
    bool IsGroundConstruction() const;
    bool EdgeInsulationAllowed() const;
    void EnableEdgeInsulation(bool flag);
    bool IsOverOutdoorAir() const;
    void ShowInsectScreens(bool flag);

    QLabel *lblAdjacentZoneBelow, *lblEdgeInsulation;
    QComboBox *cmbAdjacentZoneBelow, *cmbEdgeInsulation;

protected:
    void LoadKindSteps() override;

private:
    // "Under the Floor" is chosen by the construction while that stands on the ground.
    void ApplyUnderFloorRule();
    void cmbConstructionChange();
    void cmbAdjacentZoneBelowChange();
};

class TfrmElmFloorsContent : public TfrmPartitionsContent {
    Q_OBJECT
public:
    explicit TfrmElmFloorsContent(QWidget* parent = nullptr);
    static TfrmElementsContent* Make(QWidget* parent) { return new TfrmElmFloorsContent(parent); }

    TfrmElmFloors* list;
    TfrmElmFloor* detail;
};

}  // namespace zor
