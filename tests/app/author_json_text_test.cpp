// Value spans and in-place edits of JSON text with comments: every byte outside the edit stays.

#include <gtest/gtest.h>

#include <stdexcept>

#include "author/json_text.h"

namespace lt::app::json_text {
namespace {

// One edit: value is JSON text put in as it stands, so a string needs its own quotes.
struct MemberCase {
    const char* label;
    const char* text;  // a document whose top object is edited
    const char* key;
    const char* value;
    const char* expected;
};

// The expected texts pin where the comma goes: right after the last value and before its comment,
// so "a": 1 // one becomes "a": 1, // one. A brace or comment mark inside a string must not be
// taken for structure.
const MemberCase kMemberCases[] = {
    {"replaces a value in place", R"({ "a": 1, /* keep */ "b": null })", "b", "[2]", R"({ "a": 1, /* keep */ "b": [2] })"},
    {"adds to a one-line object", R"({ "a": "x" } // end)", "b", "true", R"({ "a": "x", "b": true } // end)"},
    {"adds to an empty object", "{}", "b", "1", R"({ "b": 1 })"},
    {"passes a byte order mark", "\xEF\xBB\xBF{ \"a\": 1 }", "a", "2", "\xEF\xBB\xBF{ \"a\": 2 }"},
    {"adds on a line of its own, after the last member's comment",
     "{\n  \"a\": 1, // first\n  \"c\": \"}\" // last\n}\n", "b", "2",
     "{\n  \"a\": 1, // first\n  \"c\": \"}\", // last\n  \"b\": 2\n}\n"},
    {"keeps CRLF line ends", "{\r\n    \"a\": 1 // one\r\n}\r\n", "b", "2", "{\r\n    \"a\": 1, // one\r\n    \"b\": 2\r\n}\r\n"},
    {"finds keys with escapes and comment marks in strings", R"({ "say \"hi\"": "// not a comment", "b": 0 })", "say \"hi\"",
     "\"x\"", R"({ "say \"hi\"": "x", "b": 0 })"},
};

TEST(JsonText, SetMemberChangesOnlyTheMember) {
    for (const MemberCase& c : kMemberCases) {
        // The spans in doc are offsets into c.text, so both go to SetMember together.
        const Value doc = Scan(c.text);
        EXPECT_EQ(SetMember(c.text, doc, c.key, c.value), c.expected) << c.label;
    }
}

// The new item's second line carries two spaces of its own and gains the last item's four, so it
// comes out with six.
TEST(JsonText, AppendItemIndentsEveryLineAsTheLastItem) {
    const std::string text = "{ \"objects\": [\n    { \"name\": \"A\" }  /* a */\n  ] }";
    const Value doc = Scan(text);
    EXPECT_EQ(AppendItem(text, *doc.Find("objects"), "{ \"name\": \"B\",\n  \"children\": [] }"),
              "{ \"objects\": [\n    { \"name\": \"A\" },  /* a */\n    { \"name\": \"B\",\n      \"children\": [] }\n  ] }");
    // An empty array has no item to copy the layout from, so the value goes on the same line.
    const Value empty = Scan("[]");
    EXPECT_EQ(AppendItem("[]", empty, "1"), "[ 1 ]");
}

TEST(JsonText, SpansAndStringsAreThoseOfTheText) {
    const std::string text = "// head\n{ \"a\": [1, \"t\\u00e9\"], \"b\": { } }";
    const Value doc = Scan(text);
    ASSERT_EQ(doc.kind, Value::Kind::Object);
    const Value& list = *doc.Find("a");
    EXPECT_EQ(text.substr(list.begin, list.end - list.begin), "[1, \"t\\u00e9\"]");
    EXPECT_EQ(StringOf(text, list.items[1]), "t\xC3\xA9");
    EXPECT_EQ(doc.Find("b")->kind, Value::Kind::Object);
    EXPECT_EQ(doc.Find("c"), nullptr);
}

TEST(JsonText, TextThatIsNotJsonIsRefused) {
    // 600 arrays opened and not closed: deep nesting has to end in the exception too, not in an
    // exhausted stack.
    const std::string deep(600, '[');
    for (const std::string& text : {std::string("{ \"a\": 1, }"), std::string("{ \"a\" 1 }"), std::string("[1, 2"),
                                    std::string("{ \"a\": \"open }"), std::string("{} {}"), std::string("/* open"), deep})
        EXPECT_THROW(Scan(text), std::runtime_error) << text;
}

}  // namespace
}  // namespace lt::app::json_text
