#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace lt::test {
namespace {

// A level map: a viewport of 828 x 1000 showing the top of a content 4000 tall.
class ScrollRectTest : public UiTest {
protected:
    ScrollRectTest() {
        Canvas& canvas = MakeCanvas("Canvas");
        RectTransform& viewport = MakeRect("Viewport", canvas.rectTransform(), {{0, 0}, {1, 0}, {0.5f, 0}, {0, 400}, {0, 1000}});
        viewport.gameObject().AddComponent<Image>();
        viewport.gameObject().AddComponent<RectMask>();
        content = &MakeRect("Content", viewport, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 4000}});
        scroll = &viewport.gameObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        Image& node = MakeImage("Node", *content, {414, 3900}, {200, 100});  // near the top: on screen
        node.gameObject().AddComponent<Button>().onClick().AddListener([this] { ++clicks; });
    }
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    int clicks = 0;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithTheFingerAndClampsAtTheEnds) {
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-5f);  // showing the top
    scroll->SetInertia(false);
    script->Drag(Now() + 0.01, {414, 800}, {414, 1100}, 0.2, 10);
    PlayScript();
    EXPECT_NEAR(content->anchoredPosition().y, 300.0f, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f - 300.0f / 3000.0f, 1e-5f);
    // Dragging down past the top stops at the top.
    script->Drag(Now() + 0.01, {414, 1200}, {414, 500}, 0.2, 10);
    PlayScript();
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
    // A long drag up stops where the content's bottom meets the viewport's.
    script->Drag(Now() + 0.01, {414, 410}, {414, 1390}, 0.1, 5);
    script->Drag(Now() + 0.2, {414, 410}, {414, 1390}, 0.1, 5);
    script->Drag(Now() + 0.4, {414, 410}, {414, 1390}, 0.1, 5);
    script->Drag(Now() + 0.6, {414, 410}, {414, 1390}, 0.1, 5);
    PlayScript();
    EXPECT_NEAR(content->anchoredPosition().y, 3000.0f, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-5f);
}

TEST_F(ScrollRectTest, ADragFromAButtonTakesThePressOverEvenWhenItComesBack) {
    scroll->SetInertia(false);
    const Vector2 node{414, 1300};
    script->Press(Now() + 0.01, node, node + Vector2(0, -50), 0.1, 5);  // the content cannot go down: the node stays
    script->Up(Now() + 0.2, node);
    PlayScript();
    EXPECT_EQ(content->anchoredPosition().y, 0.0f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollRectTest, ATapWithoutMovingStillClicksAButtonInTheContent) {
    script->Drag(Now() + 0.01, {414, 1300}, {414, 1305}, 0.1, 3);  // below the drag threshold
    PlayScript();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(content->anchoredPosition().y, 0.0f);
}

TEST_F(ScrollRectTest, ContentOutsideTheViewportIsNotHit) {
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content->anchoredPosition().y, 1500.0f, 1e-3f);
    // The node now sits above the viewport, where the mask hides it.
    Image* node = content->Find("Node")->gameObject().GetComponent<Image>();
    EXPECT_GT(node->rectTransform().ScreenRect().y, 1400.0f);
    script->Tap(Now() + 0.01, node->rectTransform().ScreenRect().center());
    PlayScript();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAfterReleaseAndComesToRest) {
    script->Drag(Now() + 0.01, {414, 500}, {414, 900}, 0.1, 5);  // a flick of 4000 units per second
    PlayScript();
    const float released = content->anchoredPosition().y;
    Frames(10);
    const float gliding = content->anchoredPosition().y;
    EXPECT_GT(gliding, released + 100.0f);
    Frames(300);
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
    EXPECT_LE(content->anchoredPosition().y, 3000.0f);
    const float rest = content->anchoredPosition().y;
    Frames(5);
    EXPECT_EQ(content->anchoredPosition().y, rest);
}

TEST_F(ScrollRectTest, AGlideStopsDeadAtTheEnd) {
    scroll->SetNormalizedPosition({0, 1.0f - 2600.0f / 3000.0f});
    script->Drag(Now() + 0.01, {414, 500}, {414, 900}, 0.1, 5);  // ends at 3000, still fast
    PlayScript();
    int frames = 0;
    while (content->anchoredPosition().y < 3000.0f && frames++ < 50) Frames(1);
    EXPECT_EQ(content->anchoredPosition().y, 3000.0f);
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));  // not pressing on against the end
}

}  // namespace
}  // namespace lt::test
