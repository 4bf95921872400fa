#pragma once
// Records callbacks and drives Poll() for the WebClient tests: bounded loops, short sleeps, and
// never a check on how long anything took.

#include <chrono>
#include <functional>
#include <thread>

#include "platform/net/web_client.h"

namespace lt::test {

struct Outcome {
    int calls = 0;
    WebResponse response;
};

inline WebCallback Record(Outcome& outcome) {
    return [&outcome](const WebResponse& response) {
        ++outcome.calls;
        outcome.response = response;
    };
}

/// Polls until the condition holds; false if it still does not after about ten seconds.
inline bool PollUntil(WebClient& client, const std::function<bool()>& condition) {
    for (int i = 0; i < 2000; ++i) {
        client.Poll();
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

/// Waits for something outside the client (the test server) with the same bound.
inline bool WaitUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 2000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

}  // namespace lt::test
