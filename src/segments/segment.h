#pragma once
// Segment: one stage of the character's life, on the root object of everything that belongs to
// it. Four phases, each announced by an event:
//   before start  shown (children activated), tick icon on, slides its join point onto a port
//                 point in 1 s, then its paths are rebuilt
//   start         current segment of the level (start analytics unless it is a restart's copy)
//   before end    kept out of later path builds
//   end           end analytics, then the exit routine: 0.8 s later it sinks 12 units in 0.5 s
//                 and is deactivated (the final stage instead waits 2 s and the end screen's wipe)
// Nothing guards against repeated calls: each call performs its steps again.
//
// Scene requirements: a SegmentController, a TickIcon, a CounterEnabler, a GameManager with its
// connectivity checker and the end screen; on the segment's own object an EventTransferObject, a
// ResourceManager, a PathBaker and a NavMeshModifier. A missing one stops the phase where it is
// first used.

#include <string>
#include <vector>

#include "platform/nav/nav_mesh_source.h"
#include "segments/segment_data_so.h"
#include "segments/stage_player.h"
#include "shell/game.h"

namespace lifetrail {

class EventTransferObject;
class PathBaker;
class ResourceManager;
class SectionLoader;

class Segment : public Component {
    LT_REFLECT(Segment);

public:
    Event<> OnBeforeStart, OnStart, OnBeforeEnd, OnEnd;

    float SegmentStartTime = 0;     // scaled seconds, set by SegmentStart
    Ref<Transform> SegmentJoinPoint;  // placed on the previous gate's port point
    bool IsCloneSegment = true;     // false on the segments placed in the level scene
    bool IsFinalSegment = false;    // its end always counts as completed
    bool IsFailed = false;          // set by SegmentController::FailSegment, never cleared

    // ---- Phases ----
    /// Shows the segment, announces before-start, shows the tick icon and slides the join point
    /// onto portPoint in 1 s; the paths are rebuilt when it is there.
    void SegmentBeforeStart(Vector3 portPoint);
    /// Shows the segment and announces before-start, without moving it (a restart's copy).
    void SegmentBeforeStart();
    void SegmentStart(bool bakePath);
    void SegmentBeforeEnd();
    void SegmentEnd();
    /// Starts the exit routine only (the other branches' segments when a gate is passed).
    void HideSiblingSegment();

    // ---- Restart ----
    /// After delay seconds, asks the controller to re-create this stage from its template.
    void RestartSegment(float delay);
    /// Re-links this copy's gates to the next segments of the failed segment's gates, by
    /// position in hierarchy order. Gates beyond the failed segment's count are an authoring
    /// error: one error line, and they keep their template's next segments.
    void SetSectionLoaders(const std::vector<Ref<SectionLoader>>& sectionLoaders);

    void BakeMesh();
    /// Advances the HUD's counter, for the stage's own wiring: a stage made again from its
    /// template keeps counting (a scene's links to the frame are not part of the template).
    void SetCounterText(int amount);
    float GetSegmentDuration(float time) const { return time - SegmentStartTime; }

    // ---- Names ----
    /// The object's name up to the first "(": copies keep their template's name.
    std::string GetSegmentName() const;
    /// "Order" + current level + "_" + active scene + "_" + segment name, evaluated at each use.
    std::string GetSegmentTag() const;
    std::string SegmentName() const { return GetSegmentName(); }
    std::string SegmentTag() const { return GetSegmentTag(); }

    Ref<EventTransferObject> EventTransferObj() const { return _eventTransferObj; }
    Ref<ResourceManager> GetResourceManager() const { return _resourceManager; }
    Ref<StagePlayer> SegmentPlayer() const { return _segmentPlayer; }
    /// The player changer hands the stage to another character.
    void SetSegmentPlayer(Ref<StagePlayer> player) { _segmentPlayer = player; }
    const SegmentDataSO& SegmentData() const { return *_segmentData; }
    const std::vector<Ref<SectionLoader>>& SectionLoaders() const { return _sectionLoaders; }
    /// Content path of the template a failed copy is re-created from.
    const std::string& SegmentTemplate() const { return _segmentTemplate; }
    void SetSegmentTemplate(std::string path) { _segmentTemplate = std::move(path); }

protected:
    void Awake() override;
    void Start() override;

private:
    Routine ExitRoutine();
    Routine WaitAndRestartSegment(float delay);
    void SetChildrenActive(bool active);

    Asset<SegmentDataSO> _segmentData;
    Ref<StagePlayer> _segmentPlayer;
    bool _InitializeAtStart = false;
    std::string _segmentTemplate;
    std::vector<Ref<SectionLoader>> _sectionLoaders;
    bool _doHaveCounter = false;  // the stage shows the on-screen counter
    int _maxCounter = 0;

    // Found on the segment's own object on creation.
    Ref<EventTransferObject> _eventTransferObj;
    Ref<ResourceManager> _resourceManager;
    Ref<PathBaker> _pathBaker;
    Ref<NavMeshModifier> _pathModifier;
};

}  // namespace lifetrail
