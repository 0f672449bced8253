/*
 * Streams star-band and area-correction records, loads them into the program-wide tables and picks
 * the star bands for a climate zone and state. Both kinds pass through the same templates, which
 * are told the record type, the member that serves as key and the smallest record size. A load
 * goes from LoadTable, which finds the configured file, to ReadRecordFile, which calls the
 * record's own ReadFromStream. SelectStarBands then works on the file order that loading has kept.
 */
#include "reference/ratingtables.h"

#include "config/configuration.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "reference/referencetables.h"

namespace zor {

// ---- records ----

ZOR_REGISTER_CLASS(TStarBands) {
    p.Integer("sbClimateZone", &TStarBands::sbClimateZone);
    p.Integer("sbStateCode", &TStarBands::sbStateCode);
    p.String("sbComment", &TStarBands::sbComment);
    // The count is a streamed property, so ReadFromStream knows it before it reaches the
    // thresholds, which are not registered and follow the component stream.
    p.Integer("sbNumHalfBands", &TStarBands::sbNumHalfBands);
}

int TStarBands::T(int i) const {
    if (i < 1 || i > MaxHalfBands)
        throw InternalError("Internal error: TStarBands.T - half band " + std::to_string(i) + " outside 1..20");
    // Half band 1 is at index 0 and half band 20 at index 19.
    return Thresholds[static_cast<std::size_t>(i - 1)];
}

void TStarBands::SetT(int i, int value) {
    if (i < 1 || i > MaxHalfBands)
        throw InternalError("Internal error: TStarBands.SetT - half band " + std::to_string(i) + " outside 1..20");
    Thresholds[static_cast<std::size_t>(i - 1)] = value;
}

void TStarBands::WriteToStream(MemoryStream& Stream) const {
    // Checked before anything is written, so a refused record adds no bytes; a count above 20
    // would also take the loop past the end of Thresholds.
    if (sbNumHalfBands < 0 || sbNumHalfBands > MaxHalfBands)
        throw InternalError("Internal error: TStarBands.WriteToStream - " + std::to_string(sbNumHalfBands) +
                            " half bands");
    WriteComponent(Stream, *this);
    Stream.WriteInt32(sbNumHalfBands);
    for (int i = 0; i < sbNumHalfBands; ++i) Stream.WriteInt32(Thresholds[static_cast<std::size_t>(i)]);
}

void TStarBands::ReadFromStream(MemoryStream& Stream) {
    ReadComponent(Stream, *this);
    // The integer must still be consumed, or it would be taken for the first threshold and all
    // later ones would shift by one place.
    Stream.ReadInt32();  // not used
    // The count has just come from the file and is checked before it drives writes into the
    // 20-element array.
    if (sbNumHalfBands < 0 || sbNumHalfBands > MaxHalfBands)
        throw StreamError("Error reading TStarBands of climate zone " + std::to_string(sbClimateZone) + ": " +
                          std::to_string(sbNumHalfBands) + " half bands (at most 20)");
    // Slots past the count are not touched: in a new record with 14 half bands, T(15) to T(20)
    // stay at -1.
    for (int i = 0; i < sbNumHalfBands; ++i) Thresholds[static_cast<std::size_t>(i)] = Stream.ReadInt32();
}

// Copies field by field, so a field added to the class has to be added here too.
void TStarBands::Assign(const TStarBands& Source) {
    sbClimateZone = Source.sbClimateZone;
    sbStateCode = Source.sbStateCode;
    sbComment = Source.sbComment;
    sbNumHalfBands = Source.sbNumHalfBands;
    Thresholds = Source.Thresholds;
}

ZOR_REGISTER_CLASS(TAreaCorrection) {
    using T = TAreaCorrection;
    p.Integer("acClimateZone", &T::acClimateZone);
    p.Float("acALow", &T::acALow);
    p.Float("acBLow", &T::acBLow);
    p.Float("acMJPerM50", &T::acMJPerM50);
    p.Float("acMJPerM100", &T::acMJPerM100);
    p.Float("acAHigh", &T::acAHigh);
    p.Float("acBHigh", &T::acBHigh);
    p.Float("acCHigh", &T::acCHigh);
    p.Float("acDHigh", &T::acDHigh);
    p.Float("acEHigh", &T::acEHigh);
    p.Float("acFHigh", &T::acFHigh);
}

double TAreaCorrection::Polynomial(double A) const {
    // The order matters: highest power first, constant last. The stored floats widen to double
    // here, before any arithmetic.
    const double c[] = {acAHigh, acBHigh, acCHigh, acDHigh, acEHigh, acFHigh};
    double p = 0;
    // Horner's scheme, one multiplication per coefficient. With coefficients 1, 0, 0, 0, 0, 2 and
    // A = 2, p runs 1, 2, 4, 8, 16, 34, which is 2⁵ + 2.
    for (double k : c) p = p * A + k;
    return p;
}

// ---- files ----

namespace {

// Reads "count, then records" into List; on any failure List ends empty and the StreamError names
// the file.
template <class R>
void ReadRecordFile(const std::string& FileName, NamedTable<std::unique_ptr<R>>& List, std::size_t minRecordBytes,
                    int R::*zone) {
    // Emptied before the file is opened, so the list is also empty when ReadFileBytes fails; that
    // error passes on without the file-name prefix added below.
    List.Clear();
    MemoryStream stream(ReadFileBytes(FileName));
    try {
        const std::int32_t count = stream.ReadCount(minRecordBytes);
        for (std::int32_t i = 0; i < count; ++i) {
            std::unique_ptr<R> record = R::make(nullptr, false);
            try {
                record->ReadFromStream(stream);
            } catch (const std::exception& e) {
                throw StreamError("record " + std::to_string(i + 1) + " of " + std::to_string(count) + ": " + e.what());
            }
            // The member pointer lets one template key star bands by sbClimateZone and area
            // corrections by acClimateZone. The key is read before the record is moved into the
            // list.
            const int key = (*record).*zone;
            List.Add(std::to_string(key), std::move(record));
        }
    } catch (const std::exception& e) {
        // Records read before the failure are dropped, so the rating cannot work with part of a
        // table.
        List.Clear();
        throw StreamError(FileName + ": " + e.what());
    }
}

// The whole file is built in memory first, so a record that WriteToStream refuses leaves an
// existing file as it was.
template <class R>
void WriteRecordFile(const std::string& FileName, const std::vector<const R*>& Records) {
    MemoryStream stream;
    stream.WriteInt32(static_cast<std::int32_t>(Records.size()));
    for (const R* r : Records) r->WriteToStream(stream);
    WriteFileAtomically(FileName, stream.BytesAsString());
}

// The smallest record: "TPF0", two short strings and the two end bytes (and the skipped integer).
constexpr std::size_t kMinComponentBytes = 4 + 1 + 1 + 2;

// Fills List from the file named by one ConfigLibrary field. Each early return leaves the list
// empty, while a damaged file still raises the StreamError of ReadRecordFile.
template <class R>
void LoadTable(std::string TConfigLibrary::*name, NamedTable<std::unique_ptr<R>>& List, int R::*zone,
               std::size_t minRecordBytes) {
    List.Clear();
    const ProgramContext& p = Program();
    if (!p.ConfigLibrary) return;
    const std::string file = (*p.ConfigLibrary).*name;
    if (file.empty()) return;
    const std::string path = CheckedJoin(p.LibraryDirectory, file);
    if (!FileExists(path)) return;
    ReadRecordFile(path, List, minRecordBytes, zone);
}

}  // namespace

void ReadStarBandsFile(const std::string& FileName, TStarBandsList& List) {
    // The extra 4 bytes are the skipped integer, present even in a record with no half bands: 8 +
    // 4 = 12. LoadStarBands passes the same size.
    ReadRecordFile(FileName, List, kMinComponentBytes + 4, &TStarBands::sbClimateZone);
}

void ReadAreaCorrectionFile(const std::string& FileName, TAreaCorrectionList& List) {
    ReadRecordFile(FileName, List, kMinComponentBytes, &TAreaCorrection::acClimateZone);
}

void WriteStarBandsFile(const std::string& FileName, const std::vector<const TStarBands*>& Records) {
    WriteRecordFile(FileName, Records);
}

void WriteAreaCorrectionFile(const std::string& FileName, const std::vector<const TAreaCorrection*>& Records) {
    WriteRecordFile(FileName, Records);
}

void LoadStarBands() {
    LoadTable(&TConfigLibrary::libStarbands, Reference().StarBandsList, &TStarBands::sbClimateZone,
              kMinComponentBytes + 4);
}

void LoadAreaCorrections() {
    LoadTable(&TConfigLibrary::libAreaCorrection, Reference().AreaCorrectionList, &TAreaCorrection::acClimateZone,
              kMinComponentBytes);
}

// For a zone whose records have the states 1, 3, 5 in that order, State 3 gives the second record
// and State 4 the first.
const TStarBands* SelectStarBands(const TStarBandsList& List, int ClimateZone, int State) {
    const int n = List.Count();
    int first = 0;
    while (first < n && List.At(first).object->sbClimateZone != ClimateZone) ++first;
    if (first == n) return nullptr;
    const TStarBands* def = List.At(first).object.get();
    // A first record that is not the default is returned for every State, without looking at the
    // records after it.
    if (def->sbStateCode != 1) return def;
    // The search ends at the first record of another zone, so the records of a zone must stand
    // together in the file, default first.
    for (int i = first + 1; i < n && List.At(i).object->sbClimateZone == ClimateZone; ++i)
        if (List.At(i).object->sbStateCode == State) return List.At(i).object.get();
    return def;
}

}  // namespace zor
