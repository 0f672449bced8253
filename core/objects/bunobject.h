#pragma once
// Base object and base list of the whole model (project, variations, zones, elements, constructions,
// layers, materials, results, module objects, most library records).
//
// How a model class declares itself
// ---------------------------------
// Header:
//
//   enum TFooKind { fkSmall, fkLarge };
//
//   class TFoo : public TBunObject {
//       ZOR_CLASS(TFoo, TBunObject)         // first in the body; leaves the access public
//   public:
//       static constexpr int CurrentVersion = 2;
//       int fooCount = 0;
//       float fooWidth = 0, fooHeight = 0;
//       TFooKind fooKind = fkSmall;
//       int fooSetback = 100;                // declared stream default: set it in the constructor
//       std::unique_ptr<TBars> Bars;         // owned sub-list (its extras)
//
//       void InitObject() override;           // inherited::InitObject() first, then defaults
//       void SetWidth(float v);               // a setter with side effects
//       float GetArea() const;                // read-only, never streamed
//       void ResetToDefaults(bool Deep) override;  // only when the class owns sub-lists
//   protected:
//       explicit TFoo(Component* owner) : TBunObject(owner) {}  // only if it sets something
//       void AfterCreate(bool init) override;       // inherited::AfterCreate(init) first
//       void WriteExtras(MemoryStream& s, bool Deep) override;  // inherited first, then its own
//       void ReadExtras(MemoryStream& s, bool Deep) override;   // mirror, by boExtCode version
//   };
//
// Source (inside the class's namespace): the table, in the order the class publishes its
// properties (the base's boCode, boName, boExtCode, boLocked come first by themselves):
//
//   ZOR_REGISTER_CLASS(TFoo) {
//       p.Integer("fooCount", &TFoo::fooCount);                          // always stored
//       p.Float("fooWidth", &TFoo::fooWidth).Setter(&TFoo::SetWidth);    // side effect on write
//       p.Float("fooArea", &TFoo::GetArea, nullptr);                     // read-only
//       p.Enumeration("fooKind", &TFoo::fooKind, "TFooKind", {"fkSmall", "fkLarge"}).Default(fkSmall);
//       p.Integer("fooSetback", &TFoo::fooSetback).Default(100);
//   }
//   void TFoo::InitObject() { inherited::InitObject(); boExtCode = CurrentVersion; fooCount = 1; }
//   void TFoo::AfterCreate(bool init) { inherited::AfterCreate(init); Bars = TBars::make(this); }
//   void TFoo::WriteExtras(MemoryStream& s, bool Deep) {
//       inherited::WriteExtras(s, Deep);
//       if (Deep) Bars->WriteToStream(s, Deep);
//   }
//   void TFoo::ReadExtras(MemoryStream& s, bool Deep) {
//       inherited::ReadExtras(s, Deep);
//       if (Deep && boExtCode >= 2) Bars->ReadFromStream(s, Deep);   // older versions lack it
//   }
//
// Create objects with TFoo::make(owner, init) (never with new): constructors, then InitObject when
// init, then AfterCreate. A list derives from TBunList the same way and implements
//   std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TFoo::make(this, AInit); }
// Read extras only with the checked MemoryStream reads; take counts with ReadCount so that a
// damaged file gives a StreamError, never a huge allocation.
// Classes register when their object file is linked; a program or test that looks classes up by
// name must link them (tests link zorcore whole).
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "objects/objectstream.h"
#include "objects/properties.h"

namespace zor {

class TBunObject : public Component {
    ZOR_CLASS(TBunObject, Component)
public:
    int boCode = 0;  // object code, unique within the project; 0 until InitObject or a read
    std::string boName;
    int boExtCode = 0;  // the class's stream version
    bool boLocked = false;
    // Clipboard format name of the class; empty unless the class sets one.
    std::string ClipboardFormat;

    // Gives the object a new code and its defaults. Overrides call inherited::InitObject() first.
    virtual void InitObject();
    // Makes this object an exact copy of Source (same class only, else ComponentError "Object types
    // are incompatible" and no change), keeping its own boCode: its published properties are reset
    // to their stream defaults (ResetToDefaults), then Source's stream is read. Should the read
    // fail, the object gets its previous state back and the error goes on.
    virtual void CopyFrom(TBunObject& Source, bool Deep);
    // The object stream: the component stream of the published properties, then WriteExtras.
    // Writing may bring the object up to date first (its stream version, derived inputs).
    virtual void WriteToStream(MemoryStream& Stream, bool Deep);
    // The mirror of WriteToStream; StreamError naming the class (and property) on a damaged stream,
    // keeping what was read up to that point.
    virtual void ReadFromStream(MemoryStream& Stream, bool Deep);
    // Puts the object stream on the clipboard under ClipboardFormat.
    virtual void CopyToClipboard(bool Deep);
    // When the clipboard holds ClipboardFormat: makes the object the clipboard's object, its boCode
    // included (reset first as CopyFrom does; on a damaged block the object keeps its previous
    // state and the StreamError goes on). Nothing when the clipboard holds no such block.
    virtual void PasteFromClipboard(bool Deep);
    // Puts the published properties back to their stream defaults; classes that own sub-lists
    // override it (inherited first) and empty them when Deep.
    virtual void ResetToDefaults(bool Deep);

    // Increments gbLastCode and takes it as boCode.
    void NewBoCode();
    // A new object of exactly this class with the same owner (make(Owner, AInit)), then
    // CopyFrom(*this, Deep).
    std::unique_ptr<TBunObject> Clone(bool AInit, bool Deep);
    // The first owner up the chain that is a TProject; nullptr when there is none.
    Component* GetProject() const;

protected:
    // InitObject when init, then AfterCreate; classes extend those two, not this.
    void Construct(bool init) final;
    // What the class adds after its published properties; default nothing.
    virtual void WriteExtras(MemoryStream& Stream, bool Deep) { (void)Stream, (void)Deep; }
    virtual void ReadExtras(MemoryStream& Stream, bool Deep) { (void)Stream, (void)Deep; }

private:
    // Resets and reads from the stream; on failure restores the state saved before and rethrows.
    void ReplaceFromStream(MemoryStream& Stream, bool Deep, bool keepCode);
};

// make(AOwner, AInit) and then CopyFrom(Source, AInit): with true the copy has a new code and its
// owned sub-objects.
template <class T>
std::unique_ptr<T> CreateCopy(Component* AOwner, TBunObject& Source, bool AInit) {
    std::unique_ptr<T> obj = T::make(AOwner, AInit);
    obj->CopyFrom(Source, AInit);
    return obj;
}

// A list of model objects; owns its items unless set not to. The list stream is a 32-bit count and
// each item's stream.
class TBunList : public Component {
    ZOR_CLASS(TBunList, Component)
public:
    ~TBunList() override;

    // Clipboard format name of the list; empty unless the class sets one.
    std::string ClipboardFormat;

    int GetCount() const { return static_cast<int>(items_.size()); }
    // The item at index (0-based); InternalError outside the list.
    TBunObject* GetItem(int index) const;
    template <class T>
    T* ItemAs(int index) const {
        T* item = dynamic_cast<T*>(GetItem(index));
        if (!item) throw InternalError("Internal error: " + ClassName() + ".ItemAs - item of another class");
        return item;
    }
    const std::vector<TBunObject*>& Items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Appends an item; the list frees it (an item without owner gets the list as owner).
    // InternalError for a list that does not own its items.
    TBunObject* Add(std::unique_ptr<TBunObject> item);
    TBunObject* Insert(int index, std::unique_ptr<TBunObject> item);
    // Appends an object owned elsewhere; InternalError for a list that owns its items.
    void AddReference(TBunObject* item);
    // Removes the item without freeing it and hands it to the caller (its owner pointer is kept).
    // InternalError for a list that does not own its items (use Delete there).
    std::unique_ptr<TBunObject> Extract(int index);
    // Removes the item, freeing it while the list owns its items.
    void Delete(int index);
    int IndexOf(const TBunObject* item) const;
    // Moves the item at CurIndex to NewIndex; InternalError outside the list.
    void Move(int CurIndex, int NewIndex);
    // Reorders the items, keeping the order of equal ones: less(a, b) on TBunObject pointers.
    template <class Less>
    void Sort(Less less) {
        std::stable_sort(items_.begin(), items_.end(), less);
    }
    void Clear();

    TBunObject* getByBoCode(int Code) const;
    // The first item whose boName equals Name without regard to case.
    TBunObject* getByBoName(std::string_view Name) const;
    void SetOwnsObjects(bool Value) { ownsObjects_ = Value; }
    bool OwnsObjects() const { return ownsObjects_; }
    // Clears Strings and adds every item's boName in list order.
    void GetNames(std::vector<std::string>& Strings) const;
    // Removes the first item with that code; nothing when there is none.
    void DeleteByBoCode(int Code);

    virtual void WriteToStream(MemoryStream& Stream, bool Deep);
    // Reads the count, then for each item NewItem(false), its ReadFromStream and appends it; the
    // list is not cleared first. A damaged stream raises StreamError naming the item; the items
    // read before it stay.
    virtual void ReadFromStream(MemoryStream& Stream, bool Deep);
    // A new item of the list's class, owned by the list, not yet added.
    virtual std::unique_ptr<TBunObject> NewItem(bool AInit) = 0;
    virtual void CopyToClipboard(bool Deep);
    // Appends the clipboard's items; on a damaged block none is added and the StreamError goes on.
    virtual void PasteFromClipboard(bool Deep);

private:
    void FreeItem(TBunObject* item) const;
    std::vector<TBunObject*> items_;
    bool ownsObjects_ = true;
};

// Text comparison without regard to case for names shown to the user: ASCII and the Latin letters
// of Windows-1252 fold, other characters compare as they are.
bool AnsiSameText(std::string_view a, std::string_view b);

}  // namespace zor
