#pragma once
// A sprite as UI images use it: a region of a texture. The texture belongs to the renderer; an
// empty sprite draws as plain colour.

#include <string>

#include "platform/core/math.h"
#include "platform/render/handles.h"

namespace lt {

struct UiSprite {
    std::string name;           // for log lines and scene files
    gpu::TextureHandle texture;
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    Vector2 pixelSize{0, 0};    // the region's size in pixels: aspect for preserveAspect
    bool operator==(const UiSprite&) const = default;
};

}  // namespace lt
