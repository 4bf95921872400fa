/*
 * Each call starts a routine that steps the weight by a fixed rate, frame by frame, until its own
 * clock passes _blendTime.
 */
#include "interaction/blend_shape_changer.h"

namespace lifetrail {

Routine BlendShapeChanger::Blend(int toValue) {
    // Weight per second, worked out once at the start: from 20 to 80 in 0.5 s gives 120, so a
    // frame of 0.02 s adds 2.4.
    const float rate = (static_cast<float>(toValue) - _skinnedMeshRenderer->GetBlendShapeWeight(0)) / _blendTime;
    float elapsed = 0;
    while (elapsed <= _blendTime) {
        const float dt = Time::deltaTime();
        elapsed += dt;
        SkinnedMeshRenderer& mesh = *_skinnedMeshRenderer;
        mesh.SetBlendShapeWeight(0, mesh.GetBlendShapeWeight(0) + rate * dt);
        co_await NextFrame();
    }
}

LT_REGISTER_COMPONENT(BlendShapeChanger, Component) {
    field("_blendTime", &BlendShapeChanger::_blendTime).range(0, 10).unit("s").doc("time to reach the new weight");
    method("ChangeBlendShape", &BlendShapeChanger::ChangeBlendShape);
}

}  // namespace lifetrail
