#include "platform/storage/settings_store.h"

#include <limits>
#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/storage/move_aside.h"
#include "platform/storage/sqlite_handles.h"
#include "platform/storage/store_file.h"

namespace lt {

struct SettingsStore::Database {
    storage::Connection db;
    bool inMemory = false;
    storage::Statement get, set, erase, eraseAll;
};

namespace {

// An empty view may have no data pointer, and SQLite binds a null pointer as NULL, not "".
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text(stmt, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

/// Runs a write statement and makes it ready for the next use; logs and returns false on failure.
bool RunWrite(sqlite3* db, sqlite3_stmt* stmt, const std::filesystem::path& file, std::string_view what) {
    int rc = sqlite3_step(stmt);
    // Described before the reset, which clears the system error.
    if (rc != SQLITE_DONE) LogError("storage: " + file.string() + ": cannot " + std::string(what) + " (" + storage::DescribeError(db) + ")");
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

/// Looks `key` up and hands its value to `read` when found; read errors are logged and read as missing.
template <typename Read>
void Lookup(sqlite3* db, sqlite3_stmt* stmt, const std::filesystem::path& file, std::string_view key, Read read) {
    BindText(stmt, 1, key);
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) read(stmt);
    else if (rc != SQLITE_DONE) LogError("storage: " + file.string() + ": cannot read '" + std::string(key) + "' (" + storage::DescribeError(db) + ")");
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& file) {
    storage::OpenedStore opened = storage::OpenStoreFile(file);
    bool inMemory = false;
    if (!opened.db) {
        std::string line = "storage: " + file.string() + ": ";
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
            line += "cannot create (" + opened.reason + ")";
        } else {
            line += "unreadable (" + opened.reason + "); ";
            std::string error;
            if (auto aside = storage::MoveAside(file, error)) {
                line += "moved aside to " + aside->string();
                opened = storage::OpenStoreFile(file);
                if (!opened.db) line += "; cannot create a new store (" + opened.reason + ")";
            } else {
                line += "cannot move it aside (" + error + ")";
            }
        }
        if (!opened.db) {
            opened.db = storage::OpenMemoryStore();
            inMemory = true;
        }
        LogError(line + (inMemory ? "; going on in memory with defaults" : "; starting with defaults"));
    }
    auto db = std::make_unique<Database>();
    db->db = std::move(opened.db);
    db->inMemory = inMemory;
    return Ready(file, std::move(db));
}

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
    auto db = std::make_unique<Database>();
    db->db = storage::OpenMemoryStore();
    db->inMemory = true;
    return Ready(":memory:", std::move(db));
}

std::unique_ptr<SettingsStore> SettingsStore::Ready(std::filesystem::path file, std::unique_ptr<Database> db) {
    sqlite3* conn = db->db.get();
    db->get = storage::Prepare(conn, "SELECT value FROM settings WHERE key = ?1");
    db->set = storage::Prepare(conn, "INSERT OR REPLACE INTO settings(key, value) VALUES (?1, ?2)");
    db->erase = storage::Prepare(conn, "DELETE FROM settings WHERE key = ?1");
    db->eraseAll = storage::Prepare(conn, "DELETE FROM settings");
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(file), std::move(db)));
}

SettingsStore::SettingsStore(std::filesystem::path file, std::unique_ptr<Database> db)
    : _file(std::move(file)), _db(std::move(db)) {}

// Statements are finalized before the connection closes (member order in Database is reversed on destruction).
SettingsStore::~SettingsStore() = default;

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    int result = fallback;
    Lookup(_db->db.get(), _db->get.get(), _file, key, [&](sqlite3_stmt* stmt) {
        if (sqlite3_column_type(stmt, 0) != SQLITE_INTEGER) return;
        sqlite3_int64 value = sqlite3_column_int64(stmt, 0);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) result = static_cast<int>(value);
    });
    return result;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    std::string result(fallback);
    Lookup(_db->db.get(), _db->get.get(), _file, key, [&](sqlite3_stmt* stmt) {
        if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) return;
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        result.assign(text, static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    });
    return result;
}

bool SettingsStore::HasKey(std::string_view key) const {
    bool found = false;
    Lookup(_db->db.get(), _db->get.get(), _file, key, [&](sqlite3_stmt*) { found = true; });
    return found;
}

bool SettingsStore::SetInt(std::string_view key, int value) {
    BindText(_db->set.get(), 1, key);
    sqlite3_bind_int64(_db->set.get(), 2, value);
    return RunWrite(_db->db.get(), _db->set.get(), _file, "store '" + std::string(key) + "'");
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    BindText(_db->set.get(), 1, key);
    BindText(_db->set.get(), 2, value);
    return RunWrite(_db->db.get(), _db->set.get(), _file, "store '" + std::string(key) + "'");
}

bool SettingsStore::DeleteKey(std::string_view key) {
    BindText(_db->erase.get(), 1, key);
    return RunWrite(_db->db.get(), _db->erase.get(), _file, "delete '" + std::string(key) + "'");
}

bool SettingsStore::DeleteAll() { return RunWrite(_db->db.get(), _db->eraseAll.get(), _file, "delete all settings"); }

bool SettingsStore::InMemory() const { return _db->inMemory; }

}  // namespace lt
