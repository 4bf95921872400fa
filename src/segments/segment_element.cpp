/*
 * Connects a component to the phase events of the segment at the top of its hierarchy, and
 * disconnects it again. Awake finds the segment, OnEnable relies on that result, and the private
 * handlers pass each event to the derived class.
 */
#include "segments/segment_element.h"

#include "segments/segment.h"

namespace lifetrail {

// The root must carry a Segment, since OnEnable uses the reference without a check.
void SegmentElement::Awake() { _segment = transform().root().GetComponent<Segment>(); }

void SegmentElement::OnEnable() {
    Segment& segment = *_segment;
    segment.OnBeforeStart.Add(this, &SegmentElement::TaskOnBeforeStart);
    segment.OnStart.Add(this, &SegmentElement::TaskOnStart);
    segment.OnBeforeEnd.Add(this, &SegmentElement::TaskOnBeforeEnd);
    segment.OnEnd.Add(this, &SegmentElement::TaskOnEnd);
}

void SegmentElement::OnDisable() {
    // A segment destroyed with its elements has nothing left to unsubscribe from.
    Segment* segment = _segment.Get();
    if (!segment) return;
    // These pairs mirror OnEnable; one left out would go on calling a disabled element.
    segment->OnBeforeStart.Remove(this, &SegmentElement::TaskOnBeforeStart);
    segment->OnStart.Remove(this, &SegmentElement::TaskOnStart);
    segment->OnBeforeEnd.Remove(this, &SegmentElement::TaskOnBeforeEnd);
    segment->OnEnd.Remove(this, &SegmentElement::TaskOnEnd);
}

LT_REGISTER_COMPONENT(SegmentStartHandler, SegmentElement) { field("_callback", &SegmentStartHandler::_callback); }

}  // namespace lifetrail
