#pragma once
// CircleTransition: the circle wipe of a level scene. A black screen image whose wipe material
// paints black outside a circle around a world point: "_CenterX" / "_CenterY" place the centre in
// the image's normalised square, "_Radius" runs from 0 (all black) to 1 (nothing black). Opening
// runs 0 -> 1 after _delayBetweenWipe; closing 1 -> 0 after the caller's delay, and a closing wipe
// for a failed or final stage raises OnBlackScreenClose when done.
//
// The wipe material is one shared asset (CircleWipeMaterial): the segment controller closes it on
// creation and every wipe writes it, as in every level scene.

#include <memory>

#include "platform/render/scene/camera.h"
#include "platform/render/scene/material.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "segments/stage_screens.h"
#include "shell/game.h"
#include "shell/scene_instance.h"

namespace lifetrail {

class CircleTransition : public Component, public BlackScreen {
    LT_REFLECT(CircleTransition);

public:
    /// Raised when a closing wipe of a failed or final stage has finished.
    Event<> OnBlackScreenClose;

    /// Opening wipe of _duration seconds around openPoint.
    void OpenBlackScreen(Transform& openPoint, Camera& cam) override;
    void OpenBlackScreen(Transform& openPoint, Camera& cam, float duration) override;
    /// Closing wipe of _duration seconds around closePoint, after delay.
    void CloseBlackScreen(Transform& closePoint, Camera& cam, float delay, bool isSegmentFail) override;

protected:
    void Awake() override;

private:
    void InitializeBlackScreen(Transform& circlePoint, Camera& cam);
    Routine Transition(float duration, float beginRadius, float endRadius, float delay, bool isSegmentFail);

    float _duration = 0.5f;          // designer-set
    float _delayBetweenWipe = 0;     // designer-set
    Ref<Canvas> _parentCanvas;       // the nearest canvas above, found on creation
    Ref<Image> _blackScreenImage;    // the image on this object, found on creation
};

}  // namespace lifetrail
