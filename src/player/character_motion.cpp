/*
 * Stateless helpers that ease a character's heading and animation blend each frame, and run the
 * timed tweens that bring its body in or take it away. The per-frame steps keep nothing between
 * calls: they read the current value and write back one nearer the goal.
 */
#include "player/character_motion.h"

#include "shell/owned_tween.h"


namespace lifetrail::character_motion {

void TurnTowards(Transform& self, Vector3 direction, float turnRate, float dt) {
    // A zero vector has no heading to look along, so the character keeps the one it has.
    if (direction == vec3::zero) return;
    // With turnRate 10 and a frame of 0.02 s this covers 0.2 of the turn; the clamp keeps a long
    // frame from overshooting.
    const Quaternion turned = Slerp(self.rotation(), LookRotation(direction), Clamp01(turnRate * dt));
    const Vector3 current = self.eulerAngles();
    self.SetEulerAngles(Vector3(current.x, EulerAngles(turned).y, current.z));
}

void FollowBlend(Animator& animator, int blendId, float deflection, float dt) {
    animator.SetFloat(blendId, Lerp(animator.GetFloat(blendId), deflection, dt * 12));
}

void Appear(const Component& owner, GameObject& model, std::function<void()> onGrown) {
    Transform& body = model.transform();
    model.SetActive(true);
    body.SetLocalScale(vec3::zero);
    // The relative full turn ends at the angle it began with. It runs beside the growth with the
    // same delay and length, so both end 0.8 s after the call.
    OwnedBy(owner, Tween::Rotate(body, Vector3(0, 360, 0), 0.5f, RotateMode::FastBeyond360))
        .SetRelative()
        .SetDelay(0.3f);
    OwnedBy(owner, Tween::Scale(body, vec3::one, 0.5f))
        .SetDelay(0.3f)
        .SetEase(Ease::OutBack)
        .OnComplete(std::move(onGrown));
}

void Disappear(const Component& owner, GameObject& model, GameObject& character) {
    Transform& body = model.transform();
    OwnedBy(owner, Tween::Rotate(body, Vector3(0, 360, 0), 0.5f, RotateMode::FastBeyond360))
        .SetRelative()
        .SetDelay(0.8f);
    // Held as a handle because the character may be destroyed in the 1.3 s before the shrink ends.
    // Only the character is switched off: the model keeps its own active flag and its zero scale,
    // which Appear sets up afresh.
    const Ref<GameObject> switchedOff = &character;
    OwnedBy(owner, Tween::Scale(body, vec3::zero, 0.5f))
        .SetDelay(0.8f)
        .SetEase(Ease::InBack)
        .OnComplete([switchedOff] {
            if (switchedOff) switchedOff->SetActive(false);
        });
}

}  // namespace lifetrail::character_motion
