#pragma once
// One detail over several selected objects: the first object sets each control, a later one whose
// value differs blanks it, so a control shows a value only when every selected object shares it.
// A blank control is left out when the detail is written back, so the objects keep their own values.
// Blank is, per control kind: an empty spin field or edit, a drop-down list without a selection
// (index -1), a grey check box (partly checked), a radio pair with neither button checked.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <optional>

namespace zor {

class TSpinField;

// ---- loading: First is true for the first selected object
void MergeSpin(TSpinField* field, double value, bool first);
void MergeText(QLineEdit* edit, const QString& text, bool first);
void MergeCombo(QComboBox* list, int index, bool first);
// The box turns grey when a later object differs; a click on the grey box makes it plainly checked,
// and from then on it toggles between checked and unchecked again.
void MergeCheck(QCheckBox* box, bool checked, bool first);
// `on` checked for a true value, `off` for a false one; neither when the objects differ.
void MergeRadioPair(QRadioButton* on, QRadioButton* off, bool value, bool first);

// Puts a control back to the plain state a single object shows (a check box not grey, not three-state).
void ClearMergedCheck(QCheckBox* box, bool checked);
// Unchecks both buttons of a pair (they are exclusive, so Qt would keep one checked).
void ClearRadioPair(QRadioButton* on, QRadioButton* off);

// ---- saving: nothing for a blank control
bool IsMergedBlank(const QWidget* control);
std::optional<bool> MergedCheck(const QCheckBox* box);
std::optional<bool> MergedRadioPair(const QRadioButton* on, const QRadioButton* off);
std::optional<int> MergedCombo(const QComboBox* list);

}  // namespace zor
