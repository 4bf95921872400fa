/*
 * Folds the source's pointer events into touches and one primary pointer, once per frame. Poll
 * clears the last frame's changes, applies the new events in order, and hands the listeners only
 * the events that Apply accepted. An ended touch stays listed until the next read removes it, so
 * its end can be seen for one frame.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace lt {

InputSystem::InputSystem() : _source(std::make_unique<LiveInputSource>()) {}

void InputSystem::SetSource(std::unique_ptr<InputSource> source) {
    _source = source ? std::move(source) : std::make_unique<LiveInputSource>();
    // The held touches vanish without an Ended phase or an Up event.
    _touches.clear();
    _primaryId = -1;
}

void InputSystem::SetMultiTouchEnabled(bool on) {
    _multiTouch = on;
    if (on) return;
    // Keep only the primary finger, as if the others had never been seen.
    std::erase_if(_touches, [&](const Touch& t) { return t.fingerId != _primaryId; });
}

Touch* InputSystem::FindTouch(int id) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == id; });
    return it == _touches.end() ? nullptr : &*it;
}

void InputSystem::BeginFrameState() {
    std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    _primaryDown = _primaryUp = false;
    _frameEvents.clear();
}

void InputSystem::Apply(const PointerEvent& event) {
    Touch* touch = FindTouch(event.pointerId);
    switch (event.phase) {
    case PointerPhase::Down:
        if (touch && touch->phase != TouchPhase::Ended) return;  // a second down without an up
        // With multi-touch off, one held pointer shuts out the rest; their later moves and ups
        // find no touch and are dropped too.
        if (!_multiTouch && _primaryId >= 0) return;
        // The finger lifted and came down again within one frame: the new touch replaces the ended
        // one, so ids stay unique in the list.
        if (touch) std::erase_if(_touches, [&](const Touch& t) { return t.fingerId == event.pointerId; });
        _touches.push_back({event.pointerId, event.position, {0, 0}, TouchPhase::Began});
        if (_primaryId < 0) {
            _primaryId = event.pointerId;
            _primaryDown = true;
            _primaryPosition = event.position;
        }
        break;
    case PointerPhase::Move:
        if (!touch || touch->phase == TouchPhase::Ended) return;  // not held (or ignored)
        // Moves add up within a frame: going from x 10 to 13 to 18 gives a delta of 8.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        // Began outlasts moves in the same frame, so the start of a touch is not missed.
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        if (event.pointerId == _primaryId) _primaryPosition = event.position;
        break;
    case PointerPhase::Up:
        if (!touch || touch->phase == TouchPhase::Ended) return;
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        touch->phase = TouchPhase::Ended;
        if (event.pointerId == _primaryId) {
            // Other fingers still held are not promoted; the next accepted Down becomes primary. A
            // tap within one frame leaves both _primaryDown and _primaryUp set.
            _primaryId = -1;
            _primaryUp = true;
            _primaryPosition = event.position;
        }
        break;
    }
    _frameEvents.push_back(event);
}

void InputSystem::Poll() {
    const uint64_t frame = Time::frameCount();
    if (frame == _polledFrame) return;
    // Set before the listeners run, so that one asking Input for state does not start a second
    // read.
    _polledFrame = frame;
    BeginFrameState();
    _polled.clear();
    _source->Poll(Time::unscaledTime(), _polled);
    for (const PointerEvent& event : _polled) Apply(event);
    for (const FrameListener& listener : _listeners) listener(_frameEvents);
}

Touch Input::GetTouch(int index) {
    const auto& touches = Read().touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        LogError("input: GetTouch(" + std::to_string(index) + "): there are " + std::to_string(touches.size()) +
                 " touches this frame");
        return {};
    }
    return touches[static_cast<size_t>(index)];
}

}  // namespace lt
