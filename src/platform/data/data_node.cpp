/*
 * Gives typed, checked access to a parsed JSON tree through an untyped pointer. A null pointer
 * means an absent value, and lookups that find nothing return such a node, so they can be chained
 * and the error comes only when a conversion is asked for. Conversions check kind and range, and
 * their errors carry the problem without a place, which callers can add with DataError::Inside.
 * Nodes own nothing: the document must outlive them.
 */
#include "platform/data/data_node.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/data/data_error.h"

namespace lt {
namespace {

using Json = nlohmann::json;

// The pointer must be non-null and point at a Json value, so callers test for presence or kind
// first.
const Json& J(const void* value) { return *static_cast<const Json*>(value); }

[[noreturn]] void Mismatch(const DataNode& node, std::string_view expected) {
    throw DataError("expected " + std::string(expected) + ", got " + std::string(node.KindName()));
}

}  // namespace

DataNode::Kind DataNode::kind() const {
    if (!_value) return Kind::Absent;
    switch (J(_value).type()) {
        case Json::value_t::null: return Kind::Null;
        case Json::value_t::boolean: return Kind::Bool;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return Kind::Integer;
        case Json::value_t::number_float: return Kind::Float;
        case Json::value_t::string: return Kind::String;
        case Json::value_t::array: return Kind::Array;
        case Json::value_t::object: return Kind::Object;
        default: return Kind::Null;  // binary values never come from text
    }
}

std::string_view DataNode::KindName() const {
    switch (kind()) {
        case Kind::Absent: return "nothing";
        case Kind::Null: return "null";
        case Kind::Bool: return "a bool";
        case Kind::Integer: return "an integer";
        case Kind::Float: return "a number";
        case Kind::String: return "a string";
        case Kind::Array: return "an array";
        case Kind::Object: return "an object";
    }
    return "nothing";
}

bool DataNode::AsBool() const {
    if (kind() != Kind::Bool) Mismatch(*this, "a bool");
    return J(_value).get<bool>();
}

int DataNode::AsInt() const {
    if (_value && J(_value).is_number_integer()) {
        const Json& j = J(_value);
        // Each signedness is compared in its own type, so a huge unsigned value cannot wrap to a
        // negative one and pass: 4294967295 is out of range, not -1.
        if (j.is_number_unsigned()) {
            auto u = j.get<unsigned long long>();
            if (u <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) return static_cast<int>(u);
        } else {
            auto v = j.get<long long>();
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
        }
        throw DataError("integer out of range");
    }
    const Kind k = kind();
    if (k == Kind::Float) {
        // A whole number written with a fraction part ("3.0"); range first, the cast is undefined outside it.
        double d = J(_value).get<double>();
        // So 3.0 gives 3, while 3.5 falls through to the mismatch error.
        if (std::abs(d) < 2147483648.0 && d == std::trunc(d)) return static_cast<int>(d);
    }
    Mismatch(*this, "an integer");
}

float DataNode::AsFloat() const {
    if (!_value || !J(_value).is_number()) Mismatch(*this, "a number");
    const double d = J(_value).get<double>();
    // The negated test also rejects NaN, for which every ordered comparison is false. A finite
    // double such as 1e39 is refused because it does not fit a float.
    if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) throw DataError("number out of range");
    return static_cast<float>(d);
}

const std::string& DataNode::AsString() const {
    if (kind() != Kind::String) Mismatch(*this, "a string");
    // Refers to the string inside the document, so it is valid only as long as that is alive and
    // unchanged.
    return J(_value).get_ref<const std::string&>();
}

size_t DataNode::size() const { return IsArray() ? J(_value).size() : 0; }

DataNode DataNode::operator[](size_t index) const {
    // Size is 0 for anything but an array, so this also keeps the index below from reaching
    // another kind of value.
    if (index >= size()) return DataNode();
    return DataNode(&J(_value)[index]);
}

DataNode DataNode::Find(std::string_view key) const {
    if (!IsObject()) return DataNode();
    const Json& j = J(_value);
    auto it = j.find(key);
    // A member written as null is still found: its node is present and of kind Null, unlike one
    // for a missing key.
    return it == j.end() ? DataNode() : DataNode(&*it);
}

void DataNode::ForEachMember(const std::function<void(const std::string&, DataNode)>& visit) const {
    if (!IsObject()) return;
    for (const auto& [key, value] : J(_value).items()) visit(key, DataNode(&value));
}

void DataNode::ExpectArray(int count) const {
    // A negative count accepts any length and shortens the message; with 3, a string gives
    // "expected an array of 3 numbers, got a string". Only the length is checked, not the kind of
    // the elements.
    if (!IsArray()) Mismatch(*this, count < 0 ? "an array" : "an array of " + std::to_string(count) + " numbers");
    if (count >= 0 && size() != static_cast<size_t>(count))
        throw DataError("expected an array of " + std::to_string(count) + " numbers, got " + std::to_string(size()));
}

void DataNode::ExpectObject() const {
    if (!IsObject()) Mismatch(*this, "an object");
}

}  // namespace lt
