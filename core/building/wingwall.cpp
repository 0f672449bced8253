/*
 * Publishes a wing wall's two measurements and zeroes them, so a new one casts no shade.
 */
#include "building/wingwall.h"

namespace zor {

ZOR_REGISTER_CLASS(TWingWall) {
    p.Float("wwProjection", &TWingWall::wwProjection);
    p.Float("wwOffset", &TWingWall::wwOffset);
}

void TWingWall::InitObject() {
    inherited::InitObject();
    wwProjection = 0;
    wwOffset = 0;
}

}  // namespace zor
