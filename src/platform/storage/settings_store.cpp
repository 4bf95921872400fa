#include "platform/storage/settings_store.h"

#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/core/log.h"
#include "platform/storage/move_aside.h"
#include "platform/storage/sqlite_handles.h"
#include "platform/storage/store_file.h"

namespace lt {

namespace {

/// What a key holds in the file, as last read or written.
struct KnownValue {
    enum class Kind { Missing, Integer, Text, Other } kind = Kind::Missing;
    sqlite3_int64 integer = 0;
    std::string text;
};

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

}  // namespace

struct SettingsStore::Database {
    storage::Connection db;
    bool inMemory = false;
    storage::Statement get, set, erase, eraseAll;
    // Reads after the first come from memory: the game reads some settings every frame, and each
    // query costs SQLite allocations. Only writes that reached the file change an entry.
    std::unordered_map<std::string, KnownValue, KeyHash, std::equal_to<>> known;

    /// What the file holds for `key`; a read error is logged and reads as missing (not remembered).
    const KnownValue& Read(const std::filesystem::path& file, std::string_view key);
    /// What a write of `key` leaves in memory: the value when it reached the file, else nothing.
    void Remember(std::string_view key, bool written, KnownValue value);
    /// Drops what memory holds for `key`: the file answers the next read.
    void Forget(std::string_view key);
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

}  // namespace

const KnownValue& SettingsStore::Database::Read(const std::filesystem::path& file, std::string_view key) {
    if (auto it = known.find(key); it != known.end()) return it->second;
    static const KnownValue kMissing;
    KnownValue value;
    sqlite3_stmt* stmt = get.get();
    BindText(stmt, 1, key);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        switch (sqlite3_column_type(stmt, 0)) {
            case SQLITE_INTEGER:
                value.kind = KnownValue::Kind::Integer;
                value.integer = sqlite3_column_int64(stmt, 0);
                break;
            case SQLITE_TEXT:
                value.kind = KnownValue::Kind::Text;
                value.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                  static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
                break;
            default: value.kind = KnownValue::Kind::Other;
        }
    } else if (rc != SQLITE_DONE) {
        LogError("storage: " + file.string() + ": cannot read '" + std::string(key) + "' (" + storage::DescribeError(db.get()) + ")");
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return kMissing;
    return known.insert_or_assign(std::string(key), std::move(value)).first->second;
}

void SettingsStore::Database::Remember(std::string_view key, bool written, KnownValue value) {
    if (written) known.insert_or_assign(std::string(key), std::move(value));
    else Forget(key);
}

void SettingsStore::Database::Forget(std::string_view key) {
    if (auto it = known.find(key); it != known.end()) known.erase(it);
}

namespace {

/// Opens what can be opened of `file`, for reading and writing if possible; one error line for
/// anything that costs the player stored progress. `inMemory` tells whether the result is a
/// store in memory (its writes never reach the file).
storage::Connection OpenWithOneLine(const std::filesystem::path& file, bool& inMemory) {
    const std::string at = "storage: " + file.string() + ": ";
    storage::OpenedStore opened = storage::OpenStoreFile(file);
    if (!opened.db) {
        // A file that fails only for want of write access is read as it is, never moved aside.
        storage::OpenedStore readable = storage::OpenStoreFileReadOnly(file);
        if (readable.db) {
            readable.reason = opened.reason;
            opened = std::move(readable);
        }
    }
    if (opened.readOnly) {
        inMemory = true;
        LogError(at + (opened.empty ? "holds no settings and " : "") + "cannot be written (" + opened.reason + "); " +
                 (opened.empty ? "starting with defaults" : "its settings are read") + ", but progress will not be saved");
        return storage::CopyIntoMemory(opened);
    }
    if (opened.db) {
        if (opened.empty) LogError(at + "holds no settings (an empty or truncated file); starting with defaults");
        return std::move(opened.db);
    }

    std::string line = at;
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
    return std::move(opened.db);
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& file) {
    auto db = std::make_unique<Database>();
    db->db = OpenWithOneLine(file, db->inMemory);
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
    const KnownValue& value = _db->Read(_file, key);
    if (value.kind != KnownValue::Kind::Integer) return fallback;
    if (value.integer < std::numeric_limits<int>::min() || value.integer > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(value.integer);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const KnownValue& value = _db->Read(_file, key);
    return value.kind == KnownValue::Kind::Text ? value.text : std::string(fallback);
}

bool SettingsStore::HasKey(std::string_view key) const { return _db->Read(_file, key).kind != KnownValue::Kind::Missing; }

bool SettingsStore::SetInt(std::string_view key, int value) {
    BindText(_db->set.get(), 1, key);
    sqlite3_bind_int64(_db->set.get(), 2, value);
    const bool written = RunWrite(_db->db.get(), _db->set.get(), _file, "store '" + std::string(key) + "'");
    _db->Remember(key, written, {KnownValue::Kind::Integer, value, {}});
    return written;
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    BindText(_db->set.get(), 1, key);
    BindText(_db->set.get(), 2, value);
    const bool written = RunWrite(_db->db.get(), _db->set.get(), _file, "store '" + std::string(key) + "'");
    _db->Remember(key, written, {KnownValue::Kind::Text, 0, std::string(value)});
    return written;
}

bool SettingsStore::DeleteKey(std::string_view key) {
    _db->Forget(key);
    BindText(_db->erase.get(), 1, key);
    return RunWrite(_db->db.get(), _db->erase.get(), _file, "delete '" + std::string(key) + "'");
}

bool SettingsStore::DeleteAll() {
    _db->known.clear();
    return RunWrite(_db->db.get(), _db->eraseAll.get(), _file, "delete all settings");
}

bool SettingsStore::InMemory() const { return _db->inMemory; }

}  // namespace lt
