/*
 * Registers the values of one run's result that are streamed and looks after the object's life: a
 * new result owns an unfilled star-band record, and a destroyed one empties rating lists that the
 * whole program shares. FloorArea and StarBands are not registered, so they do not travel with the
 * project.
 */
#include "building/result.h"

#include "reference/referencetables.h"

namespace zor {

ZOR_REGISTER_CLASS(TResult) {
    using T = TResult;
    p.Float("reHeatEnergy", &T::reHeatEnergy);
    p.Float("reSenCoolEnergy", &T::reSenCoolEnergy);
    p.Float("reLatCoolEnergy", &T::reLatCoolEnergy);
    p.Float("reTotalEnergy", &T::reTotalEnergy);
    p.Float("reHeatperM2", &T::reHeatperM2);
    p.Float("reSenCoolperM2", &T::reSenCoolperM2);
    p.Float("reLatCoolperM2", &T::reLatCoolperM2);
    p.Float("reTotalperM2", &T::reTotalperM2);
    p.Float("reHeatperM2Adjusted", &T::reHeatperM2Adjusted);
    p.Float("reSenCoolperM2Adjusted", &T::reSenCoolperM2Adjusted);
    p.Float("reLatCoolperM2Adjusted", &T::reLatCoolperM2Adjusted);
    p.Float("reTotalperM2Adjusted", &T::reTotalperM2Adjusted);
    p.String("reRunDate", &T::reRunDate);
    p.String("reShortDate", &T::reShortDate);
    p.String("reTime", &T::reTime);
    p.Float("reStarRating", &T::reStarRating);
}

TResult::TResult(Component* owner) : TBunObject(owner), StarBands(TStarBands::make(nullptr, false)) {}

// The rating tables are reloaded for every rating, so they are not kept beyond the result.
TResult::~TResult() {
    // Both lists belong to the shared Reference() tables, so they are empty for every other user
    // too once any result is destroyed.
    Reference().StarBandsList.Clear();
    Reference().AreaCorrectionList.Clear();
}

void TResult::InitObject() {
    inherited::InitObject();
    boExtCode = CurrentVersion;
}

// The reset has to come before the inherited read; after it, it would wipe the values just read.
void TResult::ReadFromStream(MemoryStream& Stream, bool Deep) {
    ResetToDefaults(Deep);
    inherited::ReadFromStream(Stream, Deep);
}

}  // namespace zor
