#pragma once
// Field binding: a window lists its fields once, as a table of {control, model member or published
// property, decimals and range (the spin field's limits), exit rule}, and the table does the rest:
//   Fill      every control from the model, under a LoadingScope;
//   Write     every field checked first (the first refusal says why, takes the focus and nothing
//             is written), then every field written back in table order;
//   Wire      each control's change signal (see app/README.md) calls the window's handler unless
//             IsLoading is set, and marks the table changed.
//   FillMerged / WriteMerged   the same over several selected objects (common/mergefields.h):
//             the first object sets a control, a later one that differs blanks it, and a blank
//             control is not written, so each object keeps its own value there.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QString>
#include <cmath>
#include <functional>
#include <type_traits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/controls.h"
#include "common/loadingscope.h"
#include "common/mergefields.h"
#include "common/spinfield.h"
#include "objects/properties.h"
#include "platform/userinterface.h"

namespace zor {

// What a field does with a value it cannot hold when it is written back.
enum class ExitRule {
    // Written as it stands.
    None,
    // A spin field's text is brought into its range (half a number to the nearest end), as leaving
    // the field would.
    KeepInRange,
    // The write is refused with the field's message.
    Refuse,
};

// Why a field refuses its value: the message box's caption and text.
struct FieldRefusal {
    std::string Caption;
    std::string Text;
};

template <class Model>
struct BoundField {
    QWidget* Control = nullptr;
    ExitRule Rule = ExitRule::None;
    std::function<void(const Model&)> Fill;
    // Refusal of the control's value; none when it can be written.
    std::function<std::optional<FieldRefusal>()> Check;
    std::function<void(Model&)> Write;
    // A later selected object: blank the control when its value differs. Without it a field shows
    // the first object's value.
    std::function<void(const Model&)> Merge = {};
    // The control is blank: a merged write leaves the objects' value alone.
    std::function<bool()> Blank = {};
};

template <class Model>
class FieldBinding {
public:
    using Field = BoundField<Model>;

    // ---- the table's rows ----

    // A text edit and a string member.
    FieldBinding& Text(QLineEdit* edit, std::string Model::*member) {
        return Add({edit, ExitRule::None, [edit, member](const Model& m) { edit->setText(ToQ(m.*member)); }, {},
                    [edit, member](Model& m) { m.*member = ToStd(edit->text()); },
                    [edit, member](const Model& m) { MergeText(edit, ToQ(m.*member), false); },
                    [edit] { return IsMergedBlank(edit); }});
    }
    // A spin field and a number member: the field's limits are its decimals and range; the value
    // written is kept inside the range. Integer members take the number with its fraction dropped.
    template <class Number>
    FieldBinding& Spin(TSpinField* field, Number Model::*member) {
        return Spin<Number>(field, [member](const Model& m) { return m.*member; },
                            [member](Model& m, Number value) { m.*member = value; });
    }
    // The same through the model's getter and setter (a setter with side effects).
    template <class Number>
    FieldBinding& Spin(TSpinField* field, std::function<Number(const Model&)> get,
                       std::function<void(Model&, Number)> set) {
        return Add({field, ExitRule::KeepInRange, [field, get](const Model& m) { field->SetValue(get(m)); }, {},
                    [field, set](Model& m) { set(m, SpinNumber<Number>(field)); },
                    [field, get](const Model& m) { MergeSpin(field, static_cast<double>(get(m)), false); },
                    [field] { return field->IsBlank(); }});
    }
    // A control and a published property of the model's class, by name, through the class's
    // property table (its setter and all): a spin field for a number property (kept in range; an
    // integer property takes the number with its fraction dropped), a text edit for a string one.
    FieldBinding& Property(QWidget* control, const char* name) {
        return Add({control, qobject_cast<TSpinField*>(control) ? ExitRule::KeepInRange : ExitRule::None,
                    [control, name](const Model& m) { FillFromProperty(control, m, name); }, {},
                    [control, name](Model& m) { WriteToProperty(control, m, name); },
                    [control, name](const Model& m) { MergeFromProperty(control, m, name); },
                    [control] { return IsMergedBlank(control); }});
    }
    // A check box and a Boolean member.
    FieldBinding& Check(QCheckBox* box, bool Model::*member) {
        return Check(box, std::function<bool(const Model&)>([member](const Model& m) { return m.*member; }),
                     std::function<void(Model&, bool)>([member](Model& m, bool value) { m.*member = value; }));
    }
    // The same through a getter and a setter. A grey box (the objects differ) writes nothing.
    FieldBinding& Check(QCheckBox* box, std::function<bool(const Model&)> get, std::function<void(Model&, bool)> set) {
        return Add({box, ExitRule::None, [box, get](const Model& m) { ClearMergedCheck(box, get(m)); }, {},
                    [box, set](Model& m) {
                        if (std::optional<bool> checked = MergedCheck(box)) set(m, *checked);
                    },
                    [box, get](const Model& m) { MergeCheck(box, get(m), false); },
                    [box] { return IsMergedBlank(box); }});
    }
    // A drop-down list and an item index (-1 none). No selection (the objects differ) writes nothing.
    FieldBinding& Combo(QComboBox* list, std::function<int(const Model&)> get, std::function<void(Model&, int)> set) {
        return Add({list, ExitRule::None, [list, get](const Model& m) { list->setCurrentIndex(get(m)); }, {},
                    [list, set](Model& m) {
                        if (std::optional<int> index = MergedCombo(list)) set(m, *index);
                    },
                    [list, get](const Model& m) { MergeCombo(list, get(m), false); },
                    [list] { return IsMergedBlank(list); }});
    }
    // Two radio buttons for one Boolean: `on` for true, `off` for false. Neither checked (the
    // objects differ) writes nothing. Changes are wired through `on`, whose toggle every choice fires.
    FieldBinding& RadioPair(QRadioButton* on, QRadioButton* off, std::function<bool(const Model&)> get,
                            std::function<void(Model&, bool)> set) {
        return Add({on, ExitRule::None, [on, off, get](const Model& m) { MergeRadioPair(on, off, get(m), true); }, {},
                    [on, off, set](Model& m) {
                        if (std::optional<bool> value = MergedRadioPair(on, off)) set(m, *value);
                    },
                    [on, off, get](const Model& m) { MergeRadioPair(on, off, get(m), false); },
                    [on, off] { return !MergedRadioPair(on, off).has_value(); }});
    }
    // Any other field: its own fill, refusal and write.
    FieldBinding& Add(Field field) {
        fields_.push_back(std::move(field));
        return *this;
    }

    // ---- what the table does ----

    void Fill(const Model& model) const {
        LoadingScope loading;
        for (const Field& f : fields_)
            if (f.Fill) f.Fill(model);
    }

    // The selected objects into the controls: the first sets each control, a later one blanks the
    // controls whose value it does not share (a field without a merge rule shows the first's).
    void FillMerged(const std::vector<const Model*>& objects) const {
        LoadingScope loading;
        for (const Field& f : fields_)
            for (std::size_t i = 0; i < objects.size(); ++i) {
                if (i == 0) {
                    if (f.Fill) f.Fill(*objects[0]);
                } else if (f.Merge) {
                    f.Merge(*objects[i]);
                }
            }
    }

    // Every field that is not blank into each object, once none refuses; false after saying why.
    bool WriteMerged(const std::vector<Model*>& objects) const {
        if (!ReportRefusal()) return false;
        for (const Field& f : fields_) {
            if (!f.Write || (f.Blank && f.Blank())) continue;
            for (Model* object : objects) f.Write(*object);
        }
        changed_ = false;
        return true;
    }

    // The first field that refuses its value, with why; none when every field can be written.
    std::optional<std::pair<QWidget*, FieldRefusal>> Refusal() const {
        for (const Field& f : fields_)
            if (f.Check)
                if (std::optional<FieldRefusal> refusal = f.Check()) return std::make_pair(f.Control, *refusal);
        return std::nullopt;
    }

    // Every field into the model, once none refuses; false after saying why (nothing written).
    bool Write(Model& model) const {
        if (!ReportRefusal()) return false;
        for (const Field& f : fields_)
            if (f.Write) f.Write(model);
        changed_ = false;
        return true;
    }

    // Each control's change event calls the handler, unless the program is loading; a change by
    // the user marks the table changed.
    void Wire(QObject* context, std::function<void(QWidget*)> handler) {
        for (const Field& f : fields_) {
            QWidget* control = f.Control;
            auto changed = [this, control, handler] {
                if (Program().IsLoading) return;
                changed_ = true;
                if (handler) handler(control);
            };
            if (auto* edit = qobject_cast<QLineEdit*>(control))
                QObject::connect(edit, &QLineEdit::textChanged, context, changed);
            else if (auto* spin = qobject_cast<TSpinField*>(control))
                QObject::connect(spin, &TSpinField::textChanged, context, changed);
            else if (auto* list = qobject_cast<QComboBox*>(control))
                QObject::connect(list, &QComboBox::activated, context, changed);
            else if (auto* check = qobject_cast<QCheckBox*>(control))
                // stateChanged, not toggled: leaving the grey state for checked keeps the box
                // "checked" to Qt, so only the state change tells it.
                QObject::connect(check, &QCheckBox::stateChanged, context, changed);
            else if (auto* box = qobject_cast<QAbstractButton*>(control))
                QObject::connect(box, &QAbstractButton::toggled, context, changed);
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
                QObject::connect(memo, &QPlainTextEdit::textChanged, context, changed);
        }
    }

    bool Changed() const { return changed_; }
    void SetChanged(bool changed) { changed_ = changed; }
    const std::vector<Field>& Fields() const { return fields_; }

    template <class Number>
    static Number SpinNumber(TSpinField* field) {
        const double value = RangedValue(field);
        if constexpr (std::is_integral_v<Number>)
            return static_cast<Number>(std::trunc(value));
        else
            return static_cast<Number>(value);
    }

private:
    // Says why the first refusing field refuses and gives it the focus; false when one refuses.
    bool ReportRefusal() const {
        auto refusal = Refusal();
        if (!refusal) return true;
        UI().MessageDlg(refusal->second.Caption, refusal->second.Text, MsgDlgType::Error, mbOK);
        QWidget* control = refusal->first;
        if (control && control->isVisible() && control->isEnabled()) control->setFocus(Qt::OtherFocusReason);
        return false;
    }

    std::vector<Field> fields_;
    mutable bool changed_ = false;
};

// A control from and to a published property of the object (InternalError naming a property the
// object's class does not publish, or a control that cannot show its kind).
void FillFromProperty(QWidget* control, const Component& object, const char* name);
void WriteToProperty(QWidget* control, Component& object, const char* name);
// A later selected object's property: the control is blanked when it shows another value.
void MergeFromProperty(QWidget* control, const Component& object, const char* name);

}  // namespace zor
