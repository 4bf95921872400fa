// The circle wipe on a portrait screen: black outside the circle, the scene inside.
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "offscreen_fixture.h"

namespace lt::gpu::test {
namespace {

class CircleWipeTest : public OffscreenTest {
protected:
    // White scene, then the wipe on a quad covering the screen.
    Image Wipe(float centerX, float centerY, float radius) {
        MeshHandle quad = device->CreateMesh(MakePrimitive(Primitive::Quad));
        Material wipe{device->FindShader("circle_wipe")};
        wipe.blend = BlendMode::Alpha;
        wipe.properties.SetFloat("_CenterX", centerX);
        wipe.properties.SetFloat("_CenterY", centerY);
        wipe.properties.SetFloat("_Radius", radius);
        // The white clear stands in for the scene: with alpha blending it survives wherever the
        // wipe is transparent.
        device->BeginFrame(device->ScreenTarget(), Color::White());
        // The quad is 1 unit wide, so scaling it by 2 spans clip space from -1 to 1. No camera is
        // set, so the model matrix alone places it.
        device->Draw(quad, wipe, glm::scale(Matrix4x4(1), Vector3(2, 2, 1)));
        device->EndFrame();
        return device->ReadPixels(device->ScreenTarget());
    }
};

// The documented distance: height units, x scaled by the aspect ratio, over the diagonal.
float WipeDistance(float u, float v, float centerX, float centerY) {
    // The cast comes before the division because an integer quotient would be 0 on a portrait
    // screen. Dividing by the diagonal makes the corner-to-corner distance 1: from centre (0, 0)
    // to (1, 1) it is hypot(aspect, 1) / sqrt(aspect * aspect + 1).
    const float aspect = float(OffscreenTest::kWidth) / OffscreenTest::kHeight;
    return std::hypot((u - centerX) * aspect, v - centerY) / std::sqrt(aspect * aspect + 1);
}

struct WipeCase {
    float centerX, centerY, radius;
};

TEST_F(CircleWipeTest, EveryPixelFarFromTheEdgeIsBlackOutsideAndClearInside) {
    // The corner centres with radius 1 are the extreme case: the opposite corner is at distance 1,
    // so the last pixel centre falls just inside and the whole screen must be clear.
    const WipeCase cases[] = {
        {0.5f, 0.5f, 0}, {0.5f, 0.5f, 1}, {0, 0, 1}, {1, 1, 1}, {0.1f, 0.9f, 1},
        {0.5f, 0.5f, 0.5f}, {0.3f, 0.6f, 0.25f}, {0.8f, 0.2f, 0.4f},
    };
    for (const WipeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "centre (" << c.centerX << ", " << c.centerY << ") radius " << c.radius);
        Image image = Wipe(c.centerX, c.centerY, c.radius);
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Adding 0.5 measures from the pixel's centre, where the fragment is shaded.
                const float d = WipeDistance((x + 0.5f) / kWidth, (y + 0.5f) / kHeight, c.centerX, c.centerY);
                const int level = image.Pixel(x, y).r;
                // Radius 0 and 1 are exact everywhere; elsewhere leave the edge's pixels alone.
                const bool inside = c.radius > 0 && d <= c.radius;
                if (c.radius > 0 && c.radius < 1 && std::abs(d - c.radius) < 0.01f) continue;
                // Misses are counted and checked once per case, so a bad wipe gives one failure
                // instead of thousands.
                if (inside ? level < 250 : level > 5) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(CircleWipeTest, RadiusHalfAtTheCentreShowsTheCentre) {
    Image image = Wipe(0.5f, 0.5f, 0.5f);
    EXPECT_TRUE(PixelNear(image, kWidth / 2, kHeight / 2, Color::White()));
}

TEST_F(CircleWipeTest, TheCircleIsRoundOnTheScreen) {
    Image image = Wipe(0.5f, 0.5f, 0.2f);
    int across = 0, down = 0;
    // Each comparison adds 1 for a bright pixel, so the sums are the circle's diameters in pixels
    // along the middle row and column. Without the aspect scaling of x, the two would differ on a
    // screen that is not square.
    for (int x = 0; x < kWidth; ++x) across += image.Pixel(x, kHeight / 2).r > 127;
    for (int y = 0; y < kHeight; ++y) down += image.Pixel(kWidth / 2, y).r > 127;
    EXPECT_GT(across, 10);
    EXPECT_NEAR(across, down, 2);
}

}  // namespace
}  // namespace lt::gpu::test
