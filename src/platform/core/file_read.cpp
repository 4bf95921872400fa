/*
 * Reads a regular file through raw POSIX calls, turning each failure into a message in `error`,
 * which is left untouched on success.
 */
#include "platform/core/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lt {

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error) {
    bytes.clear();
    // Non-blocking, so that opening a pipe does not wait for a writer; it is refused below.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool ok = fstat(fd, &info) == 0;
    if (!ok) error = std::strerror(errno);
    else if (S_ISDIR(info.st_mode)) error = std::strerror(EISDIR);
    else if (!S_ISREG(info.st_mode)) error = "not a regular file";
    ok = ok && S_ISREG(info.st_mode);
    // The size is only a hint that spares regrowing; the loop reads until read returns 0, so a
    // file that grows or shrinks meanwhile does not break it.
    if (ok) bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[1 << 16];
    while (ok) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) bytes.append(buffer, static_cast<size_t>(n));
        else if (n == 0) break;
        else if (errno != EINTR) {
            error = std::strerror(errno);
            ok = false;
        }
    }
    close(fd);
    // A failure midway leaves no partial content for the caller.
    if (!ok) bytes.clear();
    return ok;
}

}  // namespace lt
