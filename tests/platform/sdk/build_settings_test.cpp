#include "platform/sdk/build_settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace lt {
namespace {

using Json = nlohmann::json;

const std::string kKey = std::string(80, 'k') + "_S3CR3";

Json Valid() {
    return {{"adSdkKey", kKey},
            {"interstitialAdUnitId", "0123456789abcdef"},
            {"rewardedAdUnitId", "0123456789ABCDEF"},
            {"bannerAdUnitId", "fedcba9876543210"},
            {"attributionAppToken", "abc123def456"},
            {"interstitialEventToken", "x1y2z3"},
            {"attributionAppSecret", {{"id", 31337}, {"info", {4000000000u, 2, 3, 4}}}},
            {"probeAddress", "https://probe.example/ok"},
            {"collectorAddress", "http://127.0.0.1:9/collect"}};
}

TEST(BuildSettings, AValidFileLoadsEveryField) {
    BuildSettingsLoad load = ParseBuildSettings(Valid().dump(), "build_settings.json");
    ASSERT_TRUE(load.errors.empty()) << load.errors[0];
    ASSERT_TRUE(load.settings);
    EXPECT_EQ(load.settings->adSdkKey, kKey);
    EXPECT_EQ(load.settings->attributionAppSecret.id, 31337);
    EXPECT_EQ(load.settings->attributionAppSecret.info[0], 4000000000u);
    EXPECT_EQ(load.settings->collectorAddress, "http://127.0.0.1:9/collect");
}

struct BadCase {
    const char* name;
    const char* field;
    Json value;  // null: the field is removed
    std::string error;
};

class BuildSettingsBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(BuildSettingsBad, OneClearErrorThatShowsNoValue) {
    const BadCase& c = GetParam();
    Json json = Valid();
    if (c.value.is_null()) json.erase(c.field);
    else json[c.field] = c.value;
    BuildSettingsLoad load = ParseBuildSettings(json.dump(), "content/build_settings.json");
    EXPECT_FALSE(load.settings);
    ASSERT_EQ(load.errors.size(), 1u);
    const std::string& error = load.errors[0];
    EXPECT_EQ(error.rfind(std::string("sdk: build settings: content/build_settings.json: ") + c.field + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    if (c.value.is_string()) {
        EXPECT_EQ(error.find(c.value.get<std::string>()), std::string::npos) << "leaks the value: " << error;
    }
    EXPECT_EQ(error.find("S3CR3"), std::string::npos) << error;
    EXPECT_EQ(error.find("31337"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Sdk, BuildSettingsBad,
    ::testing::Values(
        BadCase{"key_short", "adSdkKey", kKey.substr(1), "expected 86 letters, digits or '_' (got 85 characters)"},
        BadCase{"key_char", "adSdkKey", kKey.substr(1) + "-", "expected 86 letters"},
        BadCase{"key_missing", "adSdkKey", nullptr, "missing"},
        BadCase{"key_number", "adSdkKey", 5, "expected a string, found number"},
        BadCase{"unit_not_hex", "rewardedAdUnitId", "0123456789abcdeg", "16 hexadecimal digits"},
        BadCase{"unit_long", "bannerAdUnitId", "0123456789abcdef0", "16 hexadecimal digits"},
        BadCase{"token_upper", "attributionAppToken", "ABC123DEF456", "12 lower-case letters and digits"},
        BadCase{"event_token", "interstitialEventToken", "x1y2z", "6 lower-case letters and digits"},
        BadCase{"secret_three", "attributionAppSecret", Json{{"id", 31337}, {"info", {1, 2, 3}}}, "four 32-bit"},
        BadCase{"secret_too_big", "attributionAppSecret", Json{{"id", 31337}, {"info", {1, 2, 3, 4294967296}}}, "four 32-bit"},
        BadCase{"secret_negative", "attributionAppSecret", Json{{"id", 31337}, {"info", {1, -2, 3, 4}}}, "four 32-bit"},
        BadCase{"secret_zero_id", "attributionAppSecret", Json{{"id", 0}, {"info", {1, 2, 3, 4}}}, "positive integer"},
        BadCase{"probe_scheme", "probeAddress", "ftp://x", "http:// or https://"},
        BadCase{"collector_missing", "collectorAddress", nullptr, "missing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuildSettings, NotJsonOrMissingFile) {
    EXPECT_EQ(ParseBuildSettings("{oops", "b.json").errors, std::vector<std::string>{"sdk: build settings: b.json: not a JSON object"});
    EXPECT_EQ(LoadBuildSettings("/nonexistent/b.json").errors,
              std::vector<std::string>{"sdk: build settings: /nonexistent/b.json: cannot be read"});
}

}  // namespace
}  // namespace lt
