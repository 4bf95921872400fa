#pragma once
// One launch of the game in a test: an engine stepped by fixed frames, the stored settings and the
// outside services (remote configuration, analytics, test ads) keeping their state in `data`, so a
// second launch on the same folder sees what the first one stored.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/services.h"
#include "platform/storage/stored_settings.h"
#include "services/outside_services.h"
#include "support/scene_driver.h"
#include "support/temp_dir.h"

namespace lifetrail::test {

inline constexpr double kLaunchEpoch = 1'700'000'000;  // 2023-11-14 22:13:20 UTC

/// The fixture files of the services' tests.
inline std::filesystem::path FixturePath(const std::string& name) {
    const char* root = std::getenv("LIFETRAIL_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests/fixtures/services" / name;
}

inline std::string FixtureUrl(const std::string& name) { return "file://" + FixturePath(name).string(); }

class ServiceLaunch {
public:
    /// `configure` adjusts the services' settings before they start (address, test ads, ...).
    explicit ServiceLaunch(const lt::test::TempDir& data, const std::function<void(ServicesSettings&)>& configure = {})
        : store(SettingsStore::Open(data / "settings.db")) {
        StoredSettings::Install(*store);
        ServicesSettings settings;
        settings.dataFolder = data.Path();
        settings.startEpochSeconds = kLaunchEpoch;
        settings.remoteConfig.fileRoot = FixturePath("");
        settings.testAds.loadLatencySeconds = 0.1;
        if (configure) configure(settings);
        auto owned = std::make_unique<Services>(settings);
        services = owned.get();
        engine.GetSystem<ServicesSystem>().Attach(std::move(owned));
        BuildSettings build;
        build.adSdkKey = std::string(86, 'k');
        build.interstitialAdUnitId = "0123456789abcdef";
        build.rewardedAdUnitId = "fedcba9876543210";
        build.bannerAdUnitId = "00112233445566aa";
        build.attributionAppToken = "abcdef123456";
        build.interstitialEventToken = "int123";
        UseBuildSettings(build);
    }

    void Step(int frames, float dt = 0.02f) { lt::test::StepFrames(engine, frames, dt); }
    /// Steps until `done` holds; false when it still does not after `maxFrames`. A short real pause
    /// between frames lets a loopback server answer; nothing here measures it.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000, float dt = 0.02f) {
        for (int i = 0; i < maxFrames; ++i) {
            engine.Step(dt);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    /// What was sent to one outside service this launch and before, oldest first.
    std::vector<RecordedEvent> Sent(const std::string& service) const {
        std::vector<RecordedEvent> sent;
        for (RecordedEvent& event : ReadRecordedEvents(services->journal().File()))
            if (event.service == service) sent.push_back(std::move(event));
        return sent;
    }

    Engine engine;
    std::unique_ptr<SettingsStore> store;
    Services* services = nullptr;
};

}  // namespace lifetrail::test
