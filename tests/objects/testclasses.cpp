/*
 * Builds the property tables and the creation and streaming steps of the test classes. The block
 * after ZOR_REGISTER_CLASS declares properties through the builder p, in the order in which they
 * are listed and streamed. Overrides call the inherited step first, so base state is ready before
 * the class adds its own. Extras are written after the published properties and depend on the
 * version in boExtCode.
 */
#include "testclasses.h"

namespace zortest {

// Created on first use and shared by all callers; entries pile up until a caller clears them.
std::vector<std::string>& CreationLog() {
    static std::vector<std::string> log;
    return log;
}

// A declared default must equal the member initialiser: a value left out of the stream keeps what
// the fresh object holds. A newly initialised child has 5 and is therefore stored.
ZOR_REGISTER_CLASS(TTestChild) { p.Integer("chValue", &TTestChild::chValue).Default(0); }

void TTestChild::InitObject() {
    inherited::InitObject();
    chValue = 5;
}

ZOR_REGISTER_CLASS(TTestChildren) {}

ZOR_REGISTER_CLASS(TTestThing) {
    p.Integer("ttInt", &TTestThing::ttInt);
    p.Integer("ttIntDef", &TTestThing::ttIntDef).Default(7);
    p.Integer("ttByte", &TTestThing::ttByte).Range(0, 255, "Byte").Default(0);
    p.Enumeration("ttKind", &TTestThing::ttKind, "TTestKind", {"tkAlpha", "tkBeta", "tkGamma"}).Default(tkAlpha);
    p.Boolean("ttFlag", &TTestThing::ttFlag).Default(false);
    p.Float("ttSingle", &TTestThing::ttSingle);
    p.Float("ttDouble", &TTestThing::ttDouble);
    p.Float("ttDate", &TTestThing::ttDate).TypeName("TDateTime");
    p.String("ttText", &TTestThing::ttText);
    p.StringList("ttLines", &TTestThing::ttLines);
    // The position of a name is its bit: toRed is 1, toGreen 2 and toBlue 4.
    p.Set("ttOptions", &TTestThing::ttOptions, "TTestOptions", {"toRed", "toGreen", "toBlue"}).Default(0);
    p.Float("ttArea", &TTestThing::GetArea, nullptr);
    p.Float("ttSide", &TTestThing::ttSide).Setter(&TTestThing::SetSide);
    p.Object("ttChild", "TTestChild", [](const TTestThing& t) { return t.ttChild.get(); },
             [](TTestThing& t, std::unique_ptr<TTestChild> c) { t.ttChild = std::move(c); });
}

void TTestThing::InitObject() {
    inherited::InitObject();
    boExtCode = CurrentVersion;
    CreationLog().push_back("TTestThing.InitObject");
}

void TTestThing::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    // Made whatever init says, because ReadExtras uses the list on objects created without
    // initialisation.
    Children = TTestChildren::make(this);
    CreationLog().push_back("TTestThing.AfterCreate");
}

void TTestThing::ResetToDefaults(bool Deep) {
    inherited::ResetToDefaults(Deep);
    extraNumbers.clear();
    // A shallow reset keeps the children.
    if (Deep) Children->Clear();
}

void TTestThing::WriteExtras(MemoryStream& s, bool Deep) {
    inherited::WriteExtras(s, Deep);
    // ReadExtras must mirror this layout: count, numbers, then the children if Deep. Three numbers
    // take 4 + 12 bytes.
    if (boExtCode >= 1) {
        s.WriteInt32(static_cast<std::int32_t>(extraNumbers.size()));
        for (int n : extraNumbers) s.WriteInt32(n);
    }
    if (Deep) Children->WriteToStream(s, Deep);
}

void TTestThing::ReadExtras(MemoryStream& s, bool Deep) {
    inherited::ReadExtras(s, Deep);
    extraNumbers.clear();
    if (boExtCode >= 1) {
        // Each number takes 4 bytes, so a count the rest of the stream cannot hold fails here,
        // before the loop.
        const int n = s.ReadCount(4);
        for (int i = 0; i < n; ++i) extraNumbers.push_back(s.ReadInt32());
    }
    if (Deep) Children->ReadFromStream(s, Deep);
}

ZOR_REGISTER_CLASS(TTestDerived) { p.Integer("tdExtra", &TTestDerived::tdExtra).Default(0); }

TTestDerived::TTestDerived(Component* owner) : TTestThing(owner) { CreationLog().push_back("TTestDerived()"); }

void TTestDerived::InitObject() {
    inherited::InitObject();
    tdExtra = 3;
    CreationLog().push_back("TTestDerived.InitObject");
}

void TTestDerived::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    CreationLog().push_back("TTestDerived.AfterCreate");
}

ZOR_REGISTER_CLASS(TTestThings) {}

ZOR_REGISTER_CLASS(TTestRow) {
    p.Integer("rowStars", &TTestRow::rowStars);
    p.Float("rowLimit", &TTestRow::rowLimit);
}

// Not registered: the library's own TProject registers under that name.
const zor::ClassInfo& TProject::StaticClassInfo() {
    static const zor::ClassInfo info("TProject", zor::ClassInfo::For<TProject>{});
    return info;
}
void TProject::DescribeProperties(zor::PropertyBuilder<TProject>&) {}

}  // namespace zortest
