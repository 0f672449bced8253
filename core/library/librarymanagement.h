#pragma once
// What the library manager does, without widgets: it moves constructions of one type at a time
// between a design variation and a construction library file, filters window libraries by their
// NFRC values, and picks window-library files for the library selector.
//
// Only opaque libraries are ever written back: a glazed library file carries a date header that is
// its expiry date, which the program has no business changing.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "config/globals.h"
#include "constructions/constructionlibrary.h"

namespace zor {

class TDesignVariation;
class TCnsGlazed;

struct LibraryTypeInfo {
    TConstructionType Type;
    const char* Extension;  // with its full stop
    const char* IniKey;     // the program INI's key of the type's library
    bool Glazed;            // read from the window-library folder, never written
    bool Nfrc;              // the NFRC filter and value panel apply
};
// In TConstructionType order; the names are gConstructionTypeNames.
const std::array<LibraryTypeInfo, 8>& LibraryTypes();
const LibraryTypeInfo& LibraryTypeOf(TConstructionType Type);
// The file-chooser filter of a type: "Kelvra Library files (*.wle)|*.WLE".
std::string LibraryFileFilter(TConstructionType Type);

// A node of the library tree: an item carries its construction; manufacturer and frame-type nodes
// carry none.
struct LibraryTreeNode {
    std::string Text;
    TConstruction* Item = nullptr;
    std::vector<LibraryTreeNode> Children;
};

// Bounds included; compared in single precision, as the values are stored, so that a window of
// 2.9 is inside "2.9".
struct NfrcFilter {
    float UMin = 0, UMax = 10, SHGCMin = 0, SHGCMax = 1;
    bool Passes(const TCnsGlazed& Item) const;
};

// The NFRC values of a glazed construction as the value panel shows them.
struct NfrcValues {
    bool ShowGlassAndFrame = true;  // hidden for the generic systems
    std::string SystemU, SystemSHGC, GlassU, GlassSHGC, ShadingCoefficient, VisibleTransmittance, UVTransmittance,
        FrameU, FrameArea;
};
NfrcValues NfrcValuesOf(const TCnsGlazed& Item);

class LibraryManager {
public:
    // Empty library names of the variation take the program INI's names.
    explicit LibraryManager(TDesignVariation& Variation);
    // A modified opaque library is written.
    ~LibraryManager();
    LibraryManager(const LibraryManager&) = delete;
    LibraryManager& operator=(const LibraryManager&) = delete;

    TDesignVariation& Variation() const { return dv_; }
    TConstructionType Type() const { return type_; }
    const LibraryTypeInfo& TypeInfo() const { return LibraryTypeOf(type_); }
    TLibrary* Library() const { return library_.get(); }
    TConstructions* ProjectList() const;
    // The variation's library file name of the shown type.
    const std::string& LibraryFileName() const;

    // Writes the open library when it is modified, then opens the type's library. An expired
    // window or roof-window library is replaced by the generic one of its kind.
    void SelectType(TConstructionType Type);
    // Opens another file for the shown type: a file name without folder (for skylights Folder is
    // the chosen file's folder; empty: the type's folder). The variation and the program INI take
    // the name. False when the library had expired and the generic one was opened instead.
    bool ChangeLibrary(const std::string& FileName, const std::string& Folder = {});
    // A new library file for the shown type: the chosen name without folder, with the type's
    // extension. The file itself is written only once something is saved into it.
    void NewLibrary(const std::string& ChosenPath);
    // Writes the open library when it is modified and opaque, then closes it.
    void CloseLibrary();

    bool CanSave() const { return !TypeInfo().Glazed; }
    // The library tree: items passing the filter, glazed items with a manufacturer under their
    // manufacturer and frame type, every level sorted without regard to case.
    std::vector<LibraryTreeNode> BuildTree() const;
    NfrcFilter Filter;

    // The variation's construction names of the type, sorted without regard to case.
    std::vector<std::string> ProjectNames() const;
    std::string LibraryCaption() const;
    std::string ProjectCaption() const;

    // Copies a library item into the variation's list (nullptr: message 413). A construction of the
    // same name takes the item's data after message 411; an 11th construction is refused (412).
    // True when the variation's list changed.
    bool LoadItem(TConstruction* Item);
    // Copies the named project constructions into the library, replacing items of the same name
    // after message 411. Nothing named: message 413.
    void SaveItems(const std::vector<std::string>& Names);
    // Whether the project list's Delete is offered for this selection.
    bool CanDeleteFromProject(const std::vector<std::string>& Names) const;
    // After the confirmation, deletes the named constructions no element uses, from the last to the
    // first; each one in use stays with a message. False when the user said No.
    bool DeleteFromProject(const std::vector<std::string>& Names);
    // After the confirmation, removes the item from the library. False when the user said No.
    bool DeleteFromLibrary(TConstruction* Item);

private:
    void openLibrary(const std::string& Folder);
    bool replaceExpired();

    TDesignVariation& dv_;
    TConstructionType type_ = ctExternalWall;
    std::unique_ptr<TLibrary> library_;
};

// The library selector's entries: the names without extension of the folder's files of that
// extension, the history file's names first (in its order and letter case), without the excluded
// names and, unless IsAuditor, without the first archived library.
std::vector<std::string> LibrarySelectorEntries(const std::string& Folder, const std::string& HistoryFile,
                                                const std::string& Extension, const std::vector<std::string>& Excluded);
// The names the selector leaves out when the custom library of the kind is not valid: the custom
// libraries of the window (or roof-window) history; none when Valid.
std::vector<std::string> ExcludedCustomWindowLibraries(bool Valid);
std::vector<std::string> ExcludedCustomRoofWindowLibraries(bool Valid);

}  // namespace zor
