#pragma once
// Where a run keeps its stored settings, recorded events and caches.

#include <filesystem>
#include <string>

namespace lt::app {

/// The folder given on the command line, else $XDG_DATA_HOME/lifetrail, else
/// ~/.local/share/lifetrail.
std::filesystem::path ResolveDataFolder(const std::string& fromCommandLine);

}  // namespace lt::app
