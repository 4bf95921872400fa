#pragma once
// SegmentElement: base of the components that follow their segment's four phases. The segment
// is the one on the root object of the element's hierarchy; the element is subscribed to its
// phase events exactly while it is enabled.

#include "shell/game.h"

namespace lifetrail {

class Segment;

class SegmentElement : public Component {
    LT_REFLECT(SegmentElement);

public:
    Ref<Segment> GetSegment() const { return _segment; }

    virtual void SegmentBeforeStart() = 0;
    virtual void SegmentStart() = 0;
    virtual void SegmentBeforeEnd() = 0;
    virtual void SegmentEnd() = 0;

protected:
    // Derived classes that replace these call the base first.
    void OnEnable() override;
    void OnDisable() override;
    void Awake() override;

    Ref<Segment> _segment;

private:
    void TaskOnBeforeStart() { SegmentBeforeStart(); }
    void TaskOnStart() { SegmentStart(); }
    void TaskOnBeforeEnd() { SegmentBeforeEnd(); }
    void TaskOnEnd() { SegmentEnd(); }
};

/// Fires its designer callback at every start of its segment.
class SegmentStartHandler : public SegmentElement {
    LT_REFLECT(SegmentStartHandler);

public:
    void SegmentBeforeStart() override {}
    void SegmentStart() override { _callback.Invoke(); }
    void SegmentBeforeEnd() override {}
    void SegmentEnd() override {}

private:
    DesignerCallback _callback;
};

}  // namespace lifetrail
