#pragma once
// StoredSettings: the settings store of the running game, for code that has no store of its own
// to hand (the game's stored counters). The program installs the data folder's store; until then,
// and again whenever a new Engine is made, an empty store in memory serves, so every test starts
// with empty settings.

#include <string>
#include <string_view>

#include "platform/storage/settings_store.h"

namespace lt {

class StoredSettings {
public:
    /// Makes `store` the current one; it must outlive its use (the program owns it).
    static void Install(SettingsStore& store);
    static SettingsStore& Current();

    static int GetInt(std::string_view key, int fallback = 0) { return Current().GetInt(key, fallback); }
    static std::string GetString(std::string_view key, std::string_view fallback = {}) {
        return Current().GetString(key, fallback);
    }
    static bool HasKey(std::string_view key) { return Current().HasKey(key); }
    static bool SetInt(std::string_view key, int value) { return Current().SetInt(key, value); }
    static bool SetString(std::string_view key, std::string_view value) { return Current().SetString(key, value); }
    static bool DeleteKey(std::string_view key) { return Current().DeleteKey(key); }
};

}  // namespace lt
