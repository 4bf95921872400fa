#pragma once
// SpeechBubble: a bubble that pops open (0.5 s, OutBack, from a tenth of its size) and closes at
// once. With _enableOnSegmentStart it is closed on its first frame and opens when its segment
// starts (a level's first stage starts before its bubbles' first frame: one opened by then stays
// open); with _disableOnSegmentEnd it closes before its segment ends.
//
// An open bubble whose rectangle would leave the main camera's view (a speaker near the edge of
// the floor) is moved, within the camera's plane, just far enough to be read whole; it goes back
// to its own place as soon as it fits there again.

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
    void Awake() override;
    void Start() override {
        if (_enableOnSegmentStart && !_opened) CloseBubble();
    }
    void LateUpdate() override;

private:
    /// Where an open bubble must move, in world units, for its rectangle to lie in the view.
    Vector3 MoveIntoView() const;

    Ref<GameObject> _speechBubble;
    bool _enableOnSegmentStart = false;
    bool _disableOnSegmentEnd = false;

    Vector3 _ownPosition;  // the bubble's local position as placed, taken on creation
    bool _opened = false;  // opened at least once
};

}  // namespace lifetrail
