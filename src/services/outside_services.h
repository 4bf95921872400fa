#pragma once
// The outside services as the game's service components reach them: the hub attached to the
// engine's ServicesSystem and the build settings (ad units, keys, tokens) the program loaded.
// Both are set up by the program (or a test) before the service objects are created.

#include "platform/sdk/build_settings.h"
#include "platform/sdk/services.h"
#include "shell/game.h"

namespace lifetrail {

/// The attached hub; a missing hub stops the calling operation (MissingObjectError).
Services& OutsideServices();

/// The build settings in force; empty values until UseBuildSettings (a new engine clears them).
const BuildSettings& CurrentBuildSettings();
void UseBuildSettings(const BuildSettings& settings);

}  // namespace lifetrail
