#pragma once
// The engine's main sequence: arithmetic and time settings, interpolation weights, the scratch
// record file "tape52", the input stage and the phases in their fixed order.
#include <string>

#include "base/io.h"
#include "state.h"

namespace kelvra {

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

// Writes the error report for the rating program from the errors of the run.
void writeErrorReport(const EngineState& s);

}  // namespace kelvra
