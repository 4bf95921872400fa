#pragma once
// BlendShapeChanger: moves blend shape 0 of its object's skinned mesh towards a weight at the
// rate that would get there in _blendTime, adding to the weight as it is each frame. The end is
// not clamped, so it lands within one frame's step of the value, possibly past it.

#include "platform/render/scene/skinned_mesh_renderer.h"
#include "shell/game.h"

namespace lifetrail {

class BlendShapeChanger : public Component {
    LT_REFLECT(BlendShapeChanger);

public:
    void ChangeBlendShape(int toValue) { StartRoutine(Blend(toValue)); }

protected:
    void Awake() override { _skinnedMeshRenderer = GetComponent<SkinnedMeshRenderer>(); }

private:
    Routine Blend(int toValue);

    float _blendTime = 0.5f;
    Ref<SkinnedMeshRenderer> _skinnedMeshRenderer;  // on the same object
};

}  // namespace lifetrail
