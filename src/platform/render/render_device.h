#pragma once
// RenderDevice: the GPU below cameras, renderers and the UI. Three backends behind one interface:
//   Null       nothing touches OpenGL; resources are handles that do nothing, draws are counted.
//   Offscreen  EGL surfaceless (Mesa) with an OpenGL 3.3 core context; the screen is an image.
//   Window     an SDL2 window (portrait, resizable) with an OpenGL 3.3 core context.
//
// A frame, on the screen or on a render target:
//   device.BeginFrame(target, clearColor);
//   device.SetViewProjection(view, projection);   // again later in the frame for another camera
//   device.Draw(mesh, material, model);           // ... as many as needed
//   device.EndFrame();                            // opaque first, then alpha back to front
//   device.Present();                             // the window only
//
// Matrices are column-major, left-handed (+Z forward), with GL's clip depth of -1..1
// (glm::perspectiveLH / orthoLH / lookAtLH build them).
//
// Uniforms the device sets itself (a custom shader declares the ones it uses):
//   mat4 lt_ObjectToWorld, lt_MatrixVP; mat3 lt_NormalMatrix;
//   vec3 lt_LightDirection (the way the light travels); vec4 lt_LightColor, lt_AmbientColor;
//   float lt_Time (seconds, as SetTime last gave it, for shaders that animate themselves).
// Every other float, vec4, mat4 or sampler2D uniform is a property materials set by name.
// Vertex attributes: 0 position (vec3), 1 normal (vec3), 2 uv (vec2), 3 colour (vec4).
// A sampler the material leaves unset reads a white texel.

#include <filesystem>
#include <map>
#include <memory>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/draw_list.h"
#include "platform/render/handles.h"
#include "platform/render/image.h"
#include "platform/render/material.h"
#include "platform/render/mesh_data.h"

namespace lt::gpu {

enum class Backend { Null, Offscreen, Window };

struct DeviceOptions {
    Backend backend = Backend::Null;
    int width = 828;   // the offscreen image, or the window's first size
    int height = 1792;
    std::string title = "lifetrail";
    bool vsync = true;  // the window only
};

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Clamp, Repeat };

struct TextureOptions {
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
};

/// Draws in one frame, for tests and statistics.
struct FrameStats {
    int draws = 0;
    int triangles = 0;
    int skipped = 0;       // draws whose mesh or shader handle was null or stale
    int stateChanges = 0;  // draws that change what the one before set up (see CountStateChanges)
};

/// What a device drew since it was made, for measuring (each device frame added as it ends).
struct DeviceCounters {
    std::int64_t frames = 0;  // BeginFrame/EndFrame pairs: cameras and UI passes, not screens
    std::int64_t draws = 0;
    std::int64_t triangles = 0;
    std::int64_t stateChanges = 0;
    std::int64_t fragments = 0;  // while fragment counting is on (GL devices only)
    /// The calling thread's CPU time inside the backend's frames (the GL driver and, on a
    /// software renderer, its vertex stage), apart from what the engine spends before them.
    double backendCpuSeconds = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    virtual Backend Kind() const = 0;
    /// The GL renderer string (e.g. "llvmpipe (LLVM 15.0.6, 256 bits)"), or "null".
    virtual std::string RendererName() const = 0;

    // ---- Shaders ----
    /// Compiles and links GLSL 330 core sources; a null handle and an error line naming the shader
    /// when that fails. A name already taken is replaced for FindShader.
    ShaderHandle CreateShader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    /// The same, leaving the failure (which stage, and GL's log) in `error` instead of the log.
    /// The null device compiles nothing: it reads the sources' uniform declarations for its
    /// properties and never fails.
    virtual ShaderHandle CreateShader(std::string_view name, std::string_view vertexSource,
                                      std::string_view fragmentSource, std::string& error) = 0;
    virtual void DestroyShader(ShaderHandle shader) = 0;
    /// Built-in shaders: "lit", "unlit", "circle_wipe", "ui"; null when there is no such shader.
    ShaderHandle FindShader(std::string_view name) const;

    // ---- Meshes ----
    /// A null handle and an error line when the data do not validate.
    virtual MeshHandle CreateMesh(const MeshData& data) = 0;
    /// Replaces the geometry (text and particles change theirs every frame).
    virtual bool UpdateMesh(MeshHandle mesh, const MeshData& data) = 0;
    virtual void DestroyMesh(MeshHandle mesh) = 0;

    // ---- Textures (RGBA8) ----
    virtual TextureHandle CreateTexture(const Image& image, TextureOptions options = {}) = 0;
    /// Replaces the pixels; the size may change.
    virtual bool UpdateTexture(TextureHandle texture, const Image& image) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;
    /// (0, 0) for a null or stale handle.
    virtual Vector2Int TextureSize(TextureHandle texture) const = 0;
    /// LoadPng and CreateTexture; a null handle and an error line when the file cannot be read.
    TextureHandle LoadTexture(const std::filesystem::path& path, TextureOptions options = {});

    // ---- Render targets (RGBA8 colour + depth) ----
    virtual RenderTargetHandle CreateRenderTarget(int width, int height) = 0;
    /// Also destroys its colour texture.
    virtual void DestroyRenderTarget(RenderTargetHandle target) = 0;
    /// The colour texture, to draw what the target holds elsewhere; null for the window's screen.
    virtual TextureHandle TargetTexture(RenderTargetHandle target) const = 0;
    /// The window's back buffer, or the offscreen device's screen image.
    virtual RenderTargetHandle ScreenTarget() const = 0;
    virtual Vector2Int TargetSize(RenderTargetHandle target) const = 0;
    /// Resizes the offscreen screen image or the window.
    virtual void SetScreenSize(int width, int height) = 0;
    /// The target's pixels, bottom row first; empty for the null device. On the window, read before
    /// Present (the back buffer's contents are undefined after it).
    virtual Image ReadPixels(RenderTargetHandle target) = 0;

    // ---- Frames ----
    void BeginFrame(RenderTargetHandle target, std::optional<Color> clearColor, bool clearDepth = true);
    /// Applies to the draws that follow, until the next call.
    void SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection);
    /// The frame's directional light and ambient colour (kept across frames).
    void SetLighting(const Lighting& lighting) { _lighting = lighting; }
    /// What lt_Time reads from the next frame on (kept across frames).
    void SetTime(float seconds) { _time = seconds; }
    /// Queues a draw; `overrides` (a renderer's property block) win over the material's values.
    /// Both are copied.
    void Draw(MeshHandle mesh, const Material& material, const Matrix4x4& model,
              const MaterialProperties* overrides = nullptr);
    FrameStats EndFrame();
    const DeviceCounters& counters() const { return _counters; }
    /// Counts the fragments that pass the depth test into counters().fragments: what the GPU
    /// shades and blends, overdraw included. Each frame then waits for the GPU, so it is for
    /// measuring runs only; the null device counts none.
    void SetFragmentCounting(bool on) { _countFragments = on; }
    /// Shows the window's back buffer (waiting for vsync when asked); nothing elsewhere.
    virtual void Present() = 0;
    /// Waits until the GPU has done everything queued (for measuring).
    virtual void Finish() = 0;

protected:
    RenderDevice() = default;
    /// Runs a frame's draws in `order` (the list's Sorted()).
    virtual FrameStats Execute(const DrawList& frame, std::span<const DrawItem* const> order) = 0;
    bool CountingFragments() const { return _countFragments; }
    void AddFragments(std::int64_t fragments) { _counters.fragments += fragments; }
    /// Names of shaders for FindShader; backends register theirs here.
    void NameShader(std::string_view name, ShaderHandle shader);
    void ForgetShader(ShaderHandle shader);
    /// Log the error line the first time it comes up on this device (complaints raised per draw).
    void LogErrorOnce(const std::string& line);
    float ShaderTime() const { return _time; }
    /// Logs once per shader and name each value of the draw that `hasProperty(name)` denies.
    template <class HasProperty>
    void ReportUnknownProperties(const std::string& shaderName, const DrawItem& item, HasProperty hasProperty) {
        for (const MaterialProperties* values : {&item.material.properties, &item.overrides})
            for (const MaterialProperties::Entry& entry : values->Entries())
                if (!hasProperty(entry.name)) ReportUnknownProperty(shaderName, entry.name);
    }
    /// The checks every backend makes, so bad input fails alike with or without a GPU; false
    /// (with an error line naming the call) when the size or the image is unusable.
    static bool CheckSize(const char* call, int width, int height);
    static bool CheckImage(const char* call, const Image& image);
    /// An UpdateMesh may go ahead: the handle named a mesh (`found`) and the data is sound.
    static bool CheckMeshUpdate(bool found, const MeshData& data);

private:
    void ReportUnknownProperty(const std::string& shaderName, const std::string& property);

    std::vector<std::pair<std::string, ShaderHandle>> _shaderNames;
    std::set<std::string> _loggedOnce;
    // Reported per draw, so kept apart from _loggedOnce: a repeat is found without building a line.
    std::map<std::string, std::set<std::string>> _unknownProperties;
    DrawList _frame;  // kept from frame to frame for its room
    bool _frameOpen = false;
    DeviceCounters _counters;
    bool _countFragments = false;
    Lighting _lighting;
    float _time = 0;
};

/// Starts a backend. Null and an error line ("render: ...") when it cannot start: no EGL display,
/// no GL 3.3 core context, no video device for the window.
std::unique_ptr<RenderDevice> CreateRenderDevice(const DeviceOptions& options, std::string& error);

/// Draws in `order` that set up something the draw before them did not: another shader, blend
/// mode, face culling or textures (the first draw sets up everything, so it counts). What a GPU
/// driver pays for beyond the draws themselves.
int CountStateChanges(std::span<const DrawItem* const> order);

}  // namespace lt::gpu
