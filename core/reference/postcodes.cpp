/*
 * Moves postcode records between the library file and a list, and finds a record by number. A
 * record is a component stream followed by five plain integers, which its two stream methods must
 * write and read in the same order. LoadPostcodeLibrary replaces the program-wide list, so
 * pointers got earlier from FindPostcode do not outlive the next load.
 */
#include "reference/postcodes.h"

#include "config/configuration.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "reference/referencetables.h"

namespace zor {

// ClimateZones is not registered here, which is why WriteToStream and ReadFromStream handle it
// themselves.
ZOR_REGISTER_CLASS(TPostCode) {
    using T = TPostCode;
    p.Integer("pcPostCode", &T::pcPostCode);
    p.String("pcLocality", &T::pcLocality);
    p.String("pcState", &T::pcState);
    p.String("pcComments", &T::pcComments);
    p.Float("pcLatitude", &T::pcLatitude);
    p.Float("pcLongitude", &T::pcLongitude);
    p.Integer("pcNumClimateZones", &T::pcNumClimateZones);
}

void TPostCode::WriteToStream(MemoryStream& Stream) const {
    WriteComponent(Stream, *this);
    // All five slots are written whatever pcNumClimateZones says, so every record has the same
    // tail of 20 bytes.
    for (std::int32_t zone : ClimateZones) Stream.WriteInt32(zone);
}

void TPostCode::ReadFromStream(MemoryStream& Stream) {
    ReadComponent(Stream, *this);
    for (std::int32_t& zone : ClimateZones) zone = Stream.ReadInt32();
}

void ReadPostcodeFile(const std::string& FileName, TPostcodeList& List) {
    List.Clear();
    // Tested before the try block, whose handler would turn the InOutError into a StreamError.
    if (!FileExists(FileName)) throw InOutError("Cannot open file \"" + FileName + "\". The file does not exist.");
    MemoryStream stream(ReadFileBytes(FileName));
    try {
        // The smallest record is 8 bytes of component stream plus 4 * 5 = 20 bytes of zones, 28 in
        // all.
        const std::int32_t count = stream.ReadCount(8 + 4 * TPostCode::MaxClimateZones);
        for (std::int32_t i = 0; i < count; ++i) {
            std::unique_ptr<TPostCode> record = TPostCode::make(nullptr, false);
            try {
                record->ReadFromStream(stream);
            } catch (const std::exception& e) {
                throw StreamError("record " + std::to_string(i + 1) + " of " + std::to_string(count) + ": " + e.what());
            }
            // Taken before the call, because the record may already be moved from when the other
            // argument is evaluated.
            const int code = record->pcPostCode;
            List.Add(std::to_string(code), std::move(record));
        }
    } catch (const std::exception& e) {
        List.Clear();
        throw StreamError(FileName + ": " + e.what());
    }
}

void WritePostcodeFile(const std::string& FileName, const std::vector<const TPostCode*>& Records) {
    MemoryStream stream;
    stream.WriteInt32(static_cast<std::int32_t>(Records.size()));
    for (const TPostCode* r : Records) r->WriteToStream(stream);
    WriteFileAtomically(FileName, stream.BytesAsString());
}

void LoadPostcodeLibrary() {
    ReferenceTables& t = Reference();
    // Replaced before the name is checked, so a failed load leaves an empty list, not the previous
    // postcodes.
    t.Postcodes = std::make_unique<TPostcodeList>();
    const ProgramContext& p = Program();
    const std::string name = p.ConfigLibrary ? p.ConfigLibrary->libZorpostcode : std::string();
    const std::string path = p.LibraryDirectory + name;
    if (name.empty()) throw InOutError("Cannot open file \"" + path + "\". The file does not exist.");
    ReadPostcodeFile(CheckedJoin(p.LibraryDirectory, name), *t.Postcodes);
}

const TPostCode* FindPostcode(int Number) {
    const ReferenceTables& t = Reference();
    // There is no list until LoadPostcodeLibrary has run.
    if (!t.Postcodes) return nullptr;
    for (const auto& entry : *t.Postcodes)
        if (entry.object->pcPostCode == Number) return entry.object.get();
    return nullptr;
}

}  // namespace zor
