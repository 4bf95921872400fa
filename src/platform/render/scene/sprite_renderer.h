#pragma once
// SpriteRenderer: draws its sprite at the object, tinted by its colour, alpha-blended with the
// shared sprite material (the "ui" shader) unless given another.

#include <memory>

#include "platform/data/reflect.h"
#include "platform/render/scene/renderer.h"
#include "platform/render/scene/sprite.h"
#include "platform/tween/tween_targets.h"

namespace lt {

/// A colour tween drives its colour.
class SpriteRenderer : public Renderer, public ColorTarget {
    LT_REFLECT(SpriteRenderer);

public:
    SpriteRenderer();

    std::shared_ptr<Sprite> sprite;  // null: nothing drawn
    Color color = Color::White();    // multiplies the sprite's pixels
    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    /// The material sprite renderers start with.
    static std::shared_ptr<Material> DefaultMaterial();

    Bounds bounds() const override;
    void Render(const DrawContext& context) override;
};

}  // namespace lt
