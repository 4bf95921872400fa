// MonoSingleton<T>: looked up on access, again while nothing is found and after a scene change.

#include "shell/mono_singleton.h"
#include "shell_fixture.h"

namespace lifetrail::test {
namespace {

// Passes itself as the template argument, so the lookup concerns this type alone.
class Wipe : public MonoSingleton<Wipe> {};

class MonoSingletonTest : public ShellTest {};

TEST_F(MonoSingletonTest, LooksAgainUntilOneExists) {
    EXPECT_EQ(Wipe::Instance(), nullptr);
    // The second miss shows that an empty result does not stop later lookups; the object created
    // next is found.
    EXPECT_EQ(Wipe::Instance(), nullptr);
    auto& wipe = GameObject::Create("Wipe").AddComponent<Wipe>();
    EXPECT_EQ(Wipe::Instance(), &wipe);
}

TEST_F(MonoSingletonTest, KeepsTheCachedOneWhileItLives) {
    auto& first = GameObject::Create("First").AddComponent<Wipe>();
    EXPECT_EQ(Wipe::Instance(), &first);
    auto& second = GameObject::Create("Second").AddComponent<Wipe>();
    // A new lookup would skip the disabled first one and find the second, so getting the first
    // back proves that the cached one was used.
    first.SetEnabled(false);
    EXPECT_EQ(Wipe::Instance(), &first);  // cached and alive, even disabled
    (void)second;
}

TEST_F(MonoSingletonTest, AfterASceneChangeFindsTheNewScenesOne) {
    Scene& oldScene = engine.activeScene();
    GameObject::Create("Old").AddComponent<Wipe>();
    // This access also fills the cache with the old scene's object, which the unload below then
    // ends.
    ASSERT_NE(Wipe::Instance(), nullptr);
    Scene& newScene = engine.CreateScene("next");
    engine.SetActiveScene(newScene);
    // Created after the switch of the active scene, so it belongs to the new scene and survives
    // the unload.
    auto& fresh = GameObject::Create("New").AddComponent<Wipe>();
    engine.UnloadScene(oldScene);
    EXPECT_EQ(Wipe::Instance(), &fresh);
}

TEST_F(MonoSingletonTest, SkipsDisabledAndInactiveCandidates) {
    GameObject::Create("Inactive", nullptr, false).AddComponent<Wipe>();
    GameObject::Create("Disabled").AddComponent<Wipe>().SetEnabled(false);
    EXPECT_EQ(Wipe::Instance(), nullptr);
    auto& live = GameObject::Create("Live").AddComponent<Wipe>();
    EXPECT_EQ(Wipe::Instance(), &live);
}

}  // namespace
}  // namespace lifetrail::test
