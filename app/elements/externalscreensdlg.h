#pragma once
// The external screens of a wall: one frame per screen (sizes in millimetres and the twelve monthly
// blocking factors) and the modal dialog that holds three of them. The frames show and write the
// wall detail's holder screens only; the detail copies the holders into the walls.
#include <QGroupBox>
#include <array>
#include <functional>

#include "common/spinfield.h"
#include "common/zorbase.h"
#include "common/zorbasedlg.h"

namespace zor {

class TExternalScreen;
class TfrmBlockingFactors;

class TfrmElmExternalScreen : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmElmExternalScreen(QWidget* parent = nullptr);

    // The holder shown (not owned); none shows the cleared fields and saves nothing.
    TExternalScreen* Screen = nullptr;

    void LoadScreen();
    void SaveScreen();
    // Every size "0", every month "100".
    void ClearScreen();
    // Enter in one of the five sizes.
    void SetOnEnter(std::function<void()> callback) { onEnter_ = std::move(callback); }

    // Empty: neither a height nor a width.
    bool IsEmpty() const;
    // Exactly one of height and width is given.
    bool HalfGiven() const;

    TSpinField *spnHeight, *spnWidth, *spnDistance, *spnHorizontalOffset, *spnVerticalOffset;
    QWidget* pnlFactor;
    TfrmBlockingFactors* frmFactors;

private:
    std::function<void()> onEnter_;
};

class TfrmElmExternalScreensDlg : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    explicit TfrmElmExternalScreensDlg(QWidget* parent = nullptr);

    void LoadScreens();
    void SaveScreens();
    // False, after saying why, when a screen has only one of height and width, or when the
    // screens are not filled in order; sets AllEmpty either way.
    bool CheckScreens();
    // Enter in a screen's sizes closes with OK once the screens pass the check.
    void EnterPressed();

    bool AllEmpty = false;
    std::array<QGroupBox*, 3> grpScreens{};
    std::array<TfrmElmExternalScreen*, 3> frmScreens{};

protected:
    // Closing with OK is refused while the check fails.
    void btnOkClick() override;
};

}  // namespace zor
