/*
 * Takes RemoteConfig through fetch, activate and read against a local server whose path selects
 * the answer, and against file addresses. A Launch bundles clock, web client and service over a
 * state file in the test's temporary folder, so a second Launch on the same folder acts as a
 * restart. Nothing moves by itself: each wait steps the engine and polls until a callback has
 * filled a variable. Fetched values answer only once activated, and a lookup falls back from
 * remote value to default to a static zero. The parameterized suite at the end checks that a
 * refused answer leaves the active values alone.
 */
#include "platform/sdk/remote_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

#include "support/log_capture.h"
#include "support/fault_server.h"
#include "platform/net/web_client.h"
#include "platform/sdk/service_clock.h"
#include "sdk_test_helpers.h"
#include "support/scene_driver.h"
#include "support/temp_dir.h"

namespace lt {
namespace {

using namespace std::chrono_literals;

// Start of each launch's clock. The fetch time is compared with it strictly, so the clock must
// have moved on by the time the answer is stamped.
constexpr double kEpoch = 1'700'000'000;

// One default for each value type. kRemoteAnswer overrides the first three and leaves out
// interstitial_start_level, which shows that a default outlives an activation.
const std::map<std::string, ConfigDefault> kDefaults = {
    {"config_level_order", std::string("1,2,3")},
    {"config_can_level_order_upgradeable", false},
    {"interstitial_timer", 30.0},
    {"interstitial_start_level", std::int64_t{1}},
};

// One launch: an engine clock, a web client and the service, with the state in `data`.
class Launch {
public:
    // These four fields are overwritten whatever the caller passes in base, so a test can vary
    // only the others, such as the throttle limits or the answer size.
    Launch(const test::TempDir& data, std::string address, RemoteConfigSettings base = {}) : clock(kEpoch) {
        base.address = std::move(address);
        base.stateFile = data / "remote_config.json";
        base.fileRoot = data.Path();
        // StepUntil gives up after 2000 frames, which is 40 simulated seconds and at least 4 real
        // ones, so a 2 s timeout ends a stuck fetch first on either clock.
        base.fetchTimeout = 2s;
        config = std::make_unique<RemoteConfig>(base, web, clock);
    }
    void Poll() {
        web.Poll();
        config->Poll();
    }
    /// Fetches with the given expiry and returns the outcome once it arrived.
    std::optional<FetchTaskOutcome> Fetch(Engine& engine, double expiry = 0) {
        // Stays empty when StepUntil gives up. An empty optional equals no outcome, so the
        // caller's comparison then fails.
        std::optional<FetchTaskOutcome> outcome;
        config->Fetch(expiry, [&](FetchTaskOutcome o) { outcome = o; });
        test::StepUntil(engine, [&] { Poll(); }, [&] { return outcome.has_value(); });
        return outcome;
    }
    // Waits like Fetch, but returns a plain bool: false means that nothing new became active, or
    // that no callback came before StepUntil gave up.
    bool Activate(Engine& engine) {
        std::optional<bool> activated;
        config->Activate([&](bool a) { activated = a; });
        test::StepUntil(engine, [&] { Poll(); }, [&] { return activated.has_value(); });
        return activated.value_or(false);
    }

    // The clock and the web client are declared before config, so they exist when it is built and
    // are destroyed after it.
    ServiceClock clock;
    WebClient web;
    std::unique_ptr<RemoteConfig> config;
};

class RemoteConfigTest : public ::testing::Test {
protected:
    // One server serves a whole suite. The hostile suite inherits both functions and so starts its
    // own; suites run one after another, so the pointer is set again after the earlier server was
    // deleted.
    static void SetUpTestSuite() { server = new test::FaultServer(); }
    static void TearDownTestSuite() { delete server; }
    static test::FaultServer* server;

    Engine engine;
    test::TempDir data;
};
test::FaultServer* RemoteConfigTest::server = nullptr;

// The /echo/ path sends back what follows it as the body. "extra" has no default, so it shows that
// unknown keys are readable too.
const char* kRemoteAnswer = R"({"config_level_order":"2,1,3","interstitial_timer":45.5,"config_can_level_order_upgradeable":true,"extra":12})";

TEST_F(RemoteConfigTest, FetchedValuesTakeEffectOnlyAfterActivate) {
    Launch launch(data, server->Url(std::string("/echo/") + kRemoteAnswer));
    launch.config->SetDefaults(kDefaults);

    ASSERT_EQ(launch.Fetch(engine), FetchTaskOutcome::Completed);
    EXPECT_EQ(launch.config->Info().lastFetchStatus, LastFetchStatus::Success);
    // Invalid is what the failure reason reads when the fetch succeeded.
    EXPECT_EQ(launch.config->Info().lastFetchFailureReason, FetchFailureReason::Invalid);
    EXPECT_GT(launch.config->Info().fetchTime, kEpoch);
    // Fetched but not active: the defaults still answer.
    EXPECT_EQ(launch.config->GetString("config_level_order"), "1,2,3");
    EXPECT_EQ(launch.config->GetValue("config_level_order").source, ConfigValueSource::Default);

    EXPECT_TRUE(launch.Activate(engine));
    EXPECT_FALSE(launch.Activate(engine)) << "activating the same values twice reports nothing new";

    ConfigValue order = launch.config->GetValue("config_level_order");
    EXPECT_EQ(order.text, "2,1,3");
    EXPECT_EQ(order.source, ConfigValueSource::Remote);
    EXPECT_DOUBLE_EQ(launch.config->GetDouble("interstitial_timer"), 45.5);
    EXPECT_TRUE(launch.config->GetBool("config_can_level_order_upgradeable"));
    EXPECT_EQ(launch.config->GetInt64("extra"), 12);
    // Not in the answer: the default stays.
    EXPECT_EQ(launch.config->GetInt64("interstitial_start_level"), 1);
    EXPECT_EQ(launch.config->GetValue("interstitial_start_level").source, ConfigValueSource::Default);
    // A key with neither a remote value nor a default still yields a usable value, which converts
    // to 0 and false.
    ConfigValue missing = launch.config->GetValue("never_set");
    EXPECT_EQ(missing.source, ConfigValueSource::Static);
    EXPECT_EQ(missing.LongValue(), 0);
    EXPECT_FALSE(missing.BooleanValue());
}

TEST_F(RemoteConfigTest, CompletionsNeverRunInsideTheCall) {
    Launch launch(data, server->Url("/echo/{}"));
    int calls = 0;
    launch.config->CheckDependencies([&](ConfigDependencyStatus s) {
        EXPECT_EQ(s, ConfigDependencyStatus::Available);
        ++calls;
    });
    launch.config->SetDefaults(kDefaults, [&] { ++calls; });
    launch.config->Fetch(0, [&](FetchTaskOutcome) { ++calls; });
    // No frame has run yet, so each completion has to wait for a later poll, even for calls that
    // need no server.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(launch.config->Info().lastFetchStatus, LastFetchStatus::Pending);
    test::StepUntil(engine, [&] { launch.Poll(); }, [&] { return calls == 3; });
    EXPECT_EQ(calls, 3);
}

TEST_F(RemoteConfigTest, UnavailableWhenTheSettingSaysSo) {
    RemoteConfigSettings settings;
    settings.available = false;
    Launch launch(data, server->Url("/echo/{}"), settings);
    std::optional<ConfigDependencyStatus> status;
    launch.config->CheckDependencies([&](ConfigDependencyStatus s) { status = s; });
    // A single frame has to be enough for this completion.
    test::StepFrames(engine, 1, 0.02f, [&] { launch.Poll(); });
    EXPECT_EQ(status, ConfigDependencyStatus::UnavailableOther);
}

TEST_F(RemoteConfigTest, CacheExpiryServesTheLastAnswerWithoutARequest) {
    const std::string path = "/echo/{\"a\":1}";
    Launch launch(data, server->Url(path));
    ASSERT_EQ(launch.Fetch(engine, 600), FetchTaskOutcome::Completed);
    auto requests = [&] { return server->Requests(path); };
    // Counted after the first fetch, so the checks compare differences and requests made earlier
    // do not matter.
    const auto before = requests();

    ASSERT_EQ(launch.Fetch(engine, 600), FetchTaskOutcome::Completed);
    EXPECT_EQ(requests(), before) << "inside the expiry: served from the cache";

    // The cached fetch has already stepped at least one 0.02 s frame since the answer arrived, so
    // these 600 s take its age past the expiry.
    engine.Step(600);
    ASSERT_EQ(launch.Fetch(engine, 600), FetchTaskOutcome::Completed);
    EXPECT_EQ(requests(), before + 1) << "past the expiry: asked again";
}

TEST_F(RemoteConfigTest, TooManyFetchesAreThrottledUntilTheWindowMoves) {
    RemoteConfigSettings settings;
    settings.throttleRequestLimit = 3;
    settings.throttleWindowSeconds = 100;
    Launch launch(data, server->Url("/echo/{}"), settings);
    test::LogCapture log;

    // Read before the first request, because the window is measured from the oldest request: with
    // a limit of 3 in 100 s, the refused fourth fetch may be repeated at first + 100, however late
    // it came.
    const double first = launch.clock.Now();
    for (int i = 0; i < 3; ++i) ASSERT_EQ(launch.Fetch(engine, 0), FetchTaskOutcome::Completed) << i;
    ASSERT_EQ(launch.Fetch(engine, 0), FetchTaskOutcome::Faulted);
    const ConfigInfo& info = launch.config->Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_DOUBLE_EQ(info.throttledEndTime, first + 100);
    EXPECT_TRUE(log.Contains("sdk: remote config: too many fetches"));
    EXPECT_EQ(launch.Fetch(engine, 3600), FetchTaskOutcome::Completed) << "a cached answer needs no request";

    // Lands 0.01 s past the end of the window. The subtraction stays in double and only the small
    // difference becomes a float, since a float near 1.7 billion has steps of 128 s.
    engine.Step(static_cast<float>(info.throttledEndTime - launch.clock.Now()) + 0.01f);
    EXPECT_EQ(launch.Fetch(engine, 0), FetchTaskOutcome::Completed) << "the oldest request left the window";
}

TEST_F(RemoteConfigTest, ActiveValuesSurviveARestart) {
    {
        // The inner scope destroys this launch before the next one opens the same state file.
        Launch launch(data, server->Url(std::string("/echo/") + kRemoteAnswer));
        ASSERT_EQ(launch.Fetch(engine), FetchTaskOutcome::Completed);
        ASSERT_TRUE(launch.Activate(engine));
    }
    // The next launch cannot reach the address: the saved values are active from the start.
    test::RefusedPort closed;
    Launch next(data, closed.Url("/config"));
    // Defaults set after the saved values were loaded do not replace them.
    next.config->SetDefaults(kDefaults);
    EXPECT_EQ(next.config->GetString("config_level_order"), "2,1,3");
    EXPECT_EQ(next.config->GetValue("config_level_order").source, ConfigValueSource::Remote);
    EXPECT_EQ(next.Fetch(engine, 0), FetchTaskOutcome::Faulted);
    EXPECT_EQ(next.config->GetString("config_level_order"), "2,1,3");
    EXPECT_EQ(next.config->Info().lastFetchFailureReason, FetchFailureReason::Error);
    // The failed fetch left nothing to activate.
    EXPECT_FALSE(next.Activate(engine));
}

TEST_F(RemoteConfigTest, ADamagedStateFileStartsFromTheDefaults) {
    // The JSON breaks off inside the array. The temporary stream closes at the end of this
    // statement, so the bytes are on file before the launch reads them.
    std::ofstream(data / "remote_config.json") << "{\"fetchTime\": 5, \"values\": [";
    test::LogCapture log;
    Launch launch(data, server->Url("/echo/{}"));
    launch.config->SetDefaults(kDefaults);
    EXPECT_EQ(launch.config->GetValue("config_level_order").source, ConfigValueSource::Default);
    EXPECT_TRUE(log.Contains("remote_config.json: not saved configuration values")) << log.Errors().size();
}

TEST_F(RemoteConfigTest, TheBundledDefaultIsReadFromAFileAddress) {
    // Written inside the folder that Launch passes as fileRoot.
    std::ofstream(data / "bundled.json") << R"({"config_level_order": "5,6"})";
    Launch launch(data, "file://" + (data / "bundled.json").string());
    ASSERT_EQ(launch.Fetch(engine), FetchTaskOutcome::Completed);
    ASSERT_TRUE(launch.Activate(engine));
    EXPECT_EQ(launch.config->GetString("config_level_order"), "5,6");
}

// ---- Hostile answers: each is one clear line, and the active values stay --------------------

struct HostileCase {
    // Also becomes the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Path on the server; when empty, the launch gets an empty address.
    std::string path;
    // Text that the single logged error must contain.
    std::string logged;
};
// A failing case names itself, not its bytes.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

class RemoteConfigHostile : public RemoteConfigTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(RemoteConfigHostile, KeepsThePreviousValues) {
    const HostileCase& c = GetParam();
    std::ofstream(data / "good.json") << R"({"config_level_order": "9,8"})";
    // Activate good values from a file first, then point a new launch at the hostile answer.
    {
        Launch good(data, "file://" + (data / "good.json").string());
        ASSERT_EQ(good.Fetch(engine), FetchTaskOutcome::Completed);
        ASSERT_TRUE(good.Activate(engine));
    }
    RemoteConfigSettings settings;
    // The huge case asks for 100000 bytes, far above this limit, while the echoed bodies stay far
    // below it.
    settings.maxAnswerBytes = 4096;
    Launch launch(data, c.path.empty() ? "" : server->Url(c.path), settings);
    launch.config->SetDefaults(kDefaults);
    // Starts after the good launch and the setup, so the count of exactly one error covers the
    // hostile fetch alone.
    test::LogCapture log;

    std::optional<FetchTaskOutcome> outcome;
    launch.config->Fetch(0, [&](FetchTaskOutcome o) { outcome = o; });
    // Launch::Fetch ignores the result of StepUntil; here it is asserted, so a fetch that never
    // completes stops the test at this line.
    ASSERT_TRUE(test::StepUntil(engine, [&] { launch.Poll(); }, [&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome, FetchTaskOutcome::Faulted);
    EXPECT_EQ(launch.config->Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(launch.config->Info().lastFetchFailureReason, FetchFailureReason::Error);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("sdk: remote config: "), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find(c.logged), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("keeping the previous values"), std::string::npos) << log.Errors()[0];

    EXPECT_FALSE(launch.Activate(engine));
    // Neither the default "1,2,3" nor a part of the refused answer, but the value the first launch
    // saved.
    EXPECT_EQ(launch.config->GetString("config_level_order"), "9,8");
    EXPECT_EQ(launch.config->GetValue("config_level_order").source, ConfigValueSource::Remote);
}

// The cases cover an HTTP error status, four bodies refused for their content, five failures
// reported by the network layer and a launch without an address. One bad value, such as a null,
// refuses the whole answer.
INSTANTIATE_TEST_SUITE_P(
    Sdk, RemoteConfigHostile,
    ::testing::Values(HostileCase{"http_error", "/missing", "HTTP 404"},
                      HostileCase{"malformed_json", "/echo/{\"a\":", "not JSON"},
                      HostileCase{"not_an_object", "/echo/[1,2]", "JSON array, expected an object"},
                      HostileCase{"wrong_value_type", "/echo/{\"config_level_order\":[1]}", "'config_level_order' is array"},
                      HostileCase{"null_value", "/echo/{\"a\":null}", "'a' is null"},
                      HostileCase{"huge", "/bytes/100000", "fetch failed: net:"},
                      HostileCase{"slow", "/slow", "fetch failed: net:"},
                      HostileCase{"silent", "/silent", "fetch failed: net:"},
                      HostileCase{"truncated", "/truncated", "fetch failed: net:"},
                      HostileCase{"not_http", "/not-http", "fetch failed: net:"},
                      HostileCase{"no_address", "", "no fetch address"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lt
