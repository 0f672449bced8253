/*
 * Gives objects their codes, their stream form and their copying, and provides the list that holds
 * them. Copying, cloning and pasting an object share one path: the source is written to a memory
 * stream, and ReplaceFromStream resets the target and reads that stream, going back to a backup if
 * reading fails. A list writes its count and then its items, and reading adds items to those it
 * already holds. New codes come from one counter in the program context, shared by all objects.
 * The text comparison at the end serves the list's search by name.
 */
#include "objects/bunobject.h"

#include <algorithm>
#include <limits>

#include "objects/streamclipboard.h"
#include "config/globals.h"

namespace zor {

// ---- TBunObject ----

ZOR_REGISTER_CLASS(TBunObject) {
    p.Integer("boCode", &TBunObject::boCode);
    p.String("boName", &TBunObject::boName);
    p.Integer("boExtCode", &TBunObject::boExtCode);
    p.Boolean("boLocked", &TBunObject::boLocked);
}

// Without init no new code is drawn and InitObject is skipped, which suits an object about to be
// filled from a stream. AfterCreate runs either way and is told which case it is.
void TBunObject::Construct(bool init) {
    if (init) InitObject();
    AfterCreate(init);
}

void TBunObject::InitObject() {
    NewBoCode();
    boExtCode = 0;
    boLocked = false;
}

void TBunObject::NewBoCode() {
    // A reference to the shared counter, which holds the last code given out: at 41 the next
    // object gets 42. The limit is tested before the increment because overflowing an int is
    // undefined.
    int& last = Program().gbLastCode;
    if (last == std::numeric_limits<int>::max())
        throw InternalError("Internal error: TBunObject.NewBoCode - no object code left");
    boCode = ++last;
}

void TBunObject::ResetToDefaults(bool Deep) {
    (void)Deep;
    // Goes through the registered properties only; a field that is not registered keeps its value.
    for (const PropInfo& p : GetClassInfo().Properties()) ResetToDefault(*this, p);
}

// Properties first, extras second: ReadFromStream reads in the same order, so the two must change
// together.
void TBunObject::WriteToStream(MemoryStream& Stream, bool Deep) {
    WriteComponent(Stream, *this);
    WriteExtras(Stream, Deep);
}

void TBunObject::ReadFromStream(MemoryStream& Stream, bool Deep) {
    ReadComponent(Stream, *this);
    // Only the extras are inside the try; an error from ReadComponent passes on with its own
    // message.
    try {
        ReadExtras(Stream, Deep);
    } catch (const std::exception& e) {
        throw StreamError("Error reading " + ClassName() + " (after its properties): " + e.what());
    }
}

void TBunObject::ReplaceFromStream(MemoryStream& Stream, bool Deep, bool keepCode) {
    // The code and the backup must be taken before the reset below wipes the object.
    const int ownCode = boCode;
    MemoryStream backup;
    WriteToStream(backup, Deep);
    try {
        // Without the reset, a property that the stream does not set would keep its old value.
        ResetToDefaults(Deep);
        ReadFromStream(Stream, Deep);
    } catch (...) {
        try {
            backup.Rewind();
            ResetToDefaults(Deep);
            ReadFromStream(backup, Deep);
        } catch (...) {
            // The object's own stream did not read back: nothing better can be done here.
        }
        // After a failure the object gets its own code back whatever keepCode says, since its
        // identity has not changed.
        boCode = ownCode;
        throw;
    }
    // If an object with code 12 reads a stream carrying code 7, it stays 12 when copying and
    // becomes 7 when pasting, because CopyFrom passes true and PasteFromClipboard false.
    if (keepCode) boCode = ownCode;
}

void TBunObject::CopyFrom(TBunObject& Source, bool Deep) {
    // Compares the identity of the class records, so both must be of exactly the same class; a
    // derived class is refused.
    if (&Source.GetClassInfo() != &GetClassInfo()) throw ComponentError("Object types are incompatible");
    MemoryStream stream;
    Source.WriteToStream(stream, Deep);
    stream.Rewind();
    ReplaceFromStream(stream, Deep, true);
}

std::unique_ptr<TBunObject> TBunObject::Clone(bool AInit, bool Deep) {
    // The clone keeps the code it was created with, because CopyFrom does not take over the
    // source's. It shares the source's owner but joins no list; the caller holds it.
    std::unique_ptr<Component> made = GetClassInfo().Create(Owner(), AInit);
    std::unique_ptr<TBunObject> copy(static_cast<TBunObject*>(made.release()));
    copy->CopyFrom(*this, Deep);
    return copy;
}

Component* TBunObject::GetProject() const {
    // The search starts at the owner, so an object never finds itself. The class is tested by
    // name, which needs no project header here.
    for (Component* c = Owner(); c != nullptr; c = c->Owner())
        if (c->InheritsFrom("TProject")) return c;
    return nullptr;
}

void TBunObject::CopyToClipboard(bool Deep) {
    MemoryStream stream;
    WriteToStream(stream, Deep);
    PutStreamOnClipboard(stream, ClipboardFormat);
}

void TBunObject::PasteFromClipboard(bool Deep) {
    MemoryStream stream;
    if (!TakeStreamFromClipboard(stream, ClipboardFormat)) return;
    ReplaceFromStream(stream, Deep, false);
}

// ---- TBunList ----

ZOR_REGISTER_CLASS(TBunList) {}

TBunList::~TBunList() { Clear(); }

// A list of references leaves its items alone; they belong to someone else.
void TBunList::FreeItem(TBunObject* item) const {
    if (ownsObjects_) delete item;
}

TBunObject* TBunList::GetItem(int index) const {
    if (index < 0 || index >= GetCount())
        throw InternalError("Internal error: " + ClassName() + ".GetItem - index " + std::to_string(index) +
                            " outside the list");
    return items_[static_cast<std::size_t>(index)];
}

TBunObject* TBunList::Add(std::unique_ptr<TBunObject> item) { return Insert(GetCount(), std::move(item)); }

TBunObject* TBunList::Insert(int index, std::unique_ptr<TBunObject> item) {
    if (!ownsObjects_) throw InternalError("Internal error: " + ClassName() + ".Add - the list does not own its items");
    if (!item) throw InternalError("Internal error: " + ClassName() + ".Add - no item");
    if (index < 0 || index > GetCount())
        throw InternalError("Internal error: " + ClassName() + ".Insert - index " + std::to_string(index) +
                            " outside the list");
    // An owner set earlier is kept; only an item without one is given to the list.
    if (item->Owner() == nullptr) item->SetOwner(this);
    // The item is released only after the insertion, so it is still freed if growing the vector
    // throws.
    items_.insert(items_.begin() + index, item.get());
    return item.release();
}

void TBunList::AddReference(TBunObject* item) {
    if (ownsObjects_)
        throw InternalError("Internal error: " + ClassName() + ".AddReference - the list owns its items");
    if (!item) throw InternalError("Internal error: " + ClassName() + ".AddReference - no item");
    items_.push_back(item);
}

std::unique_ptr<TBunObject> TBunList::Extract(int index) {
    if (!ownsObjects_)
        throw InternalError("Internal error: " + ClassName() + ".Extract - the list does not own its items");
    TBunObject* item = GetItem(index);
    items_.erase(items_.begin() + index);
    return std::unique_ptr<TBunObject>(item);
}

void TBunList::Delete(int index) {
    TBunObject* item = GetItem(index);
    // Taken out before it is freed, so the list never holds a pointer to a deleted object.
    items_.erase(items_.begin() + index);
    FreeItem(item);
}

int TBunList::IndexOf(const TBunObject* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TBunList::Move(int CurIndex, int NewIndex) {
    TBunObject* item = GetItem(CurIndex);
    // Called only for its range check, which must come before the erase or a bad index would lose
    // the item.
    GetItem(NewIndex);
    items_.erase(items_.begin() + CurIndex);
    // NewIndex is the position after the removal: moving 0 to 2 in A B C D gives B C A D.
    items_.insert(items_.begin() + NewIndex, item);
}

void TBunList::Clear() {
    std::vector<TBunObject*> items;
    // The list is already empty while the items are being freed, so a destructor that looks at it
    // finds no half-deleted content.
    items.swap(items_);
    for (TBunObject* item : items) FreeItem(item);
}

TBunObject* TBunList::getByBoCode(int Code) const {
    for (TBunObject* item : items_)
        if (item->boCode == Code) return item;
    return nullptr;
}

TBunObject* TBunList::getByBoName(std::string_view Name) const {
    for (TBunObject* item : items_)
        if (AnsiSameText(item->boName, Name)) return item;
    return nullptr;
}

void TBunList::GetNames(std::vector<std::string>& Strings) const {
    Strings.clear();
    for (TBunObject* item : items_) Strings.push_back(item->boName);
}

void TBunList::DeleteByBoCode(int Code) {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->boCode == Code) {
            Delete(static_cast<int>(i));
            // Stops at the first match; the deletion has shifted the later items down by one.
            return;
        }
}

void TBunList::WriteToStream(MemoryStream& Stream, bool Deep) {
    Stream.WriteInt32(GetCount());
    for (TBunObject* item : items_) item->WriteToStream(Stream, Deep);
}

// Does not clear the list first. If an item fails, those added before it stay, and the caller
// decides what to do with them.
void TBunList::ReadFromStream(MemoryStream& Stream, bool Deep) {
    std::int32_t count = 0;
    try {
        count = Stream.ReadCount(1);
    } catch (const std::exception& e) {
        throw StreamError("Error reading " + ClassName() + ": " + e.what());
    }
    for (std::int32_t i = 0; i < count; ++i) {
        // Made without init, so reading does not use up new codes.
        std::unique_ptr<TBunObject> item = NewItem(false);
        try {
            item->ReadFromStream(Stream, Deep);
        } catch (const std::exception& e) {
            throw StreamError("Error reading " + ClassName() + " item " + std::to_string(i + 1) + " of " +
                              std::to_string(count) + ": " + e.what());
        }
        Add(std::move(item));
    }
}

void TBunList::CopyToClipboard(bool Deep) {
    MemoryStream stream;
    WriteToStream(stream, Deep);
    PutStreamOnClipboard(stream, ClipboardFormat);
}

void TBunList::PasteFromClipboard(bool Deep) {
    MemoryStream stream;
    if (!TakeStreamFromClipboard(stream, ClipboardFormat)) return;
    // Marks where the pasted items begin. If a list of 4 gains two items before the third fails,
    // positions 5 and 4 are deleted again and the original four remain.
    const int before = GetCount();
    try {
        ReadFromStream(stream, Deep);
    } catch (...) {
        while (GetCount() > before) Delete(GetCount() - 1);
        throw;
    }
}

// ---- Text comparison ----

namespace {

// Next code point of UTF-8 text, decoded as strictly as the streams decode it; a byte that starts no
// valid sequence stands for itself (as U+DC00 + byte, which no valid text holds), so that invalid
// texts compare byte by byte and an overlong form never passes for the letter it spells.
char32_t NextFolded(std::string_view s, std::size_t& i) {
    // Read before decoding, because DecodeUtf8 moves i. AnsiSameText relies on that movement to
    // reach the end of the text, for invalid bytes too.
    const auto b0 = static_cast<unsigned char>(s[i]);
    char32_t cp = 0;
    if (!DecodeUtf8(s, i, cp)) return 0xDC00 + b0;
    // Fold to lower case.
    if (cp >= 'A' && cp <= 'Z') return cp + 32;
    // Capitals in this range lie 32 below their small letters, such as U+00C9 and U+00E9. U+00D7
    // is the multiplication sign and would otherwise turn into the division sign.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
    // These four pairs are not 32 apart and need their own entries. Capitals outside the cases
    // handled here, Greek or Cyrillic for instance, are not folded.
    switch (cp) {
        case 0x160: return 0x161;  // S caron
        case 0x152: return 0x153;  // OE
        case 0x17D: return 0x17E;  // Z caron
        case 0x178: return 0xFF;   // Y diaeresis
        default: return cp;
    }
}

}  // namespace

bool AnsiSameText(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
        if (NextFolded(a, i) != NextFolded(b, j)) return false;
    // Both texts must be used up: "Zone" and "Zone 1" agree until the first ends, yet they differ.
    return i == a.size() && j == b.size();
}

}  // namespace zor
