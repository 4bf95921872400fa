#include "screens/write_render_texture_to_sprite_script.h"

namespace lifetrail {

void WriteRenderTextureToSpriteScript::Awake() { _spriteRenderer = GetComponent<SpriteRenderer>(); }

void WriteRenderTextureToSpriteScript::Start() {
    // RGBA, 8 bits a channel; textures here have no mipmaps.
    _texture2D = std::make_shared<Texture2D>(_renderTexture->width(), _renderTexture->height());
    ShowCopy();
}

void WriteRenderTextureToSpriteScript::ShowCopy() {
    SpriteRenderer* renderer = _spriteRenderer.Get();
    if (!renderer) return;
    // A sprite set in the scene gives the picture's pivot and size on screen.
    const std::shared_ptr<Sprite>& placeholder = renderer->sprite;
    const Vector2 pivot = placeholder ? placeholder->pivot() : Vector2(0.5f, 0.5f);
    const float pixelsPerUnit = placeholder ? placeholder->pixelsPerUnit() : 100;
    const Rect whole{0, 0, static_cast<float>(_texture2D->width()), static_cast<float>(_texture2D->height())};
    renderer->sprite = Sprite::Create(_texture2D, whole, pivot, pixelsPerUnit);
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
