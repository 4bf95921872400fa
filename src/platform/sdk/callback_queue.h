#pragma once
// Callbacks waiting for their time, run from the owner's Poll on the main thread. Internal to sdk.
//
// Due callbacks run in the order of their due time, then of posting; one posted while the queue
// runs waits for the next Poll, so a callback never re-enters its own service mid-call.

#include <cstdint>
#include <functional>
#include <vector>

namespace lt::sdk {

class CallbackQueue {
public:
    void Post(double dueTime, std::function<void()> callback);
    /// Runs every callback due at `now`.
    void Run(double now);
    bool Empty() const { return _waiting.empty(); }

private:
    struct Waiting {
        double due;
        std::uint64_t order;
        std::function<void()> callback;
    };
    std::vector<Waiting> _waiting;
    std::uint64_t _posted = 0;
};

}  // namespace lt::sdk
