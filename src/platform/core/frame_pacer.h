#pragma once
// FramePacer: keeps a windowed loop at its target frame rate and measures each frame's real time
// for Engine::Step. Headless runs step with a fixed delta and need no pacer.
//
//   FramePacer pacer;
//   while (running) engine.Step(pacer.WaitForNextFrame(Time::targetFrameRate()));

#include <functional>

namespace lt {

class FramePacer {
public:
    using Clock = std::function<double()>;         // seconds on a steady clock
    using Sleep = std::function<void(double)>;     // sleeps about that many seconds

    /// Frame rate used when the target is not set (-1 or 0), as phones run games by default.
    static constexpr int kDefaultFrameRate = 60;

    /// Paces with the steady clock and a real sleep.
    FramePacer();
    /// Paces with the given clock and sleep (tests drive both).
    FramePacer(Clock clock, Sleep sleep);

    /// Waits until the next frame is due at `targetFrameRate` frames per second and returns the
    /// seconds since the previous frame began (0 on the first call). A frame that ran late is not
    /// made up for by shorter ones: the schedule restarts from now.
    float WaitForNextFrame(int targetFrameRate);

private:
    Clock _clock;
    Sleep _sleep;
    double _previous = -1;  // when the previous frame began
};

}  // namespace lt
