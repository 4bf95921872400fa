#pragma once
// BuildSettings: the services' identities and addresses from content/build_settings.json.
//
//   "adSdkKey"                86 letters, digits or "_"                 (secret)
//   "interstitialAdUnitId", "rewardedAdUnitId", "bannerAdUnitId"   16 hexadecimal digits each
//   "attributionAppToken"     12 lower-case letters and digits
//   "interstitialEventToken"  6 lower-case letters and digits
//   "attributionAppSecret"    {"id": positive integer, "info": [four 32-bit unsigned integers]} (secret)
//   "probeAddress"            an http:// or https:// address, or "file:" and a path relative to
//                             the settings' folder (a bundled file: a probe answered locally)
//   "collectorAddress"        an http:// or https:// address, or "" (events stay local)
//   "include"                 optional: a file, relative to the settings' folder, that supplies
//                             every field this file does not set (e.g. keys kept out of the
//                             repository); it may not name a further file
//
// Every field is checked; each problem is one error naming the file and the field and the form
// it must have. An error never shows a value, so a mistyped secret does not end up in a log.
// Relative paths may not leave the settings' folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/attribution.h"

namespace lt {

struct BuildSettings {
    std::string adSdkKey;
    std::string interstitialAdUnitId, rewardedAdUnitId, bannerAdUnitId;
    std::string attributionAppToken;
    std::string interstitialEventToken;
    AppSecret attributionAppSecret;
    std::string probeAddress;             // a file probe as an absolute file:// URL
    std::filesystem::path probeFileRoot;  // the folder a file probe lies in; empty for http(s)
    std::string collectorAddress;
};

struct BuildSettingsLoad {
    std::optional<BuildSettings> settings;  // set only when there are no errors
    std::vector<std::string> errors;        // "sdk: build settings: <file>: <field>: ..."
};

/// Checks the JSON text; `source` names it in errors, `folder` is where its relative paths start.
BuildSettingsLoad ParseBuildSettings(std::string_view text, const std::string& source,
                                     const std::filesystem::path& folder = ".");
/// Reads and checks the file (and the one it includes).
BuildSettingsLoad LoadBuildSettings(const std::filesystem::path& file);

}  // namespace lt
