/*
 * Reads the fuels' emission factors from a binary file into one program-wide table and answers
 * lookups in it. Loading takes the file name from the library index, so that index has to be in
 * place first. A caller gets a factor in two steps: FindCO2Emissions picks the fuel's row, then
 * CO2FactorForState picks the column and accepts a null row as 0. Row pointers handed out point
 * into the table and dangle once it is reloaded or freed.
 */
#include "emissions/co2emissions.h"

#include "config/configuration.h"
#include "config/globals.h"
#include "objects/bunobject.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "reference/tablefile.h"

namespace zor {

ZOR_REGISTER_CLASS(TCO2Emissions) {
    p.String("Description", &TCO2Emissions::Description);
    p.Float("ACT", &TCO2Emissions::ACT);
    p.Float("NSW", &TCO2Emissions::NSW);
    p.Float("VIC", &TCO2Emissions::VIC);
    p.Float("QLD", &TCO2Emissions::QLD);
    p.Float("SA", &TCO2Emissions::SA);
    p.Float("WA", &TCO2Emissions::WA);
    p.Float("TAS", &TCO2Emissions::TAS);
    p.Float("NT", &TCO2Emissions::NT);
    p.Float("AUS", &TCO2Emissions::AUS);
    p.Float("NZ", &TCO2Emissions::NZ);
}

CO2EmissionsLibrary* CO2EmissionsTable() { return Program().CO2Emissions.get(); }

void LoadCO2EmissionsLibrary() {
    std::shared_ptr<CO2EmissionsLibrary>& slot = Program().CO2Emissions;
    if (!slot) slot = std::make_shared<CO2EmissionsLibrary>();
    // Emptied before the index is checked, so the throw below leaves an empty table instead of the
    // previous factors.
    slot->Rows.clear();
    const TConfigLibrary* names = Program().ConfigLibrary.get();
    if (!names) throw ZorError("Library.ini is not loaded: the CO2 emission factors have no file name");
    ReadCO2EmissionsFile(*slot, TableFilePath(names->libCO2Emissions));
}

// Drops the program's reference; the rows go when no other shared_ptr holds the table.
void FreeCO2EmissionsLibrary() { Program().CO2Emissions.reset(); }

void ReadCO2EmissionsFile(CO2EmissionsLibrary& Table, const std::string& Path) {
    Table.Rows.clear();
    if (!FileExists(Path)) {
        UI().MessageDlg(DefaultCaption(MsgDlgType::Error), Path + " is missing!", MsgDlgType::Error, mbOK);
        return;
    }
    MemoryStream s(ReadFileBytes(Path));
    std::vector<std::unique_ptr<TCO2Emissions>> rows;
    // Stays 0 while the count is read, so the error text names a row only when a row failed: a
    // fault in the third gives ", row 3".
    int row = 0;
    try {
        // Each row is at least a component stream's signature, class and end markers.
        const std::int32_t count = s.ReadCount(8);
        for (row = 1; row <= count; ++row) {
            auto r = TCO2Emissions::make(nullptr, false);
            ReadComponent(s, *r);
            rows.push_back(std::move(r));
        }
    } catch (const std::exception& e) {
        // The rows are taken only once the whole file has read, so a damaged file leaves no half table.
        throw StreamError(Path + (row > 0 ? ", row " + std::to_string(row) : std::string()) + ": " + e.what());
    }
    Table.Rows = std::move(rows);
}

const TCO2Emissions* FindCO2Emissions(std::string_view Fuel) {
    const CO2EmissionsLibrary* table = CO2EmissionsTable();
    if (!table) {
        UI().MessageDlg(DefaultCaption(MsgDlgType::Error), "CO2 emission factors are missing ...", MsgDlgType::Error,
                        mbOK);
        return nullptr;
    }
    const std::string_view name = AnsiSameText(Fuel, "Pellets") ? std::string_view("Pellet") : Fuel;
    // The first match wins if a fuel is listed twice. A table that is present but empty gives
    // nullptr without a message.
    for (const auto& row : table->Rows)
        if (AnsiSameText(row->Description, name)) return row.get();
    return nullptr;
}

float CO2FactorForState(const TCO2Emissions* Row, std::string_view State) {
    if (!Row) return 0.0f;
    // Pairs each code with its member: "SA" returns Row->SA, while "sa" matches nothing and gives
    // 0. A further region needs an entry here as well as its member and registration.
    const std::pair<const char*, float TCO2Emissions::*> columns[] = {
        {"ACT", &TCO2Emissions::ACT}, {"NSW", &TCO2Emissions::NSW}, {"VIC", &TCO2Emissions::VIC},
        {"QLD", &TCO2Emissions::QLD}, {"SA", &TCO2Emissions::SA},   {"WA", &TCO2Emissions::WA},
        {"TAS", &TCO2Emissions::TAS}, {"NT", &TCO2Emissions::NT},   {"AUS", &TCO2Emissions::AUS},
        {"NZ", &TCO2Emissions::NZ}};
    for (const auto& [code, column] : columns)
        if (State == code) return Row->*column;
    return 0.0f;
}

void InstallCO2Emissions() {
    ModuleLibraryLoaders& loaders = ModuleLoaders();
    // Only stored here; no file is read until a loader is run.
    loaders.LoadCO2EmissionsLibrary = [] { LoadCO2EmissionsLibrary(); };
    loaders.FreeCO2EmissionsLibrary = [] { FreeCO2EmissionsLibrary(); };
}

}  // namespace zor
