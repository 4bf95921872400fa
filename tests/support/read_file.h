#pragma once
// A file's whole contents, for tests that compare or parse what was written.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace lt::test {

/// The file's bytes as they are; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    if (std::ifstream in(path, std::ios::binary); in) bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace lt::test
