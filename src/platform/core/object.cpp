/*
 * Gives each Object a slot in a shared table while it lives and recycles the slot afterwards. Refs
 * hold only the slot index and generation, so a changed generation is what tells FindObject that
 * the object is gone.
 */
#include "platform/core/object.h"

#include <vector>

#include "platform/core/type_name.h"

namespace lt {

namespace detail {
// The initial element is the reserved slot 0, so the first object gets index 1.
std::vector<ObjectSlot> g_objectSlots(1);
}  // namespace detail

namespace {
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
}  // namespace

Object::Object() {
    auto& slots = detail::g_objectSlots;
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = this;
    _id = {index, slots[index].generation};
}

Object::~Object() {
    detail::ObjectSlot& slot = detail::g_objectSlots[_id.index];
    slot.object = nullptr;
    // A wrapped counter skips 0, the generation of a default ObjectId.
    if (++slot.generation == 0) slot.generation = 1;  // every handle to this object now reads as null
    FreeSlots().push_back(_id.index);
}

namespace detail {

void ThrowMissing(const std::type_info& type, bool wasSet) {
    throw MissingObjectError("missing object: " + TypeName(type) + (wasSet ? " was destroyed" : " is not set"));
}

}  // namespace detail
}  // namespace lt
