/*
 * Draws a sprite's quad with the sprite's texture and this renderer's colour laid over the
 * material. Sprite and colour are read at each Render, so a change shows at the next draw without
 * touching a material.
 */
#include "platform/render/scene/sprite_renderer.h"

#include "platform/core/game_object.h"
#include "platform/data/reflect.h"

namespace lt {

SpriteRenderer::SpriteRenderer() : Renderer(DefaultMaterial()) {}

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() {
    // Built on the first call and then shared by every SpriteRenderer; material() gives a renderer
    // its own copy to change.
    static const std::shared_ptr<Material> shared = [] {
        auto material = std::make_shared<Material>("ui", "Sprite-Default");
        material->blend = gpu::BlendMode::Alpha;
        material->doubleSided = true;
        return material;
    }();
    return shared;
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Bounds(transform().position(), vec3::zero);
    return TransformBounds(sprite->mesh().bounds(), transform().localToWorldMatrix());
}

void SpriteRenderer::Render(const DrawContext& context) {
    if (!sprite) return;
    // Passed as overrides, these two values also win over the same names in the property block.
    ShaderProperties own;
    own.SetTexture("_BaseMap", sprite->texture());
    own.SetColor("_BaseColor", color);
    DrawMesh(context, sprite->mesh(), transform().localToWorldMatrix(), &own);
}

LT_REGISTER_COMPONENT(SpriteRenderer, Component) {
    field<Renderer::MaterialList>("materials", &SpriteRenderer::_materials);
    field("sprite", &SpriteRenderer::sprite);
    field("color", &SpriteRenderer::color);
}

}  // namespace lt
