// GameHost's screenshots: the frame as the player sees it, UI and world-space canvases included,
// at the phone's size whatever the size of the screen (a window is half of it).

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game_host.h"
#include "platform/render/image.h"
#include "platform/render/scene/camera.h"
#include "platform/render/scene/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/audio/audio_system.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace lt::app {
namespace {

const Color kSky(0, 0, 1, 1), kOverlay(1, 0, 0, 1), kBoard(0, 1, 0, 1);

/// An image filling the part of its parent between two anchors.
void AddPanel(Transform& parent, Vector2 anchorMin, Vector2 anchorMax, Color colour) {
    GameObject& panel = GameObject::CreateWith<RectTransform>("Panel", &parent);
    static_cast<RectTransform&>(panel.transform()).Set(anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, {0, 0});
    panel.AddComponent<Image>().SetColor(colour);
}

std::array<std::uint8_t, 3> Pixel(const gpu::Image& image, int x, int yFromTop) {
    const size_t at = (static_cast<size_t>(image.height - 1 - yFromTop) * image.width + x) * 4;  // rows bottom up
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
}

TEST(GameHost, ScreenshotsArePhoneSizedWithTheUiOnAWindowSizedScreenToo) {
    lt::test::TempDir data, shots;
    std::string error;
    std::unique_ptr<GameHost> host = GameHost::Start({APP_FIXTURES, data.Path(), 1, gpu::Backend::Offscreen}, error);
    if (!host) GTEST_SKIP() << "no offscreen rendering here: " << error;

    // A camera that is not the main one, so world-space canvases follow the camera on screen.
    GameObject& eye = GameObject::Create("Eye");
    eye.AddComponent<Camera>().backgroundColor = kSky;
    GameObject& overlay = GameObject::CreateWith<RectTransform>("Overlay");
    overlay.AddComponent<Canvas>();
    AddPanel(overlay.transform(), {0, 0}, {0.5f, 1}, kOverlay);  // the left half of the screen
    GameObject& board = GameObject::CreateWith<RectTransform>("Board");
    board.AddComponent<Canvas>().SetRenderMode(CanvasRenderMode::WorldSpace);
    static_cast<RectTransform&>(board.transform()).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {2, 0}, {100, 100});
    board.transform().SetPosition({2, 0, 10});  // a root canvas's layout keeps x and y at its anchored position
    board.transform().SetLocalScale(Vector3(0.02f));
    AddPanel(board.transform(), {0, 0}, {1, 1}, kBoard);  // 2 x 2 units, right of the middle

    for (const Vector2Int& screen : {kPhoneScreen, WindowSizeFor(kPhoneScreen)}) {
        SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
        RenderSystem::Current().SetScreenSize(screen);
        host->FollowWindowSize();
        host->engine().Step(0.02f);
        host->DrawUi();
        const std::filesystem::path file = shots / ("shot-" + std::to_string(screen.x) + ".png");
        ASSERT_TRUE(host->WriteScreenshot(file, error)) << error;
        const gpu::Image image = gpu::LoadPng(file, error);
        ASSERT_EQ(image.width, kPhoneScreen.x) << error;
        ASSERT_EQ(image.height, kPhoneScreen.y);
        EXPECT_EQ(Pixel(image, 200, 896), (std::array<std::uint8_t, 3>{255, 0, 0})) << "the overlay's left half";
        EXPECT_EQ(Pixel(image, 780, 100), (std::array<std::uint8_t, 3>{0, 0, 255})) << "the camera's sky";
        // The board's middle lies 2 units right of the view's centre at 10 units: 310 pixels.
        EXPECT_EQ(Pixel(image, 414 + 310, 896), (std::array<std::uint8_t, 3>{0, 255, 0})) << "the world-space board";
        EXPECT_EQ(UiSystem::Current().screenSize(), screen) << "the UI is laid out for the screen again";
    }
}

// A machine with no sound device (SDL finds no driver that opens) plays on silent, with one line.
TEST(GameHost, NoSoundDeviceIsOneLineAndTheGamePlaysSilent) {
    lt::test::TempDir data;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    lt::test::LogCapture log;
    std::string error;
    HostSettings settings{APP_FIXTURES, data.Path(), 1, gpu::Backend::Null};
    settings.sound = true;
    std::unique_ptr<GameHost> host = GameHost::Start(settings, error);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(host) << error;
    EXPECT_EQ(log.Count("audio: no sound device ("), 1);
    EXPECT_EQ(log.Count("the game plays silent"), 1);
    AudioSystem::Current().PlaySound("anything");  // silence, and on it goes
    host->engine().Step(0.02f);
}

}  // namespace
}  // namespace lt::app
