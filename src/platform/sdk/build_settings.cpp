#include "platform/sdk/build_settings.h"

#include <cctype>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace lt {
namespace {

using Json = nlohmann::json;
using CharRule = std::function<bool(unsigned char)>;

struct Checker {
    const Json& json;
    std::string prefix;
    std::vector<std::string> errors;

    void Error(const std::string& field, const std::string& what) { errors.push_back(prefix + field + ": " + what); }

    /// The field when it is a string; otherwise one error.
    const Json* String(const char* field) {
        if (!json.contains(field)) {
            Error(field, "missing");
            return nullptr;
        }
        if (!json[field].is_string()) {
            Error(field, std::string("expected a string, found ") + json[field].type_name());
            return nullptr;
        }
        return &json[field];
    }

    void Text(const char* field, size_t length, const CharRule& allowed, const char* form, std::string& out) {
        const Json* value = String(field);
        if (!value) return;
        const std::string& text = value->get_ref<const std::string&>();
        bool ok = text.size() == length;
        for (unsigned char c : text) ok = ok && allowed(c);
        // The length is safe to show; the characters are not.
        if (!ok) Error(field, "expected " + std::to_string(length) + " " + form + " (got " + std::to_string(text.size()) + " characters)");
        else out = text;
    }

    void Address(const char* field, std::string& out) {
        const Json* value = String(field);
        if (!value) return;
        const std::string& text = value->get_ref<const std::string&>();
        if (text.rfind("http://", 0) != 0 && text.rfind("https://", 0) != 0) Error(field, "expected an http:// or https:// address");
        else out = text;
    }

    void Secret(const char* field, AppSecret& out) {
        if (!json.contains(field)) return Error(field, "missing");
        const Json& secret = json[field];
        auto isUnsigned = [](const Json& j, std::uint64_t max) {
            return j.is_number_unsigned() && j.get<std::uint64_t>() <= max;
        };
        bool ok = secret.is_object() && secret.contains("id") && isUnsigned(secret["id"], std::numeric_limits<std::int64_t>::max()) &&
                  secret["id"].get<std::uint64_t>() > 0 && secret.contains("info") && secret["info"].is_array() &&
                  secret["info"].size() == 4;
        for (size_t i = 0; ok && i < 4; ++i) ok = isUnsigned(secret["info"][i], std::numeric_limits<std::uint32_t>::max());
        if (!ok) return Error(field, "expected {\"id\": a positive integer, \"info\": [four 32-bit unsigned integers]}");
        out.id = secret["id"].get<std::int64_t>();
        for (size_t i = 0; i < 4; ++i) out.info[i] = secret["info"][i].get<std::uint32_t>();
    }
};

bool KeyChar(unsigned char c) { return std::isalnum(c) || c == '_'; }
bool HexDigit(unsigned char c) { return std::isxdigit(c); }
bool LowerOrDigit(unsigned char c) { return std::islower(c) || std::isdigit(c); }

}  // namespace

BuildSettingsLoad ParseBuildSettings(std::string_view text, const std::string& source) {
    const std::string prefix = "sdk: build settings: " + source + ": ";
    BuildSettingsLoad load;
    Json json = Json::parse(text, nullptr, false, true);
    if (json.is_discarded() || !json.is_object()) {
        load.errors.push_back(prefix + "not a JSON object");
        return load;
    }
    Checker check{json, prefix, {}};
    BuildSettings s;
    check.Text("adSdkKey", 86, KeyChar, "letters, digits or '_'", s.adSdkKey);
    check.Text("interstitialAdUnitId", 16, HexDigit, "hexadecimal digits", s.interstitialAdUnitId);
    check.Text("rewardedAdUnitId", 16, HexDigit, "hexadecimal digits", s.rewardedAdUnitId);
    check.Text("bannerAdUnitId", 16, HexDigit, "hexadecimal digits", s.bannerAdUnitId);
    check.Text("attributionAppToken", 12, LowerOrDigit, "lower-case letters and digits", s.attributionAppToken);
    check.Text("interstitialEventToken", 6, LowerOrDigit, "lower-case letters and digits", s.interstitialEventToken);
    check.Secret("attributionAppSecret", s.attributionAppSecret);
    check.Address("probeAddress", s.probeAddress);
    check.Address("collectorAddress", s.collectorAddress);
    load.errors = std::move(check.errors);
    if (load.errors.empty()) load.settings = std::move(s);
    return load;
}

BuildSettingsLoad LoadBuildSettings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {{}, {"sdk: build settings: " + file.string() + ": cannot be read"}};
    std::stringstream text;
    text << in.rdbuf();
    return ParseBuildSettings(text.str(), file.string());
}

}  // namespace lt
