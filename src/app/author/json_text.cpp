/*
 * Scans a JSON text by recursive descent into a tree of byte spans and edits the text by splicing
 * at those spans. Nothing is ever printed back from the tree, which is why comments, layout and
 * key order outside the splice survive. Each edit returns a new string and leaves its input alone.
 * The spans count bytes of the text they were scanned from, so a caller that edits twice must scan
 * the result of the first edit before making the second.
 */
#include "author/json_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace lt::app::json_text {
namespace {

constexpr int kMaxDepth = 512;  // scanning is recursive: keep a hostile file from exhausting the stack

class Scanner {
public:
    explicit Scanner(std::string_view text) : _text(text) {}

    Value Document() {
        // Skipping the mark instead of cutting it off keeps every offset valid in the caller's
        // text.
        if (_text.starts_with("\xEF\xBB\xBF")) _at = 3;  // a UTF-8 byte order mark, as the loader allows
        Value value = Parse(0);
        SkipBlank();
        if (_at != _text.size()) Fail("text after the value");
        return value;
    }

private:
    [[noreturn]] void Fail(const char* what) const {
        throw std::runtime_error(std::string("json text: byte ") + std::to_string(_at) + ": " + what);
    }

    void SkipBlank() {
        while (_at < _text.size()) {
            const char c = _text[_at];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++_at;
            } else if (_text.substr(_at, 2) == "//") {
                const size_t eol = _text.find('\n', _at);
                _at = eol == std::string_view::npos ? _text.size() : eol + 1;
            } else if (_text.substr(_at, 2) == "/*") {
                const size_t close = _text.find("*/", _at + 2);
                if (close == std::string_view::npos) Fail("unclosed comment");
                _at = close + 2;
            } else {
                return;
            }
        }
    }

    char Peek() {
        SkipBlank();
        if (_at >= _text.size()) Fail("unexpected end");
        return _text[_at];
    }

    // The root has depth 0 and each container adds one, so depth 512 still scans and 513 fails.
    // Peek runs before begin is taken, which keeps leading blanks and comments out of the span.
    Value Parse(int depth) {
        if (depth > kMaxDepth) Fail("values nest too deep");
        Value value;
        const char c = Peek();
        value.begin = _at;
        if (c == '{') {
            value.kind = Value::Kind::Object;
            ++_at;
            if (Peek() != '}') {
                for (;;) {
                    if (Peek() != '"') Fail("expected a key");
                    Value key = String();
                    if (Peek() != ':') Fail("expected ':'");
                    ++_at;
                    value.members.push_back({StringOf(_text, key), key.begin, Parse(depth + 1)});
                    // A comma must be followed by another member: in {"a": 1,} the next turn meets
                    // '}' where it wants a quote and fails. In an array the same slip ends in
                    // Parse with "expected a value".
                    if (Peek() == ',') {
                        ++_at;
                        continue;
                    }
                    if (Peek() != '}') Fail("expected ',' or '}'");
                    break;
                }
            }
            ++_at;
        } else if (c == '[') {
            value.kind = Value::Kind::Array;
            ++_at;
            if (Peek() != ']') {
                for (;;) {
                    value.items.push_back(Parse(depth + 1));
                    if (Peek() == ',') {
                        ++_at;
                        continue;
                    }
                    if (Peek() != ']') Fail("expected ',' or ']'");
                    break;
                }
            }
            ++_at;
        } else if (c == '"') {
            return String();
        } else {
            while (_at < _text.size() && std::string_view(",]} \t\r\n/").find(_text[_at]) == std::string_view::npos) ++_at;
            // Numbers, true, false and null end up here with kind Other, and only their extent is
            // recorded. A delimiter where a value should stand, as in {"a":}, moves nothing
            // forward and is caught here.
            if (_at == value.begin) Fail("expected a value");
        }
        value.end = _at;
        return value;
    }

    // The span includes both quotes. An escape is stepped over as two bytes, so the \" in "a\"b"
    // does not end the string; a backslash as the last byte steps past the end, hence the >= in
    // the check.
    Value String() {
        Value value;
        value.kind = Value::Kind::String;
        value.begin = _at++;
        while (_at < _text.size() && _text[_at] != '"') _at += _text[_at] == '\\' ? 2 : 1;
        if (_at >= _text.size()) Fail("unclosed string");
        value.end = ++_at;
        return value;
    }

    std::string_view _text;
    size_t _at = 0;
};

// One CRLF anywhere makes the inserted line breaks CRLF.
std::string_view LineEnd(std::string_view text) { return text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n"; }

// A new last element: in a container on one line it follows ", "; else it goes on a line of its
// own, below the last element's same-line comment, so that the comment stays with its element.
std::string InsertLast(std::string_view text, const Value& container, size_t lastBegin, size_t lastEnd, std::string_view element) {
    std::string out(text);
    const std::string_view eol = LineEnd(text);
    // Only a line break between the opening bracket and the last element counts, so [1, 2 followed
    // by a break and ] is still treated as one line.
    const bool ownLines = text.substr(container.begin, lastBegin - container.begin).find('\n') != std::string_view::npos;
    if (!ownLines) return out.insert(lastEnd, ", " + std::string(element));

    const std::string indent = IndentAt(text, lastBegin);
    std::string placed;
    // Further lines of a multi-line element get the last element's indentation in front of their
    // own.
    for (char c : element) placed += c == '\n' ? std::string(eol) + indent : std::string(1, c);
    // Moves past blanks and comments that stay on the element's line. A block comment running over
    // several lines stops the walk at its start, and the check below then falls back to lastEnd.
    size_t at = lastEnd;
    for (;;) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
        if (text.substr(at, 2) == "/*") {
            const size_t close = text.find("*/", at);
            if (close == std::string_view::npos || text.substr(at, close - at).find('\n') != std::string_view::npos) break;
            at = close + 2;
        } else {
            if (text.substr(at, 2) == "//") at = std::min(text.find('\n', at), text.size());
            break;
        }
    }
    // Something else follows on the same line, such as the closing bracket, so the new line starts
    // directly behind the element.
    if (at < text.size() && text[at] != '\n' && text[at] != '\r') at = lastEnd;
    if (at > lastEnd && at < text.size() && text[at] == '\n' && text[at - 1] == '\r') --at;  // a comment's CRLF
    // The later position is filled first, because inserting the comma first would shift it. With 2
    // appended, the lines "1 // one" and "]" become "1, // one", "2" and "]".
    out.insert(at, std::string(eol) + indent + placed);
    return out.insert(lastEnd, ",");
}

std::string InsertFirst(std::string_view text, const Value& container, std::string_view element) {
    std::string out(text);
    // The closing space is needed only without any inside: "[]" becomes "[ 1 ]", and "[ ]" gives
    // the same through the space it already has.
    const bool tight = container.end - container.begin == 2;  // "{}" or "[]"
    return out.insert(container.begin + 1, " " + std::string(element) + (tight ? " " : ""));
}

}  // namespace

// The pointer leads into this value's own members, so it is good only while the scanned tree lives
// and is not changed.
const Value* Value::Find(std::string_view key) const {
    for (const Member& member : members)
        if (member.key == key) return &member.value;
    return nullptr;
}

Value Scan(std::string_view text) { return Scanner(text).Document(); }

std::string StringOf(std::string_view text, const Value& value) {
    if (value.kind != Value::Kind::String) return {};
    // The span with its quotes is a complete JSON document, so the library decodes the escapes and
    // throws on a malformed one. The value must have been scanned from this same text.
    return nlohmann::json::parse(text.substr(value.begin, value.end - value.begin)).get<std::string>();
}

// valueText goes in verbatim and must already be JSON. Setting "b" to 2 in {"a": 1} gives {"a": 1,
// "b": 2}; the layout is judged from the last member's key, not from its value.
std::string SetMember(std::string_view text, const Value& object, std::string_view key, std::string_view valueText) {
    if (const Value* old = object.Find(key)) {
        std::string out(text);
        return out.replace(old->begin, old->end - old->begin, valueText);
    }
    const std::string member = Quote(key) + ": " + std::string(valueText);
    if (object.members.empty()) return InsertFirst(text, object, member);
    const Member& last = object.members.back();
    return InsertLast(text, object, last.keyBegin, last.value.end, member);
}

std::string AppendItem(std::string_view text, const Value& array, std::string_view itemText) {
    if (array.items.empty()) return InsertFirst(text, array, itemText);
    return InsertLast(text, array, array.items.back().begin, array.items.back().end, itemText);
}

std::string IndentAt(std::string_view text, size_t offset) {
    // Searching from offset - 1 keeps a line break at the offset itself with the line it ends. For
    // a key at offset 6 behind "{", a break and four spaces, the break is found at 1 and the
    // result is bytes 2 to 5.
    const size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    const size_t from = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    size_t to = from;
    while (to < text.size() && (text[to] == ' ' || text[to] == '\t')) ++to;
    return std::string(text.substr(from, to - from));
}

std::string Quote(std::string_view value) { return nlohmann::json(std::string(value)).dump(); }

}  // namespace lt::app::json_text
