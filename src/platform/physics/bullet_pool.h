#pragma once
// Inside the physics module only: Bullet's heap. A step allocates and frees small blocks all the
// time (a collision algorithm for every compound pair it tests, the penetration solver's faces),
// so Bullet allocates through free lists of its own sizes: a block freed is handed out again and a
// steady step asks the C library for nothing. Blocks are kept, never given back; Bullet's working
// set is small and stays the same from step to step.

namespace lt::detail {

/// True once Bullet allocates through the pool, which is from the program's start (before any
/// Bullet object can exist); a world calls it so that the pool is linked wherever physics is.
bool BulletUsesPool();

}  // namespace lt::detail
