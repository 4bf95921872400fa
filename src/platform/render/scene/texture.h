#pragma once
// Textures a material can name: Texture2D (pixels kept on the CPU, uploaded when used after a
// change) and RenderTexture (a camera draws into it; its colour is a texture elsewhere).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/data/field_codec.h"
#include "platform/render/image.h"
#include "platform/render/scene/gpu_context.h"

namespace lt {

class Texture {
public:
    virtual ~Texture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// The device's texture, uploaded as needed; null when there is none to give.
    virtual gpu::TextureHandle Upload(const std::shared_ptr<GpuContext>& context) const = 0;

    std::string name = "Texture";
};

class RenderTexture;

class Texture2D final : public Texture {
public:
    /// width x height of one colour.
    Texture2D(int width, int height, Color fill = Color::White());
    explicit Texture2D(gpu::Image image);
    /// A PNG file; null and an error line when it cannot be read.
    static std::shared_ptr<Texture2D> Load(const std::filesystem::path& path);

    int width() const override { return _image.width; }
    int height() const override { return _image.height; }
    const gpu::Image& image() const { return _image; }
    void SetImage(gpu::Image image);
    /// Takes what the render texture holds (its last rendered frame). False with an error line
    /// when there is nothing to read: no device, or nothing rendered into it yet.
    bool ReadPixels(const RenderTexture& source);

    gpu::TextureOptions options;  // filter and wrap; read at the first upload

    gpu::TextureHandle Upload(const std::shared_ptr<GpuContext>& context) const override;

private:
    gpu::Image _image;
    uint64_t _version = 1;
    mutable uint64_t _uploadedVersion = 0;
    mutable GpuResource<gpu::TextureHandle> _gpu;
};

class RenderTexture final : public Texture {
public:
    /// Any size the device accepts (up to gpu::kMaxTextureSize a side); a size it refuses leaves
    /// the texture without a target (its camera draws nothing, with an error line from the device).
    RenderTexture(int width, int height);

    int width() const override { return _width; }
    int height() const override { return _height; }
    /// Frees the old target; the next use makes one of the new size.
    void SetSize(int width, int height);

    /// The device's target, made on first use; null when the device refuses the size.
    gpu::RenderTargetHandle Target(const std::shared_ptr<GpuContext>& context) const;
    gpu::TextureHandle Upload(const std::shared_ptr<GpuContext>& context) const override;
    /// The pixels last rendered (bottom row first); empty without a device or before any rendering.
    gpu::Image ReadPixels() const;

private:
    int _width, _height;
    mutable std::weak_ptr<GpuContext> _context;  // where the target lives, for ReadPixels
    mutable bool _refused = false;               // the device refused the size: ask once
    mutable GpuResource<gpu::RenderTargetHandle> _gpu;
};

/// In files a PNG file, { "asset": "textures/wood.png" }, or null. Every field naming the file
/// shares one texture.
template <>
struct FieldCodec<std::shared_ptr<Texture2D>> : PlainCodec {
    static void Read(const DataNode& node, std::shared_ptr<Texture2D>& value, ReadContext& context);
};

/// In files a PNG file ({ "asset": "textures/wood.png" }, a Texture2D) or a RenderTextureAsset
/// file ({ "asset": "textures/board.json" }, a RenderTexture), or null; shared as those are.
template <>
struct FieldCodec<std::shared_ptr<Texture>> : PlainCodec {
    static void Read(const DataNode& node, std::shared_ptr<Texture>& value, ReadContext& context);
};

/// The file a render texture is read from: { "type": "RenderTextureAsset", "width": 828, "height": 1792 }.
struct RenderTextureAsset {
    int width = 256, height = 256;
};

/// In files a RenderTextureAsset file, { "asset": "textures/board.json" }, or null. Every field
/// naming the file shares one render texture, so a camera draws into what an image shows.
template <>
struct FieldCodec<std::shared_ptr<RenderTexture>> : PlainCodec {
    static void Read(const DataNode& node, std::shared_ptr<RenderTexture>& value, ReadContext& context);
};

}  // namespace lt
