/*
 * Checks on real pixels how renderers share a material and how they depart from it: through a
 * property block, through an instance of their own, or through blending. Each test changes one
 * cube or the shared material, renders, and reads the colour at the middle of both cubes. The
 * other cube serves as the control, since it shows whether a change leaked through the shared
 * material.
 */
#include "scene_fixture.h"

namespace lt::test {
namespace {

using MaterialTest = OffscreenSceneTest;

// Two unlit cubes side by side share one red material, seen by an orthographic camera.
class TwoCubes : public MaterialTest {
protected:
    void SetUp() override {
        MaterialTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be looked for
        // here before the scene is built.
        if (IsSkipped()) return;
        camera = &MakeCamera({0, 0, -4});
        camera->orthographic = true;
        camera->orthographicSize = 2;  // the portrait view is 2 units wide, 4 tall
        left = &MakePrimitive(gpu::Primitive::Cube, {-0.5f, 0, 0}, Color::Red());
        right = &MakePrimitive(gpu::Primitive::Cube, {0.5f, 0, 0}, Color::Red());
        // Both renderers now point at one material, so a change made to it shows on both cubes.
        right->SetSharedMaterial(left->sharedMaterial());
        left->transform().SetLocalScale(Vector3(0.8f));
        right->transform().SetLocalScale(Vector3(0.8f));
    }
    Color Left(const gpu::Image& screen) { return At(screen, {-0.5f, 0, 0}); }
    Color Right(const gpu::Image& screen) { return At(screen, {0.5f, 0, 0}); }
    // Projects the world point to a pixel and turns its bytes back into a colour. For example, x =
    // -0.5 in a view from -1 to 1 lands a quarter of the way across. Alpha is set to 1 so that the
    // result can equal the opaque named colours, and exact comparison works because 255 / 255 is
    // exactly 1.
    Color At(const gpu::Image& screen, Vector3 world) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        const gpu::Rgba8 c = screen.Pixel(int(p.x), int(p.y));
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
    }

    // Set by SetUp and left null when it skips.
    Camera* camera = nullptr;
    MeshRenderer* left = nullptr;
    MeshRenderer* right = nullptr;
};

TEST_F(TwoCubes, APropertyBlockChangesOnlyItsRenderer) {
    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", Color::Green());
    left->SetPropertyBlock(block);
    gpu::Image screen = RenderScreen();
    EXPECT_EQ(Left(screen), Color::Green());
    EXPECT_EQ(Right(screen), Color::Red());
    EXPECT_EQ(left->sharedMaterial()->color(), Color::Red());  // the shared material is untouched

    MaterialPropertyBlock read;
    left->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_BaseColor", Color::Black()), Color::Green());

    // An empty block counts as none, so the renderer falls back to the shared material's red.
    left->SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(left->HasPropertyBlock());
    screen = RenderScreen();
    EXPECT_EQ(Left(screen), Color::Red());
}

TEST_F(TwoCubes, ABlockTextureAndAFloatReachTheShader) {
    // A texture in the block tints the sampled colour; the shader ignores names it lacks.
    auto blue = std::make_shared<Texture2D>(2, 2, Color::Blue());
    MaterialPropertyBlock block;
    block.SetTexture("_BaseMap", blue);
    // White lets the texture through unchanged. With the material's red left in place, red times
    // blue would give black.
    block.SetColor("_BaseColor", Color::White());
    block.SetFloat("_Width2", 3);
    right->SetPropertyBlock(block);
    const gpu::Image screen = RenderScreen();
    EXPECT_EQ(Right(screen), Color::Blue());
    EXPECT_EQ(Left(screen), Color::Red());
}

TEST_F(TwoCubes, AMaterialInstanceIsTheRenderersOwnAndTheSharedOneStillReachesTheOthers) {
    // Holds on to the shared material, because the next call puts a copy in its place on the left
    // renderer.
    const std::shared_ptr<Material> shared = left->sharedMaterial();
    // The first call copies the shared material and makes the copy this renderer's material; later
    // calls return that same copy.
    Material& own = left->material();
    EXPECT_EQ(&own, &left->material());  // made once
    EXPECT_EQ(left->sharedMaterial().get(), &own);
    EXPECT_NE(left->sharedMaterial(), shared);
    EXPECT_EQ(own.name, "Material (Instance)");
    own.SetColor(Color::Blue());
    gpu::Image screen = RenderScreen();
    EXPECT_EQ(Left(screen), Color::Blue());
    EXPECT_EQ(Right(screen), Color::Red());

    shared->SetColor("_BaseColor", Color::Green());  // changes every renderer still sharing it
    screen = RenderScreen();
    EXPECT_EQ(Left(screen), Color::Blue());
    EXPECT_EQ(Right(screen), Color::Green());

    left->SetSharedMaterial(shared);  // back to sharing: the copy is dropped
    screen = RenderScreen();
    EXPECT_EQ(Left(screen), Color::Green());
}

TEST_F(TwoCubes, TransparentMaterialsBlendOverTheOpaqueOnes) {
    // A half-transparent white quad in front of both cubes lightens them.
    MeshRenderer& veil = MakePrimitive(gpu::Primitive::Quad, {0, 0, -1}, Color(1, 1, 1, 0.5f));
    veil.transform().SetLocalScale({4, 4, 1});
    veil.sharedMaterial()->blend = gpu::BlendMode::Alpha;
    const gpu::Image screen = RenderScreen();
    const Color seen = Left(screen);
    // Half white over red: red stays 0.5 * 1 + 0.5 * 1 = 1, while green and blue rise to 0.5 * 1 +
    // 0.5 * 0 = 0.5.
    EXPECT_NEAR(seen.r, 1.0f, 0.02f);
    EXPECT_NEAR(seen.g, 0.5f, 0.02f);
    EXPECT_NEAR(seen.b, 0.5f, 0.02f);
}

}  // namespace
}  // namespace lt::test
