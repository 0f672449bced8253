#pragma once
// What the settings dialogs share: spin fields made from their limits, the value a spin field holds
// once it is kept inside its range, and a tab order given as one list of controls.
#include <QString>
#include <initializer_list>

#include "common/spinfield.h"

class QLabel;
class QWidget;

namespace zor {

struct SpinLimits {
    int decimals;
    double minValue, maxValue, step;
    int maxLength;  // characters that can be typed, at least those of the range's ends; 0 no limit
};

TSpinField* MakeSpinField(QWidget* parent, const QString& name, const SpinLimits& limits);

// A text typed outside the field's range (or half a number) is brought back into it, as leaving
// the field would: a dialog closed with OK while the caret is still in the field stores a value the
// field can hold. A blank text stays blank.
void KeepInRange(TSpinField* field);
// The field's number kept inside its range (a blank field gives the nearest end to 0).
double RangedValue(TSpinField* field);

// A spin field whose number carries no fixed decimals: it shows 3 as "3" and 2.5 as "2.5"; up to
// four decimals can be typed.
class TFreeSpinField : public TSpinField {
    Q_OBJECT
public:
    explicit TFreeSpinField(QWidget* parent = nullptr);
    void SetNumber(double value);
    void stepBy(int steps) override;
    void fixup(QString& input) const override;

private:
    double clamped(double value) const;
};

// Tab order through the controls in the order given.
void ChainTabOrder(std::initializer_list<QWidget*> controls);

// A label for a control: Alt with the label's underlined letter goes to the control.
QLabel* MakeLabel(QWidget* parent, const QString& text, QWidget* buddy = nullptr);

}  // namespace zor
