#pragma once
// Tests that draw with the real offscreen device (EGL + llvmpipe). They skip, saying why, where
// EGL cannot start.

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/render_device.h"

namespace lt::gpu::test {

class OffscreenTest : public ::testing::Test {
public:
    /// A portrait screen, small enough to check every pixel quickly.
    static constexpr int kWidth = 90, kHeight = 180;

protected:
    void SetUp() override;
    void TearDown() override { device.reset(); }

    /// Perspective camera at `eye` looking at the origin (60 degrees vertical, aspect of the screen).
    void SetCameraAt(Vector3 eye);
    /// Draws the mesh with a one-colour material of the named shader.
    void DrawColored(MeshHandle mesh, const char* shader, Color color, const Matrix4x4& model,
                     BlendMode blend = BlendMode::Opaque);

    std::unique_ptr<RenderDevice> device;
};

/// Whether a read-back pixel is within `tolerance` of the colour, per channel (alpha ignored).
::testing::AssertionResult PixelNear(const Image& image, int x, int y, Color expected, int tolerance = 8);

}  // namespace lt::gpu::test
