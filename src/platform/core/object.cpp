#include "platform/core/object.h"

#include <vector>

#include "platform/core/type_name.h"

namespace lt {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Slot 0 stays empty so that a default ObjectId never finds anything.
struct ObjectTable {
    std::vector<Slot> slots{Slot{}};
    std::vector<uint32_t> free;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

Object::Object() {
    ObjectTable& table = Table();
    uint32_t index;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back({});
    }
    table.slots[index].object = this;
    _id = {index, table.slots[index].generation};
}

Object::~Object() {
    ObjectTable& table = Table();
    Slot& slot = table.slots[_id.index];
    slot.object = nullptr;
    ++slot.generation;  // every handle to this object now reads as null
    table.free.push_back(_id.index);
}

namespace detail {

Object* FindObject(ObjectId id) {
    const auto& slots = Table().slots;
    if (id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

void ThrowMissing(const std::type_info& type, bool wasSet) {
    throw MissingObjectError("missing object: " + TypeName(type) + (wasSet ? " was destroyed" : " is not set"));
}

}  // namespace detail
}  // namespace lt
