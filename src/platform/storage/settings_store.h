#pragma once
// Stored settings: integer and string values by key, in one file in the data folder.
//
// Every Set/Delete is on disk when it returns (SQLite, WAL journal, synchronous=FULL), so a
// process killed right after a set keeps the value.
//
// A key holds one value of one type: setting a string over an int replaces it, and reading with
// the wrong type (or a missing key) returns the given default. A key read once is then read from
// memory (the game reads some settings every frame): while open, the store is its file's only writer.
//
// A file that cannot be read (not a database, damaged, another program's database, a folder,
// no permission) is renamed to "<file>.unreadable-N" beside it, with one error line, and the store
// starts empty. If even that fails the store runs in memory and never touches the file.
// A file that can be read but not written (read-only file or folder) is read into memory, with
// one error line saying that progress will not be saved; it is never moved or changed.
// A file that holds no settings at all (truncated to nothing) starts empty with one error line.
// A write that fails (disk full) logs one error line and returns false.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace lt {

class SettingsStore {
public:
    /// Opens (or creates) the store in `file`. Never fails: see above for unreadable files.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
    /// A store that keeps its values in memory only (tests, and runs without a data folder).
    static std::unique_ptr<SettingsStore> OpenInMemory();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Reads: the default when the key is missing or holds the other type.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    // Writes: true once the change is on disk (or in memory, for a store that runs in memory).
    bool SetInt(std::string_view key, int value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    /// True when the file could not be written and the store keeps its values in memory only.
    bool InMemory() const;
    const std::filesystem::path& File() const { return _file; }

private:
    struct Database;
    SettingsStore(std::filesystem::path file, std::unique_ptr<Database> db);
    /// Prepares the statements of an opened database.
    static std::unique_ptr<SettingsStore> Ready(std::filesystem::path file, std::unique_ptr<Database> db);

    std::filesystem::path _file;
    std::unique_ptr<Database> _db;
};

}  // namespace lt
