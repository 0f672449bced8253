#pragma once
// The engine's main sequence: arithmetic and time settings, interpolation weights, the scratch
// record file "tape52", the input stage and the phases in their fixed order.
#include <string>

#include "io.h"
#include "state.h"

namespace kelvra {

inline constexpr const char* kErrorReportName = "errorrpt.txt";
inline constexpr const char* kTape52Name = "tape52";

// Runs the engine on the deck "scratch" in the program folder and writes the outputs there.
// Returns the exit code, which is always 0: a failed run shows itself through its outputs and the
// error report.
int runEngine(const std::string& programFolder);

// The same on a state the caller owns (tests look at the state afterwards).
void runEngine(EngineState& s);

void setTimeSettings(EngineState& s);
void buildWeights(Valu& valu);

// The input stage: opens the deck, reads it, reports the outcome; sets runstatus.
void readin(EngineState& s);

// Records of "tape52" as the response-factor and zone-model phases write them, and their listing
// in the report.
void writeConstructionRecord(RecordFile& f, int id, const std::vector<float>& first,
                             const std::vector<float>& second, const int (&flags)[4]);
void writeZonePathRecord(RecordFile& f, int zone, const std::string& name, int slot, const std::vector<int>& items,
                         const std::vector<float>& weights);
void listTape52(EngineState& s);

// The phases after the input stage; each leaves runstatus non-zero when it fails.
void calgrc(EngineState& s);
void harmnc(EngineState& s);
void clbehv(EngineState& s);
void perfrm(EngineState& s);

// Writes the error report for the rating program from the errors of the run.
void writeErrorReport(const EngineState& s);

}  // namespace kelvra
