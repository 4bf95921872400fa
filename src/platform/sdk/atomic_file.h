#pragma once
// Whole-file replacement that a crash cannot leave half written. Internal to sdk.

#include <filesystem>
#include <string>

namespace lt::sdk {

/// Writes `text` to a temporary file beside `file`, flushes it to disk and renames it over
/// `file`. On failure returns the reason ("cannot write ...: No space left on device") and
/// leaves `file` as it was; empty on success.
std::string ReplaceFile(const std::filesystem::path& file, const std::string& text);

}  // namespace lt::sdk
