/*
 * Turns JSON settings text into a BuildSettings, or into a list of errors and no settings at all.
 * LoadBuildSettings reads the file and passes its text to ParseBuildSettings, which first merges
 * in the included file so that one set of checks covers the fields of both. A Checker then goes
 * through the merged object, filling the result or adding an error under the name of the file the
 * field came from. A bad field does not stop the other checks, but a broken include ends the parse
 * at once.
 */
#include "platform/sdk/build_settings.h"

#include <cctype>
#include <functional>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>

#include "platform/core/file_read.h"

namespace lt {
namespace {

using Json = nlohmann::json;
using CharRule = std::function<bool(unsigned char)>;

/// The path when it is relative and stays inside `folder` (as content paths must).
std::optional<std::filesystem::path> InsideFolder(const std::filesystem::path& folder, const std::string& relative) {
    std::filesystem::path path(relative);
    if (relative.empty() || path.is_absolute()) return std::nullopt;
    // Normalising first resolves inner dots: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused for its first element.
    std::filesystem::path normal = path.lexically_normal();
    if (normal.empty() || *normal.begin() == "..") return std::nullopt;
    return std::filesystem::absolute(folder) / normal;
}

/// A file:// URL for an absolute path, escaping what a URL path cannot hold.
std::string FileUrl(const std::filesystem::path& path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path.string()) {
        // Any other byte becomes a percent sign and two hexadecimal digits, high half first: a
        // space, 0x20, gives "%20".
        if (std::isalnum(c) || std::strchr("/-._~", c)) url += static_cast<char>(c);
        else url += {'%', kHex[c >> 4], kHex[c & 15]};
    }
    return url;
}

std::optional<Json> ReadJson(const std::filesystem::path& file) {
    std::string text, why;
    if (!ReadWholeFile(file, text, why)) return std::nullopt;
    // The flags turn exceptions off and allow comments, so malformed text comes back as a
    // discarded value instead of a throw.
    Json json = Json::parse(text, nullptr, false, true);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

// Holds the JSON object by reference, so fields merged in after construction are seen by the
// checks. Each check writes its output only when the field passes.
struct Checker {
    const Json& json;
    std::string prefix;
    std::map<std::string, std::string> includedPrefix;  // fields that came from the included file
    std::filesystem::path folder;
    std::vector<std::string> errors;

    void Error(const std::string& field, const std::string& what) {
        auto included = includedPrefix.find(field);
        errors.push_back((included != includedPrefix.end() ? included->second : prefix) + field + ": " + what);
    }

    /// The field when it is a string; otherwise one error.
    const Json* String(const char* field) {
        // Tested before indexing, because operator[] on a const JSON object requires the key to
        // exist.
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

    static bool IsWebAddress(const std::string& text) { return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0; }

    void Collector(const char* field, std::string& out) {
        const Json* value = String(field);
        if (!value) return;
        const std::string& text = value->get_ref<const std::string&>();
        if (!text.empty() && !IsWebAddress(text)) Error(field, "expected an http:// or https:// address, or \"\"");
        else out = text;
    }

    void Probe(const char* field, std::string& out, std::filesystem::path& fileRoot) {
        const Json* value = String(field);
        if (!value) return;
        const std::string& text = value->get_ref<const std::string&>();
        if (IsWebAddress(text)) {
            out = text;
        } else if (auto file = text.rfind("file:", 0) == 0 ? InsideFolder(folder, text.substr(5)) : std::nullopt) {
            out = FileUrl(*file);
            fileRoot = std::filesystem::absolute(folder);
        } else {
            Error(field, "expected an http:// or https:// address, or file: and a path inside the settings' folder");
        }
    }

    void Secret(const char* field, AppSecret& out) {
        if (!json.contains(field)) return Error(field, "missing");
        const Json& secret = json[field];
        auto isUnsigned = [](const Json& j, std::uint64_t max) {
            // The parser stores whole numbers without a minus sign as unsigned, so -1 and 5.0 both
            // fail here. The type is tested before the value is read.
            return j.is_number_unsigned() && j.get<std::uint64_t>() <= max;
        };
        // The id is limited to the signed 64-bit maximum because it is stored in an int64_t. The
        // order matters: each test protects those after it, such as is_array before size.
        bool ok = secret.is_object() && secret.contains("id") && isUnsigned(secret["id"], std::numeric_limits<std::int64_t>::max()) &&
                  secret["id"].get<std::uint64_t>() > 0 && secret.contains("info") && secret["info"].is_array() &&
                  secret["info"].size() == 4;
        for (size_t i = 0; ok && i < 4; ++i) ok = isUnsigned(secret["info"][i], std::numeric_limits<std::uint32_t>::max());
        if (!ok) return Error(field, "expected {\"id\": a positive integer, \"info\": [four 32-bit unsigned integers]}");
        // Reached only when all five numbers have passed, so `out` is never half filled.
        out.id = secret["id"].get<std::int64_t>();
        for (size_t i = 0; i < 4; ++i) out.info[i] = secret["info"][i].get<std::uint32_t>();
    }
};

// These rules take unsigned char because the ctype functions are undefined for negative values
// other than EOF.
bool KeyChar(unsigned char c) { return std::isalnum(c) || c == '_'; }
bool HexDigit(unsigned char c) { return std::isxdigit(c); }
bool LowerOrDigit(unsigned char c) { return std::islower(c) || std::isdigit(c); }

}  // namespace

BuildSettingsLoad ParseBuildSettings(std::string_view text, const std::string& source, const std::filesystem::path& folder) {
    const std::string prefix = "sdk: build settings: " + source + ": ";
    BuildSettingsLoad load;
    Json json = Json::parse(text, nullptr, false, true);
    if (json.is_discarded() || !json.is_object()) {
        load.errors.push_back(prefix + "not a JSON object");
        return load;
    }
    Checker check{json, prefix, {}, folder, {}};
    if (json.contains("include")) {
        // A copy, since the erase on the next line destroys the original value.
        const Json include = json["include"];
        json.erase("include");
        auto file = include.is_string() ? InsideFolder(folder, include.get<std::string>()) : std::nullopt;
        if (!file) {
            load.errors.push_back(prefix + "include: expected a file path inside the settings' folder");
            return load;
        }
        const std::string includedPrefix = "sdk: build settings: " + file->string() + ": ";
        std::optional<Json> included = ReadJson(*file);
        if (!included) {
            load.errors.push_back(includedPrefix + "cannot be read as a JSON object");
            return load;
        }
        if (included->contains("include")) {
            load.errors.push_back(includedPrefix + "include: an included file may not include another");
            return load;
        }
        for (auto& [key, value] : included->items()) {
            // Presence alone decides: a malformed value here is reported as an error, not replaced
            // by the included one.
            if (json.contains(key)) continue;  // the including file's own value wins
            json[key] = value;
            check.includedPrefix[key] = includedPrefix;
        }
    }
    BuildSettings s;
    // Every check runs whatever the earlier ones found, so one load reports all the bad fields
    // together.
    check.Text("adSdkKey", 86, KeyChar, "letters, digits or '_'", s.adSdkKey);
    check.Text("interstitialAdUnitId", 16, HexDigit, "hexadecimal digits", s.interstitialAdUnitId);
    check.Text("rewardedAdUnitId", 16, HexDigit, "hexadecimal digits", s.rewardedAdUnitId);
    check.Text("bannerAdUnitId", 16, HexDigit, "hexadecimal digits", s.bannerAdUnitId);
    check.Text("attributionAppToken", 12, LowerOrDigit, "lower-case letters and digits", s.attributionAppToken);
    check.Text("interstitialEventToken", 6, LowerOrDigit, "lower-case letters and digits", s.interstitialEventToken);
    check.Secret("attributionAppSecret", s.attributionAppSecret);
    check.Probe("probeAddress", s.probeAddress, s.probeFileRoot);
    check.Collector("collectorAddress", s.collectorAddress);
    load.errors = std::move(check.errors);
    // Settings are handed over only when complete; a single error leaves the optional empty.
    if (load.errors.empty()) load.settings = std::move(s);
    return load;
}

BuildSettingsLoad LoadBuildSettings(const std::filesystem::path& file) {
    std::string text, why;
    if (!ReadWholeFile(file, text, why)) return {{}, {"sdk: build settings: " + file.string() + ": cannot be read (" + why + ")"}};
    // A bare file name has an empty parent path, so relative paths then start from the current
    // folder.
    return ParseBuildSettings(text, file.string(), file.parent_path().empty() ? "." : file.parent_path());
}

}  // namespace lt
