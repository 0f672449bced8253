#pragma once
// The program-wide copy, cut and paste state of the editors. It only ever disables: with nothing
// to paste every registered Paste button is switched off; each editor enables its own button when
// the clipboard holds its format. Buttons are held weakly, so one deleted without unregistering is
// simply passed over.
#include <QAbstractButton>
#include <QPointer>
#include <cstdint>
#include <vector>

namespace zor {

class TZorPasteCtrl {
public:
    enum : std::uint8_t { psNothing = 0, psCopied = 1, psCut = 2, psPasted = 3 };

    // Adds the button once, then applies the current state to it.
    void RegisterPasteButton(QAbstractButton* button);
    void UnregisterPasteButton(QAbstractButton* button);
    // State 0 disables every registered button; 1 to 3 leave them as they are. Always stored.
    void SetState(std::uint8_t state);

    std::uint8_t State() const { return state_; }
    // The registered buttons that still exist.
    std::vector<QAbstractButton*> Buttons() const;

private:
    std::vector<QPointer<QAbstractButton>> buttons_;
    std::uint8_t state_ = psNothing;
};

// The one paste control, made and freed with the main window; null outside its life.
extern TZorPasteCtrl*& PasteCtrl;
void CreatePasteCtrl();
void FreePasteCtrl();

}  // namespace zor
