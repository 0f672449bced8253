#pragma once
// The Input page's detail host: the nine detail frames of the embodied inputs, one shown at a time,
// and the way an Apply in any of them reaches the page.
#include <QGroupBox>
#include <array>

#include "common/zorbase.h"
#include "embodied/embodiedinputdetails.h"
#include "embodied/embodiedinputframes.h"

namespace zor {

class TfrmEmbodiedInput : public TfrmZorBase, public EmbodiedInputHost {
    Q_OBJECT
public:
    explicit TfrmEmbodiedInput(QWidget* parent);

    QWidget* Frame() override { return this; }
    void ShowInput(TEmbodiedInput* input, int kind) override;
    void SaveInput(TEmbodiedInput* input) override;
    void ClearInput() override;
    void HideDetailFrames() override;
    bool Dirty() const override;
    void ClearDirty() override;
    void ApplyIfDirty() override;

    void UpdateButtons();
    // A detail frame's Apply.
    void ApplyFromDetail();
    void btnApplyClick();
    void DataWasChanged();
    // The frame of a kind; null outside 0..8.
    TfrmEmbodiedInputDetail* DetailFrame(int kind) const;
    TEmbodiedInput* ShownInput() const { return input_; }
    int ShownKind() const { return kind_; }

    QGroupBox* grpDetail;
    QWidget* pnlDetail;
    TfrmEmbodiedSubfloor* frmEmbodiedSubfloor;
    TfrmEmbodiedSlabOnGround* frmEmbodiedSlabOnGround;
    TfrmEmbodiedFraming *frmEmbodiedFramingRoof, *frmEmbodiedFramingFloor, *frmEmbodiedFramingWall;
    TfrmEmbodiedIntDoor* frmEmbodiedIntDoor;
    TfrmEmbodiedStaircase* frmEmbodiedStaircase;
    TfrmEmbodiedWindow* frmEmbodiedWindow;
    TfrmEmbodiedOther* frmEmbodiedOther;

private:
    std::array<TfrmEmbodiedInputDetail*, 9> frames_{};
    TEmbodiedInput* input_ = nullptr;
    int kind_ = -1;
    bool dirty_ = false;
};

// The lists of every kind inside master and this host inside detail; registered with the page at
// start.
EmbodiedInputFrames MakeEmbodiedInputEditors(QWidget* master, QWidget* detail);

}  // namespace zor
