#pragma once
// `lifetrail author ...`: the authoring aids as edits of scene files (links, segment).

#include <CLI/CLI.hpp>

#include <ostream>

#include "author/links_command.h"
#include "author/segment_command.h"

namespace lt::app {

struct AuthorOptions {
    LinksOptions links;
    SegmentOptions segment;
    CLI::App* linksCommand = nullptr;
    CLI::App* segmentCommand = nullptr;
};

/// Adds `author` with its subcommands to the program's command line.
CLI::App* AddAuthorCommand(CLI::App& app, AuthorOptions& options);
/// Runs the subcommand that was parsed; returns the exit status.
int RunAuthor(const AuthorOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lt::app
