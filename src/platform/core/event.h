#pragma once
// Event<Args...>: a multicast event.
//
// Handlers are a target object with a member function, or a free function; a handler is identified
// by that pair, so removing the same pair removes it (the last one added, when added twice), and
// removing one that is not there does nothing. Invoke calls the handlers in the order they were
// added, as they stood when it began: handlers added or removed meanwhile take effect from the
// next invoke. A handler whose target is destroyed is skipped and dropped from the list, so a
// handler cannot outlive its object; a missing-object error in one handler is logged and the
// next one still runs. The owner of an event invokes it; others add and remove handlers as they
// are enabled and disabled.
//
// Connect adds a target's handler and returns its Subscription: a token, held by the subscriber,
// that removes the handler when it ends (End, reassignment or destruction), so a component that
// holds one cannot stay subscribed past its destruction and can end it on disable. A token whose
// event went first ends quietly. A copy of an event keeps the handlers but not their tokens.
//
// The process counts the handlers added to its events and not yet removed (LiveHandlerCount), so
// a soak can see handlers left behind; invoking does not touch the count.

#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/object.h"

namespace lt {

namespace detail {
void ReportHandlerError(Object* target, const std::exception& error);
inline size_t liveHandlers = 0;
}  // namespace detail

namespace detail {
/// What a Subscription ends: one handler of one event.
struct SubscriptionLink {
    virtual ~SubscriptionLink() = default;
    virtual void End() = 0;
};
}  // namespace detail

/// A handler's connection to its event; ends it when destroyed. Moves, never copies.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::unique_ptr<detail::SubscriptionLink> link) : _link(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            End();
            _link = std::move(other._link);
        }
        return *this;
    }
    ~Subscription() { End(); }

    /// Removes the handler (if its event is still there); later calls do nothing.
    void End() {
        if (auto link = std::move(_link)) link->End();
    }
    bool connected() const { return _link != nullptr; }

private:
    std::unique_ptr<detail::SubscriptionLink> _link;
};

/// The handlers of every event in the process that are added and not removed.
inline size_t LiveHandlerCount() { return detail::liveHandlers; }

template <class... Args>
class Event {
public:
    Event() = default;
    /// A copy has the live handlers of the original.
    Event(const Event& other) {
        for (const Handler& h : other._handlers)
            if (h.removedAt == kLive) _handlers.push_back(h);
        Track(_handlers.size());
    }
    Event(Event&& other) noexcept
        : _handlers(std::move(other._handlers)),
          _live(std::exchange(other._live, 0)),
          _serial(other._serial),
          _hasRemoved(std::exchange(other._hasRemoved, false)),
          _self(std::move(other._self)) {
        if (_self) *_self = this;
    }
    Event& operator=(Event other) noexcept {
        std::swap(_handlers, other._handlers);
        std::swap(_live, other._live);
        std::swap(_serial, other._serial);
        std::swap(_hasRemoved, other._hasRemoved);
        std::swap(_self, other._self);
        if (_self) *_self = this;
        if (other._self) *other._self = &other;
        return *this;
    }
    ~Event() {
        Untrack(_live);
        if (_self) *_self = nullptr;  // tokens still held end quietly
    }

    template <class C>
    void Add(C* target, void (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<Object, C>, "event targets are engine objects");
        _handlers.push_back({target->Id(), static_cast<ObjectMethod>(method), nullptr, kLive});
        Track(1);
    }
    template <class C>
    void Remove(C* target, void (C::*method)(Args...)) {
        RemoveMatching(target->Id(), static_cast<ObjectMethod>(method), nullptr);
    }
    /// Adds the handler and returns the token that removes it.
    template <class C>
    [[nodiscard]] Subscription Connect(C* target, void (C::*method)(Args...)) {
        Add(target, method);
        if (!_self) _self = std::make_shared<Event*>(this);
        return Subscription(std::make_unique<Link>(_self, target->Id(), static_cast<ObjectMethod>(method)));
    }
    void Add(void (*function)(Args...)) {
        _handlers.push_back({{}, nullptr, function, kLive});
        Track(1);
    }
    void Remove(void (*function)(Args...)) { RemoveMatching({}, nullptr, function); }

    void Invoke(Args... args) {
        // Marks of removal only outlive the outermost invoke, so its serial can start again.
        const uint32_t serial = _serial = _invoking == 0 ? 1 : _serial + 1;
        ++_invoking;
        const size_t n = _handlers.size();
        for (size_t i = 0; i < n; ++i) {
            // The list may grow (and move) during a call; each call reads its handler before it starts.
            const Handler& h = _handlers[i];
            if (h.removedAt < serial) continue;
            Object* target = nullptr;
            if (h.target.index != 0) {
                // The id came from a live object and slots are never removed, so the index is in
                // range; a slot keeps its object until its generation moves on.
                const detail::ObjectSlot& slot = detail::g_objectSlots[h.target.index];
                if (slot.generation != h.target.generation) {
                    Prune(i);
                    continue;
                }
                target = slot.object;
            }
            _cursor = i;
            try {
                if (target)
                    (target->*h.method)(args...);
                else
                    h.function(args...);
            } catch (const std::exception& error) {
                detail::ReportHandlerError(target, error);
            }
        }
        if (--_invoking == 0 && _hasRemoved) {
            std::erase_if(_handlers, [](const Handler& h) { return h.removedAt != kLive; });
            _hasRemoved = false;
        }
    }

    /// Handlers that would be called now, dead targets not yet dropped included.
    size_t size() const { return _live; }
    bool empty() const { return _live == 0; }
    void Clear() {
        Untrack(_live);
        if (_invoking == 0) {
            _handlers.clear();
            return;
        }
        for (Handler& h : _handlers)
            if (h.removedAt == kLive) h.removedAt = _serial;  // earlier removals keep their serial
        _hasRemoved = true;
    }

private:
    using ObjectMethod = void (Object::*)(Args...);
    using Function = void (*)(Args...);
    static constexpr uint32_t kLive = UINT32_MAX;  // after every serial: never skipped
    struct Handler {
        ObjectId target;  // empty for free functions
        // Called on the target. Its class has the method, so calling it through the Object base is
        // sound, and it is one indirect call where a per-class trampoline would make two.
        ObjectMethod method;
        Function function;   // called when there is no target
        uint32_t removedAt;  // the invoke serial when it was removed, kLive until then
    };

    struct Link final : detail::SubscriptionLink {
        Link(std::shared_ptr<Event*> event, ObjectId target, ObjectMethod method)
            : event(std::move(event)), target(target), method(method) {}
        void End() override {
            if (*event) (*event)->RemoveMatching(target, method, nullptr);
        }
        std::shared_ptr<Event*> event;  // where the event is now; null once it is gone
        ObjectId target;
        ObjectMethod method;
    };

    void RemoveMatching(ObjectId target, ObjectMethod method, Function function) {
        auto matches = [&](const Handler& h) {
            return h.removedAt == kLive && h.target == target && h.method == method && h.function == function;
        };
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
        Untrack(1);
        if (_invoking == 0) {
            _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(found));
        } else {
            _handlers[found].removedAt = _serial;
            _hasRemoved = true;
        }
    }

    /// A handler whose target is gone can never run again: it leaves the list as a removed one.
    void Prune(size_t i) {
        Handler& h = _handlers[i];
        if (h.removedAt == kLive) Untrack(1);  // one removed meanwhile is no longer counted
        h.removedAt = 0;                       // before every serial: skipped from now on
        _hasRemoved = true;
    }

    void Track(size_t added) {
        _live += added;
        detail::liveHandlers += added;
    }
    void Untrack(size_t removed) {
        _live -= removed;
        detail::liveHandlers -= removed;
    }

    std::vector<Handler> _handlers;
    size_t _live = 0;  // handlers not removed
    uint32_t _serial = 0;
    int _invoking = 0;
    size_t _cursor = 0;
    bool _hasRemoved = false;
    std::shared_ptr<Event*> _self;  // shared with the tokens, made at the first Connect
};

}  // namespace lt
