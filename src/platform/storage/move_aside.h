#pragma once
// Renames an unreadable settings file out of the way, keeping what it holds.

#include <filesystem>
#include <optional>
#include <string>

namespace lt::storage {

/// Renames `file` (and its WAL file, which belongs to it) to the first free
/// "<file>.unreadable-N"; never replaces an existing file. Returns the new path, or nullopt with
/// `error` set.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

}  // namespace lt::storage
