/*
 * Tries each column count, keeps the one with the largest scale, then places the cell centres
 * around the area's middle. A count of zero or less returns the default grid without centres.
 */
#include "screens/report_grid.h"

#include <algorithm>

namespace lifetrail {

ReportGrid LayOutReportGrid(int count, Vector2 box, float gap, Vector2 area, float maxScale) {
    ReportGrid grid;
    if (count <= 0) return grid;
    auto extent = [&](int cells, float size) { return static_cast<float>(cells) * size + static_cast<float>(cells - 1) * gap; };
    auto rowsFor = [&](int columns) { return (count + columns - 1) / columns; };
    grid.scale = 0;
    // Five 100 by 100 boxes without a gap in a 300 by 200 area, maxScale 1: two columns give 0.67,
    // three give 1 and four give 0.75, so three win. On a tie the smaller column count stays.
    for (int columns = 1; columns <= count; ++columns) {
        const float scale = std::min({area.x / extent(columns, box.x), area.y / extent(rowsFor(columns), box.y), maxScale});
        if (scale > grid.scale) {
            grid.scale = scale;
            grid.columns = columns;
        }
    }
    const int rows = rowsFor(grid.columns);
    const Vector2 step = (box + Vector2(gap, gap)) * grid.scale;
    for (int i = 0; i < count; ++i) {
        const int row = i / grid.columns, column = i % grid.columns;
        // A short last row is centred under the full ones.
        const int inRow = std::min(grid.columns, count - row * grid.columns);
        grid.centres.emplace_back((static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * step.x,
                                  (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * step.y);
    }
    return grid;
}

}  // namespace lifetrail
