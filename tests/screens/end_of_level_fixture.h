#pragma once
// A level scene at its end, loaded through the scene manager from a fixture build list: the scene
// singletons, the outside services on a temporary data folder (no ads filled unless a test asks),
// an in-memory settings store. Steps are 5 ms, so the report's timings resolve to a frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/data.h"
#include "platform/data/scene_manager.h"
#include "platform/sdk/services.h"
#include "platform/storage/settings_store.h"
#include "platform/storage/stored_settings.h"
#include "screens/level_end_panel.h"
#include "segments/segment.h"
#include "segments/segment_controller.h"
#include "services/outside_services.h"
#include "support/log_capture.h"
#include "support/scene_driver.h"
#include "support/temp_dir.h"

namespace lifetrail::test {

class EndOfLevelTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.005f;

    explicit EndOfLevelTest(const char* contentRoot, double adFillRate = 0) {
        SetLogToStandardError(false);
        Content().SetRoot(contentRoot);
        StoredSettings::Install(*store);
        ServicesSettings settings;
        settings.dataFolder = data.Path();
        settings.testAds.fillRate = adFillRate;
        settings.startEpochSeconds = 1'700'000'000;
        auto services = std::make_unique<Services>(settings);
        services->progression.Initialize();
        engine.GetSystem<ServicesSystem>().Attach(std::move(services));
        BuildSettings build;
        build.adSdkKey = std::string(86, 'k');
        build.interstitialAdUnitId = "0123456789abcdef";
        build.rewardedAdUnitId = "fedcba9876543210";
        build.bannerAdUnitId = "00112233445566aa";
        build.attributionAppToken = "abcdef123456";
        build.interstitialEventToken = "int123";
        UseBuildSettings(build);
    }
    ~EndOfLevelTest() override { SetLogToStandardError(true); }

    /// Loads the scene (at the end of a frame) and runs its first frame.
    void LoadLevel(const std::string& scene) {
        SceneManagement().LoadScene(scene);
        engine.Step(kFrame);
        engine.Step(kFrame);
        if (ActiveScene() != scene) {
            std::string errors;
            for (const std::string& line : log.Errors()) errors += "\n" + line;
            throw std::runtime_error("test: scene " + scene + " did not load" + errors);
        }
    }
    std::string ActiveScene() { return SceneManagement().activeSceneName(); }

    /// Runs frames until `seconds` of game time have passed.
    void Run(float seconds) { lt::test::StepSeconds(engine, seconds, kFrame); }

    static GameObject& Object(const std::string& path) { return lt::test::FindObject(path); }
    /// Makes the segment at `path` the current one, as its start would.
    static void MakeCurrent(const std::string& path) {
        SceneInstance<SegmentController>::Find()->SetCurrentSegment(*Object(path).GetComponent<Segment>());
    }
    static LevelEndPanel& Panel() { return *SceneInstance<LevelEndPanel>::Find(); }

    static Asset<LifeReport> Record(const std::string& name) {
        return Content().LoadAsset<LifeReport>("data/" + name + ".json");
    }
    static const LifeReportSO& Earned() { return *Content().LoadAsset<LifeReportSO>("data/earned.json"); }
    static void Earn(const std::vector<std::string>& names) {
        for (const std::string& name : names) Earned().AddToLifeReports(Record(name));
    }

    /// An analytics event's name, or a progression design event's id.
    static std::string NameOf(const RecordedEvent& e) {
        if (e.service == "progression" && e.name == "design")
            for (const EventParameter& p : e.parameters)
                if (p.name == "eventId") return std::get<std::string>(p.value);
        return e.name;
    }
    /// "service:name" of the analytics and progression events that contain `part`, oldest first.
    std::vector<std::string> Recorded(const std::string& part) const {
        std::vector<std::string> names;
        for (const RecordedEvent& e : ReadRecordedEvents(EventJournalFile(data.Path()))) {
            if (e.service != "analytics" && e.service != "progression") continue;
            const std::string name = NameOf(e);
            if (name.find(part) != std::string::npos) names.push_back(e.service + ":" + name);
        }
        return names;
    }
    /// Error lines of the game and the engine; the services' own notes on the test setup aside.
    std::vector<std::string> GameErrors() const {
        std::vector<std::string> errors;
        for (const std::string& line : log.Errors())
            if (line.rfind("sdk: ", 0) != 0) errors.push_back(line);
        return errors;
    }

    lt::test::TempDir data;
    std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
    Engine engine;
    lt::test::LogCapture log;
};

}  // namespace lifetrail::test
