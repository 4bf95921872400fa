#pragma once
// Checks for command-line values, each failing with one line that names the value and what it
// must be ("--level: 99999999999 is not a whole number in 1..1000000"), before anything runs.

#include <CLI/CLI.hpp>

#include <cstdint>

namespace lt::app {

/// A decimal whole number in lo..hi.
CLI::Validator WholeNumberIn(std::int64_t lo, std::int64_t hi);
/// A finite number of seconds above 0.
CLI::Validator PositiveSeconds();
/// Any text but an empty one (an unset variable in a script).
CLI::Validator NotEmpty();
/// A folder, or a path where one can be made: not empty and not a file.
CLI::Validator FolderPath();
/// A file to write: not empty, not a folder, in a folder that exists.
CLI::Validator NewFilePath();
/// An existing folder.
CLI::Validator ExistingFolder();

}  // namespace lt::app
