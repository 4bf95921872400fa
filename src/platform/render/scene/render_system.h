#pragma once
// RenderSystem: draws the scene through its cameras in the engine's render phase.
//
// With a device attached, every enabled camera on an active object renders each frame: cameras
// with a target texture first, then by depth, each as one device frame (cleared as its clear
// flags say) in which every enabled renderer on its culling mask queues its draws (the device
// draws the opaque ones first, then the alpha-blended ones back to front). With no device (pure
// simulation) it draws nothing and nothing touches OpenGL; cameras still answer point queries
// against the simulated screen size. Showing the frame (device.Present) is the caller's, after
// the step, so that overlays can draw first.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/image.h"
#include "platform/render/render_device.h"
#include "platform/render/scene/gpu_context.h"

namespace lt {

class Camera;
class Renderer;

class RenderSystem final : public EngineSystem {
public:
    static constexpr int kOrder = 1000;  // after everything that moves things
    static RenderSystem& Current() { return Engine::Current().GetSystem<RenderSystem>(); }

    ~RenderSystem() override;

    /// Draws with this device from now on (not owned: detach before it goes). Null detaches.
    void Attach(gpu::RenderDevice* device);
    void Detach() { Attach(nullptr); }
    gpu::RenderDevice* device() const { return _context ? &_context->device : nullptr; }
    /// The attached device as assets upload to it (null when detached); what draws outside the
    /// render system (the UI) uploads textures through this too, so each is uploaded once.
    const std::shared_ptr<GpuContext>& gpuContext() const { return _context; }

    /// The device's screen, or the simulated one (828 x 1792 unless set) without a device.
    Vector2Int screenSize() const;
    /// Resizes the device's screen, or sets the simulated one; sizes below 1 are refused with an
    /// error line.
    void SetScreenSize(Vector2Int size);

    void Render() override;
    /// Draws in the last frame, summed over its cameras.
    const gpu::FrameStats& lastFrameStats() const { return _lastStats; }

    /// Draws over the cameras' picture of a capture before it is read (the UI); screen cameras
    /// still see the capture's size while it runs.
    using CaptureOverlay = std::function<void(gpu::RenderTargetHandle target)>;
    /// Renders the scene as it is now into a width x height image (screen cameras see that size),
    /// with the overlay drawn over it; empty, with `error` set, when there is no device or the
    /// size is refused.
    gpu::Image CaptureFrame(int width, int height, std::string& error, const CaptureOverlay& overlay = {});
    /// CaptureFrame written as a PNG file.
    bool WriteScreenshot(int width, int height, const std::filesystem::path& path, std::string& error);

    /// Enabled cameras in the order they were enabled.
    const std::vector<Ref<Camera>>& cameras() const { return _cameras; }

    // For Camera and Renderer, as they are enabled and disabled.
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void AddRenderer(Renderer& renderer);
    void RemoveRenderer(Renderer& renderer);

private:
    gpu::FrameStats RenderCameras(gpu::RenderTargetHandle screen);
    void RenderCamera(Camera& camera, gpu::RenderTargetHandle target, gpu::FrameStats& stats);

    std::shared_ptr<GpuContext> _context;
    Vector2Int _simulatedScreen{828, 1792};
    std::optional<Vector2Int> _captureSize;  // the screen's size while capturing
    std::vector<Ref<Camera>> _cameras;
    std::vector<Ref<Renderer>> _renderers;
    std::vector<Ref<Renderer>> _rendererSnapshot;  // RenderCamera's
    std::vector<Camera*> _cameraOrder;             // RenderCameras'
    gpu::FrameStats _lastStats;
};

}  // namespace lt
