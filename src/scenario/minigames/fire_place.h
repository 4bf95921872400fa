#pragma once
// FirePlace: a fire that shrinks while its water object stays in its trigger volume and goes out
// after _timeToExtinguish seconds of contact in all (leaving and coming back keeps the progress).
// It goes out in the first physics step that finds its local x scale at most 0.1, an absolute
// size: its collider goes off, the callback fires, the flames stop and it shrinks away in 0.5 s.

#include "platform/render/scene/particle_system.h"
#include "segments/condition_output.h"

namespace lifetrail {

class FirePlace : public ConditionOutput {
    LT_REFLECT(FirePlace);

protected:
    void Awake() override { _particle = GetComponent<ParticleSystem>(); }
    void Start() override { _defaultScale = transform().localScale(); }
    void OnTriggerStay(Collider& other) override;

private:
    void Extinguish();

    Ref<GameObject> _waterObject;   // the only object that puts the fire out
    float _timeToExtinguish = 5;    // seconds of contact
    Ref<ParticleSystem> _particle;  // on its own object
    float _elapsedTime = 0;
    Vector3 _defaultScale{1, 1, 1}; // local scale on the first frame
};

}  // namespace lifetrail
