#pragma once
// The lower half of every construction type's content: the layer frame above the construction
// detail, and the Apply, Cancel and Help buttons that commit or discard the edits of both. Leaving
// the Constructions page runs ApplyPending and reads ApplyRefused, so a construction whose layers
// fail the check keeps the page open.
#include <QFrame>
#include <QPushButton>
#include <functional>

#include "common/zorbase.h"
#include "constructions/construction.h"

namespace zor {

class ConstructionDetailFrame;
class TFrmConstructionLayersNonGlazing;

// A layer frame other than the opaque grid (the glazed layer list): saved and reloaded whole.
class LayerListFrame {
public:
    virtual ~LayerListFrame() = default;
    virtual void saveToMaster() = 0;
    virtual void LoadFromMaster() = 0;
};

// The help context of a construction type's editor; 0 for no help.
int ConstructionHelpContext(int ConstructionType);

class TfrmConstructionDetail : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmConstructionDetail(QWidget* parent = nullptr);

    // The opaque grid, or a widget that is a LayerListFrame.
    void SetLayerFrame(QWidget* Frame);
    void SetConstructionFrame(ConstructionDetailFrame* Frame);
    void setupMisc() {}

    void btnApplyClick();
    void btnCancelClick();
    void btnHelpClick();
    // Apply whether or not the button is enabled (the page being left).
    void ApplyPending() { btnApplyClick(); }
    void EnableApplyCancel();
    void DisableApplyCancel();

    bool ApplyRefused = false;
    int ConstructionType = ctExternalWall;
    // The embodied-CO2 change check after a saved Apply; the program's own unless replaced.
    std::function<void()> EmbodiedChangeCheck;

    QFrame* pnlDetails;
    QFrame* pnlClient;
    QFrame* pnlBottom;
    QFrame* pnlButtons;
    QPushButton* btnApply;
    QPushButton* btnCancel;
    QPushButton* btnHelp;

private:
    QWidget* layerWidget_ = nullptr;
    TFrmConstructionLayersNonGlazing* grid_ = nullptr;
    LayerListFrame* layerList_ = nullptr;
    ConstructionDetailFrame* detail_ = nullptr;
};

}  // namespace zor
