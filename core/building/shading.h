#pragma once
// Shading schemes: the fixed horizontal shading over a wall or window (eaves and one other device,
// a pergola) with twelve monthly blocking factors. The design variation owns its schemes; walls and
// windows refer to one by its code in exFixedShade.
#include <array>
#include <memory>
#include <string>

#include "objects/bunobject.h"

namespace zor {

class TShading : public TBunObject {
    ZOR_CLASS(TShading, TBunObject)
public:
    // Metres. The offsets are heights above the top of the wall (above the window head for a
    // window's own scheme); a pergola projection of 0 means no pergola.
    float shEavesOffset = 0;
    float shEavesProjection = 0;
    float shPergolaOffset = 0;
    float shPergolaProjection = 0;
    float shPergolaWidth = 0;
    // Monthly blocking factors in percent, January first; saved after the published properties.
    std::array<int, 12> BlockingFactors{};

    // Factors 100, the eaves of the project defaults (given in mm; an empty or malformed default
    // counts as 0), no pergola.
    void InitObject() override;

protected:
    void WriteExtras(MemoryStream& Stream, bool Deep) override;
    void ReadExtras(MemoryStream& Stream, bool Deep) override;
};

// The design variation's schemes, in creation order.
class TShadings : public TBunList {
    ZOR_CLASS(TShadings, TBunList)
public:
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TShading::make(this, AInit); }
    TShading* GetItem(int Index) const { return ItemAs<TShading>(Index); }
    // A new initialised scheme, appended.
    TShading* AddNew();
    using TBunList::getByBoCode;
    using TBunList::getByBoName;
    // With Complain, a miss shows "Internal error: TShadings.getByBoCode - boCode(<code>) not on
    // list" (getByBoName likewise with boName); nullptr when not found. Names compare without
    // regard to case.
    TShading* getByBoCode(int Code, bool Complain) const;
    TShading* getByBoName(const std::string& Name, bool Complain) const;
};

}  // namespace zor
