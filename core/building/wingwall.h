#pragma once
// Wing walls: fins beside an external wall that shade it from the side. A wall has at most one on
// each side; a wing wall acts on the shading only when its projection is not 0.
#include "objects/bunobject.h"

namespace zor {

class TWingWall : public TBunObject {
    ZOR_CLASS(TWingWall, TBunObject)
public:
    float wwProjection = 0;  // m out from the wall
    float wwOffset = 0;      // m from the wall's end

    // Projection and offset 0.
    void InitObject() override;
    // Whether the wing wall shades at all.
    bool Acts() const { return wwProjection != 0; }
};

}  // namespace zor
