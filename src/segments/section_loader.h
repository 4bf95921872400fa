#pragma once
// SectionLoader: a gate at the exit of a segment, leading to the next one.
//   shut (as authored)  its nav obstacle carves the way shut, waypoint markers off
//   OpenGate            obstacle off, door turns -90 degrees about y in 1 s (InOutBack), the next
//                       segment is shown and slides its join point onto the port point, markers on
//   player enters       the segment ends, obstacle on, door turns +90 degrees in 0.8 s and then the
//                       next segment starts; the life-report entry is sent, the segments behind
//                       the sibling gates leave, markers off
// The turns are relative to the door's angles at the call. Nothing prevents repeating either.

#include <vector>

#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/ui/waypoint_indicator.h"
#include "segments/life_reporter.h"
#include "segments/segment_element.h"

namespace lifetrail {

class SectionLoader : public SegmentElement {
    LT_REFLECT(SectionLoader);

public:
    void OpenGate();
    Ref<Segment> NextSegment() const { return _nextSegment; }
    void SetNextSegment(Ref<Segment> segment) { _nextSegment = segment; }

    void SegmentBeforeStart() override {}
    void SegmentStart() override {}
    void SegmentBeforeEnd() override {}
    void SegmentEnd() override {}

protected:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void PassGate();
    void CloseGate();
    void SetIndicatorsEnabled(bool enabled);

    Ref<Segment> _nextSegment;  // may be empty: the gate leads nowhere
    Ref<Transform> _gateTransform, _portPoint;
    std::vector<Ref<SectionLoader>> _siblingLoaders;

    // Found on creation.
    Ref<NavMeshObstacle> _gateObstacle;
    std::vector<Ref<WaypointIndicator>> _waypointIndicators;
    Ref<LifeReporter> _lifeReporter;
};

}  // namespace lifetrail
