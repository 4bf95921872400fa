// How scene and asset files name render assets: primitive meshes, PNG textures and sprites,
// render textures and materials. Files are read once per engine and shared by every field that
// names them.

#include <typeindex>
#include <unordered_map>

#include "platform/data/content_library.h"
#include "platform/data/data_error.h"
#include "platform/data/reflect.h"
#include "platform/render/scene/material.h"
#include "platform/render/scene/mesh.h"
#include "platform/render/scene/mesh_parts.h"
#include "platform/render/scene/sprite.h"
#include "platform/render/scene/texture.h"

namespace lt {
namespace {

/// What has been read, by kind and resolved path.
struct RenderFiles final : EngineSystem {
    static constexpr int kOrder = 0;
    // Strong references: what has been read stays alive here even when no field holds it any more.
    // A shared_ptr<void> still destroys its object as the type it was made with, so one map can
    // hold textures, sprites and meshes.
    std::unordered_map<std::string, std::shared_ptr<void>> byKey;
};

/// The shared T made from the file at path, making it with make(path) the first time.
template <class T, class Make>
std::shared_ptr<T> Shared(const std::string& path, Make make) {
    // The type's name keeps apart different objects made from one file: a PNG read both as a
    // texture and as a sprite has two entries. The cast on a hit is unchecked, so it relies on
    // this prefix. Resolving the path first lets spellings that lead to the same file share an
    // entry.
    const std::string key = std::string(typeid(T).name()) + ":" + Content().Resolve(path).generic_string();
    auto& files = Engine::Current().GetSystem<RenderFiles>().byKey;
    if (auto it = files.find(key); it != files.end()) return std::static_pointer_cast<T>(it->second);
    // The entry is added only after make returns. When make throws, nothing is stored and the next
    // field naming the file tries again. make may itself call Shared, as sprites do for their
    // texture, so no iterator into the map is kept across the call.
    std::shared_ptr<T> made = make(path);
    files.emplace(key, made);
    return made;
}

/// The path of { "asset": path }, or empty for null.
std::string AssetPath(const DataNode& node) {
    if (node.IsNull()) return {};
    node.ExpectObject();
    return node.Find("asset").AsString();
}

// Texture, sprite and shader value fields all come through here, so a PNG is decoded once and they
// hold the same Texture2D.
std::shared_ptr<Texture2D> SharedTexture(const std::string& path) {
    return Shared<Texture2D>(path, [](const std::string& p) {
        std::string problem;
        gpu::Image image = gpu::ReadPngFile(Content().Resolve(p), problem);
        // An empty image is how a failed read shows; `problem` then holds the reason, and throwing
        // keeps the failure out of the map.
        if (image.Empty()) throw DataError(p, problem);
        auto texture = std::make_shared<Texture2D>(std::move(image));
        texture->name = p;
        return texture;
    });
}

}  // namespace

void FieldCodec<std::shared_ptr<Mesh>>::Read(const DataNode& node, std::shared_ptr<Mesh>& value, ReadContext& context) {
    // Cleared before anything can throw, so a failed read leaves null and not the mesh held
    // before.
    value.reset();
    if (node.IsNull()) return;
    // An object names a file of mesh parts; any other value but null is read as a primitive's
    // name, such as "Cube".
    if (node.IsObject()) {
        // The parts are loaded and built only on the first request for this path. Capturing
        // context by reference is sound because Shared calls the function before it returns and
        // doesn't keep it.
        value = Shared<Mesh>(AssetPath(node), [&context](const std::string& p) {
            auto parts = std::static_pointer_cast<const MeshParts>(context.LoadAsset(p, typeid(MeshParts)));
            std::string problem;
            std::shared_ptr<Mesh> mesh = BuildMesh(*parts, p, problem);
            if (!mesh) throw DataError(p, problem);
            return mesh;
        });
        return;
    }
    gpu::Primitive primitive;
    FieldCodec<gpu::Primitive>::Read(node, primitive, context);
    // Fields naming the same primitive get the same Mesh, so changing its data through one of them
    // changes it for all.
    value = Mesh::Primitive(primitive);
}

void FieldCodec<std::shared_ptr<Texture2D>>::Read(const DataNode& node, std::shared_ptr<Texture2D>& value, ReadContext&) {
    const std::string path = AssetPath(node);
    value = path.empty() ? nullptr : SharedTexture(path);
}

void FieldCodec<std::shared_ptr<Sprite>>::Read(const DataNode& node, std::shared_ptr<Sprite>& value, ReadContext&) {
    const std::string path = AssetPath(node);
    // The sprite covers the whole image: a 64 x 32 PNG gives the rect 0, 0, 64, 32. Its texture
    // comes from SharedTexture, so a field naming the same PNG as a plain texture holds the very
    // texture the sprite uses.
    value = path.empty() ? nullptr : Shared<Sprite>(path, [](const std::string& p) {
        std::shared_ptr<Texture2D> texture = SharedTexture(p);
        const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        auto sprite = std::make_shared<Sprite>(texture, whole, Vector2(0.5f, 0.5f), 100.0f);
        sprite->name = p;
        return sprite;
    });
}

namespace {

// Sharing matters beyond saving memory here: a camera that names the file as its target and a
// texture field that names it must hold one object for the second to show what the first draws.
std::shared_ptr<RenderTexture> SharedRenderTexture(const std::string& path, ReadContext& context) {
    return Shared<RenderTexture>(path, [&context](const std::string& p) {
        auto size = std::static_pointer_cast<const RenderTextureAsset>(context.LoadAsset(p, typeid(RenderTextureAsset)));
        // Checked before the texture is made, so a size such as 0 x 256 is reported against its
        // file and nothing is shared.
        if (size->width < 1 || size->height < 1) throw DataError(p, "a render texture needs a size of at least 1 x 1");
        auto texture = std::make_shared<RenderTexture>(size->width, size->height);
        texture->name = p;
        return texture;
    });
}

}  // namespace

void FieldCodec<std::shared_ptr<RenderTexture>>::Read(const DataNode& node, std::shared_ptr<RenderTexture>& value,
                                                       ReadContext& context) {
    const std::string path = AssetPath(node);
    value = path.empty() ? nullptr : SharedRenderTexture(path, context);
}

void FieldCodec<std::shared_ptr<Texture>>::Read(const DataNode& node, std::shared_ptr<Texture>& value, ReadContext& context) {
    const std::string path = AssetPath(node);
    // The suffix alone decides: a path ending in ".json" is a render texture, any other is read as
    // a PNG. The match is case-sensitive.
    if (path.empty()) value = nullptr;
    else if (path.ends_with(".json")) value = SharedRenderTexture(path, context);
    else value = SharedTexture(path);
}

void FieldCodec<std::shared_ptr<Material>>::Read(const DataNode& node, std::shared_ptr<Material>& value,
                                                  ReadContext& context) {
    const std::string path = AssetPath(node);
    // The data library keeps assets read-only; a material is the one shared asset the game
    // changes at run time (colour tweens), so the shared copy is handed out writable.
    value = path.empty() ? nullptr
                         : std::const_pointer_cast<Material>(
                               std::static_pointer_cast<const Material>(context.LoadAsset(path, typeid(Material))));
}

void FieldCodec<ShaderValues>::Read(const DataNode& node, ShaderValues& value, ReadContext& context) {
    node.ExpectObject();
    // The node replaces the old values and doesn't merge with them: a name it leaves out is unset
    // afterwards.
    value.Clear();
    node.ForEachMember([&](const std::string& name, DataNode v) {
        try {
            // The form of each value picks its type: 0.5 is a float, an object with "vector" a
            // Vector4, one with "texture" a PNG. Whatever is left is read as a colour, such as [1,
            // 1, 1, 0.5], so a malformed value fails in the colour reader.
            if (v.IsNumber()) value.Set(name, v.AsFloat());
            else if (v.IsObject() && v.Find("vector").present()) {
                Vector4 vector;
                VectorCodec<4>::Read(v.Find("vector"), vector, context);
                value.Set(name, vector);
            } else if (v.IsObject() && v.Find("texture").present())
                value.Set(name, std::shared_ptr<Texture>(SharedTexture(v.Find("texture").AsString())));
            else
                value.Set(name, detail::ReadColor(v));
        } catch (const DataError& error) {
            // Passes the member's name along with the error, for example "._BaseColor", since the
            // readers above see only the value.
            throw error.Inside("." + name);
        }
    });
}

}  // namespace lt
