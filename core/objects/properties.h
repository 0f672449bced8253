#pragma once
// Reflection of the model: every streamed class has one ordered table of its published properties
// (ancestors first, each class's own in declaration order), and a registry maps class names to the
// class's factory and table. The binary object stream, the XML exchange and the data-book pages all
// walk these tables, so each table is written by hand in the order the class publishes it.
//
// How a class declares itself is shown at the top of objects/bunobject.h.
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/errors.h"

namespace zor {

class Component;
class ClassInfo;
template <class T>
class PropertyBuilder;

// The kinds of published property. Booleans and enumerations are both "tkEnumeration" to the XML
// exchange, string lists and object properties both "tkClass" (see KindName).
enum class PropKind { Integer, Enumeration, Boolean, Float, String, StringList, Set, Class };

// What a Float property holds; the stream writes every one as a 10-byte extended real.
enum class FloatType { Single, Double, DateTime };

// The run-time type kind name: "tkInteger", "tkEnumeration", "tkFloat", "tkLString", "tkSet",
// "tkClass".
const char* KindName(PropKind kind);

// One published property. Accessors work on any object of the declaring class or a descendant;
// use the checked functions below (GetOrdProp, SetFloatProp, ...) rather than calling them directly.
struct PropInfo {
    std::string name;
    PropKind kind = PropKind::Integer;
    // "Integer", "Boolean", "Single", "Double", "TDateTime", "String", the enumeration's or set's
    // type name, "TStringList", or the declared class of an object property.
    std::string typeName;
    const ClassInfo* declaredIn = nullptr;
    bool readable = true;   // has a read accessor
    bool writable = false;  // has a write accessor; read-only properties are never streamed
    bool stored = true;     // false: never written to the binary stream (as the component Name)
    bool hasDefault = false;            // declared default (ordinal kinds only)
    std::int64_t defaultValue = 0;      // ordinal value, set mask or Boolean 0/1
    std::int64_t minValue = std::numeric_limits<std::int32_t>::min();  // Integer range
    std::int64_t maxValue = std::numeric_limits<std::int32_t>::max();
    FloatType floatType = FloatType::Single;
    std::vector<std::string> valueNames;  // enumeration values, set members, "False"/"True"

    std::function<std::int64_t(const Component&)> getOrd;  // Integer, Enumeration, Boolean, Set
    std::function<void(Component&, std::int64_t)> setOrd;
    std::function<double(const Component&)> getFloat;
    std::function<void(Component&, double)> setFloat;
    std::function<std::string(const Component&)> getString;
    std::function<void(Component&, const std::string&)> setString;
    std::function<std::vector<std::string>(const Component&)> getStrings;
    std::function<void(Component&, const std::vector<std::string>&)> setStrings;
    std::function<Component*(const Component&)> getObject;
    std::function<void(Component&, std::unique_ptr<Component>)> setObject;

    bool IsOrdinal() const {
        return kind == PropKind::Integer || kind == PropKind::Enumeration || kind == PropKind::Boolean ||
               kind == PropKind::Set;
    }
    // Whether the binary object stream carries this property at all.
    bool IsStreamed() const { return stored && writable && readable && kind != PropKind::Class; }
    // Index of a value name compared without regard to case; -1 when there is none.
    int FindValueName(std::string_view valueName) const;
};

// Checked access by table entry. The object must be of the property's class (InternalError
// otherwise); a missing accessor is an InternalError; a value outside the property's range or
// enumeration is a RangeError naming the property.
std::int64_t GetOrdProp(const Component& obj, const PropInfo& prop);
void SetOrdProp(Component& obj, const PropInfo& prop, std::int64_t value);
double GetFloatProp(const Component& obj, const PropInfo& prop);
void SetFloatProp(Component& obj, const PropInfo& prop, double value);
std::string GetStrProp(const Component& obj, const PropInfo& prop);
void SetStrProp(Component& obj, const PropInfo& prop, const std::string& value);
std::vector<std::string> GetStringsProp(const Component& obj, const PropInfo& prop);
void SetStringsProp(Component& obj, const PropInfo& prop, const std::vector<std::string>& value);
Component* GetObjectProp(const Component& obj, const PropInfo& prop);
void SetObjectProp(Component& obj, const PropInfo& prop, std::unique_ptr<Component> value);
// The value name of an enumeration or Boolean property ("True", "ctExternalWall").
std::string GetEnumProp(const Component& obj, const PropInfo& prop);
// Sets an enumeration or Boolean property by value name (without regard to case); RangeError
// when the type has no such name.
void SetEnumProp(Component& obj, const PropInfo& prop, std::string_view valueName);

// Whether the property holds its stream default (0 for reals, empty text and empty string list,
// the declared default for ordinals; never for an ordinal without declared default).
bool IsDefaultValue(const Component& obj, const PropInfo& prop);
// Puts a streamed property back to its stream default; nothing for an ordinal without one.
void ResetToDefault(Component& obj, const PropInfo& prop);

using ComponentFactory = std::unique_ptr<Component> (*)(Component* owner, bool init);

// Runs the creation protocol of a new object (see Component). Every object is created this way:
// T::make(owner, init) calls it.
class Creation {
public:
    template <class T>
    static std::unique_ptr<T> Make(Component* owner, bool init);
};

template <class T>
std::unique_ptr<T> Make(Component* owner, bool init) {
    return Creation::Make<T>(owner, init);
}

// The class of a streamed object: its name, its parent, its full ordered property table and its
// factory (none for an abstract class).
class ClassInfo {
public:
    template <class T>
    struct For {};

    // Builds the table of T: the parent's properties, then those T::DescribeProperties adds.
    template <class T>
    ClassInfo(const char* name, For<T>);
    // The root class (TComponent), built by hand.
    ClassInfo(const char* name, const ClassInfo* parent, ComponentFactory factory);
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    const std::string& Name() const { return name_; }
    const ClassInfo* Parent() const { return parent_; }
    const std::vector<PropInfo>& Properties() const { return properties_; }
    // Index of the first property the class itself declares.
    std::size_t OwnPropertiesStart() const { return ownStart_; }
    // The property of that name, compared without regard to case; nullptr when there is none.
    const PropInfo* FindProperty(std::string_view propName) const;
    bool InheritsFrom(const ClassInfo& other) const;
    bool InheritsFrom(std::string_view className) const;  // by name, without regard to case
    bool IsAbstract() const { return factory_ == nullptr; }
    // A new object of exactly this class; ComponentError for an abstract class.
    std::unique_ptr<Component> Create(Component* owner, bool init) const;

private:
    template <class T>
    friend class PropertyBuilder;
    // Appends a property; a second one of the same name (without regard to case) is an error.
    void AddProperty(PropInfo prop);

    std::string name_;
    const ClassInfo* parent_ = nullptr;
    std::vector<PropInfo> properties_;
    std::unordered_map<std::string, std::size_t> byLowerName_;  // look-up of properties_
    std::size_t ownStart_ = 0;
    ComponentFactory factory_ = nullptr;
};

// The root of every streamed class, standing for the platform's component: a non-owning owner
// pointer (owners hold their children in std::unique_ptr), the component Name (never stored in an
// object stream; the stream header carries it) and Tag.
//
// Creation protocol (Creation::Make): the C++ constructors run (they set fields and declared
// stream defaults only), then Construct(init): for a TBunObject the most-derived InitObject when
// init is true, then AfterCreate(init), in which each class does, base class first, what it does
// after its base's constructor (creating owned sub-objects, for instance).
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    static const ClassInfo& StaticClassInfo();
    virtual const ClassInfo& GetClassInfo() const { return StaticClassInfo(); }
    const std::string& ClassName() const { return GetClassInfo().Name(); }
    // Whether the object is of the named class or one derived from it.
    bool InheritsFrom(std::string_view className) const { return GetClassInfo().InheritsFrom(className); }

    Component* Owner() const { return owner_; }
    // For an object handed to another owner (moved between lists, for instance).
    void SetOwner(Component* owner) { owner_ = owner; }

    std::string Name;
    int Tag = 0;

protected:
    explicit Component(Component* owner) : owner_(owner) {}
    // The creation step after the constructors; TBunObject runs InitObject here.
    virtual void Construct(bool init) { AfterCreate(init); }
    // What a class does after its base's constructor. Overrides call inherited::AfterCreate first.
    virtual void AfterCreate(bool init) { (void)init; }

private:
    friend class Creation;
    Component* owner_ = nullptr;
};

template <class T>
std::unique_ptr<T> Creation::Make(Component* owner, bool init) {
    static_assert(std::is_base_of_v<Component, T>, "only components are made this way");
    std::unique_ptr<T> obj(new T(owner));
    static_cast<Component&>(*obj).Construct(init);
    return obj;
}

// A list of value names, from a braced list or any range of texts (such as gConstructionTypeNames).
struct NameList {
    std::vector<std::string> names;
    NameList(std::initializer_list<const char*> list) : names(list.begin(), list.end()) {}
    template <class Range>
    NameList(const Range& range) : names(std::begin(range), std::end(range)) {}
};

namespace detail {
[[noreturn]] void ThrowRange(const std::string& propName, const std::string& detail);
}

// Builds the property table of class T. Each method appends one property and returns a handle for
// its options: Default, Range, NotStored, ReadOnly, Setter (a setter with side effects in place of
// the plain member write), Getter, TypeName. Accessors may be member pointers, member functions or
// lambdas taking (const T&) and (T&, value). Passing nullptr as setter makes the property read-only.
template <class T>
class PropertyBuilder {
public:
    explicit PropertyBuilder(ClassInfo& info) : info_(info) {}

    // Options of the property just added. V is the value type the accessors deal in.
    template <class V>
    class Prop {
    public:
        Prop(ClassInfo& info, std::size_t index) : info_(info), index_(index) {}
        // Declared default (ordinal kinds): the value is not stored while it holds it.
        template <class D>
        Prop& Default(D value) {
            PropInfo& p = get();
            if (!p.IsOrdinal()) throw InternalError("Internal error: " + p.name + " - only ordinals declare defaults");
            p.hasDefault = true;
            p.defaultValue = static_cast<std::int64_t>(value);
            return *this;
        }
        // Range of an Integer property narrower than Integer (Byte, Word, ...).
        Prop& Range(std::int64_t minValue, std::int64_t maxValue, std::string typeName = {}) {
            PropInfo& p = get();
            p.minValue = minValue;
            p.maxValue = maxValue;
            if (!typeName.empty()) p.typeName = std::move(typeName);
            return *this;
        }
        Prop& NotStored() {
            get().stored = false;
            return *this;
        }
        Prop& ReadOnly() {
            PropInfo& p = get();
            p.writable = false;
            p.setOrd = nullptr;
            p.setFloat = nullptr;
            p.setString = nullptr;
            p.setStrings = nullptr;
            p.setObject = nullptr;
            return *this;
        }
        Prop& TypeName(std::string typeName) {
            get().typeName = std::move(typeName);
            return *this;
        }
        // Replaces the write accessor, e.g. by a member function with side effects.
        template <class S>
        Prop& Setter(S setter) {
            PropertyBuilder<T>::template InstallSetter<V>(get(), std::move(setter));
            return *this;
        }
        template <class G>
        Prop& Getter(G getter) {
            PropertyBuilder<T>::template InstallGetter<V>(get(), std::move(getter));
            return *this;
        }

    private:
        PropInfo& get() { return info_.properties_[index_]; }
        ClassInfo& info_;
        std::size_t index_;
    };

    // Integer (32-bit) property.
    Prop<int> Integer(std::string name, int T::*member) {
        return Add<int>(std::move(name), PropKind::Integer, "Integer", {}, Member(member), Member(member));
    }
    template <class G, class S>
    Prop<int> Integer(std::string name, G get, S set) {
        return Add<int>(std::move(name), PropKind::Integer, "Integer", {}, std::move(get), std::move(set));
    }

    Prop<bool> Boolean(std::string name, bool T::*member) {
        return Add<bool>(std::move(name), PropKind::Boolean, "Boolean", {"False", "True"}, Member(member),
                         Member(member));
    }
    template <class G, class S>
    Prop<bool> Boolean(std::string name, G get, S set) {
        return Add<bool>(std::move(name), PropKind::Boolean, "Boolean", {"False", "True"}, std::move(get),
                         std::move(set));
    }

    // Enumeration with its value names in declaration order (value i has name i).
    template <class E>
    Prop<E> Enumeration(std::string name, E T::*member, std::string typeName, NameList names) {
        static_assert(std::is_enum_v<E> || std::is_integral_v<E>);
        return Add<E>(std::move(name), PropKind::Enumeration, std::move(typeName), std::move(names.names),
                      Member(member), Member(member));
    }
    template <class G, class S>
    auto Enumeration(std::string name, G get, S set, std::string typeName, NameList names) {
        using E = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        return Add<E>(std::move(name), PropKind::Enumeration, std::move(typeName), std::move(names.names),
                      std::move(get), std::move(set));
    }

    // Single (float member), Double (double member); TypeName("TDateTime") for date-times.
    template <class F>
    Prop<F> Float(std::string name, F T::*member) {
        static_assert(std::is_floating_point_v<F>);
        return Add<F>(std::move(name), PropKind::Float, std::is_same_v<F, float> ? "Single" : "Double", {},
                      Member(member), Member(member));
    }
    // Accessor form; the getter's result type decides Single (float) or Double (double).
    template <class G, class S>
    auto Float(std::string name, G get, S set) {
        using F = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        static_assert(std::is_floating_point_v<F>);
        return Add<F>(std::move(name), PropKind::Float, std::is_same_v<F, float> ? "Single" : "Double", {},
                      std::move(get), std::move(set));
    }

    Prop<std::string> String(std::string name, std::string T::*member) {
        return Add<std::string>(std::move(name), PropKind::String, "String", {}, Member(member), Member(member));
    }
    template <class G, class S>
    Prop<std::string> String(std::string name, G get, S set) {
        return Add<std::string>(std::move(name), PropKind::String, "String", {}, std::move(get), std::move(set));
    }

    // A published list of texts (a TStringList object).
    Prop<std::vector<std::string>> StringList(std::string name, std::vector<std::string> T::*member) {
        return Add<std::vector<std::string>>(std::move(name), PropKind::StringList, "TStringList", {},
                                             Member(member), Member(member));
    }
    template <class G, class S>
    Prop<std::vector<std::string>> StringList(std::string name, G get, S set) {
        return Add<std::vector<std::string>>(std::move(name), PropKind::StringList, "TStringList", {},
                                             std::move(get), std::move(set));
    }

    // A set held as a bit mask: bit i stands for member i of the names.
    template <class M>
    Prop<M> Set(std::string name, M T::*member, std::string typeName, NameList names) {
        static_assert(std::is_unsigned_v<M>);
        if (names.names.size() > 8 * sizeof(M)) throw InternalError("Internal error: " + name + " - set too large");
        return Add<M>(std::move(name), PropKind::Set, std::move(typeName), std::move(names.names), Member(member),
                      Member(member));
    }

    // An object-valued property; declaredClass names the class it holds. Never in the binary
    // stream. The getter returns a pointer (nullptr for none); the optional setter takes ownership
    // of a new object: (T&, std::unique_ptr<C>).
    template <class G, class S = std::nullptr_t>
    auto Object(std::string name, std::string declaredClass, G get, S set = nullptr) {
        using P = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        using C = std::remove_cv_t<std::remove_pointer_t<P>>;
        static_assert(std::is_base_of_v<Component, C>);
        PropInfo p = NewProp(std::move(name), PropKind::Class, std::move(declaredClass), {});
        p.getObject = [get](const Component& c) -> Component* {
            return const_cast<C*>(static_cast<const C*>(std::invoke(get, static_cast<const T&>(c))));
        };
        if constexpr (!std::is_null_pointer_v<S>) {
            p.writable = true;
            p.setObject = [set, n = p.name](Component& c, std::unique_ptr<Component> value) {
                std::unique_ptr<C> typed;
                if (value) {
                    C* cast = dynamic_cast<C*>(value.get());
                    if (!cast) detail::ThrowRange(n, "object of class " + value->ClassName() + " does not fit");
                    value.release();
                    typed.reset(cast);
                }
                std::invoke(set, static_cast<T&>(c), std::move(typed));
            };
        }
        std::size_t index = info_.properties_.size();
        info_.AddProperty(std::move(p));
        return Prop<C*>(info_, index);
    }

private:
    // A member pointer used as both getter and setter.
    template <class M>
    struct MemberAccess {
        M T::*member;
        const M& operator()(const T& obj) const { return obj.*member; }
        void operator()(T& obj, M value) const { obj.*member = std::move(value); }
    };
    template <class M>
    static MemberAccess<M> Member(M T::*member) {
        return MemberAccess<M>{member};
    }

    PropInfo NewProp(std::string name, PropKind kind, std::string typeName, std::vector<std::string> names) {
        PropInfo p;
        p.name = std::move(name);
        p.kind = kind;
        p.typeName = std::move(typeName);
        p.declaredIn = &info_;
        p.valueNames = std::move(names);
        return p;
    }

    template <class V, class G, class S>
    Prop<V> Add(std::string name, PropKind kind, std::string typeName, std::vector<std::string> names, G get, S set) {
        PropInfo p = NewProp(std::move(name), kind, std::move(typeName), std::move(names));
        if constexpr (std::is_floating_point_v<V>)
            p.floatType = std::is_same_v<V, float> ? FloatType::Single : FloatType::Double;
        InstallGetter<V>(p, std::move(get));
        if constexpr (!std::is_null_pointer_v<S>) InstallSetter<V>(p, std::move(set));
        std::size_t index = info_.properties_.size();
        info_.AddProperty(std::move(p));
        return Prop<V>(info_, index);
    }

    template <class V, class G>
    static void InstallGetter(PropInfo& p, G get) {
        p.readable = true;
        if constexpr (std::is_floating_point_v<V>) {
            p.getFloat = [get](const Component& c) { return static_cast<double>(std::invoke(get, static_cast<const T&>(c))); };
        } else if constexpr (std::is_same_v<V, std::string>) {
            p.getString = [get](const Component& c) { return std::string(std::invoke(get, static_cast<const T&>(c))); };
        } else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
            p.getStrings = [get](const Component& c) {
                return std::vector<std::string>(std::invoke(get, static_cast<const T&>(c)));
            };
        } else {
            p.getOrd = [get](const Component& c) {
                return static_cast<std::int64_t>(std::invoke(get, static_cast<const T&>(c)));
            };
        }
    }

    template <class V, class S>
    static void InstallSetter(PropInfo& p, S set) {
        p.writable = true;
        if constexpr (std::is_floating_point_v<V>) {
            p.setFloat = [set, n = p.name](Component& c, double v) {
                if constexpr (std::is_same_v<V, float>) {
                    if (std::isfinite(v) &&
                        (v > std::numeric_limits<float>::max() || v < -std::numeric_limits<float>::max()))
                        detail::ThrowRange(n, "value out of range for Single");
                }
                std::invoke(set, static_cast<T&>(c), static_cast<V>(v));
            };
        } else if constexpr (std::is_same_v<V, std::string>) {
            p.setString = [set](Component& c, const std::string& v) { std::invoke(set, static_cast<T&>(c), v); };
        } else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
            p.setStrings = [set](Component& c, const std::vector<std::string>& v) {
                std::invoke(set, static_cast<T&>(c), v);
            };
        } else {
            p.setOrd = [set](Component& c, std::int64_t v) { std::invoke(set, static_cast<T&>(c), static_cast<V>(v)); };
        }
    }

    ClassInfo& info_;
};

template <class T>
ClassInfo::ClassInfo(const char* name, For<T>) : name_(name), parent_(&T::inherited::StaticClassInfo()) {
    for (const PropInfo& p : parent_->properties_) AddProperty(p);  // declaredIn keeps the ancestor
    ownStart_ = properties_.size();
    PropertyBuilder<T> builder(*this);
    T::DescribeProperties(builder);
    if constexpr (!std::is_abstract_v<T>) {
        factory_ = [](Component* owner, bool init) -> std::unique_ptr<Component> { return Make<T>(owner, init); };
    }
}

// Class registry: class name to class (factory and table).
void RegisterClass(const ClassInfo& info);
// The registered class of that name, compared without regard to case; nullptr when none.
const ClassInfo* FindClassInfo(std::string_view className);
// Every registered class, sorted by name.
std::vector<const ClassInfo*> RegisteredClasses();
// A new object of the named class; ComponentError "Class X not found" when it is not registered.
std::unique_ptr<Component> CreateComponent(std::string_view className, Component* owner, bool init);

struct ClassRegistrar {
    explicit ClassRegistrar(const ClassInfo& info) { RegisterClass(info); }
};

// The property table as text, one line per property in table order:
//   "  name: type kind access[ default d][ range a..b][ not stored][ values v1,v2,...]"
// headed by the class name (and its parent), for reviewing a class's published interface.
std::string DescribePropertyTable(const ClassInfo& info);
// The tables of every registered class, in name order.
std::string DescribeRegisteredClasses();

// Registers every class of the core library (generated from its sources). The registry calls it
// before its first look-up, so a program that uses the registry has every class, whatever its
// link line keeps of the library.
void RegisterCoreClasses();

}  // namespace zor

// Declares a streamed class inside its body (first thing in the class):
//   class TFoo : public TBunObject { ZOR_CLASS(TFoo, TBunObject) ... };
// It gives the class its ClassInfo, make(owner, init), the base's constructor, and declares
// DescribeProperties, which ZOR_REGISTER_CLASS defines. Leaves the access at public.
#define ZOR_CLASS(Class, Parent)                                                              \
public:                                                                                       \
    using inherited = Parent;                                                                 \
    static const ::zor::ClassInfo& StaticClassInfo();                                         \
    const ::zor::ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }      \
    template <class Self = Class>                                                             \
    static std::unique_ptr<Self> make(::zor::Component* owner, bool init = true) {            \
        return ::zor::Make<Self>(owner, init);                                                \
    }                                                                                         \
    static void DescribeProperties(::zor::PropertyBuilder<Class>& p);                        \
                                                                                              \
protected:                                                                                    \
    using inherited::inherited;                                                               \
    friend class ::zor::Creation;                                                             \
                                                                                              \
public:

// Defines the class's table and registers the class by name; follow it with the body of
// DescribeProperties, in which `p` is the builder. Use it in a .cpp, inside the class's namespace:
//   ZOR_REGISTER_CLASS(TFoo) { p.Integer("fooCount", &TFoo::fooCount).Default(0); }
#define ZOR_REGISTER_CLASS(Class)                                                             \
    const ::zor::ClassInfo& Class::StaticClassInfo() {                                       \
        static const ::zor::ClassInfo info(#Class, ::zor::ClassInfo::For<Class>{});          \
        return info;                                                                          \
    }                                                                                         \
    [[maybe_unused]] const ::zor::ClassInfo& ZorClassAnchor_##Class();                       \
    const ::zor::ClassInfo& ZorClassAnchor_##Class() { return Class::StaticClassInfo(); }    \
    static const ::zor::ClassRegistrar zor_registrar_##Class(Class::StaticClassInfo());      \
    void Class::DescribeProperties([[maybe_unused]] ::zor::PropertyBuilder<Class>& p)
