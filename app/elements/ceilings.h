#pragma once
// The ceilings page of the Elements tab: the floor/ceilings whose zone below is the shown zone
// (with "<All>" every one over a real zone), over the detail of what lies above them, their
// construction, area and opening. Choosing a zone above makes the same object a floor of that zone
// (elements/floors.h).
#include "elements/partitionpage.h"

namespace zor {

class TfrmElmCeilings : public TfrmPartitionList {
    Q_OBJECT
public:
    enum { colZone, colCeiling, colConstruction, colArea, colAboveCeiling, colOpeningArea, colCount };
    explicit TfrmElmCeilings(QWidget* parent = nullptr);

    void LoadRow(TElement* element) override;
    // A ceiling of the shown zone with nothing set above it (so on no floors page yet), with the
    // construction of the ceiling New made last while it exists.
    void btnNewClick() override;
    void LoadSelectedRows() override {}
    void SaveSelectedRows() override {}
};

class TfrmElmCeiling : public TfrmPartitionDetail {
    Q_OBJECT
public:
    explicit TfrmElmCeiling(QWidget* parent = nullptr);

    void EnableDetail() override;
    void DisableDetail() override;
    void LoadDetail(TElement* element) override;
    void SaveDetail(TElement* element) override;
    void ClearDetail() override;
    bool OpeningAllowed() override;

    QLabel* lblAdjacentZoneAbove;
    QComboBox* cmbAdjacentZoneAbove;

protected:
    void LoadKindSteps() override;

private:
    void cmbAdjacentZoneAboveChange();
};

class TfrmElmCeilingsContent : public TfrmPartitionsContent {
    Q_OBJECT
public:
    explicit TfrmElmCeilingsContent(QWidget* parent = nullptr);
    static TfrmElementsContent* Make(QWidget* parent) { return new TfrmElmCeilingsContent(parent); }

    TfrmElmCeilings* list;
    TfrmElmCeiling* detail;
};

}  // namespace zor
