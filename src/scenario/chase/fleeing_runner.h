#pragma once
// FleeingRunner: what the tag game's TagRunner and the robber game's RobberRunner share. A runner
// flees its chaser in legs: each leg runs _runawayAmount units to a flight point beside the
// direction away from the chaser (turned by each of _angleThresholds), stops within 1.3 units of
// it and lets the kind decide what comes next.
//
// A flight point must lie within 1.0 unit of the navigation mesh. When neither candidate does,
// both angles turn 5 degrees further and the search goes on; after a full circle (72 tries) with
// none, the runner stays where it is until its next check, and says so once.

#include <optional>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/tween/tween.h"
#include "segments/condition_output.h"

namespace lifetrail {

class FleeingRunner : public ConditionOutput {
    LT_REFLECT(FleeingRunner);

protected:
    void Awake() override;
    /// Takes the authored speed and angles the legs start from.
    void Start() override;
    /// "Blend" follows the agent's actual speed.
    void Update() override;

    /// The chaser is within the flee radius (equality included).
    bool ChaserIsNear() const;
    /// A point to flee to, or none after a full circle of tries.
    std::optional<Vector3> GetRandomDirection();
    /// One flight leg to the world point `direction`, then the kind's next check.
    Routine SetDestinationPoint(Vector3 direction);
    /// What the kind does once a leg has ended.
    virtual void CheckAfterLeg() = 0;

    float _maxCheckDistance = 0;           // flee radius
    float _runawayAmount = 0;              // length of one leg
    Vector2 _angleThresholds{0, 0};        // yaw turns (degrees) of the two candidates
    Ref<Transform> _chaserTransform;       // the player's character

    Ref<NavMeshAgent> _agent;   // on its own object
    Ref<Animator> _animator;    // on its own object
    float _initialMoveSpeed = 0;
    Vector2 _initialAngleThresholds{0, 0};
    Tween _rotateTween;         // may be empty

private:
    std::vector<Vector3> _movePoints;   // reused by every search
    std::vector<Vector3> _validPoints;
    bool _stranded = false;             // the last search found nothing
};

}  // namespace lifetrail
