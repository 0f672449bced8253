#pragma once
// The seam between the Embodied page's Input page and the frames that show the inputs: one list
// frame per input kind (roof and wall framing share one) in the page's master panel, and the
// detail host in its detail panel, which shows the selected input in the detail frame of its kind.
// The page does everything that touches more than one frame (what a selection, an Apply, New or
// Delete does to the model) through these two interfaces; the frames report back through the
// callbacks the page sets. A maker registered with RegisterEmbodiedInputFrames builds them; until
// one is, the page uses a host that says the editor is not in this version, and no lists.
#include <QString>
#include <array>
#include <functional>

class QWidget;

namespace zor {

class TDesignVariation;
class TEmbodiedInput;
class TEmbodiedInputs;

// One input list frame. It shows the inputs of its kind (for the shared framing list, of the
// variation's EmbodiedInputKind) and remembers its row in the variation's EmbodiedListRows.
class EmbodiedInputList {
public:
    virtual ~EmbodiedInputList() = default;
    virtual QWidget* Frame() = 0;

    // Given before every load.
    virtual void SetInputs(TEmbodiedInputs* inputs, TDesignVariation* variation) = 0;
    // Refills the grid, then selects the remembered row (a row past the end becomes row 1) and
    // runs the row-selected callback.
    virtual void LoadRows() = 0;
    // The input of the first selected row; null when none.
    virtual TEmbodiedInput* SelectedInput() const = 0;
    // Moves to the last data row as a click would (pending edits applied first, the row callback
    // follows).
    virtual void SelectLastRow() = 0;
    // The selected row no longer holds its input (it has been deleted).
    virtual void ForgetSelectedInput() = 0;
    virtual void SetDeleteEnabled(bool enabled) = 0;

    std::function<void()> OnRowSelected;   // after the selection changed
    std::function<void()> OnCellSelected;  // before the selection moves: the host applies pending edits
    std::function<void()> OnNew;
    std::function<void()> OnDelete;
};

// The detail host: the nine detail frames, one shown at a time.
class EmbodiedInputHost {
public:
    virtual ~EmbodiedInputHost() = default;
    virtual QWidget* Frame() = 0;

    // Shows the input (found again by its code in the current variation's inputs) in the frame of
    // the kind, enabled; without an input, that frame cleared and disabled. Not dirty afterwards.
    virtual void ShowInput(TEmbodiedInput* input, int kind) = 0;
    // The frame of the input's own kind into the input, when that frame holds unapplied changes.
    virtual void SaveInput(TEmbodiedInput* input) = 0;
    // Clears the frame of the shown input's kind.
    virtual void ClearInput() = 0;
    virtual void HideDetailFrames() = 0;
    // The frame shown holds unapplied changes.
    virtual bool Dirty() const = 0;
    virtual void ClearDirty() = 0;
    // Apply (the apply callback) when dirty.
    virtual void ApplyIfDirty() = 0;

    // The page's InputApplied.
    std::function<void()> OnApply;
};

// What a maker builds: the list of each kind (nullptr for a kind without one; the framing kinds 2
// and 4 may give the same list) inside master, and the host inside detail. The page owns nothing
// here beyond the widgets' parents.
struct EmbodiedInputFrames {
    std::array<EmbodiedInputList*, 9> Lists{};
    EmbodiedInputHost* Host = nullptr;
};
using EmbodiedInputFramesMaker = std::function<EmbodiedInputFrames(QWidget* master, QWidget* detail)>;

// The maker every Embodied page made afterwards uses; an empty one puts the stand-in back.
bool RegisterEmbodiedInputFrames(EmbodiedInputFramesMaker maker);
EmbodiedInputFrames MakeEmbodiedInputFrames(QWidget* master, QWidget* detail);

// The stand-in host's text.
inline const QString kEmbodiedInputEditorMissing = QStringLiteral("The editor of embodied inputs is not in this version.");

}  // namespace zor
