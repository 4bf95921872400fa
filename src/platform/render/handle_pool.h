#pragma once
// Backend-internal: slots for resources of one kind, addressed by generation-checked handles.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/handles.h"

namespace lt::gpu {

template <typename HandleType, typename Record>
class HandlePool {
public:
    HandleType Add(Record record) {
        uint32_t slot;
        if (!_free.empty()) {
            slot = _free.back();
            _free.pop_back();
        } else {
            slot = static_cast<uint32_t>(_slots.size());
            _slots.push_back({});
        }
        Slot& s = _slots[slot];
        s.record = std::move(record);
        return HandleType{slot + 1, s.generation};
    }

    /// The record, or null when the handle is null or stale.
    Record* Find(HandleType handle) { return const_cast<Record*>(std::as_const(*this).Find(handle)); }
    const Record* Find(HandleType handle) const {
        if (!handle || handle.index > _slots.size()) return nullptr;
        const Slot& s = _slots[handle.index - 1];
        if (s.generation != handle.generation || !s.record) return nullptr;
        return &*s.record;
    }

    /// Takes the record out; the handle (and every copy of it) becomes stale.
    std::optional<Record> Remove(HandleType handle) {
        Record* record = Find(handle);
        if (!record) return std::nullopt;
        Slot& s = _slots[handle.index - 1];
        std::optional<Record> out = std::move(s.record);
        s.record.reset();
        ++s.generation;
        _free.push_back(handle.index - 1);
        return out;
    }

    template <typename Fn>
    void ForEach(Fn&& fn) {
        for (Slot& s : _slots)
            if (s.record) fn(*s.record);
    }

private:
    struct Slot {
        std::optional<Record> record;
        uint32_t generation = 0;
    };
    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
};

}  // namespace lt::gpu
