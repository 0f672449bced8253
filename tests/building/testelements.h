#pragma once
// Small concrete elements and lists built on the element base as the element classes build on it:
// a stored-area element (as a roof), an opening whose area is length x height with its list
// holding the parent's code, an element holding nested openings, and a partition.
#include <memory>

#include "building/element.h"
#include "building/partition.h"

namespace zortest {

// Area stored on its own; the second deck names the upper part of a split construction.
class TTestElement : public zor::TElmExternalElement {
    ZOR_CLASS(TTestElement, zor::TElmExternalElement)
public:
    void WriteToStream(zor::MemoryStream& Stream, bool Deep) override { inherited::WriteToStream(Stream, Deep); }
    void ReadFromStream(zor::MemoryStream& Stream, bool Deep) override { inherited::ReadFromStream(Stream, Deep); }

protected:
    void AfterCreate(bool init) override;
    SplitPreference SplitPartPreference() const override { return spUpperFirst; }
};

class TTestElements : public zor::TElements {
    ZOR_CLASS(TTestElements, zor::TElements)
public:
    std::unique_ptr<zor::TBunObject> NewItem(bool AInit) override { return TTestElement::make(this, AInit); }
    TTestElement* AddNew() { return static_cast<TTestElement*>(AddNewElement()); }

protected:
    void AfterCreate(bool init) override;
};

// An opening: area length x height, a reference to its parent element.
class TTestOpening : public zor::TElmExternalElement {
    ZOR_CLASS(TTestOpening, zor::TElmExternalElement)
public:
    int toParent = -1;
    float GetelArea() const override { return elLength * elHeight; }
    void WriteToStream(zor::MemoryStream& Stream, bool Deep) override { inherited::WriteToStream(Stream, Deep); }
    void ReadFromStream(zor::MemoryStream& Stream, bool Deep) override { inherited::ReadFromStream(Stream, Deep); }

protected:
    void AfterCreate(bool init) override;
    bool KeepsStoredArea() const override { return false; }
};

class TTestOpenings : public zor::TElements {
    ZOR_CLASS(TTestOpenings, zor::TElements)
public:
    int ParentCode = -1;
    std::unique_ptr<zor::TBunObject> NewItem(bool AInit) override { return TTestOpening::make(this, AInit); }

protected:
    void Adopt(zor::TElement& Element) override;
};

// Holds openings (streamed when deep) that refer back to it.
class TTestHost : public zor::TElmExternalElement {
    ZOR_CLASS(TTestHost, zor::TElmExternalElement)
public:
    std::unique_ptr<TTestOpenings> Openings;
    void WriteToStream(zor::MemoryStream& Stream, bool Deep) override { inherited::WriteToStream(Stream, Deep); }
    void ReadFromStream(zor::MemoryStream& Stream, bool Deep) override { inherited::ReadFromStream(Stream, Deep); }
    void RenewCodes() override;
    void ResetToDefaults(bool Deep) override;

protected:
    void AfterCreate(bool init) override;
    void WriteExtras(zor::MemoryStream& Stream, bool Deep) override;
    void ReadExtras(zor::MemoryStream& Stream, bool Deep) override;
};

class TTestHosts : public zor::TElements {
    ZOR_CLASS(TTestHosts, zor::TElements)
public:
    std::unique_ptr<zor::TBunObject> NewItem(bool AInit) override { return TTestHost::make(this, AInit); }

protected:
    void AfterCreate(bool init) override;
};

// Writes only the card start of every element into both decks, so that the dispatch of action 2
// shows.
class TTestPartition : public zor::TElmPartition {
    ZOR_CLASS(TTestPartition, zor::TElmPartition)
public:
    void WriteToStream(zor::MemoryStream& Stream, bool Deep) override { inherited::WriteToStream(Stream, Deep); }
    void ReadFromStream(zor::MemoryStream& Stream, bool Deep) override { inherited::ReadFromStream(Stream, Deep); }
    void WriteScratch() override { TElement::WriteScratch(); }
    void WriteScratch2() override { TElement::WriteScratch2(); }
};

class TTestPartitions : public zor::TElmPartitions {
    ZOR_CLASS(TTestPartitions, zor::TElmPartitions)
public:
    std::unique_ptr<zor::TBunObject> NewItem(bool AInit) override { return TTestPartition::make(this, AInit); }
};

}  // namespace zortest
