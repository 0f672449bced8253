/*
 * Loads embodied-carbon factors per material from a library data file, overlays the user's edits
 * from a companion file, and writes edited rows back. A main load fills the list and keeps a copy
 * of the file's values in its rows; the user overlay finds rows by name, so it has to come after
 * the main load. Lists enter a shared registry when created and leave it when destroyed. Saving
 * walks that registry to gather modified rows from the lists of one project, so the result depends
 * on which lists are alive. Look-ups then turn a material name and a factor mode into one number.
 */
#include "embodied/embodied.h"

#include <algorithm>
#include <vector>

#include "building/designvariation.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "platform/errors.h"
#include "platform/paths.h"

namespace zor {

// Modified, FactorInUse and the data-file copies are not registered here, so a read from a stream
// does not restore them; the loading code has to set them afterwards.
ZOR_REGISTER_CLASS(TEmbodied) {
    p.Integer("emIndex", &TEmbodied::emIndex);
    p.String("emUnit", &TEmbodied::emUnit);
    p.Float("emCO2EmissionFactor1", &TEmbodied::emCO2EmissionFactor1);
    p.Float("emCO2EmissionFactor2", &TEmbodied::emCO2EmissionFactor2);
    p.Float("emCO2EmissionFactor3", &TEmbodied::emCO2EmissionFactor3);
    p.Float("emCO2EmissionFactor4", &TEmbodied::emCO2EmissionFactor4);
    p.Float("emCO2EmissionFactor5", &TEmbodied::emCO2EmissionFactor5);
    p.Integer("emPercentageRecycled", &TEmbodied::emPercentageRecycled);
    p.Integer("emCO2FactorUsed", &TEmbodied::emCO2FactorUsed);
    p.String("emDescription", &TEmbodied::emDescription);
}

void TEmbodied::InitObject() {
    inherited::InitObject();
    Clear();
}

// Rows made without init, as ReadRows makes them, get their defaults here; InitObject clears for
// itself.
void TEmbodied::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    if (!init) Clear();
}

void TEmbodied::Clear() {
    boName.clear();
    emIndex = -1;
    emUnit.clear();
    emCO2EmissionFactor1 = emCO2EmissionFactor2 = emCO2EmissionFactor3 = emCO2EmissionFactor4 =
        emCO2EmissionFactor5 = 0;
    emPercentageRecycled = 0;
    // Factor numbers start at 1, so a 0 here would make the chosen factor come out as 0.
    emCO2FactorUsed = 1;
    emDescription.clear();
    Modified = false;
    Quantity = FactorInUse = CO2 = 0;
    LoadedUnit.clear();
    InUse = false;
    HasDataFileValues = false;
    DataFileFactors = {};
    DataFilePercentageRecycled = 0;
}

void TEmbodied::KeepDataFileValues() {
    HasDataFileValues = true;
    // Factor numbers 1..5 land in array slots 0..4.
    for (int number = 1; number <= 5; ++number) DataFileFactors[number - 1] = Factor(number);
    DataFilePercentageRecycled = emPercentageRecycled;
}

float TEmbodied::Factor(int Number) const {
    switch (Number) {
        case 1: return emCO2EmissionFactor1;
        case 2: return emCO2EmissionFactor2;
        case 3: return emCO2EmissionFactor3;
        case 4: return emCO2EmissionFactor4;
        case 5: return emCO2EmissionFactor5;
        default: return 0;
    }
}

float TEmbodied::FactorForMode(int Mode) const {
    switch (Mode) {
        // With emCO2FactorUsed 3 this gives emCO2EmissionFactor3; a stored number outside 1..5
        // gives 0.
        case 0: return Factor(emCO2FactorUsed);
        case 1: return emCO2EmissionFactor1;
        case 2: return emCO2EmissionFactor2;
        default: return 0;
    }
}

// ---- the list ----

ZOR_REGISTER_CLASS(TEmbodieds) {}

namespace {
// Every material list alive, so that saving one variation's user file can take in the edits of
// the project's other variations without the building model knowing the module's objects.
// Never destroyed: a list that a static object owns may be destroyed at exit after this would be.
std::vector<const TEmbodieds*>& LiveLists() {
    static auto* lists = new std::vector<const TEmbodieds*>;
    return *lists;
}

// Gives nullptr for a list without an owner. Two such lists would compare as equal, so callers
// must test for a project before matching on it.
const Component* ProjectOf(const TEmbodieds& List) {
    const auto* owner = dynamic_cast<const TBunObject*>(List.Owner());
    return owner ? owner->GetProject() : nullptr;
}

std::string LibraryFile(const std::string& FileName) { return CheckedJoin(Program().LibraryDirectory, FileName); }

// The rows of a file of embodied rows (a count, then the rows' component streams), read whole
// before anything is handed over.
std::vector<std::unique_ptr<TEmbodied>> ReadRows(TEmbodieds& Owner, const std::string& Path) {
    MemoryStream s(ReadFileBytes(Path));
    const int count = s.ReadCount(4);
    std::vector<std::unique_ptr<TEmbodied>> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto row = TEmbodied::make(&Owner, false);
        row->ReadFromStream(s, true);
        // Both steps read the streamed factors, so they must follow ReadFromStream.
        row->FactorInUse = row->Factor(row->emCO2FactorUsed);
        row->KeepDataFileValues();
        rows.push_back(std::move(row));
    }
    return rows;
}
}  // namespace

void TEmbodieds::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    // The registry holds plain pointers and owns nothing; the destructor takes the entry out again
    // so that no later walk meets a destroyed list.
    LiveLists().push_back(this);
}

TEmbodieds::~TEmbodieds() {
    auto& lists = LiveLists();
    lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
}

const TEmbodieds* EmbodiedsOwnedBy(const Component* Owner) {
    for (const TEmbodieds* list : LiveLists())
        if (list->Owner() == Owner) return list;
    return nullptr;
}

TEmbodied* TEmbodieds::AddEmbodied(std::unique_ptr<TEmbodied> Row) {
    return static_cast<TEmbodied*>(Add(std::move(Row)));
}

TEmbodied* TEmbodieds::Find(std::string_view Name) const { return static_cast<TEmbodied*>(getByBoName(Name)); }

// A result of 0 can mean an empty name, an unknown material or a factor that is really 0; callers
// cannot tell these apart.
float TEmbodieds::GetCO2Factor(std::string_view MaterialName, int FactorMode) const {
    if (MaterialName.empty()) return 0;
    const TEmbodied* row = Find(MaterialName);
    return row ? row->FactorForMode(FactorMode) : 0;
}

// For example, "materials.dat" becomes "materials_user.dat".
std::string EmbodiedUserFileName(const std::string& FileName) {
    const std::string ext = ExtractFileExt(FileName);
    return FileName.substr(0, FileName.size() - ext.size()) + "_user" + ext;
}

std::string EmbodiedDataFileName() {
    const ProgramContext& p = Program();
    return p.Configuration ? p.Configuration->LIB_EmbodiedCO2 : std::string();
}

void TEmbodieds::LoadEmbodiedData(const std::string& FileName, bool Main) {
    const std::string path = LibraryFile(Main ? FileName : EmbodiedUserFileName(FileName));
    if (!FileExists(path)) return;
    std::vector<std::unique_ptr<TEmbodied>> rows = ReadRows(*this, path);
    for (auto& row : rows) {
        if (Main) {
            // Rows are appended without a look for existing names, so a reload needs an emptied
            // list, as ReturnToDefaults provides.
            AddEmbodied(std::move(row));
            continue;
        }
        TEmbodied* target = Find(row->boName);
        if (!target) continue;
        // The target keeps its own DataFileFactors, so the values of the data file stay known
        // beside the user's. The recycled share is not taken over.
        target->emCO2EmissionFactor1 = row->emCO2EmissionFactor1;
        target->emCO2EmissionFactor2 = row->emCO2EmissionFactor2;
        target->emCO2EmissionFactor3 = row->emCO2EmissionFactor3;
        target->emCO2EmissionFactor4 = row->emCO2EmissionFactor4;
        target->emCO2EmissionFactor5 = row->emCO2EmissionFactor5;
        target->emCO2FactorUsed = row->emCO2FactorUsed;
        target->FactorInUse = row->FactorInUse;
        target->LoadedUnit = target->emUnit;
        target->Modified = true;
    }
}

void TEmbodieds::SaveEmbodiedUserData(const std::string& FileName) {
    const std::string path = LibraryFile(EmbodiedUserFileName(FileName));
    // The lists whose modified rows go to the file, the one that wins a conflict first.
    std::vector<const TEmbodieds*> sources;
    // Example: variations A, B and C share a project, B is current and A is being saved. The
    // sources become B, A, C. When A is itself current, the first loop adds nothing and A leads.
    const Component* project = ProjectOf(*this);
    const TDesignVariation* current = Program().CurrentDV;
    if (project) {
        for (const TEmbodieds* list : LiveLists())
            if (list != this && ProjectOf(*list) == project && current && list->Owner() == static_cast<const Component*>(current))
                sources.push_back(list);
    }
    sources.push_back(this);
    if (project) {
        for (const TEmbodieds* list : LiveLists())
            if (std::find(sources.begin(), sources.end(), list) == sources.end() && ProjectOf(*list) == project)
                sources.push_back(list);
    }
    // Rows in this list's order; rows that only another list holds follow in that list's order.
    std::vector<TEmbodied*> order;
    for (TBunObject* item : *this) order.push_back(static_cast<TEmbodied*>(item));
    for (const TEmbodieds* list : sources)
        for (TBunObject* item : *list) {
            auto* row = static_cast<TEmbodied*>(item);
            // Names are compared without regard to case, so "Steel" and "steel" take one place in
            // the order.
            const bool known = std::any_of(order.begin(), order.end(),
                                           [&](const TEmbodied* r) { return AnsiSameText(r->boName, row->boName); });
            if (!known) order.push_back(row);
        }
    std::vector<TEmbodied*> written;
    for (const TEmbodied* key : order) {
        TEmbodied* chosen = nullptr;
        for (const TEmbodieds* list : sources) {
            TEmbodied* row = list->Find(key->boName);
            // An unmodified row does not settle the matter: if the first source left the material
            // alone and the second changed it, the second's row is written. A material nobody
            // modified is left out of the file.
            if (row && row->Modified) {
                chosen = row;
                break;
            }
        }
        // Two keys can lead to the same row when a list holds a name twice; the row is written
        // once.
        if (chosen && std::find(written.begin(), written.end(), chosen) == written.end()) written.push_back(chosen);
    }
    MemoryStream s;
    // With no modified rows the file still gets a count of 0, which replaces edits saved earlier.
    s.WriteInt32(static_cast<std::int32_t>(written.size()));
    for (TEmbodied* row : written) row->WriteToStream(s, true);
    const std::string bytes = s.BytesAsString();
    if (FileExists(path) && ReadFileBytes(path) == bytes) return;
    WriteFileAtomically(path, bytes);
}

void TEmbodieds::ReturnToDefaults(const std::string& FileName, bool All, TEmbodied* Row) {
    if (All) {
        Clear();
        LoadEmbodiedData(FileName, true);
        for (TBunObject* item : *this) static_cast<TEmbodied*>(item)->Modified = false;
        return;
    }
    if (!Row) return;
    // This temporary list enters the registry too, but having no owner it belongs to no project,
    // so a save does not pick up its rows.
    auto defaults = TEmbodieds::make(nullptr);
    defaults->LoadEmbodiedData(FileName, true);
    auto* source = static_cast<TEmbodied*>(defaults->getByBoCode(Row->boCode));
    auto* target = static_cast<TEmbodied*>(getByBoCode(Row->boCode));
    if (!source || !target) return;
    CopyComponent(*source, *target);
    // The kept values and the factor in use are derived from the target's own fields, so both
    // steps must come after the copy.
    target->KeepDataFileValues();
    target->FactorInUse = target->Factor(target->emCO2FactorUsed);
    target->Modified = false;
}

void TEmbodieds::ReturnToDefaults(bool All, TEmbodied* Row) { ReturnToDefaults(EmbodiedDataFileName(), All, Row); }

// The end of the scope writes 0, not the mode found at its start, so one scope should not be
// opened inside another.
EmbodiedFactorModeScope::EmbodiedFactorModeScope(unsigned char Mode) { Program().gEmbodiedFactorMode = Mode; }
EmbodiedFactorModeScope::~EmbodiedFactorModeScope() { Program().gEmbodiedFactorMode = 0; }

}  // namespace zor
