// The overlay on a real window (SDL's offscreen driver where there is no display): F1 shows and
// hides it without reaching the game, and once shown it draws over the frame.

#include <gtest/gtest.h>

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdlib>

#include "platform/core/core.h"
#include "platform/debug/inspector_overlay.h"
#include "platform/input/live_input_source.h"
#include "platform/render/render_device.h"

namespace lt::test {
namespace {

class InspectorOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLogToStandardError(false);
        if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        const gpu::DeviceOptions window{.backend = gpu::Backend::Window, .width = 240, .height = 400, .vsync = false};
        device = gpu::CreateRenderDevice(window, error);
        if (!device) GTEST_SKIP() << "no window here: " << error;
        overlay = InspectorOverlay::Open({}, error);
        ASSERT_NE(overlay, nullptr) << error;
    }
    void TearDown() override {
        overlay.reset();  // before the window
        device.reset();
        SetLogToStandardError(true);
    }

    static void PushKey(SDL_Keycode key, Uint32 type, bool repeat = false) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        event.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_PushEvent(&event);
    }
    static void PushClick(int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
            event.button.x = x;
            event.button.y = y;
            SDL_PushEvent(&event);
        }
    }
    /// The pointer events that reached the game this frame.
    std::vector<PointerEvent> Pump() {
        PumpWindowEvents(input, overlay.get());
        std::vector<PointerEvent> events;
        input.Poll(0, events);
        return events;
    }
    gpu::Image DrawFrame() {
        device->BeginFrame(device->ScreenTarget(), Color(0, 0, 0, 1));
        device->EndFrame();
        overlay->Draw(engine);
        return device->ReadPixels(device->ScreenTarget());
    }
    static int LitPixels(const gpu::Image& image) {
        int lit = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) lit += image.Pixel(x, y) != gpu::Rgba8{0, 0, 0, 255};
        return lit;
    }

    Engine engine;
    std::unique_ptr<gpu::RenderDevice> device;
    std::unique_ptr<InspectorOverlay> overlay;
    LiveInputSource input;
};

TEST_F(InspectorOverlayTest, F1TogglesOnceAPressAndNeverReachesTheGame) {
    SDL_Event f1{};
    f1.type = SDL_KEYUP;
    f1.key.keysym.sym = SDLK_F1;
    EXPECT_TRUE(overlay->Consume(&f1));  // kept from the game, even hidden
    EXPECT_FALSE(overlay->visible());
    EXPECT_EQ(LitPixels(DrawFrame()), 0);  // hidden: draws nothing

    PushKey(SDLK_F1, SDL_KEYDOWN);
    PushKey(SDLK_F1, SDL_KEYDOWN, true);  // held: the key repeats
    PushKey(SDLK_F1, SDL_KEYUP);
    Pump();
    EXPECT_TRUE(overlay->visible());
    EXPECT_GT(LitPixels(DrawFrame()), 1000);  // the inspector's window over the black frame

    PushKey(SDLK_F1, SDL_KEYDOWN);
    Pump();
    EXPECT_FALSE(overlay->visible());
}

// Clicks over the shown inspector stay with it only where SDL gives the window the mouse's focus,
// which its offscreen driver does not: here the game must get every click, shown or hidden.
TEST_F(InspectorOverlayTest, ClicksNotOverTheInspectorReachTheGame) {
    PushClick(120, 390);
    EXPECT_EQ(Pump().size(), 2u);

    PushKey(SDLK_F1, SDL_KEYDOWN);
    Pump();
    DrawFrame();
    PushClick(120, 390);
    EXPECT_EQ(Pump().size(), 2u);
}

}  // namespace
}  // namespace lt::test
