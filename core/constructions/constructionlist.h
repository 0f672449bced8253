#pragma once
// The base of the construction lists of a design variation.
#include <memory>

#include "constructions/construction.h"
#include "foundation/bunobject.h"

namespace zor {

class TConstructions : public TBunList {
    ZOR_CLASS(TConstructions, TBunList)
public:
    TConstruction* GetConstruction(int index) const { return ItemAs<TConstruction>(index); }
    TConstruction* AddConstruction(std::unique_ptr<TConstruction> construction) {
        return static_cast<TConstruction*>(Add(std::move(construction)));
    }
};

}  // namespace zor
