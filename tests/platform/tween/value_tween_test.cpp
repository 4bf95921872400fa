// Value tweens through getters and setters, colours of anything with a colour, UI rects.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/core.h"
#include "platform/tween/tween.h"

namespace lt {
namespace {

// Counts the writes that come through the interface. Assigning the color field directly does not
// count, so a test can change the colour without disturbing the number.
class Tint : public Component, public ColorTarget {
public:
    Color color = Color::White();
    int sets = 0;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override {
        color = c;
        ++sets;
    }
};

class Palette : public Component, public ColorPropertyTarget {
public:
    // The transparent comparison std::less<> lets find() take a string_view without building a
    // string. Both accessors use the result of find() unchecked, so a property must be in the map
    // before a tween refers to it.
    std::map<std::string, Color, std::less<>> colors;
    Color GetColor(std::string_view property) const override { return colors.find(property)->second; }
    void SetColor(std::string_view property, Color c) override { colors.find(property)->second = c; }
};

// Plain storage for the two rect values. The size starts at a value other than zero so that a
// relative tween can be told from an absolute one.
class Panel : public Component, public RectTarget {
public:
    Vector2 anchored{0, 0}, size{100, 50};
    Vector2 GetAnchoredPosition() const override { return anchored; }
    void SetAnchoredPosition(Vector2 p) override { anchored = p; }
    Vector2 GetSizeDelta() const override { return size; }
    void SetSizeDelta(Vector2 s) override { size = s; }
};

TEST(ValueTweenTest, IntsRoundHalfToEven) {
    Engine engine;
    int value = 0;
    std::vector<int> seen;
    // 0 -> 8 linear over 1 s in steps of 1/16 s passes every half-integer exactly.
    Tween::Value([&] { return value; }, [&](int v) { value = v; }, 8, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        seen.push_back(value);
    });
    for (int i = 0; i < 16; ++i) engine.Step(1 / 16.0f);
    // After step k the exact value is k / 2. So 0.5 gives 0, 1.5 and 2.5 both give 2, and 3.5
    // gives 4: a half goes to the even neighbour, which makes each even number between the ends
    // appear three times.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 6, 6, 6, 7, 8, 8}));
}

// The setter changes the very variable the getter returns. Reading it again in a later frame would
// take a half-moved value for the start and bend the path.
TEST(ValueTweenTest, GetterIsReadOnceAtTheStart) {
    Engine engine;
    int reads = 0;
    Vector3 value{1, 2, 3};
    Tween::Value(
        [&] {
            ++reads;
            return value;
        },
        [&](Vector3 v) { value = v; }, Vector3(3, 2, 1), 0.5f);
    for (int i = 0; i < 5; ++i) engine.Step(0.125f);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(value, Vector3(3, 2, 1));
}

TEST(ValueTweenTest, VectorAndColourValuesEndExactly) {
    Engine engine;
    Vector2 v2{0, 0};
    Color c = Color::Black();
    Tween::Value([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(0.3f, -7.1f), 0.25f).SetEase(Ease::InOutSine);
    Tween::Value([&] { return c; }, [&](Color v) { c = v; }, Color(0.2f, 0.4f, 0.6f, 0.3f), 0.25f);
    engine.Step(0.125f);
    // The half-way check shows that the end value comes from the last frame and was not there from
    // the beginning.
    EXPECT_NE(v2, Vector2(0.3f, -7.1f));
    engine.Step(0.125f);
    EXPECT_EQ(v2, Vector2(0.3f, -7.1f));
    EXPECT_EQ(c, Color(0.2f, 0.4f, 0.6f, 0.3f));
}

TEST(ValueTweenTest, ColourTargetsByInterfaceAndByPropertyName) {
    Engine engine;
    GameObject& object = GameObject::Create("Image");
    Tint& tint = object.AddComponent<Tint>();
    Palette& palette = object.AddComponent<Palette>();
    // The entries must exist before the tweens run, because Palette looks properties up without
    // adding them.
    palette.colors = {{"_Color", Color::White()}, {"_EmissionColor", Color::Black()}};
    Tween::ToColor(tint, Color::Red(), 0.25f).SetEase(Ease::Linear);
    Tween::Fade(palette, "_Color", 0.0f, 0.25f).SetEase(Ease::Linear);
    Tween::ToColor(palette, "_EmissionColor", Color(0, 1, 0, 1), 0.25f).SetEase(Ease::Linear);
    engine.Step(0.125f);
    // Half way from white to red, green and blue have dropped to 0.5. The fade beside it has
    // changed nothing but alpha.
    EXPECT_EQ(tint.color, Color(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(palette.colors["_Color"], Color(1, 1, 1, 0.5f));
    engine.Step(0.125f);
    EXPECT_EQ(tint.color, Color::Red());
    EXPECT_EQ(palette.colors["_Color"], Color(1, 1, 1, 0));
    EXPECT_EQ(palette.colors["_EmissionColor"], Color(0, 1, 0, 1));
}

// A fade must read the current colour in each frame and replace its alpha alone. If it kept the
// red, green and blue seen at the start, the second step would bring white back.
TEST(ValueTweenTest, FadeChangesOnlyAlphaAndKeepsLaterColourChanges) {
    Engine engine;
    Tint& tint = GameObject::Create("Label").AddComponent<Tint>();
    Tween::Fade(tint, 0.0f, 0.25f).SetEase(Ease::Linear);
    engine.Step(0.125f);
    tint.color = Color(0.1f, 0.2f, 0.3f, tint.color.a);  // someone else recolours mid-fade
    engine.Step(0.125f);
    EXPECT_EQ(tint.color, Color(0.1f, 0.2f, 0.3f, 0));
}

TEST(ValueTweenTest, DestroyedColourTargetIsNeverTouchedAgain) {
    Engine engine;
    GameObject& object = GameObject::Create("Sprite");
    Tint& tint = object.AddComponent<Tint>();
    int completions = 0;
    Tween::ToColor(tint, Color::Clear(), 1.0f).OnComplete([&] { ++completions; });
    engine.Step(0.125f);
    EXPECT_EQ(tint.sets, 1);
    // From here on tint refers to a destroyed component, so the checks below use the counter and
    // the list of tweens instead. Ten more frames go past the 1 s duration, when the tween would
    // have completed, and ActiveCount() shows that it was removed and not merely skipped.
    Engine::Current().DestroyImmediate(object);
    for (int i = 0; i < 10; ++i) engine.Step(0.125f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST(ValueTweenTest, RectAnchoredPositionAndSize) {
    Engine engine;
    Panel& panel = GameObject::Create("Panel").AddComponent<Panel>();
    Tween::AnchoredPosition(panel, {40, -20}, 0.25f);
    Tween::Size(panel, {10, 10}, 0.25f).SetRelative();
    // One step of 0.25 s covers both tweens and stays below the maximum delta of 1/3 s. The
    // relative size ends at (100 + 10, 50 + 10).
    engine.Step(0.25f);
    EXPECT_EQ(panel.anchored, Vector2(40, -20));
    EXPECT_EQ(panel.size, Vector2(110, 60));
}

// A wait has no target and changes no value. It completes in frame 0.5 / 0.125 = 4, and the two
// frames after that would show a second call.
TEST(ValueTweenTest, WaitIsATimer) {
    Engine engine;
    int frame = 0, firedIn = 0;
    Tween::Wait(0.5f).OnComplete([&] { firedIn = frame; });
    for (frame = 1; frame <= 6; ++frame) engine.Step(0.125f);
    EXPECT_EQ(firedIn, 4);
}

}  // namespace
}  // namespace lt
