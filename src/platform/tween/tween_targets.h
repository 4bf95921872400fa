#pragma once
// What a tween can drive besides transforms and getter/setter pairs. Components implement these
// so that the game can tween them by name: images, text labels and sprites their colour,
// materials a colour property by name, rect transforms their anchored position and size.
// The implementing class must also be an engine Object: the tween checks that it is alive
// before every use.

#include <string_view>

#include "platform/core/math.h"

namespace lt {

/// Anything with one colour (a UI image, a text label, a sprite).
class ColorTarget {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

protected:
    ~ColorTarget() = default;
};

/// Anything with colours by property name (a material: "_Color", "_EmissionColor").
class ColorPropertyTarget {
public:
    virtual Color GetColor(std::string_view property) const = 0;
    virtual void SetColor(std::string_view property, Color color) = 0;

protected:
    ~ColorPropertyTarget() = default;
};

/// A UI rect: its anchored position and its size relative to the anchors.
class RectTarget {
public:
    virtual Vector2 GetAnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(Vector2 position) = 0;
    virtual Vector2 GetSizeDelta() const = 0;
    virtual void SetSizeDelta(Vector2 size) = 0;

protected:
    ~RectTarget() = default;
};

}  // namespace lt
