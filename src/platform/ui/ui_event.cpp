/*
 * Hands out increasing ids for listeners and calls a copy of the list, so changes made by a
 * listener show from the next Invoke.
 */
#include "platform/ui/ui_event.h"

#include <algorithm>
#include <exception>

#include "platform/core/engine.h"

namespace lt {

UiEvent::ListenerId UiEvent::AddListener(std::function<void()> listener) {
    _listeners.push_back({_nextId, std::move(listener)});
    // Clearing the list does not reset the counter, so an old id cannot match a later listener.
    return _nextId++;
}

void UiEvent::RemoveListener(ListenerId id) {
    std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
}

void UiEvent::Invoke(const Component* owner, const char* call) {
    const std::vector<Listener> snapshot = _listeners;  // listeners may change the list
    for (const Listener& listener : snapshot) {
        try {
            listener.fn();
        } catch (const std::exception& error) {
            Engine::ReportError(owner, call, error);
        }
    }
}

}  // namespace lt
