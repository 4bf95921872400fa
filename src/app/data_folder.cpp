/*
 * Picks the first usable location from the argument, the environment and finally the current
 * directory, without creating the folder.
 */
#include "data_folder.h"

#include <cstdlib>

namespace lt::app {

std::filesystem::path ResolveDataFolder(const std::string& fromCommandLine) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "lifetrail";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "lifetrail";
    return std::filesystem::current_path() / "lifetrail-data";
}

}  // namespace lt::app
