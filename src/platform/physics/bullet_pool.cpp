#include "platform/physics/bullet_pool.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>
#include <cstdlib>

namespace lt::detail {
namespace {

// Every block starts with its size class (or kLarge); 16 bytes keep what follows as aligned as
// malloc's own blocks.
constexpr size_t kHeader = 16;
constexpr size_t kSmallest = 32;  // bytes, header included
constexpr int kClasses = 9;       // 32 .. 8192 bytes
constexpr size_t kLarge = kClasses;

struct FreeBlock {
    FreeBlock* next;
};

// Per thread, so no lock: a block freed on another thread joins that thread's list, which is as
// good a home for it.
thread_local FreeBlock* t_free[kClasses] = {};

size_t ClassOf(size_t bytes) {
    size_t capacity = kSmallest;
    for (size_t c = 0; c < kClasses; ++c, capacity *= 2)
        if (bytes <= capacity) return c;
    return kLarge;
}

void* Allocate(size_t size) {
    const size_t sizeClass = ClassOf(size + kHeader);
    std::byte* block = nullptr;
    if (sizeClass != kLarge && t_free[sizeClass]) {
        block = reinterpret_cast<std::byte*>(t_free[sizeClass]);
        t_free[sizeClass] = t_free[sizeClass]->next;
    } else {
        const size_t bytes = sizeClass == kLarge ? size + kHeader : kSmallest << sizeClass;
        block = static_cast<std::byte*>(std::malloc(bytes));
        if (!block) return nullptr;
    }
    *reinterpret_cast<size_t*>(block) = sizeClass;
    return block + kHeader;
}

void Free(void* memory) {
    if (!memory) return;
    std::byte* block = static_cast<std::byte*>(memory) - kHeader;
    const size_t sizeClass = *reinterpret_cast<size_t*>(block);
    if (sizeClass == kLarge) {
        std::free(block);
        return;
    }
    auto* entry = reinterpret_cast<FreeBlock*>(block);
    entry->next = t_free[sizeClass];
    t_free[sizeClass] = entry;
}

// Before main: no Bullet block may come from the default allocator and go back to the pool.
const bool kInstalled = [] {
    btAlignedAllocSetCustom(Allocate, Free);
    return true;
}();

}  // namespace

bool BulletUsesPool() { return kInstalled; }

}  // namespace lt::detail
