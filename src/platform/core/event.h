#pragma once
// Event<Args...>: a multicast event.
//
// Handlers are a target object with a member function, or a free function; a handler is identified
// by that pair, so removing the same pair removes it (the last one added, when added twice), and
// removing one that is not there does nothing. Invoke calls the handlers in the order they were
// added, as they stood when it began: handlers added or removed meanwhile take effect from the
// next invoke. A handler whose target is destroyed is skipped; a missing-object error in one
// handler is logged and the next one still runs. The owner of an event invokes it; others add and
// remove handlers as they are enabled and disabled.

#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"

namespace lt {

namespace detail {
void ReportHandlerError(Object* target, const std::exception& error);
}  // namespace detail

template <class... Args>
class Event {
public:
    template <class C>
    void Add(C* target, void (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<Object, C>, "event targets are engine objects");
        _handlers.push_back({target->Id(), Key(method), &CallMember<C>, 0});
    }
    template <class C>
    void Remove(C* target, void (C::*method)(Args...)) {
        RemoveMatching(target->Id(), Key(method));
    }
    void Add(void (*function)(Args...)) { _handlers.push_back({{}, Key(function), &CallFree, 0}); }
    void Remove(void (*function)(Args...)) { RemoveMatching({}, Key(function)); }

    void Invoke(Args... args) {
        const uint32_t serial = ++_serial;
        ++_invoking;
        const size_t n = _handlers.size();
        for (size_t i = 0; i < n; ++i) {
            // The list may grow (and move) during the call; the thunk reads the key before calling.
            const Handler& h = _handlers[i];
            if (h.removedAt != 0 && h.removedAt < serial) continue;
            Object* target = nullptr;
            if (h.target.index != 0 && !(target = detail::FindObject(h.target))) continue;
            _cursor = i;
            try {
                h.call(target, h.key, args...);
            } catch (const std::exception& error) {
                detail::ReportHandlerError(target, error);
            }
        }
        if (--_invoking == 0 && _hasRemoved) {
            std::erase_if(_handlers, [](const Handler& h) { return h.removedAt != 0; });
            _hasRemoved = false;
        }
    }

    /// Handlers that would be called now, dead targets included.
    size_t size() const {
        size_t n = 0;
        for (const Handler& h : _handlers) n += h.removedAt == 0;
        return n;
    }
    bool empty() const { return size() == 0; }
    void Clear() {
        if (_invoking == 0) {
            _handlers.clear();
            return;
        }
        for (Handler& h : _handlers) h.removedAt = _serial;
        _hasRemoved = true;
    }

private:
    using KeyBytes = std::array<unsigned char, 16>;
    struct Handler {
        ObjectId target;  // empty for free functions
        KeyBytes key;
        void (*call)(Object*, const KeyBytes&, Args...);
        uint32_t removedAt;  // 0 while live, else the invoke serial when it was removed
    };

    template <class F>
    static KeyBytes Key(F function) {
        static_assert(sizeof(F) <= sizeof(KeyBytes));
        KeyBytes key{};
        std::memcpy(key.data(), &function, sizeof(F));
        return key;
    }
    template <class C>
    static void CallMember(Object* target, const KeyBytes& key, Args... args) {
        void (C::*method)(Args...);
        std::memcpy(&method, key.data(), sizeof(method));  // before the call, which may move the key
        (static_cast<C*>(target)->*method)(args...);
    }
    static void CallFree(Object*, const KeyBytes& key, Args... args) {
        void (*function)(Args...);
        std::memcpy(&function, key.data(), sizeof(function));
        function(args...);
    }

    void RemoveMatching(ObjectId target, const KeyBytes& key) {
        auto matches = [&](const Handler& h) { return h.removedAt == 0 && h.target == target && h.key == key; };
        size_t found = _handlers.size();
        // A handler removing itself while called is found at once; otherwise the last match.
        if (_invoking > 0 && _cursor < _handlers.size() && matches(_handlers[_cursor])) {
            found = _cursor;
        } else {
            for (size_t i = _handlers.size(); i-- > 0;)
                if (matches(_handlers[i])) {
                    found = i;
                    break;
                }
        }
        if (found == _handlers.size()) return;
        if (_invoking == 0) {
            _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(found));
        } else {
            _handlers[found].removedAt = _serial;
            _hasRemoved = true;
        }
    }

    std::vector<Handler> _handlers;
    uint32_t _serial = 0;
    int _invoking = 0;
    size_t _cursor = 0;
    bool _hasRemoved = false;
};

}  // namespace lt
