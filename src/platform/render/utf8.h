#pragma once
// UTF-8 decoding for text. Malformed input never fails: each maximal ill-formed subsequence
// (Unicode's recommended practice: a bad lead byte, a sequence cut short, an overlong form, a
// surrogate, a value past U+10FFFF) becomes one U+FFFD and decoding goes on after it.

#include <string>
#include <string_view>

namespace lt::gpu {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

std::u32string DecodeUtf8(std::string_view text);

}  // namespace lt::gpu
