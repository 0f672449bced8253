/*
 * Keeps a list of weakly held Paste buttons and disables them when there is nothing to paste.
 * Registering a button reapplies the stored state, so a late one is treated like the rest.
 */
#include "common/pastectrl.h"

#include <algorithm>

#include "main/shellcontext.h"

namespace zor {

// A reference to the shell's own pointer, so creating and freeing through this name changes what
// the shell holds.
TZorPasteCtrl*& PasteCtrl = Shell().PasteCtrl;

void TZorPasteCtrl::RegisterPasteButton(QAbstractButton* button) {
    if (!button) return;
    std::erase_if(buttons_, [](const QPointer<QAbstractButton>& b) { return b.isNull(); });
    if (std::none_of(buttons_.begin(), buttons_.end(), [button](const auto& b) { return b == button; }))
        buttons_.emplace_back(button);
    SetState(state_);
}

void TZorPasteCtrl::UnregisterPasteButton(QAbstractButton* button) {
    std::erase_if(buttons_, [button](const QPointer<QAbstractButton>& b) { return b.isNull() || b == button; });
}

void TZorPasteCtrl::SetState(std::uint8_t state) {
    state_ = state;
    if (state != psNothing) return;
    for (const QPointer<QAbstractButton>& b : buttons_)
        if (b) b->setEnabled(false);
}

std::vector<QAbstractButton*> TZorPasteCtrl::Buttons() const {
    std::vector<QAbstractButton*> out;
    for (const QPointer<QAbstractButton>& b : buttons_)
        if (b) out.push_back(b.data());
    return out;
}

void CreatePasteCtrl() {
    FreePasteCtrl();
    PasteCtrl = new TZorPasteCtrl;
}

void FreePasteCtrl() {
    delete PasteCtrl;
    // The null makes a repeated call harmless, as deleting null does nothing.
    PasteCtrl = nullptr;
}

}  // namespace zor
