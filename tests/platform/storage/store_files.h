#pragma once
// Settings files set up for the storage tests, and their contents to compare before and after.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/storage/settings_store.h"
#include "support/log_capture.h"
#include "support/read_file.h"

namespace lt::test {

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

/// A store with "probe" = 99 and `values` long strings.
inline void MakeStore(const std::filesystem::path& file, int values) {
    auto store = SettingsStore::Open(file);
    store->SetInt("probe", 99);
    for (int i = 0; i < values; ++i) store->SetString("key-" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
}

/// The content of a file, or of every file in a folder, to compare before and after.
inline std::string Fingerprint(const std::filesystem::path& path) {
    if (!std::filesystem::is_directory(path)) return ReadFile(path);
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        all += entry.path().filename().string() + ":" + ReadFile(entry.path()) + ";";
    return all;
}

inline std::vector<std::string> Listing(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// Opens the store as a player would (not root), reads "probe", sets it to 5 and reads it again.
/// The lines: "memory=M probe=P set=S then=T", then every error line logged.
inline std::vector<std::string> OpenAsPlayer(const std::filesystem::path& file) {
    const std::string out = RunInChild([&] {
        LogCapture log;
        auto store = SettingsStore::Open(file);
        std::string result = "memory=" + std::to_string(store->InMemory()) + " probe=" + std::to_string(store->GetInt("probe", -1));
        result += " set=" + std::to_string(store->SetInt("probe", 5));
        result += " then=" + std::to_string(store->GetInt("probe", -1));
        for (const std::string& line : log.Errors()) result += "\n" + line;
        return result;
    });
    std::vector<std::string> lines;
    for (std::istringstream in(out); std::getline(in, lines.emplace_back());) {}
    lines.pop_back();
    return lines;
}

}  // namespace lt::test
