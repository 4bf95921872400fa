#pragma once
// Static game state (event hubs, singleton instances) registers a reset that runs whenever a new
// Engine is made, so every test and every run starts clean.

namespace lt {

using StaticResetFn = void (*)();

/// Registers fn; returns true so that it can initialise a namespace-scope constant:
///   static const bool kReset = lt::RegisterStaticReset([] { s_instance = nullptr; });
bool RegisterStaticReset(StaticResetFn fn);
/// Runs every registered reset; the Engine calls it on creation.
void RunStaticResets();

}  // namespace lt
