#pragma once
// Readers of the binary data files the deck names: the glass data files of windows, roof windows
// and skylights, and the engine's material file.
//
// Framing. Every file is a sequence of records. A record is its byte length n as a 32-bit
// little-endian integer, then n bytes of values, then n again. Values inside a record are packed
// without gaps: int32 little-endian, float32 IEEE little-endian, texts of fixed width (bytes as
// they stand, padded with blanks, no terminator). Every record has exactly the length given below;
// a record of another length, a broken frame or a file that ends early stops the run with a
// message naming the file and the record (counted from 1).
//
// Window and roof-window glass data file (X.BWG beside X.WIN, X.BRG beside X.RWI), one block of
// 5 + n records per glazing system, one block after the other:
//   record 1   (95 bytes)       text 11 system code; int32 n, panes 1..3; text 80 description
//   record 2   (24 bytes)       6 float: centre-of-glass U-value at the standard film coefficients
//                               (W/m2K), outer emissivity, inner emissivity, standard outside film
//                               coefficient (W/m2K), standard inside film coefficient (W/m2K),
//                               reference solar value
//   record 3   (4(n+1) bytes)   n+1 float: resistances between the nodes of the system (m2K/W)
//   record 4   (4n bytes)       n float: resistance of each pane (m2K/W)
//   record 5   (40 bytes)       10 float: solar transmittance at incidence 0, 10, .. 90 degrees
//   record 5+p (40 bytes)       10 float: solar absorptance of pane p (1..n) at 0, 10, .. 90 degrees
//
// Skylight glass data file (X.BSG beside X.SKY), one block of 4 records per glazing system:
//   record 1 (91 bytes)  text 11 system code; text 80 description
//   record 2 (4 bytes)   1 float: U-value of the glazing (W/m2K)
//   record 3 (40 bytes)  10 float: transmittance at incidence 0, 10, .. 90 degrees
//   record 4 (8 bytes)   2 float: conductance used with a diffuser (W/m2K), diffuser factor
//
// Glazing codes are compared on all 11 characters (a shorter code is padded with blanks).
//
// Engine material file:
//   record 1 (any length)  text: a title (skipped)
//   record 2 (4 bytes)     int32: the number of material records that follow (skipped)
//   then one record per material, 107 bytes each:
//     int32 material number 1..999, or -1 for the closing record
//     text 60 name; text 15 (not used); text 15 (not used)
//     float mcap, heat capacity, kJ/(m3 K); for a fixed-resistance material per m2 of surface,
//           kJ/(m2 K)
//     float mres, first resistance: m K/W with the per-metre flag, else m2 K/W
//     float mres2, second resistance in the same unit; 0 means equal to mres
//     text 1 per-metre flag: "Y" or "y" when the resistances are per metre of thickness
//   The list ends with a record of the same 107 bytes whose number is -1; a file that ends
//   before it is damaged. A later record for the same number replaces the earlier one.
#include <string>

#include "state.h"

namespace kelvra {

// The glazing system `code` of a window or roof-window glass file, stored as the glazing data of
// construction c (1..20). `path` is the file found, `name` the name the deck gave.
void readWindowGlazing(EngineState& s, int c, const std::string& path, const std::string& name,
                       const std::string& code);
// The glazing system `code` of a skylight glass file, stored as skylight n (1..10).
void readSkylightGlazing(EngineState& s, int n, const std::string& path, const std::string& name,
                         const std::string& code);

// The engine's material file of card 1 27, read into the material tables.
void loadMaterialFile(EngineState& s, const std::string& path);

}  // namespace kelvra
