#pragma once
// The byte spans of the values in a JSON text with `//` and `/* */` comments, and edits that
// change one value and leave every other byte as it was (comments, layout, key order). Knows
// nothing of what the values mean.

#include <string>
#include <string_view>
#include <vector>

namespace lt::app::json_text {

struct Member;

/// One value of the text: its kind, its bytes [begin, end), and for objects and arrays their parts.
struct Value {
    enum class Kind { Object, Array, String, Other };
    Kind kind = Kind::Other;
    size_t begin = 0, end = 0;
    std::vector<Member> members;  // objects, in text order
    std::vector<Value> items;     // arrays

    /// The member's value, or null.
    const Value* Find(std::string_view key) const;
};

struct Member {
    std::string key;  // decoded
    size_t keyBegin = 0;
    Value value;
};

/// Scans the whole text; throws std::runtime_error naming the byte offset when it is not JSON.
Value Scan(std::string_view text);

/// A string value's decoded text; empty for other kinds.
std::string StringOf(std::string_view text, const Value& value);

/// `text` with the member `key` of `object` set to `valueText`: its value replaced when the key is
/// there, else a member added after the last one, on a line of its own when the members stand on
/// lines of their own.
std::string SetMember(std::string_view text, const Value& object, std::string_view key, std::string_view valueText);
/// `text` with `itemText` added at the end of `array`, laid out as its last item is.
std::string AppendItem(std::string_view text, const Value& array, std::string_view itemText);
/// The indentation of the line `offset` stands on.
std::string IndentAt(std::string_view text, size_t offset);
/// A JSON string literal for `value`.
std::string Quote(std::string_view value);

}  // namespace lt::app::json_text
