// The offscreen device on real llvmpipe: geometry, materials and render targets as pixels.
#include <glm/gtc/matrix_transform.hpp>

#include "offscreen_fixture.h"
#include "platform/render/builtin_shaders.h"
#include "support/log_capture.h"

namespace lt::gpu::test {
namespace {

// The three channels differ clearly from each other, so a swapped channel order would show
// wherever the clear colour is checked.
const Color kSky{0.2f, 0.4f, 0.8f, 1};

// Starting from the identity gives a pure move. In the products used below, the factor on the
// right reaches the vertex first, so Translate(...) * scale stretches a mesh about its own origin
// and then moves it.
Matrix4x4 Translate(Vector3 t) { return glm::translate(Matrix4x4(1), t); }

TEST_F(OffscreenTest, RedCubeInFrontOfTheCameraCoversTheCentre) {
    MeshHandle cube = device->CreateMesh(MakePrimitive(Primitive::Cube));
    // Light travelling along +Z strikes the face turned to the camera head on.
    device->SetLighting({.direction = {0, 0, 1}, .color = Color::White(), .ambient = Color::Black()});
    device->BeginFrame(device->ScreenTarget(), kSky);
    SetCameraAt({0, 0, -5});
    DrawColored(cube, "lit", Color::Red(), Matrix4x4(1));
    FrameStats stats = device->EndFrame();
    // EndFrame reports what the whole frame drew, so the one DrawColored call above must come back
    // as exactly one draw.
    EXPECT_EQ(stats.draws, 1);

    Image image = device->ReadPixels(device->ScreenTarget());
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    // A front face fully lit: back faces shown by a winding fault would be unlit (black here).
    EXPECT_TRUE(PixelNear(image, kWidth / 2, kHeight / 2, Color::Red()));
    // Two opposite corners keep the clear colour, which shows that the cube is bounded and has not
    // flooded the screen.
    EXPECT_TRUE(PixelNear(image, 2, 2, kSky));
    EXPECT_TRUE(PixelNear(image, kWidth - 3, kHeight - 3, kSky));
}

TEST_F(OffscreenTest, EveryPrimitiveDrawsItsFrontFacesTowardsTheCamera) {
    const Primitive primitives[] = {Primitive::Cube, Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder,
                                    Primitive::Quad};
    // With black ambient, a pixel can be white only where the visible face is turned against the
    // light. A shape wound inside out would therefore show black at the centre.
    device->SetLighting({.direction = {0, 0, 1}, .color = Color::White(), .ambient = Color::Black()});
    // Each shape gets a frame of its own with a fresh clear, so the one before it cannot supply
    // the white pixel. The check is an EXPECT, so a failing shape is reported by its number and
    // the others still run.
    for (Primitive primitive : primitives) {
        MeshHandle mesh = device->CreateMesh(MakePrimitive(primitive));
        device->BeginFrame(device->ScreenTarget(), Color::Black());
        SetCameraAt({0, 0, -5});
        DrawColored(mesh, "lit", Color::White(), Matrix4x4(1));
        device->EndFrame();
        EXPECT_TRUE(PixelNear(device->ReadPixels(device->ScreenTarget()), kWidth / 2, kHeight / 2, Color::White(), 12))
            << "primitive " << static_cast<int>(primitive);
    }
}

// Copies of one mesh in "lit" go in one instanced draw; each copy must look as it does drawn alone
// (its own place, turn, stretch and colour), and a copy with a value of its own draws apart.
TEST_F(OffscreenTest, CopiesOfAMeshDrawAsOneDrawThatLooksLikeEachDrawnAlone) {
    MeshHandle cube = device->CreateMesh(MakePrimitive(Primitive::Sphere));  // stretched, its light shows the normals
    // The slanted light and grey ambient give each copy a range of shades, so a normal transformed
    // wrongly under the uneven scale of the blue copy changes pixels.
    device->SetLighting({.direction = {0.3f, -0.5f, 1}, .color = Color::White(), .ambient = Color(0.2f, 0.2f, 0.2f, 1)});
    struct Copy {
        Color color;
        Matrix4x4 model;
    };
    const Copy copies[] = {
        {Color::Red(), Translate({-1.5f, 1.5f, 0})},
        {Color::Green(), glm::rotate(Translate({1.5f, 1.5f, 0}), 0.7f, Vector3(0, 1, 0))},
        {Color::Blue(), glm::scale(glm::rotate(Translate({0, -1.5f, 0}), 0.5f, Vector3(1, 1, 0)), Vector3(2, 0.5f, 1))},
    };
    // Renders the same three copies in one of two ways and returns the number of draws with the
    // resulting picture. Together, all copies are submitted between one BeginFrame and one
    // EndFrame. Apart, the running frame is ended before each copy, so no two copies share a frame
    // and they cannot be merged.
    auto drawScene = [&](bool together) {
        device->BeginFrame(device->ScreenTarget(), Color::Black());
        SetCameraAt({0, 0, -8});
        int draws = 0;
        for (const Copy& copy : copies) {
            if (!together) {
                // The first pass ends a frame that holds nothing yet and adds 0. The next two
                // passes add 1 each, and the EndFrame after the loop adds the last, which makes 3.
                draws += device->EndFrame().draws;
                // No clear colour is given here, so the copies drawn in earlier frames stay in the
                // picture. Clearing again would leave only the last copy to compare.
                device->BeginFrame(device->ScreenTarget(), std::nullopt, false);
                SetCameraAt({0, 0, -8});
            }
            DrawColored(cube, "lit", copy.color, copy.model);
        }
        draws += device->EndFrame().draws;
        return std::pair(draws, device->ReadPixels(device->ScreenTarget()));
    };
    const auto [togetherDraws, together] = drawScene(true);
    const auto [aloneDraws, alone] = drawScene(false);
    EXPECT_EQ(togetherDraws, 1);
    EXPECT_EQ(aloneDraws, 3);
    int differing = 0, covered = 0;
    // The pixels are a flat run of four channel values each. A difference of up to 2 passes as
    // rounding. For coverage, i % 4 == 3 is the alpha channel and is left out, because the
    // background could count through it. Coverage therefore counts lit channels rather than
    // pixels.
    for (size_t i = 0; i < together.pixels.size(); ++i) {
        differing += std::abs(together.pixels[i] - alone.pixels[i]) > 2;
        covered += i % 4 != 3 && together.pixels[i] > 0;
    }
    EXPECT_EQ(differing, 0);
    // Two black pictures would also differ nowhere, so the comparison needs this lower bound: 90 *
    // 180 / 40 = 405 lit channels.
    EXPECT_GT(covered, kWidth * kHeight / 40);  // the copies are in view

    // A value of its own (a float "lit" does not have is still a value) keeps a copy apart.
    device->BeginFrame(device->ScreenTarget(), Color::Black());
    SetCameraAt({0, 0, -8});
    for (const Copy& copy : copies) DrawColored(cube, "lit", copy.color, copy.model);
    // This copy has the same mesh and shader as the other three, so neither of those can account
    // for the second draw: the three copies make one and this one makes the other.
    Material odd{device->FindShader("lit")};
    odd.properties.SetFloat("_Glossiness", 0.5f);
    device->Draw(cube, odd, Translate({0, 0, 3}));
    EXPECT_EQ(device->EndFrame().draws, 2);
}

TEST_F(OffscreenTest, PlaneSeenFromAboveIsLitFromAbove) {
    MeshHandle plane = device->CreateMesh(MakePrimitive(Primitive::Plane));
    device->SetLighting({.direction = {0, -1, 0}, .color = Color::White(), .ambient = Color::Black()});
    device->BeginFrame(device->ScreenTarget(), Color::Black());
    // The small z offset keeps the line of sight from being exactly vertical. A look-at matrix
    // built on a vertical up axis has no defined sideways direction when it looks straight along
    // that axis.
    SetCameraAt({0, 8, -0.01f});
    DrawColored(plane, "lit", Color::Green(), Matrix4x4(1));
    device->EndFrame();
    EXPECT_TRUE(PixelNear(device->ReadPixels(device->ScreenTarget()), kWidth / 2, kHeight / 2, Color::Green()));
}

TEST_F(OffscreenTest, RenderTargetHoldsWhatWasDrawnAndServesAsATexture) {
    RenderTargetHandle target = device->CreateRenderTarget(64, 32);
    // The rest of the test draws into this target and reads it, so a failed creation ends the test
    // here.
    ASSERT_TRUE(target);
    MeshHandle quad = device->CreateMesh(MakePrimitive(Primitive::Quad));
    // Identity camera: the quad scaled by 2 and moved up by 0.5 fills the top half of clip space.
    device->BeginFrame(target, Color::Blue());
    DrawColored(quad, "unlit", Color::Green(), Translate({0, 0.5f, 0}) * glm::scale(Matrix4x4(1), Vector3(2, 1, 1)));
    device->EndFrame();

    Image held = device->ReadPixels(target);
    ASSERT_EQ(held.width, 64);
    ASSERT_EQ(held.height, 32);
    // The quad covers clip y from 0 to 1, which is rows 16 to 31 of 32. Row 28 is therefore green
    // and row 3 keeps the blue clear colour. A picture read top to bottom would swap the two.
    EXPECT_TRUE(PixelNear(held, 10, 28, Color::Green())) << "rows run bottom to top";
    EXPECT_TRUE(PixelNear(held, 10, 3, Color::Blue()));
    EXPECT_EQ(device->TargetSize(target), Vector2Int(64, 32));

    // Drawn full-screen elsewhere, its texture shows the same split.
    Material shown{device->FindShader("unlit")};
    // No _BaseColor is set, so the shader's white default leaves the texture's colours as they
    // are. The target's own frame has already ended, so it is not read while being drawn into.
    shown.properties.SetTexture("_BaseMap", device->TargetTexture(target));
    device->BeginFrame(device->ScreenTarget(), Color::Black());
    device->Draw(quad, shown, glm::scale(Matrix4x4(1), Vector3(2, 2, 1)));
    device->EndFrame();
    Image screen = device->ReadPixels(device->ScreenTarget());
    EXPECT_TRUE(PixelNear(screen, kWidth / 2, kHeight - 10, Color::Green()));
    EXPECT_TRUE(PixelNear(screen, kWidth / 2, 10, Color::Blue()));
}

TEST_F(OffscreenTest, PropertiesMissingFromAMaterialFallBackToTheShaderDefaults) {
    MeshHandle quad = device->CreateMesh(MakePrimitive(Primitive::Quad));
    Material plain{device->FindShader("unlit")};
    device->BeginFrame(device->ScreenTarget(), Color::Black());
    // This quad covers clip x from -1 to 0 and the next one 0 to 1, so the samples at x = 22 and x
    // = 67 each fall well inside one of them. An OpenGL uniform keeps its value between draws, so
    // the green would leak into the second quad unless the default were written back.
    DrawColored(quad, "unlit", Color::Green(), Translate({-0.5f, 0, 0}));
    device->Draw(quad, plain, Translate({0.5f, 0, 0}));  // no _BaseColor: white, not the green before it
    device->EndFrame();
    Image image = device->ReadPixels(device->ScreenTarget());
    EXPECT_TRUE(PixelNear(image, kWidth / 4, kHeight / 2, Color::Green()));
    EXPECT_TRUE(PixelNear(image, 3 * kWidth / 4, kHeight / 2, Color::White()));
}

TEST_F(OffscreenTest, OverridesWinOverTheMaterialAndUnknownNamesAreLoggedOnce) {
    MeshHandle quad = device->CreateMesh(MakePrimitive(Primitive::Quad));
    Material material{device->FindShader("unlit")};
    material.properties.SetColor("_BaseColor", Color::Green());
    // An unknown name must not stop the draw: the pixel check below still expects the quad. Two
    // frames use the material, yet the message may appear only once.
    material.properties.SetFloat("_NoSuchThing", 1);
    MaterialProperties block;
    block.SetColor("_BaseColor", Color::Red());
    lt::test::LogCapture log;
    for (int frame = 0; frame < 2; ++frame) {
        device->BeginFrame(device->ScreenTarget(), Color::Black());
        device->Draw(quad, material, glm::scale(Matrix4x4(1), Vector3(2, 2, 1)), &block);
        device->EndFrame();
    }
    EXPECT_TRUE(PixelNear(device->ReadPixels(device->ScreenTarget()), kWidth / 2, kHeight / 2, Color::Red()));
    EXPECT_EQ(log.Count("shader 'unlit' has no property '_NoSuchThing'"), 1);
}

TEST_F(OffscreenTest, AlphaDrawsBlendFarthestFirstWhateverTheSubmissionOrder) {
    MeshHandle quad = device->CreateMesh(MakePrimitive(Primitive::Quad));
    device->BeginFrame(device->ScreenTarget(), Color::Black());
    SetCameraAt({0, 0, -3});
    // The camera is at z = -3, so this quad is 3 units away and the next one 4. Blending in the
    // order of these calls would give 0.5 red and 0.25 green, far outside the tolerance of 4.
    DrawColored(quad, "unlit", Color(0, 1, 0, 0.5f), Matrix4x4(1), BlendMode::Alpha);           // near
    DrawColored(quad, "unlit", Color(1, 0, 0, 0.5f), Translate({0, 0, 1}), BlendMode::Alpha);   // far
    device->EndFrame();
    // Far red first, then near green over it: 0.25 red, 0.5 green.
    EXPECT_TRUE(PixelNear(device->ReadPixels(device->ScreenTarget()), kWidth / 2, kHeight / 2, Color(0.25f, 0.5f, 0), 4));
}

TEST_F(OffscreenTest, TexturesSampleWithTheirFilterAndRowsBottomUp) {
    Image checker(2, 2, {0, 0, 0, 255});
    checker.SetPixel(0, 1, {255, 255, 255, 255});  // top left white
    TextureHandle texture = device->CreateTexture(checker, {TextureFilter::Nearest, TextureWrap::Clamp});
    EXPECT_EQ(device->TextureSize(texture), Vector2Int(2, 2));
    MeshHandle quad = device->CreateMesh(MakePrimitive(Primitive::Quad));
    Material material{device->FindShader("unlit")};
    material.properties.SetTexture("_BaseMap", texture);
    // The blue clear colour tells a black texel from a quad that was never drawn.
    device->BeginFrame(device->ScreenTarget(), Color::Blue());
    device->Draw(quad, material, glm::scale(Matrix4x4(1), Vector3(2, 2, 1)));
    device->EndFrame();
    Image image = device->ReadPixels(device->ScreenTarget());
    EXPECT_TRUE(PixelNear(image, 5, kHeight - 5, Color::White(), 0));
    // Each texel covers 45 by 90 pixels, and this pixel lies right beside the corner where all
    // four meet. Linear filtering would mix in black here, so the tolerance is 0.
    EXPECT_TRUE(PixelNear(image, kWidth / 2 - 1, kHeight / 2 + 1, Color::White(), 0)) << "nearest: no blur at the edge";
    EXPECT_TRUE(PixelNear(image, kWidth - 5, kHeight - 5, Color::Black(), 0));
    EXPECT_TRUE(PixelNear(image, 5, 5, Color::Black(), 0));
}

TEST_F(OffscreenTest, AShaderThatDoesNotCompileIsRefusedByName) {
    lt::test::LogCapture log;
    // The fragment source "x" is no valid shader either, but the message has to name the vertex
    // stage. Creation returns an empty handle, and the name must not be found afterwards.
    EXPECT_FALSE(device->CreateShader("broken", "#version 330 core\nvoid main() { nonsense }", "x"));
    EXPECT_TRUE(log.Contains("render: shader 'broken': vertex stage does not compile"));
    EXPECT_FALSE(device->FindShader("broken"));
}

TEST_F(OffscreenTest, AShaderReadsTheTimeTheDeviceWasGiven) {
    ASSERT_TRUE(device->CreateShader("clock", StandardVertexShader(), R"(#version 330 core
uniform float lt_Time;
out vec4 o_Color;
void main() { o_Color = vec4(fract(lt_Time), 0.0, 0.0, 1.0); }
)"));
    MeshHandle quad = device->CreateMesh(MakePrimitive(Primitive::Quad));
    // fract(12.5) is 0.5, so the red channel comes out half lit. Written without fract, 12.5 would
    // be clamped to 1 in the picture and the exact time would be lost.
    device->SetTime(12.5f);
    device->BeginFrame(device->ScreenTarget(), Color::Black());
    device->Draw(quad, Material{device->FindShader("clock")}, glm::scale(Matrix4x4(1), Vector3(2, 2, 1)));
    device->EndFrame();
    EXPECT_TRUE(PixelNear(device->ReadPixels(device->ScreenTarget()), kWidth / 2, kHeight / 2, Color(0.5f, 0, 0), 2));
}

TEST_F(OffscreenTest, AStaleMeshIsSkippedAndTheRestOfTheFrameDraws) {
    MeshHandle gone = device->CreateMesh(MakePrimitive(Primitive::Quad));
    device->DestroyMesh(gone);
    // This mesh is created after the other was destroyed, so it may take over the freed place. The
    // old handle must still count as stale and not resolve to the new mesh.
    MeshHandle quad = device->CreateMesh(MakePrimitive(Primitive::Quad));
    device->BeginFrame(device->ScreenTarget(), Color::Black());
    DrawColored(gone, "unlit", Color::Red(), Matrix4x4(1));
    DrawColored(quad, "unlit", Color::Green(), glm::scale(Matrix4x4(1), Vector3(2, 2, 1)));
    FrameStats stats = device->EndFrame();
    EXPECT_EQ(stats.draws, 1);
    EXPECT_EQ(stats.skipped, 1);
    EXPECT_TRUE(PixelNear(device->ReadPixels(device->ScreenTarget()), kWidth / 2, kHeight / 2, Color::Green()));
}

TEST_F(OffscreenTest, ScreenResizesAndOnlyOneGlDeviceLivesAtATime) {
    device->SetScreenSize(40, 60);
    EXPECT_EQ(device->TargetSize(device->ScreenTarget()), Vector2Int(40, 60));
    EXPECT_EQ(device->ReadPixels(device->ScreenTarget()).width, 40);
    std::string error;
    lt::test::LogCapture log;
    // The fixture's device is alive for the whole test, so this second request has to return null
    // and put the reason into the error string.
    EXPECT_EQ(CreateRenderDevice({.backend = Backend::Offscreen}, error), nullptr);
    EXPECT_NE(error.find("render: a GL device already exists"), std::string::npos) << error;
}

}  // namespace
}  // namespace lt::gpu::test
