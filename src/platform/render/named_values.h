#pragma once
// NamedValues: values by name, kept in the order first set. Materials hold a handful each, so a
// flat list beats a map.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lt {

template <class V>
class NamedValues {
public:
    struct Entry {
        std::string name;
        V value;
    };

    /// Replaces the value of that name, or adds it at the end.
    void Set(std::string_view name, V value) {
        auto it = FindIn(_entries, name);
        if (it != _entries.end()) it->value = std::move(value);
        else _entries.push_back({std::string(name), std::move(value)});
    }
    /// The value, or null when it was never set.
    const V* Find(std::string_view name) const {
        auto it = FindIn(_entries, name);
        return it == _entries.end() ? nullptr : &it->value;
    }
    void Remove(std::string_view name) {
        std::erase_if(_entries, [name](const Entry& e) { return e.name == name; });
    }
    void Clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    const std::vector<Entry>& entries() const { return _entries; }

private:
    template <class Entries>
    static auto FindIn(Entries& entries, std::string_view name) {
        return std::find_if(entries.begin(), entries.end(), [name](const Entry& e) { return e.name == name; });
    }

    std::vector<Entry> _entries;
};

}  // namespace lt
