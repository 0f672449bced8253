/*
 * Implements the run-time access to published properties: checked reads and writes through a table
 * entry, the building of each class's table, and the look-up of classes by name. A read or write
 * first confirms that the entry belongs to the object's class, then that the accessor exists, then
 * checks the value, and only then calls the stored accessor. Tables are filled while a class's
 * ClassInfo is built, parent first, since a child copies its parent's finished entries. Look-ups
 * by class name go through a process-wide registry that is completed on first use, and objects are
 * created from the factory found there.
 */
#include "objects/properties.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "platform/paths.h"

namespace zor {

const char* KindName(PropKind kind) {
    switch (kind) {
        case PropKind::Integer: return "tkInteger";
        case PropKind::Enumeration:
        case PropKind::Boolean: return "tkEnumeration";
        case PropKind::Float: return "tkFloat";
        case PropKind::String: return "tkLString";
        case PropKind::Set: return "tkSet";
        case PropKind::StringList:
        case PropKind::Class: return "tkClass";
    }
    // Reached only when kind holds a number outside the enumeration, since the switch has a case
    // for each declared kind.
    return "tkUnknown";
}

// The index found is also the ordinal value, because value i has name i. With duplicate names the
// first one wins.
int PropInfo::FindValueName(std::string_view valueName) const {
    for (std::size_t i = 0; i < valueNames.size(); ++i)
        if (SameText(valueNames[i], valueName)) return static_cast<int>(i);
    return -1;
}

namespace detail {
void ThrowRange(const std::string& propName, const std::string& detail) {
    throw RangeError("Property " + propName + ": " + detail);
}
}  // namespace detail

namespace {

// The accessors cast the object to the declaring class with an unchecked static_cast, so this test
// must come before any of them runs. An inherited entry still names the ancestor in declaredIn,
// which is why descendants pass.
void CheckTarget(const Component& obj, const PropInfo& prop) {
    if (prop.declaredIn == nullptr || !obj.GetClassInfo().InheritsFrom(*prop.declaredIn))
        throw InternalError("Internal error: property " + prop.name + " does not belong to class " + obj.ClassName());
}

// Never returns, so callers can use it as a guard and go on to call the accessor on the next line.
[[noreturn]] void NoAccessor(const Component& obj, const PropInfo& prop, const char* what) {
    throw InternalError("Internal error: " + obj.ClassName() + "." + prop.name + " - " + what);
}

}  // namespace

std::int64_t GetOrdProp(const Component& obj, const PropInfo& prop) {
    CheckTarget(obj, prop);
    if (!prop.getOrd) NoAccessor(obj, prop, "not an ordinal property");
    return prop.getOrd(obj);
}

// The kind is tested before the accessor so that a property of another kind is not reported as
// read-only. Nothing is written unless the value has passed the check for its kind.
void SetOrdProp(Component& obj, const PropInfo& prop, std::int64_t value) {
    CheckTarget(obj, prop);
    if (!prop.IsOrdinal()) NoAccessor(obj, prop, "not an ordinal property");
    if (!prop.setOrd) NoAccessor(obj, prop, "property is read-only");
    switch (prop.kind) {
        case PropKind::Integer:
            if (value < prop.minValue || value > prop.maxValue)
                detail::ThrowRange(prop.name, std::to_string(value) + " is out of range");
            break;
        case PropKind::Boolean:
        case PropKind::Enumeration:
            if (value < 0 || value >= static_cast<std::int64_t>(prop.valueNames.size()))
                detail::ThrowRange(prop.name, std::to_string(value) + " is not a value of " + prop.typeName);
            break;
        case PropKind::Set: {
            const std::size_t n = prop.valueNames.size();
            // Any bit at or above the member count is refused: with 3 members, 7 >> 3 is 0 and
            // passes, while 8 >> 3 is 1 and raises RangeError. From 63 members on, a non-negative
            // value has no bit left to refuse, and skipping the shift keeps its distance below the
            // 64-bit width.
            if (value < 0 || (n < 63 && (static_cast<std::uint64_t>(value) >> n) != 0))
                detail::ThrowRange(prop.name, "set holds members that " + prop.typeName + " does not have");
            break;
        }
        default: break;
    }
    prop.setOrd(obj, value);
}

double GetFloatProp(const Component& obj, const PropInfo& prop) {
    CheckTarget(obj, prop);
    if (!prop.getFloat) NoAccessor(obj, prop, "not a float property");
    return prop.getFloat(obj);
}

void SetFloatProp(Component& obj, const PropInfo& prop, double value) {
    CheckTarget(obj, prop);
    if (prop.kind != PropKind::Float) NoAccessor(obj, prop, "not a float property");
    if (!prop.setFloat) NoAccessor(obj, prop, "property is read-only");
    // The model never holds a NaN or an infinity, nor a number its Single cannot keep: from a file
    // it would reach every sum and the engine's cards.
    const bool fits = prop.floatType != FloatType::Single || std::fabs(value) <= std::numeric_limits<float>::max();
    if (!std::isfinite(value) || !fits) {
        char text[64];
        std::snprintf(text, sizeof text, "%g", value);
        throw RangeError("Property " + prop.name + ": " + text + " is not a finite " + prop.typeName);
    }
    prop.setFloat(obj, value);
}

std::string GetStrProp(const Component& obj, const PropInfo& prop) {
    CheckTarget(obj, prop);
    if (!prop.getString) NoAccessor(obj, prop, "not a string property");
    return prop.getString(obj);
}

void SetStrProp(Component& obj, const PropInfo& prop, const std::string& value) {
    CheckTarget(obj, prop);
    if (prop.kind != PropKind::String) NoAccessor(obj, prop, "not a string property");
    if (!prop.setString) NoAccessor(obj, prop, "property is read-only");
    prop.setString(obj, value);
}

std::vector<std::string> GetStringsProp(const Component& obj, const PropInfo& prop) {
    CheckTarget(obj, prop);
    if (!prop.getStrings) NoAccessor(obj, prop, "not a string list property");
    return prop.getStrings(obj);
}

void SetStringsProp(Component& obj, const PropInfo& prop, const std::vector<std::string>& value) {
    CheckTarget(obj, prop);
    if (prop.kind != PropKind::StringList) NoAccessor(obj, prop, "not a string list property");
    if (!prop.setStrings) NoAccessor(obj, prop, "property is read-only");
    prop.setStrings(obj, value);
}

Component* GetObjectProp(const Component& obj, const PropInfo& prop) {
    CheckTarget(obj, prop);
    if (!prop.getObject) NoAccessor(obj, prop, "not an object property");
    return prop.getObject(obj);
}

// Takes ownership of value even on failure: if the accessor refuses the object's class by
// throwing, the object is destroyed with the parameter. The class test itself sits in the accessor
// that PropertyBuilder::Object installs.
void SetObjectProp(Component& obj, const PropInfo& prop, std::unique_ptr<Component> value) {
    CheckTarget(obj, prop);
    if (!prop.setObject) NoAccessor(obj, prop, "property is read-only");
    prop.setObject(obj, std::move(value));
}

std::string GetEnumProp(const Component& obj, const PropInfo& prop) {
    // Integer and Set properties have an ordinal getter too, so the kind must be tested here;
    // GetOrdProp would let them through.
    if (prop.kind != PropKind::Enumeration && prop.kind != PropKind::Boolean)
        NoAccessor(obj, prop, "not an enumeration property");
    const std::int64_t v = GetOrdProp(obj, prop);
    // Getters return whatever the member holds, so the number is checked before it indexes the
    // names.
    if (v < 0 || v >= static_cast<std::int64_t>(prop.valueNames.size()))
        throw InternalError("Internal error: " + obj.ClassName() + "." + prop.name + " - value " + std::to_string(v) +
                            " is not a value of " + prop.typeName);
    return prop.valueNames[static_cast<std::size_t>(v)];
}

// Turns the name into its ordinal and leaves the write to SetOrdProp, which also checks the
// object's class and that the property is writable. For a Boolean, "true" gives index 1.
void SetEnumProp(Component& obj, const PropInfo& prop, std::string_view valueName) {
    if (prop.kind != PropKind::Enumeration && prop.kind != PropKind::Boolean)
        NoAccessor(obj, prop, "not an enumeration property");
    const int index = prop.FindValueName(valueName);
    if (index < 0) detail::ThrowRange(prop.name, "\"" + std::string(valueName) + "\" is not a value of " + prop.typeName);
    SetOrdProp(obj, prop, index);
}

bool IsDefaultValue(const Component& obj, const PropInfo& prop) {
    switch (prop.kind) {
        // Negative zero compares equal to 0.0 and so counts as the default.
        case PropKind::Float: return GetFloatProp(obj, prop) == 0.0;
        case PropKind::String: return GetStrProp(obj, prop).empty();
        case PropKind::StringList: return GetStringsProp(obj, prop).empty();
        case PropKind::Class: return GetObjectProp(obj, prop) == nullptr;
        // Without a declared default the answer is false and the getter is not called.
        default: return prop.hasDefault && GetOrdProp(obj, prop) == prop.defaultValue;
    }
}

void ResetToDefault(Component& obj, const PropInfo& prop) {
    if (!prop.IsStreamed()) return;
    switch (prop.kind) {
        case PropKind::Float: SetFloatProp(obj, prop, 0.0); break;
        case PropKind::String: SetStrProp(obj, prop, std::string()); break;
        case PropKind::StringList: SetStringsProp(obj, prop, {}); break;
        case PropKind::Class: break;
        default:
            // The default goes through the same range check as any other value, so one declared
            // outside the property's range raises RangeError here.
            if (prop.hasDefault) SetOrdProp(obj, prop, prop.defaultValue);
            break;
    }
}

// ---- ClassInfo ----

ClassInfo::ClassInfo(const char* name, const ClassInfo* parent, ComponentFactory factory)
    : name_(name), parent_(parent), factory_(factory) {
    // Copies the parent's entries as they stand now, so the parent's table must be complete before
    // a child is built. Properties added to the parent later would not reach the child.
    if (parent_)
        for (const PropInfo& p : parent_->properties_) AddProperty(p);
    ownStart_ = properties_.size();
}

void ClassInfo::AddProperty(PropInfo prop) {
    if (prop.name.empty() || FindProperty(prop.name) != nullptr)
        throw InternalError("Internal error: " + name_ + " - property \"" + prop.name + "\" declared twice");
    // The index is taken before the push_back, when the size is still the position the new entry
    // will get. Positions are kept rather than pointers because growing the vector moves its
    // entries; a pointer from FindProperty is likewise good only until the next AddProperty.
    byLowerName_.emplace(LowerCase(prop.name), properties_.size());
    properties_.push_back(std::move(prop));
}

const PropInfo* ClassInfo::FindProperty(std::string_view propName) const {
    auto it = byLowerName_.find(LowerCase(propName));
    return it == byLowerName_.end() ? nullptr : &properties_[it->second];
}

// Compares addresses, which works because each class has a single ClassInfo that cannot be copied.
// A class counts as inheriting from itself.
bool ClassInfo::InheritsFrom(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c != nullptr; c = c->parent_)
        if (c == &other) return true;
    return false;
}

bool ClassInfo::InheritsFrom(std::string_view className) const {
    for (const ClassInfo* c = this; c != nullptr; c = c->parent_)
        if (SameText(c->name_, className)) return true;
    return false;
}

std::unique_ptr<Component> ClassInfo::Create(Component* owner, bool init) const {
    if (!factory_) throw ComponentError("Cannot create an object of the abstract class " + name_);
    return factory_(owner, init);
}

const ClassInfo& Component::StaticClassInfo() {
    static ClassInfo info("TComponent", nullptr, nullptr);
    // This constructor does not call DescribeProperties, so the table is filled here, once, before
    // the first caller gets the reference. Descendants therefore start their tables with Name at
    // index 0 and Tag at index 1.
    static const bool built = [] {
        PropertyBuilder<Component> p(info);
        p.String("Name", &Component::Name).NotStored();
        p.Integer("Tag", &Component::Tag).Default(0);
        return true;
    }();
    (void)built;
    return info;
}

// ---- Registry ----

namespace {

struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const { return LowerCase(a) < LowerCase(b); }
};

// A local static is constructed on first call, so registrars running during static initialisation
// in other source files find the map ready whatever their order.
std::map<std::string, const ClassInfo*, NoCaseLess>& Registry() {
    static std::map<std::string, const ClassInfo*, NoCaseLess> registry;
    return registry;
}

// The registry of look-ups: complete with the core library's classes.
std::map<std::string, const ClassInfo*, NoCaseLess>& FullRegistry() {
    static const bool registered = (RegisterCoreClasses(), true);
    (void)registered;
    return Registry();
}

std::string DefaultText(const PropInfo& p) {
    if (p.kind == PropKind::Enumeration || p.kind == PropKind::Boolean) {
        if (p.defaultValue >= 0 && p.defaultValue < static_cast<std::int64_t>(p.valueNames.size()))
            return p.valueNames[static_cast<std::size_t>(p.defaultValue)];
    }
    if (p.kind == PropKind::Set) {
        std::string s = "[";
        // Lists the members whose bits are set: with names a, b, c a mask of 5 gives "[a,c]", and
        // 0 gives "[]".
        for (std::size_t i = 0; i < p.valueNames.size() && i < 63; ++i)
            if ((static_cast<std::uint64_t>(p.defaultValue) >> i) & 1u) {
                if (s.size() > 1) s += ",";
                s += p.valueNames[i];
            }
        return s + "]";
    }
    return std::to_string(p.defaultValue);
}

}  // namespace

// Stores the address, so info must live as long as the registry. Registering the same ClassInfo
// again does nothing; a different one whose name differs at most in case raises InternalError.
void RegisterClass(const ClassInfo& info) {
    // Uses Registry() and not FullRegistry(): a registration made while RegisterCoreClasses runs
    // would otherwise re-enter the initialisation of the static there, which is undefined
    // behaviour.
    auto [it, inserted] = Registry().emplace(info.Name(), &info);
    if (!inserted && it->second != &info)
        throw InternalError("Internal error: class " + info.Name() + " registered twice");
}

const ClassInfo* FindClassInfo(std::string_view className) {
    auto& registry = FullRegistry();
    auto it = registry.find(std::string(className));
    return it == registry.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> RegisteredClasses() {
    std::vector<const ClassInfo*> out;
    for (const auto& [name, info] : FullRegistry()) out.push_back(info);
    return out;
}

// An unknown name and an abstract class both raise ComponentError, with different texts.
std::unique_ptr<Component> CreateComponent(std::string_view className, Component* owner, bool init) {
    const ClassInfo* info = FindClassInfo(className);
    if (!info) throw ComponentError("Class " + std::string(className) + " not found");
    return info->Create(owner, init);
}

// For the root class this gives the heading "TComponent abstract", then "  Name: String tkLString
// RW not stored" and "  Tag: Integer tkInteger RW default 0".
std::string DescribePropertyTable(const ClassInfo& info) {
    std::string out = info.Name();
    if (info.Parent()) out += " (" + info.Parent()->Name() + ")";
    if (info.IsAbstract()) out += " abstract";
    out += "\n";
    for (const PropInfo& p : info.Properties()) {
        out += "  " + p.name + ": " + p.typeName + " " + KindName(p.kind) + " ";
        out += p.readable ? "R" : "";
        out += p.writable ? "W" : "";
        if (p.hasDefault) out += " default " + DefaultText(p);
        // The range is shown only when a bound differs from the full 32-bit one, so a property
        // limited to 0 and 255 adds " range 0..255".
        if (p.kind == PropKind::Integer && (p.minValue != std::numeric_limits<std::int32_t>::min() ||
                                            p.maxValue != std::numeric_limits<std::int32_t>::max()))
            out += " range " + std::to_string(p.minValue) + ".." + std::to_string(p.maxValue);
        if (!p.stored) out += " not stored";
        // Booleans are left out, as their names are the same for every such property.
        if (p.kind == PropKind::Enumeration || p.kind == PropKind::Set) {
            out += " values ";
            for (std::size_t i = 0; i < p.valueNames.size(); ++i) out += (i ? "," : "") + p.valueNames[i];
        }
        out += "\n";
    }
    return out;
}

std::string DescribeRegisteredClasses() {
    std::string out;
    for (const ClassInfo* info : RegisteredClasses()) out += DescribePropertyTable(*info);
    return out;
}

}  // namespace zor
