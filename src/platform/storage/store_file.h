#pragma once
// Opens a settings file and checks that it is one of ours before anything is written to it.

#include <filesystem>
#include <string>

#include "platform/storage/sqlite_handles.h"

namespace lt::storage {

struct OpenedStore {
    Connection db;          // null when the file is unreadable
    std::string reason;     // why it is unreadable, or why it cannot be written
    bool readOnly = false;  // readable, but a write would fail
    bool empty = false;     // the file was there but held no settings at all (a truncated file)
};

/// Opens `file` (creating it when missing) in WAL mode with synchronous=FULL and the settings
/// table in place. Writes nothing to a file it could not read. A file it may read but not write
/// comes back `readOnly`, with the connection open for reading.
OpenedStore OpenStoreFile(const std::filesystem::path& file);

/// Opens an existing `file` for reading only: for a file or folder this process may not write.
OpenedStore OpenStoreFileReadOnly(const std::filesystem::path& file);

/// A fresh in-memory store with the settings table.
Connection OpenMemoryStore();

/// A fresh in-memory store holding every setting of `from`, an opened store (possibly empty).
Connection CopyIntoMemory(const OpenedStore& from);

}  // namespace lt::storage
