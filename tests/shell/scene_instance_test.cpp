// SceneInstance<T>: each rule keeps the instance its managers rely on, and a missing one stops
// the caller with a line naming the type and the caller.

#include "shell/scene_instance.h"
#include "shell_fixture.h"

namespace lifetrail::test {
namespace {

// Checks how SceneInstance finds, keeps and drops an instance under each of its rules. Types that
// declare no rule, such as Wipe and Pausable, are searched for when asked and then cached. The
// Registered types enter themselves when they are created, and their rule decides which one stays.
// Each test starts with a new engine, so nothing registered earlier carries over.
class Wipe : public Component {};

// Each rule gives a distinct type, so the three aliases below never share a registered instance.
template <InstanceRule Rule>
class Registered : public Component {
public:
    static constexpr InstanceRule kInstanceRule = Rule;

protected:
    // Runs during creation, which is why the tests can look an instance up without stepping a
    // frame first.
    void Awake() override { SceneInstance<Registered>::Register(*this); }
};
using FirstOne = Registered<InstanceRule::FirstKept>;
using LastOne = Registered<InstanceRule::LastKept>;
using GameOne = Registered<InstanceRule::KeptForGame>;

// An interface a lower folder owns and a component above it fills in.
class Pausable {
public:
    virtual ~Pausable() = default;
};
class Player : public Component, public Pausable {};

class SceneInstanceTest : public ShellTest {};

TEST_F(SceneInstanceTest, LookedUpLooksAgainUntilOneExists) {
    EXPECT_EQ(SceneInstance<Wipe>::Find(), nullptr);
    // Asked twice to show that a failed lookup is not remembered as an answer.
    EXPECT_EQ(SceneInstance<Wipe>::Find(), nullptr);
    auto& wipe = GameObject::Create("Wipe").AddComponent<Wipe>();
    EXPECT_EQ(SceneInstance<Wipe>::Find(), &wipe);
}

TEST_F(SceneInstanceTest, LookedUpKeepsTheCachedOneWhileItLives) {
    auto& first = GameObject::Create("First").AddComponent<Wipe>();
    EXPECT_EQ(SceneInstance<Wipe>::Find(), &first);
    GameObject::Create("Second").AddComponent<Wipe>();
    // A new search would skip the disabled first one and return the second, so getting the first
    // back proves that the cache was used.
    first.SetEnabled(false);
    EXPECT_EQ(SceneInstance<Wipe>::Find(), &first);  // cached and alive, even disabled
}

TEST_F(SceneInstanceTest, LookedUpFindsTheNewScenesOneAfterASceneChange) {
    Scene& oldScene = engine.activeScene();
    GameObject::Create("Old").AddComponent<Wipe>();
    // Fills the cache with the old scene's instance, so that the last lookup has to notice it is
    // gone.
    ASSERT_NE(SceneInstance<Wipe>::Find(), nullptr);
    engine.SetActiveScene(engine.CreateScene("next"));
    auto& fresh = GameObject::Create("New").AddComponent<Wipe>();
    engine.UnloadScene(oldScene);
    EXPECT_EQ(SceneInstance<Wipe>::Find(), &fresh);
}

TEST_F(SceneInstanceTest, LookedUpSkipsDisabledAndInactiveCandidates) {
    // One candidate sits on an inactive object, the other is disabled on an active one; either
    // state alone rules it out.
    GameObject::Create("Inactive", nullptr, false).AddComponent<Wipe>();
    GameObject::Create("Disabled").AddComponent<Wipe>().SetEnabled(false);
    EXPECT_EQ(SceneInstance<Wipe>::Find(), nullptr);
    auto& live = GameObject::Create("Live").AddComponent<Wipe>();
    EXPECT_EQ(SceneInstance<Wipe>::Find(), &live);
}

TEST_F(SceneInstanceTest, LookedUpFindsAComponentThroughItsInterface) {
    auto& player = GameObject::Create("Player").AddComponent<Player>();
    // Compared with the Pausable part of the player, which need not share an address with the
    // Component part.
    EXPECT_EQ(SceneInstance<Pausable>::Find(), static_cast<Pausable*>(&player));
    engine.DestroyImmediate(player.gameObject());
    EXPECT_EQ(SceneInstance<Pausable>::Find(), nullptr);
}

TEST_F(SceneInstanceTest, FirstKeptKeepsTheFirstLiveOne) {
    auto& first = GameObject::Create("First").AddComponent<FirstOne>();
    GameObject::Create("Second").AddComponent<FirstOne>();
    EXPECT_EQ(SceneInstance<FirstOne>::Find(), &first);
    // The second one is still alive but is not promoted in its place.
    engine.DestroyImmediate(first.gameObject());
    EXPECT_EQ(SceneInstance<FirstOne>::Find(), nullptr);  // registration happens on creation only
    auto& third = GameObject::Create("Third").AddComponent<FirstOne>();
    EXPECT_EQ(SceneInstance<FirstOne>::Find(), &third);
}

TEST_F(SceneInstanceTest, LastKeptTakesTheLastOneCreated) {
    GameObject::Create("First").AddComponent<LastOne>();
    auto& second = GameObject::Create("Second").AddComponent<LastOne>();
    EXPECT_EQ(SceneInstance<LastOne>::Find(), &second);
}

TEST_F(SceneInstanceTest, KeptForGameSurvivesASceneChangeAndACopyDestroysItself) {
    Scene& oldScene = engine.activeScene();
    auto& kept = GameObject::Create("Service").AddComponent<GameOne>();
    engine.SetActiveScene(engine.CreateScene("next"));
    engine.UnloadScene(oldScene);
    // A Ref turns false once its object is destroyed, where a plain pointer would be left
    // dangling.
    const Ref<GameObject> copy = &GameObject::Create("Copy");
    copy->AddComponent<GameOne>();
    Steps(1);
    EXPECT_EQ(SceneInstance<GameOne>::Find(), &kept);
    EXPECT_FALSE(copy);
}

TEST_F(SceneInstanceTest, RequireNamesTheMissingTypeAndTheCaller) {
    auto& caller = GameObject::Create("Caller").AddComponent<Wipe>();
    try {
        SceneInstance<Pausable>::Require(caller);
        // Reached only if Require returns instead of throwing.
        FAIL() << "no error for a missing instance";
    } catch (const MissingObjectError& error) {
        // The line starts with the caller's component type, Wipe, not with its object's name,
        // "Caller".
        EXPECT_STREQ(error.what(), "Wipe: the scene has no Pausable");
    }
}

}  // namespace
}  // namespace lifetrail::test
