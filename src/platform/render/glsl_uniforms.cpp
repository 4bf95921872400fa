/*
 * Finds settable uniforms by scanning GLSL text for words, without a real parser. Each source
 * loses its comments, is cut at semicolons, and each piece is searched for "uniform", optional
 * precision words, a settable type and a name. All sources add to one list, so a uniform declared
 * in both stages appears once, in the order first seen.
 */
#include "platform/render/glsl_uniforms.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace lt::gpu {
namespace {

/// The source without comments, each replaced by a space.
std::string WithoutComments(std::string_view source) {
    std::string out;
    out.reserve(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        if (source.compare(i, 2, "//") == 0) {
            // Stops one short of the newline so that the loop's ++i lands on it and it is copied.
            // With no newline left, the scan ends.
            i = std::min(source.find('\n', i), source.size()) - 1;
            out += ' ';
        } else if (source.compare(i, 2, "/*") == 0) {
            // Ends on the closing '/'. An unterminated comment swallows the rest: size - 2 + 1 is
            // the last character.
            i = std::min(source.find("*/", i + 2), source.size() - 2) + 1;
            out += ' ';
        } else {
            out += source[i];
        }
    }
    return out;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// The words of one declaration (up to ';'), with '=' and '[' kept as words of their own.
std::vector<std::string_view> Words(std::string_view declaration) {
    std::vector<std::string_view> words;
    for (size_t i = 0; i < declaration.size();) {
        if (IsWordChar(declaration[i])) {
            size_t end = i;
            while (end < declaration.size() && IsWordChar(declaration[end])) ++end;
            words.push_back(declaration.substr(i, end - i));
            i = end;
        } else {
            if (declaration[i] == '=' || declaration[i] == '[') words.push_back(declaration.substr(i, 1));
            ++i;
        }
    }
    return words;
}

bool IsSettableType(std::string_view type) {
    constexpr std::array<std::string_view, 4> kTypes = {"float", "vec4", "mat4", "sampler2D"};
    return std::find(kTypes.begin(), kTypes.end(), type) != kTypes.end();
}

bool IsPrecision(std::string_view word) { return word == "lowp" || word == "mediump" || word == "highp"; }

/// Adds the properties one comment-free source declares.
void AddDeclared(std::string_view text, std::vector<std::string>& names) {
    for (size_t start = 0; start < text.size();) {
        // A piece can start with other text, such as a #version line, which is why "uniform" is
        // searched for and not expected first.
        const size_t end = std::min(text.find(';', start), text.size());
        const std::vector<std::string_view> words = Words(text.substr(start, end - start));
        start = end + 1;
        auto word = std::find(words.begin(), words.end(), "uniform");
        if (word == words.end()) continue;
        ++word;
        while (word != words.end() && IsPrecision(*word)) ++word;
        // The ++word runs only once the type has matched, and leaves word on the name.
        if (word == words.end() || !IsSettableType(*word) || ++word == words.end()) continue;
        const std::string_view name = *word;
        const bool isArray = word + 1 != words.end() && word[1] == "[";
        if (isArray || name.starts_with("lt_")) continue;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
    }
}

}  // namespace

std::vector<std::string> DeclaredProperties(std::initializer_list<std::string_view> sources) {
    std::vector<std::string> names;
    // The stripped text is a temporary that lives until the call returns; names are copied out of
    // it as strings.
    for (std::string_view source : sources) AddDeclared(WithoutComments(source), names);
    return names;
}

}  // namespace lt::gpu
