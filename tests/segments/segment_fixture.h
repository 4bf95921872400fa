#pragma once
// A level scene around the segments under test: one engine, the outside services on a temporary
// data folder (no ads filled), an in-memory settings store, the level's singletons (segment
// controller, circle wipe on a canvas, tick icon, counter, end screen, game manager, services)
// and the main camera. Content is read from tests/fixtures/segments.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/data.h"
#include "platform/render/scene/camera.h"
#include "platform/sdk/services.h"
#include "platform/storage/settings_store.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/circle_transition.h"
#include "screens/level_end_panel.h"
#include "screens/tick_icon.h"
#include "segments/counter_enabler.h"
#include "segments/segment.h"
#include "segments/segment_controller.h"
#include "services/ads/interstitial_ad_manager.h"
#include "services/config/remote_config_manager.h"
#include "services/connectivity/internet_connection_checker.h"
#include "shell/game_manager.h"
#include "support/fault_server.h"
#include "support/log_capture.h"
#include "support/scene_driver.h"
#include "support/temp_dir.h"

namespace lifetrail::test {

class SegmentTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    // Every segment start probes the connection: a loopback server answers.
    static void SetUpTestSuite() { server = new lt::test::FaultServer(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    static inline lt::test::FaultServer* server = nullptr;

    SegmentTest() {
        SetLogToStandardError(false);
        Content().SetRoot(SEGMENT_FIXTURES);
        StoredSettings::Install(*store);
        ServicesSettings settings;
        settings.dataFolder = data.Path();
        settings.testAds.fillRate = 0;  // no interstitial ever interrupts a stage here
        settings.startEpochSeconds = 1'700'000'000;
        auto services = std::make_unique<Services>(settings);
        services->progression.Initialize();
        engine.GetSystem<ServicesSystem>().Attach(std::move(services));
        BuildLevelSingletons();
    }
    ~SegmentTest() override { SetLogToStandardError(true); }

    /// Loads a fixture scene as the active scene and brings it to life.
    void LoadLevel(const std::string& path) {
        PreparedScene prepared = PrepareScene(path);
        engine.SetActiveScene(*prepared.scene);
        Activate(prepared);
    }

    /// Runs frames until `seconds` of game time have passed.
    void Run(float seconds) { lt::test::StepSeconds(engine, seconds, kFrame); }

    static GameObject& Object(const std::string& path) { return lt::test::FindObject(path); }
    static Segment& SegmentAt(const std::string& path) { return *Object(path).GetComponent<Segment>(); }

    /// An analytics event's name, or a progression design event's id.
    static std::string NameOf(const RecordedEvent& e) {
        if (e.service == "progression" && e.name == "design")
            for (const EventParameter& p : e.parameters)
                if (p.name == "eventId") return std::get<std::string>(p.value);
        return e.name;
    }
    /// The analytics and progression events the services recorded, "service:name", oldest first.
    std::vector<std::string> Recorded() const {
        std::vector<std::string> names;
        for (const RecordedEvent& e : ReadRecordedEvents(EventJournalFile(data.Path())))
            if (e.service == "analytics" || e.service == "progression") names.push_back(e.service + ":" + NameOf(e));
        return names;
    }
    std::vector<RecordedEvent> RecordedNamed(const std::string& name) const {
        std::vector<RecordedEvent> found;
        for (const RecordedEvent& e : ReadRecordedEvents(EventJournalFile(data.Path())))
            if (NameOf(e) == name) found.push_back(e);
        return found;
    }
    /// The log lines that start with "Event Debug ".
    std::vector<std::string> DebugLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines())
            if (line.rfind("Event Debug ", 0) == 0) lines.push_back(line);
        return lines;
    }

    /// Error lines of the game and the engine; the services' own notes on the test setup aside.
    std::vector<std::string> GameErrors() const {
        std::vector<std::string> errors;
        for (const std::string& line : log.Errors())
            if (line.rfind("sdk: ", 0) != 0) errors.push_back(line);
        return errors;
    }

    float WipeRadius() const { return CircleWipeMaterial()->GetFloat("_Radius", -1); }

    lt::test::TempDir data;
    std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
    Engine engine;
    lt::test::LogCapture log;
    Ref<GameObject> tick;
    Ref<CounterEnabler> counter;

private:
    void BuildLevelSingletons() {
        engine.activeScene();
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition(Vector3(0, 12, -12));
        cameraObject.transform().LookAt(Vector3(0, 0, 4));
        cameraObject.AddComponent<Camera>();

        GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& wipe = GameObject::CreateWith<RectTransform>("Wipe", &canvas.transform());
        wipe.AddComponent<Image>();
        wipe.AddComponent<CircleTransition>();

        GameObject& panel = GameObject::CreateWith<RectTransform>("Counter", &canvas.transform());
        panel.AddComponent<Image>();
        GameObject& label = GameObject::CreateWith<RectTransform>("CounterText", &panel.transform());
        CounterEnabler& hud = GameObject::Create("HUD").AddComponent<CounterEnabler>();
        hud.counterObject = &panel;
        hud.counterText = &label.AddComponent<Text>();
        counter = &hud;

        GameObject& tickIcon = GameObject::Create("TickIcon");
        GameObject& mark = GameObject::Create("Tick", &tickIcon.transform(), false);
        tickIcon.AddComponent<TickIcon>().tickObject = &mark;
        tick = &mark;

        GameObject::Create("LevelEnd").AddComponent<LevelEndPanel>();
        GameObject::Create("SegmentController").AddComponent<SegmentController>();
        GameObject& manager = GameObject::Create("GameManager");
        InternetConnectionChecker& checker = manager.AddComponent<InternetConnectionChecker>();
        checker.ReachabilityOverride = "reachable";
        checker.ConnectionCheckingAddress = server->Url("/echo/online");
        checker.NoConnectionCanvas = &GameObject::Create("NoConnection", nullptr, false);
        manager.AddComponent<GameManager>().InternetChecker = &checker;
        GameObject::Create("RemoteConfig").AddComponent<RemoteConfigManager>();
        GameObject::Create("Interstitials").AddComponent<InterstitialAdManager>();
    }
};

}  // namespace lifetrail::test
