#pragma once
// SpriteRenderer: draws its sprite at the object, tinted by its colour, alpha-blended with the
// shared sprite material (the "ui" shader) unless given another.

#include <memory>

#include "platform/render/scene/renderer.h"
#include "platform/render/scene/sprite.h"

namespace lt {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    std::shared_ptr<Sprite> sprite;  // null: nothing drawn
    Color color = Color::White();    // multiplies the sprite's pixels

    /// The material sprite renderers start with.
    static std::shared_ptr<Material> DefaultMaterial();

    Bounds bounds() const override;
    void Render(const DrawContext& context) override;
};

}  // namespace lt
