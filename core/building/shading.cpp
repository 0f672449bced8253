/*
 * Creates, saves and looks up shading schemes. The five dimensions are registered as properties,
 * while the monthly factors travel in the extras that follow the base class's own. Lookups by code
 * or name go through the shared list helpers and cast the result back to a scheme.
 */
#include "building/shading.h"

#include "config/globals.h"
#include "config/projectdefaults.h"
#include "platform/toolkit.h"
#include "building/elementdefaults.h"
#include "building/lookup.h"

namespace zor {

ZOR_REGISTER_CLASS(TShading) {
    using S = TShading;
    p.Float("shEavesOffset", &S::shEavesOffset);
    p.Float("shEavesProjection", &S::shEavesProjection);
    p.Float("shPergolaOffset", &S::shPergolaOffset);
    p.Float("shPergolaProjection", &S::shPergolaProjection);
    p.Float("shPergolaWidth", &S::shPergolaWidth);
}

void TShading::InitObject() {
    inherited::InitObject();
    // 100 percent comes out as 1.00 for each month on the shading card.
    BlockingFactors.fill(100);
    shEavesOffset = DefaultMetres(&TConfigProjectDefaults::cfEavesOffsetValue);
    shEavesProjection = DefaultMetres(&TConfigProjectDefaults::cfEavesProjectionValue);
    shPergolaOffset = 0;
    shPergolaProjection = 0;
    shPergolaWidth = 0;
}

void TShading::WriteExtras(MemoryStream& Stream, bool Deep) {
    inherited::WriteExtras(Stream, Deep);
    // No count is written, so the reader relies on the array's size; changing it would misalign
    // whatever follows in saved streams.
    for (int factor : BlockingFactors) Stream.WriteInt32(factor);
}

void TShading::ReadExtras(MemoryStream& Stream, bool Deep) {
    // Base extras first, in the order they were written.
    inherited::ReadExtras(Stream, Deep);
    for (int& factor : BlockingFactors) factor = Stream.ReadInt32();
}

ZOR_REGISTER_CLASS(TShadings) {}

TShading* TShadings::AddNew() { return static_cast<TShading*>(Add(TShading::make(this, true))); }

TShading* TShadings::getByBoCode(int Code, bool Complain) const {
    return static_cast<TShading*>(LookUpByCode(*this, Code, Complain));
}

TShading* TShadings::getByBoName(const std::string& Name, bool Complain) const {
    return static_cast<TShading*>(LookUpByName(*this, Name, Complain));
}

}  // namespace zor
