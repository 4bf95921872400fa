#pragma once
// PlayerAgeCounter: the character's age on a label that travels with it. At its segment's start
// it counts from the previous stage's age to this one's over _ageCountTime ("AGE: {0}"), then
// 0.2 s later switches its object off for the rest of the segment. The label keeps the world
// rotation it had on its first frame, so it never turns with the character.

#include "platform/ui/text.h"
#include "segments/segment_element.h"

namespace lifetrail {

class PlayerAgeCounter : public SegmentElement {
    LT_REFLECT(PlayerAgeCounter);

public:
    void CountAge();

    void SegmentBeforeStart() override;
    void SegmentStart() override;
    void SegmentBeforeEnd() override {}
    void SegmentEnd() override {}

protected:
    void Start() override;
    // After the per-frame steps, so the character's turn of this frame is undone too.
    void LateUpdate() override;

private:
    Routine CountAgeRoutine(int from, int to);

    float _ageCountTime = 1;
    Ref<Text> _ageText;

    Quaternion _initialRotation{1, 0, 0, 0};
    int _countedAge = 0;
};

}  // namespace lifetrail
