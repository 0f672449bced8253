#pragma once
// Finding postcodes in the postcode library the way the project page does: by a typed postcode
// (the run of records of one postcode, which stand together in the library file) and by a site
// address (the records whose locality the address names).
#include <string>
#include <string_view>
#include <vector>

#include "reference/postcodes.h"

namespace zor {

// The library's key of a typed postcode: the trimmed text, and a four-character postcode with a
// leading "0" without it, since the library is keyed by the postcode's value ("0800" is "800").
std::string PostcodeKey(std::string_view Typed);

// The records of a key: the first record under that key and every record after it under the same
// key, in library order; empty when the key is not in the library.
std::vector<const TPostCode*> PostcodeRun(const TPostcodeList& List, std::string_view Key);

// The candidates for a site address, in library order: the records whose locality occurs in the
// address in capitals; failing any, the records whose locality holds the address (letter case
// aside). An empty address or locality matches nothing.
std::vector<const TPostCode*> PostcodesForAddress(const TPostcodeList& List, std::string_view Address);

// The climate zones of a record in stored order: at most the record's five slots, however many
// it claims.
std::vector<int> PostcodeClimateZones(const TPostCode& Record);

}  // namespace zor
