// Tweens on UI elements: every kind of graphic's colour, a rect transform's anchored position
// and size.

#include <functional>

#include "platform/core/type_name.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace lt::test {
namespace {

class UiTweenTarget : public UiTest {};

TEST_F(UiTweenTarget, EveryKindOfGraphicFadesAndChangesColour) {
    Canvas& canvas = MakeCanvas("Canvas");
    // The component type is fixed at compile time, so a small factory per type lets one loop cover
    // them. The explicit Graphic& return matters: a deduced return type would be a value, not a
    // reference to the component.
    const std::vector<std::function<Graphic&(GameObject&)>> kinds = {
        [](GameObject& o) -> Graphic& { return o.AddComponent<Image>(); },
        [](GameObject& o) -> Graphic& { return o.AddComponent<RawImage>(); },
        [](GameObject& o) -> Graphic& { return o.AddComponent<Text>(); },
    };
    std::vector<Graphic*> graphics;
    for (const auto& add : kinds) {
        Graphic& graphic = add(MakeRect("Element", canvas.transform(), {}).gameObject());
        Tween::ToColor(graphic, Color(0, 0, 1, 1), 1).SetEase(Ease::Linear);
        graphics.push_back(&graphic);
    }
    Frames(25);
    // 25 frames of 0.02 s are half of the one-second tween. From white, red and green have fallen
    // to 0.5 while blue and alpha stay at 1.
    for (Graphic* graphic : graphics) EXPECT_EQ(graphic->color(), Color(0.5f, 0.5f, 1, 1)) << TypeName(typeid(*graphic));
    // Starts while the colour tween still has half a second to run towards alpha 1. Both end
    // together, and the fade must decide the alpha.
    for (Graphic* graphic : graphics) Tween::Fade(*graphic, 0, 0.5f).SetEase(Ease::Linear);
    Frames(25);
    for (Graphic* graphic : graphics) EXPECT_EQ(graphic->color().a, 0) << TypeName(typeid(*graphic));
}

TEST_F(UiTweenTarget, ARectTransformMovesAndResizesFromItsAnchors) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = MakeRect("Panel", canvas.transform(), {.position = {0, 0}, .sizeDelta = {100, 100}});
    Tween::AnchoredPosition(rect, {200, -100}, 1).SetEase(Ease::Linear);
    Tween::Size(rect, {300, 50}, 0.5f).SetEase(Ease::Linear);
    Frames(25);
    // Two tweens run on one transform without disturbing each other: the position is half way, and
    // the shorter size tween has just ended.
    EXPECT_EQ(rect.anchoredPosition(), Vector2(100, -50));
    EXPECT_EQ(rect.sizeDelta(), Vector2(300, 50));
    Frames(25);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(200, -100));
    // The finished size has to hold for the remaining half second while the position goes on
    // moving.
    EXPECT_EQ(rect.size(), Vector2(300, 50));
}

}  // namespace
}  // namespace lt::test
