#pragma once
// Settings files set up for the storage tests, and their contents to compare before and after.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/storage/settings_store.h"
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

}  // namespace lt::test
