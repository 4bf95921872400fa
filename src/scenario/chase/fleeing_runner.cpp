/*
 * A flight has two steps: GetRandomDirection picks a world point, and SetDestinationPoint runs
 * there and hands over to CheckAfterLeg. Both work on _angleThresholds: failed tries turn the
 * angles, and the start of a leg puts them back. Start must run before the first leg, since it
 * records the speed and angles that are restored.
 */
#include "scenario/chase/fleeing_runner.h"

#include "platform/nav/nav_mesh.h"

namespace lifetrail {

namespace {

const int kBlend = Animator::StringToHash("Blend");

constexpr float kMeshReach = 1.0f;    // how near the mesh a flight point must lie
constexpr float kAngleStep = 5;       // degrees both angles turn after a failed try
constexpr int kTriesPerCircle = 72;   // 72 x 5 degrees
constexpr float kLegStartTime = 0.3f;
constexpr float kArrivalDistance = 1.3f;

}  // namespace

void FleeingRunner::Awake() {
    _agent = GetComponent<NavMeshAgent>();
    _animator = GetComponent<Animator>();
}

void FleeingRunner::Start() {
    _initialMoveSpeed = _agent->speed;
    _initialAngleThresholds = _angleThresholds;
}

void FleeingRunner::Update() { _animator->SetFloat(kBlend, Magnitude(_agent->velocity())); }

bool FleeingRunner::ChaserIsNear() const {
    return Distance(_chaserTransform->position(), transform().position()) <= _maxCheckDistance;
}

std::optional<Vector3> FleeingRunner::GetRandomDirection() {
    const Vector3 position = transform().position();
    const Vector3 away = Normalize(position - _chaserTransform->position());
    for (int tries = 0; tries < kTriesPerCircle; ++tries) {
        _movePoints.clear();
        for (float angle : {_angleThresholds.x, _angleThresholds.y})
            _movePoints.push_back(position + AngleAxis(angle, vec3::up) * away * _runawayAmount);

        _validPoints.clear();
        NavMeshHit hit;
        // The candidate itself is kept, not the mesh position found near it, so the chosen point
        // may lie slightly off the mesh.
        for (const Vector3& point : _movePoints)
            if (NavMesh::SamplePosition(point, hit, kMeshReach, NavMesh::AllAreas)) _validPoints.push_back(point);

        if (!_validPoints.empty()) {
            _stranded = false;
            // The upper bound must be exclusive: two valid points give index 0 or 1, and one point
            // gives 0.
            return _validPoints[Random::Range(0, static_cast<int>(_validPoints.size()))];
        }
        // Both angles turn the same way, so (-30, 30) becomes (-25, 35) and the 60 degrees between
        // them stay.
        _angleThresholds += Vector2(kAngleStep, kAngleStep);
    }

    // After 72 steps the angles face as they did at first but are 360 larger; the reset keeps them
    // from growing with each failed search.
    _angleThresholds = _initialAngleThresholds;
    if (!_stranded)
        LogError("chase: " + gameObject().Path() +
                 ": no flight point within 1 unit of the navigation mesh in a full circle; the runner stays where it is");
    // Holds back the message until a search succeeds and clears the flag, so a later stranding is
    // reported again.
    _stranded = true;
    return std::nullopt;
}

Routine FleeingRunner::SetDestinationPoint(Vector3 direction) {
    _rotateTween.Kill();
    _agent->speed = _initialMoveSpeed;
    _agent->SetIsStopped(false);
    _agent->SetDestination(direction);
    _angleThresholds = _initialAngleThresholds;
    // The remaining distance is not read for the first 0.3 s, so a value from before the new path
    // cannot end the leg at once.
    co_await Seconds(kLegStartTime);
    while (_agent->remainingDistance() > kArrivalDistance) co_await NextFrame();
    _agent->SetIsStopped(true);
    // The last act of this routine, so a routine started from here does not overlap the leg.
    CheckAfterLeg();
}

LT_REGISTER_COMPONENT(FleeingRunner, ConditionOutput) {
    field("_maxCheckDistance", &FleeingRunner::_maxCheckDistance).range(0, 100).unit("m")
        .doc("it flees from a chaser this close");
    field("_runawayAmount", &FleeingRunner::_runawayAmount).range(0, 100).unit("m").doc("length of one flight leg");
    field("_angleThresholds", &FleeingRunner::_angleThresholds).doc("yaw turns (degrees) of the two candidates");
    field("_chaserTransform", &FleeingRunner::_chaserTransform).doc("the player's character");
}

}  // namespace lifetrail
