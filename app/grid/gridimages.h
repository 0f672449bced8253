#pragma once
// The grid's small pictures, drawn by our own code at their natural sizes: check boxes 10 x 10,
// the combo and ellipsis buttons 16 x 16, the sort arrows 8 x 7.
#include <QPixmap>

#include "sortgridcore.h"

namespace zor {

const QPixmap& GridPicture(CellPaint::Image kind);

}  // namespace zor
