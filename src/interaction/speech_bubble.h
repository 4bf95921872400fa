#pragma once
// SpeechBubble: a bubble that pops open (0.5 s, OutBack, from a tenth of its size) and closes at
// once. With _enableOnSegmentStart it is closed on its first frame and opens when its segment
// starts; with _disableOnSegmentEnd it closes before its segment ends.

#include "segments/segment_element.h"

namespace lifetrail {

class SpeechBubble : public SegmentElement {
    LT_REFLECT(SpeechBubble);

public:
    void OpenBubble();
    void CloseBubble() { _speechBubble->SetActive(false); }

    void SegmentBeforeStart() override {}
    void SegmentStart() override {
        if (_enableOnSegmentStart) OpenBubble();
    }
    void SegmentBeforeEnd() override {
        if (_disableOnSegmentEnd) CloseBubble();
    }
    void SegmentEnd() override {}

protected:
    void Start() override {
        if (_enableOnSegmentStart) CloseBubble();
    }

private:
    Ref<GameObject> _speechBubble;
    bool _enableOnSegmentStart = false;
    bool _disableOnSegmentEnd = false;
};

}  // namespace lifetrail
