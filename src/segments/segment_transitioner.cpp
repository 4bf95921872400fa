/*
 * Hands over from one segment to another in two steps. StartTransition only sends the panel in;
 * the panel's completion callback then ends the old segment, starts the next one and sends the
 * panel out.
 */
#include "segments/segment_transitioner.h"

#include "shell/scene_instance.h"
#include "segments/segment.h"
#include "segments/stage_screens.h"

namespace lifetrail {

StageTransitionPanel& SegmentTransitioner::Panel() { return SceneInstance<StageTransitionPanel>::Require(*this); }

void SegmentTransitioner::StartTransition() {
    // The callback runs later, so it holds a checked reference: if this component is gone by then,
    // the switch is skipped.
    Ref<SegmentTransitioner> self = this;
    Panel().TransitionIn([self] {
        if (self) self->SwitchToNextSegment();
    }, 0);
}

void SegmentTransitioner::SwitchToNextSegment() {
    // The name is used only while the reference is empty, and the segment found is kept for later
    // calls.
    if (!_nextSegment) {
        GameObject& next = Required(GameObject::Find(_nextSegmentName), *this, "segment " + _nextSegmentName);
        _nextSegment = next.GetComponent<Segment>();
    }
    // The next stage's player takes over where the old one stands, so the old one goes there first.
    _currentSegment->SegmentPlayer()->transform().SetPosition(_nextSegment->SegmentPlayer()->transform().position());
    _currentSegment->SegmentBeforeEnd();
    _currentSegment->SegmentEnd();
    _nextSegment->SegmentBeforeStart(_nextSegment->transform().position());
    // Switched off before its exit routine runs, so it does not sink.
    _currentSegment->gameObject().SetActive(false);
    // No path build is asked for here, because SegmentBeforeStart rebuilds the paths once the join
    // point has arrived.
    _nextSegment->SegmentStart(false);
    Panel().TransitionOut(_delay);
}

LT_REGISTER_COMPONENT(SegmentTransitioner, Component) {
    field("_currentSegment", &SegmentTransitioner::_currentSegment).doc("the segment being left");
    field("_nextSegment", &SegmentTransitioner::_nextSegment).doc("may be left empty: then _nextSegmentName names it");
    field("_nextSegmentName", &SegmentTransitioner::_nextSegmentName);
    field("_delay", &SegmentTransitioner::_delay).range(0, 60).unit("s").doc("wait before the panel slides out again");
    method("StartTransition", &SegmentTransitioner::StartTransition);
}

}  // namespace lifetrail
