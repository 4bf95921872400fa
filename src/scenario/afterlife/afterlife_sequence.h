#pragma once
// AfterLifeSequence: the character's afterlife that closes every level, on the afterlife camera's
// object. The closing wipe that ends the scenario starts it: the afterlife camera takes over,
// the wipe opens onto the graveyard, and either a grave stone drops into place (ordinary ending)
// or the ghost already stands there and waves (special ending); then the hub's
// OnAfterLifeSequenceLoad starts the end screen's life report. When the report is complete the ghost fades in, grows a
// halo (heaven) or devil horns (hell) and rises or sinks; or, in the special ending, it dances.
// OnAfterLifeCompleted then shows the end screen's buttons.
//
// Ordinary timeline from StartAfterLifeSequence: the stone falls 1.5 s .. 2.2 s and shakes to
// 2.5 s (load event). From CreateGhost: fade-in 0.3 s .. 1.3 s, accessory 1.3 s .. 2.6 s, pause to
// 3.1 s, rise or descent to 4.1 s (completed event).

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_curve.h"
#include "platform/render/scene/camera.h"
#include "platform/render/scene/material.h"
#include "segments/segment_data_so.h"
#include "shell/game.h"
#include "shell/scene_instance.h"

namespace lifetrail {

class AfterLifeSequence : public Component {
    LT_REFLECT(AfterLifeSequence);

public:
    /// The OnBlackScreenClose handler: shows the afterlife scene.
    void StartAfterLifeSequence();
    /// The OnLifeReportsCompleted handler: the ghost appears (ordinary) or dances (special).
    void CreateGhost();

    /// The instantiated ghost; null until it exists.
    Ref<Transform> GhostTransform() const { return _ghostTransform; }

protected:
    void Start() override;

private:
    std::vector<Subscription> _subscriptions;  // handlers that end with this component
    void CreateHeadAccessory();
    void SpawnGhost();
    Routine SpecialEndingRoutine();

    bool _isSpecial = false;               // no grave stone, no accessory; the ghost waves and dances
    Ref<Transform> _blackScreenOpenPoint;  // the wipe opens around it
    Ref<Transform> _ghostSpawnPoint;
    Ref<Transform> _graveStoneTransform;
    std::shared_ptr<Material> _ghostMat, _ghostMat2;  // the ghost templates' materials, faded in
    Color _color = Color::White();         // what the ghost materials fade to
    std::string _halo;                     // template of the heaven accessory
    std::string _devilHorns;               // template of the hell accessory
    Ref<GameObject> _heavenLight, _hellLight;
    Ref<Camera> _gamePlayCam;
    AnimationCurve _animationCurve;        // ease of the final rise or descent

    Ref<Camera> _afterLifeCam;             // the camera on this object, taken on the first frame
    SegmentDataSO _currentSegmentData;     // of the segment current when the sequence started
    Ref<Transform> _ghostTransform;
};

}  // namespace lifetrail
