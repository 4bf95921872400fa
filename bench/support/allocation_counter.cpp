#include "support/allocation_counter.h"

#include <cerrno>
#include <cstdlib>

// Counted at malloc, not at operator new: Bullet, Recast/Detour and SQLite allocate through the C
// library, and a frame that allocates there hitches as much. glibc's own entry points do the work.
// Counts are per thread: the mixer's and the rasteriser's threads allocate on their own clocks.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {
thread_local size_t t_allocatedBytes = 0;
thread_local size_t t_allocations = 0;

void Count(size_t bytes) {
    t_allocatedBytes += bytes;
    ++t_allocations;
}
}  // namespace

extern "C" {
void* malloc(size_t size) {
    Count(size);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    Count(count * size);
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    Count(size);
    return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) {
    Count(size);
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, size_t alignment, size_t size) {
    void* p = memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) { __libc_free(p); }
}

namespace lt::bench {
size_t AllocatedBytes() { return t_allocatedBytes; }
size_t Allocations() { return t_allocations; }
}  // namespace lt::bench
