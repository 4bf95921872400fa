// The browser's GL contexts: the page's canvas with a WebGL2 context stands in for the window; the
// browser shows the frame when the frame callback returns, so Present has nothing to do.
#include <emscripten/html5.h>

#include "platform/render/gl_context.h"

namespace lt::gpu {
namespace {

constexpr const char* kCanvas = "#canvas";

class CanvasContext final : public GlContext {
public:
    explicit CanvasContext(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) : _context(context) {}
    ~CanvasContext() override { emscripten_webgl_destroy_context(_context); }
    bool HasWindow() const override { return true; }
    Vector2Int DrawableSize() const override {
        int w = 0, h = 0;
        emscripten_get_canvas_element_size(kCanvas, &w, &h);
        return {w, h};
    }
    void SetWindowSize(int width, int height) override { emscripten_set_canvas_element_size(kCanvas, width, height); }
    void Present() override {}

private:
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context;
};

}  // namespace

std::unique_ptr<GlContext> CreateWindowContext(const DeviceOptions& options, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_FALSE;
    // Screenshots read the back buffer after the frame is drawn.
    attributes.preserveDrawingBuffer = EM_TRUE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        error = "render: page: the browser gives no WebGL2 context for " + std::string(kCanvas);
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    if (w <= 0 || h <= 0) emscripten_set_canvas_element_size(kCanvas, options.width, options.height);
    return std::make_unique<CanvasContext>(context);
}

std::unique_ptr<GlContext> CreateEglContext(std::string& error) {
    error = "render: offscreen: a page draws on its canvas only (use the window backend)";
    return nullptr;
}

}  // namespace lt::gpu
