#pragma once
// Timed routines: C++20 coroutines owned by the component that started them.
//
//   Routine Door::OpenRoutine() {
//       co_await Seconds(0.5f);          // scaled time; frozen while the time scale is 0
//       co_await Until([&] { return _ready; });
//       co_await ShakeRoutine();         // runs another routine to its end
//   }
//   StartRoutine(OpenRoutine());
//
// g++ 12 destroys a lambda or an aggregate that is made inside a co_await expression twice when
// it owns something (a shared_ptr capture, say). Until and While refuse such a temporary at
// compile time; name it first:
//   auto done = [probe] { return probe->done; };
//   co_await Until(done);
// Predicates that capture only `this`, references or plain values are fine as temporaries.
//
// A routine runs synchronously up to its first wait. Every wait ends at the earliest in the next
// frame, so a routine resumes at most once per frame. Routines stop with StopRoutine /
// StopAllRoutines and when their object is deactivated or destroyed, not when only their component
// is disabled. A missing-object error inside a routine ends that routine with one error line.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace lt {

class Component;

/// Identifies a started routine; stays valid (and harmless) after the routine ends.
struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {

enum class WaitKind : uint8_t { None, NextFrame, Seconds, RealSeconds, Until, While, EndOfFrame, FixedStep, Child };

/// A predicate held by reference; the awaitable that owns the callable lives in the suspended frame.
struct PredicateRef {
    const void* callable = nullptr;
    bool (*call)(const void*) = nullptr;
    bool operator()() const { return call(callable); }
};

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    float seconds = 0;
    PredicateRef predicate;
};

/// Parks the routine whose promise carries `slot` on a wait; defined by the scheduler.
void Suspend(uint32_t slot, const WaitRequest& request);
/// Notes the frame that is now the routine's innermost one.
void SetInnermost(uint32_t slot, std::coroutine_handle<> frame);

}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type {
        uint32_t slot = 0;                   // the scheduler's record of the whole routine
        std::coroutine_handle<> continuation; // the awaiting routine, for nested routines
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ToContinuation {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    promise_type& p = self.promise();
                    if (!p.continuation) return std::noop_coroutine();
                    detail::SetInnermost(p.slot, p.continuation);
                    return p.continuation;
                }
                void await_resume() noexcept {}
            };
            return ToContinuation{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (_handle) std::exchange(_handle, {}).destroy();
    }

    // Awaiting a routine runs it inside the awaiting one; its error passes on to the awaiter.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
        promise_type& child = _handle.promise();
        child.slot = awaiting.promise().slot;
        child.continuation = awaiting;
        detail::SetInnermost(child.slot, _handle);
        return _handle;
    }
    void await_resume() {
        if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
    }

    /// Hands the frame over to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

namespace detail {

/// Base of the simple waits: always suspends and parks the routine with its request.
struct WaitAwaitable {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { Suspend(routine.promise().slot, request); }
    void await_resume() const noexcept {}
};

template <class Predicate>
class PredicateAwaitable {
public:
    template <class P>
    PredicateAwaitable(P&& predicate, WaitKind kind) : _predicate(std::forward<P>(predicate)), _kind(kind) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        WaitRequest request{_kind, 0, {&_predicate, [](const void* p) { return (*static_cast<const Predicate*>(p))(); }}};
        Suspend(routine.promise().slot, request);
    }
    void await_resume() const noexcept {}

private:
    Predicate _predicate;
    WaitKind _kind;
};

template <class Predicate>
constexpr bool kSafeToAwait =
    std::is_lvalue_reference_v<Predicate> || std::is_trivially_destructible_v<std::decay_t<Predicate>>;


}  // namespace detail

/// Waits this many seconds of scaled game time.
inline detail::WaitAwaitable Seconds(float seconds) { return {{detail::WaitKind::Seconds, seconds, {}}}; }
/// Waits this many seconds of real time, whatever the time scale.
inline detail::WaitAwaitable RealSeconds(float seconds) { return {{detail::WaitKind::RealSeconds, seconds, {}}}; }
/// Waits for the next frame.
inline detail::WaitAwaitable NextFrame() { return {{detail::WaitKind::NextFrame, 0, {}}}; }
/// Waits for the end of this frame, after rendering.
inline detail::WaitAwaitable EndOfFrame() { return {{detail::WaitKind::EndOfFrame, 0, {}}}; }
/// Waits for the next physics step to finish.
inline detail::WaitAwaitable FixedStep() { return {{detail::WaitKind::FixedStep, 0, {}}}; }
/// Waits until the predicate is true, checked once per frame from the next frame on.
template <class Predicate>
detail::PredicateAwaitable<std::decay_t<Predicate>> Until(Predicate&& predicate) {
    static_assert(detail::kSafeToAwait<Predicate>, "name a predicate that owns something before awaiting it (see above)");
    return {std::forward<Predicate>(predicate), detail::WaitKind::Until};
}
/// Waits while the predicate is true, checked once per frame from the next frame on.
template <class Predicate>
detail::PredicateAwaitable<std::decay_t<Predicate>> While(Predicate&& predicate) {
    static_assert(detail::kSafeToAwait<Predicate>, "name a predicate that owns something before awaiting it (see above)");
    return {std::forward<Predicate>(predicate), detail::WaitKind::While};
}

}  // namespace lt
