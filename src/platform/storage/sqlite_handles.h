#pragma once
// Owning handles for SQLite connections and statements (private to the storage module).

#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace lt::storage {

struct CloseConnection {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};

using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

/// Prepares `sql`; null on failure (sqlite3_errmsg tells why).
inline Statement Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    return Statement(stmt);
}

/// The connection's last error, with the system's reason for open and I/O errors.
inline std::string DescribeError(sqlite3* db) {
    std::string reason = sqlite3_errmsg(db);
    int primary = sqlite3_errcode(db) & 0xff;
    // The system error only belongs to the failure for open and I/O errors.
    if ((primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) && sqlite3_system_errno(db) != 0)
        reason += std::string(": ") + std::strerror(sqlite3_system_errno(db));
    return reason;
}

}  // namespace lt::storage
