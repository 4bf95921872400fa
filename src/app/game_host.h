#pragma once
// GameHost: everything the game runs on, set up in the order it needs: the render device (made
// before the engine and outliving it, so assets free their GPU resources on a live device), the
// stored settings of the data folder, the engine with its content folder, the outside services
// with their local implementations in the data folder and the build settings, the sound (a device
// or silence) with the content's sound bank, the UI's font and the main camera's projection. The
// program and the tests start the game through it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/render_device.h"
#include "platform/sdk/services.h"
#include "platform/sdk/test_ad_screens.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/ui_renderer.h"

namespace lt::app {

/// The portrait phone screen screenshots and headless runs use by default, in pixels.
inline constexpr Vector2Int kPhoneScreen{828, 1792};
/// The window's size in logical units for a phone screen: half its pixels.
inline Vector2Int WindowSizeFor(Vector2Int screen) { return {screen.x / 2, screen.y / 2}; }
/// The UI font a content folder may bring; without it the UI draws with the system's.
inline constexpr const char* kContentFont = "fonts/ui.ttf";

struct HostSettings {
    std::filesystem::path content;
    std::filesystem::path dataFolder;
    std::uint32_t seed = 1;
    gpu::Backend backend = gpu::Backend::Null;
    double startEpochSeconds = -1;  // the services' clock at start; < 0: the wall clock
    Vector2Int screen = kPhoneScreen;  // the phone screen: headless runs and screenshots
    bool sound = false;             // a sound device; false: the silent audio backend
};

class GameHost {
public:
    /// Null, with `error` saying what is missing, when the device, the font or the build
    /// settings cannot be had.
    static std::unique_ptr<GameHost> Start(const HostSettings& settings, std::string& error);
    ~GameHost();

    Engine& engine() { return *_engine; }
    Services& services() { return *_services; }
    /// Null for the null device.
    gpu::RenderDevice* device() { return _device.get(); }
    /// Whether frames draw pixels (a window or the offscreen device).
    bool draws() const { return _ui != nullptr; }
    Vector2Int screenSize() const;

    /// Draws the UI over the frame the engine's render phase left on the screen.
    void DrawUi() {
        if (_ui) DrawUi(_device->ScreenTarget());
    }
    /// The frame as it is now, UI included, at the phone screen's size whatever the window's, written as
    /// a PNG; false with `error`.
    bool WriteScreenshot(const std::filesystem::path& file, std::string& error);
    /// Shows the frame in the window; nothing elsewhere.
    void Present();
    /// The window's size changed: the UI follows the new back buffer.
    void FollowWindowSize();

private:
    GameHost() = default;
    void DrawUi(gpu::RenderTargetHandle target);

    std::unique_ptr<gpu::RenderDevice> _device;
    std::unique_ptr<SettingsStore> _store;
    std::unique_ptr<Engine> _engine;
    Services* _services = nullptr;  // owned by the engine's ServicesSystem
    std::unique_ptr<UiRenderer> _ui;
    std::unique_ptr<TestAdScreens> _adScreens;  // in a window only
    Vector2Int _screen = kPhoneScreen;
};

/// The content folder: the one given, else content/ beside the program or above it, else the
/// source tree's. Empty when none holds a build list.
std::filesystem::path FindContentFolder(const std::filesystem::path& given, const std::filesystem::path& program);

}  // namespace lt::app
