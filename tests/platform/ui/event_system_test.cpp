/*
 * Checks which UI elements lie under a screen point and which button a touch ends up clicking. The
 * tests build canvases, images and buttons with the fixture's helpers, then either ask the event
 * system for its hits directly or queue touches on the script and play them. Hits are compared by
 * object name in the order the raycast returns them. Clicks are counted in local variables that
 * the listeners hold by reference, so a counter must live as long as its button can still be
 * clicked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/scene/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "support/log_capture.h"
#include "ui_fixture.h"

namespace lt::test {
namespace {

class EventSystemTest : public UiTest {
protected:
    // Reduces the hits to object names but keeps the order of the raycast, so a comparison checks
    // the stacking as well as the set.
    std::vector<std::string> HitNames(Vector2 point) {
        std::vector<RaycastResult> hits;
        UiSystem::Current().eventSystem().RaycastAll(point, hits);
        std::vector<std::string> names;
        for (const RaycastResult& hit : hits) names.push_back(hit.graphic->gameObject().name());
        return names;
    }
    // The image gives the button an area of 200 x 100 that touches can hit. The listener keeps a
    // reference to clicks, so pass a variable that outlives the button.
    Button& MakeButton(const std::string& name, Transform& parent, Vector2 centre, int& clicks) {
        Image& image = MakeImage(name, parent, centre, {200, 100});
        auto& button = image.gameObject().AddComponent<Button>();
        button.onClick().AddListener([&clicks] { ++clicks; });
        return button;
    }
};

// Canvases are compared first: the higher order wins, and between equal orders the one enabled
// later. Within a canvas the hits come in reverse drawing order, so Front precedes Child, and
// Child precedes its parent Back.
TEST_F(EventSystemTest, AllHitsComeTopMostFirst) {
    Canvas& low = MakeCanvas("Low", {828, 1792}, 0, 0);
    Canvas& high = MakeCanvas("High", {828, 1792}, 0, 5);
    Canvas& sameAsLow = MakeCanvas("SameAsLow", {828, 1792}, 0, 0);  // enabled later: above Low
    Image& back = MakeImage("Back", low.transform(), {400, 400}, {600, 600});
    MakeImage("Child", back.transform(), {300, 300}, {100, 100});  // child of Back, drawn after it
    MakeImage("Front", low.transform(), {400, 400}, {200, 200});   // later sibling of Back: above its subtree
    MakeImage("Top", high.transform(), {400, 400}, {50, 50});
    MakeImage("Middle", sameAsLow.transform(), {400, 400}, {50, 50});
    EXPECT_EQ(HitNames({400, 400}), (std::vector<std::string>{"Top", "Middle", "Front", "Child", "Back"}));
    // Back covers 100 to 700 on both axes, while Child and Front begin at 350 and 300, so this
    // point meets Back alone.
    EXPECT_EQ(HitNames({150, 150}), (std::vector<std::string>{"Back"}));
    EXPECT_TRUE(HitNames({800, 1700}).empty());
}

// All the images around (400, 400) cover the same point, and each except Seen drops out for a
// reason of its own. The group's setting also reaches its child UnderUnblocking.
TEST_F(EventSystemTest, RaycastSeesOnlyVisibleTargets) {
    Canvas& canvas = MakeCanvas("Canvas");
    MakeImage("Seen", canvas.transform(), {400, 400}, {100, 100});
    MakeImage("NotTarget", canvas.transform(), {400, 400}, {100, 100}).SetRaycastTarget(false);
    MakeImage("Inactive", canvas.transform(), {400, 400}, {100, 100}).gameObject().SetActive(false);
    MakeImage("Disabled", canvas.transform(), {400, 400}, {100, 100}).SetEnabled(false);
    Image& groupHolder = MakeImage("Unblocking", canvas.transform(), {400, 400}, {100, 100});
    groupHolder.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    MakeImage("UnderUnblocking", groupHolder.transform(), {50, 50}, {100, 100});
    // A mask clips its descendants: the child sticks out of the mask to the right.
    RectTransform& mask = MakeRect("Mask", canvas.transform(), {{0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 800}, {100, 100}});
    mask.gameObject().AddComponent<RectMask>();
    // The mask spans x from 350 to 450. The child is centred on its right edge and spans 350 to
    // 550, so x = 420 lies in both and x = 480 in the child alone. The mask has no graphic and
    // does not appear among the hits itself.
    MakeImage("Clipped", mask, {100, 50}, {200, 100});

    EXPECT_EQ(HitNames({400, 400}), (std::vector<std::string>{"Seen"}));
    EXPECT_EQ(HitNames({420, 800}), (std::vector<std::string>{"Clipped"}));
    EXPECT_TRUE(HitNames({480, 800}).empty());  // inside the child, outside the mask
    MakeCanvas("Off").SetEnabled(false);
    EXPECT_TRUE(UiSystem::Current().eventSystem().IsPointOverUI({400, 400}));
    EXPECT_FALSE(UiSystem::Current().eventSystem().IsPointOverUI({700, 1500}));
}

TEST_F(EventSystemTest, AClickReachesOnlyAnInteractableButton) {
    struct Case {
        const char* name;
        bool interactable;
        bool groupInteractable;
        bool coveredByPanel;
        int expectedClicks;
    };
    const Case cases[] = {
        {"plain", true, true, false, 1},
        {"not interactable", false, true, false, 0},
        {"group not interactable", true, false, false, 0},
        {"covered by a panel", true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& canvas = MakeCanvas(std::string("Canvas ") + c.name);
        int clicks = 0, underneath = 0;
        // This button is made first and so lies under the other at the same place. It must stay at
        // 0 in all cases: a button that is not interactable still takes the touch and does not let
        // it through.
        MakeButton("Underneath", canvas.transform(), {400, 400}, underneath);
        Button& button = MakeButton("Button", canvas.transform(), {400, 400}, clicks);
        button.SetInteractable(c.interactable);
        // The group sits on the canvas object, above the button in the hierarchy, so this case
        // shows that the setting is inherited.
        if (!c.groupInteractable) canvas.gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
        if (c.coveredByPanel) MakeImage("Panel", canvas.transform(), {400, 400}, {828, 828});
        script->Tap(Now() + 0.01, {410, 390});
        PlayScript();
        EXPECT_EQ(clicks, c.expectedClicks);
        EXPECT_EQ(underneath, 0);  // whatever is on top takes the click
        // The listeners refer to counters that end with this pass of the loop. The canvas must
        // therefore be gone, after one more frame, before the next case builds its own at the same
        // spot.
        Destroy(canvas.gameObject());
        Frames(1);
    }
}

// The image fills the whole canvas of 2 x 2 units. A screen point becomes a ray from the main
// camera, so the hits depend on where the camera is and not just on the rectangle.
TEST_F(EventSystemTest, WorldSpaceElementsAreHitThroughTheMainCamera) {
    // A 2 x 2 unit world canvas 10 units in front of the camera, tilted about its vertical axis.
    Canvas& canvas = MakeCanvas("World");
    canvas.SetRenderMode(CanvasRenderMode::WorldSpace);
    auto& rt = static_cast<RectTransform&>(canvas.transform());
    rt.SetSize({2, 2});
    rt.SetPosition({0, 0, 10});
    rt.SetRotation(Euler(0, 30, 0));
    int clicks = 0;
    Image& image = MakeImage("Sign", canvas.transform(), {1, 1}, {2, 2});
    image.gameObject().AddComponent<Button>().onClick().AddListener([&clicks] { ++clicks; });
    // The middle of the 828 x 1792 screen, along the camera's line of sight.
    const Vector2 centre(414, 896);
    EXPECT_TRUE(HitNames(centre).empty()) << "no main camera: nothing to cast through";

    GameObject& eye = GameObject::Create("Eye");
    // The tag is what makes this the main camera. The same point hit nothing before the camera
    // existed.
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    EXPECT_EQ(HitNames(centre), std::vector<std::string>{"Sign"});
    EXPECT_TRUE(HitNames({20, 20}).empty()) << "beside the sign";
    script->Tap(Now() + 0.01, centre);
    PlayScript();
    EXPECT_EQ(clicks, 1);
    // The line of sight still passes through the sign when extended backwards, but a hit behind
    // the camera must not count.
    rt.SetPosition({0, 0, -10});  // behind the camera
    EXPECT_TRUE(HitNames(centre).empty());
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheSameButton) {
    Canvas& canvas = MakeCanvas("Canvas");
    int a = 0, b = 0;
    MakeButton("A", canvas.transform(), {400, 400}, a);
    MakeButton("B", canvas.transform(), {400, 700}, b);
    script->Down(Now() + 0.01, {400, 400});
    // A press on A with a release over B must click neither. The sum would show a click on either
    // one.
    script->Up(Now() + 0.1, {400, 700});  // released over B
    PlayScript();
    EXPECT_EQ(a + b, 0);
    // A text label on a button passes the click to it (the first handler up the hierarchy).
    Image& label = MakeImage("Label", *canvas.transform().Find("B"), {100, 50}, {150, 50});
    // The label lies over the middle of B and is hit first, but it has no click handler. Taking
    // the point from its screen rectangle makes sure that the tap lands on the label.
    script->Tap(Now() + 0.01, label.rectTransform().ScreenRect().center());
    PlayScript();
    EXPECT_EQ(b, 1);
}

TEST_F(EventSystemTest, AFailingClickListenerIsLoggedAndTheOthersStillRun) {
    Canvas& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button& button = MakeButton("Play", canvas.transform(), {400, 400}, clicks);
    // The reference is left empty so that using it fails inside the listener. The failing listener
    // stands between two that count, so a total of 2 shows that the one after it still ran.
    Ref<GameObject> gone;
    button.onClick().AddListener([&gone] { gone->SetActive(false); });
    button.onClick().AddListener([&clicks] { ++clicks; });
    LogCapture log;
    script->Tap(Now() + 0.01, {400, 400});
    PlayScript();
    EXPECT_EQ(clicks, 2);
    // The failure is logged once, and the message names the button by its path in the hierarchy
    // together with the event.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Button on 'Canvas/Play': onClick"), std::string::npos) << log.Errors()[0];
}

// Finger 2 presses and releases B entirely within the time finger 1 holds A. Each finger needs its
// own record of what it pressed, or B's release would lose or end the press on A.
TEST_F(EventSystemTest, TwoFingersPressTwoButtonsAtOnce) {
    Canvas& canvas = MakeCanvas("Canvas");
    int a = 0, b = 0;
    MakeButton("A", canvas.transform(), {200, 400}, a);
    MakeButton("B", canvas.transform(), {600, 400}, b);
    script->Down(Now() + 0.01, {200, 400}, 1);
    script->Down(Now() + 0.03, {600, 400}, 2);
    script->Up(Now() + 0.05, {600, 400}, 2);
    script->Up(Now() + 0.07, {200, 400}, 1);
    PlayScript();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

}  // namespace
}  // namespace lt::test
