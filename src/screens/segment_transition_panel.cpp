/*
 * Slides one image between the anchored position it had in Awake and _transitionImagePos.
 * TransitionIn activates the image at once and then moves it; TransitionOut moves it back and
 * deactivates it only on arrival.
 */
#include "screens/segment_transition_panel.h"

#include "shell/owned_tween.h"


namespace lifetrail {

// Has to be read before the first slide, as TransitionOut returns the image to this place.
void SegmentTransitionPanel::Awake() { _transitionImageInitialPos = _transitionImage->anchoredPosition(); }

void SegmentTransitionPanel::TransitionIn(std::function<void()> onComplete, float delay) {
    _transitionImage->gameObject().SetActive(true);
    // With a delay of 1 s and the default slide of 0.5 s, onComplete runs 1.5 s after the call.
    OwnedBy(*this, Tween::AnchoredPosition(*_transitionImage, _transitionImagePos, _transitionTime))
        .SetEase(Ease::Linear)
        .SetDelay(delay)
        .OnComplete([onComplete = std::move(onComplete)] {
            // Calling an empty std::function would throw.
            if (onComplete) onComplete();
        });
}

void SegmentTransitionPanel::TransitionOut(float delay) {
    Ref<GameObject> image = _transitionImage->gameObject();
    OwnedBy(*this, Tween::AnchoredPosition(*_transitionImage, _transitionImageInitialPos, _transitionTime))
        .SetEase(Ease::Linear)
        .SetDelay(delay)
        .OnComplete([image] {
            if (image) image->SetActive(false);
        });
}

LT_REGISTER_COMPONENT(SegmentTransitionPanel, Component) {
    field("_transitionImage", &SegmentTransitionPanel::_transitionImage);
    field("_transitionTime", &SegmentTransitionPanel::_transitionTime).range(0, 10).unit("s")
        .doc("one slide of the panel");
    field("_transitionImagePos", &SegmentTransitionPanel::_transitionImagePos)
        .doc("anchored position covering the screen");
}

}  // namespace lifetrail
