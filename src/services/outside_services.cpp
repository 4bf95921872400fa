/*
 * Looks the hub up in the current engine on each call and keeps one stored copy of the build
 * settings.
 */
#include "services/outside_services.h"

namespace lifetrail {
namespace {
BuildSettings s_buildSettings;
[[maybe_unused]] const bool kBuildSettingsReset = RegisterStaticReset([] { s_buildSettings = {}; });
}  // namespace

Services& OutsideServices() {
    auto* system = Engine::Current().FindSystem<ServicesSystem>();
    if (!system || !system->services()) throw MissingObjectError("services: no outside services attached to the engine");
    return *system->services();
}

// The reference is to the stored object itself, so a later UseBuildSettings changes what its
// holder reads.
const BuildSettings& CurrentBuildSettings() { return s_buildSettings; }

void UseBuildSettings(const BuildSettings& settings) { s_buildSettings = settings; }

}  // namespace lifetrail
