/*
 * Supplies a default openable percentage from a table shared through the program object and built
 * on first use or on request.
 */
#include "building/maxopenable.h"

#include <memory>

#include "config/globals.h"

namespace zor {

const TMaxOpenables& BuildMaxOpenableTable() {
    // Replaces the program's pointer, so a reference from an earlier call must not be kept across
    // a rebuild. Each row reads kind, upper limit, lower limit, then the narrow, medium and wide
    // percentages.
    Program().MaxOpenables = std::make_shared<TMaxOpenables>(TMaxOpenables{
        {wtAwning, 1.5f, -1.0f, 90, 45, 30},     {wtAwning, -1.0f, 1.5f, 60, 30, 20},
        {wtCasement, 1.5f, -1.0f, 90, 45, 60},   {wtCasement, -1.0f, 1.5f, 60, 30, 40},
        {wtDoubleHung, -1.0f, 0.0f, 45, 22, 16}, {wtLouvre, 1.5f, -1.0f, 90, 90, 90},
        {wtLouvre, -1.0f, 1.5f, 60, 60, 60},     {wtSliding, 1.5f, -1.0f, 45, 45, 30},
        {wtSliding, -1.0f, 1.5f, 30, 30, 20},    {wtOther, -1.0f, 0.0f, 90, 90, 90},
    });
    return *Program().MaxOpenables;
}

const TMaxOpenables& MaxOpenables() {
    const std::shared_ptr<TMaxOpenables>& table = Program().MaxOpenables;
    return table ? *table : BuildMaxOpenableTable();
}

void MaxOpenablePercent(const TMaxOpenables& Table, TWindowType Kind, int& Percent, float Height, float Width) {
    for (const TMaxOpenable& row : Table) {
        if (row.WindowType != Kind) continue;
        // An awning 1.5 m high and 2 m wide matches the first row and gets 45; at 1.6 m high it
        // matches the second and gets 30.
        const bool applies = (row.UpperHeightLimit != -1.0f && Height <= row.UpperHeightLimit) ||
                             (row.LowerHeightLimit != -1.0f && Height > row.LowerHeightLimit);
        if (!applies) continue;
        if (Width <= 1.2f)
            Percent = row.PercentNarrow;
        else if (Width < 2.7f)
            Percent = row.PercentMedium;
        else
            Percent = row.PercentWide;
    }
}

void MaxOpenablePercent(TWindowType Kind, int& Percent, float Height, float Width) {
    MaxOpenablePercent(MaxOpenables(), Kind, Percent, Height, Width);
}

}  // namespace zor
