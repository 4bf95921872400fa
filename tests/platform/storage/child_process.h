#pragma once
// Runs part of a test in a separate process, for what a test process must not do to itself
// (lower its file size limit, give up root so that file permissions apply).

#include <functional>
#include <string>

namespace lt::test {

/// Runs `body` in a forked child and returns the text it returned. The child gives up root
/// first (becoming kChildUid) so that file permissions apply to it as to a player.
std::string RunInChild(const std::function<std::string()>& body);

/// The user and group the child runs as when the tests run as root.
constexpr unsigned kChildUid = 65534, kChildGid = 65534;

/// Hands `path` and everything in it to the child's user when running as root.
void GiveToChild(const std::string& path);

}  // namespace lt::test
