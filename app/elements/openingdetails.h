#pragma once
// The details of the openings, shown in the edit dialog under the list of the selected windows,
// doors or opaque louvres: what the selected openings have in common, written back into each of
// them on OK. A blank control (an empty field, a list or gap group without a selection, a grey box)
// leaves each opening's own value. Area, azimuth, pitch and closeable are shown only.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

#include "elements/elementdetail.h"

namespace zor {

class TElmExternalWall;

// What the three kinds share: name, the wall's shading, head height, horizontal offset, openable
// percentage, weather stripping and gap size.
class TfrmOpeningDetail : public TfrmExternalElement {
    Q_OBJECT
public:
    explicit TfrmOpeningDetail(QWidget* parent = nullptr);

    bool OpeningAllowed() override { return true; }
    void UpdateOpening() override;
    void EnableDetail() override;
    void ClearDetail() override;
    void LoadDetail(TElement* element) override;
    void SaveDetail(TElement* element) override;

    // Several openings are loaded (the name is then neither shown nor written).
    bool MultipleSelection() const { return multiple_; }
    // The gap size selected; -1 none.
    int GapIndex() const;
    void SetGapIndex(int index);

    QLabel *lblName, *lblWallShadedBy, *lblHeadHeight, *lblHeadHeightUnit, *lblHorizontalOffset;
    QLineEdit *edtName, *edtWallShadedBy;
    TSpinField *spnHeadHeight, *spnHorizontalOffset;
    QCheckBox* chkWeatherStripped;
    QGroupBox* grpGapSize;
    QRadioButton *rbSmall, *rbMedium, *rbLarge;
    QLabel* lblOpenableType;
    QComboBox* cmbOpenableType;

protected:
    // The kind's fields.
    virtual float HeadHeight(const TElement& e) const = 0;
    virtual void SetHeadHeight(TElement& e, float metres) const = 0;
    virtual float HorizontalOffset(const TElement& e) const = 0;
    virtual void SetHorizontalOffset(TElement& e, float metres) const = 0;
    virtual int OpenablePercent(const TElement& e) const = 0;
    virtual void SetOpenablePercent(TElement& e, int percent) const = 0;
    virtual bool WeatherStripped(const TElement& e) const = 0;
    virtual void SetWeatherStripped(TElement& e, bool on) const = 0;
    virtual int GapSize(const TElement& e) const = 0;
    virtual void SetGapSize(TElement& e, int gap) const = 0;
    virtual int ParentWallCode(const TElement& e) const = 0;
    // Whether the weather stripping and the gap are written (the louvres' are hidden and kept).
    virtual bool SavesWeatherStripping() const { return true; }
    // Whether the kind chooses a fixed shade of its own (windows); the others keep theirs.
    virtual bool ChoosesFixedShade() const { return false; }

    void LoadKindSteps() override;
    // The weather-stripping box was set: a checked (or grey) box leaves no gap selected; a box the
    // user unchecks selects "Medium".
    virtual void chkWeatherStrippedClick();
    void grpGapSizeClick();

private:
    // The wall the opening belongs to, through its zone among the variation's zones; the model's
    // internal error message when either is missing.
    TElmExternalWall* WallOf(const TElement& e) const;

    QButtonGroup* gapButtons_;
    bool multiple_ = false;
    bool wallShadeShown_ = false;  // a wall's scheme is in edtWallShadedBy
    bool greyAllowed_ = false;     // the loaded openings differ in their weather stripping
};

class TfrmElmWindow : public TfrmOpeningDetail {
    Q_OBJECT
public:
    explicit TfrmElmWindow(QWidget* parent = nullptr);

    // Run after every load and when the edits are given up (the wall detail refreshes its schemes).
    void SetOnLoaded(std::function<void()> callback) { onLoaded_ = std::move(callback); }
    // The hint of the openable field: the typical value for one window, none for several.
    void UpdateOpenableHint();
    // The typical openable percentage of the type, height and width shown; 0 when no row applies.
    int TypicalOpenable() const;

    void ClearDetail() override;
    // The typical-value question for one window, the head-height check, then the base Apply.
    void btnApplyClick() override;
    void btnCancelClick() override;

    QLabel *lblWindowType, *lblIndoorCovering, *lblOutdoorCovering;
    QComboBox *cmbWindowType, *cmbIndoorCovering, *cmbOutdoorCovering;

protected:
    float HeadHeight(const TElement& e) const override;
    void SetHeadHeight(TElement& e, float metres) const override;
    float HorizontalOffset(const TElement& e) const override;
    void SetHorizontalOffset(TElement& e, float metres) const override;
    int OpenablePercent(const TElement& e) const override;
    void SetOpenablePercent(TElement& e, int percent) const override;
    bool WeatherStripped(const TElement& e) const override;
    void SetWeatherStripped(TElement& e, bool on) const override;
    int GapSize(const TElement& e) const override;
    void SetGapSize(TElement& e, int gap) const override;
    int ParentWallCode(const TElement& e) const override;
    bool ChoosesFixedShade() const override { return true; }
    void LoadKindSteps() override;

private:
    void NotifyLoaded() {
        if (onLoaded_) onLoaded_();
    }
    std::function<void()> onLoaded_;
};

class TfrmElmDoor : public TfrmOpeningDetail {
    Q_OBJECT
public:
    explicit TfrmElmDoor(QWidget* parent = nullptr);
    void btnApplyClick() override;

protected:
    float HeadHeight(const TElement& e) const override;
    void SetHeadHeight(TElement& e, float metres) const override;
    float HorizontalOffset(const TElement& e) const override;
    void SetHorizontalOffset(TElement& e, float metres) const override;
    int OpenablePercent(const TElement& e) const override;
    void SetOpenablePercent(TElement& e, int percent) const override;
    bool WeatherStripped(const TElement& e) const override;
    void SetWeatherStripped(TElement& e, bool on) const override;
    int GapSize(const TElement& e) const override;
    void SetGapSize(TElement& e, int gap) const override;
    int ParentWallCode(const TElement& e) const override;
};

class TfrmElmOpaqueLouvre : public TfrmOpeningDetail {
    Q_OBJECT
public:
    explicit TfrmElmOpaqueLouvre(QWidget* parent = nullptr);
    void btnApplyClick() override;

protected:
    float HeadHeight(const TElement& e) const override;
    void SetHeadHeight(TElement& e, float metres) const override;
    float HorizontalOffset(const TElement& e) const override;
    void SetHorizontalOffset(TElement& e, float metres) const override;
    int OpenablePercent(const TElement& e) const override;
    void SetOpenablePercent(TElement& e, int percent) const override;
    bool WeatherStripped(const TElement& e) const override;
    void SetWeatherStripped(TElement& e, bool on) const override;
    int GapSize(const TElement& e) const override;
    void SetGapSize(TElement& e, int gap) const override;
    int ParentWallCode(const TElement& e) const override;
    bool SavesWeatherStripping() const override { return false; }
};

}  // namespace zor
