#pragma once
// The detail frame of every element kind: below the element list it shows what the selected
// elements have in common and writes changes back into all of them at once. A control shows a
// value only when every selected element shares it; a blank control (an empty field, a list
// without a selection, a grey box, a radio pair with neither button) leaves each element's own
// value when the detail is saved.
//
// A kind derives from TfrmElement (or TfrmExternalElement), hides the controls it does not use,
// sets the group's caption and gives:
//   OpeningAllowed  whether the shown elements may have an opening area (the zone it tests);
//   its own fields  rows added to Fields (filled, merged and written with the base's), each control
//                   given to WatchChanges so that an edit marks the detail changed.
// Row i + 1 selected in MasterGrid means element i of Elements is edited: the list frame shows the
// list unsorted, one element per row.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <vector>

#include "building/element.h"
#include "common/binding.h"
#include "common/spinfield.h"
#include "common/zorbase.h"
#include "sortgrid.h"

namespace zor {

class TConstructions;
class TDesignVariation;
class TShadings;

class TfrmElement : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmElement(QWidget* parent = nullptr);

    // ---- what the content gives before each load
    void SetDesignVariation(TDesignVariation* variation) { designVariation_ = variation; }
    TDesignVariation* DesignVariation() const { return designVariation_; }
    TElements* Elements = nullptr;           // the list the list frame shows (never owned here)
    TConstructions* Constructions = nullptr;  // the kind's constructions, in the combo's order
    TSortGrid* MasterGrid = nullptr;          // the list frame's grid, whose selected rows are edited
    int CurrentIndex = 0;                     // list index of the element being loaded or saved
    bool FirstLoad = false;                   // while the first selected element is loaded
    int HelpContext = 0;                      // the kind's help topic; 0 none

    // The content refreshes the list's rows.
    std::function<void()> OnDetailApplied;

    // Hides (true) or shows the Apply, Cancel and Help buttons; the edit dialogs hide them.
    void HideButtons(bool hide);
    bool ButtonsHidden() const { return buttonsHidden_; }

    // The edits not yet applied.
    bool Changed() const { return changed_; }

    // ---- the kind's operations
    virtual void EnableDetail();
    virtual void DisableDetail();
    // The controls from every selected element, unchanged afterwards.
    virtual void LoadFromMaster();
    // One element into the controls: the first sets them, a later one blanks those it differs in.
    virtual void LoadDetail(TElement* element);
    // Every control that is not blank into each selected element, once none refuses its value;
    // false when one refused (it said why and has the focus; nothing was written).
    virtual bool saveToMaster();
    // Every control that is not blank into one element.
    virtual void SaveDetail(TElement* element);
    virtual void ClearDetail();
    // Apply and Cancel enabled as flag; Help always.
    virtual void ToggleButtons(bool flag);
    virtual void UpdateOpening() { EnableOpening(OpeningAllowed()); }
    // The opening field, the closeable box and the controlled/permanent pair enabled as flag;
    // without an opening the field shows "0.00", so the next save writes an opening of 0, and
    // neither radio button is checked.
    virtual void EnableOpening(bool flag);
    virtual bool OpeningAllowed() = 0;

    // ---- the buttons
    // Writes the detail into the selected elements, then runs the embodied change check. The
    // outcome is left in Program().DialogResult: 1 written, 2 refused (an edit dialog stays open).
    virtual void btnApplyClick();
    // Drops the edits: the selection is loaded again.
    virtual void btnCancelClick() { LoadFromMaster(); }
    virtual void btnHelpClick();
    // The Apply the Apply button runs, then Apply and Cancel disabled: Enter in any field.
    void EditKeyDown();
    // The apply-if-changed the list frame asks for before the user moves to another row.
    void ApplyIfChanged() {
        if (changed_) btnApplyClick();
    }

    // The elements whose rows are selected in MasterGrid, in list order.
    std::vector<TElement*> SelectedElements() const;

    QWidget *pnlLeft, *pnlRight, *pnlTop, *pnlBottom;
    QGroupBox* grpDetail;
    QWidget* pnlDetail;
    QWidget* pnlButtons;
    QPushButton *btnApply, *btnCancel, *btnHelp;
    QLabel *lblConstruction, *lblArea, *lblAreaUnit, *lblLength, *lblLengthUnit, *lblHeight, *lblHeightUnit,
        *lblOpening, *lblOpeningUnit;
    QComboBox* cmbConstruction;
    TSpinField *spnArea, *spnLength, *spnHeight, *spnOpening;
    QCheckBox* chkCloseable;
    QWidget* pnlOpeningIsControlled;
    QRadioButton *rbControlled, *rbPermanent;
    QCheckBox* chkInsectScreens;

protected:
    // The kind's change handler: nothing while loading; else the detail is changed, the results no
    // longer hold and Apply and Cancel are enabled.
    void DataChanged();
    // Connects the control's change event to DataChanged.
    void WatchChanges(QWidget* control);
    void SetChanged(bool changed) { changed_ = changed; }
    // Says a range message for the field and gives it the focus back.
    void ShowRangeMessage(TSpinField* field, const std::string& message);
    // The kind's own steps at the end of LoadFromMaster, before the opening rule.
    virtual void LoadKindSteps() {}
    // The grid of the detail's rows, for the kinds that place their own controls on it.
    QGridLayout* fieldGrid() const { return fieldGrid_; }

    // The fields in saving order: construction, area, height, length, opening, closeable,
    // controlled/permanent, insect screens, then the kind's.
    FieldBinding<TElement> Fields;

private:
    void spnAreaInvalidEntry();
    void spnLengthInvalidEntry();
    void spnHeightInvalidEntry();
    // The first field whose value lies outside its range, with its message; none when all fit.
    std::optional<std::pair<TSpinField*, std::string>> OutOfRange() const;
    std::string RangeMessageOf(const TSpinField* field) const;
    // The construction list and each shown field, box and radio button.
    void SetDetailEnabled(bool enabled);

    TDesignVariation* designVariation_ = nullptr;
    QGridLayout* fieldGrid_ = nullptr;
    bool changed_ = false;
    bool buttonsHidden_ = false;
};

// The detail of the external kinds (walls, roofs and their openings): azimuth with its compass
// point, pitch and fixed shade besides the base's controls.
class TfrmExternalElement : public TfrmElement {
    Q_OBJECT
public:
    explicit TfrmExternalElement(QWidget* parent = nullptr);

    TShadings* Shadings = nullptr;  // the variation's shading schemes

    void LoadDetail(TElement* element) override;
    void SaveDetail(TElement* element) override;
    void ClearDetail() override;

    static std::string AzimuthToCompassPoint(double value);

    QLabel *lblAzimuth, *lblAzimuthUnit, *lblAzimuthDir, *lblPitch, *lblPitchUnit, *lblFixedShade;
    TSpinField *spnAzimuth, *spnPitch;
    QComboBox* cmbFixedShade;

private:
    void spnAzimuthChange();
};

}  // namespace zor
