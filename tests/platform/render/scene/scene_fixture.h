#pragma once
// Scene tests: an Engine per test, and for the pixel tests the real offscreen device (EGL +
// llvmpipe) attached to the render system. Pixel tests skip, saying why, where EGL cannot start.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/core/core.h"
#include "platform/render/render_device.h"
#include "platform/render/scene/render_scene.h"
#include "../offscreen_fixture.h"

namespace lt::test {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { engine.emplace(); }
    void TearDown() override { engine.reset(); }

    /// A camera tagged "MainCamera" at `eye` looking at `target`.
    Camera& MakeCamera(Vector3 eye, Vector3 target = vec3::zero, const char* name = "Main Camera");
    /// A primitive with a one-colour material of the named shader.
    MeshRenderer& MakePrimitive(gpu::Primitive primitive, Vector3 position, Color color, const char* shader = "unlit");

    std::optional<Engine> engine;
};

class OffscreenSceneTest : public SceneTest {
public:
    static constexpr int kWidth = 90, kHeight = 180;

protected:
    void SetUp() override;
    // The engine goes first: its assets free their GPU resources on the live device.
    void TearDown() override {
        engine.reset();
        device.reset();
    }

    /// One engine frame, rendered, and the screen read back.
    gpu::Image RenderScreen();

    std::unique_ptr<gpu::RenderDevice> device;
};

using gpu::test::PixelNear;

}  // namespace lt::test
