#pragma once
// SceneWatch: notices each scene switch of the current engine's scene manager (a reload of the
// same scene included) and each failed load, for the run loop and autoplay, which poll between
// frames.

#include <cstdint>
#include <string>

namespace lt::app {

class SceneWatch {
public:
    SceneWatch();
    /// True once after each switch since the last call.
    bool Switched();
    /// The error of the latest load that failed since this watch began; empty when none did.
    std::string LoadFailure() const;

private:
    std::uint64_t _seen = 0;
    std::uint64_t _failuresBefore = 0;
};

}  // namespace lt::app
