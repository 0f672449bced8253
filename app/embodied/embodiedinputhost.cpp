/*
 * Keeps the nine detail frames stacked in one panel and shows the one that matches the selected
 * input's kind. ShowInput remembers the input and kind and loads the frame; an Apply in a frame
 * passes through ApplyFromDetail and btnApplyClick to the page's OnApply callback. Writing the
 * fields into the model is a separate step, SaveInput. Unapplied changes are tracked both in the
 * host and in each frame, so the two have to be reset together.
 */
#include "embodied/embodiedinputhost.h"

#include <QVBoxLayout>

#include "building/designvariation.h"
#include "config/globals.h"
#include "embodied/embodiedinput.h"
#include "embodied/embodiedinputlists.h"
#include "embodied/embodiedtakeoff.h"

namespace zor {

namespace {

// The input of that code in the current variation's list, which is what the frames edit.
TEmbodiedInput* FoundAgain(const TEmbodiedInput* input) {
    // The code is read from the object passed in, so that pointer must still be alive; without a
    // variation, an input or a list the result is null.
    TDesignVariation* dv = Program().CurrentDV;
    TEmbodiedInputs* inputs = dv && input ? EmbodiedInputsOf(*dv) : nullptr;
    return inputs ? static_cast<TEmbodiedInput*>(inputs->getByBoCode(input->boCode)) : nullptr;
}

}  // namespace

TfrmEmbodiedInput::TfrmEmbodiedInput(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmEmbodiedInput"));
    setWidgetResizable(true);
    grpDetail = new QGroupBox(QStringLiteral("Input Details"), client());
    grpDetail->setObjectName(QStringLiteral("grpDetail"));
    pnlDetail = new QWidget(grpDetail);
    pnlDetail->setObjectName(QStringLiteral("pnlDetail"));
    frmEmbodiedSubfloor = new TfrmEmbodiedSubfloor(pnlDetail);
    frmEmbodiedSlabOnGround = new TfrmEmbodiedSlabOnGround(pnlDetail);
    frmEmbodiedFramingRoof = new TfrmEmbodiedFraming(pnlDetail, "frmEmbodiedFramingRoof", eitRoofFraming);
    frmEmbodiedFramingFloor = new TfrmEmbodiedFraming(pnlDetail, "frmEmbodiedFramingFloor", eitFloorFraming);
    frmEmbodiedFramingWall = new TfrmEmbodiedFraming(pnlDetail, "frmEmbodiedFramingWall", eitWallFraming);
    frmEmbodiedIntDoor = new TfrmEmbodiedIntDoor(pnlDetail);
    frmEmbodiedStaircase = new TfrmEmbodiedStaircase(pnlDetail);
    frmEmbodiedWindow = new TfrmEmbodiedWindow(pnlDetail);
    frmEmbodiedOther = new TfrmEmbodiedOther(pnlDetail);
    // DetailFrame uses the kind as index into this array, so the order must follow the kind
    // numbers: kind 4, wall framing, finds the fifth entry.
    frames_ = {frmEmbodiedSubfloor,    frmEmbodiedSlabOnGround, frmEmbodiedFramingRoof,
               frmEmbodiedFramingFloor, frmEmbodiedFramingWall,  frmEmbodiedIntDoor,
               frmEmbodiedStaircase,   frmEmbodiedWindow,       frmEmbodiedOther};
    auto* stack = new QVBoxLayout(pnlDetail);
    stack->setContentsMargins(0, 0, 0, 0);
    for (TfrmEmbodiedInputDetail* frame : frames_) {
        stack->addWidget(frame);
        frame->hide();
        frame->SetOnApply([this] { ApplyFromDetail(); });
    }
    auto* inGroup = new QVBoxLayout(grpDetail);
    inGroup->setContentsMargins(0, 0, 0, 0);
    inGroup->addWidget(pnlDetail);
    auto* fill = new QVBoxLayout(client());
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(grpDetail);
}

TfrmEmbodiedInputDetail* TfrmEmbodiedInput::DetailFrame(int kind) const {
    // The initial kind_ of -1 gives null here, so callers do nothing to a frame before the first
    // ShowInput.
    return kind >= 0 && kind < static_cast<int>(frames_.size()) ? frames_[static_cast<size_t>(kind)] : nullptr;
}

void TfrmEmbodiedInput::HideDetailFrames() {
    for (TfrmEmbodiedInputDetail* frame : frames_) frame->hide();
}

void TfrmEmbodiedInput::ShowInput(TEmbodiedInput* input, int kind) {
    input_ = input;
    kind_ = kind;
    HideDetailFrames();
    if (TfrmEmbodiedInputDetail* frame = DetailFrame(kind)) {
        // Disabled first, so the frame stays that way when the input is not found.
        DisableControls(frame);
        frame->show();
        if (TEmbodiedInput* found = FoundAgain(input)) {
            EnableControls(frame);
            frame->LoadData(found);
            // Comes after EnableControls and LoadData so that neither can undo the lock on these
            // two fields.
            if (frame == frmEmbodiedWindow) {
                frmEmbodiedWindow->editConstruction->setReadOnly(true);
                frmEmbodiedWindow->spinPanes->setEnabled(false);
            }
        } else {
            frame->Input = nullptr;
            frame->ClearData();
        }
        // Reset last, because filling or clearing the fields may itself have marked the frame as
        // changed.
        frame->Dirty = false;
    }
    dirty_ = false;
    UpdateButtons();
}

void TfrmEmbodiedInput::SaveInput(TEmbodiedInput* input) {
    TEmbodiedInput* found = FoundAgain(input);
    if (!found) return;
    // The frame is chosen by the input's own kind, not by kind_, so the values come from the right
    // frame whatever is shown. The host's dirty_ is left as it is.
    if (TfrmEmbodiedInputDetail* frame = DetailFrame(found->eiElement)) {
        frame->SaveData(found);
        frame->Dirty = false;
        frame->UpdateButtons();
    }
}

void TfrmEmbodiedInput::ClearInput() {
    // The input itself may be gone (deleted): the kind it was shown with is enough.
    if (TfrmEmbodiedInputDetail* frame = DetailFrame(kind_)) frame->ClearData();
}

bool TfrmEmbodiedInput::Dirty() const {
    const TfrmEmbodiedInputDetail* frame = DetailFrame(kind_);
    return dirty_ || (frame && frame->Dirty);
}

void TfrmEmbodiedInput::ClearDirty() {
    dirty_ = false;
    for (TfrmEmbodiedInputDetail* frame : frames_) {
        frame->Dirty = false;
        frame->UpdateButtons();
    }
}

void TfrmEmbodiedInput::UpdateButtons() {
    if (TfrmEmbodiedInputDetail* frame = DetailFrame(kind_)) frame->UpdateButtons();
}

void TfrmEmbodiedInput::ApplyIfDirty() {
    if (Dirty()) btnApplyClick();
}

void TfrmEmbodiedInput::ApplyFromDetail() {
    // Unlike ApplyIfDirty, this needs a shown input but no unapplied changes.
    if (input_) btnApplyClick();
}

void TfrmEmbodiedInput::btnApplyClick() {
    if (!OnApply) return;
    // Set before the callback, so the page already sees the data as changed while it applies.
    // Neither dirty flag is cleared here.
    Program().DataChanged = true;
    OnApply();
    UpdateButtons();
}

void TfrmEmbodiedInput::DataWasChanged() {
    // Field changes caused by loading are not edits and must not mark the data as changed.
    if (Program().IsLoading) return;
    dirty_ = true;
    Program().DataChanged = true;
    UpdateButtons();
}

EmbodiedInputFrames MakeEmbodiedInputEditors(QWidget* master, QWidget* detail) {
    EmbodiedInputFrames frames;
    const std::array<TfrmEmbodiedInputList*, 9> lists = MakeEmbodiedInputLists(master);
    for (size_t kind = 0; kind < lists.size(); ++kind) frames.Lists[kind] = lists[kind];
    frames.Host = new TfrmEmbodiedInput(detail);
    return frames;
}

namespace {

// Nothing reads this constant; its initialisation runs the registration at start, before a page
// asks for its frames.
const bool registered = RegisterEmbodiedInputFrames(MakeEmbodiedInputEditors);

}  // namespace

}  // namespace zor
