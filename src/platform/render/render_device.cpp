/*
 * Holds the parts of a render device that do not depend on the backend: shader names, argument
 * checks, once-only logging and the recording of frames. BeginFrame opens a frame,
 * SetViewProjection and Draw add to it, and EndFrame sorts the draws, hands them to the backend's
 * Execute and adds the result to the running counters. Calls made outside an open frame are logged
 * once and ignored. The last part counts how often the sorted draws switch shader, blending,
 * culling or textures.
 */
#include "platform/render/render_device.h"

#include <time.h>

#include <algorithm>

#include "platform/core/log.h"

namespace lt::gpu {

// Searches the list in order and gives the null handle for a name that is not registered.
ShaderHandle RenderDevice::FindShader(std::string_view name) const {
    for (const auto& [shaderName, handle] : _shaderNames)
        if (shaderName == name) return handle;
    return {};
}

// Wraps the overload that reports through a string: a null handle from it becomes a log line, and
// the caller still gets that null handle.
ShaderHandle RenderDevice::CreateShader(std::string_view name, std::string_view vertexSource,
                                       std::string_view fragmentSource) {
    std::string error;
    ShaderHandle shader = CreateShader(name, vertexSource, fragmentSource, error);
    if (!shader) LogError("render: shader '" + std::string(name) + "': " + error);
    return shader;
}

// Keeps at most one entry per name. Naming a second shader "lit" redirects the name to it, and the
// first shader then has no entry under that name.
void RenderDevice::NameShader(std::string_view name, ShaderHandle shader) {
    for (auto& entry : _shaderNames) {
        if (entry.first == name) {
            entry.second = shader;
            return;
        }
    }
    _shaderNames.emplace_back(std::string(name), shader);
}

void RenderDevice::ForgetShader(ShaderHandle shader) {
    // Matches by handle, generation included, so a name already redirected to a newer shader
    // survives the destruction of the older one.
    std::erase_if(_shaderNames, [shader](const auto& entry) { return entry.second == shader; });
}

void RenderDevice::LogErrorOnce(const std::string& line) {
    // Insertion succeeds only the first time a text is seen. The whole line is the key, so
    // messages that differ in any detail are each logged.
    if (_loggedOnce.insert(line).second) LogError(line);
}

void RenderDevice::ReportUnknownProperty(const std::string& shaderName, const std::string& property) {
    // Looks up with find first, so a repeated report returns without building or storing anything.
    if (auto shader = _unknownProperties.find(shaderName);
        shader != _unknownProperties.end() && shader->second.contains(property))
        return;
    _unknownProperties[shaderName].insert(property);
    Log("render: shader '" + shaderName + "' has no property '" + property + "'; ignored");
}

// Both limits are inclusive: 1 x 16384 passes, while 0 x 256 and 16385 x 1 are logged and refused.
bool RenderDevice::CheckSize(const char* call, int width, int height) {
    if (width > 0 && height > 0 && width <= kMaxTextureSize && height <= kMaxTextureSize) return true;
    LogError(std::string("render: ") + call + ": size " + std::to_string(width) + " x " + std::to_string(height) +
             " is outside 1.." + std::to_string(kMaxTextureSize));
    return false;
}

bool RenderDevice::CheckMeshUpdate(bool found, const MeshData& data) {
    // Tested before the data, so a dead handle is reported as such even when the mesh data is also
    // bad.
    if (!found) {
        LogError("render: UpdateMesh: the mesh handle is null or destroyed");
        return false;
    }
    if (std::string problem = data.Validate(); !problem.empty()) {
        LogError("render: UpdateMesh: " + problem);
        return false;
    }
    return true;
}

bool RenderDevice::CheckImage(const char* call, const Image& image) {
    // The size goes first because the cast below would turn a negative width into a huge number. A
    // 2 x 3 image then needs exactly 24 bytes.
    if (!CheckSize(call, image.width, image.height)) return false;
    if (image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4) return true;
    LogError(std::string("render: ") + call + ": the image holds " + std::to_string(image.pixels.size()) +
             " bytes, not the " + std::to_string(image.width) + " x " + std::to_string(image.height) + " x 4 its size needs");
    return false;
}

TextureHandle RenderDevice::LoadTexture(const std::filesystem::path& path, TextureOptions options) {
    std::string error;
    Image image = LoadPng(path, error);
    if (image.Empty()) {
        // LoadPng has already put the prefix and the path into the message.
        LogError(error);
        return {};
    }
    return CreateTexture(image, options);
}

void RenderDevice::BeginFrame(RenderTargetHandle target, std::optional<Color> clearColor, bool clearDepth) {
    if (_frameOpen) {
        // Only a warning: the new frame still begins, and its Begin call replaces the one left
        // open.
        LogError("render: BeginFrame: the previous frame was not ended; its draws are dropped");
    }
    _frame.Begin(target, clearColor, clearDepth, _lighting);
    _frameOpen = true;
}

void RenderDevice::SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection) {
    if (!_frameOpen) {
        LogErrorOnce("render: SetViewProjection: called outside BeginFrame/EndFrame; ignored");
        return;
    }
    _frame.SetCamera(view, projection);
}

void RenderDevice::Draw(MeshHandle mesh, const Material& material, const Matrix4x4& model,
                        const MaterialProperties* overrides) {
    if (!_frameOpen) {
        LogErrorOnce("render: Draw: called outside BeginFrame/EndFrame; ignored");
        return;
    }
    _frame.Add(mesh, material, model, overrides);
}

namespace {
// Declared ahead of its definition further down; both unnamed namespaces in this source are the
// same one, so EndFrame calls that definition.
double ThreadCpuSeconds();
}

FrameStats RenderDevice::EndFrame() {
    if (!_frameOpen) {
        LogErrorOnce("render: EndFrame: no frame was begun; ignored");
        return {};
    }
    // Closed before the backend runs, so the device is ready for another BeginFrame even if
    // nothing could be drawn.
    _frameOpen = false;
    // A span owns nothing, so the recorded frame must stay unchanged until Execute and
    // CountStateChanges have both read the order.
    const std::span<const DrawItem* const> order = _frame.Sorted();
    const double start = ThreadCpuSeconds();
    FrameStats stats = Execute(_frame, order);
    // Only Execute is timed; sorting and counting fall outside the measurement.
    _counters.backendCpuSeconds += ThreadCpuSeconds() - start;
    // A frame in which nothing was drawn keeps its count of 0. Otherwise the count covers the
    // whole sorted order.
    if (stats.draws > 0) stats.stateChanges = CountStateChanges(order);
    ++_counters.frames;
    _counters.draws += stats.draws;
    _counters.triangles += stats.triangles;
    _counters.stateChanges += stats.stateChanges;
    return stats;
}

namespace {

// Measures the processor time of the calling thread, so time spent blocked or in other threads is
// left out. A reading of 2 s and 500000000 ns gives 2.5.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The draw's textures in the order its values name them (a property block's after the
/// material's); two draws with equal sequences bind the same textures.
template <class Visit>
void ForEachTexture(const DrawItem& item, Visit visit) {
    for (const MaterialProperties* values : {&item.material.properties, &item.overrides})
        for (const MaterialProperties::Entry& entry : values->Entries())
            if (const TextureHandle* texture = std::get_if<TextureHandle>(&entry.value)) visit(*texture);
}

// Stores the first draw's textures in a fixed array, which avoids a heap allocation per
// comparison, then checks the second draw's against them by position. From the ninth texture on,
// only the number is compared.
bool SameTextures(const DrawItem& a, const DrawItem& b) {
    constexpr int kCompared = 8;  // more than any shader here samples
    TextureHandle first[kCompared];
    int count = 0;
    bool same = true;
    ForEachTexture(a, [&](TextureHandle t) {
        if (count < kCompared) first[count] = t;
        ++count;
    });
    int index = 0;
    ForEachTexture(b, [&](TextureHandle t) {
        if (index >= count || (index < kCompared && !(first[index] == t))) same = false;
        ++index;
    });
    // The count catches a second draw that names fewer textures: {T1, T2} against {T1} matches at
    // position 0 but ends with index 1 and count 2.
    return same && index == count;
}

}  // namespace

// The first draw counts as a change, having nothing before it, and a draw adds one however many
// settings differ. Materials in the order A, A, B, A give 3, and an empty order gives 0.
int CountStateChanges(std::span<const DrawItem* const> order) {
    int changes = 0;
    const DrawItem* before = nullptr;
    for (const DrawItem* item : order) {
        if (!before || !(item->material.shader == before->material.shader) ||
            item->material.blend != before->material.blend || item->material.doubleSided != before->material.doubleSided ||
            !SameTextures(*item, *before))
            ++changes;
        before = item;
    }
    return changes;
}

}  // namespace lt::gpu
