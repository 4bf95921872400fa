#pragma once
// Files for the fuzz targets: one scratch folder per run (in memory when /dev/shm is there, since
// the targets write a file per input), and writing an input into it.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace lt::fuzz {

inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::filesystem::path made = base / ("lifetrail-fuzz-" + std::to_string(getpid()));
        std::filesystem::remove_all(made);
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

inline void WriteInput(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

/// A content folder in the scratch folder: `links` name fixture folders reachable from the input.
inline std::filesystem::path ContentFolder(std::initializer_list<std::pair<const char*, std::filesystem::path>> links) {
    std::filesystem::path root = ScratchFolder() / "content";
    std::filesystem::create_directories(root);
    for (const auto& [name, target] : links) std::filesystem::create_directory_symlink(target, root / name);
    return root;
}

}  // namespace lt::fuzz
