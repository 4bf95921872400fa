#pragma once
// What the segment framework asks of the screens above it, as narrow interfaces the screens fill
// in and find through SceneInstance: the circle wipe, the sliding transition panel, the tick mark
// of a finished stage and the end screen's wipe time.

#include <functional>
#include <memory>

#include "platform/render/scene/camera.h"
#include "platform/render/scene/material.h"
#include "shell/scene_instance.h"

namespace lifetrail {

/// The material of the circle wipe's black screen (shader "circle_wipe"), shared by every scene:
/// the segment controller closes it on creation, the wipe draws it.
const std::shared_ptr<Material>& CircleWipeMaterial();

/// The circle wipe (CircleTransition): opens around a point, closes around one after a delay.
class BlackScreen {
public:
    virtual ~BlackScreen() = default;
    virtual void OpenBlackScreen(Transform& openPoint, Camera& cam) = 0;
    virtual void OpenBlackScreen(Transform& openPoint, Camera& cam, float duration) = 0;
    virtual void CloseBlackScreen(Transform& closePoint, Camera& cam, float delay, bool isSegmentFail) = 0;
};

/// The panel that covers the screen while a designer-triggered switch puts the next stage in place.
class StageTransitionPanel {
public:
    virtual ~StageTransitionPanel() = default;
    virtual void TransitionIn(std::function<void()> onComplete, float delay) = 0;
    virtual void TransitionOut(float delay) = 0;
};

/// The tick mark that tells a finished stage (TickIcon; the last one created counts).
class StageTick {
public:
    static constexpr InstanceRule kInstanceRule = InstanceRule::LastKept;
    virtual ~StageTick() = default;
    virtual void ShowTick() = 0;
};

/// The end screen as the final stage waits for it (LevelEndPanel; the last one created counts).
class StageEndScreen {
public:
    static constexpr InstanceRule kInstanceRule = InstanceRule::LastKept;
    virtual ~StageEndScreen() = default;
    /// Seconds of the afterlife's opening wipe.
    virtual float WipeSeconds() const = 0;
};

}  // namespace lifetrail
