/*
 * Checks that the null device behaves like a real one in all but pixels: it hands out handles,
 * remembers sizes, counts draws and logs misuse, with no GL context. Each test creates its own
 * device, runs frames through BeginFrame, Draw and EndFrame, then looks at the returned statistics
 * or the captured log. The last test feeds it a shader whose source hides or disguises some
 * uniforms, to see which names count as properties.
 */
#include <gtest/gtest.h>

#include <EGL/egl.h>

#include "platform/render/builtin_shaders.h"
#include "platform/render/render_device.h"
#include "support/log_capture.h"

namespace lt::gpu {
namespace {

TEST(NullDeviceTest, CreatesResourcesAndCountsDrawsWithoutAGlContext) {
    std::string error;
    auto device = CreateRenderDevice({.backend = Backend::Null, .width = 828, .height = 1792}, error);
    ASSERT_TRUE(device) << error;
    EXPECT_EQ(device->Kind(), Backend::Null);
    for (const char* name : {"lit", "unlit", "ui", "circle_wipe"}) EXPECT_TRUE(device->FindShader(name)) << name;

    MeshHandle cube = device->CreateMesh(MakePrimitive(Primitive::Cube));
    MeshHandle quad = device->CreateMesh(MakePrimitive(Primitive::Quad));
    TextureHandle texture = device->CreateTexture(Image(8, 4), {});
    RenderTargetHandle target = device->CreateRenderTarget(32, 16);
    ASSERT_TRUE(cube && quad && texture && target);
    EXPECT_EQ(device->TextureSize(texture), Vector2Int(8, 4));
    EXPECT_EQ(device->TargetSize(target), Vector2Int(32, 16));
    // The target's colour texture is reachable by its own handle and reports the target's size.
    EXPECT_EQ(device->TextureSize(device->TargetTexture(target)), Vector2Int(32, 16));
    EXPECT_EQ(device->TargetSize(device->ScreenTarget()), Vector2Int(828, 1792));

    Material material{device->FindShader("lit")};
    material.properties.SetTexture("_BaseMap", texture);
    // The quad is destroyed before the frame begins, so its draw below carries a stale handle and
    // has to be skipped and logged.
    device->DestroyMesh(quad);
    lt::test::LogCapture log;
    device->BeginFrame(target, Color::Black());
    device->Draw(cube, material, Matrix4x4(1));
    device->Draw(cube, material, Matrix4x4(1));
    device->Draw(quad, material, Matrix4x4(1));
    FrameStats stats = device->EndFrame();
    EXPECT_EQ(stats.draws, 2);
    // A cube has 6 faces of 2 triangles, so two draws give 2 x 12 = 24. The skipped quad adds
    // nothing.
    EXPECT_EQ(stats.triangles, 24);
    EXPECT_EQ(stats.skipped, 1);
    EXPECT_TRUE(log.Contains("render: Draw: mesh or shader handle is null or destroyed"));

    // Nothing is rasterised, so a readback gives an empty image even for a live target.
    EXPECT_TRUE(device->ReadPixels(target).Empty());
    device->DestroyRenderTarget(target);
    // Destroying the target also ends the lookup of its texture, which now yields a null handle.
    EXPECT_FALSE(device->TargetTexture(target));
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT) << "the null device must never make a GL context";
}

TEST(NullDeviceTest, FrameCallsOutOfOrderAreReportedNotFatal) {
    std::string error;
    auto device = CreateRenderDevice({}, error);
    lt::test::LogCapture log;
    // The handles are null as well, but the message expected below is the one about the missing
    // frame.
    device->Draw({}, {}, Matrix4x4(1));
    EXPECT_EQ(device->EndFrame().draws, 0);
    EXPECT_TRUE(log.Contains("render: Draw: called outside BeginFrame/EndFrame"));
    EXPECT_TRUE(log.Contains("render: EndFrame: no frame was begun"));
}

// The GL device reports values its shader has no uniform for; so does the null device, from the
// uniforms the sources declare, so a run without a GPU shows the same complaints.
TEST(NullDeviceTest, ReportsOnceEachValueItsShaderDoesNotDeclare) {
    std::string error;
    auto device = CreateRenderDevice({}, error);
    // The source holds commented-out declarations, an initialiser, a precision qualifier, an array
    // and an lt_ name. The first two must not count as declared, and _Tint and _Width must be
    // found despite the extra words around them. The array and lt_Time are declared, yet materials
    // cannot set them, so they are reported like unknown names.
    const ShaderHandle glow = device->CreateShader("glow", StandardVertexShader(), R"(#version 330 core
// uniform float _Commented;
/* uniform float _AlsoCommented; */
uniform vec4 _Tint = vec4(1.0);
uniform highp float _Width;
uniform sampler2D _Mask;
uniform vec4 _Steps[2];
uniform float lt_Time;
out vec4 o_Color;
void main() { o_Color = _Tint * _Width * texture(_Mask, vec2(0.0)) + _Steps[1] * lt_Time; }
)");
    ASSERT_TRUE(glow);
    Material material{glow};
    // All values are set as floats, even for the vec4 and the sampler, because the complaints
    // checked here concern names and not types.
    for (const char* name : {"_Tint", "_Width", "_Mask", "_Commented", "_AlsoCommented", "_Steps", "lt_Time"})
        material.properties.SetFloat(name, 1);
    MaterialProperties block;
    // The name extends the declared _Width, so a lookup that matched by prefix would wrongly
    // accept it. It arrives through the override block, which shows that overrides are checked as
    // well as materials.
    block.SetFloat("_Width2", 0);
    Material lit{device->FindShader("lit")};
    lit.properties.SetFloat("_Width2", 0);
    const MeshHandle cube = device->CreateMesh(MakePrimitive(Primitive::Cube));
    lt::test::LogCapture log;
    // A second frame repeats the same draws, so a complaint made per draw or per frame would push
    // the counts below past 1.
    for (int frame = 0; frame < 2; ++frame) {
        device->BeginFrame(device->ScreenTarget(), Color::Black());
        device->Draw(cube, material, Matrix4x4(1), &block);
        device->Draw(cube, lit, Matrix4x4(1));
        device->EndFrame();
    }
    // The closing quote is part of the search text: without it, _Width would match the expected
    // complaint about _Width2.
    for (const char* declared : {"_Tint'", "_Width'", "_Mask'"}) EXPECT_FALSE(log.Contains(declared)) << declared;
    for (const char* unknown : {"_Commented", "_AlsoCommented", "_Steps", "lt_Time", "_Width2"})
        EXPECT_EQ(log.Count(std::string("render: shader 'glow' has no property '") + unknown + "'; ignored"), 1) << unknown;
    // The name was already reported for glow, so a count of 1 here shows that reports are
    // remembered per shader and not per name alone.
    EXPECT_EQ(log.Count("render: shader 'lit' has no property '_Width2'; ignored"), 1);
}

}  // namespace
}  // namespace lt::gpu
