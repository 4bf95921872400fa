/*
 * Grows a tree by driving two blend shape weights from tweens. GrowTree checks the mesh and starts
 * Grow, where each phase pairs a tween that writes a shared float with a frame loop that copies
 * the float to the renderer. Both phases use the same float, so the trunk loop must be over before
 * the leaves begin. Awake must have found the renderer before GrowTree is called, or the check
 * fails.
 */
#include "scenario/minigames/tree.h"

#include <memory>

#include "platform/physics/collider.h"
#include "platform/render/scene/mesh.h"
#include "shell/owned_tween.h"

namespace lifetrail {
namespace {
constexpr int kTrunk = 0;
constexpr int kLeaves = 1;
constexpr float kHidden = 100;
constexpr float kTrunkTime = 0.4f;
constexpr float kLeavesTime = 1.1f;  // written for longer than the 0.6 s the leaves take
}  // namespace

bool Tree::HasBothShapes() const {
    const SkinnedMeshRenderer* mesh = _skinnedMeshRenderer.Get();
    // More than 1 means at least two shapes, so indexes 0 and 1 both exist.
    return mesh && mesh->sharedMesh() && mesh->sharedMesh()->blendShapeCount() > kLeaves;
}

void Tree::GrowTree() {
    if (!HasBothShapes()) {
        LogError("minigames: Tree on '" + gameObject().Path() + "': no skinned mesh with trunk and leaves blend shapes");
        return;
    }
    // Done only after the check, so a rejected call leaves the collider on.
    Ref<Collider>(GetComponent<Collider>())->SetEnabled(false);
    StartRoutine(Grow());
}

Routine Tree::Grow() {
    co_await Seconds(_startDelay);
    // Shared with the tweens: a routine stopped early must not leave them writing into its frame.
    auto value = std::make_shared<float>(kHidden);
    auto set = [value](float v) { *value = v; };
    auto get = [value] { return *value; };

    OwnedBy(*this, Tween::Value(get, set, 0.0f, kTrunkTime));
    for (float grown = 0; grown <= kTrunkTime;) {
        _skinnedMeshRenderer->SetBlendShapeWeight(kTrunk, *value);
        co_await NextFrame();
        grown += Time::deltaTime();
    }

    // Out, a small overshoot, and back.
    *value = kHidden;
    // The trunk's tween ran down to 0, so without the reset to 100 just above, the leaves would
    // have nothing left to grow through.
    OwnedBy(*this, Sequence::Create())
        .Append(Tween::Value(get, set, 0.0f, 0.3f).SetEase(Ease::Linear))
        .Append(Tween::Value(get, set, -20.0f, 0.2f))
        .Append(Tween::Value(get, set, 0.0f, 0.1f));
    // The sequence lasts 0.3 + 0.2 + 0.1 = 0.6 s; for about the last 0.5 s the loop just rewrites
    // the resting weight.
    for (float grown = 0; grown <= kLeavesTime;) {
        _skinnedMeshRenderer->SetBlendShapeWeight(kLeaves, *value);
        co_await NextFrame();
        grown += Time::deltaTime();
    }
}

LT_REGISTER_COMPONENT(Tree, Component) {
    field("_startDelay", &Tree::_startDelay).range(0, 60).unit("s").doc("wait before it grows");
    method("GrowTree", &Tree::GrowTree);
}

}  // namespace lifetrail
