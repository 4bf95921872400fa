// The game's outside services against a server that answers slowly, never, with errors, cut
// short, with bytes that are not HTTP, or not at all (a refused port): the frames go on in
// simulated time while a request is open, the remote configuration falls back to the level order
// it had, the connection probe shows the no-connection overlay, and every analytics event the
// game sent meanwhile is kept in the journal and reaches the collector once it answers again.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "service_launch.h"
#include "services/config/remote_config_manager.h"
#include "services/connectivity/internet_connection_checker.h"
#include "support/fault_server.h"
#include "support/log_capture.h"

namespace lifetrail {
namespace {

using lt::test::FaultAnswer;
using lt::test::FaultKind;

constexpr const char* kRemoteOrderAnswer = R"({"config_level_order": "2,1,3"})";
const std::vector<int> kRemoteOrder{2, 1, 3};
const std::vector<int> kDefaultOrder{1, 2, 3, 11, 4, 5, 6, 12, 7, 8, 13, 9, 10, 14};

/// Sends one analytics event a frame, as a level in play does, and counts its frames.
class FrameEvents : public Component {
public:
    int frames = 0;
    void Update() override {
        SceneInstance<RemoteConfigManager>::Find()->SendEventWithFloatParam("frame", "number", static_cast<float>(frames));
        ++frames;
    }
};

struct FaultCase {
    const char* name;
    std::optional<FaultAnswer> answer;  // none: the port refuses connections
    bool answers;                       // the fetch and the probe succeed in the end
    bool holdsTheRequestOpen;           // still open after the first frames
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

std::optional<bool> g_connected;  // the probe's result; events take plain functions
void Connected(bool result) { g_connected = result; }

/// The numbers of the "frame" events in the batches a collector received.
std::set<int> FramesCollected(const std::vector<std::string>& bodies) {
    std::set<int> frames;
    for (const std::string& body : bodies) {
        const nlohmann::json batch = nlohmann::json::parse(body);
        for (const auto& event : batch.at("events"))
            if (event.at("name") == "frame") frames.insert(event.at("params").at("number").get<int>());
    }
    return frames;
}

const FaultCase kFaultCases[] = {
    {"Slow", FaultAnswer{FaultKind::Slow, 200, kRemoteOrderAnswer, 10}, true, true},
    {"Hanging", FaultAnswer{FaultKind::Hang, 200, "", 0}, false, true},
    {"ServerError", FaultAnswer{FaultKind::Whole, 503, "busy"}, false, false},
    {"Truncated", FaultAnswer{FaultKind::Truncated, 200, R"({"config_level_order": ")"}, false, false},
    {"NotHttp", FaultAnswer{FaultKind::NotHttp, 200, "SSH-2.0-not a web server\r\n"}, false, false},
    {"RefusedPort", std::nullopt, false, false},
};

class ServiceFaults : public testing::TestWithParam<FaultCase> {
protected:
    lt::test::TempDir data;
    lt::test::FaultServer server;
    lt::test::RefusedPort refused;
};

TEST_P(ServiceFaults, FramesGoOnFallbacksHoldAndNoEventIsLost) {
    const FaultCase& c = GetParam();
    if (c.answer)
        for (const char* path : {"/config", "/probe", "/collect"}) server.Script(path, *c.answer);
    const auto address = [&](const std::string& path) { return c.answer ? server.Url(path) : refused.Url(path); };
    const auto collectTo = [](ServicesSettings& s, const std::string& collector) {
        s.upload.collectorAddress = collector;
        s.upload.checkIntervalSeconds = 0.5;
        s.upload.retryFirstSeconds = 0.5;
        s.upload.retryMaxSeconds = 1;
        s.upload.timeout = std::chrono::milliseconds(3000);
    };
    std::optional<test::ServiceLaunch> launch;
    launch.emplace(data, [&](ServicesSettings& s) {
        s.remoteConfig.address = address("/config");
        s.remoteConfig.fetchTimeout = std::chrono::milliseconds(3000);
        collectTo(s, address("/collect"));
    });
    lt::test::LogCapture log;

    auto& services = GameObject::Create("Services", nullptr, false);
    auto& config = services.AddComponent<RemoteConfigManager>();
    auto& events = services.AddComponent<FrameEvents>();
    auto& overlay = GameObject::Create("NoConnection", nullptr, false);
    auto& checker = services.AddComponent<InternetConnectionChecker>();
    checker.NoConnectionCanvas = &overlay;
    checker.ReachabilityOverride = "reachable";
    checker.ConnectionCheckingAddress = address("/probe");
    checker.ProbeTimeoutSeconds = 3;
    g_connected.reset();
    checker.OnConnectionCheckFinished.Add(&Connected);
    services.SetActive(true);
    checker.CheckConnection();

    // A request in the air does not hold a frame back.
    ASSERT_TRUE(launch->StepUntil([&] { return !c.answer || (server.Requests("/config") && server.Requests("/probe")); }));
    constexpr int kFrames = 10;
    const int before = events.frames;
    launch->Step(kFrames);
    EXPECT_EQ(events.frames, before + kFrames);
    if (c.holdsTheRequestOpen) {
        EXPECT_GE(server.OpenConnections(), 2);  // the fetch and the probe
        EXPECT_FALSE(g_connected.has_value());
        EXPECT_FALSE(log.Contains("New Level Order: "));
    }

    ASSERT_TRUE(launch->StepUntil([&] { return g_connected.has_value() && log.Contains("New Level Order: "); }, 5000));
    EXPECT_EQ(config.NewLevelOrder, c.answers ? kRemoteOrder : kDefaultOrder);
    EXPECT_EQ(*g_connected, c.answers);
    EXPECT_EQ(overlay.activeSelf(), !c.answers);
    EXPECT_EQ(Time::timeScale(), c.answers ? 1 : 0);
    EXPECT_EQ(StoredSettings::GetInt(RemoteConfigManager::kHasLevelOrderFetchedKey), c.answers ? 1 : 0);

    // Every frame's event, in order, whatever the network did meanwhile.
    const int frames = events.frames;
    const std::vector<lt::RecordedEvent> sent = launch->Sent("analytics");
    ASSERT_EQ(static_cast<int>(sent.size()), frames);
    for (int i = 0; i < frames; ++i) {
        ASSERT_EQ(sent[i].name, "frame");
        EXPECT_EQ(std::get<double>(sent[i].parameters.at(0).value), i);
    }

    // The next launch finds the collector answering and sends whatever is still waiting.
    launch.reset();
    lt::test::FaultServer collector;
    collector.Script("/collect", FaultAnswer{FaultKind::Whole, 200, "{}"});
    std::set<int> all;
    for (int i = 0; i < frames; ++i) all.insert(i);
    launch.emplace(data, [&](ServicesSettings& s) { collectTo(s, collector.Url("/collect")); });
    const auto collected = [&] {
        std::set<int> got = FramesCollected(collector.Bodies("/collect"));
        if (c.answer) got.merge(FramesCollected(server.Bodies("/collect")));
        return got;
    };
    EXPECT_TRUE(launch->StepUntil([&] { return collected() == all; }, 3000));
}

INSTANTIATE_TEST_SUITE_P(Cases, ServiceFaults, testing::ValuesIn(kFaultCases),
                         [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lifetrail
