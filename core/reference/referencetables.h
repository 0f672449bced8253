#pragma once
// The program-wide reference tables of the rating and the project page, held by the program context.
#include <memory>

#include "reference/climatezones.h"
#include "reference/colours.h"
#include "reference/postcodes.h"
#include "reference/ratingtables.h"

namespace zor {

struct ReferenceTables {
    TStarBandsList StarBandsList;            // LoadStarBands
    TAreaCorrectionList AreaCorrectionList;  // LoadAreaCorrections
    std::unique_ptr<TPostcodeList> Postcodes;  // LoadPostcodeLibrary
    std::unique_ptr<TLibClimateZones> ClimateZones;  // created and loaded by the main window
    std::unique_ptr<TColourList> ExternalColours, InternalColours, FrameColours;  // InitColourLibraries
};

// The tables of the program context, made on first use.
ReferenceTables& Reference();

}  // namespace zor
