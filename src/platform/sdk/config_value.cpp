/*
 * Converts configuration text to typed values on each read, and typed defaults to text. Text that
 * does not parse as a whole gives 0 or false, not an error.
 */
#include "platform/sdk/config_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace lt {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Refuses leftovers as in "12px", and also "inf" and "nan", which from_chars accepts. `out` may
// have changed even on failure, so callers must go by the result.
bool ParseWholeDouble(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

}  // namespace

bool ConfigValue::BooleanValue() const {
    std::string t = Lower(text);
    return t == "true" || t == "1" || t == "yes" || t == "on";
}

double ConfigValue::DoubleValue() const {
    double value = 0;
    return ParseWholeDouble(text, value) ? value : 0;
}

std::int64_t ConfigValue::LongValue() const {
    std::int64_t whole = 0;
    const char* end = text.data() + text.size();
    // Tried first because a double cannot hold every large integer: 9007199254740993 would come
    // back one lower. Text such as "3.9" or "1e3" falls through to the double and gives 3 or 1000.
    auto [ptr, ec] = std::from_chars(text.data(), end, whole);
    if (ec == std::errc() && ptr == end) return whole;
    double value = 0;
    if (!ParseWholeDouble(text, value)) return 0;
    // 2^63 itself does not fit; the bounds are exact as doubles.
    if (value >= 9223372036854775808.0 || value < -9223372036854775808.0) return 0;
    return static_cast<std::int64_t>(value);
}

std::string ConfigText(const ConfigDefault& value) {
    struct Text {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            char buffer[64];
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // double.
            auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
            return ec == std::errc() ? std::string(buffer, ptr) : "0";
        }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Text{}, value);
}

}  // namespace lt
