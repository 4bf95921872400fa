#pragma once
// ExtensionMethods: timed moves of a transform, a delayed call, box-collider fitting, transform
// resets and scroll snapping.
//
// Moves do not belong to the moved object: they run on one shared runner object of the current
// scene, so they keep going when the caller disables itself. Loading another scene destroys the
// runner with its moves (their callbacks never run); the next request makes a new runner. A move
// whose object or target is destroyed before it ends stops quietly, without its callback.
// Only WaitAndInvokeAction runs on a component the caller names, and stops with it.

#include <functional>

#include "shell/game.h"

namespace lt {
class BoxCollider;
class RectTransform;
class ScrollRect;
}  // namespace lt

namespace lifetrail {

class ExtensionMethods {
public:
    ExtensionMethods() = delete;
    using Action = std::function<void()>;

    /// Hosts the shared moves; no fields, no behaviour of its own.
    class RoutineExecuter : public Component {};

    // ---- Moves (world positions, scaled seconds; onComplete may be empty) ----
    /// Starts from rest and speeds up by 90 units/s every second; `speed` is not used.
    static void MoveToTargetTransform(Transform& objTransform, Transform& targetTransform, float speed,
                                      Action onComplete);
    /// Reaches the (moving) target after timeToReach.
    static void MoveToTargetTransformInSeconds(Transform& objTransform, Transform& targetTransform, float timeToReach,
                                               Action onComplete);
    static void MoveToTargetTransformInSeconds(Transform& objTransform, Transform& targetTransform, Vector3 offset,
                                               float timeToReach, Action onComplete);
    static void MoveToTargetPointInSeconds(Transform& objTransform, Vector3 targetPoint, float timeToReach,
                                           Action onComplete);

    /// Calls action after `time` seconds, on `mono`: it is dropped if mono's object goes first.
    static void WaitAndInvokeAction(Component& mono, Action action, float time);

    // ---- Colliders and transforms ----
    /// fitToMesh: wrap around the children's renderers; else size (1, 1, 1), centre kept.
    static void ResetBoxColliderSize(BoxCollider& boxCollider, bool fitToMesh);
    /// Fits (adding one if needed) the object's box collider around the renderers of its direct
    /// children; changes nothing when none has a renderer. The parent's rotation is ignored.
    static void WrapBoxColliderToChildren(GameObject& parentObject);
    static void ResetTransformScale(Transform& transform);
    static void ResetTransformRotation(Transform& transform);

    /// The content position that brings `child` into the scroll view.
    static Vector2 GetSnapToPositionToBringChildIntoView(ScrollRect& instance, RectTransform& child);

private:
    static RoutineExecuter& InitRoutine();

    static Routine MoveTargetTransform(Ref<Transform> objTransform, Ref<Transform> targetTransform, float speed,
                                       Action onComplete);
    static Routine MoveInSeconds(Ref<Transform> objTransform, Ref<Transform> targetTransform, float timeToReach,
                                 Action onComplete);
    static Routine MoveInSeconds(Ref<Transform> objTransform, Ref<Transform> targetTransform, Vector3 offset,
                                 float timeToReach, Action onComplete);
    static Routine MoveToTargetPointPointInSeconds(Ref<Transform> objTransform, Vector3 targetPoint,
                                                   float timeToReach, Action onComplete);
    static Routine WaitAndInvokeActionRoutine(Action action, float time);
};

}  // namespace lifetrail
