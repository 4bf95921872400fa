#pragma once
// The engine's record of running routines and the lists of those waiting. Internal to the core.

#include <cstdint>
#include <vector>

#include "platform/core/routine.h"

namespace lt {

class Component;
struct TimeState;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : _time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const { return _states.size() - 1 - _free.size(); }

    /// Resumes the routines whose next-frame, seconds or predicate waits are over.
    void ResumeFrameWaits() { ResumeList(_frameWaits); }
    void ResumeEndOfFrameWaits() { ResumeList(_endOfFrameWaits); }
    void ResumeFixedStepWaits() { ResumeList(_fixedWaits); }

    // Called from the awaitables through detail::Suspend / detail::SetInnermost.
    void Park(uint32_t slot, const detail::WaitRequest& request);
    void SetInnermost(uint32_t slot, std::coroutine_handle<> frame) { _states[slot].innermost = frame; }

private:
    struct State {
        Routine::Handle root;
        std::coroutine_handle<> innermost;
        Component* owner = nullptr;
        uint32_t generation = 1;
        detail::WaitRequest wait;
        double deadline = 0;
        uint64_t frame = 0;  // the frame in which the current wait began
        bool running = false;
        bool stopRequested = false;
    };
    struct Entry {
        uint32_t slot;
        uint32_t generation;
    };

    bool IsCurrent(Entry e) const { return _states[e.slot].generation == e.generation && _states[e.slot].root; }
    bool IsReady(State& state);
    void Resume(uint32_t slot);
    void Finish(uint32_t slot);
    void ResumeList(std::vector<Entry>& list);

    const TimeState& _time;
    std::vector<State> _states{State{}};  // slot 0 unused: a default handle names nothing
    std::vector<uint32_t> _free;
    std::vector<Entry> _frameWaits, _endOfFrameWaits, _fixedWaits;
};

}  // namespace lt
