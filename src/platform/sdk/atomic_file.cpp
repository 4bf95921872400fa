/*
 * Replaces a file by writing a complete temporary copy, flushing it and renaming it into place.
 * The order matters: the old file stays untouched until the new contents are on disk.
 */
#include "platform/sdk/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lt::sdk {
namespace {

// Reads errno, so call it straight after the failing call, before any cleanup can change it.
std::string Failure(const char* what, const std::filesystem::path& path) {
    return std::string("cannot ") + what + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

std::string ReplaceFile(const std::filesystem::path& file, const std::string& text) {
    std::error_code ignored;
    // An error here is ignored because a folder that is still absent makes the open below fail,
    // and that failure is reported.
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::filesystem::path temp = file;
    // Staying in the same folder keeps the rename within one file system: save.json is written as
    // save.json.tmp.
    temp += ".tmp";
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failure("create", temp);
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = write(fd, text.data() + written, text.size() - written);
        // A signal interrupted the call before anything was written, so try again; a short write
        // simply continues from `written`.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    if (written != text.size() || fsync(fd) != 0) {
        std::string reason = Failure("write", temp);
        close(fd);
        std::filesystem::remove(temp, ignored);
        return reason;
    }
    close(fd);
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        std::string reason = Failure("rename over", file);
        std::filesystem::remove(temp, ignored);
        return reason;
    }
    // The rename itself is durable only once the folder is flushed.
    int dir = open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        // The result is not checked, since by now the new file is already in place.
        fsync(dir);
        close(dir);
    }
    return {};
}

}  // namespace lt::sdk
