/*
 * Stores values in a list with one entry per name, searched linearly. Set overwrites in place or
 * appends, so a pointer from Find may dangle after a Set of a new name or a Remove.
 */
#include "platform/render/material.h"

namespace lt::gpu {

void MaterialProperties::Set(std::string_view name, PropertyValue value) {
    for (Entry& e : _values) {
        if (e.name == name) {
            e.value = std::move(value);
            return;
        }
    }
    _values.push_back({std::string(name), std::move(value)});
}

const PropertyValue* MaterialProperties::Find(std::string_view name) const {
    for (const Entry& e : _values)
        if (e.name == name) return &e.value;
    return nullptr;
}

void MaterialProperties::Remove(std::string_view name) {
    std::erase_if(_values, [name](const Entry& e) { return e.name == name; });
}

}  // namespace lt::gpu
