#pragma once
// SegmentController: the level scene's singleton that knows which segment is played. Every
// segment start goes through SetCurrentSegment (interstitial check, joystick shown, previous
// segment kept, OnCurrentSegmentChange). FailSegment ends a life behind the closing wipe;
// RestartSegment re-creates a failed stage from its template behind the wipe, carrying the lives
// and the gates' next segments over.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/scene/material.h"
#include "platform/ui/floating_joystick.h"
#include "services/ads/ad_requests.h"
#include "shell/game.h"
#include "shell/scene_instance.h"

namespace lifetrail {

class Segment;
class SectionLoader;

class SegmentController : public Component, public GameplayPause {
    LT_REFLECT(SegmentController);

public:
    /// Raised after every change of the current segment.
    Event<Segment&> OnCurrentSegmentChange;
    /// Raised when a life ends through FailSegment.
    Event<Segment&> OnScenarioEnd;

    /// Absent before the first start.
    Ref<Segment> CurrentSegment() const { return _currentSegment; }
    /// Equal to the current segment during the level's first segment.
    Ref<Segment> PreviousSegment() const { return _previousSegment; }
    /// The scene's first on-screen joystick, found on the controller's first frame.
    Ref<FloatingJoystick> Joystick() const { return _joystick; }

    /// Called by Segment::SegmentStart only.
    void SetCurrentSegment(Segment& segment);
    /// Ends the current life: the stage ends (failed unless final), the wipe closes after delay.
    void FailSegment(float delay);
    void RestartSegment(std::string segmentTemplate, std::vector<Ref<SectionLoader>> sectionLoaders, Vector3 spawnPos,
                        int lifeCount);
    void OpenJoystick();
    void CloseJoystick();
    /// An interstitial holds the current stage's player while it shows.
    void PauseGameplay() override;
    void ResumeGameplay() override;

protected:
    void Awake() override;
    void Start() override;

private:
    Routine RestartRoutine(std::string segmentTemplate, std::vector<Ref<SectionLoader>> sectionLoaders, Vector3 spawnPos,
                           int lifeCount);

    std::shared_ptr<Material> _wipeMat;  // the circle wipe's shared material
    Ref<Segment> _currentSegment, _previousSegment;
    Ref<FloatingJoystick> _joystick;
};

}  // namespace lifetrail
