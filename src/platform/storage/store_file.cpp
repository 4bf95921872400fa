#include "platform/storage/store_file.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>
#include <vector>

namespace lt::storage {
namespace {

// The schema text is compared as SQLite keeps it, so a database made by anything else is refused.
// STRICT with an ANY column keeps each value's own type (an int stays an int, "12" stays text).
constexpr std::string_view kCreateTable =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID";

// Another process of the game may hold the file briefly; wait rather than call it unreadable.
constexpr int kBusyTimeoutMs = 2000;

/// Runs one statement, collecting the first column of each row as text.
bool Query(sqlite3* db, std::string_view sql, std::vector<std::string>& rows) {
    rows.clear();
    Statement stmt = Prepare(db, sql);
    if (!stmt) return false;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt.get(), 0);
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    return rc == SQLITE_DONE;
}

bool Exec(sqlite3* db, std::string_view sql) {
    std::vector<std::string> ignored;
    return Query(db, sql, ignored);
}

/// Reading only: empty when `db` is a sound database holding our table or no table at all
/// (`fresh`), else why it is not.
std::string CheckIsOurs(sqlite3* db, bool& fresh) {
    std::vector<std::string> rows;
    if (!Query(db, "PRAGMA quick_check", rows)) return DescribeError(db);
    if (rows != std::vector<std::string>{"ok"}) return "damaged: " + (rows.empty() ? std::string("no check result") : rows.front());
    if (!Query(db, "SELECT sql FROM sqlite_schema", rows)) return DescribeError(db);
    fresh = rows.empty();
    if (!fresh && rows != std::vector<std::string>{std::string(kCreateTable)}) return "not a settings store";
    return {};
}

/// Opens `name` with `flags` and checks it; `fresh` tells whether it holds no table yet.
OpenedStore OpenChecked(const std::string& name, int flags, bool& fresh) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) return {nullptr, DescribeError(db.get())};
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // Closing the last connection would fold a left-over WAL into the file: not until it is ours.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (std::string reason = CheckIsOurs(db.get(), fresh); !reason.empty()) return {nullptr, reason};
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    const bool readOnly = sqlite3_db_readonly(db.get(), "main") == 1;
    return {std::move(db), {}, readOnly};
}

bool HasJournal(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path wal = file;
    wal += "-wal";
    const auto size = std::filesystem::file_size(wal, ec);
    return !ec && size > 0;
}

/// The file as an SQLite URI that reads it as a file no one changes: no locks, no shared memory.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::error_code ec;
    const std::string path = std::filesystem::absolute(file, ec).string();
    std::string uri = "file:";
    for (const unsigned char c : path) {
        const bool plain = std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            constexpr char kHex[] = "0123456789ABCDEF";
            uri += {'%', kHex[c >> 4], kHex[c & 15]};
        }
    }
    return uri + "?mode=ro&immutable=1";
}

}  // namespace

OpenedStore OpenStoreFile(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return {nullptr, "not a regular file"};

    // Opening a file we may not write would still leave journal files beside it.
    if (std::filesystem::exists(status) && access(file.c_str(), W_OK) != 0) return {nullptr, std::strerror(errno)};

    bool fresh = false;
    OpenedStore opened = OpenChecked(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, fresh);
    opened.empty = fresh && std::filesystem::exists(status);
    // A file we may read but not write is only read.
    if (opened.readOnly) opened.reason = "the file is read-only";
    if (!opened.db || opened.readOnly) return opened;

    // WAL with synchronous=FULL syncs the log on every commit: a set is on disk when it returns.
    std::vector<std::string> rows;
    if (!Query(opened.db.get(), "PRAGMA journal_mode=WAL", rows)) return {nullptr, DescribeError(opened.db.get())};
    if (!Exec(opened.db.get(), "PRAGMA synchronous=FULL")) return {nullptr, DescribeError(opened.db.get())};
    if (fresh && !Exec(opened.db.get(), kCreateTable)) return {nullptr, DescribeError(opened.db.get())};
    return opened;
}

OpenedStore OpenStoreFileReadOnly(const std::filesystem::path& file) {
    // With no journal beside it the file alone holds every setting: read it as a file no one
    // changes, which needs no shared-memory file beside it (a read-only folder cannot take one,
    // and in a writable one it would be left behind). A journal must be read through one.
    bool fresh = false;
    OpenedStore opened = HasJournal(file) ? OpenChecked(file.string(), SQLITE_OPEN_READONLY, fresh)
                                          : OpenChecked(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, fresh);
    opened.readOnly = opened.db != nullptr;
    opened.empty = opened.db && fresh;
    return opened;
}

Connection OpenMemoryStore() {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY, nullptr);
    Connection db(raw);
    Exec(db.get(), kCreateTable);
    return db;
}

Connection CopyIntoMemory(const OpenedStore& from) {
    Connection memory = OpenMemoryStore();
    if (from.empty) return memory;
    Statement read = Prepare(from.db.get(), "SELECT key, value FROM settings");
    Statement insert = Prepare(memory.get(), "INSERT INTO settings(key, value) VALUES (?1, ?2)");
    while (read && sqlite3_step(read.get()) == SQLITE_ROW) {
        // Values keep their own type, as in the file.
        sqlite3_bind_value(insert.get(), 1, sqlite3_column_value(read.get(), 0));
        sqlite3_bind_value(insert.get(), 2, sqlite3_column_value(read.get(), 1));
        sqlite3_step(insert.get());
        sqlite3_reset(insert.get());
    }
    return memory;
}

}  // namespace lt::storage
