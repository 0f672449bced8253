#pragma once
// The tables of the star rating: the star bands of each climate zone (and state) and the
// area-correction coefficients of each climate zone. Their records are plain streamed components.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "objects/objectstream.h"
#include "objects/properties.h"
#include "reference/namedtable.h"

namespace zor {

// One star-band record: 20 thresholds in MJ/m² per year, one per half star, falling from T(1) to
// T(20); a corrected energy below T(i) earns at least i half stars.
class TStarBands : public Component {
    ZOR_CLASS(TStarBands, Component)
public:
    static constexpr int MaxHalfBands = 20;
    int sbClimateZone = 0;
    int sbStateCode = 0;  // state number; 1 marks the default record of a climate zone
    std::string sbComment;
    int sbNumHalfBands = MaxHalfBands;
    std::array<std::int32_t, MaxHalfBands> Thresholds{};  // T(1) .. T(20) at 0 .. 19

    // T(i), 1-based; InternalError outside 1 .. 20.
    int T(int i) const;
    void SetT(int i, int value);

    // The record: its component stream, a 32-bit integer that readers skip, then sbNumHalfBands
    // thresholds. Reading refuses more than 20 (or fewer than 0) half bands with a StreamError.
    void WriteToStream(MemoryStream& Stream) const;
    void ReadFromStream(MemoryStream& Stream);
    // A copy of every value (the result keeps the record it rated with).
    void Assign(const TStarBands& Source);

protected:
    explicit TStarBands(Component* owner) : Component(owner) { Thresholds.fill(-1); }
};

// One climate zone's area-correction coefficients; the rating uses acAHigh .. acFHigh as the
// coefficients of a fifth-degree polynomial in the floor area.
class TAreaCorrection : public Component {
    ZOR_CLASS(TAreaCorrection, Component)
public:
    int acClimateZone = 0;
    float acALow = 0, acBLow = 0, acMJPerM50 = 0, acMJPerM100 = 0;
    float acAHigh = 0, acBHigh = 0, acCHigh = 0, acDHigh = 0, acEHigh = 0, acFHigh = 0;

    // acAHigh × A⁵ + acBHigh × A⁴ + ... + acFHigh, in double precision.
    double Polynomial(double A) const;

    void WriteToStream(MemoryStream& Stream) const { WriteComponent(Stream, *this); }
    void ReadFromStream(MemoryStream& Stream) { ReadComponent(Stream, *this); }
};

// The loaded tables, each keyed by the record's climate zone as decimal text, in file order.
using TStarBandsList = NamedTable<std::unique_ptr<TStarBands>>;
using TAreaCorrectionList = NamedTable<std::unique_ptr<TAreaCorrection>>;

// Reads a star-band or area-correction file (a 32-bit count, then the records) into List, which is
// emptied first. A damaged file: StreamError naming it, List empty.
void ReadStarBandsFile(const std::string& FileName, TStarBandsList& List);
void ReadAreaCorrectionFile(const std::string& FileName, TAreaCorrectionList& List);
// Writes the files anew from the records in order.
void WriteStarBandsFile(const std::string& FileName, const std::vector<const TStarBands*>& Records);
void WriteAreaCorrectionFile(const std::string& FileName, const std::vector<const TAreaCorrection*>& Records);

// (Re)load the program-wide StarBandsList and AreaCorrectionList from LibraryDirectory +
// libStarbands and libAreaCorrection. A missing file (or no ConfigLibrary) gives an empty table
// without a message, so that the rating reports the climate zone it cannot find.
void LoadStarBands();
void LoadAreaCorrections();

// The record the rating uses for a climate zone and state number: the zone's first record; when
// that is its default record (state 1), the first following record of the same zone for State,
// else the default. nullptr when the list holds no record of the zone.
const TStarBands* SelectStarBands(const TStarBandsList& List, int ClimateZone, int State);

}  // namespace zor
