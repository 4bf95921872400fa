/*
 * Gives each drawing test a fresh offscreen device, a camera and a one-call draw, plus a pixel
 * comparison for the image read back. SetUp has to succeed first, because the camera and draw
 * helpers use the device without checking it.
 */
#include "offscreen_fixture.h"

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

namespace lt::gpu::test {

void OffscreenTest::SetUp() {
    std::string error;
    device = CreateRenderDevice({.backend = Backend::Offscreen, .width = kWidth, .height = kHeight}, error);
    // The skip also keeps the test body from running, so a test does not get as far as using a
    // null device.
    if (!device) GTEST_SKIP() << "offscreen rendering cannot start here: " << error;
}

void OffscreenTest::SetCameraAt(Vector3 eye) {
    const Matrix4x4 view = glm::lookAtLH(eye, Vector3(0, 0, 0), Vector3(0, 1, 0));
    // The cast keeps the division in floating point: 90 / 180 gives 0.5, where integers would give
    // 0.
    const Matrix4x4 projection = glm::perspectiveLH(glm::radians(60.0f), float(kWidth) / kHeight, 0.1f, 100.0f);
    device->SetViewProjection(view, projection);
}

void OffscreenTest::DrawColored(MeshHandle mesh, const char* shader, Color color, const Matrix4x4& model,
                                BlendMode blend) {
    Material material{device->FindShader(shader)};
    material.properties.SetColor("_BaseColor", color);
    material.blend = blend;
    device->Draw(mesh, material, model);
}

::testing::AssertionResult PixelNear(const Image& image, int x, int y, Color expected, int tolerance) {
    const Rgba8 p = image.Pixel(x, y);
    // Scaled to 0..255 and rounded, so 0.5 becomes 128 and the tolerance counts in byte steps.
    const int want[] = {int(std::lround(expected.r * 255)), int(std::lround(expected.g * 255)),
                        int(std::lround(expected.b * 255))};
    const int got[] = {p.r, p.g, p.b};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << got[0] << ", " << got[1]
                                                 << ", " << got[2] << "), expected about (" << want[0] << ", "
                                                 << want[1] << ", " << want[2] << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace lt::gpu::test
