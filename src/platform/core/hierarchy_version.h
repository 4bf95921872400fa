#pragma once
// A count that moves on whenever an object changes parent or gains or loses a component, so a
// system can keep what it derived from the hierarchy (which canvas sits inside another) until
// the count moves, instead of walking parents every frame.

#include <cstdint>

namespace lt {

uint64_t HierarchyVersion();

namespace detail {
void HierarchyChanged();
}  // namespace detail

}  // namespace lt
