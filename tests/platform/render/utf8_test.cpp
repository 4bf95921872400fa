/*
 * Checks UTF-8 decoding with a table of byte strings and the code points they must give. Valid
 * text covers one to four bytes; bad text covers stray, overlong, surrogate, out-of-range and
 * truncated sequences.
 */
#include <gtest/gtest.h>

#include "platform/render/utf8.h"

namespace lt::gpu {
namespace {

constexpr char32_t R = kReplacementCharacter;

struct Utf8Case {
    const char* what;
    std::string_view input;
    std::u32string expected;
};

TEST(Utf8Test, DecodesValidTextAndReplacesEachMaximalBadSubsequence) {
    // A prefix that could still have become valid gives one replacement: E2 82 at the end gives
    // one. In E0 80 AF, 80 may not follow E0, so the three bytes are replaced one by one. Some
    // literals are split because a hex escape would otherwise swallow a following letter such as b
    // or A.
    const Utf8Case cases[] = {
        {"empty", "", U""},
        {"ascii", "Az 09~", U"Az 09~"},
        {"two-byte Turkish letters", "\xC4\x9F\xC4\x9E\xC4\xB1\xC4\xB0\xC5\x9F\xC5\x9E", U"ğĞıİşŞ"},
        {"two-byte Latin-1", "\xC3\xA7\xC3\x87\xC3\xB6\xC3\x96\xC3\xBC\xC3\x9C", U"çÇöÖüÜ"},
        {"three bytes", "\xE2\x82\xAC", U"€"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"lone continuation", "a\x80" "b", {U'a', R, U'b'}},
        {"invalid lead FF", "\xFF", {R}},
        {"overlong two-byte", "\xC0\xAF", {R, R}},
        {"overlong three-byte", "\xE0\x80\xAF", {R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"lead F5", "\xF5\x80", {R, R}},
        {"truncated at the end", "ok\xE2\x82", {U'o', U'k', R}},
        {"truncated by ASCII", "\xE2\x82" "A", {R, U'A'}},
        {"truncated four-byte then valid", "\xF0\x9F\x98\xC3\xA7", {R, U'ç'}},
        {"two bad leads", "\xC3\xC3\xA7", {R, U'ç'}},
    };
    for (const Utf8Case& c : cases) EXPECT_EQ(DecodeUtf8(c.input), c.expected) << c.what;
}

}  // namespace
}  // namespace lt::gpu
