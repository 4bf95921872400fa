#pragma once
// Electrocute: a character gets a shock. 2 s after "ElectrocuteTrigger" its normal look gives way
// to its skeleton look, sparks fly, the skeleton shakes for _duration and _femaleObj blinks; the
// callback fires _callBackTime after the start, independently of the shock.

#include "platform/anim/animator.h"
#include "platform/render/scene/particle_system.h"
#include "segments/condition_output.h"

namespace lifetrail {

class Electrocute : public ConditionOutput {
    LT_REFLECT(Electrocute);

public:
    void StartAnimations();

private:
    Routine Shock();
    Routine WaitAndCallBack();

    float _duration = 0;       // seconds of shaking and blinking
    float _callBackTime = 0;   // seconds from the start to the callback
    Ref<GameObject> _defaultParent;   // the normal look
    Ref<GameObject> _skeletonParent;  // the skeleton look
    Ref<GameObject> _femaleObj;       // blinks during the shock
    Ref<ParticleSystem> _electrocuteParticle;
};

}  // namespace lifetrail
