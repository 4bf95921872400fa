#pragma once
// `lifetrail play`: runs the game from the logo scene, in a window or headless, until the run has
// lasted as asked (seconds or completed levels), the window is closed, or something stops it.

#include <filesystem>
#include <functional>

#include "play_options.h"

namespace lt::app {

/// Called after every frame of a run, for tests that look inside the game as it plays.
using FrameObserver = std::function<void()>;

/// Returns the process exit status: 0 when the run ended as asked; otherwise non-zero after one
/// line on standard error saying why. `program` is argv[0], to find the content beside it.
int RunPlay(const PlayOptions& options, const std::filesystem::path& program, const FrameObserver& afterFrame = {});

}  // namespace lt::app
