#pragma once
// Counts the allocations through operator new and their bytes, for figures such as "bytes per
// tween start" or "allocations per frame".
// Linking a program that calls AllocatedBytes() replaces its global operator new and delete.

#include <cstddef>

namespace lt::bench {

/// Bytes allocated through operator new since the program started.
size_t AllocatedBytes();
/// Calls of operator new since the program started.
size_t Allocations();

}  // namespace lt::bench
