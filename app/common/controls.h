#pragma once
// The widget kit of the editors and dialogs: the one pair of text converters, the named controls
// every window makes (edits, lists, buttons, group boxes, check boxes, labels, spin fields from their
// limits), rows of label, control and unit in a grid, and a tab order given as one list.
#include <QString>
#include <initializer_list>
#include <string>

#include "common/spinfield.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zor {

// Model text (UTF-8) to and from the widgets' text.
inline QString ToQ(const std::string& text) { return QString::fromStdString(text); }
inline std::string ToStd(const QString& text) { return text.toStdString(); }

QLineEdit* MakeEdit(QWidget* parent, const char* name);
// A drop-down list that offers only its entries.
QComboBox* MakeList(QWidget* parent, const char* name);
// A 75 x 25 push button that Enter does not press unless it has the focus.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption);
QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption);
QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption);

// A label for a control and the control on one row of a grid, at the column given (the label there,
// the control spanning `span` columns after it).
void AddField(QGridLayout* grid, int row, int column, const QString& caption, QWidget* control, int span = 1);
// The next row of a grid: its label (none for an empty caption), the control and, when given, its
// unit. Returns the row.
int AddRow(QGridLayout* grid, const QString& caption, QWidget* control, const QString& unit = {});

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
