#pragma once
// Projects through the renderer's main camera of the moment (the first enabled camera tagged
// "MainCamera"), so waypoint markers follow whichever camera is main. Install it once:
//   lt::UiSystem::Current().SetWorldProjector(std::make_shared<lt::MainCameraProjector>());

#include "platform/ui/screen_projector.h"

namespace lt {

class MainCameraProjector final : public ScreenProjector {
public:
    Vector3 WorldToScreenPoint(Vector3 world) const override;
    Vector2 screenSize() const override;
    bool ready() const override;
};

}  // namespace lt
