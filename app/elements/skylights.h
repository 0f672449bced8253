#pragma once
// The skylights and roof windows of the roof page: the list beside the roof detail, which creates,
// copies, cuts, pastes and deletes them in the selected roof or roofs, and the Edit dialog, whose
// detail edits the selected elements of one kind. The fields the detail enables follow the kind
// (core/building/skylightrules.h); the dialog refuses a selection that mixes kinds.
//
// The list never owns an element: it shows a list the roof content gathers (one roof's skylights or
// those of every selected roof); New and Paste put new elements into the one selected roof's own
// skylight list (OwnerList), and Cut and Delete delete them from their roofs at once.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "building/roof.h"
#include "building/skylight.h"
#include "elements/elementdetail.h"
#include "elements/elementdlg.h"
#include "elements/elementlist.h"

namespace zor {

class TCnsGlazeds;

class TfrmElmSkylights : public TfrmExternalElements {
    Q_OBJECT
public:
    enum {
        colZone, colRoof, colName, colType, colConstruction, colArea, colAzimuth, colPitch, colZoneLit, colIndoor,
        colOutdoor, colShaftType, colShaftLength, colReflectance, colResistance, colDiffuser, colVented, colInsect,
        colCount
    };

    explicit TfrmElmSkylights(QWidget* parent = nullptr);

    // ---- what the roof content gives
    TCnsGlazeds* SkylightConstructions = nullptr;
    TCnsGlazeds* RoofWindowConstructions = nullptr;
    TElmRoofs* Roofs = nullptr;         // the roofs the content lists, for the pitch and azimuth of New
    TElmRoof* CurrentRoof = nullptr;    // the one selected roof; none for several
    int ZoneCode = -1;                  // the shown zone; -1 every zone
    // Run after the list changed the model (New, Paste, Cut, Delete, Edit): the roofs' net areas.
    void SetOnChanged(std::function<void()> changed) { onChanged_ = std::move(changed); }

    // The position of the element's roof among the roofs of its zone, from 1; -1 when not found.
    int RoofNumber(const TElmSkylight& element) const;
    void EnableEdit(bool on);
    // The selected rows hold more than one kind.
    bool HasMixedTypes() const;
    // The element the last confirmed Edit left as the template of New, while it exists.
    TElmSkylight* Template() const;

    void RemoveAccelerators() override;
    void LoadRows() override;
    void LoadSelectedRows() override;
    void LoadRow(TElement* element) override;

    void btnNewClick() override;
    void btnCutClick() override;
    void btnPasteClick() override;
    void btnDeleteClick() override;
    void btnHelpClick() override;
    void btnEditClick();

    QPushButton* btnEdit;
    QLabel* lblTitle;

protected:
    std::unique_ptr<TElements> MakeKindList() const override;
    std::unique_ptr<TElement> CopyPasted(TElement& read) override;
    int& RememberedRow() override;

private:
    void Changed() {
        if (onChanged_) onChanged_();
    }
    // Deletes the elements from the roofs that hold them.
    void DeleteFromRoofs(const std::vector<int>& codes);
    TElmSkylight* FindInRoofs(int code) const;
    void ShowOppositeCheck(int x, int y);

    std::function<void()> onChanged_;
    int templateCode_ = -1;
};

class TfrmElmSkylight : public TfrmExternalElement {
    Q_OBJECT
public:
    explicit TfrmElmSkylight(QWidget* parent = nullptr);

    TCnsGlazeds* SkylightConstructions = nullptr;
    TCnsGlazeds* RoofWindowConstructions = nullptr;
    TZones* Zones = nullptr;

    void EnableDetail() override;
    void LoadFromMaster() override;
    void LoadDetail(TElement* element) override;
    void SaveDetail(TElement* element) override;
    void ClearDetail() override;
    void btnCancelClick() override;
    void UpdateOpening() override { UpdateOpeningState(); }
    bool OpeningAllowed() override { return true; }

    void SetTypeState(TSkylightType type);
    // Disables the openable field for an element over a roof space or sub-floor, and while the
    // kinds differ; it never enables it.
    void UpdateOpeningState();
    // The reflectance of the shaft of the construction the box shows: 0.75 rectangular, 0.9 tubular.
    float DefaultShaftReflectance() const;
    TElmSkylight* CurrentElement() const { return current_; }
    bool TypesDiffer() const { return typesDiffer_; }

    void cmbTypeChange();
    void cmbConstructionChange();

    QLabel *lblName, *lblType, *lblZoneLit, *lblOutdoorShading, *lblShaftType, *lblShaftLength, *lblShaftLengthUnit,
        *lblShaftReflectance, *lblShaftResistance, *lblShaftResistanceUnit, *lblDiffuser, *lblVented, *lblInsectScreens,
        *lblCloseable;
    QLineEdit *edtName, *edtShaftType;
    QComboBox *cmbType, *cmbZoneLit, *cboOutdoorShading;
    TSpinField *spnShaftLength, *spnShaftReflectance, *spnShaftResistance;
    QCheckBox *chkDiffuser, *chkVented;

private:
    void ApplyEnables();
    TCnsGlazeds* ListOfKind(TSkylightType type) const;
    TSkylightType TypeShown() const;

    TElmSkylight* current_ = nullptr;
    bool typesDiffer_ = false;
    int typeTag_ = -1;  // the type-box index the detail last stood at
    int loaded_ = 0;
    // The enables of the kind shown, put back after the base enables every control.
    bool roofWindowShown_ = false;
};

class TfrmElmSkylightDlg : public TfrmElementDlg {
    Q_OBJECT
public:
    explicit TfrmElmSkylightDlg(QWidget* parent = nullptr);

protected:
    // OK writes the detail without an Apply (no embodied-CO2 check); a value outside its field's
    // range keeps the dialog open.
    void btnOkClick() override;
};

}  // namespace zor
