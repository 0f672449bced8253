/*
 * Creates the named, parented widgets that windows are built from and lays them out in grid rows,
 * and keeps the numbers of spin fields inside their limits. Text is repaired first, through the
 * field's own validate and fixup, and the number is read and clamped after that. Throughout the
 * clamping code, equal minimum and maximum mean that there is no limit. The free spin field
 * replaces the fixed decimals with the shortest text of the number.
 */
#include "common/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/toolkit.h"

namespace zor {

namespace {
// Used both for what can be typed and for the rounding in fixup; the two must agree, or fixup
// could produce text the field rejects.
constexpr int kFreeDecimals = 4;

// Fifteen significant digits hide binary noise and drop trailing zeros: 0.1 + 0.2 shows as "0.3".
QString shortestText(double value) {
    // QString::number writes in the C locale whatever the user's locale is.
    return QString::number(value, 'g', 15);
}
}  // namespace

TSpinField* MakeSpinField(QWidget* parent, const QString& name, const SpinLimits& limits) {
    auto* field = new TSpinField(parent);
    field->setObjectName(name);
    field->SetDecimals(limits.decimals);
    field->SetRange(limits.minValue, limits.maxValue);
    field->SetIncrement(limits.step);
    // The length limit holds back typing only: it never cuts the text of a number inside the range,
    // which the field's fixed decimals can make longer than the limit ("0.00001" at 5 decimals).
    int length = limits.maxLength;
    // A limit of 0 skips the loop, which would otherwise turn "no limit" into one. For -100 to 100
    // at 2 decimals, "-100.00" needs 7 characters, so a limit of 5 is raised to 7.
    if (length > 0)
        for (double end : {limits.minValue, limits.maxValue})
            length = std::max(length, static_cast<int>(FormatFixed(end, limits.decimals).size()));
    field->SetMaxLength(length);
    return field;
}

void KeepInRange(TSpinField* field) {
    QString text = field->Text();
    int pos = 0;
    // Acceptable text is left exactly as typed. validate may alter its arguments, so it works on a
    // copy.
    if (field->validate(text, pos) == QValidator::Acceptable) return;
    field->fixup(text);
    field->SetText(text);
}

double RangedValue(TSpinField* field) {
    KeepInRange(field);
    const double value = field->Value();
    // Without this test an unlimited field, whose ends are equal, would have every number clamped
    // to that one value.
    if (field->MinValue() == field->MaxValue()) return value;
    return std::clamp(value, field->MinValue(), field->MaxValue());
}

TFreeSpinField::TFreeSpinField(QWidget* parent) : TSpinField(parent) {
    SetDecimals(kFreeDecimals);
    SetNumber(0.0);
}

double TFreeSpinField::clamped(double value) const {
    if (MinValue() == MaxValue()) return value;
    return std::clamp(value, MinValue(), MaxValue());
}

// Goes through SetText rather than SetValue, so the field's fixed decimals are not added to the
// number.
void TFreeSpinField::SetNumber(double value) { SetText(shortestText(clamped(value))); }

void TFreeSpinField::stepBy(int steps) {
    // SetNumber clamps the result: from 9.5 with a step of 1 and a range of 0 to 10, one step up
    // gives 10.
    SetNumber(Value() + steps * Increment());
    lineEdit()->selectAll();
}

void TFreeSpinField::fixup(QString& input) const {
    bool ok = false;
    const double value = input.trimmed().toDouble(&ok);
    // Rounded to the decimals that can be typed, so the text the field keeps is one it accepts.
    const double scale = std::pow(10.0, kFreeDecimals);
    input = ok && std::isfinite(value) ? shortestText(std::round(clamped(value) * scale) / scale) : QString();
}

void ChainTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        // Qt takes the order in pairs, so A, B, C is set as A to B and then B to C.
        if (previous) QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    if (buddy) label->setBuddy(buddy);
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QComboBox* MakeList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    return list;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setFixedSize(75, 25);
    return button;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

void AddField(QGridLayout* grid, int row, int column, const QString& caption, QWidget* control, int span) {
    grid->addWidget(MakeLabel(grid->parentWidget(), caption, control), row, column);
    grid->addWidget(control, row, column + 1, 1, span);
}

int AddRow(QGridLayout* grid, const QString& caption, QWidget* control, const QString& unit) {
    QWidget* parent = grid->parentWidget();
    // Read before anything is added, since adding the control would raise the count. An empty
    // QGridLayout already reports one row, so the first row added to it is row 1.
    const int row = grid->rowCount();
    if (!caption.isEmpty()) grid->addWidget(MakeLabel(parent, caption, control), row, 0);
    grid->addWidget(control, row, 1);
    if (!unit.isEmpty()) grid->addWidget(new QLabel(unit, parent), row, 2);
    return row;
}

}  // namespace zor
