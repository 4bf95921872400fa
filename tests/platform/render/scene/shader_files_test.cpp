/*
 * Checks that a material whose shader name matches a file in the content folder draws with that
 * file. The tests write GLSL into a temporary folder, make materials named after the files, step
 * frames, and then read pixels, draw counts and the log. The offscreen tests prove what reaches
 * the screen, while the null device test covers property checks and refused names without pixels.
 * Files are written before the materials that name them are made.
 */
#include <fstream>
#include <string>

#include "platform/data/content_library.h"
#include "scene_fixture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace lt::test {
namespace {

constexpr const char* kTintFragment = R"(#version 330 core
// Flat _Tint, unlit.
uniform vec4 _Tint = vec4(1.0);
out vec4 o_Color;
void main() { o_Color = _Tint; }
)";

// A content folder holding shader files, for the test's engine.
class ShaderFolder {
public:
    ShaderFolder() {
        std::filesystem::create_directories(_dir / "shaders");
        Content().SetRoot(_dir.Path());
    }
    void Write(const std::string& file, const std::string& text) const { std::ofstream(_dir / "shaders" / file) << text; }

private:
    TempDir _dir;
};

class ShaderFileTest : public OffscreenSceneTest {
protected:
    // Differs from the colours the shapes are given, so a sky pixel means nothing was drawn there.
    const Color kSky{0.2f, 0.4f, 0.8f, 1};

    void SetUp() override {
        OffscreenSceneTest::SetUp();
        // A skip in the base SetUp returns only from the base. Without this check MakeCamera would
        // run with no engine.
        if (IsSkipped()) return;
        folder.emplace();
        MakeCamera({0, 0, -3}).backgroundColor = kSky;
    }
    void TearDown() override {
        // The engine and device go before the folder, so the content root outlives whatever might
        // still read from it.
        OffscreenSceneTest::TearDown();
        folder.reset();
    }

    std::optional<ShaderFolder> folder;
};

TEST_F(ShaderFileTest, AMaterialDrawsWithTheFragmentStageTheContentFolderHolds) {
    folder->Write("tint.frag", kTintFragment);
    // The shader's own default for _Tint is white, so a green pixel shows that the value set by
    // name reached the uniform.
    MakePrimitive(gpu::Primitive::Cube, vec3::zero, Color::White(), "tint").sharedMaterial()->SetColor("_Tint", Color::Green());
    const gpu::Image screen = RenderScreen();
    EXPECT_TRUE(PixelNear(screen, kWidth / 2, kHeight / 2, Color::Green()));
    EXPECT_TRUE(PixelNear(screen, 1, 1, kSky));
}

TEST_F(ShaderFileTest, AVertexStageBesideTheFragmentStageReplacesTheStandardOne) {
    folder->Write("tint.frag", kTintFragment);
    // Ignores the camera: the quad covers the whole screen.
    folder->Write("tint.vert", R"(#version 330 core
layout(location = 0) in vec3 a_Position;
void main() { gl_Position = vec4(a_Position.xy * 2.0, 0.5, 1.0); }
)");
    // The quad's corners lie at 0.5 either side of its centre, so the file's vertex stage puts
    // them at -1 and 1, the edges of clip space. Through the camera, 53 units away, it would not
    // reach the corner pixel checked below.
    Material& tint = *MakePrimitive(gpu::Primitive::Quad, {0, 0, 50}, Color::White(), "tint").sharedMaterial();
    tint.SetColor("_Tint", Color::Red());
    // With the camera transform skipped, the quad's winding on screen no longer follows the view,
    // so back-face culling must not decide the result.
    tint.doubleSided = true;
    EXPECT_TRUE(PixelNear(RenderScreen(), 1, 1, Color::Red()));
}

TEST_F(ShaderFileTest, AFileThatDoesNotCompileIsReportedOnceAndItsMaterialDrawsNothing) {
    folder->Write("broken.frag", "#version 330 core\nout vec4 o_Color;\nvoid main() { o_Color = nonsense; }\n");
    MakePrimitive(gpu::Primitive::Cube, vec3::zero, Color::Red(), "broken");
    MakePrimitive(gpu::Primitive::Cube, vec3::zero, Color::Red(), "broken");
    LogCapture log;
    gpu::Image screen;
    // Two materials over three frames give six chances to report the broken file, yet one message
    // is expected. Only the last frame's image is kept.
    for (int frame = 0; frame < 3; ++frame) screen = RenderScreen();
    EXPECT_EQ(log.Count("render: shaders/broken.frag: fragment stage does not compile: "), 1);
    EXPECT_TRUE(log.Contains("nonsense")) << "GL's log names the fault";
    EXPECT_EQ(RenderSystem::Current().lastFrameStats().draws, 0);
    EXPECT_TRUE(PixelNear(screen, kWidth / 2, kHeight / 2, kSky));
}

using NullShaderFileTest = SceneTest;

TEST_F(NullShaderFileTest, TheNullDeviceKnowsAShaderFilesPropertiesAndReportsOthersOnce) {
    ShaderFolder folder;
    folder.Write("tint.frag", kTintFragment);
    std::string error;
    auto device = gpu::CreateRenderDevice({}, error);
    RenderSystem::Current().Attach(device.get());
    MakeCamera({0, 0, -3});
    Material& tint = *MakePrimitive(gpu::Primitive::Cube, vec3::zero, Color::White(), "tint").sharedMaterial();
    tint.SetColor("_Tint", Color::Green());
    // The file declares no _Width2, so this must be reported, while _Tint above must not be.
    tint.SetFloat("_Width2", 0);
    MakePrimitive(gpu::Primitive::Cube, vec3::zero, Color::White(), "lit").sharedMaterial()->SetFloat("_Width2", 0);
    MakePrimitive(gpu::Primitive::Cube, vec3::zero, Color::White(), "../../escape");
    LogCapture log;
    engine->Step(0.02f);
    engine->Step(0.02f);
    // An unknown property does not stop a draw: the tint and lit cubes count, and the one with the
    // refused name does not.
    EXPECT_EQ(RenderSystem::Current().lastFrameStats().draws, 2);
    EXPECT_EQ(log.Count("render: shader 'tint' has no property '_Width2'; ignored"), 1);
    EXPECT_EQ(log.Count("render: shader 'lit' has no property '_Width2'; ignored"), 1);
    EXPECT_FALSE(log.Contains("'_Tint'")) << "declared in the file";
    EXPECT_EQ(log.Count("render: shader '../../escape': "), 1) << "a name leaving the folder is refused once";
    // The device is a local and dies before TearDown resets the engine, so the render system must
    // let go of it here.
    RenderSystem::Current().Detach();
}

}  // namespace
}  // namespace lt::test
