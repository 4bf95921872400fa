#pragma once
// The life report's summary layout: the board's boxes read row by row, left to right, in a grid
// that fits an area, with as many columns as give the boxes the largest size.

#include <vector>

#include "platform/core/math.h"

namespace lifetrail {

using lt::Vector2;

struct ReportGrid {
    int columns = 1;
    float scale = 1;               // of a box
    std::vector<Vector2> centres;  // of the cells in reading order, from the area's centre (y up)
};

/// `count` boxes of `box` size with `gap` between cells (both in unscaled box units) in `area`;
/// the scale never passes `maxScale`.
ReportGrid LayOutReportGrid(int count, Vector2 box, float gap, Vector2 area, float maxScale);

}  // namespace lifetrail
