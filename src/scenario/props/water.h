#pragma once
// Water: a surface that is shrunk to a tenth before its segment starts and grows back to its
// authored scale in 1 s when the segment starts. The authored scale is also taken on creation: a
// stage that starts by itself has no before-start step.

#include "segments/segment_element.h"

namespace lifetrail {

class Water : public SegmentElement {
    LT_REFLECT(Water);

public:
    void SegmentBeforeStart() override;
    void SegmentStart() override;
    void SegmentBeforeEnd() override {}
    void SegmentEnd() override {}

protected:
    void Awake() override;

private:
    Vector3 _defaultScale{1, 1, 1};  // its authored local scale
};

}  // namespace lifetrail
