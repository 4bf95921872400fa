#include "game_host.h"

#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/data/content_library.h"
#include "platform/data/data_error.h"
#include "platform/render/scene/camera.h"
#include "platform/render/scene/render_system.h"
#include "platform/sdk/build_settings.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/main_camera_projector.h"
#include "platform/ui/ui_system.h"
#include "services/consent_gate.h"
#include "services/outside_services.h"

namespace lt::app {
namespace {

constexpr const char* kBuildSettingsFile = "build_settings.json";
constexpr const char* kRemoteConfigFile = "config/remote_config.json";
constexpr const char* kSoundBankFile = "audio/sounds.json";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::filesystem::path UiFont(const std::filesystem::path& content) {
    const std::filesystem::path own = content / kContentFont;
    return std::filesystem::exists(own) ? own : std::filesystem::path(kSystemFont);
}

ServicesSettings ServicesIn(const HostSettings& settings, const BuildSettings& build) {
    ServicesSettings services;
    services.dataFolder = settings.dataFolder;
    services.upload.collectorAddress = build.collectorAddress;
    services.startEpochSeconds = settings.startEpochSeconds;
    services.testAds.seed = settings.seed;
    // The bundled remote configuration is the configuration service's remote source.
    const std::filesystem::path remote = settings.content / kRemoteConfigFile;
    if (std::filesystem::exists(remote)) {
        services.remoteConfig.address = "file://" + std::filesystem::absolute(remote).string();
        services.remoteConfig.fileRoot = std::filesystem::absolute(settings.content);
    }
    return services;
}

/// A sound device when asked for and one opens, else silence; the content's sound bank. Neither a
/// missing device nor a bad bank stops the game: each is one line, and the game plays on silent.
void StartAudio(const HostSettings& settings) {
    AudioSystem& audio = AudioSystem::Current();
    if (settings.sound) {
        std::string error;
        if (std::unique_ptr<AudioBackend> device = CreateMixerBackend(error))
            audio.UseBackend(std::move(device));
        else
            LogError("audio: no sound device (" + error + "); the game plays silent");
    }
    if (!std::filesystem::exists(settings.content / kSoundBankFile)) return;
    try {
        audio.UseSoundBank(*Content().LoadAsset<SoundBank>(kSoundBankFile));
    } catch (const DataError& error) {
        LogError(std::string("audio: ") + error.what() + "; the game plays without its sounds");
    }
}

/// The screen camera drawn last, whose picture the world-space canvases lie on: the gameplay
/// camera in play, the afterlife's own at a level's end.
const Camera* TopScreenCamera() {
    const Camera* top = nullptr;
    for (const Ref<Camera>& ref : RenderSystem::Current().cameras()) {
        const Camera* camera = ref.Get();
        if (camera && camera->isActiveAndEnabled() && !camera->targetTexture && (!top || camera->depth >= top->depth))
            top = camera;
    }
    return top;
}

}  // namespace

std::unique_ptr<GameHost> GameHost::Start(const HostSettings& settings, std::string& error) {
    std::unique_ptr<GameHost> host(new GameHost());
    host->_screen = settings.screen;
    if (settings.backend != gpu::Backend::Null) {
        const Vector2Int size = settings.backend == gpu::Backend::Window ? WindowSizeFor(settings.screen) : settings.screen;
        host->_device = gpu::CreateRenderDevice({.backend = settings.backend, .width = size.x, .height = size.y}, error);
        if (!host->_device) return nullptr;
    }
    std::error_code ignored;
    std::filesystem::create_directories(settings.dataFolder, ignored);
    host->_store = SettingsStore::Open(settings.dataFolder / "settings.db");
    host->_engine = std::make_unique<Engine>(EngineSettings{.seed = settings.seed});
    // Made after the engine: a new engine resets the game's static state.
    StoredSettings::Install(*host->_store);
    Content().SetRoot(settings.content);
    StartAudio(settings);

    if (const std::filesystem::path file = settings.content / kBuildSettingsFile; std::filesystem::exists(file)) {
        BuildSettingsLoad load = LoadBuildSettings(file);
        if (!load.settings) {
            error = "the build settings do not load:";
            for (const std::string& line : load.errors) error += "\n  " + line;
            return nullptr;
        }
        lifetrail::UseBuildSettings(*load.settings);
    }
    auto services = std::make_unique<Services>(ServicesIn(settings, lifetrail::CurrentBuildSettings()));
    host->_services = services.get();
    host->_engine->GetSystem<ServicesSystem>().Attach(std::move(services));
    lifetrail::FollowConsent();  // nothing is recorded before the player answers
    // In a window the test ads are seen and closed by the player; elsewhere they run unseen.
    if (settings.backend == gpu::Backend::Window) {
        host->_adScreens = std::make_unique<TestAdScreens>(host->_services->ads);
        host->_services->ads.SetPresenter(host->_adScreens.get());
    }

    UiSystem& ui = host->_engine->GetSystem<UiSystem>();
    ui.SetWorldProjector(std::make_shared<MainCameraProjector>());
    if (host->_device) {
        RenderSystem::Current().Attach(host->_device.get());
        host->_ui = UiRenderer::Create(*host->_device, UiFont(settings.content), error);
        if (!host->_ui) return nullptr;
        ui.SetTextMeasurer(host->_ui->textMeasurer());
    }
    ui.SetScreenSize(host->screenSize());
    return host;
}

GameHost::~GameHost() {
    if (_adScreens) _services->ads.SetPresenter(nullptr);
    _adScreens.reset();
    // The engine's assets free their GPU resources while the device lives.
    _ui.reset();
    _engine.reset();
}

Vector2Int GameHost::screenSize() const {
    return _device ? _device->TargetSize(_device->ScreenTarget()) : _screen;
}

void GameHost::DrawUi(gpu::RenderTargetHandle target) {
    if (!_ui) return;
    if (const Camera* top = TopScreenCamera())
        _ui->RenderWorldCanvases(target, top->worldToCameraMatrix(), top->projectionMatrix());
    _ui->Render(target);
}

bool GameHost::WriteScreenshot(const std::filesystem::path& file, std::string& error) {
    if (!_ui) {
        error = "screenshots need a rendering device";
        return false;
    }
    // The frame is drawn again at the phone's size, so a window's shots match headless ones; the
    // UI is laid out for that size meanwhile and then for the screen again.
    UiSystem& ui = UiSystem::Current();
    ui.SetScreenSize(_screen);
    ui.ForceUpdateCanvases();
    const gpu::Image image = RenderSystem::Current().CaptureFrame(
        _screen.x, _screen.y, error, [this](gpu::RenderTargetHandle target) { DrawUi(target); });
    ui.SetScreenSize(screenSize());
    ui.ForceUpdateCanvases();
    return !image.Empty() && gpu::WritePng(image, file, error);
}

void GameHost::Present() {
    if (_device) _device->Present();
}

void GameHost::FollowWindowSize() { UiSystem::Current().SetScreenSize(screenSize()); }

std::filesystem::path FindContentFolder(const std::filesystem::path& given, const std::filesystem::path& program) {
    auto holdsBuild = [](const std::filesystem::path& folder) { return std::filesystem::exists(folder / "build.json"); };
    if (!given.empty()) return holdsBuild(given) ? given : std::filesystem::path();
    std::error_code ignored;
    const std::filesystem::path here = std::filesystem::canonical(program, ignored).parent_path();
    for (const std::filesystem::path& candidate :
         {here / "content", here.parent_path() / "content", std::filesystem::path(LIFETRAIL_SOURCE_DIR) / "content"})
        if (holdsBuild(candidate)) return candidate;
    return {};
}

}  // namespace lt::app
