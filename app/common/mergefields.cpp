/*
 * Folds the values of several objects into one set of controls and reads the result back. The
 * merge functions run once per object, the first one with first set, because the control itself
 * remembers the value so far. Once blank, a control stays blank for the remaining objects.
 */
#include "common/mergefields.h"

#include "common/loadingscope.h"
#include "common/spinfield.h"

namespace zor {

namespace {
// The box leaves its grey state on the user's click and stops cycling through it.
void EndGreyOnClick(QCheckBox* box) {
    constexpr const char* wired = "zorMergeClickWired";
    // MergeCheck comes here for every object, so the property keeps the handler from being
    // connected twice to one box.
    if (box->property(wired).toBool()) return;
    box->setProperty(wired, true);
    QObject::connect(box, &QCheckBox::clicked, box, [box] {
        // Qt's three-state cycle goes from grey to checked; the click has already made that move.
        if (box->isTristate()) {
            const bool checked = box->checkState() != Qt::Unchecked;
            box->setTristate(false);
            box->setChecked(checked);
        }
    });
}
}  // namespace

void MergeSpin(TSpinField* field, double value, bool first) {
    if (first) {
        field->SetValue(value);
        return;
    }
    if (field->IsBlank()) return;
    // The field's own formatting decides whether the values differ as shown.
    const QString shown = field->Text();
    // Writing the value is only a trial and still fires change handlers, so the loading flag is
    // held until the text is settled.
    LoadingScope loading;
    field->SetValue(value);
    if (field->Text() != shown) field->SetText(QString());
}

void MergeText(QLineEdit* edit, const QString& text, bool first) {
    if (first)
        edit->setText(text);
    else if (edit->text() != text)
        edit->clear();
}

void MergeCombo(QComboBox* list, int index, bool first) {
    if (first)
        list->setCurrentIndex(index);
    else if (list->currentIndex() != index)
        list->setCurrentIndex(-1);
}

void ClearMergedCheck(QCheckBox* box, bool checked) {
    box->setTristate(false);
    box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void MergeCheck(QCheckBox* box, bool checked, bool first) {
    EndGreyOnClick(box);
    if (first) {
        ClearMergedCheck(box, checked);
        return;
    }
    if (box->checkState() == Qt::PartiallyChecked) return;
    if (box->isChecked() != checked) {
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
    }
}

void ClearRadioPair(QRadioButton* on, QRadioButton* off) {
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted for
    // the two calls and then put back as it was found.
    const bool onExclusive = on->autoExclusive(), offExclusive = off->autoExclusive();
    on->setAutoExclusive(false);
    off->setAutoExclusive(false);
    on->setChecked(false);
    off->setChecked(false);
    on->setAutoExclusive(onExclusive);
    off->setAutoExclusive(offExclusive);
}

void MergeRadioPair(QRadioButton* on, QRadioButton* off, bool value, bool first) {
    // The chosen button is checked before the other is unchecked, as Qt would not uncheck the last
    // checked button of an exclusive pair.
    if (first) {
        (value ? on : off)->setChecked(true);
        (value ? off : on)->setChecked(false);
        return;
    }
    // A cleared pair matches neither value, since one of its buttons would have to be checked, so
    // it stays cleared.
    if (on->isChecked() != value || off->isChecked() != !value) ClearRadioPair(on, off);
}

bool IsMergedBlank(const QWidget* control) {
    if (auto* spin = qobject_cast<const TSpinField*>(control)) return spin->IsBlank();
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text().isEmpty();
    if (auto* list = qobject_cast<const QComboBox*>(control)) return list->currentIndex() < 0;
    if (auto* box = qobject_cast<const QCheckBox*>(control)) return box->checkState() == Qt::PartiallyChecked;
    // Other kinds of control count as filled. A lone radio button lands here too, because its
    // blank state shows only in the pair.
    return false;
}

std::optional<bool> MergedCheck(const QCheckBox* box) {
    if (box->checkState() == Qt::PartiallyChecked) return std::nullopt;
    return box->checkState() == Qt::Checked;
}

std::optional<bool> MergedRadioPair(const QRadioButton* on, const QRadioButton* off) {
    if (on->isChecked() == off->isChecked()) return std::nullopt;
    return on->isChecked();
}

std::optional<int> MergedCombo(const QComboBox* list) {
    if (list->currentIndex() < 0) return std::nullopt;
    return list->currentIndex();
}

}  // namespace zor
