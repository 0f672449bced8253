#pragma once
// The postcode library: each postcode with its locality, state, position and up to five climate
// zones in preferred order.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "objects/objectstream.h"
#include "objects/properties.h"
#include "reference/namedtable.h"

namespace zor {

class TPostCode : public Component {
    ZOR_CLASS(TPostCode, Component)
public:
    static constexpr int MaxClimateZones = 5;
    int pcPostCode = 0;
    std::string pcLocality;  // in capitals
    std::string pcState;
    std::string pcComments;
    float pcLatitude = 0;   // degrees, negative south
    float pcLongitude = 0;  // degrees, positive east
    int pcNumClimateZones = 0;  // 0 to 5: how many of ClimateZones count
    std::array<std::int32_t, MaxClimateZones> ClimateZones{};  // -1 for an empty entry

    // The record: its component stream, then the five zone entries.
    void WriteToStream(MemoryStream& Stream) const;
    void ReadFromStream(MemoryStream& Stream);

protected:
    explicit TPostCode(Component* owner) : Component(owner) { ClimateZones.fill(-1); }
};

// Postcodes in file order, each under its postcode as decimal text.
using TPostcodeList = NamedTable<std::unique_ptr<TPostCode>>;

// Reads a postcode file (a 32-bit count, then the records) into List, emptied first. A missing
// file: InOutError naming it; a damaged one: StreamError naming it; List empty after either.
void ReadPostcodeFile(const std::string& FileName, TPostcodeList& List);
void WritePostcodeFile(const std::string& FileName, const std::vector<const TPostCode*>& Records);

// Creates the program-wide Postcodes and fills it from LibraryDirectory + libZorpostcode; a
// missing file raises InOutError and leaves Postcodes empty.
void LoadPostcodeLibrary();
// The first record of Postcodes whose pcPostCode equals Number; nullptr when there is none.
const TPostCode* FindPostcode(int Number);

}  // namespace zor
