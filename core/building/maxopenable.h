#pragma once
// The typical openable percentage of a window by its kind and size, which the window editors offer
// as a default and as a hint. Plain data: the table is never saved.
#include <vector>

#include "building/windowtype.h"

namespace zor {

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

// The rows in the order they are visited.
class TMaxOpenables : public std::vector<TMaxOpenable> {
public:
    using std::vector<TMaxOpenable>::vector;
};

// Makes the program's table anew with its ten rows, in their order, and returns it. Start-up
// builds it when it loads the model's libraries.
const TMaxOpenables& BuildMaxOpenableTable();

// The program's table; built here when start-up has not built it yet.
const TMaxOpenables& MaxOpenables();

// Sets Percent from the last row of Kind that applies to Height (m), by the band of Width (m);
// leaves it as the caller set it when no row applies. Heights and widths are compared in single
// precision, as the editors hold them, so a width of 1.2 m falls in the narrow band.
void MaxOpenablePercent(const TMaxOpenables& Table, TWindowType Kind, int& Percent, float Height, float Width);
void MaxOpenablePercent(TWindowType Kind, int& Percent, float Height, float Width);

}  // namespace zor
