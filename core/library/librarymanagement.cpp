/*
 * Moves constructions between a design variation's lists and one open library file, and builds the
 * entries of the library selector. SelectType, ChangeLibrary and NewLibrary close the old library,
 * store the new type or file name, then call openLibrary, which takes both from type_ and the
 * variation's dvLastUsedLibraryFile; so these must be set between closing and opening. LoadItem,
 * SaveItems and the delete methods change objects in memory and at most set Modified. The library
 * file is written by CloseLibrary, which the destructor also calls.
 */
#include "library/librarymanagement.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "building/designvariation.h"
#include "config/configuration.h"
#include "config/messages.h"
#include "constructions/glazedconstruction.h"
#include "constructions/windowlibrary.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/toolkit.h"

namespace zor {

namespace {

// Tested only where LoadItem adds a new entry, so replacing a construction of the same name still
// works when the list is full.
constexpr int kMaxConstructionsOfAType = 10;
constexpr const char* kSureToDelete = "Are you sure you want to delete?";

// Names that differ only in letter case compare as equal, so the stable sorts that use this keep
// them in the order they came.
bool TextLess(const std::string& a, const std::string& b) { return LowerCase(a) < LowerCase(b); }

// Sorts one level, then each node's children; a node takes its whole subtree along when it moves.
void SortTree(std::vector<LibraryTreeNode>& nodes) {
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const LibraryTreeNode& a, const LibraryTreeNode& b) { return TextLess(a.Text, b.Text); });
    for (LibraryTreeNode& node : nodes) SortTree(node.Children);
}

bool Confirmed(const std::string& Message) {
    return UI().MessageDlg(DefaultCaption(MsgDlgType::Warning), Message, MsgDlgType::Warning, mbYesNo) == mrYes;
}

}  // namespace

// LibraryTypeOf uses the type's value as the index and does not compare it with the row's Type
// field, so a row out of enumeration order would give a type another's extension and flags.
const std::array<LibraryTypeInfo, 8>& LibraryTypes() {
    static const std::array<LibraryTypeInfo, 8> types = {{
        {ctExternalWall, ".WLE", "LIB_ExternalWall", false, false},
        {ctWindow, ".WIN", "LIB_Window", true, true},
        {ctDoor, ".DOR", "LIB_Door", false, false},
        {ctFloorCeiling, ".FLR", "LIB_FloorCeiling", false, false},
        {ctInternalWall, ".WLI", "LIB_InternalWall", false, false},
        {ctRoof, ".ROF", "LIB_Roof", false, false},
        {ctSkylight, ".SKY", "LIB_Skylight", true, false},
        {ctRoofWindow, ".RWI", "LIB_RoofWindow", true, true},
    }};
    return types;
}

const LibraryTypeInfo& LibraryTypeOf(TConstructionType Type) {
    // Checked before the cast: a negative type would become a huge index, and the array's
    // operator[] does not check its bounds.
    if (Type < ctExternalWall || Type > ctRoofWindow)
        throw InternalError("Internal error: LibraryTypeOf - type " + std::to_string(Type));
    return LibraryTypes()[static_cast<std::size_t>(Type)];
}

std::string LibraryFileFilter(TConstructionType Type) {
    const std::string ext = LibraryTypeOf(Type).Extension;
    return "Kelvra Library files (*" + LowerCase(ext) + ")|*" + ext;
}

bool NfrcFilter::Passes(const TCnsGlazed& Item) const {
    return Item.gcSystemUValue >= UMin && Item.gcSystemUValue <= UMax && Item.gcSystemSHGC >= SHGCMin &&
           Item.gcSystemSHGC <= SHGCMax;
}

NfrcValues NfrcValuesOf(const TCnsGlazed& Item) {
    NfrcValues v;
    // A prefix test with exact letter case: any manufacturer beginning with "Generics" hides the
    // values, while an empty or shorter name shows them.
    v.ShowGlassAndFrame = Item.coManufacturer.compare(0, 8, "Generics") != 0;
    v.SystemU = FloatToStrDec2(Item.gcSystemUValue);
    v.SystemSHGC = FloatToStrDec2(Item.gcSystemSHGC);
    v.GlassU = FloatToStrDec2(Item.gcGlassUValue);
    v.GlassSHGC = FloatToStrDec2(Item.gcSHGC);
    v.ShadingCoefficient = FloatToStrDec2(Item.gcSC);
    v.VisibleTransmittance = FloatToStrDec2(Item.gcTrVisible);
    v.UVTransmittance = FloatToStrDec2(Item.gcTrUV);
    v.FrameU = FloatToStrDec2(Item.gcFrameUValue);
    // The NFRC engine takes the first vision fraction as glass too.
    const double glass = Program().NFRCGlazing ? double(Item.gcVisionFraction1) + Item.gcVisionFraction2
                                               : double(Item.gcVisionFraction2);
    // The frame is the share that the glass leaves over. With fractions 0.25 and 0.5, the NFRC
    // engine counts 0.75 as glass and the frame is 25; otherwise only 0.5 counts and the frame is
    // 50.
    v.FrameArea = FloatToStrDec0((1 - glass) * 100);
    return v;
}

// Settles file names only and opens nothing: library_ stays null until a type or file is chosen,
// which is why the other methods test it.
LibraryManager::LibraryManager(TDesignVariation& Variation) : dv_(Variation) {
    for (const LibraryTypeInfo& t : LibraryTypes()) {
        std::string& name = dv_.dvLastUsedLibraryFile[static_cast<std::size_t>(t.Type)];
        if (name.empty()) name = TDesignVariation::ConfiguredLibraryName(t.Type);
    }
}

LibraryManager::~LibraryManager() {
    // An exception leaving a destructor would end the program, so a failed save is reported here
    // instead of being passed on.
    try {
        CloseLibrary();
    } catch (const ZorError& e) {
        UI().MessageDlg(DefaultCaption(MsgDlgType::Error), e.what(), MsgDlgType::Error, mbOK);
    }
}

TConstructions* LibraryManager::ProjectList() const { return dv_.Constructions(type_); }

const std::string& LibraryManager::LibraryFileName() const {
    return dv_.dvLastUsedLibraryFile[static_cast<std::size_t>(type_)];
}

void LibraryManager::CloseLibrary() {
    // type_ must still be the type the library was opened with, because it decides whether the
    // file may be written. Changes to a glazed library are dropped with it.
    if (!library_) return;
    // Saved before it is let go, so that a library that cannot be written is still there to retry.
    if (library_->Modified && !LibraryTypeOf(type_).Glazed) library_->Save();
    library_.reset();
}

// Expects the previous library to be closed and the variation's file name for type_ to be set. A
// ZorError while loading is shown to the user and not passed on, so callers carry on with an open
// library.
void LibraryManager::openLibrary(const std::string& Folder) {
    const LibraryTypeInfo& info = TypeInfo();
    library_ = MakeLibraryFor(info.Extension, ProjectList());
    library_->SetFileName(LibraryFileName());
    if (info.Glazed) {
        library_->Folder = Program().WindowLibDirectory;
        library_->CheckExpiry = !Program().IsAuditor;
    }
    // Comes after the window-library folder is set, so that a folder given by the caller takes
    // precedence over it.
    if (!Folder.empty()) library_->Folder = IncludeTrailingPathDelimiter(Folder);
    try {
        library_->Load();
    } catch (const ZorError& e) {
        // The library stays open, empty, so that nothing is written over the damaged file.
        library_->Modified = false;
        UI().MessageDlg(DefaultCaption(MsgDlgType::Error), e.what(), MsgDlgType::Error, mbOK);
    }
}

bool LibraryManager::replaceExpired() {
    // Only windows and roof windows have a generic library to fall back on; for the other types an
    // expired library stays as it was opened. The result is true whenever an expired library was
    // dealt with, even if only by emptying it.
    if (!library_ || !library_->Expired || (type_ != ctWindow && type_ != ctRoofWindow)) return false;
    const std::string generic = GenericLibraryFileName(LibraryFileName(), false);
    if (type_ == ctWindow)
        Program().CustomWindowLibValid = false;
    else
        Program().CustomRoofWindowLibValid = false;
    library_.reset();
    // Without a generic library of another name the expired one would be opened again and again.
    if (generic.empty() || SameText(generic, LibraryFileName())) {
        openLibrary({});
        // Keeps the expired library open under its own name, but with no entries to load from it.
        library_->Clear();
        return true;
    }
    dv_.dvLastUsedLibraryFile[static_cast<std::size_t>(type_)] = generic;
    openLibrary({});
    return true;
}

void LibraryManager::SelectType(TConstructionType Type) {
    // Called only for its exception: an invalid type is refused before the open library is closed.
    LibraryTypeOf(Type);
    // Must come before type_ changes, since closing consults it. If the save fails, the exception
    // leaves both the old type and the old library in place.
    CloseLibrary();
    type_ = Type;
    openLibrary({});
    replaceExpired();
}

bool LibraryManager::ChangeLibrary(const std::string& FileName, const std::string& Folder) {
    CloseLibrary();
    const std::string name = ExtractFileName(FileName);
    // Stored before opening, because openLibrary reads the name from here and not from a
    // parameter.
    dv_.dvLastUsedLibraryFile[static_cast<std::size_t>(type_)] = name;
    if (TConfiguration* config = Program().Configuration.get())
        config->LibraryNames[static_cast<std::size_t>(type_)] = name;
    UI().SetBusy(true);
    try {
        // openLibrary reports only the ZorErrors of loading; anything else passes through, and the
        // handler below must end the busy state before handing it on.
        openLibrary(type_ == ctSkylight ? Folder : std::string());
    } catch (...) {
        UI().SetBusy(false);
        throw;
    }
    UI().SetBusy(false);
    return !replaceExpired();
}

// Only the variation takes the new name; unlike in ChangeLibrary, the configuration's library
// names stay as they are and no expiry replacement follows.
void LibraryManager::NewLibrary(const std::string& ChosenPath) {
    CloseLibrary();
    dv_.dvLastUsedLibraryFile[static_cast<std::size_t>(type_)] =
        ChangeFileExt(ExtractFileName(ChosenPath), TypeInfo().Extension);
    openLibrary({});
}

std::vector<LibraryTreeNode> LibraryManager::BuildTree() const {
    std::vector<LibraryTreeNode> roots;
    if (!library_) return roots;
    // Skylights are glazed but do not have this flag, so their items are listed whatever the
    // filter holds.
    const bool filtered = TypeInfo().Nfrc;
    // Manufacturer nodes by their lower-case text: the position in roots.
    std::map<std::string, std::size_t> manufacturers;
    for (int i = 0; i < library_->Count(); ++i) {
        TConstruction* item = library_->Entry(i);
        auto* glazed = dynamic_cast<TCnsGlazed*>(item);
        if (filtered && glazed && !Filter.Passes(*glazed)) continue;
        LibraryTreeNode leaf{library_->Name(i), item, {}};
        // Items without a manufacturer, opaque constructions among them, become top-level leaves
        // beside the manufacturer nodes.
        if (!glazed || glazed->coManufacturer.empty()) {
            roots.push_back(std::move(leaf));
            continue;
        }
        // "Acme" and "ACME" share one node, which shows the spelling met first. Frame types below
        // are compared exactly, so "Wood" and "wood" get a node each.
        const std::string key = LowerCase(glazed->coManufacturer);
        auto found = manufacturers.find(key);
        if (found == manufacturers.end()) {
            // The size before the push_back is the position the new node gets. Positions are kept
            // instead of pointers because a growing vector may move its nodes.
            found = manufacturers.emplace(key, roots.size()).first;
            roots.push_back({glazed->coManufacturer, nullptr, {}});
        }
        std::vector<LibraryTreeNode>& frames = roots[found->second].Children;
        auto frame = std::find_if(frames.begin(), frames.end(),
                                  [&](const LibraryTreeNode& n) { return n.Text == glazed->gcFrameType; });
        if (frame == frames.end()) {
            frames.push_back({glazed->gcFrameType, nullptr, {}});
            // The push_back may have moved the elements, so the iterator is taken afresh.
            frame = frames.end() - 1;
        }
        frame->Children.push_back(std::move(leaf));
    }
    // Sorting has to wait until all items are placed, because it makes the positions in the
    // manufacturers map meaningless.
    SortTree(roots);
    return roots;
}

std::vector<std::string> LibraryManager::ProjectNames() const {
    std::vector<std::string> names;
    ProjectList()->GetNames(names);
    std::stable_sort(names.begin(), names.end(), TextLess);
    return names;
}

std::string LibraryManager::LibraryCaption() const { return "Library Data (" + LibraryFileName() + "):"; }

std::string LibraryManager::ProjectCaption() const {
    return "Project Data (" + std::to_string(ProjectList()->GetCount()) + " items)";
}

bool LibraryManager::LoadItem(TConstruction* Item) {
    if (!Item) {
        ErrorMessage(413, MsgDlgType::Warning, {""});
        return false;
    }
    TConstructions* list = ProjectList();
    std::string name;
    // Finds the name the library lists the item under by comparing addresses; the item's own name
    // serves only when the library gives none.
    for (int i = 0; library_ && i < library_->Count(); ++i)
        if (library_->Entry(i) == Item) name = library_->Name(i);
    if (name.empty()) name = Item->boName;
    // Looked up before the limit is tested, because replacing does not make the list longer.
    if (TConstruction* existing = list->getByBoName(name, false)) {
        if (ErrorMessage(411, MsgDlgType::Confirmation, {""}) != mrYes) return false;
        existing->CopyFrom(*Item, false);
        // Set after CopyFrom, so the construction ends up with the shown type whatever the copy
        // brought along.
        existing->ConstructionType = type_;
        return true;
    }
    // With 9 constructions a tenth is still added; with 10 the item is refused.
    if (list->GetCount() >= kMaxConstructionsOfAType) {
        ErrorMessage(412, MsgDlgType::Warning, {""});
        return false;
    }
    auto copy = list->NewItem(true);
    copy->CopyFrom(*Item, true);
    auto* construction = static_cast<TConstruction*>(list->Add(std::move(copy)));
    construction->ConstructionType = type_;
    return true;
}

void LibraryManager::SaveItems(const std::vector<std::string>& Names) {
    if (Names.empty()) {
        ErrorMessage(413, MsgDlgType::Warning, {""});
        return;
    }
    if (!library_ || !CanSave()) return;
    for (const std::string& name : Names) {
        TConstruction* source = ProjectList()->getByBoName(name, false);
        // A name the project does not hold is passed over without a message.
        if (!source) continue;
        if (TConstruction* existing = library_->Find(name)) {
            // Answering No skips this name only; the loop goes on with the next.
            if (ErrorMessage(411, MsgDlgType::Confirmation, {""}) == mrYes) existing->CopyFrom(*source, false);
            continue;
        }
        auto copy = ProjectList()->NewItem(false);
        copy->CopyFrom(*source, true);
        auto* construction = static_cast<TConstruction*>(copy.release());
        // The copy was made by the project's list but will belong to the library, so its owner is
        // cleared before it is handed over.
        construction->SetOwner(nullptr);
        library_->AddEntry(name, std::unique_ptr<TConstruction>(construction));
    }
    // Set whatever the answers were; the file itself is written when the library is closed.
    library_->Modified = true;
}

bool LibraryManager::CanDeleteFromProject(const std::vector<std::string>& Names) const {
    // Only the last name of the selection is looked up, and the test for an empty selection must
    // come first because back() needs an element.
    return !Names.empty() && ProjectList()->getByBoName(Names.back(), false) != nullptr;
}

bool LibraryManager::DeleteFromProject(const std::vector<std::string>& Names) {
    if (!Confirmed(kSureToDelete)) return false;
    // Set as soon as the user agrees, even if every named construction then turns out to be in
    // use.
    Program().DataChanged = true;
    // The areas in use are only current once the constructions page has worked them out; an element
    // edited since would otherwise lose its construction.
    dv_.CalcConstructionAreas();
    TConstructions* list = ProjectList();
    for (auto name = Names.rbegin(); name != Names.rend(); ++name) {
        TConstruction* construction = list->getByBoName(*name, false);
        if (!construction) continue;
        if (construction->coAreaInUse != 0) {
            UI().MessageDlg(DefaultCaption(MsgDlgType::Warning),
                            "Sorry but the item (" + *name + ") you are deleting is currently in use.",
                            MsgDlgType::Warning, mbOK);
            continue;
        }
        list->DeleteByBoCode(construction->boCode);
        // The remembered index may no longer point at the same construction after a deletion, so
        // it goes back to the first.
        dv_.dvLastEditedConstructionIndex[static_cast<std::size_t>(type_)] = 0;
    }
    return true;
}

bool LibraryManager::DeleteFromLibrary(TConstruction* Item) {
    if (!library_ || !Item) return false;
    if (!Confirmed(kSureToDelete)) return false;
    // A tree built earlier still lists the item, so BuildTree has to run again. For a glazed type
    // the removal lasts only while the library is open, as closing does not write it.
    library_->RemoveEntry(Item);
    library_->Modified = true;
    return true;
}

std::vector<std::string> LibrarySelectorEntries(const std::string& Folder, const std::string& HistoryFile,
                                                const std::string& Extension,
                                                const std::vector<std::string>& Excluded) {
    std::vector<std::string> entries;
    ListFiles(Folder, "*." + Extension, entries, true);
    const std::string historyPath = ResolvePath(IncludeTrailingPathDelimiter(Folder) + HistoryFile);
    if (FileExists(historyPath)) {
        std::ifstream in(historyPath, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // The file is opened in binary mode, so the carriage return of a Windows line end is
            // still there and would spoil the name comparison.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            lines.push_back(line);
        }
        // Going backwards and inserting at the front restores the file's order: for lines A, B,
        // first B goes in, then A before it.
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            auto same = std::find_if(entries.begin(), entries.end(),
                                     [&](const std::string& e) { return SameText(e, *line); });
            // Drops the folder's spelling in favour of the history's. A name repeated in the
            // history ends up at its earliest place, since the earlier line is handled later.
            if (same != entries.end()) entries.erase(same);
            entries.insert(entries.begin(), *line);
        }
    }
    // Runs after the merge, so names that came from the history are excluded as well.
    std::erase_if(entries, [&](const std::string& e) {
        return std::any_of(Excluded.begin(), Excluded.end(), [&](const std::string& x) { return SameText(e, x); });
    });
    if (!Program().IsAuditor) {
        // Looks for the first entry in the merged order, so the history can decide which archived
        // library is left out; the prefix must match in letter case.
        auto archived = std::find_if(entries.begin(), entries.end(),
                                     [](const std::string& e) { return e.compare(0, 8, "Archive_") == 0; });
        if (archived != entries.end()) entries.erase(archived);
    }
    return entries;
}

std::vector<std::string> ExcludedCustomWindowLibraries(bool Valid) {
    std::vector<std::string> names;
    if (!Valid) ListCustomWindowLibraries(names);
    return names;
}

std::vector<std::string> ExcludedCustomRoofWindowLibraries(bool Valid) {
    std::vector<std::string> names;
    if (!Valid) ListCustomRoofWindowLibraries(names);
    return names;
}

}  // namespace zor
