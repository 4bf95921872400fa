/*
 * Holds posted callbacks until their due time and runs them in a fixed order.
 */
#include "platform/sdk/callback_queue.h"

#include <algorithm>

namespace lt::sdk {

void CallbackQueue::Post(double dueTime, std::function<void()> callback) {
    // The running number settles ties between equal due times.
    _waiting.push_back({dueTime, _posted++, std::move(callback)});
}

void CallbackQueue::Run(double now) {
    // Most polls find nothing due: they leave without the partition's buffer (no allocation).
    auto isDue = [now](const Waiting& w) { return w.due <= now; };
    if (std::none_of(_waiting.begin(), _waiting.end(), isDue)) return;
    std::vector<Waiting> due;
    auto notDue = std::stable_partition(_waiting.begin(), _waiting.end(), isDue);
    // Due callbacks are moved out before any of them runs, because a callback may call Post, which
    // can reallocate _waiting.
    due.assign(std::make_move_iterator(_waiting.begin()), std::make_move_iterator(notDue));
    _waiting.erase(_waiting.begin(), notDue);
    std::sort(due.begin(), due.end(), [](const Waiting& a, const Waiting& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Waiting& w : due) w.callback();
}

}  // namespace lt::sdk
