#pragma once
// Construction library files: named constructions of one kind from which the user picks. Opaque
// libraries (.WLE, .DOR, .ROF, .FLR, .WLI) live in the library folder; glazed libraries (.WIN, .SKY,
// .RWI) in the window-library folder, with a short date header that is the library's expiry date.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "constructions/constructionlist.h"
#include "objects/objectstream.h"

namespace zor {

class TLibrary {
public:
    TLibrary(std::string FileName, TConstructions* Constructions);
    virtual ~TLibrary() = default;
    TLibrary(const TLibrary&) = delete;
    TLibrary& operator=(const TLibrary&) = delete;

    std::string Folder;  // with its trailing "/"; LibraryDirectory at creation
    double LibraryDate = 0;
    bool ShowExpiryMessages = true;
    bool CheckExpiry = false;
    bool Expired = false;
    bool LoadEntries = true;
    TConstructions* Constructions = nullptr;  // the list the library serves (not owned)
    bool Modified = false;

    const std::string& GetFileName() const { return fileName_; }
    void SetFileName(const std::string& Name) { fileName_ = Name; }

    // Entries in sorted order (by name without regard to case; equal names keep their order).
    int Count() const { return static_cast<int>(entries_.size()); }
    const std::string& Name(int index) const;
    TConstruction* Entry(int index) const;
    // The first entry of that name (without regard to case); nullptr when none.
    TConstruction* Find(const std::string& Name) const;
    // Adds an entry under its name at its sorted place; the library frees it.
    void AddEntry(const std::string& Name, std::unique_ptr<TConstruction> Construction);
    void Clear() { entries_.clear(); }
    // Removes and frees the entry; nothing when the library does not hold it.
    void RemoveEntry(const TConstruction* Construction);

    // Writes Folder + file name (atomically); InOutError when it cannot be written.
    void Save();
    // Reads Folder + file name when it exists (a missing file leaves the library empty) and clears
    // Modified. A damaged file raises StreamError naming the file and leaves the library empty.
    void Load();

    virtual void WriteToStream(MemoryStream& Stream);
    virtual void ReadFromStream(MemoryStream& Stream) = 0;

protected:
    // The entries: a 32-bit count, then per entry its name and a construction made by MakeEntry.
    void ReadEntries(MemoryStream& Stream);
    virtual std::unique_ptr<TConstruction> MakeEntry() = 0;

private:
    std::string fileName_;
    std::vector<std::pair<std::string, std::unique_ptr<TConstruction>>> entries_;
};

class TLibConstruction : public TLibrary {
public:
    using TLibrary::TLibrary;
};

class TLibCnsExternal : public TLibConstruction {
public:
    using TLibConstruction::TLibConstruction;
    void ReadFromStream(MemoryStream& Stream) override { ReadEntries(Stream); }

protected:
    std::unique_ptr<TConstruction> MakeEntry() override;
};

class TLibCnsDividing : public TLibConstruction {
public:
    using TLibConstruction::TLibConstruction;
    void ReadFromStream(MemoryStream& Stream) override { ReadEntries(Stream); }

protected:
    std::unique_ptr<TConstruction> MakeEntry() override;
};

// A glazed library: the date header, then the entries unless the library has expired (when
// CheckExpiry is set) or LoadEntries is off. Opened from the window-library folder.
class TLibCnsGlazed : public TLibConstruction {
public:
    TLibCnsGlazed(std::string FileName, TConstructions* Constructions);
    void WriteToStream(MemoryStream& Stream) override;
    void ReadFromStream(MemoryStream& Stream) override;

protected:
    std::unique_ptr<TConstruction> MakeEntry() override;
};

// The library class of a file by its extension (case-insensitive); nullptr for another extension.
std::unique_ptr<TLibrary> MakeLibraryFor(const std::string& FileName, TConstructions* Constructions);

}  // namespace zor
