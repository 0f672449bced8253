/*
 * Tests the property tables that classes build about themselves and the functions that work on
 * objects through them. A table comes from StaticClassInfo, Prop picks an entry from it, and the
 * accessors take that entry with an object to read or write a field by name. Lookups ignore case,
 * and values are checked before they are stored. The registry adds the step from a class name to a
 * new object.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "golden.h"
#include "objects/bunobject.h"
#include "testclasses.h"

using namespace zortest;
using zor::ClassInfo;
using zor::PropKind;

namespace {

// Throws with the name when the lookup gives null, so a misspelt property reads as such and not as
// a crash. The reference points into the table of TTestThing, so it does not fit objects of
// unrelated classes.
const zor::PropInfo& Prop(std::string_view name) {
    const zor::PropInfo* p = TTestThing::StaticClassInfo().FindProperty(name);
    if (!p) throw std::runtime_error("no property " + std::string(name));
    return *p;
}

// Declares one property twice.
class TTwice : public zor::TBunObject {
    ZOR_CLASS(TTwice, zor::TBunObject)
public:
    int a = 0;
};
// A local static whose constructor throws stays unconstructed, so the error reaches the caller and
// a later call would try again. The class is not registered, so its table is first built when the
// test asks for it.
const ClassInfo& TTwice::StaticClassInfo() {
    static const ClassInfo info("TTwice", ClassInfo::For<TTwice>{});
    return info;
}
// The names differ only in case, which counts as the same name because lookups ignore case.
void TTwice::DescribeProperties(zor::PropertyBuilder<TTwice>& p) {
    p.Integer("twA", &TTwice::a);
    p.Integer("TWA", &TTwice::a);
}

}  // namespace

// The listing of the test classes' tables, compared with the checked-in text; later classes are
// compared with their own listings the same way.
TEST(Reflection, PropertyTableListingMatchesCheckedInText) {
    // The order of the three tables is part of the comparison: the checked-in text holds them one
    // after the other.
    const std::string listing = zor::DescribePropertyTable(TTestThing::StaticClassInfo()) +
                                zor::DescribePropertyTable(TTestDerived::StaticClassInfo()) +
                                zor::DescribePropertyTable(TTestThings::StaticClassInfo());
    const std::string path = std::string(ZOR_TEST_SOURCE_DIR) + "/testthing_table.txt";
    EXPECT_EQ(listing, zortest::GoldenFile(path, listing));
}

// Comparing addresses shows that the registry hands out the class's own table and not a second
// one. CreateComponent with true runs the whole creation, which the 5 in chValue proves: it is set
// by InitObject, while the member initialiser gives 0.
TEST(Reflection, RegistryFindsAndCreatesClassesByName) {
    EXPECT_EQ(zor::FindClassInfo("ttestthing"), &TTestThing::StaticClassInfo());
    EXPECT_EQ(zor::FindClassInfo("TNothing"), nullptr);
    auto made = zor::CreateComponent("TTestChild", nullptr, true);
    EXPECT_EQ(made->ClassName(), "TTestChild");
    EXPECT_GT(static_cast<zor::TBunObject&>(*made).boCode, 0);
    EXPECT_EQ(static_cast<TTestChild&>(*made).chValue, 5);
    EXPECT_THROW(zor::CreateComponent("TNothing", nullptr, true), zor::ComponentError);
    EXPECT_THROW(zor::CreateComponent("TBunList", nullptr, true), zor::ComponentError);  // abstract

    const std::string all = zor::DescribeRegisteredClasses();
    for (const char* name : {"TBunObject (TComponent)", "TBunList (TComponent) abstract", "TTestThing (TBunObject)"})
        EXPECT_NE(all.find(name), std::string::npos) << name;
    EXPECT_TRUE(TTestDerived::StaticClassInfo().InheritsFrom("TBUNOBJECT"));
    // Inheritance runs one way: the base class does not inherit from its descendant.
    EXPECT_FALSE(TTestThing::StaticClassInfo().InheritsFrom(TTestDerived::StaticClassInfo()));
}

TEST(Reflection, TableOrderKindsAndAccess) {
    const auto& props = TTestDerived::StaticClassInfo().Properties();
    ASSERT_GE(props.size(), 6u);
    const char* first[] = {"Name", "Tag", "boCode", "boName", "boExtCode", "boLocked", "ttInt"};
    for (std::size_t i = 0; i < std::size(first); ++i) EXPECT_EQ(props[i].name, first[i]);
    EXPECT_EQ(props.back().name, "tdExtra");
    // Inherited entries come first, so the single property that TTestDerived adds sits at the last
    // index, where its own part starts.
    EXPECT_EQ(TTestDerived::StaticClassInfo().OwnPropertiesStart(), props.size() - 1);

    struct Case {
        const char* prop;
        const char* kind;
        bool writable;
        bool streamed;
    };
    // The kind does not follow from the C++ type alone: a Boolean counts as an enumeration and a
    // string list as a class. Writable and streamed are separate: ttArea has no setter and is
    // neither, while ttChild can be set but is not stored.
    const Case cases[] = {{"ttInt", "tkInteger", true, true},         {"ttKind", "tkEnumeration", true, true},
                          {"ttFlag", "tkEnumeration", true, true},     {"ttSingle", "tkFloat", true, true},
                          {"ttText", "tkLString", true, true},         {"ttLines", "tkClass", true, true},
                          {"ttOptions", "tkSet", true, true},          {"ttArea", "tkFloat", false, false},
                          {"ttChild", "tkClass", true, false},         {"Name", "tkLString", true, false}};
    for (const Case& c : cases) {
        const zor::PropInfo& p = Prop(c.prop);
        EXPECT_STREQ(zor::KindName(p.kind), c.kind) << c.prop;
        EXPECT_EQ(p.writable, c.writable) << c.prop;
        EXPECT_EQ(p.IsStreamed(), c.streamed) << c.prop;
    }
    EXPECT_EQ(Prop("ttSingle").floatType, zor::FloatType::Single);
    // TypeName changes only the reported name; the storage is still a double.
    EXPECT_EQ(Prop("ttDate").floatType, zor::FloatType::Double);
    EXPECT_EQ(Prop("ttDate").typeName, "TDateTime");
}

TEST(Reflection, CheckedAccessors) {
    auto t = TTestThing::make(nullptr, true);
    zor::SetEnumProp(*t, Prop("ttKind"), "TKBETA");
    EXPECT_EQ(t->ttKind, tkBeta);
    EXPECT_EQ(zor::GetEnumProp(*t, Prop("ttKind")), "tkBeta");
    zor::SetEnumProp(*t, Prop("ttFlag"), "true");
    EXPECT_EQ(zor::GetEnumProp(*t, Prop("ttFlag")), "True");
    EXPECT_THROW(zor::SetEnumProp(*t, Prop("ttKind"), "tkDelta"), zor::RangeError);
    // Three names give the ordinals 0 to 2, so 3 is the first one refused. For the set below,
    // three members give masks 0 to 7, and 8 would be a fourth bit.
    EXPECT_THROW(zor::SetOrdProp(*t, Prop("ttKind"), 3), zor::RangeError);
    EXPECT_THROW(zor::SetOrdProp(*t, Prop("ttByte"), 256), zor::RangeError);
    EXPECT_THROW(zor::SetOrdProp(*t, Prop("ttOptions"), 8), zor::RangeError);
    zor::SetOrdProp(*t, Prop("ttByte"), 255);
    EXPECT_EQ(t->ttByte, 255);

    // The write has to go through SetSide, which the counter shows; storing straight into the
    // field would leave it at 0.
    zor::SetFloatProp(*t, Prop("ttSide"), 2.0);
    EXPECT_EQ(t->sideSets, 1);
    t->ttSingle = 1.25f;
    EXPECT_EQ(zor::GetFloatProp(*t, Prop("ttArea")), 2.5);
    EXPECT_THROW(zor::SetFloatProp(*t, Prop("ttArea"), 1.0), zor::InternalError);
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38. The check comes
    // before the store, so the old 1.25 remains.
    EXPECT_THROW(zor::SetFloatProp(*t, Prop("ttSingle"), 1e39), zor::RangeError);
    EXPECT_EQ(t->ttSingle, 1.25f);

    zor::SetStringsProp(*t, Prop("ttLines"), {"x", "y"});
    EXPECT_EQ(zor::GetStringsProp(*t, Prop("ttLines")).size(), 2u);

    EXPECT_EQ(zor::GetObjectProp(*t, Prop("ttChild")), nullptr);
    // Ownership of the child passes to the object, and reading the property gives the plain
    // pointer. An object of another class is refused, since the field holds a TTestChild.
    zor::SetObjectProp(*t, Prop("ttChild"), TTestChild::make(t.get(), true));
    EXPECT_EQ(zor::GetObjectProp(*t, Prop("ttChild")), t->ttChild.get());
    EXPECT_THROW(zor::SetObjectProp(*t, Prop("ttChild"), TTestThing::make(nullptr, true)), zor::RangeError);

    auto child = TTestChild::make(nullptr, true);
    EXPECT_THROW(zor::GetOrdProp(*child, Prop("ttInt")), zor::InternalError);  // not its class

    EXPECT_FALSE(zor::IsDefaultValue(*t, Prop("ttInt")));  // no declared default: always stored
    t->ttIntDef = 7;
    EXPECT_TRUE(zor::IsDefaultValue(*t, Prop("ttIntDef")));
}

TEST(Reflection, PropertyDeclaredTwiceIsRefused) {
    EXPECT_THROW(TTwice::StaticClassInfo(), zor::InternalError);
}
