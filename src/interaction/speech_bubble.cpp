#include "interaction/speech_bubble.h"

#include "platform/tween/tween.h"

namespace lifetrail {

void SpeechBubble::OpenBubble() {
    transform().SetLocalScale(Vector3(0.1f));
    Tween::Scale(transform(), vec3::one, 0.5f).SetEase(Ease::OutBack);
    _speechBubble->SetActive(true);
}

LT_REGISTER_COMPONENT(SpeechBubble, SegmentElement) {
    field("_speechBubble", &SpeechBubble::_speechBubble);
    field("_enableOnSegmentStart", &SpeechBubble::_enableOnSegmentStart);
    field("_disableOnSegmentEnd", &SpeechBubble::_disableOnSegmentEnd);
    method("OpenBubble", &SpeechBubble::OpenBubble);
    method("CloseBubble", &SpeechBubble::CloseBubble);
}

}  // namespace lifetrail
