// Colour tweens on render assets and components: a shared material's colour by name, a sprite
// renderer's colour.

#include "platform/render/scene/render_scene.h"
#include "platform/tween/tween.h"
#include "scene_fixture.h"
#include "support/scene_driver.h"

namespace lt::test {
namespace {

// Runs tweens against render objects without a device, reading the colours back from the objects
// themselves. Frames last 0.02 s, so 50 of them make one second of tween time.
class RenderTweenTarget : public SceneTest {
protected:
    void Run(int frames) { StepFrames(*engine, frames, 0.02f); }
};

TEST_F(RenderTweenTarget, AMaterialColourByNameChangesForEveryRendererSharingIt) {
    auto material = std::make_shared<Material>("unlit");
    material->SetColor(Color(0, 0, 0, 0));
    MeshRenderer& a = MakePrimitive(gpu::Primitive::Cube, {0, 0, 0}, Color::White());
    MeshRenderer& b = MakePrimitive(gpu::Primitive::Cube, {2, 0, 0}, Color::White());
    // Replaces the material MakePrimitive gave each cube, so both now point to the one being
    // tweened.
    a.SetSharedMaterial(material);
    b.SetSharedMaterial(material);
    Tween::ToColor(material, "_BaseColor", Color(1, 0.5f, 0, 1), 1).SetEase(Ease::Linear);
    material->SetColor("_EmissionColor", Color(0, 0, 0, 1));
    // Fade moves only the alpha, here from 1 to 0, and runs beside the _BaseColor tween on the
    // same material.
    Tween::Fade(material, "_EmissionColor", 0, 1).SetEase(Ease::Linear);

    Run(25);
    // After 25 frames, half of the one second has passed, so a linear tween from zero stands at
    // half of its target.
    EXPECT_EQ(b.sharedMaterial()->color(), Color(0.5f, 0.25f, 0, 0.5f));
    EXPECT_EQ(a.sharedMaterial()->GetColor("_EmissionColor"), Color(0, 0, 0, 0.5f));
    Run(25);
    EXPECT_EQ(a.sharedMaterial()->color(), Color(1, 0.5f, 0, 1));
}

TEST_F(RenderTweenTarget, TheTweenHoldsAMaterialNoOneElseHoldsUntilItEnds) {
    auto material = std::make_shared<Material>("unlit");
    std::weak_ptr<Material> watch = material;
    // The move gives up the test's only owning reference. From here the weak pointer shows whether
    // the tween keeps the material alive.
    Tween tween = Tween::ToColor(std::move(material), "_BaseColor", Color(0, 0, 0, 1), 0.5f);
    Run(10);
    ASSERT_FALSE(watch.expired());
    EXPECT_TRUE(tween.IsActive());
    // Brings the total to 30 frames, or 0.6 s, past the tween's 0.5 s.
    Run(20);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(watch.expired());  // let go once the tween was killed
}

TEST_F(RenderTweenTarget, ASpriteRendererColourTweens) {
    auto& sprite = GameObject::Create("Sprite").AddComponent<SpriteRenderer>();
    Tween::Fade(sprite, 0.25f, 1).SetEase(Ease::Linear);
    Run(50);
    EXPECT_EQ(sprite.color, Color(1, 1, 1, 0.25f));
}

}  // namespace
}  // namespace lt::test
