#pragma once
// The result of one engine run for one design variation: the annual energies read from the
// engine's annual results file, the same per m² of conditioned floor area and corrected for the
// house's size, and the star rating they earn in the climate zone's star bands.
#include <memory>
#include <optional>
#include <string>

#include "objects/bunobject.h"
#include "reference/ratingtables.h"

namespace zor {

// The "not set" value of the energies and the rating.
constexpr float kResultNotSet = -9999.0f;

class TResult : public TBunObject {
    ZOR_CLASS(TResult, TBunObject)
public:
    static constexpr int CurrentVersion = 0;

    ~TResult() override;

    // MJ per year.
    float reHeatEnergy = kResultNotSet, reSenCoolEnergy = kResultNotSet, reLatCoolEnergy = kResultNotSet,
          reTotalEnergy = kResultNotSet;
    // MJ/m² per year of conditioned floor area.
    float reHeatperM2 = kResultNotSet, reSenCoolperM2 = kResultNotSet, reLatCoolperM2 = kResultNotSet,
          reTotalperM2 = kResultNotSet;
    // The per-m² values times the area-correction factor.
    float reHeatperM2Adjusted = kResultNotSet, reSenCoolperM2Adjusted = kResultNotSet,
          reLatCoolperM2Adjusted = kResultNotSet, reTotalperM2Adjusted = kResultNotSet;
    std::string reRunDate;    // "7/3/2009"
    std::string reShortDate;  // "7/3/09"
    std::string reTime;       // "9:05"
    float reStarRating = kResultNotSet;  // -1 after a non-rating run

    // Not streamed: the conditioned floor area the rating used (m², -1 before a rating) and the
    // star-band record it used (every threshold -1 before one).
    float FloorArea = -1;
    std::unique_ptr<TStarBands> StarBands;

    void InitObject() override;
    // A value the writer left out because it was 0 reads back as 0, not as the "not set" value the
    // constructor gives: a rating of 0 stars stays one after saving and opening the project.
    void ReadFromStream(MemoryStream& Stream, bool Deep) override;

    // Reads the three annual energies from ProgramDirectory + "ZORREP.DT2" and rates them; true
    // when the result holds a valid rating. A missing file is false (with "Unable to find ..." when
    // the engine left no error report either); a line holding no number raises InOutError naming
    // the file and the line, and the result is left as it was.
    bool ReadResults(float AFloorArea);
    // The per-m² values corrected for the floor area and the share of envelope towards neighbours,
    // and the star rating of the project's climate zone and state; true when a rating was found.
    bool CalculateStarRating(float AFloorArea);
    // The rating (0 .. 10) of reTotalperM2Adjusted in the star bands of the climate zone and state,
    // keeping a copy of the record used. No record, or one without usable thresholds (T(1) not
    // above 0): the message "Rating Data not found for climate zone " + zone and no rating.
    std::optional<double> StarRatingFromBands(int ClimateZone, int State);

protected:
    explicit TResult(Component* owner);
};

// State abbreviation (any case) to state number: "NSW" 2, "VIC" 3, "QLD" 4, "SA" 5, "WA" 6,
// "TAS" 7, "ACT" 8, "NT" 9, "XXX" 2; anything else shows "Invalid State abbreviation: " with the
// upper-cased text and gives -1.
int StateNumber(const std::string& State);

// The rating R / 2 of a corrected energy E (MJ/m²) in thresholds that fall from T(1) to T(20):
// R is the largest half band i with T(i) > E (0 when there is none), made continuous within its
// band by (T(R) - E) / (T(R) - T(R+1)). T(R+1) <= E < T(R) always, so equal thresholds never
// divide by zero.
double RatingFromThresholds(const TStarBands& Bands, double E);

}  // namespace zor
