/*
 * Runs moves as routines on a shared runner and offers direct helpers for colliders, transforms
 * and scroll views. The public move calls wrap their references in Refs and start a routine on the
 * runner from InitRoutine. Moves with a duration all end in TimedMove, which a MoveGoal tells
 * where to go, while MoveTargetTransform has its own accelerating loop. Both loops test their Refs
 * again after each frame's wait, since the objects may have been destroyed meanwhile.
 */
#include "shell/extension_methods.h"

#include "platform/physics/collider_shapes.h"
#include "platform/render/scene/renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_system.h"

namespace lifetrail {

using RoutineExecuter = ExtensionMethods::RoutineExecuter;

namespace {

Ref<RoutineExecuter> s_routineExecuter;
[[maybe_unused]] const bool kRunnerReset = RegisterStaticReset([] { s_routineExecuter.Reset(); });

/// Where a timed move goes: a transform (plus offset), followed while it moves, or a fixed point.
struct MoveGoal {
    Ref<Transform> target;  // empty for a fixed point
    Vector3 offset{0, 0, 0};

    // An assigned target that tests false has been destroyed. A fixed point never had one
    // assigned, so it can never be lost.
    bool Lost() const { return target.IsAssigned() && !target; }
    // Read anew on each use, so a moving target is followed. Without a target, offset is itself
    // the point to reach.
    Vector3 Position() const { return target.IsAssigned() ? target->position() + offset : offset; }
};

// Blends from the start position, taken once, to the goal's current position. With timeToReach 1
// and frames of 0.25 s, the object is placed at t = 0, 0.25, 0.5 and 0.75; the fourth wait ends
// with t at 1 and the loop stops. While the time scale is 0, t does not grow and the move waits.
Routine TimedMove(Ref<Transform> object, MoveGoal goal, float timeToReach, ExtensionMethods::Action onComplete) {
    if (!object || goal.Lost()) co_return;
    const Vector3 start = object->position();
    float t = 0;
    do {
        object->SetPosition(Lerp(start, goal.Position(), t));
        t += Time::deltaTime() / timeToReach;
        co_await NextFrame();
        if (!object || goal.Lost()) co_return;
    } while (t < 1);
    // The last step can carry t past 1, so the end position is set exactly instead of being
    // blended.
    object->SetPosition(goal.Position());
    if (onComplete) onComplete();
}

}  // namespace

RoutineExecuter& ExtensionMethods::InitRoutine() {
    // The Ref tests false both before the first move and after the runner was destroyed, so either
    // case creates a new one.
    if (!s_routineExecuter) s_routineExecuter = &GameObject::Create("RoutineExecuter").AddComponent<RoutineExecuter>();
    return *s_routineExecuter;
}

void ExtensionMethods::MoveToTargetTransform(Transform& objTransform, Transform& targetTransform, float speed,
                                             Action onComplete) {
    InitRoutine().StartRoutine(MoveTargetTransform(&objTransform, &targetTransform, speed, std::move(onComplete)));
}

void ExtensionMethods::MoveToTargetTransformInSeconds(Transform& objTransform, Transform& targetTransform,
                                                      float timeToReach, Action onComplete) {
    InitRoutine().StartRoutine(MoveInSeconds(&objTransform, &targetTransform, timeToReach, std::move(onComplete)));
}

void ExtensionMethods::MoveToTargetTransformInSeconds(Transform& objTransform, Transform& targetTransform,
                                                      Vector3 offset, float timeToReach, Action onComplete) {
    InitRoutine().StartRoutine(
        MoveInSeconds(&objTransform, &targetTransform, offset, timeToReach, std::move(onComplete)));
}

void ExtensionMethods::MoveToTargetPointInSeconds(Transform& objTransform, Vector3 targetPoint, float timeToReach,
                                                  Action onComplete) {
    InitRoutine().StartRoutine(
        MoveToTargetPointPointInSeconds(&objTransform, targetPoint, timeToReach, std::move(onComplete)));
}

Routine ExtensionMethods::MoveTargetTransform(Ref<Transform> objTransform, Ref<Transform> targetTransform, float,
                                              Action onComplete) {
    constexpr float kArrivalDistance = 0.1f;
    constexpr float kAcceleration = 90;
    float a = 0;
    while (true) {
        if (!objTransform || !targetTransform) co_return;
        // Tested before the first step: an object that starts within 0.1 of its target completes
        // without waiting a frame.
        if (Distance(objTransform->position(), targetTransform->position()) <= kArrivalDistance) break;
        // The speed grows first and is then scaled by the frame time. With frames of 0.1 s it
        // becomes 9 and then 18, giving steps of at most 0.9 and 1.8 units.
        a += Time::deltaTime() * kAcceleration;
        objTransform->SetPosition(
            MoveTowards(objTransform->position(), targetTransform->position(), a * Time::deltaTime()));
        co_await NextFrame();
    }
    // Closes the remaining gap of up to 0.1, so the callback finds the object exactly on the
    // target.
    objTransform->SetPosition(targetTransform->position());
    if (onComplete) onComplete();
}

Routine ExtensionMethods::MoveInSeconds(Ref<Transform> objTransform, Ref<Transform> targetTransform,
                                        float timeToReach, Action onComplete) {
    return TimedMove(objTransform, {targetTransform}, timeToReach, std::move(onComplete));
}

Routine ExtensionMethods::MoveInSeconds(Ref<Transform> objTransform, Ref<Transform> targetTransform, Vector3 offset,
                                        float timeToReach, Action onComplete) {
    return TimedMove(objTransform, {targetTransform, offset}, timeToReach, std::move(onComplete));
}

Routine ExtensionMethods::MoveToTargetPointPointInSeconds(Ref<Transform> objTransform, Vector3 targetPoint,
                                                          float timeToReach, Action onComplete) {
    return TimedMove(objTransform, {{}, targetPoint}, timeToReach, std::move(onComplete));
}

void ExtensionMethods::WaitAndInvokeAction(Component& mono, Action action, float time) {
    mono.StartRoutine(WaitAndInvokeActionRoutine(std::move(action), time));
}

// The action is taken by value because the routine outlives the call that started it.
Routine ExtensionMethods::WaitAndInvokeActionRoutine(Action action, float time) {
    co_await Seconds(time);
    if (action) action();
}

void ExtensionMethods::ResetBoxColliderSize(BoxCollider& boxCollider, bool fitToMesh) {
    if (fitToMesh)
        WrapBoxColliderToChildren(boxCollider.gameObject());
    else
        boxCollider.SetSize({1, 1, 1});
}

void ExtensionMethods::WrapBoxColliderToChildren(GameObject& parentObject) {
    Bounds box;
    bool found = false;
    for (Transform* child : parentObject.transform().children()) {
        const Renderer* renderer = child->GetComponent<Renderer>();
        if (!renderer) continue;
        if (found) {
            box.Encapsulate(renderer->bounds());
        } else {
            // The first renderer's bounds replace the default box; encapsulating them instead
            // would mix the default box's own extent into the result.
            box = renderer->bounds();
            found = true;
        }
    }
    if (!found) return;
    BoxCollider* collider = parentObject.GetComponent<BoxCollider>();
    if (!collider) collider = &parentObject.AddComponent<BoxCollider>();
    const Vector3 s = parentObject.transform().localScale();
    const Vector3 p = parentObject.transform().position();
    // Turns the world box into the collider's local space. With the parent at (2, 0, 0) and scale
    // 2, a box centred at (4, 0, 0) of size 2 gets centre (1, 0, 0) and size 1. Only the parent's
    // local scale is used, so scaling further up the hierarchy is not counted.
    collider->SetCenter((box.center - p) / s);
    collider->SetSize(box.size() / s);
}

void ExtensionMethods::ResetTransformScale(Transform& transform) { transform.SetLocalScale(vec3::one); }

void ExtensionMethods::ResetTransformRotation(Transform& transform) {
    transform.SetLocalRotation(Quaternion(1, 0, 0, 0));  // identity, w first
}

Vector2 ExtensionMethods::GetSnapToPositionToBringChildIntoView(ScrollRect& instance, RectTransform& child) {
    // Brings the layout up to date first, because the positions read below depend on it.
    UiSystem::Current().ForceUpdateCanvases();
    // Without a viewport the scroll view's own rectangle is the viewport.
    Transform& viewport = instance.viewport() ? static_cast<Transform&>(*instance.viewport()) : instance.transform();
    const Vector3 v = viewport.localPosition();
    const Vector3 c = child.localPosition();
    // The negated sum of both local positions: a viewport at (10, 20) and a child at (0, -300)
    // give (-10, 280).
    return {0 - (v.x + c.x), 0 - (v.y + c.y)};
}

LT_REGISTER_COMPONENT(RoutineExecuter, Component) {}

}  // namespace lifetrail
