#pragma once
// SpeechBubble: a bubble that pops open (0.5 s, OutBack, from a tenth of its size) and closes at
// once. With _enableOnSegmentStart it is closed on its first frame and opens when its segment
// starts (a level's first stage starts before its bubbles' first frame: one opened by then stays
// open); with _disableOnSegmentEnd it closes before its segment ends.
//
// An open bubble is kept whole on screen, measured afresh from its own place every frame: one
// wider than the view (a speaker near the camera) shrinks to fit; one reaching into the top
// _clearTop of the screen (the HUD's stage card and counter) slides along the ground towards the
// camera, keeping its height above the floor, until it is below that band; one that would leave
// the view at a side or the bottom moves, within the camera's plane, just far enough.

#include "platform/render/scene/camera.h"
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
    /// The bubble's rectangle as the main camera sees it (viewport units), moved by `offset`;
    /// false when a corner is behind the camera.
    bool Seen(const Camera& camera, Vector3 offset, Vector2& low, Vector2& high) const;
    /// Shrinks the canvas of a bubble wider than the view to the view's width.
    void FitWidth(const Camera& camera);
    /// How far along the ground, towards the camera, the bubble slides to clear the top band.
    Vector3 SlideBelowTopBand(const Camera& camera) const;
    /// Where an open bubble must move, in world units, for its rectangle to lie in the view.
    Vector3 MoveIntoView(const Camera& camera) const;

    Ref<GameObject> _speechBubble;
    bool _enableOnSegmentStart = false;
    bool _disableOnSegmentEnd = false;

    float _clearTop = 0;  // fraction of the screen's height, from the top, the bubble keeps out of

    Vector3 _ownPosition;     // the bubble's local position as placed, taken on creation
    Vector3 _ownCanvasScale;  // the canvas's local scale as placed
    bool _opened = false;  // opened at least once
};

}  // namespace lifetrail
