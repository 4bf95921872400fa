/*
 * Runs the render system without a GPU, first with no device attached and then with the null
 * device, and checks that the scene still simulates, that draws are counted and that failures
 * carry a clear message. The same scene of mixed renderers serves both cases. The EGL checks
 * confirm that no OpenGL context became current along the way. The last test swaps devices under a
 * living scene, where the order of attaching, stepping and detaching matters.
 */
#include "scene_fixture.h"

#include <EGL/egl.h>

#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace lt::test {
namespace {

using NullSceneTest = SceneTest;

// Every kind of renderer, seen by a camera into a texture and one on the screen.
void BuildEveryRenderer() {
    // Shared by the board camera, which renders into it, and the cube's material, which samples
    // it.
    auto board = std::make_shared<RenderTexture>(64, 64);
    Camera& boardCamera = GameObject::Create("Board Camera").AddComponent<Camera>();
    boardCamera.targetTexture = board;
    GameObject& main = GameObject::Create("Main Camera");
    main.SetTag("MainCamera");
    main.transform().SetPosition({0, 0, -5});
    main.AddComponent<Camera>();

    GameObject& cube = GameObject::Create("Cube");
    cube.AddComponent<MeshFilter>().sharedMesh = Mesh::Primitive(gpu::Primitive::Cube);
    cube.AddComponent<MeshRenderer>().material().SetMainTexture(board);
    auto texture = std::make_shared<Texture2D>(4, 4, Color::Red());
    GameObject::Create("Sprite").AddComponent<SpriteRenderer>().sprite =
        Sprite::Create(texture, {0, 0, 4, 4});
    GameObject::Create("Line").AddComponent<LineRenderer>().positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    GameObject::Create("Trail").AddComponent<TrailRenderer>();
    ParticleSystem& particles = GameObject::Create("Particles").AddComponent<ParticleSystem>();
    // Five particles at time 0, so the system has something to draw from the first step on.
    particles.bursts = {{0, 5}};
}

TEST_F(NullSceneTest, WithoutADeviceTheSceneSimulatesAndNothingTouchesOpenGl) {
    BuildEveryRenderer();
    for (int i = 0; i < 5; ++i) engine->Step(0.1f);
    EXPECT_EQ(RenderSystem::Current().lastFrameStats().draws, 0);
    // Simulation does not wait for rendering: the particles exist although nothing was drawn.
    EXPECT_GT(FindFirstObjectByType<ParticleSystem>()->particleCount(), 0);
    EXPECT_EQ(Camera::main()->pixelSize(), Vector2Int(828, 1792));
    std::string error;
    // Without a device the capture returns an empty image and puts the reason in the error string.
    EXPECT_TRUE(RenderSystem::Current().CaptureFrame(10, 10, error).Empty());
    EXPECT_EQ(error, "render: CaptureFrame: no rendering device is attached");
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
}

TEST_F(NullSceneTest, TheNullDeviceRunsTheWholeSystemAndCountsItsDraws) {
    std::string error;
    auto device = gpu::CreateRenderDevice({.backend = gpu::Backend::Null, .width = 400, .height = 800}, error);
    ASSERT_TRUE(device) << error;
    RenderSystem::Current().Attach(device.get());
    BuildEveryRenderer();
    LogCapture log;
    for (int i = 0; i < 5; ++i) engine->Step(0.1f);
    // Two cameras, each drawing the cube, the sprite, the line and the particles (the trail has
    // not moved, so it has nothing to draw).
    EXPECT_EQ(RenderSystem::Current().lastFrameStats().draws, 8);
    EXPECT_EQ(RenderSystem::Current().lastFrameStats().skipped, 0);
    // With a device attached, the screen size comes from it and no longer from the simulated
    // phone.
    EXPECT_EQ(Camera::main()->pixelSize(), Vector2Int(400, 800));
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

    TempDir dir;
    // The screenshot passes on the error of the capture it is built on.
    EXPECT_FALSE(RenderSystem::Current().WriteScreenshot(10, 10, dir / "shot.png", error));
    EXPECT_EQ(error, "render: CaptureFrame: the device has no pixels to read (the null device)");
    Texture2D copy(1, 1);
    // Relies on the search finding the board camera: the main camera has no target texture to
    // dereference.
    EXPECT_FALSE(copy.ReadPixels(*FindFirstObjectByType<Camera>()->targetTexture));
    EXPECT_TRUE(log.Contains("render: Texture2D 'Texture': ReadPixels: render texture 'RenderTexture' holds nothing"));
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);

    // The local device is destroyed when this body ends, before the fixture is torn down, so the
    // engine has to go first.
    engine.reset();  // assets free their resources on the device while it lives
}

TEST_F(NullSceneTest, AssetsOutlivingADeviceUploadAgainToTheNext) {
    // The shared primitive meshes outlive devices; a stale handle must never reach a new one.
    MakeCamera({0, 0, -5});
    MakePrimitive(gpu::Primitive::Sphere, vec3::zero, Color::Red());
    for (int round = 0; round < 2; ++round) {
        std::string error;
        auto device = gpu::CreateRenderDevice({.backend = gpu::Backend::Null}, error);
        RenderSystem::Current().Attach(device.get());
        engine->Step(0.1f);
        // In the second round the same mesh has to be uploaded afresh; one draw and no skips show
        // that it was.
        EXPECT_EQ(RenderSystem::Current().lastFrameStats().draws, 1) << "round " << round;
        EXPECT_EQ(RenderSystem::Current().lastFrameStats().skipped, 0) << "round " << round;
        // Detached before the device goes out of scope at the end of the round, so the system does
        // not keep a pointer to a destroyed device.
        RenderSystem::Current().Detach();
    }
}

}  // namespace
}  // namespace lt::test
