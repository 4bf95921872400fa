#pragma once
// LevelEndPanel: the end-of-level screen. Here only what the segments read of it: the length of
// the opening wipe that follows a life's end, which the final stage waits out before it hides.

#include "shell/game.h"

namespace lifetrail {

class LevelEndPanel : public Component {
    LT_REFLECT(LevelEndPanel);

public:
    /// The last LevelEndPanel created; null before one is.
    static Ref<LevelEndPanel> Instance() { return s_instance; }

    float CircleTransitionTime = 0.5f;  // seconds of the afterlife's opening wipe

protected:
    void Awake() override;

private:
    static Ref<LevelEndPanel> s_instance;
    static const bool kInstanceReset;  // a new engine starts without one
};

}  // namespace lifetrail
