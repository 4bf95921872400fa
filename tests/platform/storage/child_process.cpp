/*
 * Runs a function in a forked copy of the test process and brings its text back through a pipe.
 * The child writes its result and leaves; the parent reads to the end of the pipe, reaps the child
 * and throws unless it exited with 0. Files the child must own are handed over beforehand, while
 * the process is still root.
 */
#include "child_process.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace lt::test {
namespace {

void WriteAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

}  // namespace

std::string RunInChild(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        close(fds[0]);
        // The order matters: once setuid has given up root, the groups can no longer be changed.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kChildGid) != 0 || setuid(kChildUid) != 0)) {
            WriteAll(fds[1], "child: cannot give up root");
            _exit(1);
        }
        WriteAll(fds[1], body());
        // Skips the exit handlers and buffered output inherited from the parent, which would
        // otherwise run twice.
        _exit(0);
    }
    // While the parent holds this end open, the read loop would never see end of file.
    close(fds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("child failed: " + out);
    return out;
}

void GiveToChild(const std::string& path) {
    if (geteuid() != 0) return;
    // Changes a link itself, not its target, which may lie outside the tree.
    if (lchown(path.c_str(), kChildUid, kChildGid) != 0) throw std::runtime_error("chown failed: " + path);
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path))) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        if (lchown(entry.path().c_str(), kChildUid, kChildGid) != 0) throw std::runtime_error("chown failed: " + entry.path().string());
}

}  // namespace lt::test
