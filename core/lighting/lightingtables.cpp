/*
 * Loads the lighting reference tables from files into the program context and answers look-ups on
 * them by ID or name. Each file passes through ReadRows, which builds the complete set of rows
 * before Append moves them into a table, so a failed read leaves that table as it was. The library
 * loader and the three single-table loaders differ only in which slots they replace first.
 * Look-ups scan the rows in order and accept a null table, so callers can pass a slot's pointer
 * without testing it.
 */
#include "lighting/lightingtables.h"

#include "config/configuration.h"
#include "config/globals.h"
#include "objects/bunobject.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "reference/tablefile.h"

namespace zor {

ZOR_REGISTER_CLASS(TLightingSelection) {
    p.Integer("ID", &TLightingSelection::ID);
    p.String("Description", &TLightingSelection::Description);
    p.Float("Value1", &TLightingSelection::Value1);
    p.Float("Value2", &TLightingSelection::Value2);
}

ZOR_REGISTER_CLASS(TLightingUtilisationFactor) {
    p.Float("RoomIndex", &TLightingUtilisationFactor::RoomIndex);
    p.String("SurfaceReflectance", &TLightingUtilisationFactor::SurfaceReflectance);
    p.String("LuminaireType", &TLightingUtilisationFactor::LuminaireType);
    p.Float("Value", &TLightingUtilisationFactor::Value);
}

ZOR_REGISTER_CLASS(TLightingLuminousEfficacy) {
    p.String("LampType", &TLightingLuminousEfficacy::LampType);
    p.Integer("LampWattageMin", &TLightingLuminousEfficacy::LampWattageMin);
    p.Integer("LampWattageMax", &TLightingLuminousEfficacy::LampWattageMax);
    p.Float("LuminousEfficacy", &TLightingLuminousEfficacy::LuminousEfficacy);
    p.Float("LLMF", &TLightingLuminousEfficacy::LLMF);
    p.Float("MaintainedLuminousEfficacy", &TLightingLuminousEfficacy::MaintainedLuminousEfficacy);
}

// After FreeLightingLibrary the next call makes a new library whose slots are all null, so callers
// need to test the slots but not the library. Do not keep the reference across that call.
LightingLibrary& LightingTables() {
    ProgramContext& p = Program();
    if (!p.Lighting) p.Lighting = std::make_shared<LightingLibrary>();
    return *p.Lighting;
}

namespace {

const TConfigLibrary& Names() {
    const TConfigLibrary* lib = Program().ConfigLibrary.get();
    if (!lib) throw ZorError("Library.ini is not loaded: the lighting tables have no file names");
    return *lib;
}

// Reads the rows of one table file. A missing file gives no rows; the rows come back only once the
// whole file has read, so a damaged file adds none to its table.
template <class Row>
std::vector<std::unique_ptr<Row>> ReadRows(const std::string& FileName) {
    std::vector<std::unique_ptr<Row>> rows;
    if (FileName.empty()) return rows;
    const std::string path = TableFilePath(FileName);
    if (!FileExists(path)) return rows;
    MemoryStream s(ReadFileBytes(path));
    // Declared outside the try so that the handler can tell where reading stopped: 0 for the count
    // or the size check, otherwise the row being read, counted from 1.
    int row = 0;
    try {
        // A count of 0 or less is an empty table; a larger one must fit in the file, each row being
        // at least a component stream's signature and end markers.
        const std::int32_t count = s.ReadInt32();
        if (count <= 0) return rows;
        // A count of 500 asks for 4000 bytes, so an absurd count is caught before any row is made.
        s.Require(static_cast<std::size_t>(count) * 8);
        for (row = 1; row <= count; ++row) {
            // The row gets no owner component; the unique_ptr alone is responsible for freeing it.
            std::unique_ptr<Row> r = Row::make(nullptr, false);
            ReadComponent(s, *r);
            rows.push_back(std::move(r));
        }
    } catch (const std::exception& e) {
        // This call has to throw: if it returned, the rows read so far would be handed back as a
        // complete table.
        detail::ThrowTableError(path, row, e);
    }
    return rows;
}

// Adds behind the rows already present, so reading a second file extends a table instead of
// replacing it.
template <class Row>
void Append(std::vector<std::unique_ptr<Row>>& Table, std::vector<std::unique_ptr<Row>> Rows) {
    for (auto& r : Rows) Table.push_back(std::move(r));
}

// Replaces whatever the slot held, which invalidates row pointers taken from the old table.
template <class Table>
Table& Fresh(std::unique_ptr<Table>& slot) {
    slot = std::make_unique<Table>();
    return *slot;
}

}  // namespace

void ReadLightingSelections(LightingSelections& Table, const std::string& FileName) {
    Append(Table.Rows, ReadRows<TLightingSelection>(FileName));
}

void ReadLightingUtilisationFactors(LightingUtilisationFactors& Table, const std::string& FileName) {
    Append(Table, ReadRows<TLightingUtilisationFactor>(FileName));
}

void ReadLightingLuminousEfficacies(LightingLuminousEfficacies& Table, const std::string& FileName) {
    Append(Table, ReadRows<TLightingLuminousEfficacy>(FileName));
}

void CreateLightingTables() {
    LightingLibrary& l = LightingTables();
    // The loop runs over addresses because the slots themselves must be replaced and a unique_ptr
    // cannot be copied into the list.
    for (auto* slot : {&l.ZoneTypes, &l.Surfaces, &l.Luminations, &l.Lamps, &l.Dimmings, &l.Switchings})
        Fresh(*slot);
    Fresh(l.UtilisationFactors);
    Fresh(l.LuminousEfficacies);
}

void ReadLightingLibrary() {
    // Runs before the file names are fetched, so a missing library index leaves eight empty
    // tables, not the old rows. When a file is damaged, the tables read before it stay filled and
    // those after it stay empty.
    CreateLightingTables();
    LightingLibrary& l = LightingTables();
    const TConfigLibrary& n = Names();
    ReadLightingSelections(*l.ZoneTypes, n.libLightingZoneType);
    ReadLightingSelections(*l.Surfaces, n.libLightingSurface);
    ReadLightingSelections(*l.Luminations, n.libLightingLumination);
    ReadLightingSelections(*l.Lamps, n.libLightingLamp);
    ReadLightingSelections(*l.Dimmings, n.libLightingDimming);
    ReadLightingSelections(*l.Switchings, n.libLightingSwitching);
    ReadLightingUtilisationFactors(*l.UtilisationFactors, n.libLightingUtilisationFactors);
    ReadLightingLuminousEfficacies(*l.LuminousEfficacies, n.libLightingLuminousEfficacy);
}

void LoadLightingLibrary() { ReadLightingLibrary(); }

void FreeLightingLibrary() { Program().Lighting.reset(); }

// If no library exists yet, LightingTables makes one with null slots, so freeing before loading
// has nothing to trip over.
void FreeLightingZoneTypes() { LightingTables().ZoneTypes.reset(); }
void FreeLightingLampTypes() { LightingTables().Lamps.reset(); }
void FreeLightingLuminousEfficacies() { LightingTables().LuminousEfficacies.reset(); }

void LoadLightingZoneTypes() {
    // Freed up front so that the old rows are gone even if Names throws before the new table is
    // made; the other seven tables are not touched.
    FreeLightingZoneTypes();
    ReadLightingSelections(Fresh(LightingTables().ZoneTypes), Names().libLightingZoneType);
}

void LoadLightingLampTypes() {
    FreeLightingLampTypes();
    ReadLightingSelections(Fresh(LightingTables().Lamps), Names().libLightingLamp);
}

void LoadLightingLuminousEfficacies() {
    FreeLightingLuminousEfficacies();
    ReadLightingLuminousEfficacies(Fresh(LightingTables().LuminousEfficacies), Names().libLightingLuminousEfficacy);
}

// The result points into the table and lasts only as long as the row does.
const TLightingSelection* LightingSelectionByID(const LightingSelections* Table, int ID) {
    if (!Table) return nullptr;
    for (const auto& row : Table->Rows)
        if (row->ID == ID) return row.get();
    return nullptr;
}

// Compares exact bytes, unlike TBunList::getByBoName, which ignores letter case.
int LightingSelectionIDByName(const LightingSelections* Table, std::string_view Name) {
    if (!Table) return 0;
    for (const auto& row : Table->Rows)
        if (row->Description == Name) return row->ID;
    return 0;
}

// Returns a copy of the text, which stays valid after the table is freed.
std::string LightingSelectionNameByID(const LightingSelections* Table, int ID) {
    const TLightingSelection* row = LightingSelectionByID(Table, ID);
    return row ? row->Description : std::string();
}

// The "none" value is -1 here because 0 is the position of the first row.
int LightingSelectionIndexByID(const LightingSelections* Table, int ID) {
    if (!Table) return -1;
    for (std::size_t i = 0; i < Table->Rows.size(); ++i)
        if (Table->Rows[i]->ID == ID) return static_cast<int>(i);
    return -1;
}

// Tests IDs, whereas OfferedLightingZoneTypes picks the same numbers as row positions. The two
// agree only while those rows have an ID equal to their position, so change them together.
bool IsChangeableLightingZoneType(int ID) { return ID == 3 || ID == 5 || ID == 6 || ID == 7; }

}  // namespace zor
