#pragma once
// Small model classes that exercise every kind of published property, extras with a stream version,
// an owned sub-list and the creation protocol.
#include <memory>
#include <string>
#include <vector>

#include "objects/bunobject.h"

namespace zortest {

using zor::Component;
using zor::MemoryStream;

enum TTestKind { tkAlpha, tkBeta, tkGamma };

// Records the creation steps of the test classes, in order.
std::vector<std::string>& CreationLog();

class TTestChild : public zor::TBunObject {
    ZOR_CLASS(TTestChild, zor::TBunObject)
public:
    int chValue = 0;
    void InitObject() override;
};

class TTestChildren : public zor::TBunList {
    ZOR_CLASS(TTestChildren, zor::TBunList)
public:
    std::unique_ptr<zor::TBunObject> NewItem(bool AInit) override { return TTestChild::make(this, AInit); }
};

// Every property kind: integers with and without default, a narrow integer, an enumeration, a
// Boolean, Single, Double and date-time reals, a text, a string list, a set, a read-only real, a
// real whose setter has a side effect and an object property.
class TTestThing : public zor::TBunObject {
    ZOR_CLASS(TTestThing, zor::TBunObject)
public:
    static constexpr int CurrentVersion = 1;
    int ttInt = 0;
    int ttIntDef = 7;  // declared default 7
    int ttByte = 0;
    TTestKind ttKind = tkAlpha;
    bool ttFlag = false;
    float ttSingle = 0;
    double ttDouble = 0;
    double ttDate = 0;
    std::string ttText;
    std::vector<std::string> ttLines;
    unsigned ttOptions = 0;
    float ttSide = 0;
    int sideSets = 0;  // side effect of the ttSide setter
    std::unique_ptr<TTestChild> ttChild;

    // Extras: a small array (version 1 on) and, when deep, the owned children.
    std::vector<int> extraNumbers;
    std::unique_ptr<TTestChildren> Children;

    float GetArea() const { return ttSingle * 2; }
    void SetSide(float v) {
        ttSide = v;
        ++sideSets;
    }
    void InitObject() override;
    void ResetToDefaults(bool Deep) override;

protected:
    void AfterCreate(bool init) override;
    void WriteExtras(MemoryStream& s, bool Deep) override;
    void ReadExtras(MemoryStream& s, bool Deep) override;
};

// A class derived from the test class, for the creation order and exact-class checks.
class TTestDerived : public TTestThing {
    ZOR_CLASS(TTestDerived, TTestThing)
public:
    int tdExtra = 0;
    void InitObject() override;

protected:
    explicit TTestDerived(Component* owner);
    void AfterCreate(bool init) override;
};

class TTestThings : public zor::TBunList {
    ZOR_CLASS(TTestThings, zor::TBunList)
public:
    std::unique_ptr<zor::TBunObject> NewItem(bool AInit) override { return TTestThing::make(this, AInit); }
};

// A reference-table row: a plain streamed component, not a model object.
class TTestRow : public zor::Component {
    ZOR_CLASS(TTestRow, zor::Component)
public:
    int rowStars = 0;
    float rowLimit = 0;
};

// Stands for the project at the top of an owner chain (not registered).
class TProject : public zor::TBunObject {
    ZOR_CLASS(TProject, zor::TBunObject)
};

}  // namespace zortest
