// Speech bubbles stay readable at the screen's edges: an open bubble that would stick out of the
// main camera's view moves just inside it (one wider than the view shrinks to fit, centred), one
// that fits stays where it is placed, and a closed one goes back to its place. Under the gameplay
// camera a bubble keeps out of the HUD's top band by coming nearer, never lower.

#include <algorithm>
#include <limits>

#include "call_log.h"
#include "interaction/speech_bubble.h"
#include "platform/render/scene/camera.h"
#include "platform/ui/rect_transform.h"

namespace lifetrail::test {
namespace {

constexpr float kMargin = 0.02f;  // of the screen, kept clear at each edge

/// The bubble's rectangle as the main camera sees it, in viewport units.
struct Seen {
    Vector2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    float Middle(int axis) const { return (low[axis] + high[axis]) / 2; }
};

class Bubbles : public SceneTest {
protected:
    explicit Bubbles(const std::string& scene = "bubbles.json") {
        Load(scene);
        Frames(1);
    }

    static Seen Look(const std::string& bubble) {
        Seen seen;
        for (const Vector3& corner : Find<RectTransform>("Stage/" + bubble + "/Canvas").GetWorldCorners()) {
            const Vector3 point = Camera::main()->WorldToViewportPoint(corner);
            seen.low = Vector2(std::min(seen.low.x, point.x), std::min(seen.low.y, point.y));
            seen.high = Vector2(std::max(seen.high.x, point.x), std::max(seen.high.y, point.y));
        }
        return seen;
    }
};

TEST_F(Bubbles, AnOpenBubbleMovesJustInsideTheViewAndBackWhenClosed) {
    for (const char* bubble : {"Middle", "Edge", "Top", "Wide"}) Find<SpeechBubble>(std::string("Stage/") + bubble).OpenBubble();
    Run(0.6f);  // popped open

    const Seen edge = Look("Edge"), top = Look("Top"), wide = Look("Wide");
    EXPECT_EQ(Find("Stage/Middle").transform().position(), Vector3(0, 1, 10)) << "it fits where it is";
    EXPECT_NEAR(edge.low.x, kMargin, 1e-3f);
    EXPECT_NEAR(edge.Middle(1), 0.5f, 1e-3f) << "only the axis that sticks out moves";
    EXPECT_NEAR(top.high.y, 1 - kMargin, 1e-3f);
    EXPECT_NEAR(top.Middle(0), 0.5f, 1e-3f);
    EXPECT_NEAR(wide.high.x - wide.low.x, 1 - 2 * kMargin, 1e-3f) << "too wide for the view: shrunk to fit";
    EXPECT_NEAR(wide.Middle(0), 0.5f, 1e-3f) << "and centred";

    Find<SpeechBubble>("Stage/Edge").CloseBubble();
    Frames(1);
    EXPECT_EQ(Find("Stage/Edge").transform().position(), Vector3(-2.5f, 0, 10));
}

class BubblesUnderTheHud : public Bubbles {
protected:
    BubblesUnderTheHud() : Bubbles("bubbles_band.json") {}
};

TEST_F(BubblesUnderTheHud, AFarBubbleComesNearerBelowTheBandAndANearWideOneShrinksOnScreen) {
    EXPECT_GT(Camera::main()->WorldToViewportPoint(Vector3(1, 3.25f, 20)).y, 0.8f) << "its own place is in the band";
    for (const char* bubble : {"Far", "Near"}) Find<SpeechBubble>(std::string("Stage/") + bubble).OpenBubble();
    Run(0.6f);  // popped open

    const Seen far = Look("Far"), near = Look("Near");
    const Vector3 farAt = Find("Stage/Far").transform().position();
    EXPECT_NEAR(far.high.y, 0.7f, 2e-3f) << "just below the band";
    EXPECT_LT(farAt.z, 20) << "nearer the camera";
    EXPECT_FLOAT_EQ(farAt.y, 2.75f) << "as high above the floor as before";
    EXPECT_FLOAT_EQ(farAt.x, 1);
    EXPECT_GE(near.low.x, kMargin - 1e-3f);
    EXPECT_LE(near.high.x, 1 - kMargin + 1e-3f);
    EXPECT_GE(near.low.y, kMargin - 1e-3f);
    EXPECT_LE(near.high.y, 0.7f + 1e-3f);

    Find<SpeechBubble>("Stage/Far").CloseBubble();
    Frames(1);
    EXPECT_EQ(Find("Stage/Far").transform().position(), Vector3(1, 2.75f, 20));
}

}  // namespace
}  // namespace lifetrail::test
