/*
 * Keeps named constructions in a list sorted without regard to case and moves the whole list to
 * and from one file. Loading reads the file into memory, then builds each entry through MakeEntry,
 * by which the subclass decides the type of object. The glazed library puts a date header before
 * the same list; it has to be read first, because the date is passed on to the entries and can
 * stop them from being read. MakeLibraryFor chooses the subclass from the file extension.
 */
#include "constructions/constructionlibrary.h"

#include <algorithm>

#include "constructions/glazedconstruction.h"
#include "constructions/opaqueconstruction.h"
#include "constructions/windowlibrary.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "config/globals.h"
#include "platform/paths.h"

namespace zor {

namespace {
// The order of a sorted string list: without regard to case, then by the bytes.
bool NameLess(const std::string& a, const std::string& b) {
    // Names that differ only in case are equal here: neither "Wall" nor "WALL" comes before the
    // other.
    const std::string la = LowerCase(a), lb = LowerCase(b);
    return la < lb;
}
}  // namespace

// The folder is taken once, at construction, and is later joined to the file name with nothing
// between, so it must end in a separator.
TLibrary::TLibrary(std::string FileName, TConstructions* AConstructions)
    : Folder(Program().LibraryDirectory), Constructions(AConstructions), fileName_(std::move(FileName)) {}

const std::string& TLibrary::Name(int index) const {
    if (index < 0 || index >= Count()) throw InternalError("Internal error: TLibrary.Name - index " + std::to_string(index));
    return entries_[static_cast<std::size_t>(index)].first;
}

// The list keeps ownership. The pointer is good until the entry is removed or the list is cleared
// by a load, and an index can shift whenever an entry is added or removed.
TConstruction* TLibrary::Entry(int index) const {
    if (index < 0 || index >= Count()) throw InternalError("Internal error: TLibrary.Entry - index " + std::to_string(index));
    return entries_[static_cast<std::size_t>(index)].second.get();
}

// Among equal names the first in the list wins, which is the one added earliest.
TConstruction* TLibrary::Find(const std::string& AName) const {
    for (const auto& [name, construction] : entries_)
        if (SameText(name, AName)) return construction.get();
    return nullptr;
}

// Needs the list to be sorted already. Adding "Brick" to "Block", "brick", "Cavity" puts it at
// index 2, after the equal "brick".
void TLibrary::AddEntry(const std::string& AName, std::unique_ptr<TConstruction> Construction) {
    // After the equal names already there, so that duplicates keep their file order.
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), AName,
                                     [](const std::string& n, const auto& e) { return NameLess(n, e.first); });
    entries_.emplace(at, AName, std::move(Construction));
}

// Matches the object, not the name, so a duplicate name stays. The construction is destroyed, and
// the caller's pointer must not be used afterwards.
void TLibrary::RemoveEntry(const TConstruction* Construction) {
    std::erase_if(entries_, [&](const auto& e) { return e.second.get() == Construction; });
}

void TLibrary::Save() {
    // The whole library is written to memory first, so an exception while streaming leaves the
    // file on disk as it was.
    MemoryStream stream;
    WriteToStream(stream);
    WriteFileAtomically(Folder + fileName_, stream.BytesAsString());
}

void TLibrary::Load() {
    const std::string path = ResolvePath(Folder + fileName_);
    // A missing file is no error: the entries and the Modified flag stay as they are.
    if (!FileExists(path)) return;
    MemoryStream stream(ReadFileBytes(path));
    // Cleared only once the file's bytes are in memory, so a failed read keeps the old list.
    entries_.clear();
    try {
        ReadFromStream(stream);
    } catch (const ZorError& e) {
        // Entries read before the damage are dropped, so that half a library does not pass for a
        // whole one.
        entries_.clear();
        throw StreamError(Folder + fileName_ + ": damaged construction library (" + e.what() + ")");
    }
    Modified = false;
}

void TLibrary::WriteToStream(MemoryStream& Stream) {
    Stream.WriteInt32(static_cast<std::int32_t>(entries_.size()));
    for (const auto& [name, construction] : entries_) {
        // Converted before the length is taken, because the length counts the stored bytes: "é" is
        // two bytes in UTF-8 but one in Windows-1252.
        const std::string bytes = Utf8ToWindows1252(name);
        Stream.WriteInt32(static_cast<std::int32_t>(bytes.size()));
        Stream.Write(bytes.data(), bytes.size());
        construction->WriteToStream(Stream, true);
    }
}

void TLibrary::ReadEntries(MemoryStream& Stream) {
    // An entry holds at least its name length and the smallest component stream.
    const std::int32_t count = Stream.ReadCount(4 + 8);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t n = Stream.ReadCount(1);
        const std::string name = Windows1252ToUtf8(Stream.ReadRaw(static_cast<std::size_t>(n)));
        // The entry joins the list only after it has been read completely; if reading throws, the
        // unique_ptr frees it.
        std::unique_ptr<TConstruction> entry = MakeEntry();
        entry->ReadFromStream(Stream, true);
        AddEntry(name, std::move(entry));
    }
}

std::unique_ptr<TConstruction> TLibCnsExternal::MakeEntry() { return TCnsExternal::make(nullptr, false); }
std::unique_ptr<TConstruction> TLibCnsDividing::MakeEntry() { return TCnsDividing::make(nullptr, false); }

TLibCnsGlazed::TLibCnsGlazed(std::string FileName, TConstructions* AConstructions)
    : TLibConstruction(std::move(FileName), AConstructions) {
    // Replaces the general library folder that the base constructor has set.
    Folder = Program().WindowLibDirectory;
}

std::unique_ptr<TConstruction> TLibCnsGlazed::MakeEntry() {
    auto entry = TCnsGlazed::make(nullptr, false);
    // Relies on ReadFromStream having decoded the header before it reads the entries.
    entry->LibraryDate = LibraryDate;
    return entry;
}

void TLibCnsGlazed::WriteToStream(MemoryStream& Stream) {
    const DateTimeParts d = DecodeDateTime(LibraryDate);
    // The header has two digits for the year. Year 2105 would leave 105, whose tens value of 10
    // gives ':' instead of a digit, and the reader would refuse it.
    if (d.year < 2000 || d.year > 2099)
        throw InternalError("Internal error: TLibCnsGlazed.WriteToStream - the date of " + GetFileName() +
                            " is outside 2000 to 2099");
    // Year, month, day, each as its own short string with a leading zero: 2024 gives "24" and
    // month 3 gives "03". The reader expects the same order.
    for (int part : {d.year - 2000, d.month, d.day}) {
        const std::string digits = std::string(1, static_cast<char>('0' + part / 10)) + static_cast<char>('0' + part % 10);
        Stream.WriteShortString(digits);
    }
    TLibrary::WriteToStream(Stream);
}

void TLibCnsGlazed::ReadFromStream(MemoryStream& Stream) {
    int parts[3] = {0, 0, 0};
    for (int& part : parts) {
        const std::string text = Stream.ReadShortString();
        if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
            throw StreamError("the date header holds \"" + text + "\" where two digits were expected");
        part = (text[0] - '0') * 10 + (text[1] - '0');
    }
    LibraryDate = EncodeLibDate(parts[0] + 2000, parts[1], parts[2]);
    Expired = false;
    if (CheckExpiry) Expired = IsLibraryExpired(GetFileName(), ShowExpiryMessages, LibraryDate);
    // An expired library, or one with LoadEntries off, returns normally with its date set and no
    // entries read.
    if (!Expired && LoadEntries) ReadEntries(Stream);
}

// Extensions are compared without regard to case. An unknown one gives nullptr, which the caller
// has to check, and the library returned has not been loaded yet.
std::unique_ptr<TLibrary> MakeLibraryFor(const std::string& FileName, TConstructions* Constructions) {
    const std::string ext = ExtractFileExt(FileName);
    for (const char* e : {".WLE", ".DOR", ".ROF"})
        if (SameText(ext, e)) return std::make_unique<TLibCnsExternal>(FileName, Constructions);
    for (const char* e : {".FLR", ".WLI"})
        if (SameText(ext, e)) return std::make_unique<TLibCnsDividing>(FileName, Constructions);
    for (const char* e : {".WIN", ".SKY", ".RWI"})
        if (SameText(ext, e)) return std::make_unique<TLibCnsGlazed>(FileName, Constructions);
    return nullptr;
}

}  // namespace zor
