/*
 * Moves a chain of slots after the leader and hands the slots out to arriving tail parts. Start
 * sizes the position and velocity arrays, Update walks them from front to back, and the trigger
 * handler takes slots through an index that only grows, so a slot once given does not become free
 * again.
 */
#include "player/tail_group_manager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/physics/collider.h"
#include "platform/physics/physics_queries.h"
#include "player/tail_part.h"

namespace lifetrail {

void TailGroupManager::AddToBody(Transform& newBodyPart) {
    // The leader uses one point: with _bodyLength 5, a fourth slot is accepted (3 + 1 < 5) and a
    // fifth is refused (4 + 1 >= 5).
    if (static_cast<int>(_bodyParts.size()) + 1 >= _bodyLength) {
        LogError("tail: " + gameObject().Path() + ": AddToBody refused for '" + newBodyPart.gameObject().Path() +
                 "': _bodyLength " + std::to_string(_bodyLength) + " leaves room for " +
                 std::to_string(std::max(0, _bodyLength - 1)) + " slots");
        return;
    }
    _bodyParts.emplace_back(newBodyPart);
}

Transform* TailGroupManager::GetEmptyBodyPartTransform() {
    if (_emptyBodyPartIndex >= static_cast<int>(_bodyParts.size())) return nullptr;
    return _bodyParts[static_cast<size_t>(_emptyBodyPartIndex++)].Get();
}

void TailGroupManager::Start() {
    const size_t points = static_cast<size_t>(std::max(0, _bodyLength));
    _segmentPositions.assign(points, vec3::zero);
    _segmentsV.assign(points, vec3::zero);
}

int TailGroupManager::FollowingSlotCount() const {
    return std::min(static_cast<int>(_bodyParts.size()), static_cast<int>(_segmentPositions.size()) - 1);
}

void TailGroupManager::Update() {
    if (_segmentPositions.empty()) return;
    _segmentPositions[0] = transform().position();
    const float dt = Time::deltaTime();
    for (int k = 1; k <= FollowingSlotCount(); ++k) {
        const size_t i = static_cast<size_t>(k);
        const Vector3 ahead = _segmentPositions[i - 1];
        // Keeps the point's current direction from its predecessor but sets the distance: a
        // predecessor at x = 0 and a point at x = 3 with _targetDist 1 give a goal at x = 1. The
        // predecessor was already moved this frame, so motion passes down the chain in one pass.
        const Vector3 goal = ahead + Normalize(_segmentPositions[i] - ahead) * _targetDist;
        _segmentPositions[i] = SmoothDamp(_segmentPositions[i], goal, _segmentsV[i], _smoothSpeed,
                                          std::numeric_limits<float>::infinity(), dt);
        Transform& slot = *_bodyParts[i - 1];
        slot.SetPosition(_segmentPositions[i]);
        slot.LookAt(goal);
    }
}

void TailGroupManager::OnTriggerEnter(Collider& other) {
    TailPart* part = other.GetComponent<TailPart>();
    // Fullness is checked before anything fires, so GetEmptyBodyPartTransform below cannot return
    // null for lack of a slot.
    if (!part || _emptyBodyPartIndex >= static_cast<int>(_bodyParts.size())) return;
    FireCallback();
    // The part can never enter again, so it joins once.
    if (Collider* own = GetComponent<Collider>()) Physics::IgnoreCollision(*own, other);
    part->MoveAndJoinGroup(*GetEmptyBodyPartTransform());
}

LT_REGISTER_COMPONENT(TailGroupManager, ConditionOutput) {
    field("_bodyLength", &TailGroupManager::_bodyLength).range(0, 100).doc("chain points, at least the slots + 1");
    field("_bodyParts", &TailGroupManager::_bodyParts).doc("slots in chain order from the leader backwards");
    field("_targetDist", &TailGroupManager::_targetDist).range(0, 10).unit("m").doc("gap between two tail parts");
    field("_smoothSpeed", &TailGroupManager::_smoothSpeed).range(0, 5).unit("s")
        .doc("how far each tail part lags its predecessor; larger is slower");
}

}  // namespace lifetrail
