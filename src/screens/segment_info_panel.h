#pragma once
// SegmentInfoPanel: the heads-up panel of the current stage (portrait, age, objective). On every
// segment change it pops up, swaps portrait and objective, counts the age from the last stage's
// to the new one and shrinks back; it hides when the life's scenario ends.

#include <optional>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "segments/segment_data_so.h"
#include "shell/game.h"

namespace lifetrail {

class Segment;

class SegmentInfoPanel : public Component {
    LT_REFLECT(SegmentInfoPanel);

public:
    /// The segment controller's OnCurrentSegmentChange.
    void ChangeSegmentInfo(Segment& segment);
    /// The segment controller's OnScenarioEnd; the argument is ignored.
    void HideSelf(Segment& dummy);

protected:
    void Awake() override;

private:
    std::vector<Subscription> _subscriptions;  // handlers that end with this component
    Routine WaitAndChangeSegmentInfo(Ref<Segment> segment);
    Routine CountToNewAgeInSeconds(int from, int to);

    Ref<RectTransform> _containerRect;
    Ref<Image> _avatar;
    Ref<Text> _ageText;
    Ref<Text> _objectiveText;
    float _startDelay = 0;      // seconds before the panel reacts to a change
    float _scaleAmount = 1.2f;  // the container's scale while the information changes
    float _scaleDuration = 0.3f;  // the pop's length, and the wait before the age counts
    float _ageCountTime = 1;    // seconds of the age count
    // The data shown now; empty until the first change. A copy: only its age is read later.
    std::optional<SegmentDataSO> _currentSegmentData;
};

}  // namespace lifetrail
