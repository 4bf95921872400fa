#pragma once
// The `lifetrail` command line: its commands and their options.

namespace lt::app {

/// Parses the arguments and runs the command; returns the process exit status.
int RunCommandLine(int argc, const char* const* argv);

}  // namespace lt::app
