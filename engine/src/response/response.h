#pragma once
// Frequency responses of the constructions: the layer chains written to "tape52" at the end of the
// deck, and the complex responses at 60 frequencies that fill the table gor.
#include <complex>
#include <string>
#include <vector>

#include "state.h"

namespace kelvra {

using cdouble = std::complex<double>;

inline constexpr int kFrequencies = 60;
// Lumped capacities of the zone air and furniture. They lie above every construction identifier
// (the largest is 200 + 2300), so construction 200 keeps identifiers of its own.
inline constexpr int kLumpedCapacity1 = 2600;
inline constexpr int kLumpedCapacity2 = 2601;
inline constexpr int kEndOfConstructions = 10000;

// Identifier ranges of the response entries.
bool isSurfaceEntry(int id);   // inside-surface responses (solar and heat inputs on a surface)
bool isTransferEntry(int id);  // responses to the temperature on the outside face

// The layer chain of a construction, elements 1..n (outside film, layers, inside film).
struct LayerChain {
  int n = 0;
  std::vector<float> r, c;  // [k - 1]
  int p = 0, q = 0;         // last element of the core, last element of the outside film
};
LayerChain buildChain(const EngineState& s, int construction);
// Whether the first element of a construction's chain is the ground-contact marker (902): its first
// layer below the surface markers is 902.
bool startsOnTheGround(const EngineState& s, int construction);

// The chain kernel: s the negative self-admittance at the exit face (the last element), t the
// negative transfer admittance.
void gorcum(const float* r, const float* c, int n, float omega, cdouble& s, cdouble& t);
// The same for elements a, a +- 1, .., b of a chain (1-based).
void vangrc(int a, int b, float omega, const LayerChain& chain, cdouble& s, cdouble& t);

// Builds the chain of construction c, stores its U-value, lists its identifiers and writes its
// record to tape52.
void tprop(EngineState& s, int construction);
// Every construction in use, then the two lumped capacities and the end record.
void rndriv(EngineState& s);

// The 60 angular frequencies of the response stage.
void buildFrequencies(Vec1<float>& omega);

// A failed preparation phase: the message on the report, in the message output and in the error
// report; runstatus 1.
void failPhase(EngineState& s, const std::string& reportLine);

// The response-factor phase: the frequency responses of every construction in use (table gor);
// leaves runstatus non-zero when it fails.
void calgrc(EngineState& s);

}  // namespace kelvra
