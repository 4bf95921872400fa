#pragma once
// Opens a settings file and checks that it is one of ours before anything is written to it.

#include <filesystem>
#include <string>

#include "platform/storage/sqlite_handles.h"

namespace lt::storage {

struct OpenedStore {
    Connection db;       // null when the file is unreadable
    std::string reason;  // why it is unreadable
};

/// Opens `file` (creating it when missing) in WAL mode with synchronous=FULL and the settings
/// table in place. Writes nothing to a file it could not read.
OpenedStore OpenStoreFile(const std::filesystem::path& file);

/// A fresh in-memory store with the settings table.
Connection OpenMemoryStore();

}  // namespace lt::storage
