/*
 * Keeps textures and their device copies in step, creating device objects only when a draw asks
 * for them. Texture2D counts changes to its CPU image and sends the pixels again when the device
 * copy is behind. RenderTexture makes its target on first use and remembers the context it lives
 * in, which lets ReadPixels work without being given one. Texture2D::ReadPixels joins the two by
 * copying a target's pixels back into a CPU image.
 */
#include "platform/render/scene/texture.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/data/reflect.h"

namespace lt {
namespace {

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); }

}  // namespace

Texture2D::Texture2D(int width, int height, Color fill)
    : _image(width, height, {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)}) {}

Texture2D::Texture2D(gpu::Image image) : _image(std::move(image)) {}

std::shared_ptr<Texture2D> Texture2D::Load(const std::filesystem::path& path) {
    std::string error;
    gpu::Image image = gpu::LoadPng(path, error);
    if (image.Empty()) {
        LogError(error);
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(std::move(image));
    texture->name = path.stem().string();
    return texture;
}

void Texture2D::SetImage(gpu::Image image) {
    _image = std::move(image);
    // Marks the device copy as stale; the pixels are sent at the next Upload, not here.
    ++_version;
}

bool Texture2D::ReadPixels(const RenderTexture& source) {
    gpu::Image pixels = source.ReadPixels();
    if (pixels.Empty()) {
        LogError("render: Texture2D '" + name + "': ReadPixels: render texture '" + source.name +
                 "' holds nothing to read (no rendering device, or nothing rendered into it yet)");
        // The old image and version stay, so the texture goes on showing what it had.
        return false;
    }
    SetImage(std::move(pixels));
    return true;
}

gpu::TextureHandle Texture2D::Upload(const std::shared_ptr<GpuContext>& context) const {
    gpu::TextureHandle handle = _gpu.On(context);
    if (handle && _uploadedVersion == _version) return handle;
    if (handle) {
        // On failure _uploadedVersion stays behind _version, so the next call tries again.
        if (!context->device.UpdateTexture(handle, _image)) return {};
    } else {
        handle = context->device.CreateTexture(_image, options);
        if (!handle) return {};
        _gpu.Set(context, handle);
    }
    _uploadedVersion = _version;
    return handle;
}

RenderTexture::RenderTexture(int width, int height) : _width(width), _height(height) { name = "RenderTexture"; }

void RenderTexture::SetSize(int width, int height) {
    _width = width;
    _height = height;
    // A refusal belonged to the old size, so the new one gets its own attempt.
    _refused = false;
    _gpu.Release();
}

gpu::RenderTargetHandle RenderTexture::Target(const std::shared_ptr<GpuContext>& context) const {
    if (gpu::RenderTargetHandle target = _gpu.On(context)) return target;
    if (_refused) return {};
    gpu::RenderTargetHandle target = context->device.CreateRenderTarget(_width, _height);
    if (!target) {
        // Without this, each later use would ask again and repeat the device's error line.
        _refused = true;
        return {};
    }
    _gpu.Set(context, target);
    // Held weakly, so a texture does not keep the context alive.
    _context = context;
    return target;
}

gpu::TextureHandle RenderTexture::Upload(const std::shared_ptr<GpuContext>& context) const {
    gpu::RenderTargetHandle target = Target(context);
    return target ? context->device.TargetTexture(target) : gpu::TextureHandle{};
}

gpu::Image RenderTexture::ReadPixels() const {
    auto context = _context.lock();
    gpu::RenderTargetHandle target = _gpu.On(context);
    return target ? context->device.ReadPixels(target) : gpu::Image{};
}

LT_REGISTER_RECORD(RenderTextureAsset) {
    field("width", &RenderTextureAsset::width);
    field("height", &RenderTextureAsset::height);
}

}  // namespace lt
