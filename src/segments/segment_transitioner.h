#pragma once
// SegmentTransitioner: a designer-triggered switch from one segment to another behind the sliding
// transition panel. The old stage ends without sinking (it is switched off at once), the next one
// starts where the old player stood, and the panel slides out _delay seconds later.

#include <string>

#include "shell/game.h"

namespace lifetrail {

class Segment;
class StageTransitionPanel;

class SegmentTransitioner : public Component {
    LT_REFLECT(SegmentTransitioner);

public:
    /// Slides the panel in; the switch runs once it covers the screen.
    void StartTransition();

private:
    void SwitchToNextSegment();
    StageTransitionPanel& Panel();

    Ref<Segment> _currentSegment;  // the segment being left
    Ref<Segment> _nextSegment;     // may be left empty: then _nextSegmentName names it
    std::string _nextSegmentName;
    float _delay = 0;              // seconds before the panel slides out again
};

}  // namespace lifetrail
