/*
 * Checks whole frames drawn by the render system: what is visible, in which order cameras draw,
 * and what ends up in render textures and screenshots. Most tests build a small scene, render the
 * screen and compare a few pixels whose content is known, usually the centre for the object and a
 * corner for the background. Frame statistics and the log cover what pixels cannot show, such as a
 * draw that was skipped.
 */
#include "scene_fixture.h"

#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace lt::test {
namespace {

constexpr int kCx = OffscreenSceneTest::kWidth / 2, kCy = OffscreenSceneTest::kHeight / 2;
// Differs from the pure colours drawn below by far more than the pixel tolerance, so the
// background cannot pass for an object.
const Color kSky(0.2f, 0.4f, 0.6f, 1);

using RenderSystemTest = OffscreenSceneTest;

TEST_F(RenderSystemTest, ARedCubeInFrontOfTheMainCameraCoversTheScreenCentre) {
    Camera& camera = MakeCamera({0, 0, -3});
    camera.backgroundColor = kSky;
    MakePrimitive(gpu::Primitive::Cube, vec3::zero, Color::Red(), "lit");
    const gpu::Image screen = RenderScreen();
    ASSERT_EQ(screen.width, kWidth);
    const gpu::Rgba8 centre = screen.Pixel(kCx, kCy);
    EXPECT_GT(centre.r, 40);  // lit: darker than pure red, but red
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(centre.b, 0);
    EXPECT_TRUE(PixelNear(screen, 2, 2, kSky));
    EXPECT_TRUE(PixelNear(screen, kWidth - 3, kHeight - 3, kSky));
    // One object and one camera make one draw; clearing the background is not counted.
    EXPECT_EQ(RenderSystem::Current().lastFrameStats().draws, 1);
}

TEST_F(RenderSystemTest, DisabledRenderersCamerasAndCulledLayersDrawNothing) {
    Camera& camera = MakeCamera({0, 0, -3});
    camera.backgroundColor = kSky;
    MeshRenderer& cube = MakePrimitive(gpu::Primitive::Cube, vec3::zero, Color::Red());
    cube.SetEnabled(false);
    EXPECT_TRUE(PixelNear(RenderScreen(), kCx, kCy, kSky));
    cube.SetEnabled(true);
    cube.gameObject().SetLayer(5);
    // Clears bit 5 alone, so this camera sees each layer except the cube's.
    camera.cullingMask = ~(1 << 5);
    EXPECT_TRUE(PixelNear(RenderScreen(), kCx, kCy, kSky));
    camera.cullingMask = ~0;
    // The same cube shows once nothing hides it, so the sky seen before came from disabling and
    // culling, not from a misplaced object.
    EXPECT_TRUE(PixelNear(RenderScreen(), kCx, kCy, Color::Red()));
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderAndDepthOnlyClearsKeepTheEarlierImage) {
    // The higher-depth camera sees only the green quad (layer 1), drawn over the red cube's image.
    Camera& overlay = MakeCamera({0, 0, -3}, vec3::zero, "Overlay");
    overlay.depth = 1;
    // Leaves the colours drawn by the World camera in place; clearing colour here would wipe out
    // the cube and the sky.
    overlay.clearFlags = CameraClearFlags::Depth;
    overlay.cullingMask = 1 << 1;
    Camera& world = MakeCamera({0, 0, -3}, vec3::zero, "World");
    world.cullingMask = 1 << 0;
    world.backgroundColor = kSky;
    MakePrimitive(gpu::Primitive::Cube, vec3::zero, Color::Red());
    MeshRenderer& quad = MakePrimitive(gpu::Primitive::Quad, {0, 1.5f, 0}, Color::Green());
    quad.gameObject().SetLayer(1);
    const gpu::Image screen = RenderScreen();
    EXPECT_TRUE(PixelNear(screen, kCx, kCy, Color::Red()));
    // Both cameras stand at the same spot, so the overlay's projection also fits the combined
    // image.
    const Vector3 quadPoint = overlay.WorldToScreenPoint({0, 1.5f, 0});
    EXPECT_TRUE(PixelNear(screen, int(quadPoint.x), int(quadPoint.y), Color::Green()));
    EXPECT_TRUE(PixelNear(screen, 2, 2, kSky));
}

TEST_F(RenderSystemTest, ACameraWithARenderTextureRendersIntoItAndReadPixelsHoldsWhatItSaw) {
    // The board camera looks at a blue sphere and renders into a texture that a screen quad shows.
    auto board = std::make_shared<RenderTexture>(64, 32);
    // A hundred units to the side, the sphere stays out of the main camera's view and can reach
    // the screen only through the texture.
    Camera& boardCamera = MakeCamera({100, 0, -3}, {100, 0, 0}, "Board Camera");
    boardCamera.targetTexture = board;
    boardCamera.backgroundColor = Color::Black();
    boardCamera.depth = 5;  // still first: cameras with a target texture render before the screen's
    MakePrimitive(gpu::Primitive::Sphere, {100, 0, 0}, Color::Blue());

    Camera& main = MakeCamera({0, 0, -1}, vec3::zero);
    main.backgroundColor = kSky;
    MeshRenderer& screenQuad = MakePrimitive(gpu::Primitive::Quad, vec3::zero, Color::White());
    // The quad's white leaves the board's colours unchanged when they are multiplied.
    screenQuad.material().SetMainTexture(board);
    screenQuad.transform().SetLocalScale({3, 3, 1});

    // One call renders both cameras. The board has to be finished before the quad samples it, or
    // the centre would not yet be blue.
    const gpu::Image screen = RenderScreen();
    const gpu::Image seen = board->ReadPixels();
    ASSERT_EQ(seen.width, 64);
    ASSERT_EQ(seen.height, 32);
    EXPECT_TRUE(PixelNear(seen, 32, 16, Color::Blue()));
    EXPECT_TRUE(PixelNear(seen, 1, 1, Color::Black()));
    EXPECT_TRUE(PixelNear(screen, kCx, kCy, Color::Blue()));  // the same frame shows it

    Texture2D copy(1, 1);
    ASSERT_TRUE(copy.ReadPixels(*board));
    // Reading replaces the 1 x 1 image and takes over the size of the source.
    EXPECT_EQ(copy.width(), 64);
    EXPECT_TRUE(PixelNear(copy.image(), 32, 16, Color::Blue()));
}

TEST_F(RenderSystemTest, APhoneSizedRenderTextureIsAllowed) {
    auto target = std::make_shared<RenderTexture>(828, 1792);
    Camera& camera = MakeCamera({0, 0, -3});
    camera.targetTexture = target;
    MakePrimitive(gpu::Primitive::Cube, vec3::zero, Color::Red());
    // The returned screen image is not needed; the call is made so that the camera fills its
    // target.
    RenderScreen();
    const gpu::Image seen = target->ReadPixels();
    ASSERT_EQ(seen.width, 828);
    // The middle of 828 x 1792, where the cube sits.
    EXPECT_TRUE(PixelNear(seen, 414, 896, Color::Red()));
}

TEST_F(RenderSystemTest, AScreenshotRendersTheFrameAtTheAskedSizeIntoAPng) {
    Camera& camera = MakeCamera({0, 0, -3});
    camera.backgroundColor = kSky;
    MakePrimitive(gpu::Primitive::Cube, vec3::zero, Color::Red());
    engine->Step(0.02f);
    TempDir dir;
    std::string error;
    // The scene is rendered anew at 120 x 260 instead of scaling the screen's image, and the cube
    // stays centred although the aspect differs.
    ASSERT_TRUE(RenderSystem::Current().WriteScreenshot(120, 260, dir / "shot.png", error)) << error;
    const gpu::Image shot = gpu::LoadPng(dir / "shot.png", error);
    ASSERT_EQ(shot.width, 120);
    ASSERT_EQ(shot.height, 260);
    EXPECT_TRUE(PixelNear(shot, 60, 130, Color::Red()));
    EXPECT_TRUE(PixelNear(shot, 1, 1, kSky));
    EXPECT_EQ(RenderSystem::Current().screenSize(), Vector2Int(kWidth, kHeight));  // the screen is untouched

    // A zero width is refused with false and a message that names the size.
    EXPECT_FALSE(RenderSystem::Current().WriteScreenshot(0, 260, dir / "bad.png", error));
    EXPECT_NE(error.find("render: CaptureFrame: size 0 x 260"), std::string::npos) << error;
}

TEST_F(RenderSystemTest, AMaterialWithAnUnknownShaderIsSkippedWithOneErrorLine) {
    MakeCamera({0, 0, -3});
    MeshRenderer& cube = MakePrimitive(gpu::Primitive::Cube, vec3::zero, Color::Red());
    // The name is looked up when drawing, so setting it is not an error by itself.
    cube.sharedMaterial()->shader = "no_such_shader";
    LogCapture log;
    RenderScreen();
    RenderScreen();
    // Two frames but one line: the error is reported once and not again for each frame.
    EXPECT_EQ(log.Count("render: material 'Material': no shader named 'no_such_shader'"), 1);
    EXPECT_EQ(RenderSystem::Current().lastFrameStats().draws, 0);
}

}  // namespace
}  // namespace lt::test
