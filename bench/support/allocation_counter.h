#pragma once
// Counts the calling thread's heap allocations (malloc and everything built on it: operator new,
// the libraries' own allocators) and their bytes, for figures such as "bytes per tween start" or
// "allocations per frame".
// Linking a program that calls AllocatedBytes() replaces its malloc family.

#include <cstddef>

namespace lt::bench {

/// Bytes this thread asked the heap for since it started.
size_t AllocatedBytes();
/// Heap allocations (realloc included) this thread made since it started.
size_t Allocations();

}  // namespace lt::bench
