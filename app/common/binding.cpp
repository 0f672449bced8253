/*
 * Moves one published property between a model object and a Qt control: the property is looked up
 * by name in the object's class information, and the control type together with the property kind
 * picks the accessor. Filling and merging run through one routine and differ only in a flag, while
 * writing back makes the same choice in the other direction. A spin field pairs with Float or
 * Integer and a line edit with String; any other pairing throws InternalError.
 */
#include "common/binding.h"

#include "platform/errors.h"

namespace zor {

namespace {
// An unknown name throws here, so callers use the reference without a null test.
const PropInfo& boundProperty(const Component& object, const char* name) {
    const PropInfo* prop = object.GetClassInfo().FindProperty(name);
    if (!prop) throw InternalError(object.GetClassInfo().Name() + " publishes no property " + name);
    return *prop;
}

[[noreturn]] void cannotShow(const PropInfo& prop) {
    throw InternalError(std::string("no field binding for the property ") + prop.name);
}

// Shows the property in the control: first as one object's value, else merged with what it shows.
void showProperty(QWidget* control, const Component& object, const char* name, bool first) {
    const PropInfo& prop = boundProperty(object, name);
    if (auto* spin = qobject_cast<TSpinField*>(control)) {
        if (prop.kind == PropKind::Float)
            MergeSpin(spin, GetFloatProp(object, prop), first);
        else if (prop.kind == PropKind::Integer)
            MergeSpin(spin, static_cast<double>(GetOrdProp(object, prop)), first);
        else
            cannotShow(prop);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (prop.kind != PropKind::String) cannotShow(prop);
        MergeText(edit, ToQ(GetStrProp(object, prop)), first);
    } else {
        cannotShow(prop);
    }
}
}  // namespace

void FillFromProperty(QWidget* control, const Component& object, const char* name) {
    showProperty(control, object, name, true);
}

void MergeFromProperty(QWidget* control, const Component& object, const char* name) {
    showProperty(control, object, name, false);
}

void WriteToProperty(QWidget* control, Component& object, const char* name) {
    const PropInfo& prop = boundProperty(object, name);
    if (auto* spin = qobject_cast<TSpinField*>(control)) {
        // SpinNumber brings the field's text into range before reading it, so a write can change
        // what the control shows. An Integer property then drops the fraction toward zero: 2.9 is
        // stored as 2.
        if (prop.kind == PropKind::Float)
            SetFloatProp(object, prop, FieldBinding<Component>::SpinNumber<float>(spin));
        else if (prop.kind == PropKind::Integer)
            SetOrdProp(object, prop, FieldBinding<Component>::SpinNumber<int>(spin));
        else
            cannotShow(prop);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (prop.kind != PropKind::String) cannotShow(prop);
        SetStrProp(object, prop, ToStd(edit->text()));
    } else {
        cannotShow(prop);
    }
}

}  // namespace zor
