// The repainting zone: only the player character triggers it, on every entry, and it changes the
// shared material, so everything wearing that material changes too.

#include "call_log.h"
#include "platform/render/scene/mesh_renderer.h"
#include "platform/render/scene/skinned_mesh_renderer.h"

namespace lifetrail::test {
namespace {

class TextureZone : public SceneTest {
protected:
    TextureZone() {
        Load("body.json");
        Frames(1);
    }
    static std::shared_ptr<Texture> SkinOf(std::string_view path) {
        return Find(path).GetComponent<Renderer>()->sharedMaterial()->GetTexture("_BaseMap");
    }
    static void Enter(std::string_view path) {
        Find(path).transform().SetPosition(vec3::zero);
    }
};

TEST_F(TextureZone, OtherObjectsLeaveTheSkinAlone) {
    Enter("Stage/Crate");
    Frames(2);
    EXPECT_EQ(SkinOf("Stage/Walker"), nullptr);
    EXPECT_TRUE(Find("Stage/Walker/Hat").activeSelf());
}

TEST_F(TextureZone, PlayerRepaintsItsSharedMaterialAndLosesTheListedObjects) {
    Enter("Stage/Walker");
    Frames(1);
    ASSERT_NE(SkinOf("Stage/Walker"), nullptr);
    EXPECT_EQ(SkinOf("Stage/Statue"), SkinOf("Stage/Walker"));  // the statue shares the material
    EXPECT_FALSE(GameObject::Find("Stage/Walker")->transform().Find("Hat")->gameObject().activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TextureZone, ReactsOnEveryEntry) {
    Enter("Stage/Walker");
    Frames(1);
    Find("Stage/Walker").transform().Find("Hat")->gameObject().SetActive(true);
    Find("Stage/Walker").transform().SetPosition(Vector3(0, 0, -20));
    Frames(1);
    Enter("Stage/Walker");
    Frames(1);
    EXPECT_FALSE(Find("Stage/Walker").transform().Find("Hat")->gameObject().activeSelf());
}

}  // namespace
}  // namespace lifetrail::test
