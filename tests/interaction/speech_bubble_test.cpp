// Speech bubbles stay readable at the screen's edges: an open bubble that would stick out of the
// main camera's view moves just inside it (one wider than the view is centred), one that fits
// stays where it is placed, and a closed one goes back to its place.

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
    Bubbles() {
        Load("bubbles.json");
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
    EXPECT_GT(wide.high.x - wide.low.x, 1 - 2 * kMargin);
    EXPECT_NEAR(wide.Middle(0), 0.5f, 1e-3f) << "too wide for the view: centred";

    Find<SpeechBubble>("Stage/Edge").CloseBubble();
    Frames(1);
    EXPECT_EQ(Find("Stage/Edge").transform().position(), Vector3(-2.5f, 0, 10));
}

}  // namespace
}  // namespace lifetrail::test
