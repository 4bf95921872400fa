#pragma once
// UiEvent: a list of listeners without arguments (a button's onClick). Listeners are callables,
// so a designer callback is one listener. Invoke calls them in the order added, as the list
// stood when it began; an error in one is logged against the owning component and the rest
// still run.

#include <functional>
#include <vector>

namespace lt {

class Component;

class UiEvent {
public:
    using ListenerId = int;

    ListenerId AddListener(std::function<void()> listener);
    /// Removing an id that is gone does nothing.
    void RemoveListener(ListenerId id);
    void RemoveAllListeners() { _listeners.clear(); }
    size_t listenerCount() const { return _listeners.size(); }

    /// `owner` and `call` name the source in error lines ("Button on 'Canvas/Play': onClick: ...").
    void Invoke(const Component* owner, const char* call);

private:
    struct Listener {
        ListenerId id;
        std::function<void()> fn;
    };
    std::vector<Listener> _listeners;
    ListenerId _nextId = 1;
};

}  // namespace lt
