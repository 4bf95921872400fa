#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> g_allocatedBytes{0};
std::atomic<size_t> g_allocations{0};
}  // namespace

// malloc and free pair up, whatever g++ infers from inlining.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(size_t size) {
    g_allocatedBytes.fetch_add(size, std::memory_order_relaxed);
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace lt::bench {
size_t AllocatedBytes() { return g_allocatedBytes.load(std::memory_order_relaxed); }
size_t Allocations() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace lt::bench
