// The render-texture copier: a texture of the render texture's size that follows what it shows.

#include "end_of_level_fixture.h"
#include "offscreen_device.h"
#include "platform/render/scene/render_system.h"
#include "screens/write_render_texture_to_sprite_script.h"

namespace lifetrail::test {
namespace {

// Checks a script that copies a render texture into a texture of its own, which a sprite then
// draws. The constructor loads a scene holding the camera, the render texture and the copying
// object, and the tests advance it frame by frame. Within a frame the copy is taken before the
// camera draws, so a copy shows the picture of the frame before. Only the first test attaches a
// rendering device; the others run without one.
class Copier : public lt::test::OffscreenDevice, public EndOfLevelTest {
protected:
    Copier() : EndOfLevelTest(LEVEL_END_FIXTURES) {
        PreparedScene prepared = PrepareScene("scenes/copier.json");
        engine.SetActiveScene(*prepared.scene);
        Activate(prepared);
    }
    static WriteRenderTextureToSpriteScript& Script() {
        return *Object("Copy").GetComponent<WriteRenderTextureToSpriteScript>();
    }
};

TEST_F(Copier, CopiesWhatTheRenderTextureLastShowedEveryFrame) {
    if (!device) GTEST_SKIP() << "offscreen rendering cannot start here: " << error;
    RenderSystem::Current().Attach(device.get());
    engine.Step(kFrame);  // first frame: the copy is made, then the camera draws
    ASSERT_TRUE(Script().CopiedTexture());
    EXPECT_EQ(Script().CopiedTexture()->width(), 8);
    EXPECT_EQ(Script().CopiedTexture()->height(), 4);
    // The first copy was taken before anything had been drawn, so the red background can only show
    // up in the copy made by this second step.
    engine.Step(kFrame);
    const gpu::Image& copy = Script().CopiedTexture()->image();
    ASSERT_EQ(copy.width, 8);
    const gpu::Rgba8 pixel = copy.Pixel(3, 2);
    EXPECT_EQ(pixel.r, 255);
    EXPECT_EQ(pixel.g, 0);
    EXPECT_EQ(pixel.b, 0);

    Object("BoardCamera").GetComponent<Camera>()->backgroundColor = Color(0, 0, 1, 1);
    // Two steps are needed after the colour change: the first still copies the red picture and
    // then draws blue, the second copies the blue one.
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(Script().CopiedTexture()->image().Pixel(3, 2).b, 255);
    // The render system was given a plain pointer to the device, so it lets go of it before the
    // fixture is torn down.
    RenderSystem::Current().Detach();
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

TEST_F(Copier, TheSpriteRendererOnItsObjectDrawsTheWholeCopy) {
    engine.Step(kFrame);
    const SpriteRenderer& renderer = *Object("Copy").GetComponent<SpriteRenderer>();
    ASSERT_TRUE(renderer.sprite);
    EXPECT_EQ(renderer.sprite->texture(), Script().CopiedTexture());
    // The copy measures 8 by 4, so a sprite rectangle of that size covers all of it.
    EXPECT_EQ(renderer.sprite->rect().width, 8);
    EXPECT_EQ(renderer.sprite->rect().height, 4);
}

TEST_F(Copier, WithoutARenderingDeviceKeepsItsFirstImageQuietly) {
    engine.Step(kFrame);
    engine.Step(kFrame);
    ASSERT_TRUE(Script().CopiedTexture());
    EXPECT_EQ(Script().CopiedTexture()->width(), 8);
    EXPECT_EQ(Script().CopiedTexture()->image().Pixel(0, 0).a, 255);  // as made: opaque white
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace lifetrail::test
