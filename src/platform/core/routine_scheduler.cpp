/*
 * Keeps one State per started routine and resumes its innermost frame when the current wait is
 * over. Start runs a coroutine to its first co_await, whose awaitable calls Park through
 * detail::Suspend and so files an Entry in one of three lists. ResumeList later walks one list,
 * resumes what is ready and keeps the rest. Finish frees the frame and raises the generation,
 * which makes old handles and list entries stop matching.
 */
#include "platform/core/routine_scheduler.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace lt {

namespace detail {
void Suspend(uint32_t slot, const WaitRequest& request) { Engine::Current().routines().Park(slot, request); }
void SetInnermost(uint32_t slot, std::coroutine_handle<> frame) { Engine::Current().routines().SetInnermost(slot, frame); }
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    // Destroying the root frame is enough: a nested Routine is held by the frame awaiting it, and
    // its destructor destroys the child frame.
    for (State& state : _states)
        if (state.root) state.root.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // From here the scheduler owns the frame, so the path that refuses to start has to destroy it
    // itself.
    Routine::Handle root = routine.Release();
    if (!root) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        root.destroy();
        LogError("core: " + owner.gameObject().Path() + ": StartRoutine: the object is inactive; the routine does not run");
        return {};
    }
    uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<uint32_t>(_states.size());
        _states.push_back({});
    }
    State& state = _states[slot];
    state.root = root;
    state.innermost = root;
    state.owner = &owner;
    state.wait = {};
    state.stopRequested = false;
    // Must be set before the first resume, because awaitables read the slot from the promise to
    // park the routine.
    root.promise().slot = slot;
    ++owner._routineCount;
    // Built before Resume, which may grow _states and leave the reference dangling. A routine that
    // ends without waiting is finished inside Resume, so the returned handle may already be out of
    // date.
    RoutineHandle handle{slot, state.generation};
    Resume(slot);  // runs up to the first wait
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle.slot > 0 && handle.slot < _states.size() && _states[handle.slot].generation == handle.generation &&
           _states[handle.slot].root;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    State& state = _states[handle.slot];
    if (state.running)
        state.stopRequested = true;  // it is on the stack; it ends at its next wait
    else
        Finish(handle.slot);
}

void RoutineScheduler::StopAll(const Component& owner) {
    // The count on the component spares a scan of all slots when it has no routines.
    if (owner._routineCount == 0) return;
    for (uint32_t slot = 1; slot < _states.size(); ++slot)
        if (_states[slot].root && _states[slot].owner == &owner) Stop({slot, _states[slot].generation});
}

void RoutineScheduler::Park(uint32_t slot, const detail::WaitRequest& request) {
    State& state = _states[slot];
    state.wait = request;
    // IsReady compares this stamp with the current frame, so a wait begun in frame 7 can end in
    // frame 8 at the earliest.
    state.frame = _time.frameCount;
    Entry entry{slot, state.generation};
    switch (request.kind) {
        case detail::WaitKind::Seconds:
            // Seconds(0.5f) parked at time 2.0 gets the deadline 2.5; RealSeconds does the same on
            // the real clock.
            state.deadline = _time.time + request.seconds;
            _frameWaits.push_back(entry);
            break;
        case detail::WaitKind::RealSeconds:
            state.deadline = _time.realtime + request.seconds;
            _frameWaits.push_back(entry);
            break;
        case detail::WaitKind::EndOfFrame: _endOfFrameWaits.push_back(entry); break;
        case detail::WaitKind::FixedStep: _fixedWaits.push_back(entry); break;
        // NextFrame, Until and While share the list with the timed waits; IsReady tells them
        // apart.
        default: _frameWaits.push_back(entry); break;
    }
}

bool RoutineScheduler::IsReady(State& state) {
    using detail::WaitKind;
    // End-of-frame and fixed-step waits are ready on the first pass after they began; every
    // other wait ends at the earliest in the next frame.
    if (state.wait.kind == WaitKind::EndOfFrame || state.wait.kind == WaitKind::FixedStep) return true;
    if (_time.frameCount <= state.frame) return false;
    constexpr double kTolerance = 1e-6;  // frame deltas summed in floats
    switch (state.wait.kind) {
        case WaitKind::Seconds: return _time.time + kTolerance >= state.deadline;
        case WaitKind::RealSeconds: return _time.realtime + kTolerance >= state.deadline;
        case WaitKind::Until: return state.wait.predicate();
        case WaitKind::While: return !state.wait.predicate();
        default: return true;
    }
}

// Compacts the list in place while resuming. With A, B, C waiting and only B ready, B may park
// again and append itself: A and C move to the front, the gap up to n is erased, and A, C, B
// remain.
void RoutineScheduler::ResumeList(std::vector<Entry>& list) {
    const size_t n = list.size();  // waits parked during this pass belong to a later one
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        // Copied, since Resume can append to this same list and reallocate it.
        Entry entry = list[i];
        if (!IsCurrent(entry)) continue;  // stopped meanwhile
        bool ready;
        try {
            ready = IsReady(_states[entry.slot]);
        } catch (const std::exception& error) {
            // Reported before Finish, which clears the owner. The predicate is the caller's code
            // and may throw here, outside the coroutine, so the promise does not catch it.
            Engine::ReportError(_states[entry.slot].owner, "routine condition", error);
            Finish(entry.slot);
            continue;
        }
        if (!ready) {
            list[kept++] = entry;
            continue;
        }
        Resume(entry.slot);
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(n));
}

void RoutineScheduler::Resume(uint32_t slot) {
    std::coroutine_handle<> frame;
    {
        // This reference is confined to its block so that it cannot be used after the resume
        // below.
        State& state = _states[slot];
        state.wait.kind = detail::WaitKind::None;
        state.running = true;
        frame = state.innermost;
    }
    frame.resume();  // may start other routines and grow _states
    State& state = _states[slot];
    state.running = false;
    // Tests the root, not the frame just resumed: when a nested routine ends, control passes
    // straight to its awaiter within the same resume.
    if (state.root.done() || state.stopRequested) Finish(slot);
}

void RoutineScheduler::Finish(uint32_t slot) {
    State& state = _states[slot];
    // The exception is stored in the promise, so it must be copied out before the frame is
    // destroyed.
    std::exception_ptr error = state.root.done() ? state.root.promise().error : nullptr;
    Component* owner = state.owner;
    state.root.destroy();
    state.root = {};
    state.innermost = {};
    state.owner = nullptr;
    state.stopRequested = false;
    // Skips 0 on wrap-around, because a handle with generation 0 reads as false.
    if (++state.generation == 0) state.generation = 1;
    _free.push_back(slot);
    --owner->_routineCount;
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Engine::ReportError(owner, "routine", e);
    } catch (...) {
        Engine::ReportError(owner, "routine", std::runtime_error("unknown error"));
    }
}

}  // namespace lt
