// Rect: the overlap of two rectangles and which points a rectangle holds.

#include <gtest/gtest.h>

#include "platform/core/rect.h"

namespace lt {
namespace {

TEST(RectTest, IntersectKeepsTheOverlapAndIsEmptyWithoutOne) {
    struct Case {
        Rect a, b, expected;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},   // corners overlap
        {{0, 0, 10, 10}, {2, 2, 3, 3}, {2, 2, 3, 3}},     // one inside the other
        {{0, 0, 10, 10}, {10, 0, 5, 5}, {10, 0, 0, 5}},   // edges touch: no area
        {{0, 0, 10, 10}, {20, 20, 5, 5}, {20, 20, 0, 0}}, // apart: empty at the far one's corner
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Intersect(c.b), c.expected);
        EXPECT_EQ(c.b.Intersect(c.a).size(), c.expected.size());
    }
}

TEST(RectTest, NeighboursBothHoldTheirSharedEdge) {
    const Rect left{0, 0, 10, 10}, right{10, 0, 10, 10};
    EXPECT_TRUE(left.Contains({10, 5}));
    EXPECT_TRUE(right.Contains({10, 5}));
    EXPECT_FALSE(left.Contains({10.01f, 5}));
    EXPECT_EQ(Rect::MinMax({1, 2}, {4, 6}), (Rect{1, 2, 3, 4}));
}

}  // namespace
}  // namespace lt
