// The window backend. Without a display it runs on SDL's offscreen video driver (GL over EGL),
// which keeps the same window, context and back-buffer code paths.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/render/render_device.h"

namespace lt::gpu {
namespace {

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(WindowDeviceTest, DrawsIntoTheBackBufferAndPresents) {
    std::optional<ScopedEnv> driver;
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) driver.emplace("SDL_VIDEODRIVER", "offscreen");
    std::string error;
    auto device = CreateRenderDevice({.backend = Backend::Window, .width = 72, .height = 144, .vsync = false}, error);
    if (!device) GTEST_SKIP() << "no window here: " << error;
    EXPECT_EQ(device->TargetSize(device->ScreenTarget()), Vector2Int(72, 144));
    device->BeginFrame(device->ScreenTarget(), Color::Red());
    device->EndFrame();
    Image image = device->ReadPixels(device->ScreenTarget());
    ASSERT_EQ(image.width, 72);
    EXPECT_EQ(image.Pixel(36, 72), (Rgba8{255, 0, 0, 255}));
    device->Present();
}

TEST(WindowDeviceTest, NoDisplayIsAClearErrorNotACrash) {
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
    std::string error;
    EXPECT_EQ(CreateRenderDevice({.backend = Backend::Window}, error), nullptr);
    EXPECT_NE(error.find("render: window: no display"), std::string::npos) << error;
}

}  // namespace
}  // namespace lt::gpu
