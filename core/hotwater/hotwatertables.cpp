/*
 * Reads the hot-water reference tables from files named by the configuration and answers look-ups
 * on them. LoadHotwaterLibrary fills one HotwaterLibrary held by the program context, and the
 * table look-ups search it row by row. The configuration must be loaded before any file is read.
 * Climate zone lists are the exception: they are read from their file on request and not kept. A
 * failed look-up yields null or 0 rather than an error, while a failed read throws.
 */
#include "hotwater/hotwatertables.h"

#include "config/configuration.h"
#include "config/globals.h"
#include "objects/bunobject.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "reference/tablefile.h"

namespace zor {

ZOR_REGISTER_CLASS(THotwaterType) {}

ZOR_REGISTER_CLASS(THotwaterZone) {
    p.String("Description", &THotwaterZone::Description);
    p.Float("Zone1", &THotwaterZone::Zone1);
    p.Float("Zone2", &THotwaterZone::Zone2);
    p.Float("Zone3", &THotwaterZone::Zone3);
    p.Float("Zone4", &THotwaterZone::Zone4);
}

ZOR_REGISTER_CLASS(THotwaterSolarK) {
    p.String("CirculationType", &THotwaterSolarK::CirculationType);
    p.String("CollectorType", &THotwaterSolarK::CollectorType);
    p.Float("Value", &THotwaterSolarK::Value);
}

ZOR_REGISTER_CLASS(THotwaterPipeloss) {
    p.String("CirculationType", &THotwaterPipeloss::CirculationType);
    p.String("Insulated", &THotwaterPipeloss::Insulated);
    p.Float("Storage", &THotwaterPipeloss::Storage);
    p.Float("Instant", &THotwaterPipeloss::Instant);
}

ZOR_REGISTER_CLASS(THotwaterMaintRate) {
    p.String("HeaterType", &THotwaterMaintRate::HeaterType);
    p.Float("MJperDay", &THotwaterMaintRate::MJperDay);
    p.Float("Efficiency", &THotwaterMaintRate::Efficiency);
}

ZOR_REGISTER_CLASS(THotwaterCollectorLoss) {
    p.Float("Bearing", &THotwaterCollectorLoss::Bearing);
    p.Float("Value0", &THotwaterCollectorLoss::Value0);
    p.Float("Value20", &THotwaterCollectorLoss::Value20);
    p.Float("Value40", &THotwaterCollectorLoss::Value40);
    p.Float("Value60", &THotwaterCollectorLoss::Value60);
    p.Float("Value80", &THotwaterCollectorLoss::Value80);
    p.Float("Value90", &THotwaterCollectorLoss::Value90);
}

// The month's figures are not registered here; ReadColdWaterTemperatureTable reads them separately
// into Values.
ZOR_REGISTER_CLASS(THotwaterColdWaterTemperature) { p.String("Month", &THotwaterColdWaterTemperature::Month); }

// The climate zone look-up goes by the text key stored ahead of each row, not by GroupIndex.
ZOR_REGISTER_CLASS(THotwaterClimateZone) { p.Integer("GroupIndex", &THotwaterClimateZone::GroupIndex); }

// A zone outside 1 to 4 gives 0, which a caller cannot tell from a stored 0.
float THotwaterZone::GetZoneValue(int Zone) const {
    switch (Zone) {
        case 1: return Zone1;
        case 2: return Zone2;
        case 3: return Zone3;
        case 4: return Zone4;
        default: return 0.0f;
    }
}

// Index counts from 1: 1 reads Values[0] and 6 reads Values[5].
float THotwaterColdWaterTemperature::GetValue(int Index) const {
    return Index >= 1 && Index <= 6 ? Values[static_cast<std::size_t>(Index - 1)] : 0.0f;
}

// Creates an empty library on first use, so a look-up before loading finds no row instead of
// following a null pointer.
HotwaterLibrary& HotwaterTables() {
    ProgramContext& p = Program();
    if (!p.Hotwater) p.Hotwater = std::make_shared<HotwaterLibrary>();
    return *p.Hotwater;
}

// ---- Loading ----

namespace {

const TConfigLibrary& Names() {
    const TConfigLibrary* lib = Program().ConfigLibrary.get();
    if (!lib) throw ZorError("Library.ini is not loaded: the hot-water tables have no file names");
    return *lib;
}

// Reads into a fresh table and installs it only once the whole file has read, so a damaged file
// leaves the table empty rather than half filled.
template <class Row>
void ReadInto(HotwaterTable<Row>& Table, const std::string& FileName,
              const std::function<void(MemoryStream&, Row&)>& Extras = {}) {
    // Clearing before the file is opened means old rows do not survive a failure to open it
    // either.
    Table.clear();
    MemoryStream s = OpenTableFile(FileName, false);
    Table = ReadTableRows<Row>(s, TableFilePath(FileName), Extras);
}

// The first match in file order wins when rows are duplicated. The pointer refers to a row owned
// by the table, so it must not be kept across a reload or FreeHotwaterLibrary.
template <class Row, class Match>
const Row* FirstRow(const HotwaterTable<Row>& Table, Match match) {
    for (const auto& row : Table)
        if (match(*row)) return row.get();
    return nullptr;
}

}  // namespace

void ReadHotwaterTable(HotwaterZoneTable& Table, const std::string& FileName) { ReadInto(Table, FileName); }
void ReadSolarKTable(HotwaterTable<THotwaterSolarK>& Table, const std::string& FileName) { ReadInto(Table, FileName); }
void ReadPipelossTable(HotwaterTable<THotwaterPipeloss>& Table, const std::string& FileName) {
    ReadInto(Table, FileName);
}
void ReadMaintRateTable(HotwaterTable<THotwaterMaintRate>& Table, const std::string& FileName) {
    ReadInto(Table, FileName);
}
void ReadCollectorLossTable(HotwaterTable<THotwaterCollectorLoss>& Table, const std::string& FileName) {
    ReadInto(Table, FileName);
}

void ReadColdWaterTemperatureTable(HotwaterTable<THotwaterColdWaterTemperature>& Table, const std::string& FileName) {
    ReadInto<THotwaterColdWaterTemperature>(Table, FileName, [](MemoryStream& s, THotwaterColdWaterTemperature& row) {
        const std::int32_t n = s.ReadInt32();
        // Checked before the loop because Values has a fixed size: a count of 7 throws, while a
        // count of 4 fills the first four entries and leaves the rest as the row was created.
        if (n < 0 || n > static_cast<std::int32_t>(row.Values.size()))
            throw RangeError("month " + row.Month + " has " + std::to_string(n) + " values; at most 6 fit");
        for (std::int32_t i = 0; i < n; ++i) row.Values[static_cast<std::size_t>(i)] = s.ReadSingle();
    });
}

// Empties the whole library before reading, in place, so pointers to earlier rows become invalid.
// If a read throws, the tables read before it stay filled and the later ones stay empty.
void LoadHotwaterLibrary() {
    HotwaterLibrary& h = HotwaterTables();
    h = HotwaterLibrary{};
    const TConfigLibrary& n = Names();
    ReadHotwaterTable(h.AbsorbedSolar, n.libHotwaterAbsorbedSolar);
    ReadHotwaterTable(h.ColdWaterTemp, n.libHotwaterColdWaterTemp);
    ReadHotwaterTable(h.SolidFuelMonthlySaving, n.libHotwaterSolidFuelMonthlySaving);
    ReadHotwaterTable(h.AmbientTemp, n.libHotwaterAmbientTemp);
    ReadHotwaterTable(h.ElecHeatPumpMaintRate, n.libHotwaterElecHeatPumpMaintRate);
    ReadHotwaterTable(h.ElecHeatPumpHeating, n.libHotwaterElecHeatPumpHeating);
    ReadSolarKTable(h.SolarK, n.libHotwaterSolarK);
    ReadPipelossTable(h.Pipeloss, n.libHotwaterPipeloss);
    ReadMaintRateTable(h.MaintRate, n.libHotwaterOtherMainRate);
    ReadCollectorLossTable(h.CollectorLoss, n.libHotwaterCollectorHeatLoss);
    ReadColdWaterTemperatureTable(h.ColdWaterTemperature, n.libHotwaterColdWaterTemperature);
}

// The next HotwaterTables call creates an empty library; it does not load the files again.
void FreeHotwaterLibrary() { Program().Hotwater.reset(); }

// Works without the hot-water library being loaded, as it needs just the configured file name.
// List is emptied first and stays empty when no row has the zone's key.
void ReadHotwaterClimateZoneList(int Zone, std::vector<std::string>& List) {
    List.clear();
    const std::string fileName = Names().libHotwaterClimateZones;
    const std::string path = TableFilePath(fileName);
    MemoryStream s = OpenTableFile(fileName, true);
    // Keys are compared as text, so zone 3 matches "3" but not "03".
    const std::string key = std::to_string(Zone);
    // Declared outside the try so the handler can report it: 0 means the failure came before the
    // first row, and rows count from 1.
    int row = 0;
    try {
        const std::int32_t count = s.ReadCount(8);
        for (row = 1; row <= count; ++row) {
            const std::string rowKey = s.ReadAnsiText();
            // The object is discarded, but its data and the texts after it must be read even for a
            // row that does not match, because the next row starts where they end.
            auto zone = THotwaterClimateZone::make(nullptr, false);
            ReadComponent(s, *zone);
            std::vector<std::string> zones = ReadTableTexts(s);
            if (rowKey == key) {
                List = std::move(zones);
                return;
            }
        }
    } catch (const std::exception& e) {
        detail::ThrowTableError(path, row, e);
    }
}

// ---- Look-ups ----

const THotwaterZone* FindHotwaterZoneRow(const HotwaterZoneTable& Table, std::string_view Name) {
    return FirstRow(Table, [&](const THotwaterZone& r) { return AnsiSameText(r.Description, Name); });
}

// Both texts must match in the same row.
const THotwaterSolarK* FindSolarKRow(std::string_view Circulation, std::string_view CollectorType) {
    return FirstRow(HotwaterTables().SolarK, [&](const THotwaterSolarK& r) {
        return AnsiSameText(r.CirculationType, Circulation) && AnsiSameText(r.CollectorType, CollectorType);
    });
}

const THotwaterPipeloss* FindPipelossRow(std::string_view Distribution, std::string_view Insulation) {
    return FirstRow(HotwaterTables().Pipeloss, [&](const THotwaterPipeloss& r) {
        return AnsiSameText(r.CirculationType, Distribution) && AnsiSameText(r.Insulated, Insulation);
    });
}

const THotwaterColdWaterTemperature* FindColdWaterTemperatureRow(std::string_view Month) {
    return FirstRow(HotwaterTables().ColdWaterTemperature,
                    [&](const THotwaterColdWaterTemperature& r) { return AnsiSameText(r.Month, Month); });
}

const THotwaterMaintRate* FindMaintRateRow(std::string_view Key) {
    return FirstRow(HotwaterTables().MaintRate, [&](const THotwaterMaintRate& r) { return AnsiSameText(r.HeaterType, Key); });
}

// A volume of exactly 200 belongs to the upper band, and 180 gives the heater name followed by " <
// 200L". The spacing and signs are part of the key, so they must agree with the table's HeaterType
// texts for FindMaintRateRow to find the row.
std::string GasStorageMaintRateKey(std::string_view HeaterName, float TankVolume) {
    return std::string(HeaterName) + (TankVolume >= 200 ? " >= 200L" : " < 200L");
}

// The bearing must equal a row's value exactly; one lying between two rows gives 0, with no
// interpolation.
float CollectorLossFactor(float Bearing, float Slope) {
    const THotwaterCollectorLoss* row =
        FirstRow(HotwaterTables().CollectorLoss, [&](const THotwaterCollectorLoss& r) { return r.Bearing == Bearing; });
    if (!row) return 0.0f;
    // Each later test is an upper bound, so their order matters: a slope of 20 takes Value20 and
    // 20.5 takes Value40. Value0 is for a slope of exactly 0, and above 90 the factor is 0.
    if (Slope == 0) return row->Value0;
    if (Slope <= 20) return row->Value20;
    if (Slope <= 40) return row->Value40;
    if (Slope <= 60) return row->Value60;
    if (Slope <= 80) return row->Value80;
    if (Slope <= 90) return row->Value90;
    return 0.0f;
}

}  // namespace zor
