/*
 * Swaps a shine material onto the object's Image while enabled and moves its band every frame from
 * real time. OnEnable saves the earlier material and starts the clock, Place sets the shader
 * values, and OnDisable restores the material.
 */
#include "platform/ui/image_shine.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/scene/material.h"
#include "platform/ui/image.h"

namespace lt {

// The band sweeps from just before the image (u + v/2 = -width) to just past it (1.5 + width).
constexpr float kSweepStart = 0.0f, kSweepLength = 1.5f;

void ImageShine::OnEnable() {
    Image* image = GetComponent<Image>();
    if (!image) {
        LogError("ui: ImageShine on '" + gameObject().Path() + "': there is no Image to shine on");
        return;
    }
    // Created once and reused each time the component is enabled again.
    if (!_shine) _shine = std::make_shared<Material>("ui_shine", "Shine");
    _previous = image->material();
    image->SetMaterial(_shine);
    _startedAt = Time::realtimeSinceStartup();
    Place();
}

void ImageShine::LateUpdate() { Place(); }

void ImageShine::OnDisable() {
    Image* image = GetComponent<Image>();
    // A material that someone else set in the meantime is left alone.
    if (image && image->material() == _shine) image->SetMaterial(_previous);
    _previous.reset();
    _position = -1;
}

void ImageShine::Place() {
    if (!_shine) return;
    // The floor avoids dividing by zero, and a period shorter than the sweep is raised to it.
    const float sweep = std::max(duration, 1e-3f);
    const float cycle = std::max(period, sweep);
    const float t = Repeat(static_cast<float>(Time::realtimeSinceStartup() - _startedAt), cycle) / sweep;
    // With the default values, 0.3 s gives t = 0.5 and position -0.15 + 0.5 * 1.8 = 0.75; from 0.6
    // s to 1.5 s the band waits at -1.15.
    _position = t <= 1.0f ? kSweepStart - width + t * (kSweepLength + 2 * width) : -1.0f - width;
    _shine->SetColor("_ShineColor", color);
    _shine->SetFloat("_ShineWidth", width);
    _shine->SetFloat("_ShinePosition", _position);
}

LT_REGISTER_COMPONENT(ImageShine, Component) {
    field("color", &ImageShine::color);
    field("width", &ImageShine::width);
    field("duration", &ImageShine::duration);
    field("period", &ImageShine::period);
}

}  // namespace lt
