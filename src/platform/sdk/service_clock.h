#pragma once
// ServiceClock: the services' notion of "now", in seconds since the Unix epoch.
//
// It is the launch's start (wall clock, or a fixed value for repeatable runs) plus the engine's
// real time since start-up, so latencies and throttle windows follow the frames the engine ran:
// a headless run with fixed steps gives the same timings every time. Needs a live Engine.

namespace lt {

class ServiceClock {
public:
    /// startEpochSeconds < 0: the wall clock at construction.
    explicit ServiceClock(double startEpochSeconds = -1);
    double Now() const;
    /// The engine's real seconds since start-up, without the epoch.
    static double Elapsed();

private:
    double _start;
};

}  // namespace lt
