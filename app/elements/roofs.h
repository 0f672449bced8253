#pragma once
// The Roof content of the Elements tab: the roofs of the shown zone (or of every zone) above a detail
// that edits the selected roofs' construction, area, azimuth, pitch and exposure, and beside that
// detail the skylights and roof windows of the selected roof or roofs (skylights.h).
#include <QComboBox>
#include <QLabel>
#include <memory>
#include <vector>

#include "building/roof.h"
#include "elements/elementdetail.h"
#include "elements/elementlist.h"
#include "elements/elementspage.h"
#include "elements/skylights.h"

namespace zor {

class TfrmElmRoofs : public TfrmExternalElements {
    Q_OBJECT
public:
    enum { colZone, colRoof, colConstruction, colGrossArea, colNetArea, colAzimuth, colPitch, colExposure, colCount };

    explicit TfrmElmRoofs(QWidget* parent = nullptr);

    // The position of the roof in its zone's roof list, from 1; -1 when the zone is not listed.
    int RoofNumber(const TElmRoof& roof) const;

    void LoadRow(TElement* element) override;
    // The roofs in these rows are never handed to an edit dialog.
    void LoadSelectedRows() override {}
    void SaveSelectedRows() override {}
    // A new roof in the shown zone, with the pitch and construction of the last new one.
    void btnNewClick() override;

protected:
    std::unique_ptr<TElements> MakeKindList() const override;
    std::unique_ptr<TElement> CopyPasted(TElement& read) override;

private:
    int lastNewCode_ = -1;
};

class TfrmElmRoof : public TfrmExternalElement {
    Q_OBJECT
public:
    explicit TfrmElmRoof(QWidget* parent = nullptr);

    void EnableDetail() override;
    void DisableDetail() override;
    void LoadDetail(TElement* element) override;
    void SaveDetail(TElement* element) override;
    void ClearDetail() override;
    // A roof has no opening.
    void UpdateOpening() override {}
    bool OpeningAllowed() override { return false; }

    QLabel* lblExposure;
    QComboBox* cmbExposure;
};

class TfrmElmRoofsContent : public TfrmElementsContent {
    Q_OBJECT
public:
    explicit TfrmElmRoofsContent(QWidget* parent = nullptr);
    ~TfrmElmRoofsContent() override;

    // A new variation: nothing of the old one's roofs or skylights stays in the lists.
    void setDesignVariation(TDesignVariation* variation) override;
    void load() override;
    void save() override {}
    void ElementsDeleted(const std::vector<int>& codes) override;
    void ElementsAdded() override;
    void DetailApplied() override;
    void ShowNoZones() override;

    // The roof selection changed: the detail and the skylight list follow it.
    void RoofsSelected();
    // Deletes from their roofs the gathered skylights marked as removed.
    void PurgeRemovedSkylights();
    void LoadSkylightList();

    TfrmElmRoofs* Roofs() const { return list_; }
    TfrmElmRoof* Detail() const { return detail_; }
    TfrmElmSkylights* Skylights() const { return skylights_; }
    TElmRoof* SingleRoof() const { return singleRoof_; }

protected:
    void RowSelected() override { RoofsSelected(); }

private:
    TElmRoofs* shownRoofs() const { return static_cast<TElmRoofs*>(Elements.get()); }
    std::vector<TElmRoof*> SelectedRoofs() const;

    TfrmElmRoofs* list_;
    TfrmElmRoof* detail_;
    TfrmElmSkylights* skylights_;
    std::unique_ptr<TElmSkylights> gathered_;  // the skylights shown; owns none
    TElmRoof* singleRoof_ = nullptr;
};

}  // namespace zor
