#pragma once
// Counts the bytes allocated through operator new, for figures such as "bytes per tween start".
// Linking a program that calls AllocatedBytes() replaces its global operator new and delete.

#include <cstddef>

namespace lt::bench {

/// Bytes allocated through operator new since the program started.
size_t AllocatedBytes();

}  // namespace lt::bench
