#pragma once
// `lifetrail events`: what the game sent to every outside service, one JSON line per event,
// oldest first, read from the data folder.

#include <filesystem>
#include <ostream>

namespace lt::app {

/// Prints the recorded events; returns the process exit status.
int PrintRecordedEvents(const std::filesystem::path& dataFolder, std::ostream& out);

}  // namespace lt::app
