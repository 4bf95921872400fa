#include "platform/storage/store_file.h"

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

}  // namespace

OpenedStore OpenStoreFile(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return {nullptr, "not a regular file"};

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) return {nullptr, DescribeError(db.get())};
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // Closing the last connection would fold a left-over WAL into the file: not until it is ours.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Read-only checks first: nothing is written until the file is known to be ours.
    std::vector<std::string> rows;
    if (!Query(db.get(), "PRAGMA quick_check", rows)) return {nullptr, DescribeError(db.get())};
    if (rows != std::vector<std::string>{"ok"}) return {nullptr, "damaged: " + (rows.empty() ? std::string("no check result") : rows.front())};
    if (!Query(db.get(), "SELECT sql FROM sqlite_schema", rows)) return {nullptr, DescribeError(db.get())};
    bool fresh = rows.empty();
    if (!fresh && rows != std::vector<std::string>{std::string(kCreateTable)}) return {nullptr, "not a settings store"};

    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // A file we may read but not write stays readable; its writes fail one by one.
    if (sqlite3_db_readonly(db.get(), "main") == 1) return {std::move(db), {}};

    // WAL with synchronous=FULL syncs the log on every commit: a set is on disk when it returns.
    if (!Query(db.get(), "PRAGMA journal_mode=WAL", rows)) return {nullptr, DescribeError(db.get())};
    if (!Exec(db.get(), "PRAGMA synchronous=FULL")) return {nullptr, DescribeError(db.get())};
    if (fresh && !Exec(db.get(), kCreateTable)) return {nullptr, DescribeError(db.get())};
    return {std::move(db), {}};
}

Connection OpenMemoryStore() {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY, nullptr);
    Connection db(raw);
    Exec(db.get(), kCreateTable);
    return db;
}

}  // namespace lt::storage
