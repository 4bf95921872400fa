#pragma once
// Reading a whole file without exceptions: a path that names a folder, a pipe or a file that
// fails mid-read gives the system's reason instead of throwing (the standard streams' buffers
// throw std::ios_base::failure from a failed read).

#include <filesystem>
#include <string>

namespace lt {

/// The file's bytes into `bytes`; false and `error` ("Is a directory", "No such file or
/// directory", ...) when it is not a regular file or cannot be read to its end.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error);

}  // namespace lt
