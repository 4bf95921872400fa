/*
 * Checks how anchors, pivots, offsets and canvas scale turn into canvas-unit and pixel rectangles.
 * The tests build small trees under one canvas, change the screen size or a transform, and compare
 * the results with hand-worked numbers. Canvas units times the scale factor give screen pixels,
 * and y grows upwards. Rectangles and scale are read straight after a change, whereas a child's
 * world position after its parent is resized is read once a layout pass has run.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace lt::test {
namespace {

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, ScaleFactorMatchesWidthHeightOrBetween) {
    // The reference size is 828 x 1792, so a 1242 x 2208 screen has a width ratio of 1.5 and a
    // height ratio of about 1.232. Match 0 takes the first, match 1 the second, and 0.5 gives
    // sqrt(1.5 * 1.232), about 1.359.
    struct Case {
        Vector2Int screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{828, 1792}, 0.0f, 1.0f},
        {{1656, 3584}, 0.5f, 2.0f},
        {{1242, 2208}, 0.0f, 1.5f},                // by width
        {{1242, 2208}, 1.0f, 2208.0f / 1792.0f},   // by height
        {{1242, 2208}, 0.5f, 1.35945f},            // geometric mean of the two
    };
    Canvas& canvas = MakeCanvas("Canvas");
    for (const Case& c : cases) {
        UiSystem::Current().SetScreenSize(c.screen);
        canvas.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
        // The canvas always covers the screen, in canvas units.
        EXPECT_NEAR(canvas.rectTransform().rect().width * canvas.scaleFactor(), static_cast<float>(c.screen.x), 1e-2f);
        // The axis that is not matched absorbs the difference: at scale 1.5 the canvas is 2208 /
        // 1.5 = 1472 units tall, not the reference 1792.
        EXPECT_NEAR(canvas.rectTransform().rect().height * canvas.scaleFactor(), static_cast<float>(c.screen.y), 1e-2f);
    }
}

TEST_F(RectTransformTest, AnchoredLayoutOnAPortraitCanvas) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& root = canvas.rectTransform();
    // The values are minimum anchor, maximum anchor, pivot, anchored position and size delta. The
    // bar's top is 1792 - 50 = 1742, so with height 200 it starts at y 1542. Its anchors span the
    // width, so a size delta of 0 means the full 828.
    RectTransform& topBar = MakeRect("TopBar", root, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {0, 200}});
    RectTransform& corner = MakeRect("Corner", root, {{1, 0}, {1, 0}, {1, 0}, {-20, 30}, {100, 60}});
    // With stretched anchors the size delta is added to the parent's size: 828 - 100 by 1792 - 200
    // gives 728 x 1592, centred by the pivot.
    RectTransform& panel = MakeRect("Panel", root, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}});
    // The anchor is the panel's centre (414, 896). A pivot of (0, 0) puts the lower left corner at
    // that point plus (10, 20).
    RectTransform& inPanel = MakeRect("InPanel", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {50, 50}});
    RectTransform& leftHalf = MakeRect("LeftHalf", panel, {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}});

    struct Case {
        Vector2Int screen;
        Rect topBar, corner, panel, inPanel, leftHalf;  // canvas units
        float scale;
    };
    // Matching width: a taller screen gives a taller canvas, so the top bar moves up with the top.
    const Case cases[] = {
        {{828, 1792}, {0, 1542, 828, 200}, {708, 30, 100, 60}, {50, 100, 728, 1592}, {424, 916, 50, 50}, {50, 100, 364, 1592}, 1},
        {{1656, 3584}, {0, 1542, 828, 200}, {708, 30, 100, 60}, {50, 100, 728, 1592}, {424, 916, 50, 50}, {50, 100, 364, 1592}, 2},
        {{1242, 2208}, {0, 1222, 828, 200}, {708, 30, 100, 60}, {50, 100, 728, 1272}, {424, 756, 50, 50}, {50, 100, 364, 1272}, 1.5f},
    };
    // Compares the whole rectangle in canvas units, then x and height in pixels to confirm that
    // both an offset and an extent are scaled.
    auto expectRect = [](const RectTransform& rt, const Rect& want, float scale) {
        const Rect got = rt.CanvasRect();
        EXPECT_NEAR(got.x, want.x, 1e-2f) << rt.gameObject().name();
        EXPECT_NEAR(got.y, want.y, 1e-2f) << rt.gameObject().name();
        EXPECT_NEAR(got.width, want.width, 1e-2f) << rt.gameObject().name();
        EXPECT_NEAR(got.height, want.height, 1e-2f) << rt.gameObject().name();
        const Rect screen = rt.ScreenRect();
        EXPECT_NEAR(screen.x, want.x * scale, 1e-2f) << rt.gameObject().name();
        EXPECT_NEAR(screen.height, want.height * scale, 1e-2f) << rt.gameObject().name();
    };
    // The same elements are measured again on each screen with no frame in between, so the
    // rectangles must follow the new size when read.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        UiSystem::Current().SetScreenSize(c.screen);
        expectRect(topBar, c.topBar, c.scale);
        expectRect(corner, c.corner, c.scale);
        expectRect(panel, c.panel, c.scale);
        expectRect(inPanel, c.inPanel, c.scale);
        expectRect(leftHalf, c.leftHalf, c.scale);
    }
}

TEST_F(RectTransformTest, WorldPositionsOfAScreenCanvasArePixelsOnceLaidOut) {
    Canvas& canvas = MakeCanvas("Canvas");
    UiSystem::Current().SetScreenSize({1656, 3584});
    RectTransform& panel = MakeRect("Panel", canvas.rectTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    RectTransform& badge = MakeRect("Badge", panel, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-50, -50}, {40, 40}});
    // The badge sits 50 units in from the top right corner: (778, 1742) in canvas units, doubled
    // by the scale of 2.
    EXPECT_EQ(Vector2(badge.position()), Vector2(1556, 3484));
    // Growing the parent moves the child's transform at the next layout pass.
    panel.SetSizeDelta({-200, 0});
    Frames(1);
    // A size delta of -200 about a central pivot pulls the right edge in by 100 units, which is
    // 200 pixels: 1556 - 200 = 1356.
    EXPECT_EQ(Vector2(badge.position()), Vector2(1356, 3484));
    panel.SetSizeDelta({-400, 0});
    // Runs the layout pass at once, without stepping a frame.
    UiSystem::Current().ForceUpdateCanvases();
    EXPECT_EQ(Vector2(badge.position()), Vector2(1156, 3484));
}

TEST_F(RectTransformTest, MovingThroughTheTransformMovesTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas("Canvas");
    // Anchored to the lower left corner at scale 1, so anchored and world positions are the same
    // numbers and can be compared directly.
    RectTransform& marker = MakeRect("Marker", canvas.rectTransform(), {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {10, 10}});
    marker.SetPosition({300, 250, 0});  // what a tween of the position does
    EXPECT_EQ(marker.anchoredPosition(), Vector2(300, 250));
    EXPECT_EQ(marker.CanvasRect(), (Rect{295, 245, 10, 10}));
    marker.SetAnchoredPosition({10, 20});
    EXPECT_EQ(Vector2(marker.position()), Vector2(10, 20));
}

TEST_F(RectTransformTest, AnotherParentKeepsTheAnchoredPlacement) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& left = MakeRect("Left", canvas.rectTransform(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 300}});
    RectTransform& right = MakeRect("Right", canvas.rectTransform(), {{0, 0}, {0, 0}, {0, 0}, {500, 1000}, {200, 400}});
    RectTransform& badge = MakeRect("Badge", left, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {40, 40}});
    EXPECT_EQ(badge.CanvasRect(), (Rect{250, 250, 40, 40}));
    badge.SetParent(&right);  // keeps the world position on the way, then the anchors take over
    // The badge's top right corner stays 10 units inside its parent's. Under Left that corner is
    // (290, 290); under Right, whose top right is (700, 1400), it is (690, 1390), and taking off
    // 40 gives (650, 1350).
    EXPECT_EQ(badge.CanvasRect(), (Rect{650, 1350, 40, 40}));
    EXPECT_EQ(badge.anchoredPosition(), Vector2(-10, -10));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoScaledAndRotatedElements) {
    Canvas& canvas = MakeCanvas("Canvas");
    UiSystem::Current().SetScreenSize({1656, 3584});  // scale 2
    // In pixels the centre is (400, 600) and the half extents are 100 x 20.
    RectTransform& box = MakeRect("Box", canvas.rectTransform(), {{0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 300}, {100, 20}});
    EXPECT_TRUE(box.ContainsScreenPoint({400 + 90, 600}));   // 45 units right of the pivot, in
    EXPECT_FALSE(box.ContainsScreenPoint({400, 600 + 30}));  // 15 units up, out
    box.SetLocalEulerAngles({0, 0, 90});                     // now tall and thin
    // The point is mapped back through the rotation: 45 units sideways now lies along the box's
    // short axis, past its half height of 10.
    EXPECT_FALSE(box.ContainsScreenPoint({400 + 90, 600}));
    EXPECT_TRUE(box.ContainsScreenPoint({400, 600 + 90}));
}

}  // namespace
}  // namespace lt::test
