#pragma once
// Time: scaled and unscaled frame time, the time scale and the fixed step.

#include <cstdint>

namespace lt {

/// The clock the engine advances each frame; read it through Time.
struct TimeState {
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // unscaled seconds since start (capped frames)
    double realtime = 0;          // seconds since start as given to Step, uncapped
    double fixedTime = 0;         // scaled time of the last fixed step
    float deltaTime = 0;          // scaled, capped
    float unscaledDeltaTime = 0;  // capped
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.33333334f;
    float timeScale = 1;
    double fixedAccumulator = 0;
    bool inFixedStep = false;
    uint64_t frameCount = 0;  // frames begun; 1 during the first Step
    int targetFrameRate = -1; // -1: the platform's default pacing
};

/// Time of the current engine. Inside a fixed step, deltaTime() is the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double realtimeSinceStartup();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float timeScale();
    /// Negative values are ignored; the change applies from the next frame's deltas.
    static void SetTimeScale(float scale);
    static uint64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace lt
