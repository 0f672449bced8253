#pragma once
// The typical openable percentage of a window by its kind and size, which the window editors offer
// as a default and as a hint. Plain data: the table is never saved.
#include <vector>

namespace zor {

// Window kinds in the order of the window editor's type list.
enum TWindowType { wtAwning, wtCasement, wtDoubleHung, wtLouvre, wtSliding, wtOther };

// One row of the table. A row applies to heights up to and including its upper limit, or to
// heights above its lower limit; -1 means the row has no such limit.
struct TMaxOpenable {
    TWindowType WindowType = wtAwning;
    float UpperHeightLimit = -1.0f;  // m
    float LowerHeightLimit = -1.0f;  // m
    int PercentNarrow = 0;           // width up to 1.2 m
    int PercentMedium = 0;           // width above 1.2 m and below 2.7 m
    int PercentWide = 0;             // width from 2.7 m
};
using TMaxOpenables = std::vector<TMaxOpenable>;

// The ten rows of the table, in their order.
TMaxOpenables BuildMaxOpenableTable();

// The program-wide table, built on first use.
const TMaxOpenables& MaxOpenables();

// Sets Percent from the last row of Kind that applies to Height (m), by the band of Width (m);
// leaves it as the caller set it when no row applies. Heights and widths are compared in single
// precision, as the editors hold them, so a width of 1.2 m falls in the narrow band.
void MaxOpenablePercent(const TMaxOpenables& Table, TWindowType Kind, int& Percent, float Height, float Width);
void MaxOpenablePercent(TWindowType Kind, int& Percent, float Height, float Width);

}  // namespace zor
