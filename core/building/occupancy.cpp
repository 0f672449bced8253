/*
 * Stores occupancy profiles in a binary library and reads them back. The single values are
 * registered as properties, while the hourly arrays travel as a raw block through WriteExtras and
 * ReadExtras. That block carries no names, so the two methods must keep the same order. The
 * library functions put a count in front of the profiles and stream each one deep in both
 * directions.
 */
#include "building/occupancy.h"

#include "platform/paths.h"

namespace zor {

ZOR_REGISTER_CLASS(TOccupancy) {
    p.Integer("ocOccupCode", &TOccupancy::ocOccupCode);
    p.String("ocStateStr", &TOccupancy::ocStateStr);
    p.Float("ocBlindsDrawnTemp", &TOccupancy::ocBlindsDrawnTemp);
    p.Float("ocBlindsDrawnSolar", &TOccupancy::ocBlindsDrawnSolar);
    p.Float("ocBlindsSC", &TOccupancy::ocBlindsSC);
    p.Integer("ocCurtainClose", &TOccupancy::ocCurtainClose);
    p.Integer("ocCurtainOpen", &TOccupancy::ocCurtainOpen);
    p.Float("ocCurtainTemp", &TOccupancy::ocCurtainTemp);
    p.Float("ocCurtainSolar", &TOccupancy::ocCurtainSolar);
    p.Float("ocVentA", &TOccupancy::ocVentA);
    p.Float("ocVentB", &TOccupancy::ocVentB);
    p.Float("ocVentOnTemp", &TOccupancy::ocVentOnTemp);
    p.Float("ocVentOffTemp", &TOccupancy::ocVentOffTemp);
    p.Float("ocVentOnTime", &TOccupancy::ocVentOnTime);
    p.Float("ocVentOffTime", &TOccupancy::ocVentOffTime);
    p.Float("ocBaseAirChanges", &TOccupancy::ocBaseAirChanges);
    p.Integer("ocDeltaTFan", &TOccupancy::ocDeltaTFan);
}

namespace {
template <class A>
void WriteValues(MemoryStream& s, const A& values) {
    for (float v : values) s.WriteSingle(v);
}
template <class A>
void ReadValues(MemoryStream& s, A& values) {
    for (float& v : values) v = s.ReadSingle();
}
}  // namespace

void TOccupancy::WriteExtras(MemoryStream& Stream, bool Deep) {
    inherited::WriteExtras(Stream, Deep);
    // The order fixes the offsets within the block: T1 to T3 take 36 bytes, cooling starts at 36,
    // T4 at 132, heating at 168, sensible at 264 and latent at 360, ending at 456, which is
    // ArrayBytes. A new array would have to change the writer, the reader and that constant
    // together.
    for (const Triple* t : {&T1, &T2, &T3}) WriteValues(Stream, *t);
    WriteValues(Stream, Cooling);
    for (const Triple* t : {&T4, &T5, &T6}) WriteValues(Stream, *t);
    WriteValues(Stream, Heating);
    WriteValues(Stream, Sensible);
    WriteValues(Stream, Latent);
}

void TOccupancy::ReadExtras(MemoryStream& Stream, bool Deep) {
    inherited::ReadExtras(Stream, Deep);
    // All or nothing: a short block leaves the arrays as they were.
    Stream.Require(ArrayBytes);
    for (Triple* t : {&T1, &T2, &T3}) ReadValues(Stream, *t);
    ReadValues(Stream, Cooling);
    for (Triple* t : {&T4, &T5, &T6}) ReadValues(Stream, *t);
    ReadValues(Stream, Heating);
    ReadValues(Stream, Sensible);
    ReadValues(Stream, Latent);
}

OccupancyProfiles ReadOccupancyLibrary(const std::string& FileName, Component* Owner) {
    MemoryStream stream(ReadFileBytes(FileName));
    // Each profile holds at least its arrays, so a damaged count is refused before anything is made.
    const std::int32_t count = stream.ReadCount(TOccupancy::ArrayBytes);
    OccupancyProfiles profiles;
    profiles.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        // Made without initialisation, since the stream supplies the values. If a read raises an
        // error, the profiles made so far are freed and the caller gets none.
        std::unique_ptr<TOccupancy> profile = TOccupancy::make(Owner, false);
        profile->ReadFromStream(stream, true);
        profiles.push_back(std::move(profile));
    }
    return profiles;
}

void WriteOccupancyLibrary(const std::string& FileName, const OccupancyProfiles& Profiles) {
    MemoryStream stream;
    stream.WriteInt32(static_cast<std::int32_t>(Profiles.size()));
    for (const auto& profile : Profiles) profile->WriteToStream(stream, true);
    // The whole library is built in memory first, so an error while streaming a profile leaves the
    // file untouched.
    WriteFileAtomically(FileName, stream.BytesAsString());
}

}  // namespace zor
