// libFuzzer target: any bytes as a remote configuration answer, and as the saved state a later
// launch starts from. A refused answer keeps the values; an accepted one comes back unchanged in
// the next launch; every value reads as text, boolean and numbers. Anything else is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_files.h"
#include "platform/core/core.h"
#include "platform/net/web_client.h"
#include "platform/sdk/remote_config.h"
#include "platform/sdk/service_clock.h"

namespace {

lt::Engine* g_engine = nullptr;
lt::WebClient* g_web = nullptr;
lt::ServiceClock* g_clock = nullptr;

const std::map<std::string, lt::ConfigDefault> kDefaults{
    {"config_level_order", std::string("1,2,3")}, {"interstitial_timer", 30.0}, {"interstitial_start_level", std::int64_t{1}}};

void Settle(lt::RemoteConfig& config) {
    for (int i = 0; i < 4; ++i) {
        g_web->Poll();
        config.Poll();
    }
}

/// The keys the answer names (none when it is not a JSON object), and the defaults' keys.
std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : kDefaults) keys.push_back(key);
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object())
        for (const auto& [key, value] : json.items()) keys.push_back(key);
    return keys;
}

/// Reads every key every way; the texts by key.
std::map<std::string, std::string> ReadAll(const lt::RemoteConfig& config, const std::vector<std::string>& keys) {
    std::map<std::string, std::string> texts;
    for (const std::string& key : keys) {
        lt::ConfigValue value = config.GetValue(key);
        (void)value.BooleanValue();
        (void)value.DoubleValue();
        (void)value.LongValue();
        texts[key] = value.text;
    }
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lt::SetLogToStandardError(false);
    g_engine = new lt::Engine();
    g_web = new lt::WebClient();
    g_clock = new lt::ServiceClock(1'700'000'000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path folder = lt::fuzz::ScratchFolder();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> keys = KeysOf(text);
    lt::fuzz::WriteInput(folder / "answer.json", data, size);
    std::filesystem::remove(folder / "state.json");

    lt::RemoteConfigSettings settings;
    settings.address = "file://" + (folder / "answer.json").string();
    settings.fileRoot = folder;
    settings.stateFile = folder / "state.json";
    {
        lt::RemoteConfig config(settings, *g_web, *g_clock);
        config.SetDefaults(kDefaults);
        std::optional<lt::FetchTaskOutcome> outcome;
        config.Fetch(0, [&](lt::FetchTaskOutcome o) { outcome = o; });
        Settle(config);
        bool activated = false;
        config.Activate([&](bool a) { activated = a; });
        Settle(config);
        if (!outcome || activated != (*outcome == lt::FetchTaskOutcome::Completed)) std::abort();
        const auto active = ReadAll(config, keys);

        lt::RemoteConfig next(settings, *g_web, *g_clock);
        next.SetDefaults(kDefaults);
        if (ReadAll(next, keys) != active) std::abort();
    }

    // The same bytes as the state a launch starts from: loaded, or refused for the defaults.
    lt::fuzz::WriteInput(folder / "state.json", data, size);
    settings.address.clear();
    lt::RemoteConfig restarted(settings, *g_web, *g_clock);
    ReadAll(restarted, keys);
    (void)lt::ConfigValue{text}.LongValue();
    (void)lt::ConfigValue{text}.DoubleValue();
    return 0;
}
