#pragma once
// The internal walls page of the Elements tab: the walls touching the shown zone (every wall with
// "<All>"), each seen from the shown zone, over the detail of the selected walls' construction and
// its layer order, length, height, adjacent zone and opening. A wall is stored from its zone A; on
// the page of its zone B the sides and the order are shown, and saved, the other way round.
#include <QGroupBox>
#include <QRadioButton>

#include "elements/partitionpage.h"

namespace zor {

class TfrmElmInternalWalls : public TfrmPartitionList {
    Q_OBJECT
public:
    enum {
        colZone,
        colWall,
        colConstruction,
        colLength,
        colHeight,
        colArea,
        colAdjacentZone,
        colOpeningArea,
        colDirection,
        colCount
    };
    explicit TfrmElmInternalWalls(QWidget* parent = nullptr);

    void LoadRow(TElement* element) override;
    // A wall of the shown zone, with the construction of the wall New made last while it exists.
    void btnNewClick() override;
    void LoadSelectedRows() override {}
    void SaveSelectedRows() override {}
};

class TfrmElmInternalWall : public TfrmPartitionDetail {
    Q_OBJECT
public:
    explicit TfrmElmInternalWall(QWidget* parent = nullptr);

    void EnableDetail() override;
    void DisableDetail() override;
    void LoadDetail(TElement* element) override;
    void SaveDetail(TElement* element) override;
    void ClearDetail() override;
    bool OpeningAllowed() override;

    QGroupBox* grpConstruction;
    QLabel *lblLayerDirection, *lblAdjacentZoneB;
    QRadioButton *rbtForward, *rbtReverse;
    QComboBox* cmbAdjacentZoneB;

protected:
    void LoadKindSteps() override { UpdateOpening(); }

private:
    void cmbAdjacentZoneBChange();
    // The zone the walls are seen from: the shown one, or with "<All>" the wall's zone A.
    int ReferenceOf(const TElmInternalWall& wall) const { return WallReferenceZone(wall, ShownZone); }
};

class TfrmElmInternalWallsContent : public TfrmPartitionsContent {
    Q_OBJECT
public:
    explicit TfrmElmInternalWallsContent(QWidget* parent = nullptr);
    static TfrmElementsContent* Make(QWidget* parent) { return new TfrmElmInternalWallsContent(parent); }

    TfrmElmInternalWalls* list;
    TfrmElmInternalWall* detail;
};

}  // namespace zor
