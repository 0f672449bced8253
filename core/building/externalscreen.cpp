/*
 * Holds a screen's five measures, registered as properties, and its twelve monthly factors, which
 * are streamed separately as extras. Callers count months from 1, while the array counts from 0.
 */
#include "building/externalscreen.h"

namespace zor {

ZOR_REGISTER_CLASS(TExternalScreen) {
    using S = TExternalScreen;
    p.Float("esHeight", &S::esHeight);
    p.Float("esWidth", &S::esWidth);
    p.Float("esDistance", &S::esDistance);
    p.Float("esOffsetH", &S::esOffsetH);
    p.Float("esOffsetV", &S::esOffsetV);
}

void TExternalScreen::InitObject() {
    inherited::InitObject();
    esHeight = esWidth = esDistance = esOffsetH = esOffsetV = 0;
    blockingFactors_.fill(100);
}

int TExternalScreen::getBlockingFactors(int Month) const {
    // Month 12 reaches index 11, the last one; 0 and 13 throw before the array is touched.
    if (Month < 1 || Month > 12) throw InternalError("Error in TExternalScreen.getBlockingFactors: index out of range");
    return blockingFactors_[static_cast<std::size_t>(Month - 1)];
}

void TExternalScreen::setBlockingFactors(int Month, int Value) {
    if (Month < 1 || Month > 12) throw InternalError("Error in TExternalScreen.setBlockingFactors: index out of range");
    blockingFactors_[static_cast<std::size_t>(Month - 1)] = Value;
}

void TExternalScreen::WriteExtras(MemoryStream& Stream, bool Deep) {
    inherited::WriteExtras(Stream, Deep);
    // No count is stored, so ReadExtras has to take back exactly twelve integers, after the base
    // part as here.
    for (int factor : blockingFactors_) Stream.WriteInt32(factor);
}

void TExternalScreen::ReadExtras(MemoryStream& Stream, bool Deep) {
    inherited::ReadExtras(Stream, Deep);
    for (int& factor : blockingFactors_) factor = Stream.ReadInt32();
}

ZOR_REGISTER_CLASS(TExternalScreens) {}

TExternalScreen* TExternalScreens::Add(std::unique_ptr<TExternalScreen> Screen) {
    return static_cast<TExternalScreen*>(TBunList::Add(std::move(Screen)));
}

// The new screen has zero sizes, so Acts() stays false until a height and a width are set.
TExternalScreen* TExternalScreens::AddNew() { return Add(TExternalScreen::make(this, true)); }

}  // namespace zor
