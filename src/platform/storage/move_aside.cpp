#include "platform/storage/move_aside.h"

#include <string>
#include <system_error>

namespace lt::storage {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

bool Taken(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error) {
    std::filesystem::path aside;
    for (int n = 1;; ++n) {
        aside = WithSuffix(file, ".unreadable-" + std::to_string(n));
        if (!Taken(aside) && !Taken(WithSuffix(aside, "-wal"))) break;
    }
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // A WAL file left beside a fresh store would be replayed into it, so it goes with its store;
    // the shared-memory index only describes that WAL and is rebuilt on open.
    std::filesystem::path wal = WithSuffix(file, "-wal");
    if (Taken(wal)) std::filesystem::rename(wal, WithSuffix(aside, "-wal"), ec);
    std::filesystem::remove(WithSuffix(file, "-shm"), ec);
    return aside;
}

}  // namespace lt::storage
