#pragma once
// TfrmBlockingFactors: the twelve monthly blocking factors (whole percentages, 100 = opaque) of a
// shading scheme or of an external screen, in a one-row grid with a button that copies January into
// every month. The frame holds only the cells' text; its owner reads and writes the values.
#include <functional>

#include "common/zorbase.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zor {

class TSortGrid;

class TfrmBlockingFactors : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmBlockingFactors(QWidget* parent = nullptr);
    ~TfrmBlockingFactors() override;

    // Month 1..12. An empty cell reads as 0.
    int GetFactor(int Month) const;
    void SetFactor(int Month, int Value);
    void ClearFactors();
    void SetAllHundred();
    void EnableFactors();
    void DisableFactors();
    // "Copy Jan" 10 pixels below the grid, left-aligned with it.
    void PlaceCopyJanBelow();
    // "Copy Jan" 10 pixels right of the grid, vertically centred on it.
    void PlaceCopyJanRight();

    // Called with the frame when a digit is typed into a month.
    void SetOnChange(std::function<void(TfrmBlockingFactors*)> callback) { onChange_ = std::move(callback); }
    // Called when Enter is pressed in the grid, after the cell was brought into range.
    void SetOnEnter(std::function<void()> callback) { onEnter_ = std::move(callback); }

    void btnCopyJanClick();

    // The December-reached flag of the Tab rule, shared by every frame.
    static bool DecemberReached();

    QGroupBox* gbFactors;
    TSortGrid* sgBlockingFactor;
    QPushButton* btnCopyJan;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void shapeEditor(QLineEdit& editor);
    // Whether a typed key may reach a cell: digits only.
    bool keyPressAllowed(QObject* watched, const QString& text, int key);
    void tabArrived();
    void cellValidate(int col, std::string& newValue);
    void layoutButton();

    enum class ButtonPlace { Below, Right };
    ButtonPlace place_ = ButtonPlace::Below;
    std::function<void(TfrmBlockingFactors*)> onChange_;
    std::function<void()> onEnter_;
};

}  // namespace zor
