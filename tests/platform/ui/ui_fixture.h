#pragma once
// Building blocks for UI tests: an engine with a scripted pointer, canvases and elements made in
// a line each, and frames stepped at a fixed rate.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/core.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "support/scene_driver.h"

namespace lt::test {

inline constexpr float kFrame = 0.02f;

struct Anchoring {
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vector2 position{0, 0}, sizeDelta{100, 100};
};

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        auto source = std::make_unique<ScriptedInputSource>();
        script = source.get();
        Input::System().SetSource(std::move(source));
        UiSystem::Current().SetScreenSize({828, 1792});
    }

    /// A screen-space canvas scaling a reference resolution to the screen.
    Canvas& MakeCanvas(const std::string& name, Vector2 reference = {828, 1792}, float match = 0, int order = 0) {
        GameObject& object = GameObject::CreateWith<RectTransform>(name);
        auto& canvas = object.AddComponent<Canvas>();
        canvas.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
        canvas.SetReferenceResolution(reference);
        canvas.SetMatchWidthOrHeight(match);
        canvas.SetSortingOrder(order);
        return canvas;
    }

    static RectTransform& MakeRect(const std::string& name, Transform& parent, const Anchoring& a) {
        GameObject& object = GameObject::CreateWith<RectTransform>(name, &parent);
        auto& rt = static_cast<RectTransform&>(object.transform());
        rt.Set(a.anchorMin, a.anchorMax, a.pivot, a.position, a.sizeDelta);
        return rt;
    }

    /// An image of the given size with its centre at a point in its parent's rectangle.
    static Image& MakeImage(const std::string& name, Transform& parent, Vector2 centre, Vector2 size) {
        RectTransform& rt = MakeRect(name, parent, {{0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size});
        return rt.gameObject().AddComponent<Image>();
    }

    void Frames(int count) { StepFrames(engine, count, kFrame); }
    /// Plays the script until it is done, plus one frame.
    void PlayScript() {
        StepUntil(engine, [this] { return script->Done(); }, 1000, kFrame);
        engine.Step(kFrame);
    }
    double Now() const { return Time::unscaledTime(); }

    Engine engine;
    ScriptedInputSource* script = nullptr;
};

}  // namespace lt::test
