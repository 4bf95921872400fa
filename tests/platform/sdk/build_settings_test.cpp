/*
 * Feeds build settings to the parser as JSON text and to the loader as files on disk, then checks
 * the settings that come back or the exact error text. The tests start from one valid JSON object
 * and change or leave out what they are about, so a failure points at that change. A failed load
 * carries no settings and at least one error naming the file, and the field where one is at fault.
 * Settings whose probe is a file are also carried through a web client, to show that the rewritten
 * address and its file root work together.
 */
#include "platform/sdk/build_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/net/web_client.h"
#include "support/temp_dir.h"

namespace lt {
namespace {

using Json = nlohmann::json;

// 80 letters plus the 6 characters of the ending make the 86 that the parser expects. The ending
// doubles as a marker: the error tests search messages for it to catch a leaked key.
const std::string kKey = std::string(80, 'k') + "_S3CR3";

// Returns a fresh object, so a test may edit its copy freely. The ad unit ids mix upper-case and
// lower-case digits because both must be accepted. The first number of the secret's info,
// 4000000000, is above the signed 32-bit maximum of 2147483647 but below 2^32, so it survives only
// if it is read as unsigned.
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
    // The message after << is evaluated only when the assertion fails, so errors[0] is not touched
    // while the list is empty.
    ASSERT_TRUE(load.errors.empty()) << load.errors[0];
    ASSERT_TRUE(load.settings);
    EXPECT_EQ(load.settings->adSdkKey, kKey);
    EXPECT_EQ(load.settings->attributionAppSecret.id, 31337);
    EXPECT_EQ(load.settings->attributionAppSecret.info[0], 4000000000u);
    EXPECT_EQ(load.settings->collectorAddress, "http://127.0.0.1:9/collect");
}

struct BadCase {
    const char* name;
    // Both the key that is changed in the valid object and the name that must follow the file path
    // in the error.
    const char* field;
    Json value;  // null: the field is removed
    // A part of the expected message, not the whole of it.
    std::string error;
};
// A failing case names itself, not its bytes.
void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

class BuildSettingsBad : public ::testing::TestWithParam<BadCase> {};

// Damages one field of the valid object and expects a single error that starts with the file and
// field, gives the rule, and does not repeat the rejected value.
TEST_P(BuildSettingsBad, OneClearErrorThatShowsNoValue) {
    const BadCase& c = GetParam();
    Json json = Valid();
    // A null in the case stands for absence, so the key is erased; assigning it would test a field
    // that is present but null.
    if (c.value.is_null()) json.erase(c.field);
    else json[c.field] = c.value;
    BuildSettingsLoad load = ParseBuildSettings(json.dump(), "content/build_settings.json");
    EXPECT_FALSE(load.settings);
    // Exactly one: a bad field must not set off follow-on errors, and the untouched fields must
    // still pass.
    ASSERT_EQ(load.errors.size(), 1u);
    const std::string& error = load.errors[0];
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" check.
    EXPECT_EQ(error.rfind(std::string("sdk: build settings: content/build_settings.json: ") + c.field + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    // Numbers and objects are left out here; the two marker searches below cover the key's ending
    // and the secret's id.
    if (c.value.is_string()) {
        EXPECT_EQ(error.find(c.value.get<std::string>()), std::string::npos) << "leaks the value: " << error;
    }
    // The shortened keys still end in the marker, so a message quoting even the tail of one fails
    // here.
    EXPECT_EQ(error.find("S3CR3"), std::string::npos) << error;
    EXPECT_EQ(error.find("31337"), std::string::npos) << error;
}

// Where possible a case breaks one rule and keeps the others. "key_char" drops one letter and adds
// '-', so the length stays 86 and only the character is wrong; "token_upper" keeps its 12
// characters. "unit_long" has 17 digits, and 4294967296 is 2^32, one more than 32 bits can hold.
// The case names become test names, so they must be unique and use only letters, digits and
// underscores.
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
        BadCase{"probe_file_absolute", "probeAddress", "file:///etc/hostname", "a path inside the settings' folder"},
        BadCase{"probe_file_outside", "probeAddress", "file:../probe.txt", "a path inside the settings' folder"},
        BadCase{"collector_scheme", "collectorAddress", "ftp://x", "or \"\""},
        BadCase{"collector_missing", "collectorAddress", nullptr, "missing"}),
    [](const auto& info) { return std::string(info.param.name); });

// The field may be empty but not absent: leaving it out is the "collector_missing" error above.
TEST(BuildSettings, AnEmptyCollectorMeansNoUpload) {
    Json json = Valid();
    json["collectorAddress"] = "";
    BuildSettingsLoad load = ParseBuildSettings(json.dump(), "b.json");
    ASSERT_TRUE(load.settings) << load.errors[0];
    EXPECT_EQ(load.settings->collectorAddress, "");
}

/// Polls a GET of the probe with its file root until it ends.
WebResponse Probe(const BuildSettings& settings) {
    WebClient web;
    WebRequest request;
    request.url = settings.probeAddress;
    // The root found while loading has to travel with the address, as the request carries them
    // separately.
    request.fileRoot = settings.probeFileRoot;
    WebResponse answer;
    bool done = false;
    web.Get(request, [&](const WebResponse& response) {
        answer = response;
        done = true;
    });
    // The callback sets done from within the polling. The bound keeps a probe that never ends from
    // hanging the test; the default response is then returned.
    for (int i = 0; i < 1000 && !done; ++i) web.Poll();
    return answer;
}

TEST(BuildSettings, AFileProbeIsABundledFileTheWebClientReads) {
    test::TempDir folder;
    // The space in the folder name checks that the path survives being turned into an address and
    // back.
    std::filesystem::create_directories(folder / "probe dir");
    std::ofstream(folder / "probe dir" / "online.txt") << "online";
    Json json = Valid();
    json["probeAddress"] = "file:probe dir/online.txt";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(folder / "settings.json") << json.dump();

    BuildSettingsLoad load = LoadBuildSettings(folder / "settings.json");
    ASSERT_TRUE(load.settings) << load.errors[0];
    // The relative "file:" path has become an absolute address.
    EXPECT_EQ(load.settings->probeAddress.rfind("file:///", 0), 0u) << load.settings->probeAddress;
    WebResponse answer = Probe(*load.settings);
    EXPECT_TRUE(answer.Succeeded()) << answer.error;
    EXPECT_EQ(answer.body, "online");

    // The settings are not loaded again, so the failure shows that the file is read at the time of
    // the probe.
    std::filesystem::remove(folder / "probe dir" / "online.txt");
    EXPECT_FALSE(Probe(*load.settings).Succeeded()) << "a missing probe file is no connection";
}

TEST(BuildSettings, AnIncludedFileSuppliesWhatTheNamingFileLeavesOut) {
    test::TempDir folder;
    Json keys = Valid();
    keys["bannerAdUnitId"] = "1111111111111111";
    std::ofstream(folder / "keys.json") << keys.dump();
    // Holds just the include and one field, so the other required fields can come only from
    // keys.json.
    Json naming = {{"include", "keys.json"}, {"bannerAdUnitId", "2222222222222222"}};
    std::ofstream(folder / "settings.json") << naming.dump();

    BuildSettingsLoad load = LoadBuildSettings(folder / "settings.json");
    ASSERT_TRUE(load.settings) << load.errors[0];
    EXPECT_EQ(load.settings->adSdkKey, kKey);
    EXPECT_EQ(load.settings->bannerAdUnitId, "2222222222222222");  // the naming file's own value wins
}

TEST(BuildSettings, IncludeErrorsNameTheFileAtFault) {
    test::TempDir folder;
    const std::string keysFile = (folder / "keys.json").string();
    // Rewrites both files on each call and returns the errors. The naming file has nothing but the
    // include, so a fault in a field must be blamed on keys.json.
    auto load = [&](const Json& keys, const Json& include) {
        std::ofstream(folder / "keys.json", std::ios::trunc) << keys.dump();
        std::ofstream(folder / "settings.json", std::ios::trunc) << Json{{"include", include}}.dump();
        return LoadBuildSettings(folder / "settings.json").errors;
    };
    Json badKey = Valid();
    badKey["adSdkKey"] = "short";
    EXPECT_EQ(load(badKey, "keys.json"),
              std::vector<std::string>{"sdk: build settings: " + keysFile + ": adSdkKey: expected 86 letters, digits or '_' (got 5 characters)"});
    Json nested = Valid();
    nested["include"] = "other.json";
    EXPECT_EQ(load(nested, "keys.json"),
              std::vector<std::string>{"sdk: build settings: " + keysFile + ": include: an included file may not include another"});
    // Here keys.json is valid and the include itself is wrong, so the error names settings.json.
    const std::string settingsFile = (folder / "settings.json").string();
    EXPECT_EQ(load(Valid(), "../keys.json"),
              std::vector<std::string>{"sdk: build settings: " + settingsFile + ": include: expected a file path inside the settings' folder"});
    EXPECT_EQ(load(Valid(), "absent.json"),
              std::vector<std::string>{"sdk: build settings: " + (folder / "absent.json").string() + ": cannot be read as a JSON object"});
}

TEST(BuildSettings, TheBundledSettingsLoadAndTheirProbeAnswersLocally) {
    const char* source = std::getenv("LIFETRAIL_SOURCE_DIR");
    // Must come before the path is built, since constructing one from a null pointer is undefined.
    ASSERT_NE(source, nullptr);
    BuildSettingsLoad load = LoadBuildSettings(std::filesystem::path(source) / "content" / "build_settings.json");
    ASSERT_TRUE(load.settings) << load.errors[0];
    WebResponse answer = Probe(*load.settings);
    EXPECT_TRUE(answer.Succeeded()) << answer.error;
}

// Comparing whole lists also proves that one error is reported, with no field errors after it.
TEST(BuildSettings, NotJsonOrMissingFile) {
    EXPECT_EQ(ParseBuildSettings("{oops", "b.json").errors, std::vector<std::string>{"sdk: build settings: b.json: not a JSON object"});
    EXPECT_EQ(LoadBuildSettings("/nonexistent/b.json").errors,
              std::vector<std::string>{"sdk: build settings: /nonexistent/b.json: cannot be read (No such file or directory)"});
}

}  // namespace
}  // namespace lt
