/*
 * Reads and sets the clock held in the current engine's TimeState. Each call looks the engine up
 * again, so no value is kept here between calls or engines.
 */
#include "platform/core/time.h"

#include "platform/core/engine.h"

namespace lt {
namespace {
TimeState& Now() { return Engine::Current().time(); }
}  // namespace

// In a fixed step this gives the fixed step, 0.02 by default, so the same movement code suits both
// kinds of update.
float Time::deltaTime() {
    const TimeState& t = Now();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return Now().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(Now().time); }
double Time::timeAsDouble() { return Now().time; }
float Time::unscaledTime() { return static_cast<float>(Now().unscaledTime); }
double Time::realtimeSinceStartup() { return Now().realtime; }
float Time::fixedDeltaTime() { return Now().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0) Now().fixedDeltaTime = seconds;
}
float Time::fixedTime() { return static_cast<float>(Now().fixedTime); }
float Time::maximumDeltaTime() { return Now().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0) Now().maximumDeltaTime = seconds;
}
float Time::timeScale() { return Now().timeScale; }
// Zero is accepted here, unlike in the setters above; a negative or NaN scale fails the test and
// the old one stays.
void Time::SetTimeScale(float scale) {
    if (scale >= 0) Now().timeScale = scale;
}
uint64_t Time::frameCount() { return Now().frameCount; }
int Time::targetFrameRate() { return Now().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { Now().targetFrameRate = framesPerSecond; }

}  // namespace lt
