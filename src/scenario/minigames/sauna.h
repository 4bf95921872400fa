#pragma once
// Sauna: the fog rises over 1.5 x _time while the gauge needle turns the full 255 degrees in
// _time; the callback fires once more than 20 s have passed, whatever _time is.

#include <vector>

#include "platform/render/scene/particle_system.h"
#include "segments/condition_output.h"

namespace lifetrail {

class Sauna : public ConditionOutput {
    LT_REFLECT(Sauna);

public:
    void StartSauna();

private:
    Routine WaitAndCallBack();

    Ref<Transform> _degreeTransform;  // the gauge needle
    float _time = 0;                  // seconds of the needle's turn
    std::vector<Ref<ParticleSystem>> _fogParticles;
};

}  // namespace lifetrail
