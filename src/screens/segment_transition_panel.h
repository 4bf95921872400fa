#pragma once
// SegmentTransitionPanel: the image that slides over the screen while a designer-triggered switch
// puts the next segment in place (SegmentTransitioner), and slides back out once it has started.

#include <functional>

#include "platform/ui/rect_transform.h"
#include "segments/stage_screens.h"
#include "shell/game.h"

namespace lifetrail {

class SegmentTransitionPanel : public Component, public StageTransitionPanel {
    LT_REFLECT(SegmentTransitionPanel);

public:
    /// Shows the image and, after delay, slides it over the screen; onComplete (may be empty) runs
    /// when it covers the screen.
    void TransitionIn(std::function<void()> onComplete, float delay) override;
    /// After delay, slides the image back out of view and hides it.
    void TransitionOut(float delay) override;

protected:
    void Awake() override;

private:
    Ref<RectTransform> _transitionImage;
    float _transitionTime = 0.5f;                // seconds per slide
    Vector2 _transitionImagePos{0, 0};           // anchored position covering the screen
    Vector2 _transitionImageInitialPos{0, 0};    // out of view; captured on creation
};

}  // namespace lifetrail
