// A player on the puppet ragdoll rig drives the animator on its second child (the puppet's); on
// the older rig, its own.

#include "platform/anim/animator.h"
#include "platform/data/scene_loader.h"
#include "player/player_movement.h"
#include "player_fixture.h"

namespace lifetrail::test {
namespace {

// Both variants hold the same objects and differ only in newRagdollSystemInUse. The root and
// Puppet each carry an animator with the same controller, so either could be driven and the test
// can tell which one was. Model has to stay before Puppet, because the puppet's animator is looked
// for on the second child.
std::string RigScene(bool puppetRig) {
    return R"({ "objects": [ { "name": "Stage",
      "components": [ { "type": "Segment", "IsCloneSegment": true, "_segmentPlayer": { "ref": "Stage/Player" } } ],
      "children": [ { "name": "Player",
        "components": [
          { "type": "PlayerMovement", "_model": { "ref": "Stage/Player/Model" }, "_isNonCameraDirection": true },
          { "type": "NavMeshAgent" },
          { "type": "Animator", "controller": { "asset": "anim/locomotion.json" } },
          { "type": "Rigidbody", "isKinematic": true },
          { "type": "BoxCollider" },
          { "type": "PlayerRagdoll", "newRagdollSystemInUse": )" +
           std::string(puppetRig ? "true" : "false") + R"( } ],
        "children": [ { "name": "Model" },
          { "name": "Puppet", "components": [ { "type": "Animator", "controller": { "asset": "anim/locomotion.json" } } ] } ] } ] } ] })";
}

class RigAnimator : public PlayerTest, public ::testing::WithParamInterface<bool> {
protected:
    static float Blend(const std::string& path) { return Object(path).GetComponent<Animator>()->GetFloat(PlayerMovement::Blend); }
};

TEST_P(RigAnimator, TheStickDrivesTheRigsAnimator) {
    const bool puppetRig = GetParam();
    PreparedScene prepared = PrepareSceneFromText("rig", RigScene(puppetRig), "rig");
    Activate(prepared);
    Object("Stage/Player").GetComponent<PlayerMovement>()->ActivatePlayer();
    Run(1.0f);  // appeared; may move
    HoldStick({0, 0.5f});  // off any mesh: it turns and blends without walking
    // Blend closes dt x 12 of the remaining gap each frame, 0.24 at 0.02 s, so after 50 frames
    // about 0.5 x 0.76^50, or less than 0.000001, is left: far inside the tolerance.
    Frames(50);

    EXPECT_NEAR(Blend(puppetRig ? "Stage/Player/Puppet" : "Stage/Player"), 0.5f, 1e-3f);
    // Compared exactly, since an animator that is never driven keeps its initial 0.
    EXPECT_EQ(Blend(puppetRig ? "Stage/Player" : "Stage/Player/Puppet"), 0.0f);
}

// Runs the test once with false and once with true, and names each run after its rig.
INSTANTIATE_TEST_SUITE_P(Player, RigAnimator, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PuppetRig" : "OlderRig"; });

}  // namespace
}  // namespace lifetrail::test
