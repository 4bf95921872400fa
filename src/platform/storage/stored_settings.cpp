/*
 * Holds one process-wide slot: Current() returns the installed store, or else builds a store in
 * memory on first need and keeps returning it.
 */
#include "platform/storage/stored_settings.h"

#include <memory>

#include "platform/core/static_reset.h"

namespace lt {
namespace {

struct Installed {
    std::unique_ptr<SettingsStore> fallback;  // the store in memory used until one is installed
    SettingsStore* current = nullptr;
};

Installed& State() {
    static Installed state;
    return state;
}

// References to the fallback end here; the next Current() builds a new one.
[[maybe_unused]] const bool kReset = RegisterStaticReset([] {
    State().fallback.reset();
    State().current = nullptr;
});

}  // namespace

void StoredSettings::Install(SettingsStore& store) { State().current = &store; }

SettingsStore& StoredSettings::Current() {
    Installed& state = State();
    if (state.current) return *state.current;
    if (!state.fallback) state.fallback = SettingsStore::OpenInMemory();
    return *state.fallback;
}

}  // namespace lt
