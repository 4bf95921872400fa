#pragma once
// AnimationMaskChanger: raises an animation layer to full weight, and with _maskTime > 0 lets it
// fade to 0 over 1 s after _maskTime seconds. SetWeight and SetWeightConst cancel a fade in
// progress; ResetWeight does not (the fade writes its value again on the next frame).

#include "platform/anim/animator.h"
#include "shell/game.h"

namespace lifetrail {

class AnimationMaskChanger : public Component {
    LT_REFLECT(AnimationMaskChanger);

public:
    void SetWeight();
    void SetWeightConst();
    void ResetWeight() { _animator->SetLayerWeight(_layerIndex, 0); }

protected:
    void Awake() override { _animator = GetComponent<Animator>(); }

private:
    float _maskTime = 0;
    int _layerIndex = 1;
    Ref<Animator> _animator;  // on the same object
};

}  // namespace lifetrail
