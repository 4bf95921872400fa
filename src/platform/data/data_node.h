#pragma once
// DataNode: a read-only view of one value of a parsed data file. Field readers see data files only
// through it, so the parser stays behind this module's interface.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace lt {

class DataNode {
public:
    enum class Kind { Absent, Null, Bool, Integer, Float, String, Array, Object };

    DataNode() = default;
    /// Wraps a parser value; only the data module makes these.
    explicit DataNode(const void* value) : _value(value) {}

    Kind kind() const;
    bool present() const { return _value != nullptr; }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsNumber() const { return kind() == Kind::Integer || kind() == Kind::Float; }
    bool IsString() const { return kind() == Kind::String; }
    bool IsArray() const { return kind() == Kind::Array; }
    bool IsObject() const { return kind() == Kind::Object; }
    /// "a string", "an array"... for error lines.
    std::string_view KindName() const;

    // Each throws DataError ("expected a number, got a string") when the value is of another kind.
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsString() const;

    /// Array length (0 for anything else) and elements.
    size_t size() const;
    DataNode operator[](size_t index) const;
    /// Object member, or an absent node.
    DataNode Find(std::string_view key) const;
    /// Visits the members of an object in key order.
    void ForEachMember(const std::function<void(const std::string& key, DataNode value)>& visit) const;

    /// Throws DataError unless the value is an array of exactly `count` elements (any count if -1).
    void ExpectArray(int count = -1) const;
    void ExpectObject() const;

    const void* raw() const { return _value; }

private:
    const void* _value = nullptr;
};

}  // namespace lt
