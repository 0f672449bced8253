#pragma once
// The scratch record file "tape52" between the response phases: the construction records the
// response-factor phase writes, the zone path records of the zone model, and their listing in the
// report (report switch 8).
#include <string>
#include <vector>

#include "base/io.h"
#include "state.h"

namespace kelvra {

inline constexpr const char* kTape52Name = "tape52";

void writeConstructionRecord(RecordFile& f, int id, const std::vector<float>& first,
                             const std::vector<float>& second, const int (&flags)[4]);
void writeZonePathRecord(RecordFile& f, int zone, const std::string& name, int slot, const std::vector<int>& items,
                         const std::vector<float>& weights);
void listTape52(EngineState& s);

}  // namespace kelvra
