#pragma once
// WriteRenderTextureToSpriteScript: keeps a texture holding what a render texture last showed,
// copied every frame, and makes the sprite renderer on the same object draw it (a monitor showing
// what a second camera films).

#include <memory>

#include "platform/render/scene/sprite_renderer.h"
#include "platform/render/scene/texture.h"
#include "shell/game.h"

namespace lifetrail {

class WriteRenderTextureToSpriteScript : public Component {
    LT_REFLECT(WriteRenderTextureToSpriteScript);

public:
    /// The copy, made on the first frame with the render texture's size.
    const std::shared_ptr<Texture2D>& CopiedTexture() const { return _texture2D; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// The sprite renderer draws the whole copy, with the pivot and pixels per unit of the sprite
    /// it was given in the scene (the centre and 100 without one).
    void ShowCopy();

    std::shared_ptr<RenderTexture> _renderTexture;  // designer-set
    std::shared_ptr<Texture2D> _texture2D;
    Ref<SpriteRenderer> _spriteRenderer;  // on this object, found on creation
};

}  // namespace lifetrail
