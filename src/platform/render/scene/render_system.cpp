/*
 * Draws the scene by running each active camera over the registered renderers, one device frame
 * per camera. Render sends screen cameras to the device's screen, while CaptureFrame sends them to
 * a temporary target and reads the pixels back; both go through RenderCameras, which sorts the
 * cameras and sums their statistics. Cameras and renderers are held as references looked up at
 * draw time, so one that is gone or disabled is passed over. Without an attached device only the
 * simulated screen size is kept.
 */
#include "platform/render/scene/render_system.h"

#include <algorithm>
#include <exception>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/scene/camera.h"
#include "platform/render/scene/renderer.h"

namespace lt {
namespace {

template <class T>
void EraseRef(std::vector<Ref<T>>& list, const T& item) {
    // Matches by object id, so the entry is found without resolving any reference in the list.
    std::erase_if(list, [&](const Ref<T>& ref) { return ref.Id() == item.Id(); });
}

bool UsableSize(const char* call, Vector2Int size, std::string& error) {
    if (size.x >= 1 && size.y >= 1 && size.x <= gpu::kMaxTextureSize && size.y <= gpu::kMaxTextureSize) return true;
    error = std::string("render: ") + call + ": size " + std::to_string(size.x) + " x " + std::to_string(size.y) +
            " is outside 1.." + std::to_string(gpu::kMaxTextureSize);
    return false;
}

}  // namespace

RenderSystem::~RenderSystem() = default;

void RenderSystem::Attach(gpu::RenderDevice* device) {
    // A new context: assets notice that handles from the old one are gone.
    _context = device ? std::make_shared<GpuContext>(GpuContext{*device}) : nullptr;
}

Vector2Int RenderSystem::screenSize() const {
    // A capture's size wins over the device and the simulated screen, so whatever asks during a
    // capture sees the size of the picture being made.
    if (_captureSize) return *_captureSize;
    if (_context) return _context->device.TargetSize(_context->device.ScreenTarget());
    return _simulatedScreen;
}

void RenderSystem::SetScreenSize(Vector2Int size) {
    std::string error;
    if (!UsableSize("SetScreenSize", size, error)) {
        LogError(error);
        return;
    }
    if (_context)
        _context->device.SetScreenSize(size.x, size.y);
    else
        _simulatedScreen = size;
}

void RenderSystem::AddCamera(Camera& camera) { _cameras.emplace_back(camera); }
void RenderSystem::AddRenderer(Renderer& renderer) { _renderers.emplace_back(renderer); }
void RenderSystem::RemoveCamera(Camera& camera) { EraseRef(_cameras, camera); }
void RenderSystem::RemoveRenderer(Renderer& renderer) { EraseRef(_renderers, renderer); }

void RenderSystem::Render() {
    if (!_context) return;
    _lastStats = RenderCameras(_context->device.ScreenTarget());
}

gpu::FrameStats RenderSystem::RenderCameras(gpu::RenderTargetHandle screen) {
    _context->device.SetTime(Time::time());
    // Borrows the member vector for its capacity; the pointers in it are refilled on each call and
    // mean nothing between calls.
    std::vector<Camera*>& order = _cameraOrder;
    order.clear();
    for (const Ref<Camera>& ref : _cameras)
        if (Camera* camera = ref.Get(); camera && camera->isActiveAndEnabled()) order.push_back(camera);
    // Texture cameras go first so that screen cameras can show what they drew this frame. The sort
    // is stable, so equal depths keep the order of enabling. Screen cameras at depths 0 and -1
    // with a texture camera at depth 5 run as texture, -1, 0.
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
        const bool aTexture = a->targetTexture != nullptr, bTexture = b->targetTexture != nullptr;
        if (aTexture != bTexture) return aTexture;
        return a->depth < b->depth;
    });
    gpu::FrameStats stats;
    for (Camera* camera : order) {
        const gpu::RenderTargetHandle target = camera->targetTexture ? camera->targetTexture->Target(_context) : screen;
        // A target texture that yields no target costs only its own camera; the others still draw.
        if (target) RenderCamera(*camera, target, stats);
    }
    return stats;
}

void RenderSystem::RenderCamera(Camera& camera, gpu::RenderTargetHandle target, gpu::FrameStats& stats) {
    gpu::RenderDevice& device = _context->device;
    std::optional<Color> clearColor;
    if (camera.clearFlags == CameraClearFlags::SolidColor) clearColor = camera.backgroundColor;
    // SolidColor passes a colour and true, Nothing passes no colour and false, and any other flag
    // passes true without a colour.
    device.BeginFrame(target, clearColor, camera.clearFlags != CameraClearFlags::Nothing);
    device.SetViewProjection(camera.worldToCameraMatrix(), camera.projectionMatrix());
    const DrawContext context{_context, camera.transform().position(), camera.transform().rotation(),
                              camera.orthographic};
    // A renderer may be enabled by another renderer's draw call: walk a copy (kept for its room).
    _rendererSnapshot.assign(_renderers.begin(), _renderers.end());
    for (const Ref<Renderer>& ref : _rendererSnapshot) {
        Renderer* renderer = ref.Get();
        if (!renderer || !renderer->isActiveAndEnabled()) continue;
        const int layer = renderer->gameObject().layer();
        // Layer 3 tests bit value 8 of the mask. A layer outside 0..31 has no bit, so it skips the
        // test and is drawn by every camera; the range check also keeps the shift valid.
        if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1 << layer))) continue;
        // Caught per renderer, so one that throws is reported while the rest still draw and
        // EndFrame closes the frame begun above.
        try {
            renderer->Render(context);
        } catch (const std::exception& error) {
            Engine::ReportError(renderer, "Render", error);
        }
    }
    const gpu::FrameStats frame = device.EndFrame();
    stats.draws += frame.draws;
    stats.triangles += frame.triangles;
    stats.skipped += frame.skipped;
}

gpu::Image RenderSystem::CaptureFrame(int width, int height, std::string& error, const CaptureOverlay& overlay) {
    if (!_context) {
        error = "render: CaptureFrame: no rendering device is attached";
        return {};
    }
    if (!UsableSize("CaptureFrame", {width, height}, error)) return {};
    gpu::RenderDevice& device = _context->device;
    const gpu::RenderTargetHandle target = device.CreateRenderTarget(width, height);
    if (!target) {
        error = "render: CaptureFrame: the device could not make a " + std::to_string(width) + " x " +
                std::to_string(height) + " target";
        return {};
    }
    // Must be set before the cameras run and stay set through the overlay, since both may ask for
    // screenSize. The statistics RenderCameras returns are dropped here, so lastFrameStats still
    // describes the last regular frame.
    _captureSize = Vector2Int(width, height);
    RenderCameras(target);
    if (overlay) overlay(target);
    _captureSize.reset();
    // Pixels are read before the temporary target is destroyed, and the target goes even when the
    // image comes back empty.
    gpu::Image image = device.ReadPixels(target);
    device.DestroyRenderTarget(target);
    if (image.Empty()) error = "render: CaptureFrame: the device has no pixels to read (the null device)";
    return image;
}

bool RenderSystem::WriteScreenshot(int width, int height, const std::filesystem::path& path, std::string& error) {
    const gpu::Image image = CaptureFrame(width, height, error);
    // An empty image stops before WritePng, which leaves CaptureFrame's error text in place.
    return !image.Empty() && gpu::WritePng(image, path, error);
}

}  // namespace lt
