#include "screens/write_render_texture_to_sprite_script.h"

namespace lifetrail {

void WriteRenderTextureToSpriteScript::Awake() { _spriteRenderer = GetComponent<SpriteRenderer>(); }

void WriteRenderTextureToSpriteScript::Start() {
    // RGBA, 8 bits a channel; textures here have no mipmaps.
    _texture2D = std::make_shared<Texture2D>(_renderTexture->width(), _renderTexture->height());
}

void WriteRenderTextureToSpriteScript::Update() {
    // Nothing rendered yet (or no device): the copy keeps what it last held.
    gpu::Image pixels = _renderTexture->ReadPixels();
    if (!pixels.Empty()) _texture2D->SetImage(std::move(pixels));
}

LT_REGISTER_COMPONENT(WriteRenderTextureToSpriteScript, Component) {
    field("_renderTexture", &WriteRenderTextureToSpriteScript::_renderTexture);
}

}  // namespace lifetrail
